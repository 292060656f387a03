#include "host/core/menus.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/text/texts.h"

#include <algorithm>
#include <deque>

namespace quilhost {
namespace {

// Menus and items last as long as the host; references to them are only counted.
std::deque<QVMenuRec> sMenus;
std::deque<QVMenuItemRec> sItems;
QVMenubarRec sBar;

template <class Handle>
Handle Acquired(Handle handle)
{
    if (handle)
        NoteTaken(Resource::kReference);
    return handle;
}

void Release(const void* handle)
{
    if (handle)
        NoteReturned(Resource::kReference);
}

QVMenuItem FindIn(const QVMenuRec& menu, std::string_view name)
{
    for (QVMenuItem item : menu.items) {
        if (item->name == name)
            return item;
        if (QVMenuItem nested = item->submenu ? FindIn(*item->submenu, name) : nullptr)
            return nested;
    }
    return nullptr;
}

void Insert(QVMenu menu, QVMenuItem item, int32_t index)
{
    std::vector<QVMenuItem>& items = Require(menu).items;
    Require(item).parent = menu;
    items.insert(items.begin() + std::clamp(index, 0, int32_t(items.size())), item);
}

int32_t IndexOf(QVMenu menu, QVMenuItem item)
{
    const std::vector<QVMenuItem>& items = Require(menu).items;
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : int32_t(found - items.begin());
}

QVMenu NewMenu(const char* title, const char* name)
{
    return &sMenus.emplace_back(QVMenuRec{title, name});
}

} // namespace

QVMenubarRec& Menubar()
{
    return sBar;
}

QVMenu FindMenu(std::string_view name)
{
    const auto found = std::ranges::find(sBar.menus, name, &QVMenuRec::name);
    return found == sBar.menus.end() ? nullptr : *found;
}

QVMenuItem FindMenuItem(std::string_view name)
{
    for (QVMenu menu : sBar.menus) {
        if (QVMenuItem item = FindIn(*menu, name))
            return item;
    }
    return nullptr;
}

QVMenuItem AppendMenuItem(QVMenu menu, QVMenuItemRec item)
{
    QVMenuItem added = &sItems.emplace_back(std::move(item));
    Insert(menu, added, kQVMenuAppend);
    return added;
}

bool ChooseMenuItem(std::string_view name)
{
    QVMenuItem item = FindMenuItem(name);
    if (!item || !item->enabled())
        return false;
    item->execute();
    return true;
}

void ProvideMenus()
{
    sBar.menus = {NewMenu("&File", "File"), NewMenu("&Edit", "Edit")};
    AppendMenuItem(FindMenu("Edit"), {"", "endSpellingGroup"});

    Provide(QVAppGetMenubar, [] { return &sBar; });
    Provide(QVMenubarAcquireMenuItemByName,
            [](QVMenubar, const char* name) { return Acquired(FindMenuItem(name)); });
    Provide(QVMenubarGetLastMenu,
            [](QVMenubar) { return sBar.menus.empty() ? nullptr : sBar.menus.back(); });

    Provide(QVMenuNew, [](const char* title, const char* name, QSExtensionID) {
        return Acquired(NewMenu(title, name));
    });
    Provide<Release>(QVMenuRelease);
    Provide<IndexOf>(QVMenuGetMenuItemIndex);
    Provide<Insert>(QVMenuAddMenuItem);

    Provide(QVMenuItemNew, [](const char* title, const char* name, QVMenu submenu, auto...) {
        return Acquired(&sItems.emplace_back(QVMenuItemRec{title, name, submenu}));
    });
    Provide<Release>(QVMenuItemRelease);
    Provide(QVMenuItemGetParentMenu, [](QVMenuItem item) { return Require(item).parent; });
    Provide(QVMenuItemSetTitleText,
            [](QVMenuItem item, QSText title) { Require(item).title = Utf8Of(title); });
    Provide(QVMenuItemSetExecuteProc, [](QVMenuItem item, QVExecuteProc execute, void* data) {
        Require(item).execute = [=] { TryPlugIn(execute, data); };
    });
    Provide(QVMenuItemSetComputeEnabledProc,
            [](QVMenuItem item, QVComputeEnabledProc enabled, void* data) {
                Require(item).enabled = [=] { return !enabled || TryPlugIn(enabled, data); };
            });
}

} // namespace quilhost
