// The keys of the maps inside a `CAgg`: their order, and the way between strings and atoms.
#pragma once

#include "common/estr.h"

#include <string>
#include <string_view>

/// True also for no bytes at all.
bool IsAllDigits(std::string_view bytes);
/// One or more digits in PDFDocEncoding.
bool IsNumberKey(const _EStrRec* key);

/// Numbers come first and by value: "2", "10", "abc". So "1" and "01" are one key. Other keys go by
/// their encoding and then by their text.
bool EStrLessNumbersFirst(const _EStrRec* a, const _EStrRec* b);

/// The same, with an empty holder before all others.
struct CEStrLessNumbersFirst {
    bool operator()(const CEStr& a, const CEStr& b) const;
};

/// `name` is in PDFDocEncoding, or UCS-2 behind its marker.
CEStr KeyOfName(const char* name);
CEStr KeyOfAtom(QSAtom atom);

/// The string of the atom that stands for the key.
std::string AtomNameOfKey(const CEStr& key);
QSAtom AtomOfKey(const CEStr& key);
