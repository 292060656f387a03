#include "shell/menus.h"

#include "common/string_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "ui/edit_dialog.h"
#include "ui/spell_dialog.h"

#include <quil/menu.h>

namespace {

using OwnedMenu = Owned<QVMenu, QVMenuRelease>;
using OwnedMenuItem = Owned<QVMenuItem, QVMenuItemRelease>;

constexpr uint16_t kTitleCapacity = 130;

struct Place {
    QVMenu menu;
    int32_t index = kQVMenuAppend;
};

struct Command {
    const char* name;
    StrIDS title;
    QVExecuteProc execute;
    QVComputeEnabledProc enabled;
};

QSBool miPIAlwaysEnabledProc(void*)
{
    return true;
}

constexpr Command kSubmenuItem{"Spelling:Spelling", IDS_MENU_SPELLING_TOOL, nullptr,
                               miPIAlwaysEnabledProc};

constexpr Command kCommands[] = {
    {"Spelling:Check Spelling", IDS_MENU_SPELLING, SpellDialogShow, SpellDialogEnabled},
    {"Spelling:Edit Dictionary", IDS_MENU_DICTIONARY, EditDialogShow, EditDialogEnabled},
};

Place PlaceOfSubmenu()
{
    const QVMenubar bar = QVAppGetMenubar();
    const OwnedMenuItem anchor(QVMenubarAcquireMenuItemByName(bar, "endSpellingGroup"));
    if (!anchor)
        return {QVMenubarGetLastMenu(bar)};
    const QVMenu parent = QVMenuItemGetParentMenu(anchor.get());
    return {parent, QVMenuGetMenuItemIndex(parent, anchor.get())};
}

void AddItem(const Command& command, Place place, QVMenu submenu = nullptr)
{
    char title[kTitleCapacity] = "";
    mdGetString(command.title, title, kTitleCapacity);

    const OwnedMenuItem item(QVMenuItemNew(title, command.name, submenu, 0, 0, 0, 0, gExtensionID));
    if (command.execute)
        QVMenuItemSetExecuteProc(item.get(), Wrapped(command.execute), nullptr);
    QVMenuItemSetComputeEnabledProc(item.get(), Wrapped(command.enabled), nullptr);
    QVMenuAddMenuItem(place.menu, item.get(), place.index);
}

} // namespace

void miPIAddMenuItems()
{
    const Place place = PlaceOfSubmenu();
    if (!place.menu)
        return;

    const OwnedMenu submenu(QVMenuNew("SpellingSubmenu", "Spelling:SpellingSubmenu", gExtensionID));
    AddItem(kSubmenuItem, place, submenu.get());
    for (const Command& command : kCommands)
        AddItem(command, {submenu.get()});
}
