// Checking, correcting, hyphenation and the thesaurus of one provider for one language.
#pragma once

#include "linguistics/hyphen_word.h"
#include "linguistics/spell_checked_word.h"
#include "linguistics/thesaurus_word.h"
#include "linguistics/uni_string.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace corvix {

/// An operation throws LM_exception::kServiceMissing when the provider does not offer it for the
/// language. A result is null when the engine has nothing to say, and may outlive the service;
/// dropping it is the same as passing it to Release.
class LM_LinguisticService {
public:
    virtual ~LM_LinguisticService() = default;

    virtual uint16_t Language() const = 0;

    virtual bool IsWord(const LM_UniString& word) = 0;
    virtual std::unique_ptr<ISpellCheckedWord> CorrectWord(const LM_UniString& word) = 0;
    virtual void Release(std::unique_ptr<ISpellCheckedWord> result) = 0;

    virtual std::unique_ptr<IHyphenWord> Hyphenate(const LM_UniString& word) = 0;
    virtual void Release(std::unique_ptr<IHyphenWord> result) = 0;

    virtual std::unique_ptr<IThesaurusWord> QueryThesaurusWord(const LM_UniString& word) = 0;
    virtual void Release(std::unique_ptr<IThesaurusWord> result) = 0;
    /// Appends to what `out` holds.
    virtual void GetThesaurusSuggestions(const LM_UniString& word,
                                         std::vector<LM_UniString>& out) = 0;
};

} // namespace corvix
