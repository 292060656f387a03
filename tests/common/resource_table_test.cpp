/*
 * Reads the string dictionaries built into the plug-in, as raw bytes and through the lookup and
 * enumeration calls. The byte checks pin down the format that ReadStringDictionary has to parse,
 * and the damage test feeds it broken copies of the same bytes.
 */
#include "host/resources/resources.h"
#include "host/resources/strings.h"
#include "hostapi/suites.h"
#include "support/fixtures.h"

#include <dlfcn.h>

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

class ResourceTableTest : public test::PlugInTest {
protected:
    static std::string_view Dictionary(uint32_t id)
    {
        return quilhost::LoadResource(*BWGetPluginRef(), "ZDCT", id).value();
    }
};

TEST_F(ResourceTableTest, DictionariesAreBigEndianAndIndexAllButContinuations)
{
    const std::string_view menus = Dictionary(10000);
    EXPECT_EQ(menus.size(), 507u);
    // Numbers stand high byte first. The one at offset 24 counts the index entries, here 6.
    EXPECT_TRUE(menus.starts_with("ZString Binary Format\1\5\0\0\0\0\6\0\0\0\2\0\0\0\4"sv));
    EXPECT_TRUE(menus.ends_with("IDS_SPELLPREFS_TITLE\0S\0p\0e\0l\0l\0i\0n\0g"sv));

    const std::string_view dialogs = Dictionary(10001);
    EXPECT_EQ(dialogs.substr(24, 4), "\0\0\0\x3C"sv);
    // The index counts 0x3C = 60 entries, yet 68 strings are read: the other 8 are continuations,
    // which the index leaves out.
    EXPECT_EQ(quilhost::ReadStringDictionary(dialogs).size(), 68u);
    EXPECT_THAT(std::string(dialogs),
                testing::HasSubstr("DESCRIPTION4IDS_ABOUT_DESCRIPTION3IDS_ABOUT_DESCRIPTION2IDS"));
}

TEST_F(ResourceTableTest, ADamagedDictionaryIsNotReadPastItsEnd)
{
    const std::string_view whole = Dictionary(10000);
    for (size_t size = 0; size < whole.size(); ++size) {
        // A dictionary cut short at any point gives nothing at all, not the strings before the
        // cut.
        EXPECT_THAT(quilhost::ReadStringDictionary(whole.substr(0, size)), testing::IsEmpty());
        std::string damaged(whole);
        damaged[size] = '\xFF';
        EXPECT_LE(quilhost::ReadStringDictionary(damaged).size(), 6u);
    }
}

TEST_F(ResourceTableTest, FindsATypeInEitherCase)
{
    EXPECT_TRUE(ZdbFindResource(gHandle, 10000, "zdct", nullptr));
    // A null type matches, and an empty name counts as no name.
    EXPECT_TRUE(ZdbFindResource(gHandle, 10000, nullptr, ""));
    EXPECT_FALSE(ZdbFindResource(gHandle, 10000, "PNGI", nullptr));
    EXPECT_FALSE(ZdbFindResource(gHandle, 10000, "ZDCT", "named"));
}

TEST_F(ResourceTableTest, EnumeratesExactlyOneTypeUntilStopped)
{
    const auto enumerate =
        reinterpret_cast<decltype(&_enumResourcesInType)>(dlsym(gHandle, "_enumResourcesInType"));
    // Being static, the vector needs no capture, so the lambda can convert to a function pointer.
    // It is not cleared between calls, which add 2, 1 and 0 ids.
    static std::vector<uint32_t> visited;
    const ZdbEnumProc visit = [](void*, const char*, uint32_t id, void* answer) {
        visited.push_back(id);
        return *static_cast<int32_t*>(answer);
    };
    int32_t goOn = 7, stop = 0;

    // A nonzero answer goes on to the next id and is returned at the end; zero stops after the
    // first id and gives 1. Unlike the lookup, this call wants the type in its exact case.
    EXPECT_EQ(enumerate(nullptr, "ZDCT", visit, &goOn), 7);
    EXPECT_EQ(enumerate(nullptr, "ZDCT", visit, &stop), 1);
    EXPECT_EQ(enumerate(nullptr, "zdct", visit, &goOn), 0);
    EXPECT_THAT(visited, ElementsAre(10000, 10001, 10000));
}

} // namespace
