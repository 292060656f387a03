/*
 * Copies the engine's suggestions for a word into strings of its own as soon as the result is
 * made.
 */
#include "linguistics/spell_checked_word_proxy.h"

#include <array>

namespace corvix {
namespace {

// With 60 corrections reported, size() answers 60 while a walk covers at most 50.
constexpr uint16_t kMaxSuggestions = 50;

} // namespace

ISpellCheckedWordProxy::ISpellCheckedWordProxy(Handle handle, uint16_t count)
    : mHandle(std::move(handle)), mCount(count)
{
    Populate();
}

void ISpellCheckedWordProxy::Populate()
{
    ClearAll();
    std::array<LMUnit*, kMaxSuggestions> buffer{};
    uint16_t count = kMaxSuggestions;
    LMSpellCheckedWord_Get(mHandle.get(), count, buffer.data());

    const auto texts = WrittenItems(buffer, count);
    mSuggestions = std::vector<LM_UniString>(texts.begin(), texts.end());
}

} // namespace corvix
