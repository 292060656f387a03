// A linguistic service over the engine's spelling, hyphenation and thesaurus services. One is made
// for every word that is checked, so it looks up only the kinds that it comes to need.
#pragma once

#include "linguistics/linguistic_service.h"
#include "linguistics/provider.h"

namespace corvix {

class LinguisticServiceImp final : public LM_LinguisticService {
public:
    /// Throws LM_exception::kNotFound when the provider offers nothing at all for the language.
    LinguisticServiceImp(IProvider* provider, uint16_t language);

    uint16_t Language() const override { return mLanguage; }
    bool IsWord(const LM_UniString& word) override;
    std::unique_ptr<ISpellCheckedWord> CorrectWord(const LM_UniString& word) override;
    void Release(std::unique_ptr<ISpellCheckedWord> result) override { result.reset(); }
    std::unique_ptr<IHyphenWord> Hyphenate(const LM_UniString& word) override;
    void Release(std::unique_ptr<IHyphenWord> result) override { result.reset(); }
    std::unique_ptr<IThesaurusWord> QueryThesaurusWord(const LM_UniString& word) override;
    void Release(std::unique_ptr<IThesaurusWord> result) override { result.reset(); }
    void GetThesaurusSuggestions(const LM_UniString& word, std::vector<LM_UniString>& out) override;

private:
    /// One kind of service: the entry point that finds it, and its handle once it is found.
    struct EngineService {
        int16_t (*const find)(void* provider, uint16_t language, void*& service);
        void* handle = nullptr;
    };

    bool Find(EngineService& service) const;
    void* Require(EngineService& service) const;

    IProvider* const mProvider;
    const uint16_t mLanguage;
    EngineService mSpelling;
    EngineService mHyphenation;
    EngineService mThesaurus;
};

} // namespace corvix
