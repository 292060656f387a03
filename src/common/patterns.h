// Counting, replacing and cutting out parts of dual strings. Matches are found with `miStrncmp`, so
// in plain strings without regard to case. An empty pattern matches nowhere.
#pragma once

#include "hostapi/owned.h"

/// Occurrences that do not overlap.
int32_t miCountStr(const char* string, const char* pattern);

/// Both copy `source` into `target`, which must hold the result, with every `find` replaced; a null
/// replacement removes it. In the second a marked source takes units without a marker.
char* miReplaceStrSAFE(char* target, const char* source, const char* find, const char* replacement);
char* miReplaceStrExSAFE(char* target, const char* source, const char* find, size_t findSize,
                         const char* replacement, size_t replacementSize);

/// `out` gets what follows `open` in a plain string, up to `close`; either may be null or empty.
/// It takes at most `max` bytes and a terminator, or without `close` that many in all. Answers
/// where to read on, or null without a source or an `open` in it.
const char* miSnarf(const char* source, const char* open, const char* close, char* out, size_t max);

/// One comma-separated field of a plain string, as `ReadField` reads it.
HostBlock<char> miSnarfEntry(const char* string, int32_t* position, bool keepEscapes);
