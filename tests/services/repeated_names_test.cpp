// Names that stand for one dictionary, given many times in one call: the engine is asked as often
// as for the names given once, whoever calls.
#include "services/services_fixture.h"
#include "support/documents.h"
#include "support/scripted_engine/scripted_engine.h"

#include <algorithm>
#include <filesystem>

namespace test {
namespace {

class RepeatedNamesTest : public ServicesTest {
protected:
    RepeatedNamesTest()
    {
        mEngine.InstallFor(HomeFolder());
        // A word is accepted while `mAccepting` is set, and no word has a suggestion.
        mEngine.LMIsWord = [this](void*, const LMUnit*, uint16_t& answer) {
            answer = mAccepting;
            return kLMSuccess;
        };
    }

    /// How many times the engine was asked to make a spelling service, and to judge words, since
    /// the last time.
    std::pair<size_t, std::vector<size_t>> TakeChecks()
    {
        const ScriptedEngine::Calls calls = mEngine.TakeCalls();
        std::vector<size_t> judged;
        for (const char* name : {"LMIsWord", "LMCorrectWord", "LMHyphenateWord"})
            judged.push_back(size_t(std::ranges::count(calls, name)));
        return {size_t(std::ranges::count(calls, "LMFindSpellingService")), judged};
    }

    ScriptedEngine mEngine;
    bool mAccepting = false;
};

TEST_F(RepeatedNamesTest, EachDictionaryIsAskedOncePerCall)
{
    Script script;
    ASSERT_EQ(script("spell.dictionaryNames"), R"x(["English (United States)"])x");
    // The dictionary by its name and by both of its language's codes.
    script("var once = ['en_US']; var many = ['xx', 'en_US', 'English (United States)', 'en'];"
           "for (var i = 0; i < 200; ++i) many.push('en_US')");
    const std::vector<const char*> once = {"en_US"};
    std::vector<const char*> many = {"xx", "en_US", kEnglish, "en"};
    many.resize(many.size() + 200, "en_US");

    const char* const text = "teh word and the other";
    QVDoc doc = PdfBuilder().Open();
    const auto checks = [&](const std::vector<const char*>& names, const char* list) {
        std::vector<std::vector<size_t>> judged;
        const auto take = [&] {
            const auto [services, calls] = TakeChecks();
            // A call resolves its names anew at most once; an unchanged list keeps its services.
            EXPECT_LE(services, 1u);
            judged.push_back(calls);
        };
        TakeChecks();
        for (const bool accepting : {false, true}) {
            mAccepting = accepting;
            EXPECT_EQ(script(std::string("spell.checkWord('teh', ") + list + ")"),
                      accepting ? "null" : R"([""])");
            take();
            List suggestions;
            EXPECT_EQ(SpellCheckWord(nullptr, PDText("teh").c_str(), names.data(),
                                     int32_t(names.size()), &suggestions.items, &suggestions.count),
                      accepting);
            take();
            Hyphenated(doc, Text("teh").get(), names);
            take();
            std::vector<int32_t> known(names.size());
            SpellCountKnownWords(PDText(text).c_str(), int32_t(names.size()), names.data(),
                                 known.data());
            EXPECT_EQ(known.back(), accepting ? 5 : 0);
            take();
        }
        return judged;
    };
    // The table starts its services with a check of its own.
    IsCorrect("teh");
    const auto asked = checks(once, "once");
    EXPECT_EQ(checks(many, "many"), asked);
    // Each of them asks the engine, so that the counts above show something.
    EXPECT_THAT(asked, testing::Each(testing::Contains(testing::Gt(0u))));
}

// On the real engine: the answers with each dictionary named many times, by several names, are
// those with each named once, in the order of their first names.
using RepeatedNamesAnswerTest = ServicesTest;

TEST_F(RepeatedNamesAnswerTest, AreThoseOfEachNameGivenOnce)
{
    const struct {
        std::vector<const char*> once;
        std::vector<const char*> many;
    } cases[] = {
        {{"fr_FR", "en_US"},
         {"fr", "xx", kEnglish, "fr_FR", "en_US", kFrench, "en", "fr_FR", "en_US", kEnglish}},
        {{"es_ES"}, {"es_ES", "es_ES", "es", "es_ES"}},
        {{"en_US", "es_ES", "fr_FR"}, {"en_US", "es", "en", "fr_FR", "es_ES", kFrench, "en_US"}},
    };
    const auto array = [](const std::vector<const char*>& names) {
        std::string list = "[";
        for (const char* name : names)
            list += std::string(list.size() > 1 ? ", '" : "'") + name + "'";
        return list + "]";
    };
    const auto suggestions = [](const char* word, const std::vector<const char*>& names) {
        List list;
        const bool correct = SpellCheckWord(nullptr, PDText(word).c_str(), names.data(),
                                            int32_t(names.size()), &list.items, &list.count);
        Strings answer = list.Read();
        answer.insert(answer.begin(), correct ? "correct" : "misspelled");
        return answer;
    };
    const auto known = [](const char* text, const std::vector<const char*>& names) {
        std::vector<int32_t> counts(names.size());
        const int32_t best = SpellCountKnownWords(PDText(text).c_str(), int32_t(names.size()),
                                                  names.data(), counts.data());
        return std::pair(best < 0 ? nullptr : names[size_t(best)], counts);
    };

    Script script;
    QVDoc doc = PdfBuilder().Open();
    const char* const text = "the maison casa radio hosue niño cœur";
    for (const auto& [once, many] : cases) {
        SCOPED_TRACE(array(many));
        for (const char* word : {"hosue", "maison", "casa", "radio", "teh", "cœur", "zzzz"}) {
            SCOPED_TRACE(word);
            const std::string check = "spell.checkWord('" + std::string(word) + "', ";
            EXPECT_EQ(script(check + array(many) + ")"), script(check + array(once) + ")"));
            EXPECT_EQ(suggestions(word, many), suggestions(word, once));
        }

        // Each name has the count of its dictionary, and the first of the best names wins.
        const auto [bestOnce, countsOnce] = known(text, once);
        const auto [best, counts] = known(text, many);
        ASSERT_EQ(counts.size(), many.size());
        for (size_t index = 0; index < many.size(); ++index) {
            const auto alone = known(text, {many[index]}).second;
            EXPECT_EQ(counts[index], alone.front()) << many[index];
        }
        EXPECT_EQ(known(text, {best}).second, known(text, {bestOnce}).second);
        EXPECT_EQ(std::ranges::max(counts), std::ranges::max(countsOnce));
    }

    // As before, each name of a dictionary that hyphenates a word gives its points.
    EXPECT_THAT(Hyphenated(doc, Text("spelling").get(), {"en_US"}),
                testing::ElementsAre("spel-ling"));
    EXPECT_THAT(Hyphenated(doc, Text("spelling").get(), {"en_US", "fr_FR", "en", kEnglish}),
                testing::ElementsAre("spel-ling", "spel-ling", "spel-ling"));
}

} // namespace
} // namespace test
