/*
 * Makes icon bundles from PNG bytes, and reads and draws those of the host and of plug-ins alike.
 * `NewIconBundle` gives a host bundle the same kind of record that a plug-in fills in, with the
 * handler functions below. `IconPixbuf` and `DrawIcon` therefore reach any bundle one way:
 * `RecordOf` checks it, `BytesOf` opens and reads its stream, and `LayeredPixbuf` makes the
 * picture.
 */
#include "host/icons/icons.h"

#include "host/core/provide.h"
#include "host/dialogs/drawer.h"
#include "host/files/streams.h"
#include "host/icons/named_icons.h"
#include "host/icons/png_layers.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace quilhost {
namespace {

/// A bundle of the host's. Its handle is its record, read as a plug-in's bundle is, whose data
/// leads back here.
struct HostIcon {
    QVCustomIconBundleRec record;
    int16_t kind;
    std::array<std::string, kQVIconVariantCount> images;
};

/// Bundles last as long as the host: plug-ins keep them for the life of the process.
std::deque<HostIcon> sIcons;

HostIcon& HostIconOf(QVIcon bundle)
{
    // Holds only for bundles from `NewIconBundle`; the `data` of a plug-in's bundle points to
    // something else.
    return *static_cast<HostIcon*>(static_cast<QVCustomIconBundleRec*>(bundle)->data);
}

const std::string& ImageOf(const HostIcon& icon, uint16_t variant)
{
    // A variant that is out of range or has no image falls back to the normal one.
    return variant < icon.images.size() && !icon.images[variant].empty()
               ? icon.images[variant]
               : icon.images[kQVIconNormal];
}

// The handler of the host's bundles; plug-ins may call it too, so none of it throws.
void Measure(QVIcon bundle, int32_t* width, int32_t* height)
{
    // Stays 0 by 0 when there is no picture. Either output may be null.
    int32_t size[2] = {0, 0};
    try {
        if (const auto picture = LayeredPixbuf(ImageOf(HostIconOf(bundle), kQVIconNormal))) {
            size[0] = gdk_pixbuf_get_width(picture.get());
            size[1] = gdk_pixbuf_get_height(picture.get());
        }
    } catch (...) {
    }
    if (width)
        *width = size[0];
    if (height)
        *height = size[1];
}

uint32_t GetFlags(QVIcon bundle)
{
    return HostIconOf(bundle).kind == kQVIconKindBundle ? kQVIconFlagFromBundle : 0;
}

QSStm OpenStream(QVIcon bundle, uint16_t variant)
{
    try {
        return StreamOver(ImageOf(HostIconOf(bundle), variant)).release();
    } catch (...) {
        return nullptr;
    }
}

// Host bundles stay in `sIcons`, so a release has nothing to free.
void ReleaseNothing(QVIcon) {}

const QVCustomIconBundleRec& RecordOf(QVIcon icon)
{
    const auto& record = Require(static_cast<const QVCustomIconBundleRec*>(icon));
    // The whole type field must match before the handler is believed, and `openStream` must be set
    // because `BytesOf` calls it unasked.
    if (std::memcmp(record.type, QUIL_ICON_BUNDLE_TYPE, sizeof(record.type)) != 0 ||
        !record.handler.openStream)
        throw Error(kQSErrorBadParameter, "that is no icon bundle");
    return record;
}

/// Whatever the bundle's maker does, the stream is closed here.
std::string BytesOf(QVIcon icon, uint16_t variant)
{
    const Stream stream(TryPlugIn(RecordOf(icon).handler.openStream, icon, variant));
    return stream ? ReadAll(*stream) : std::string();
}

/// The entries' streams are ours from the start. A whole bundle holds the variants in order.
QVIcon BundleOfEntries(int16_t kind, const QVIconDataRec* entries, int32_t count)
{
    std::vector<Stream> streams;
    if (count > 0)
        Require(entries);
    // Every stream is taken over before the first is read, so an exception further down closes
    // them all. A negative count takes none and ends at the missing normal image.
    for (int32_t entry = 0; entry < std::max(count, 0); ++entry)
        streams.emplace_back(entries[entry].data);

    std::array<std::string, kQVIconVariantCount> images;
    for (int32_t entry = 0; entry < std::ssize(streams); ++entry) {
        if (!streams[entry])
            continue;
        std::string bytes = ReadAll(*streams[entry]);
        // One stream carries several PNGs one after the other: the first becomes variant 0, the
        // second variant 1, and any beyond the last variant are dropped. For other kinds the entry
        // names its variant; an unknown one is ignored, and of two for the same variant the later
        // wins.
        if (kind == kQVIconKindBundle) {
            const auto parts = SplitPngs(bytes);
            for (size_t variant = 0; variant < std::min(parts.size(), images.size()); ++variant)
                images[variant] = std::string(parts[variant]);
        } else if (const uint16_t variant = entries[entry].variant; variant < images.size()) {
            images[variant] = std::move(bytes);
        }
    }
    // The normal image is what the other variants fall back to, so a bundle cannot do without it.
    if (images[kQVIconNormal].empty())
        throw Error(kQSErrorBadParameter, "an icon bundle needs a normal image");
    return NewIconBundle(kind, std::move(images));
}

void DrawIcon(QVIcon icon, const QSRect* rect, ZDMPortRef port, uint32_t)
{
    const auto picture = IconPixbuf(icon, kQVIconNormal);
    if (!picture)
        return;
    const QSRect& box = Require(rect);
    const double width = gdk_pixbuf_get_width(picture.get());
    const double height = gdk_pixbuf_get_height(picture.get());
    // Shrinks to fit but never enlarges. A 32 by 32 picture in a box 16 wide and 24 high gets
    // min(1, 0.5, 0.75) = 0.5; it is drawn 16 by 16, moved down by (24 - 16) / 2 = 4.
    const double scale =
        std::min({1.0, (box.right - box.left) / width, (box.bottom - box.top) / height});
    // An empty or inverted box ends here; a scale of 0 would put the cairo context into an error
    // state.
    if (scale <= 0)
        return;

    cairo_t* cairo = As<Port>(port).Cairo();
    cairo_save(cairo);
    // Moved before scaling, so that the offsets are in the port's units and not in the picture's.
    cairo_translate(cairo, box.left + ((box.right - box.left) - width * scale) / 2,
                    box.top + ((box.bottom - box.top) - height * scale) / 2);
    cairo_scale(cairo, scale, scale);
    gdk_cairo_set_source_pixbuf(cairo, picture.get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

} // namespace

QVIcon NewIconBundle(int16_t kind, std::array<std::string, kQVIconVariantCount> images)
{
    // A deque does not move its elements when it grows at the end, so the handle and the `data`
    // pointer set below stay valid as more bundles are added.
    HostIcon& icon = sIcons.emplace_back(HostIcon{{}, kind, std::move(images)});
    std::memcpy(icon.record.type, QUIL_ICON_BUNDLE_TYPE, sizeof(icon.record.type));
    icon.record.version = kQVIconBundleVersion;
    icon.record.handler = {Measure, GetFlags, OpenStream, ReleaseNothing};
    icon.record.data = &icon;
    return &icon.record;
}

GtkOwned<GdkPixbuf> IconPixbuf(QVIcon icon, uint16_t variant)
{
    // `ImageOf` falls back only for host bundles with an empty image. This second try also covers
    // a plug-in's bundle that gives no stream and bytes that make no picture. The answer is null
    // when the normal image fails too.
    GtkOwned<GdkPixbuf> picture = LayeredPixbuf(BytesOf(icon, variant));
    return picture || variant == kQVIconNormal ? std::move(picture)
                                               : LayeredPixbuf(BytesOf(icon, kQVIconNormal));
}

void ProvideIcons()
{
    Provide<BundleOfEntries>(QVIconBundleNew);
    Provide(QVAppGetIconByName,
            [](const char* name) { return name ? HostIconNamed(name) : nullptr; });
    Provide<DrawIcon>(QVIconDraw);
}

} // namespace quilhost
