// The ways into the Spell Check dialog: on a document, on a caller's text, or on a text whose
// changes a procedure is told of. Only one runs at a time, and none without dictionaries; a request
// is then refused. `SpellDialog` itself is declared in spelling/upcalls.h.
//
// `dictionaries` may be null, and holds PDF text strings; when none of them is known, the
// document's order is used. Line ends are normalised, and ranges count UTF-16 units in the
// normalised text.
#pragma once

#include "spelling/upcalls.h"

#include <quil/spell.h>

/// Answers the corrected PDF text string, in UCS-2; null when it is empty or the run failed.
/// `result` may be null. It receives a kSpellDialog... value, unless the request is refused.
HostBlock<char> SpellDialogCheckBuffer(QVDoc doc, const char* buffer, int16_t* result,
                                       uint16_t unused, const _ArrayRec* dictionaries);
/// Answers a kSpellDialog... value.
int16_t SpellDialogCheckRTF(QVDoc doc, void* unused, QSText text, const _ArrayRec* dictionaries,
                            SpellTextChangeProc changeProc, void* clientData);

/// The procedures of the menu command, which checks the active document. The second also gives the
/// command its title.
void SpellDialogShow(void* clientData = nullptr) noexcept;
QSBool SpellDialogEnabled(void* clientData = nullptr) noexcept;

void SpellDialogTerm();
