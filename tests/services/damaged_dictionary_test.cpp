// Installed dictionaries whose files are damaged, as scripts and client plug-ins meet them: as
// languages that are not installed.
#include "services/services_fixture.h"

namespace {

using namespace test;

using DamagedDictionaryTest = ServicesTest;

TEST_F(DamagedDictionaryTest, AnswersAsForALanguageThatIsNotInstalled)
{
    WriteFile(mInstalled / "fr_FR.dic", "999999999999\nmaison\n");
    WriteFile(mInstalled / "es_ES.dic", "9\n");
    Script script;
    script.Expect({
        {"spell.available", "true"},
        {"spell.languages", R"(["en_US"])"},
        {"spell.dictionaryNames.indexOf('French (France)')", "-1"},
        {"spell.checkWord('house', ['fr_FR', 'es_ES'])", "null"},
    });
    EXPECT_EQ(script("spell.checkWord('maison', ['fr_FR'])"),
              script("spell.checkWord('maison', ['xx_YY'])"));
    EXPECT_TRUE(IsCorrect("house", {"fr_FR"}));
}

TEST_F(DamagedDictionaryTest, WithEveryDictionaryDamagedSpellingIsNotAvailable)
{
    WriteFile(mInstalled / "en_US.dic", "");
    WriteFile(mInstalled / "fr_FR.dic", "18446744073709551615\nmaison\n");
    WriteFile(mInstalled / "es_ES.aff", "SET no-such-charset\n");
    Script script;
    EXPECT_EQ(script("spell.available"), "false");
    EXPECT_EQ(script("spell.checkWord('house')"), "error 14");
}

} // namespace
