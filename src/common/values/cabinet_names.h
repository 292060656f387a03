// Map keys as names of letters, digits and underscores, fit for cabinets and for files. Any other
// character is an underscore and four hex digits, and the empty key is "_sSs_".
#pragma once

#include "common/estr.h"

/// For a key of 8-bit characters. Those from 0x80 are sign-extended, as stored names have them:
/// 0xE9 is "_ffe9".
CEStr QSCabEncodeName(const CEStr& key);

/// For the empty key `out` stays as it is.
void QSCabDecodeName(const CEStr& encoded, CEStr& out);
