// The tool bar as data. The main window shows it; without one its buttons can still be read and
// run.
#pragma once

#include <quil/toolbar.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct QVToolButtonRec {
    std::string name;
    /// Null for the host's own buttons, which the window gives pictures of its toolkit.
    QVIcon icon = nullptr;
    bool separator = false;
    bool toggle = false;
    uint32_t attributes = kQVToolButtonShown;
    /// UTF-8; the label with "&" before its mnemonic letter.
    std::string helpText = {};
    std::string label = {};
    int32_t labelPriority = 0;
    std::function<void()> execute = [] {};
    std::function<bool()> enabled = [] { return true; };
    std::function<bool()> marked = [] { return false; };
    QVToolBar bar = nullptr;
};

struct QVToolBarRec {
    std::vector<QVToolButton> buttons;
    /// Counts the changes of the buttons and of their order, so that a view can tell when to look.
    uint64_t revision = 0;
};

namespace quilhost {

/// The bar starts with the host's "Undo", "Redo", "Copy" and the separator "endToolsGroup".
void ProvideToolBar();

QVToolBarRec& ToolBar();

/// Null for a name that is not on the bar.
QVToolButton FindToolButton(std::string_view name);

/// Runs a button as clicking it would; false when it is missing or disabled.
bool ClickToolButton(std::string_view name);

} // namespace quilhost
