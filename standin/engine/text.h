// Text conversions. Words are UTF-8 inside the engine, as in Nuspell and in the word-list files.
#pragma once

#include "engine/languages.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>
#include <vector>

namespace zeltrix {

/// Both put U+FFFD in the place of what is ill-formed.
std::string ToUtf8(const icu::UnicodeString& text);
icu::UnicodeString FromUtf8(std::string_view text);

/// Whether the text is well-formed, not empty and free of line ends, and so can stand on a line.
bool IsOneLine(std::string_view text);

/// The word, and the words that it may be a capitalised form of: "Rose" may be "rose", and "ROSE"
/// may be either.
std::vector<std::string> Readings(const std::string& word, const Language& language);

/// The character set that an installed file declares.
class Charset {
public:
    /// Fails with kLMDamagedFile for an unknown name.
    explicit Charset(std::string_view name);

    /// Gives one character for each of the text's, a substitute for any that the set lacks.
    std::string Encode(const icu::UnicodeString& text) const;
    icu::UnicodeString Decode(std::string_view bytes) const;

private:
    icu::LocalUConverterPointer mConverter;
};

} // namespace zeltrix
