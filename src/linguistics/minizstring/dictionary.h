// The entries of one language-name file. Such a file is UTF-16 in either byte order, and each of
// its lines is "key=value", quotes included: no blank lines, no comments, no escapes.
#pragma once

#include "linguistics/minizstring/zstring.h"

#include <istream>
#include <map>
#include <string>
#include <string_view>

namespace corvix::minizstring {

enum class Encoding { kUnrecognised, kUTF8, kUTF16LE, kUTF16BE, kUTF32LE, kUTF32BE };

class Dictionary {
public:
    /// Adds the entries of a binary stream; a last line without a line end is dropped. A malformed
    /// file throws std::runtime_error, and the entries before the fault stay.
    void Read(std::istream* stream);
    /// The first value given for a key stays.
    void Add(std::string key, std::u16string value);
    /// Only what stands before an equals sign counts as the key. Empty for an absent key.
    ZString Lookup(const char* key) const;

    /// Leaves the stream behind the byte-order mark, or at its start when there is none.
    static Encoding FindEncoding(std::istream* stream);
    /// Appends the next line; true only when the stream was at its end already. The stream stays
    /// good exactly when the line had a line end.
    static bool GetLineUtf16(std::istream* stream, bool swap, std::u16string& line);
    /// The low byte of each unit.
    static std::string MakeAscii(std::u16string_view text);

private:
    void AddLine(std::u16string_view line);

    std::map<std::string, ZString, std::less<>> mEntries;
};

} // namespace corvix::minizstring
