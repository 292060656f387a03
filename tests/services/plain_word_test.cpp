#include "services/plain_word.h"

#include "services/script_call.h"
#include "services/speller_hft_imp.h"
#include "support/fixtures.h"

#include <string>

namespace {

using PlainWordTest = test::PlugInTest;
using namespace std::string_literals;

// A word read as plain must have the units that making an encoded string of it gives, whether it
// came from a caller of the table or from a script.
TEST_F(PlainWordTest, TakesOnlyWordsThatReadTheSameEitherWay)
{
    const std::string a48(48, 'a');
    const std::string a49(49, 'a');
    const struct {
        std::string bytes;
        bool plain;
    } cases[] = {
        {"word", true},
        {"don't", true},
        {"~x y!", true},
        {a48, true},
        {a49, false},
        {"", false},
        {"na\xEFve", false},
        {"\xFE\xFF\0w\0o"s, false},
        {"a\x18"
         "b",
         false},
        {"x\x7F", false},
        {"\x1B"
         "enUS\x1B"
         "w",
         false},
        {"tab\there", false},
    };
    for (const auto& [bytes, plain] : cases) {
        const PlainWord word(bytes.c_str());
        EXPECT_EQ(!word.Units().empty(), plain) << bytes;
        if (plain) {
            EXPECT_EQ(word.Units(), EStrUnits(FromCaller(bytes.c_str()))) << bytes;
            EXPECT_EQ(word.Units(), EStrUnits(FromScript(bytes.c_str()))) << bytes;
        }
    }
    EXPECT_TRUE(PlainWord(nullptr).Units().empty());
}

} // namespace
