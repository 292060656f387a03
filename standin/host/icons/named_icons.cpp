#include "host/icons/named_icons.h"

#include "host/icons/icons.h"

#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace quilhost {
namespace {

constexpr int kInfoSize = 32;

/// A blue disc with a white "i", drawn here so that it needs no file and no display.
void DrawInformation(cairo_t* cairo)
{
    const double middle = kInfoSize / 2.0;
    cairo_arc(cairo, middle, middle, middle - 1.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cairo, 0.16, 0.40, 0.78);
    cairo_fill_preserve(cairo);
    cairo_set_source_rgb(cairo, 0.08, 0.24, 0.52);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);

    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_arc(cairo, middle, 9.5, 2.5, 0, 2 * M_PI);
    cairo_fill(cairo);
    cairo_rectangle(cairo, middle - 2.5, 14, 5, 11);
    cairo_fill(cairo);
}

struct NamedIcon {
    std::string_view name;
    int size;
    void (*draw)(cairo_t*);
};

constexpr NamedIcon kNamedIcons[] = {{"C_Info_Xl_N.png", kInfoSize, DrawInformation}};

std::string PngOf(const NamedIcon& icon)
{
    const GtkOwned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.size, icon.size));
    const GtkOwned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    icon.draw(cairo.get());

    std::string png;
    const cairo_write_func_t append = [](void* out, const unsigned char* data,
                                         unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

} // namespace

QVIcon HostIconNamed(const char* name)
{
    static std::map<std::string, QVIcon, std::less<>> made;
    if (const auto found = made.find(std::string_view(name)); found != made.end())
        return found->second;
    for (const NamedIcon& icon : kNamedIcons) {
        if (icon.name == name)
            return made[std::string(name)] = NewIconBundle(kQVIconKindImages, {PngOf(icon)});
    }
    return nullptr;
}

} // namespace quilhost
