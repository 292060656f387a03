/*
 * Turns calls on a provider into calls on its engine handle and copies the answers into the
 * client's own containers. The service, language and capability lists are fetched afresh at each
 * call, while the display name and the dictionary sets are kept. The pointers that
 * GetDictionarySet hands out lead into mSets, so they must not be used after the proxy is gone.
 */
#include "linguistics/provider_proxy.h"

#include "linguistics/engine_memory.h"
#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

#include <array>

namespace corvix {
namespace {

constexpr int32_t kLanguageNameCapacity = 1000;
constexpr uint16_t kMaxCapabilities = 512;

/// Asks once for the length of a list and once more for its items.
std::vector<uint16_t> FetchList(uint16_t (*fetch)(void*, uint16_t, uint16_t*), void* provider)
{
    const uint16_t count = fetch(provider, 0, nullptr);
    std::vector<uint16_t> items(count);
    fetch(provider, count, items.data());
    return items;
}

} // namespace

LM_UniString IProviderProxy::DisplayName()
{
    // An empty name does not count as remembered, so the engine is then asked again at the next
    // call.
    if (mDisplayName.length() == 0)
        mDisplayName = LM_UniString(FetchList(LMProvider_DisplayName, mHandle));
    return mDisplayName;
}

void IProviderProxy::GetServiceList(std::vector<uint16_t>& out)
{
    out.clear();
    out = FetchList(LMProvider_GetServiceList, mHandle);
}

void IProviderProxy::GetLanguageList(std::vector<uint16_t>& out, uint16_t)
{
    out.clear();
    out = FetchList(LMProvider_GetLanguageList, mHandle);
}

LM_UniString IProviderProxy::LanguageName(uint16_t language, uint16_t displayLanguage)
{
    TextBuffer<kLanguageNameCapacity> buffer{};
    int32_t capacity = kLanguageNameCapacity;
    return LM_UniString(
        LMProvider_LanguageName(mHandle, language, displayLanguage, capacity, buffer.data()));
}

IDictionarySet* IProviderProxy::GetDictionarySet(uint16_t key, uint16_t language)
{
    // Sets of several languages can share a key. With sets held under key 3 for languages 1 and 2,
    // a request for 3 and 2 passes the first and returns the second.
    for (auto [entry, last] = mSets.equal_range(key); entry != last; ++entry) {
        if (entry->second.language() == language)
            return &entry->second;
    }

    void* set = nullptr;
    // A failure throws before anything is stored, so a later request asks the engine again.
    ThrowIfFailed(LMProvider_GetDictionarySet(mHandle, key, language, set));
    // Inserting into a multimap does not move its elements, so pointers handed out earlier stay
    // valid.
    return &mSets.emplace(key, set)->second;
}

void IProviderProxy::GetDictionarySetsFrom(uint16_t key, const std::vector<uint16_t>& languages,
                                           std::vector<IDictionarySet*>& out)
{
    out.clear();
    // If one language fails, the exception leaves `out` with the sets of the languages before it.
    for (const uint16_t language : languages)
        out.push_back(GetDictionarySet(key, language));
}

void IProviderProxy::GetCapabilityList(std::vector<uint16_t>& out)
{
    out.clear();
    // Unlike the other lists, this one comes in a single call into a fixed buffer, without asking
    // for its length first.
    std::array<uint16_t, kMaxCapabilities> buffer{};
    const auto capabilities = WrittenItems(
        buffer, LMProvider_GetCapabilityList(mHandle, kMaxCapabilities, buffer.data()));
    out.assign(capabilities.begin(), capabilities.end());
}

void IProviderProxy::EnableCapability(uint16_t capability)
{
    LMProvider_EnableCapability(mHandle, capability);
}

void IProviderProxy::DisableCapability(uint16_t capability)
{
    LMProvider_DisableCapability(mHandle, capability);
}

bool IProviderProxy::IsCapabilityEnabled(uint16_t capability) const
{
    return LMProvider_IsCapabilityEnabled(mHandle, capability) != 0;
}

bool IProviderProxy::IsDefault() const
{
    return LMGetDefaultProvider() == mHandle;
}

} // namespace corvix
