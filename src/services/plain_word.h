// A caller's word that is printable ASCII reads the same as PDFDocEncoding and as units, so it can
// be checked without making an encoded string of it. Nearly every word of prose is one.
#pragma once

#include "common/characters.h"
#include "spelling/characters.h"

#include <array>
#include <cstddef>
#include <string_view>

class PlainWord {
public:
    /// `bytes` is a PDF text string, which may be null.
    explicit PlainWord(const char* bytes)
    {
        for (const char* byte = bytes; byte && *byte; ++byte) {
            if (!IsPrintableAscii(*byte) || mLength == mUnits.size()) {
                mLength = 0;
                return;
            }
            mUnits[mLength++] = char16_t(*byte);
        }
    }

    /// Empty unless the word is plain and no longer than the longest word that is checked.
    std::u16string_view Units() const { return {mUnits.data(), mLength}; }

private:
    std::array<char16_t, kMaxWordLength> mUnits;
    size_t mLength = 0;
};
