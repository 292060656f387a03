#include "host/icons/png_layers.h"

#include <cstdint>

namespace quilhost {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
/// Length, type and check sum around each chunk's data.
constexpr size_t kChunkFrame = 12;

uint32_t BigEndian32(std::string_view bytes)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | uint8_t(bytes[i]);
    return value;
}

/// The length of the image at the start of the bytes, or 0 when none is whole.
size_t LengthOfPng(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return 0;
    size_t at = kSignature.size();
    while (bytes.size() - at >= kChunkFrame) {
        const uint32_t length = BigEndian32(bytes.substr(at));
        if (length > bytes.size() - at - kChunkFrame)
            return 0;
        const std::string_view type = bytes.substr(at + 4, 4);
        at += kChunkFrame + length;
        if (type == "IEND")
            return at;
    }
    return 0;
}

GtkOwned<GdkPixbuf> Decode(std::string_view png)
{
    const GtkOwned<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
    if (!loader)
        return nullptr;
    const bool written = gdk_pixbuf_loader_write(
        loader.get(), reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* picture = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return GtkOwned<GdkPixbuf>(picture ? GDK_PIXBUF(g_object_ref(picture)) : nullptr);
}

} // namespace

std::vector<std::string_view> SplitPngs(std::string_view bytes)
{
    std::vector<std::string_view> images;
    while (const size_t length = LengthOfPng(bytes)) {
        images.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return images;
}

GtkOwned<GdkPixbuf> LayeredPixbuf(std::string_view bytes)
{
    GtkOwned<GdkPixbuf> picture;
    for (const std::string_view png : SplitPngs(bytes)) {
        GtkOwned<GdkPixbuf> layer = Decode(png);
        if (!layer)
            continue;
        if (!picture) {
            picture.reset(gdk_pixbuf_add_alpha(layer.get(), false, 0, 0, 0));
            continue;
        }
        const int width =
            std::min(gdk_pixbuf_get_width(picture.get()), gdk_pixbuf_get_width(layer.get()));
        const int height =
            std::min(gdk_pixbuf_get_height(picture.get()), gdk_pixbuf_get_height(layer.get()));
        gdk_pixbuf_composite(layer.get(), picture.get(), 0, 0, width, height, 0, 0, 1, 1,
                             GDK_INTERP_NEAREST, 255);
    }
    return picture;
}

} // namespace quilhost
