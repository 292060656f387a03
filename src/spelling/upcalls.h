// The few calls that go up from the spelling engine. The user interface defines them.
#pragma once

#include "common/array.h"
#include "common/text.h"
#include "hostapi/owned.h"

#include <quil/types.h>

class IZDMItem;

/// Runs the Spell Check dialog on `text`, a PDF text string, and answers the corrected one; without
/// a text, on the document. `ran` is left alone when the dialog is refused.
HostBlock<char> SpellDialog(QVDoc doc, const char* text, const _ArrayRec* domains,
                            const _ArrayRec* dictionaries, bool* ran);

/// Answers true to stop the enumeration.
using DictionaryOrderProc = bool (*)(const CQSText& name, uint16_t language, bool checked,
                                     void* data);

/// Visits the dictionaries of the user's stored order. False when it ran to the order's end; true
/// when it was stopped or could not start.
bool EnumUserDictionaryOrder(DictionaryOrderProc proc, void* data);

/// Appends a row to the list of a dialog item.
void AppendListRow(const IZDMItem& list, const CQSText& text, bool selected, bool enabled);
