#include "host/window/tool_bar.h"

#include "host/core/frames.h"
#include "host/core/tool_bar.h"
#include "host/dialogs/captions.h"
#include "host/icons/icons.h"

#include <string_view>

namespace quilhost {
namespace {

struct StockPicture {
    std::string_view name;
    const char* stock;
};

/// The pictures of the host's own buttons.
constexpr StockPicture kStockPictures[] = {
    {"Undo", GTK_STOCK_UNDO}, {"Redo", GTK_STOCK_REDO}, {"Copy", GTK_STOCK_COPY}};

GtkWidget* PictureOf(const QVToolButtonRec& button)
{
    if (button.icon) {
        // The bar is built in GTK's handlers, which no error may leave: an icon that is no bundle
        // shows as none, and the button by its label.
        try {
            const GtkOwned<GdkPixbuf> picture = IconPixbuf(button.icon, kQVIconNormal);
            return picture ? gtk_image_new_from_pixbuf(picture.get()) : nullptr;
        } catch (const Error&) {
            return nullptr;
        }
    }
    for (const auto& [name, stock] : kStockPictures) {
        if (name == button.name)
            return gtk_image_new_from_stock(stock, GTK_ICON_SIZE_LARGE_TOOLBAR);
    }
    return nullptr;
}

GtkToolItem* NewItem(const QVToolButtonRec& button)
{
    GtkToolItem* item = button.toggle ? gtk_toggle_tool_button_new() : gtk_tool_button_new({}, {});
    GtkToolButton* tool = GTK_TOOL_BUTTON(item);
    gtk_tool_button_set_icon_widget(tool, PictureOf(button));
    const std::string label = WithGtkMnemonic(button.label.empty() ? button.name : button.label);
    gtk_tool_button_set_label(tool, label.c_str());
    gtk_tool_button_set_use_underline(tool, true);
    if (!button.helpText.empty())
        gtk_tool_item_set_tooltip_text(item, button.helpText.c_str());
    gtk_tool_item_set_is_important(item, (button.attributes & kQVToolButtonImportant) != 0);
    return item;
}

} // namespace

ToolBarView::ToolBarView() : mToolbar(gtk_toolbar_new())
{
    gtk_toolbar_set_style(GTK_TOOLBAR(mToolbar), GTK_TOOLBAR_BOTH_HORIZ);
    Refresh();
}

void ToolBarView::Rebuild()
{
    for (const auto& [item, button] : mItems)
        gtk_widget_destroy(GTK_WIDGET(item));
    mItems.clear();

    const std::vector<QVToolButton>& buttons = ToolBar().buttons;
    for (QVToolButton button : buttons) {
        // Like a menu, the bar shows no separator at either end.
        if (button->separator && (button == buttons.front() || button == buttons.back()))
            continue;
        GtkToolItem* item = button->separator ? gtk_separator_tool_item_new() : NewItem(*button);
        const bool shown = (button->attributes & kQVToolButtonShown) != 0;
        gtk_widget_set_no_show_all(GTK_WIDGET(item), !shown);
        gtk_widget_set_visible(GTK_WIDGET(item), shown);
        if (shown)
            gtk_widget_show_all(GTK_WIDGET(item));
        if (!button->separator) {
            const auto clicked = +[](GtkToolButton* widget, ToolBarView* view) {
                view->Click(
                    static_cast<QVToolButton>(g_object_get_data(G_OBJECT(widget), "button")));
            };
            g_object_set_data(G_OBJECT(item), "button", button);
            g_signal_connect(item, "clicked", G_CALLBACK(clicked), this);
        }
        gtk_toolbar_insert(GTK_TOOLBAR(mToolbar), item, -1);
        mItems.emplace_back(item, button);
    }
    mRevision = ToolBar().revision;
}

void ToolBarView::Update()
{
    if (mRevision != ToolBar().revision)
        Refresh();
}

void ToolBarView::Refresh()
{
    if (mRevision != ToolBar().revision || mItems.empty())
        Rebuild();
    mRefreshing = true;
    for (const auto& [item, button] : mItems) {
        if (button->separator)
            continue;
        gtk_widget_set_sensitive(GTK_WIDGET(item), button->enabled());
        const bool marked = button->marked();
        if (button->toggle)
            gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(item), marked);
    }
    mRefreshing = false;
}

void ToolBarView::Click(QVToolButton button)
{
    if (mRefreshing)
        return;
    // The state shown may be out of date; the button's own test decides.
    if (button->enabled())
        button->execute();
    Refresh();
}

} // namespace quilhost
