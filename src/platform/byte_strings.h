// Byte strings as the C library and its locale see them.
#pragma once

#include "common/string_ids.h"
#include "hostapi/owned.h"

/// -1, 0 or 1, without regard to ASCII case.
int mdStricmp(const char* a, const char* b);

/// Copies the bytes with each pair swapped, also onto themselves. An odd last byte is left out.
void mdSwab(const void* source, void* target, size_t size);

/// `mdGetString` without the marks of mnemonic letters; "&&" becomes one ampersand.
char* mdGetButtonString(StrIDS id, char* buffer, uint16_t size);

/// A plain copy when the text cannot be converted.
HostBlock<char> unix_locale_from_utf8(const char* text);
HostBlock<char> unix_locale_to_utf8(const char* text);

/// Whether the text is valid UTF-8 without any of ;`$><|'{}*?&. Blanks, double quotes and line ends
/// pass, so a shell still needs the text in single quotes.
bool mdIsCommandLineSafe(const char* text);
