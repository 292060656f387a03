#include "common/icon_layer.h"
#include "common/icons.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/icons/icons.h"
#include "hostapi/call.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/icon.h>
#include <quil/resource.h>

#include <glib.h>

#include <map>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The id of an icon resource.
uint32_t HashOf(const std::string& name)
{
    GString string{const_cast<char*>(name.data()), name.size(), 0};
    return g_string_hash(&string);
}

std::string PngOf(int width, int height, uint32_t rgba)
{
    const quilhost::GtkOwned<GdkPixbuf> picture(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, width, height));
    gdk_pixbuf_fill(picture.get(), rgba);
    gchar* bytes = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(picture.get(), &bytes, &size, "png", nullptr, nullptr);
    std::string png(bytes, size);
    g_free(bytes);
    return png;
}

/// The colour of a pixel as 0xRRGGBBAA.
uint32_t PixelOf(GdkPixbuf* picture, int x, int y)
{
    const guchar* pixel = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                          x * gdk_pixbuf_get_n_channels(picture);
    return uint32_t(pixel[0]) << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
}

/// The resources of the plug-in, with more that a test adds, and the ids asked for.
class IconsTest : public test::PlugInTest {
protected:
    void SetUp() override
    {
        PlugInTest::SetUp();
        const HFT table = quilhost::gSlotsOf<QuilViewBramblewickTable>.Table();
        sReal = {reinterpret_cast<ZdbFindResourceProc>(table[ZdbFindResourceSlot]),
                 reinterpret_cast<ZdbSizeofResourceProc>(table[ZdbSizeofResourceSlot]),
                 reinterpret_cast<ZdbLoadResourceProc>(table[ZdbLoadResourceSlot])};
        quilhost::Provide(ZdbFindResource,
                          [](void* library, uint32_t id, const char* type, const char* name) {
                              // A name is looked for in the language's library, then the plug-in.
                              if (sAsked.empty() || sAsked.back() != id)
                                  sAsked.push_back(id);
                              const auto added = sAdded.find(id);
                              return added != sAdded.end() ? &added->second.record
                                                           : sReal.find(library, id, type, name);
                          });
        quilhost::Provide(ZdbSizeofResource, [](void* library, ZdbResource resource) {
            const Added* added = AddedOf(resource);
            return added ? uint32_t(added->bytes.size()) : sReal.size(library, resource);
        });
        quilhost::Provide(ZdbLoadResource, [](void* library, ZdbResource resource) {
            const Added* added = AddedOf(resource);
            return added ? static_cast<const void*>(added->bytes.data())
                         : sReal.load(library, resource);
        });
    }

    static void Add(const std::string& name, std::string bytes)
    {
        sAdded[HashOf(name)].bytes = std::move(bytes);
    }

    static std::vector<uint32_t> Hashes(std::initializer_list<std::string> names)
    {
        std::vector<uint32_t> hashes;
        for (const std::string& name : names)
            hashes.push_back(HashOf(name));
        return hashes;
    }

    static inline std::vector<uint32_t> sAsked;

private:
    struct Added {
        ZdbResourceRec record{};
        std::string bytes;
    };
    struct Real {
        ZdbFindResourceProc find;
        ZdbSizeofResourceProc size;
        ZdbLoadResourceProc load;
    };

    static const Added* AddedOf(ZdbResource resource)
    {
        for (const auto& [id, added] : sAdded) {
            if (&added.record == resource)
                return &added;
        }
        return nullptr;
    }

    static inline std::map<uint32_t, Added> sAdded;
    static inline Real sReal{};
};

TEST_F(IconsTest, MakesABundleOfTheImagesFoundAndKeepsEveryAnswer)
{
    const QVIcon icon = miGetIconBundle6FromName("C_Spelling_Md_N.png");
    ASSERT_NE(icon, nullptr);
    // The last lookup is the host's, when it reads the image.
    EXPECT_EQ(sAsked, Hashes({"C_Spelling_Md_N.png", "C_Spelling_Md_D.png", "C_Spelling_Md_H.png",
                              "C_Spelling_Md_N.png"}));

    // One image, as variant 0: every variant draws it.
    const auto& record = *static_cast<const QVCustomIconBundleRec*>(icon);
    EXPECT_EQ(record.handler.getFlags(icon), 0u);
    int32_t width = 0, height = 0;
    record.handler.measure(icon, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    const auto normal = quilhost::IconPixbuf(icon, kQVIconNormal);
    const auto disabled = quilhost::IconPixbuf(icon, kQVIconDisabled);
    ASSERT_TRUE(normal && disabled);
    EXPECT_EQ(PixelOf(normal.get(), 3, 1), PixelOf(disabled.get(), 3, 1));

    const QVIcon missing = miGetIconBundle6FromName("C_Missing_N.png");
    EXPECT_EQ(missing, nullptr);
    sAsked.clear();
    EXPECT_EQ(miGetIconBundle6FromName("C_Spelling_Md_N.png"), icon);
    EXPECT_EQ(miGetIconBundle6FromName("C_Missing_N.png"), nullptr);
    // The tool button asked for this one at start-up.
    EXPECT_NE(miGetIconBundle6FromName("C_Spelling_Lg_N.png"), nullptr);
    EXPECT_THAT(sAsked, ElementsAre());
    EXPECT_EQ(miGetIconBundle6FromName(nullptr), nullptr);
}

TEST_F(IconsTest, TriesTheVariantsOnlyOfANameWithAVariantLetter)
{
    const struct {
        const char* name;
        std::initializer_list<std::string> tried;
    } cases[] = {
        {"A_D.png", {"A_N.png", "A_D.png", "A_H.png"}},
        {"A_H.x.png", {"A_H.x.png"}},
        {"A_Q.png", {"A_Q.png"}},
        {"plain.png", {"plain.png"}},
        {"N", {}},
        {"N.png", {"N.png", "D.png", "H.png"}},
    };
    for (const auto& [name, tried] : cases) {
        sAsked.clear();
        EXPECT_EQ(miGetIconBundle6FromName(name), nullptr) << name;
        // A name without a known suffix finds nothing before any lookup.
        EXPECT_THAT(sAsked, ElementsAreArray(Hashes(tried))) << name;
    }
}

TEST_F(IconsTest, NumbersTheVariantsInTheOrderFound)
{
    Add("B_D.png", PngOf(2, 2, 0x0000ffff));
    Add("B_H.png", PngOf(2, 2, 0xff0000ff));
    const QVIcon icon = miGetIconBundle6FromName("B_N.png");
    ASSERT_NE(icon, nullptr);
    // Without a normal image the disabled one stands in its place, and the highlighted one next.
    EXPECT_EQ(PixelOf(quilhost::IconPixbuf(icon, kQVIconNormal).get(), 0, 0), 0x0000ffffu);
    EXPECT_EQ(PixelOf(quilhost::IconPixbuf(icon, kQVIconDisabled).get(), 0, 0), 0xff0000ffu);
}

TEST_F(IconsTest, AWholeBundleEndsTheSearch)
{
    Add("C_N.bundle", PngOf(2, 2, 0x00ff00ff) + PngOf(2, 2, 0x808080ff));
    Add("C_D.bundle", PngOf(2, 2, 0xff0000ff));
    const QVIcon icon = miGetIconBundle6FromName("C_N.bundle");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(sAsked, Hashes({"C_N.bundle"}));

    const auto& record = *static_cast<const QVCustomIconBundleRec*>(icon);
    EXPECT_EQ(record.handler.getFlags(icon), uint32_t(kQVIconFlagFromBundle));
    EXPECT_EQ(PixelOf(quilhost::IconPixbuf(icon, kQVIconNormal).get(), 1, 1), 0x00ff00ffu);
    EXPECT_EQ(PixelOf(quilhost::IconPixbuf(icon, kQVIconDisabled).get(), 1, 1), 0x808080ffu);
}

TEST_F(IconsTest, ALongNameIsLookedUpWholeAndOverrunsNothing)
{
    const std::string base(1000, 'x');
    const QVIcon icon = miGetIconBundle6FromName((base + "_N.png").c_str());
    EXPECT_EQ(icon, nullptr);
    EXPECT_EQ(sAsked, Hashes({base + "_N.png", base + "_D.png", base + "_H.png"}));

    Add(base + "_H.png", PngOf(1, 1, 0xffffffff));
    EXPECT_NE(miGetIconBundle6FromName((base + "_D.png").c_str()), nullptr);
}

TEST_F(IconsTest, IconsByNumberDoNotExist)
{
    EXPECT_EQ(mdCreateIconBundle6(0, 1, 2, 3), nullptr);
    EXPECT_EQ(mdCreateIconBundle6(0, 0, 0, 0), nullptr);
}

TEST_F(IconsTest, ALayeredBundleDrawsTheSecondIconOverTheFirst)
{
    const QVIcon lower = quilhost::NewIconBundle(
        kQVIconKindBundle, {PngOf(4, 4, 0xff0000ff), PngOf(4, 4, 0x00ff00ff), ""});
    const QVIcon upper = quilhost::NewIconBundle(kQVIconKindImages, {PngOf(2, 2, 0x0000ffff)});
    const QVIcon layered = IconLayer(lower, upper);
    ASSERT_NE(layered, nullptr);
    const auto& record = *static_cast<const QVCustomIconBundleRec*>(layered);
    EXPECT_EQ(std::string_view(record.type, 8), "QVICONBU");
    EXPECT_EQ(record.version, 0x60000u);

    int32_t width = 0, height = 0;
    record.handler.measure(layered, &width, &height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(record.handler.getFlags(layered), uint32_t(kQVIconFlagFromBundle));

    const auto normal = quilhost::IconPixbuf(layered, kQVIconNormal);
    ASSERT_TRUE(normal);
    EXPECT_EQ(PixelOf(normal.get(), 1, 1), 0x0000ffffu);
    EXPECT_EQ(PixelOf(normal.get(), 3, 3), 0xff0000ffu);
    EXPECT_EQ(PixelOf(quilhost::IconPixbuf(layered, kQVIconDisabled).get(), 3, 3), 0x00ff00ffu);

    record.handler.release(layered);
}

TEST_F(IconsTest, ALayeredBundleLeavesNothingWhicheverAllocationFails)
{
    using quilhost::Outstanding;
    using quilhost::Resource;
    const QVIcon icon = quilhost::NewIconBundle(kQVIconKindImages, {PngOf(1, 1, 0xffffffff)});
    const long blocks = Outstanding(Resource::kBlock);
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        QVIcon layered = nullptr;
        IgnoreRaise([&] { layered = IconLayer(icon, icon); });
        if (!layered)
            continue;
        try {
            quilhost::IconPixbuf(layered, kQVIconNormal);
        } catch (const quilhost::Error&) {
        }
        static_cast<const QVCustomIconBundleRec*>(layered)->handler.release(layered);
    }
    EXPECT_EQ(Outstanding(Resource::kBlock), blocks);
    EXPECT_EQ(Outstanding(Resource::kStream), 0);
}

} // namespace
