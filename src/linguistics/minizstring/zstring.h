// The UTF-16 value in which a language-name dictionary hands back its texts.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace corvix::minizstring {

/// The module's start and stop hooks. It keeps no state, so they have nothing to do.
inline void Startup() {}
inline void Shutdown() {}

/// Copies share their text.
class ZString {
public:
    static const ZString emptyZString;

    ZString() = default;
    explicit ZString(std::u16string text);

    /// In bytes, without a terminator.
    size_t GetUnicodeSize() const;
    /// Copies the units, without a terminator, into a buffer of `size` bytes that must hold them.
    /// The flag has no effect.
    void GetUnicode(char16_t* buffer, size_t size, bool flag) const;

private:
    std::shared_ptr<const std::u16string> mText;
};

} // namespace corvix::minizstring
