// Encoded strings and writing systems: which script suits a string, and the scripts' font types.
#pragma once

#include "common/estr.h"

/// Converts to UCS-2 and then, unless the script is 32 or -1, to the language encoding.
void EStrSetEncodingWithPDScript(_EStrRec* string, int32_t script);

/// Converts the string to `kBest`. Null when that is PDFDocEncoding, else the host's choice.
QSHostEncoding EStrGetBestEncoding(_EStrRec* string);
/// The host's choice as a tag; `kHost` when the host cannot be asked. The first answers the
/// string's own tag unless that is UCS-2 or PDFDocEncoding.
EStrEncoding EStrGetBestESEEncoding(const _EStrRec* string);
EStrEncoding EStrGetBestEncodingWithPref(const _EStrRec* string, EStrEncoding preferred);

int32_t ESEToFontType(EStrEncoding encoding);
EStrEncoding FontTypeToESE(int32_t fontType);

/// Whether the user interface runs from right to left, which it never does on this platform.
bool IsUIRTL();
