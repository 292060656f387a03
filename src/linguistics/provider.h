// One of the engine's providers of linguistic services. What the service kinds, capabilities and
// set keys mean is the engine's affair.
#pragma once

#include "linguistics/dictionary_set.h"
#include "linguistics/uni_string.h"

#include <cstdint>
#include <vector>

namespace corvix {

/// Every list that an operation fills is emptied first.
class IProvider {
public:
    virtual ~IProvider() = default;

    virtual LM_UniString DisplayName() = 0;
    virtual void GetServiceList(std::vector<uint16_t>& out) = 0;
    /// The second argument has no effect.
    virtual void GetLanguageList(std::vector<uint16_t>& out, uint16_t) = 0;
    virtual LM_UniString LanguageName(uint16_t language, uint16_t displayLanguage) = 0;

    /// The sets stay the provider's, and the same key and language give the same set.
    virtual IDictionarySet* GetDictionarySet(uint16_t key, uint16_t language) = 0;
    virtual void GetDictionarySetsFrom(uint16_t key, const std::vector<uint16_t>& languages,
                                       std::vector<IDictionarySet*>& out) = 0;

    virtual void GetCapabilityList(std::vector<uint16_t>& out) = 0;
    virtual void EnableCapability(uint16_t capability) = 0;
    virtual void DisableCapability(uint16_t capability) = 0;
    virtual bool IsCapabilityEnabled(uint16_t capability) const = 0;

    virtual bool IsDefault() const = 0;
};

} // namespace corvix
