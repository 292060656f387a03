// Typed values kept as lines of text among the host's string preferences. A format has one letter
// for each field of a line, and other characters in it are skipped:
//
//   letter   written from         read into
//   b        int, as "Y" or "N"   QSBool*
//   d        int                  uint16_t*
//   l        int32_t              int32_t*
//   f        (not written)        float*
//   x        QSFixed              QSFixed*
//   s        a dual string        char*, then the int size of that buffer
//
// A field ends at a blank or a comma. A marked string is stored in hex digits, and so may hold
// both.
#pragma once

#include "common/memory.h"

struct IniRec : CmiAlloc {
    miBasicString<char> section = "Spelling";
};

/// Any other index is appended to the name of the key.
inline constexpr uint16_t kIniNoIndex = 0xFFFF;

IniRec* Ini_New();
void Ini_Delete(IniRec* ini) noexcept;
void Ini_SetSection(IniRec* ini, const char* section);

/// False, with nothing stored, for a key of more than 31 bytes or a line of more than 256.
bool Ini_Printf(const IniRec* ini, const char* name, uint16_t index, const char* format, ...);
/// False when there is no such line. Destinations for which it has no field stay as they are, and
/// a string is cut to fit its buffer.
bool Ini_Scanf(const IniRec* ini, const char* name, uint16_t index, const char* format, ...);

bool Ini_SaveString(const char* section, const char* key, const char* text);
/// Answers the length of what the buffer then holds.
int16_t Ini_ReadString(const char* section, const char* key, const char* defaultText, char* buffer,
                       int16_t size);
bool Ini_SaveInt(const char* section, const char* key, int32_t value);
int32_t Ini_ReadInt(const char* section, const char* key, int32_t defaultValue);

/// One entry in the section "URL" for each element that is not null. Saving answers whether all
/// were stored.
bool Ini_SaveURL(const char* name, const char* const* urls, uint16_t count);
void Ini_RestoreURL(const char* name, char* const* buffers, uint16_t count, int16_t size);
