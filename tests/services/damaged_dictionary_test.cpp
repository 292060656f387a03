// Installed dictionaries whose files are damaged, as scripts and client plug-ins meet them: as
// languages that are not installed.
#include "services/services_fixture.h"
#include "support/dictionaries.h"

#include <cstdlib>

#include <string>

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
        {"spell.checkWord('house', ['fr_FR', 'es_ES'])", "null"},
    });
    for (const char* word : {"maison", "casa"}) {
        EXPECT_EQ(script(std::string("spell.checkWord('") + word + "', ['fr_FR', 'es_ES'])"),
                  script(std::string("spell.checkWord('") + word + "', ['xx_YY'])"));
    }
    EXPECT_TRUE(IsCorrect("house", {"fr_FR"}));
}

TEST_F(DamagedDictionaryTest, WithEveryDictionaryDamagedNoWordIsMisspelled)
{
    WriteFile(mInstalled / "en_US.dic", "");
    WriteFile(mInstalled / "fr_FR.dic", "18446744073709551615\nmaison\n");
    WriteFile(mInstalled / "es_ES.aff", "SET no-such-charset\n");
    Script script;
    script.Expect({
        {"spell.checkWord('hosue')", "null"},
        {"spell.checkWord('hosue', ['fr_FR', 'es_ES'])", "null"},
    });
    EXPECT_TRUE(IsCorrect("hosue"));
}

/// The current language is German, which is either not installed at all or, as the parameter
/// says, installed with a damaged dictionary.
class DamagedCurrentLanguageTest : public DamagedDictionaryTest,
                                   public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        setenv("QUIL_LANG", "DEU", 1);
        DamagedDictionaryTest::SetUp();
    }
    void TearDown() override
    {
        DamagedDictionaryTest::TearDown();
        unsetenv("QUIL_LANG");
    }
};

TEST_P(DamagedCurrentLanguageTest, OnlyADamagedCurrentLanguageAcceptsEveryWord)
{
    const bool damaged = GetParam();
    if (damaged) {
        InstallDictionary(mInstalled, "de_DE", "haus\n");
        WriteFile(mInstalled / "de_DE.dic", "999999999999\nhaus\n");
    }
    const char* accepted = damaged ? "true" : "false";
    Script script;
    script.Expect({
        {"spell.checkWord('house') === null", accepted},
        {"spell.checkWord('house', ['xx_YY']) === null", accepted},
        {"spell.checkWord('house', ['en_US']) === null", "true"},
    });
    EXPECT_EQ(IsCorrect("house"), damaged);
}

INSTANTIATE_TEST_SUITE_P(, DamagedCurrentLanguageTest, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Damaged" : "NotInstalled");
});

} // namespace
