// For the implementation of encoded strings: the few operations through which their bytes change,
// and which keep the capacity, the terminator and the hash right.
#pragma once

#include "common/estr.h"

inline int32_t MarkerSize(const _EStrRec* string)
{
    return EStrIsUCS2(string) ? kUnitSize : 0;
}

/// Where a character starts in the buffer.
inline int32_t ByteOffset(const _EStrRec* string, int32_t index)
{
    return EStrIsUCS2(string) ? (index + 1) * kUnitSize : index;
}

/// The contents without the marker.
inline std::string_view CharacterBytes(const _EStrRec* string)
{
    return EStrView(string).substr(size_t(MarkerSize(string)));
}

/// Puts `bytes`, which may lie in the string itself, in place of those from `from` up to `to`.
/// After a raise the string is as it was.
void SpliceBytes(_EStrRec* string, int32_t from, int32_t to, std::string_view bytes);
void AppendBytes(_EStrRec* string, std::string_view bytes);
/// Replaces the contents and the tag, and looks at neither.
void StoreBytes(_EStrRec* string, std::string_view bytes, EStrEncoding encoding);
/// The same with UCS-2 contents.
void StoreUnits(_EStrRec* string, std::u16string_view units);
