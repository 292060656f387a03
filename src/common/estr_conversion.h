// For the implementation of encoded strings: the steps of a conversion through the host.
#pragma once

#include "common/estr.h"

/// What the host's converters call the encoding of a tag.
QSHostEncoding PlatformEncodingOf(EStrEncoding encoding);

/// Converts to UCS-2; false when the host has no converters.
bool MakeUCS2(_EStrRec* string);

/// The units of a UCS-2 string in an encoding, with a zero byte that `length` counts.
HostBlock<char[]> ESUCS2Host(const _EStrRec* string, QSHostEncoding platform, int32_t* length,
                             QSBool* error);
/// The bytes of a string, read in an encoding, as a marked dual string.
HostBlock<char[]> ESHost2UCS(const _EStrRec* string, QSHostEncoding platform, int32_t* length,
                             QSBool* error);

/// Puts a bullet in place of each unit, from `first` up to `last`, that the encoding cannot hold.
void EStrForceToHostR(_EStrRec* string, int32_t first, int32_t last, QSHostEncoding platform);

/// Makes a UCS-2 string bytes of `platform`, tagged `encoding`, unless that would lose something.
void StoreIfConvertible(_EStrRec* string, QSHostEncoding platform, EStrEncoding encoding);
