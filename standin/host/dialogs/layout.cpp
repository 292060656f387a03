/*
 * Turns the XML of a layout into items with bounds, and leaves the arithmetic to GTK. GtkBuilder
 * first makes a tree of placeholder widgets; Builder::Add then walks it, makes an item for each
 * placeholder and sets the room that it needs. Only when all items are there does Arrange allocate
 * the tree and copy the places to them. The placeholders belong to the GtkBuilder in BuildLayout
 * and serve only for this, while the items stay under the panel.
 */
#include "host/dialogs/layout.h"

#include "host/dialogs/captions.h"
#include "host/dialogs/controls.h"
#include "host/dialogs/geometry.h"
#include "host/dialogs/item_types.h"
#include "host/dialogs/placeholder.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace quilhost {
namespace {

constexpr size_t kCodeLength = 4;
constexpr int kClusterPadding = 10;
constexpr int kGapBelowClusterCaption = 4;
constexpr char16_t kWidestCharacter[] = u"W";

[[noreturn]] void Reject(const std::string& reason)
{
    throw Error(kQSErrorBadParameter, "unsound layout: " + reason);
}

GtkRequisition RequestOf(GtkWidget* widget)
{
    GtkRequisition size{};
    gtk_widget_size_request(widget, &size);
    return size;
}

// Also false for null, so a layout that has no object called root is rejected before its plan is
// read.
bool IsPlaceholder(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_TYPE(object, PlaceholderType());
}

class Builder {
public:
    explicit Builder(const StringLookup& lookUp) : mLookUp(lookUp) {}

    /// Makes the items for a widget of the layout and for everything in it.
    void Add(GtkWidget* widget, Node& parent)
    {
        // A container that is no placeholder only arranges: its children go to the nearest
        // placeholder above it.
        Node& inner = IsPlaceholder(widget) ? AddItem(widget, parent) : parent;
        if (!GTK_IS_CONTAINER(widget))
            return;
        const GtkOwned<GList, g_list_free> children(
            gtk_container_get_children(GTK_CONTAINER(widget)));
        for (const GList* child = children.get(); child; child = child->next)
            Add(GTK_WIDGET(child->data), inner);
    }

    /// Lets GTK arrange the placeholders, and gives each item the place of its own.
    Item& Arrange(GtkWidget* root)
    {
        gtk_widget_show_all(root);
        const GtkRequisition size = RequestOf(root);
        GtkAllocation place{0, 0, size.width, size.height};
        gtk_widget_size_allocate(root, &place);

        for (const auto& [placeholder, item] : mItems) {
            gtk_widget_get_allocation(placeholder, &place);
            item->SetBounds(RectAt(place.x, place.y, place.width, place.height));
            if (PlanOf(placeholder).focused)
                item->Activate(true);
        }
        return *mItems.front().second;
    }

private:
    Item& AddItem(GtkWidget* placeholder, Node& parent)
    {
        const ItemPlan& plan = PlanOf(placeholder);
        const int32_t id = ItemIdOf(gtk_buildable_get_name(GTK_BUILDABLE(placeholder)));
        const std::shared_ptr<Item> made = MakeItem(plan.type, id);
        if (!made)
            Reject("there is no type \"" + plan.type + '"');
        Item& item = parent.Adopt(made);

        const std::u16string caption = plan.caption.empty() ? u"" : mLookUp(plan.caption);
        if (plan.type == kZDMTypeCluster)
            LeaveRoomForFrame(placeholder, caption);
        else if (plan.type != kZDMTypeItemGroup)
            RequestSize(placeholder, item);
        // The caption comes last, because RequestSize measures the item while it is empty and
        // would otherwise count the text twice.
        item.SetText(caption);

        // The back of mItems is still the item before this one; if that is a static text, its
        // mnemonic leads here.
        if (auto* label =
                mItems.empty() ? nullptr : dynamic_cast<StaticText*>(mItems.back().second))
            label->SetMnemonicTarget(item);
        mItems.emplace_back(placeholder, &item);
        return item;
    }

    static void LeaveRoomForFrame(GtkWidget* placeholder, std::u16string_view caption)
    {
        const int top = caption.empty() ? kClusterPadding
                                        : MeasureCaption(caption).height + kGapBelowClusterCaption;
        gtk_alignment_set_padding(GTK_ALIGNMENT(placeholder), top, kClusterPadding, kClusterPadding,
                                  kClusterPadding);
    }

    /// The item is still empty, so that it asks only for the room around its content.
    void RequestSize(GtkWidget* placeholder, const Item& item) const
    {
        const ItemPlan& plan = PlanOf(placeholder);
        GtkRequisition size = RequestOf(item.Widget());
        // The widest text counts, not the sum: with 12 for the empty item, texts of 40 and 65, and
        // 3 characters of 10, the width is 12 + 65 + 30 = 107.
        size.width +=
            WidestOf(plan.caption + ' ' + plan.widestOf) + plan.characters * mCharacterWidth;
        if (plan.lines > 0)
            size.height = plan.lines * mEditTextHeight;

        GtkRequisition given{};
        gtk_widget_get_size_request(placeholder, &given.width, &given.height);
        // GTK answers -1 for a side that the layout left open, and only such a side gets the
        // computed size.
        gtk_widget_set_size_request(placeholder, given.width < 0 ? size.width : given.width,
                                    given.height < 0 ? size.height : given.height);
    }

    int WidestOf(const std::string& keys) const
    {
        int widest = 0;
        std::istringstream stream(keys);
        for (std::string key; stream >> key;)
            widest = std::max(widest, MeasureCaption(mLookUp(key)).width);
        return widest;
    }

    const StringLookup& mLookUp;
    const int mCharacterWidth = MeasureCaption(kWidestCharacter).width;
    const int mEditTextHeight = RequestOf(Hold(gtk_entry_new()).get()).height;
    std::vector<std::pair<GtkWidget*, Item*>> mItems;
};

} // namespace

// "12" gives the number 12, while "12ab" is not read to its end as a number and becomes a code;
// "ok" is padded with two spaces.
int32_t ItemIdOf(std::string_view name)
{
    int32_t number = 0;
    const char* end = name.data() + name.size();
    if (const auto read = std::from_chars(name.data(), end, number); read.ptr == end)
        return number;
    if (name.size() > kCodeLength)
        Reject('"' + std::string(name) + "\" is no item id");

    std::basic_string<unsigned char> code(name.begin(), name.end());
    code.resize(kCodeLength, ' ');
    return ZDM_CODE(code[0], code[1], code[2], code[3]);
}

Item& BuildLayout(std::string_view xml, const StringLookup& lookUp, Panel& panel)
{
    // GtkBuilder finds types by name, so the placeholder's must be registered before the XML is
    // read.
    g_type_ensure(PlaceholderType());
    const GtkOwned<GtkBuilder> objects(gtk_builder_new());
    if (GError* error = nullptr;
        !gtk_builder_add_from_string(objects.get(), xml.data(), xml.size(), &error))
        Reject(GtkOwned<GError, g_error_free>(error)->message);

    GObject* root = gtk_builder_get_object(objects.get(), "root");
    if (!IsPlaceholder(root) || PlanOf(GTK_WIDGET(root)).type != kZDMTypeItemGroup)
        Reject("there is no item group \"root\"");

    Builder builder(lookUp);
    builder.Add(GTK_WIDGET(root), panel);
    return builder.Arrange(GTK_WIDGET(root));
}

} // namespace quilhost
