/*
 * Looks up the plug-in's texts by number and by key and checks what comes back for empty, unknown
 * and cut texts. The lookups depend on host suites and on the current resource context, so the
 * last two tests take a suite away and switch contexts.
 */
#include "common/string_ids.h"

#include "common/text.h"
#include "host/core/tables.h"
#include "hostapi/suites.h"
#include "support/fixtures.h"

#include <quil/resource.h>

namespace {

using StringIDsTest = test::PlugInTest;

TEST_F(StringIDsTest, EveryIDHasItsTextButThoseThatAreEmpty)
{
    std::vector<int> empty;
    // The loop runs one past the last valid ID on purpose: kStringCount itself must give no text,
    // and it is the 44 in the list.
    for (int id = 0; id <= kStringCount; ++id) {
        char buffer[130];
        if (!mdGetString(StrIDS(id), buffer, sizeof buffer))
            empty.push_back(id);
    }
    EXPECT_THAT(empty, testing::ElementsAre(7, 9, 10, 11, 14, 24, 44));
}

TEST_F(StringIDsTest, TextsKeepTheirBlanksAndLineEnds)
{
    EXPECT_EQ(GetString(IDS_STATE_CHECKING), "Word not found: ");
    EXPECT_EQ(GetString(IDS_ABOUT_DEPENDENCIES), "Plug-ins required for loading: Kivo\r\n");
    EXPECT_EQ(GetString(IDS_ABOUT_DEPENDENCIES2),
              "Plug-ins required for full functionality: Comments, Forms");
}

TEST_F(StringIDsTest, ATextIsCutToItsBuffer)
{
    char buffer[5];
    EXPECT_STREQ(miGetZStringRaw("$$$/Dialogs/SpellCheck", buffer, sizeof buffer), "Chec");
    EXPECT_EQ(miGetZStringRaw("$$$/Dialogs/SpellCheck", buffer, 0), nullptr);
    EXPECT_EQ(miGetZStringRaw("$$$/Dialogs/Unknown", buffer, sizeof buffer), nullptr);
}

TEST_F(StringIDsTest, AnUnknownIDGivesNoText)
{
    const CQSText text(u"before");
    // For an unknown ID this call leaves the text alone while miGetQSText empties it, so the order
    // of the two checks matters.
    miGetZStringEx(kStringCount, text);
    EXPECT_EQ(text, CQSText(u"before"));
    miGetQSText(kStringCount, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(StringIDsTest, KeysAndIDsNameEachOther)
{
    EXPECT_EQ(miGetZStringID("IDS_OKAY"), 15);
    // An unknown key gives 44, one more than the last ID that has a key.
    EXPECT_EQ(miGetZStringID("IDS_UNKNOWN"), 44);
    EXPECT_STREQ(miGetZStringTagName(StrIDS(43)), "$$$IDS_UNIX_ABOUT_VERSION");
    EXPECT_EQ(miGetZStringTagName(StrIDS(44)), nullptr);
}

TEST_F(StringIDsTest, AHostWithoutTheAccessSuiteHasNoTexts)
{
    // Suites already acquired are released first, so that the lookup has to ask the host again and
    // finds the suite gone.
    ReleaseZStringSuites();
    quilhost::Withdraw(BWAccessSuite::kName);
    EXPECT_EQ(GetString(IDS_OKAY), "");
}

TEST_F(StringIDsTest, ResourceContextsNest)
{
    const auto current = [] {
        void* library = nullptr;
        BWGetPluginResourceContext(BWGetPluginRef(), &library);
        return library;
    };
    int other = 0;
    // The address merely serves as a handle that differs from gHandle. Leaving the inner scope
    // must bring it back.
    const StZDMResourceContext outer(&other);
    {
        const StZDMResourceContext inner;
        EXPECT_EQ(current(), gHandle);
    }
    EXPECT_EQ(current(), &other);
}

} // namespace
