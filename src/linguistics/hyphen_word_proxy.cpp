#include "linguistics/hyphen_word_proxy.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace corvix {
namespace {

constexpr uint16_t kMaxPoints = 50;

using PartBuffer = std::array<LMUnit, kLMWordPartCapacity>;

/// A part without its terminator is not to be trusted, and counts as empty.
LM_UniString TextOf(const PartBuffer& part)
{
    return std::ranges::find(part, 0) != part.end() ? LM_UniString(part.data()) : LM_UniString();
}

} // namespace

IHyphenWord::iterator IHyphenWordProxy::begin()
{
    Populate();
    return mPoints.begin();
}

int32_t IHyphenWordProxy::GetHyphenatedParts(iterator point, LM_UniString& left,
                                             LM_UniString& right)
{
    PartBuffer leftPart{}, rightPart{};
    const int32_t answer =
        LMHyphenWord_GetParts(mHandle.get(), point->point, leftPart.data(), rightPart.data());
    left = TextOf(leftPart);
    right = TextOf(rightPart);
    return answer;
}

void IHyphenWordProxy::Populate()
{
    if (mPopulated)
        return;

    ClearAll();
    std::array<int32_t, kMaxPoints> values{}, points{};
    uint16_t count = kMaxPoints;
    LMHyphenWordGet(mHandle.get(), count, values.data(), points.data());
    std::ranges::transform(WrittenItems(values, count), points, std::back_inserter(mPoints),
                           [](int32_t value, int32_t point) {
                               return PtAttributeElement{static_cast<uint16_t>(value), point};
                           });
    mPopulated = true;
}

} // namespace corvix
