#include "linguistics/uni_string.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace corvix {
namespace {

/// Reads no unit beyond the limit, nor beyond the longest string.
template <typename Unit>
uint16_t BoundedLength(const Unit* text, size_t limit)
{
    limit = text ? std::min<size_t>(limit, kMaxUniStringLength) : 0;
    uint16_t length = 0;
    while (length < limit && text[length] != 0)
        ++length;
    return length;
}

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer reports a use of a body that went only when its block is freed.
constexpr bool kKeepsSpareBody = false;
#else
constexpr bool kKeepsSpareBody = true;
#endif

/// The block of a body that went, for the next one. Strings live in one thread, as their counts do.
/// It has no destructor, so that a string that outlives the others at the end of the program
/// still finds it; the one block it may hold then stays reachable, and is no leak.
class SpareBody {
public:
    void* Take(size_t size)
    {
        if (!mBlock || size != mSize)
            return ::operator new(size);
        return std::exchange(mBlock, nullptr);
    }

    void Give(void* block, size_t size) noexcept
    {
        if (mBlock || !kKeepsSpareBody) {
            ::operator delete(block);
            return;
        }
        mBlock = block;
        mSize = size;
    }

private:
    void* mBlock = nullptr;
    size_t mSize = 0;
};

constinit SpareBody gSpareBody;

} // namespace

void* LM_UniString::StringValue::operator new(size_t size)
{
    return gSpareBody.Take(size);
}

void LM_UniString::StringValue::operator delete(void* body, size_t size) noexcept
{
    gSpareBody.Give(body, size);
}

uint16_t GetUniStringLength(const uint16_t* text)
{
    return BoundedLength(text, kMaxUniStringLength);
}

uint16_t* strcpy(uint16_t* dst, const uint16_t* src)
{
    if (dst && src) {
        uint16_t* next = dst;
        do
            *next++ = *src;
        while (*src++ != 0);
    }
    return dst;
}

template <typename Unit>
LM_UniString::StringValue::StringValue(const Unit* text, size_t limit)
{
    init(text, limit);
}

LM_UniString::StringValue::StringValue(const StringValue& other) : RCObject(other)
{
    init(other.data(), other.length());
}

LM_UniString::StringValue& LM_UniString::StringValue::operator=(const StringValue& other)
{
    init(other.data(), other.length());
    return *this;
}

template <typename Unit>
void LM_UniString::StringValue::init(const Unit* text, size_t limit)
{
    const uint32_t length = BoundedLength(text, limit);
    const uint32_t byteCount = length * sizeof(uint16_t);

    std::unique_ptr<uint16_t[]> block;
    if (length > kInlineUnits)
        block = std::make_unique_for_overwrite<uint16_t[]>(kPrefixUnits + length + 1);
    // A text may lie in `mInline` already: it is copied to the same or a lower address, front
    // first, which is safe.
    uint16_t* const target = block ? block.get() : mInline;
    std::memcpy(target, &byteCount, sizeof byteCount);
    *std::copy_n(text, length, target + kPrefixUnits) = 0;

    // Only now may the old block go: the text may lie in it.
    mBlock = std::move(block);
    mLength = length;
}

LM_UniString::LM_UniString() : LM_UniString(gEmptyString) {}

LM_UniString::LM_UniString(const uint16_t* text) : mValue(Value::Make(text)) {}

LM_UniString::LM_UniString(const wchar_t* text) : mValue(Value::Make(text)) {}

LM_UniString::LM_UniString(std::span<const uint16_t> text)
    : mValue(Value::Make(text.data(), text.size()))
{
}

LM_UniString::LM_UniString(std::u16string_view text) : mValue(Value::Make(text.data(), text.size()))
{
}

LM_UniString::LM_UniString(const LM_UniString& other) : mValue(Value::Make(*other.mValue)) {}

uint16_t& LM_UniString::operator[](int32_t index)
{
    if (mValue->isShared())
        mValue = Value::Make(*mValue);
    mValue->markUnshareable();
    return mValue->data()[index];
}

void LM_UniString::ConvertBSTR(const uint16_t* text)
{
    mValue = Value::Make(text);
}

void LM_UniString::SetToEmptyString()
{
    ConvertBSTR(gEmptyString);
}

int32_t LM_UniString::compare(const LM_UniString& other) const
{
    const uint16_t* mine = data();
    const uint16_t* theirs = other.data();
    while (*mine == *theirs && *mine != 0) {
        ++mine;
        ++theirs;
    }
    return (*mine > *theirs) - (*mine < *theirs);
}

uint32_t LM_UniString::CopyUniChar(uint16_t* dst, uint32_t capacity) const
{
    if (!dst || capacity == 0)
        return 0;
    const uint32_t count = std::min(length(), capacity - 1);
    *std::copy_n(data(), count, dst) = 0;
    return count;
}

} // namespace corvix
