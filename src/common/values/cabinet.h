// Trees of values as the host's cabinets, and back. A vector is a cabinet with the keys "0", "1",
// ...; a map is one whose keys are encoded (cabinet_names.h).
#pragma once

#include "common/values/agg.h"
#include "hostapi/owned.h"

#include <quil/cabinet.h>

using OwnedCab = Owned<QSCab, QSCabDestroy>;

/// A new cabinet, for the caller. The value becomes a map or a vector on the way, and each element
/// the kind as which it is stored.
QSCab CAgg2QSCab(CAgg& value);
/// Stores one value under a key.
void CAgg2QSCabInt(QSCab cabinet, const char* key, CAgg& value);
/// A new cabinet with the colour's vector form.
QSCab QSCabFromPDColorValue(const PDColorValueRec* color);

/// The value becomes a vector when the keys count up from "0", or the cabinet is null or empty;
/// else a map. A map that has entries stays one, and the cabinet's are added to them.
void QSCab2CAgg(CAgg& value, QSCab cabinet);
/// The same with atom maps, at every level.
void QSCabToCAggWithAtomMap(CAgg& value, QSCab cabinet);
