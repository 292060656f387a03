/*
 * Checks that a list of alternatives drops repeated text, keeps first-seen order and answers an
 * index on either side of its range with null.
 */
#include "spelling/alternatives.h"

#include "spelling/spelling_fixture.h"

namespace test {
namespace {

using AlternativesTest = PlugInTest;

TEST_F(AlternativesTest, HoldsEachTextOnceInTheOrderFirstSeen)
{
    Alternatives list;
    list.Append(CEStr("colour", EStrEncoding::kPDFDoc));
    list.Append(Word("Colour"));
    // Repeats the first entry, so the count stays 2; case alone keeps "Colour" separate.
    list.Append(Word("colour"));

    ASSERT_EQ(list.GetEntriesCount(), 2);
    EXPECT_EQ(Utf8(list.GetNthEntry(0)), "colour");
    EXPECT_EQ(Utf8(list.GetNthEntry(1)), "Colour");
    EXPECT_EQ(list.GetNthEntry(-1), nullptr);
    EXPECT_EQ(list.GetNthEntry(2), nullptr);
}

} // namespace
} // namespace test
