/*
 * Checks how hyphenation points mark a word and how they are handed out again. One test runs
 * Hyphenate over a table; the other asks for the points of one type, as host records that the
 * caller takes over and as script values.
 */
#include "spelling/hyphens.h"

#include "spelling/spelling_fixture.h"

namespace test {
namespace {

using HyphensTest = PlugInTest;

TEST_F(HyphensTest, MarksAWordByTheTypesOfItsPoints)
{
    struct Case {
        const char* word;
        std::vector<std::pair<int16_t, int32_t>> typesAndPositions;
        int16_t type;
        const char* marked;
        int32_t used;
    };
    // A mark goes behind the character at a position counted without the old marks. Type 0 adds
    // three marks, type 1 two and type 2 one, while type 5 adds none yet counts as used: at
    // position 1, types 2 and 1 together give "ex~~~ample". Positions outside the word are moved
    // to its ends. The old marks stay when no point has the type asked for.
    const Case cases[] = {
        {"example", {{0, 4}, {1, 2}}, kAnyHyphenType, "exa~~mp~~~le", 2},
        {"example", {{0, 4}, {1, 2}}, 1, "exa~~mple", 1},
        {"e~xample", {{2, 1}}, kAnyHyphenType, "ex~ample", 1},
        {"example", {{2, 1}, {1, 1}, {5, 3}}, kAnyHyphenType, "ex~~~ample", 3},
        {"ab", {{2, INT32_MAX}, {2, -7}}, kAnyHyphenType, "~ab~", 2},
        {"e~xample", {{0, 4}}, 1, "e~xample", 0},
        {"~", {{0, 0}}, 0, "", 0},
    };
    for (const Case& c : cases) {
        CHyphens points;
        for (const auto& [type, position] : c.typesAndPositions)
            points.Append(type, position, CQSText(), CQSText());
        CQSText word = Text(c.word);
        EXPECT_EQ(points.Hyphenate(word, CQSText('~'), c.type), c.used) << c.marked;
        EXPECT_EQ(Utf8(word), c.marked);
    }
}

TEST_F(HyphensTest, HandsOverThePointsOfAType)
{
    CHyphens points;
    points.Append(0, 1, Text("ex"), Text("ample"));
    points.Append(5, 6, Text("example"), CQSText(nullptr));
    points.Append(0, 3, Text("exam"), Text("ple"));

    HyphenationRecord** records = nullptr;
    ASSERT_EQ(points.GetHypenationRecords(&records, 5), 1);
    const HostBlock<HyphenationRecord*[]> array(records);
    const HostBlock<HyphenationRecord> record(records[0]);
    const OwnedText before(record->before), after(record->after);
    EXPECT_EQ(record->type, 5);
    EXPECT_EQ(record->position, 6);
    EXPECT_EQ(Utf8(before.get()), "example");
    EXPECT_NE(after, nullptr);

    // With no matching point the count is 0 and the old pointer is overwritten with null.
    EXPECT_EQ(points.GetHypenationRecords(&records, 1), 0);
    EXPECT_EQ(records, nullptr);

    RecordScriptStrings();
    KVVal values[2];
    ASSERT_EQ(points.GetHypenationsAsKVVal(values, nullptr, 0), 2);
    EXPECT_THAT(ScriptStrings(values, 2), testing::ElementsAre("ex-ample", "exam-ple"));
}

} // namespace
} // namespace test
