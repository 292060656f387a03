// The reference-counted UTF-16 string in which every text passes to and from the engine.
#pragma once

#include "linguistics/rc_object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace corvix {

inline constexpr uint16_t kMaxUniStringLength = 0xFFFF;
inline constexpr uint16_t gEmptyString[] = {0};

/// The number of units before the terminator, at most kMaxUniStringLength; 0 for a null text.
uint16_t GetUniStringLength(const uint16_t* text);
/// Copies `src` with its terminator, unless either pointer is null. Returns `dst`.
uint16_t* strcpy(uint16_t* dst, const uint16_t* src);

/// Assignment shares the text; every constructor copies it, the copy constructor too. A text is
/// taken up to its first zero unit and cut at kMaxUniStringLength, and a null text is empty.
class LM_UniString {
public:
    LM_UniString();
    explicit LM_UniString(const uint16_t* text);
    /// Keeps the low 16 bits of each character.
    explicit LM_UniString(const wchar_t* text);
    /// For a text that need not be terminated.
    explicit LM_UniString(std::span<const uint16_t> text);
    explicit LM_UniString(std::u16string_view text);
    LM_UniString(const LM_UniString& other);
    LM_UniString& operator=(const LM_UniString& other) = default;

    /// The terminated text; valid until the string is changed or destroyed.
    const uint16_t* data() const { return mValue->data(); }
    uint32_t length() const { return mValue->length(); }
    std::span<const uint16_t> units() const { return {data(), length()}; }

    /// The terminator may be read too.
    const uint16_t& operator[](int32_t index) const { return data()[index]; }
    /// Gives the string a text of its own for good, so that the reference reaches no other string.
    uint16_t& operator[](int32_t index);

    void ConvertBSTR(const uint16_t* text);
    void SetToEmptyString();

    /// -1, 0 or 1, by the unsigned values of the units.
    int32_t compare(const LM_UniString& other) const;
    bool operator<(const LM_UniString& other) const { return compare(other) < 0; }

    /// Copies as much as fits, always with a terminator; returns the number of units before it.
    uint32_t CopyUniChar(uint16_t* dst, uint32_t capacity) const;

private:
    /// The body. Its block holds the text's size in bytes (32 bits), the units and a terminator.
    class StringValue final : public RCObject {
    public:
        template <typename Unit>
        explicit StringValue(const Unit* text, size_t limit = kMaxUniStringLength);
        StringValue(const StringValue& other);
        StringValue& operator=(const StringValue& other);

        /// A word's string is made and dropped at each check, so the block of the latest body to go
        /// is kept for the next one, which spares an allocation a word.
        static void* operator new(size_t size);
        static void operator delete(void* body, size_t size) noexcept;

        uint16_t* data() const { return (mBlock ? mBlock.get() : mInline) + kPrefixUnits; }
        uint32_t length() const { return mLength; }

    private:
        static constexpr size_t kPrefixUnits = sizeof(uint32_t) / sizeof(uint16_t);
        /// A word fits in the body itself, which spares an allocation for each word checked.
        static constexpr size_t kInlineUnits = 48;

        template <typename Unit>
        void init(const Unit* text, size_t limit);

        uint32_t mLength = 0;
        /// Null while the text fits in `mInline`.
        std::unique_ptr<uint16_t[]> mBlock;
        mutable uint16_t mInline[kPrefixUnits + kInlineUnits + 1];
    };
    using Value = RCPtr<StringValue>;

    Value mValue;
};

} // namespace corvix
