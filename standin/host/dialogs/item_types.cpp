/*
 * Looks up the name of a type in a table of factories and makes the matching item, or answers null
 * when no entry has that name.
 */
#include "host/dialogs/item_types.h"

#include "host/dialogs/controls.h"
#include "host/dialogs/edit_text.h"
#include "host/dialogs/list_box.h"
#include "host/dialogs/popup.h"

namespace quilhost {
namespace {

template <class Kind>
std::shared_ptr<Item> Make(const ItemIdentity& identity)
{
    return std::make_shared<Kind>(identity);
}

// Names may share a class, as kZDMTypePictureButton shares Button; the type that such items report
// still tells them apart.
constexpr std::pair<const char*, std::shared_ptr<Item> (*)(const ItemIdentity&)> kTypes[] = {
    {kZDMTypeButton, Make<Button>},
    {kZDMTypeCheckBox, Make<CheckBox>},
    {kZDMTypeCluster, Make<Cluster>},
    {kZDMTypeEditText, Make<SingleLineText>},
    {kZDMTypeHierarchyListBox, Make<HierarchyListBox>},
    {kZDMTypeItemGroup, Make<Group>},
    {kZDMTypeListBox, Make<ListBox>},
    {kZDMTypeMultiLineEditText, Make<MultiLineText>},
    {kZDMTypePicture, Make<Picture>},
    {kZDMTypePictureButton, Make<Button>},
    {kZDMTypePopupList, Make<Popup>},
    {kZDMTypeScrollingPopupList, Make<Popup>},
    {kZDMTypeStaticText, Make<StaticText>},
};

} // namespace

std::shared_ptr<Item> MakeItem(std::string_view type, int32_t id, uint32_t options)
{
    for (const auto& [name, make] : kTypes) {
        // The identity keeps the table's own name, which lives as long as the program, and not the
        // caller's view.
        if (name == type)
            return make({id, name, options});
    }
    return nullptr;
}

} // namespace quilhost
