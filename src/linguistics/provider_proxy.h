// A provider that forwards to the engine's, and remembers its name and its dictionary sets.
#pragma once

#include "linguistics/dictionary_set_proxy.h"
#include "linguistics/provider.h"

#include <map>

namespace corvix {

// Keeps the handle without owning it: the class has no destructor that would give it back to the
// engine. The const handle also means that a proxy cannot be assigned to.
class IProviderProxy final : public IProvider {
public:
    explicit IProviderProxy(void* handle) : mHandle(handle) {}

    /// Every provider of this client is a proxy.
    static void* HandleOf(const IProvider* provider)
    {
        // The cast is not checked at run time. A null provider, or another class derived from
        // IProvider, would make this read undefined.
        return static_cast<const IProviderProxy*>(provider)->mHandle;
    }

    LM_UniString DisplayName() override;
    void GetServiceList(std::vector<uint16_t>& out) override;
    void GetLanguageList(std::vector<uint16_t>& out, uint16_t) override;
    LM_UniString LanguageName(uint16_t language, uint16_t displayLanguage) override;
    IDictionarySet* GetDictionarySet(uint16_t key, uint16_t language) override;
    void GetDictionarySetsFrom(uint16_t key, const std::vector<uint16_t>& languages,
                               std::vector<IDictionarySet*>& out) override;
    void GetCapabilityList(std::vector<uint16_t>& out) override;
    void EnableCapability(uint16_t capability) override;
    void DisableCapability(uint16_t capability) override;
    bool IsCapabilityEnabled(uint16_t capability) const override;
    bool IsDefault() const override;

private:
    void* const mHandle;
    LM_UniString mDisplayName;
    // Keyed by the set key alone; the language is compared within a key. A replacement container
    // must keep its elements in place, because callers hold pointers to them.
    std::multimap<uint16_t, IDictionarySetProxy> mSets;
};

} // namespace corvix
