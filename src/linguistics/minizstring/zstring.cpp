/*
 * Holds a shared, unchanging UTF-16 text, with a null pointer standing for the empty one, so that
 * a default-made value allocates nothing.
 */
#include "linguistics/minizstring/zstring.h"

namespace corvix::minizstring {

const ZString ZString::emptyZString;

ZString::ZString(std::u16string text)
    : mText(std::make_shared<const std::u16string>(std::move(text)))
{
}

size_t ZString::GetUnicodeSize() const
{
    return mText ? mText->size() * sizeof(char16_t) : 0;
}

void ZString::GetUnicode(char16_t* buffer, size_t size, bool) const
{
    if (mText)
        mText->copy(buffer, size / sizeof(char16_t));
}

} // namespace corvix::minizstring
