// What the Spell Check dialog, the Edit Dictionary dialog and the preferences panel do alike.
#pragma once

#include "common/estr.h"
#include "ui/framework/references.h"

#include <string>

/// The top left that is stored for a dialog, as a rectangle without a size. `name` begins the keys
/// of its preferences: "SpellDialog" for "SpellDialogTop" and so on.
QSRect StoredWindowPosition(const std::string& name);
void StoreWindowBounds(const std::string& name, const QSRect& bounds);

/// The index of the item's active row. -1 when it has none or, without `any`, none is selected.
int32_t GetListSelection(IZDMItem item, bool any = false);
/// The text of that row in UCS-2, or an empty one.
CEStr GetPopupText(IZDMItem item, bool any = false);

/// Answers whether the word is of a script that no dictionary takes, and then tells the user so.
bool RefuseOtherScript(const _EStrRec* word);
