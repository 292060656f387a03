/*
 * Checks where German words are broken under small pattern files made for each case. Hyphenate
 * installs the patterns, restarts the engine so that they are read, and collects the break points
 * with the two parts at each. The tests compare that map with the expected one, or expect an error
 * status and no breaks.
 */
#include "engine/engine_fixture.h"

#include <map>

namespace test {
namespace {

using namespace testing;

class HyphenatorTest : public EngineFixture {
protected:
    /// Each point, with the word broken there by "|".
    using Breaks = std::map<int32_t, std::u16string>;

    Breaks Hyphenate(const std::string& patterns, const std::u16string& word,
                     LMStatus expected = kLMSuccess)
    {
        Restart();
        WriteFile(mInstalled / "hyph_de_DE.dic", patterns);
        void* service = Service(LMFindHyphenationService, kGerman);
        void* hyphenated = nullptr;
        uint16_t count = 0;
        EXPECT_EQ(LMHyphenateWord(service, Units(word), hyphenated, count), expected);

        // When hyphenation fails the count stays 0, so the arrays and the resulting map are empty.
        std::vector<int32_t> ranks(count), points(count);
        LMHyphenWordGet(hyphenated, count, ranks.data(), points.data());
        EXPECT_THAT(ranks, Each(kLMNormalHyphen));
        Breaks breaks;
        for (const int32_t point : points) {
            LMUnit left[kLMWordPartCapacity], right[kLMWordPartCapacity];
            // The parts come from the engine and are not cut from the word here, because a break
            // can change the spelling: "Bäcker" gives "Bäk" and "ker".
            EXPECT_EQ(LMHyphenWord_GetParts(hyphenated, point, left, right), kLMSuccess);
            breaks[point] = TextOf(left) + u'|' + TextOf(right);
        }
        LMReleaseHyphenWord(hyphenated);
        return breaks;
    }
};

TEST_F(HyphenatorTest, CountsPointsInUnitsWhateverThePatternsEncoding)
{
    // A point is the zero-based index of the last UTF-16 unit before the break. In "Grüßerin" the
    // "ü" has index 2, so "Grü|ßerin" is point 2. "𝔷" takes two units, so in "𝔷aabb" the second
    // "a" has index 3; a joiner after it moves that to 4, even though ISO8859-1 can express
    // neither character. The patterns are in lower case but must also match "GRÜßE".
    const struct {
        std::string patterns;
        std::u16string word;
        Breaks breaks;
    } cases[] = {
        {"UTF-8\nü1ß\ne1r\n", u"Grüßerin", {{2, u"Grü|ßerin"}, {4, u"Grüße|rin"}}},
        {"ISO8859-1\n\xFC"
         "1\xDF\n",
         u"GRÜßE",
         {{2, u"GRÜ|ßE"}}},
        {"microsoft-cp1251\n\xE0"
         "1\xEC\n",
         u"Мама",
         {{1, u"Ма|ма"}}},
        {"UTF-8\na1b\n", u"𝔷aabb", {{3, u"𝔷aa|bb"}}},
        {"ISO8859-1\na1b\n", u"𝔷\u200Daabb", {{4, u"𝔷\u200Daa|bb"}}},
        {"UTF-8\nc1k/k=k,1,2\n", u"Bäcker", {{2, u"Bäk|ker"}}},
        {"UTF-8\na1b\n", u"none", {}},
        {"UTF-8\na1b\n", u"", {}},
    };
    for (const auto& [patterns, word, breaks] : cases)
        EXPECT_EQ(Hyphenate(patterns, word), breaks) << patterns;
}

TEST_F(HyphenatorTest, RefusesDamagedPatterns)
{
    for (const char* patterns : {"", "no such encoding\na1b\n"})
        EXPECT_THAT(Hyphenate(patterns, u"aabb", kLMDamagedFile), IsEmpty());
}

} // namespace
} // namespace test
