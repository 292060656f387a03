// The stored form of preferences and cabinets: GVariant values, and their text in files.
//
//     {'flag': <true>, 'count': <3>, 'level': <0.5>, 'text': <'été'>, 'string': <b'bytes'>,
//      'atom': <@may b'Name'>, 'unsigned': <uint32 7>, 'null': <()>, 'cabinet': <{'0': <1>}>}
#pragma once

#include "host/values/cabinets.h"

#include <glib.h>

#include <optional>

namespace quilhost {

using StoredValue = std::shared_ptr<GVariant>;
using StoredEntries = std::vector<std::pair<std::string, StoredValue>>;

/// A pointer is stored as a null value.
StoredValue StoredValueOf(const CabinetValue& value);
/// A value of a type that the host does not write reads as a null value.
CabinetValue CabinetValueOf(const StoredValue& stored);

StoredEntries StoredEntriesOf(const QSCabRec& cab);
Cabinet CabinetOf(const StoredEntries& entries);

std::string PrintEntries(const StoredEntries& entries);
/// Nothing for a damaged text.
std::optional<StoredEntries> ParseEntries(const std::string& text);

} // namespace quilhost
