// The ways into the Edit Dictionary dialog. It opens neither without dictionaries nor twice at
// once.
#pragma once

#include "common/estr.h"

#include <quil/types.h>

/// The procedures of the menu command, which is enabled until a run has found no dictionary.
void EditDialogShow(void* clientData = nullptr) noexcept;
QSBool EditDialogEnabled(void* clientData = nullptr) noexcept;

/// Runs the dialog with the word in its entry field. Always answers true.
bool EditDialogAdd(const _EStrRec* word);

void EditDialogTerm();
