// The menu bar as data. The main window shows it; without one it can still be read and run.
#pragma once

#include <quil/menu.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct QVMenuItemRec {
    /// UTF-8, with "&" before the mnemonic letter. An item without a title is a separator.
    std::string title;
    std::string name;
    QVMenu submenu = nullptr;
    QVMenu parent = nullptr;
    std::function<void()> execute = [] {};
    std::function<bool()> enabled = [] { return true; };
    /// Such as "<Control>s"; empty for none.
    std::string shortcut = {};
};

struct QVMenuRec {
    std::string title;
    std::string name;
    std::vector<QVMenuItem> items = {};
};

struct QVMenubarRec {
    std::vector<QVMenu> menus;
};

namespace quilhost {

/// The bar starts with the menus "File" and "Edit", and the separator "endSpellingGroup" in "Edit".
void ProvideMenus();

QVMenubarRec& Menubar();

/// Both answer null for a name that is not in the bar.
QVMenu FindMenu(std::string_view name);
QVMenuItem FindMenuItem(std::string_view name);

QVMenuItem AppendMenuItem(QVMenu menu, QVMenuItemRec item);

/// Runs an item as choosing it would; false when it is missing or disabled.
bool ChooseMenuItem(std::string_view name);

} // namespace quilhost
