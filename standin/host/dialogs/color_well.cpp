/*
 * Turns picture buttons into colour wells and keeps the wells in a map, keyed by the address of
 * the item. A click leads through Choose to the installed chooser or to GTK's, and a colour that
 * comes back is stored as RGB and painted anew. The map owns the wells but holds their items
 * weakly, and the functions that look into it first drop the wells whose items have gone. Plug-ins
 * get the bare address of a well as their handle.
 */
#include "host/dialogs/color_well.h"

#include "host/core/provide.h"
#include "host/dialogs/color_chooser.h"

#include <algorithm>
#include <map>
#include <memory>

namespace quilhost {
namespace {

constexpr int kInset = 4;
constexpr double kOne = kQSFixedOne;
/// A full channel of a GDK colour.
constexpr double kFullChannel = 65535;
constexpr double kDisabledAlpha = 0.35;
constexpr double kOutlineAlpha = 0.6;

// Once `item` has expired, the key of the entry is the address of an object that is gone.
struct WellOfItem {
    std::weak_ptr<SignalListener> item;
    std::shared_ptr<ColorWell> well;
};

/// By item; a well whose item has gone is dropped at the next look.
std::map<const Item*, WellOfItem> sWells;
ColorChooser sChooser;

// Has to run before a look into the map: a new item may get the address of one that has gone, and
// would otherwise be taken for the owner of the old well.
void DropOrphans()
{
    std::erase_if(sWells, [](const auto& entry) { return entry.second.item.expired(); });
}

double Component(QSFixed value)
{
    return std::clamp(value / kOne, 0.0, 1.0);
}

// The half rounds to the nearest step, as the conversion cuts off the fraction. This holds for
// components from 0 up, which its callers pass.
QSFixed Fixed(double component)
{
    return QSFixed(component * kOne + 0.5);
}

// The fourth value stays 0, and a space that is not listed gives black. RGB values are copied as
// they are; Component limits them when they are used.
PDColorValueRec InRGB(const PDColorValueRec& color)
{
    const auto& value = color.value;
    PDColorValueRec rgb{kPDColorRGB, {}};
    switch (color.space) {
    case kPDColorGray: std::fill_n(rgb.value, 3, Fixed(Component(value[0]))); break;
    case kPDColorRGB: std::copy_n(value, 3, rgb.value); break;
    case kPDColorCMYK:
        // Black darkens what each ink leaves: cyan 0.5 with black 0.5 gives red (1 - 0.5) * (1 -
        // 0.5) = 0.25.
        for (int i = 0; i < 3; ++i)
            rgb.value[i] = Fixed((1 - Component(value[i])) * (1 - Component(value[3])));
        break;
    default: break;
    }
    return rgb;
}

GdkColor GdkColorOf(const PDColorValueRec& rgb)
{
    // Rounds to the nearest: 0.5 becomes 32767.5 + 0.5 = 32768, and 1.0 becomes 65535.
    const auto channel = [&](int i) {
        return guint16(Component(rgb.value[i]) * kFullChannel + 0.5);
    };
    return GdkColor{0, channel(0), channel(1), channel(2)};
}

std::optional<PDColorValueRec> AskUser(GtkWidget* parent, const PDColorValueRec& color)
{
    GtkWidget* top = gtk_widget_get_toplevel(parent);
    const std::optional<GdkColor> picked =
        AskForColor(GdkColorOf(color), GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr);
    if (!picked)
        return std::nullopt;
    return PDColorValueRec{kPDColorRGB,
                           {Fixed(picked->red / kFullChannel), Fixed(picked->green / kFullChannel),
                            Fixed(picked->blue / kFullChannel), 0}};
}

// Null for an item that is not a picture button. A second call for the same button replaces its
// well, and WellOf then no longer knows the first handle.
QVColorWell NewWell(const QVColorWellDescRec* description)
{
    const QVColorWellDescRec& desc = Require(description);
    if (desc.size != sizeof(QVColorWellDescRec))
        throw Error(kQSErrorBadParameter, "a colour well's description has the wrong size");
    auto* button = dynamic_cast<Button*>(desc.item);
    if (!button || std::string_view(button->Type()) != kZDMTypePictureButton)
        return nullptr;

    DropOrphans();
    auto& [item, well] = sWells[button];
    item = button->weak_from_this();
    well = std::make_shared<ColorWell>(*button, desc.color);
    return well.get();
}

// The handle is compared and not followed, so one whose well has been dropped leads to an error
// instead of a read of freed memory.
ColorWell& WellOf(QVColorWell handle)
{
    DropOrphans();
    for (const auto& [item, entry] : sWells) {
        if (entry.well.get() == handle)
            return *entry.well;
    }
    throw Error(kQSErrorBadParameter, "the colour well has gone with its item");
}

} // namespace

ColorWell::ColorWell(Button& button, const PDColorValueRec& color)
    : mButton(button.Widget()), mColor(InRGB(color))
{
    // The colour takes the place of the caption, and is painted over the button's face.
    if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(mButton)))
        gtk_container_remove(GTK_CONTAINER(mButton), child);
    After(mButton, "expose-event", [this](GdkEventExpose*) { return Draw(); });
    On(mButton, "clicked", [this] { Choose(); });
}

void ColorWell::SetColor(const PDColorValueRec& color)
{
    mColor = InRGB(color);
    gtk_widget_queue_draw(mButton);
}

void ColorWell::Choose()
{
    const std::optional<PDColorValueRec> chosen =
        sChooser ? sChooser(mColor) : AskUser(mButton, mColor);
    if (chosen)
        SetColor(*chosen);
}

// The half pixel puts the outline, one unit wide, on whole pixels. A button 40 wide at x = 100
// gives a rectangle from 104.5 to 135.5, whose outline covers the pixels 104 to 135 and leaves
// four free on either side.
bool ColorWell::Draw()
{
    GtkAllocation area{};
    gtk_widget_get_allocation(mButton, &area);
    const GtkOwned<cairo_t, cairo_destroy> owned(gdk_cairo_create(gtk_widget_get_window(mButton)));
    cairo_t* cairo = owned.get();
    // A button has no window of its own: it draws in its parent's, where its allocation is.
    cairo_rectangle(cairo, area.x + kInset + 0.5, area.y + kInset + 0.5,
                    std::max(area.width - 2 * kInset - 1, 1),
                    std::max(area.height - 2 * kInset - 1, 1));
    const bool enabled = gtk_widget_is_sensitive(mButton);
    cairo_set_source_rgba(cairo, Component(mColor.value[0]), Component(mColor.value[1]),
                          Component(mColor.value[2]), enabled ? 1.0 : kDisabledAlpha);
    // Keeps the path, which the outline below needs.
    cairo_fill_preserve(cairo);
    cairo_set_source_rgba(cairo, 0, 0, 0, enabled ? kOutlineAlpha : kDisabledAlpha);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
    return false;
}

ColorWell* ColorWellOf(const Item& item)
{
    DropOrphans();
    const auto found = sWells.find(&item);
    return found == sWells.end() ? nullptr : found->second.well.get();
}

// An empty function brings GTK's chooser back.
void AnswerColorChoicesWith(ColorChooser chooser)
{
    sChooser = std::move(chooser);
}

void ProvideColorWells()
{
    Provide<NewWell>(QVColorWellNew);
    Provide(QVColorWellGetColor, [](QVColorWell well, PDColorValueRec* color, uint32_t) {
        Require(color) = WellOf(well).Color();
    });
}

} // namespace quilhost
