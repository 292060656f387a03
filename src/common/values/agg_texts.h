// Strings as the other kinds of `CAgg`, and the other way round. An empty holder counts as an empty
// string.
#pragma once

#include "common/estr.h"

#include <quil/time.h>

#include <string_view>

/// Both read no further than `bytes`. That matters for the host's names and strings, which end with
/// a single zero byte even when they begin like UCS-2.
CEStr PDFDocString(std::string_view bytes);
CEStr PDFDocOrUCS2String(std::string_view bytes);

CEStr CopyIn(EStrEncoding encoding, const CEStr& string);

/// The number with which the string begins, or 0.
int32_t IntegerOfString(const CEStr& string);
double DoubleOfString(const CEStr& string);
/// True for "1", and for "true" in any case.
bool BoolOfString(const CEStr& string);
QSAtom AtomOfString(const CEStr& string);
/// As far as the string is a PDF date.
QSTimeRec TimeOfString(const CEStr& string);

/// With a point and six decimals, in every locale.
CEStr StringOfDouble(double value);
/// Reads the stream, which may be null, to its end: PDFDocEncoding, or UCS-2 behind its marker.
CEStr StringOfStream(QSStm stream);
