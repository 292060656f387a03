// All the state of the engine. Each piece is set up on first use, and again after its release.
#pragma once

#include "engine/dictionary_manager.h"
#include "engine/hyphenator.h"
#include "engine/speller.h"
#include "engine/thesaurus.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>

namespace zeltrix {

/// The services of one kind. Callers ask for one before every word, so the disk is searched only
/// once for each language.
template <class Service>
class Services {
public:
    /// Null when the language's file is not installed, or is damaged.
    Service* Find(uint16_t languageId)
    {
        auto found = mByLanguage.find(languageId);
        if (found == mByLanguage.end())
            found = mByLanguage.emplace(languageId, Make(languageId)).first;
        return found->second.get();
    }

    void Release() { mByLanguage.clear(); }

private:
    static std::unique_ptr<Service> Make(uint16_t languageId)
    {
        const Language* language = FindLanguage(languageId);
        const auto file = language ? Service::FindFile(*language) : std::nullopt;
        try {
            return file ? std::make_unique<Service>(*language, *file) : nullptr;
        } catch (const std::exception&) {
            // Not read again for every word: the language stays without the service.
            return nullptr;
        }
    }

    std::map<uint16_t, std::unique_ptr<Service>> mByLanguage;
};

class Engine {
public:
    static Engine& Get()
    {
        // Never destroyed: callers that were loaded first still call in while the process exits.
        static Engine* const sEngine = std::make_unique<Engine>().release();
        return *sEngine;
    }

    /// A language is installed when its spelling dictionary loads, with words.
    bool IsInstalled(const Language& language) { return spellers.Find(language.id) != nullptr; }

    DictionaryManager& Dictionaries()
    {
        return mDictionaries ? *mDictionaries
                             : mDictionaries.emplace([this](const Language& language) {
                                   return IsInstalled(language);
                               });
    }
    void ReleaseDictionaries() { mDictionaries.reset(); }

    /// Null when the language has none.
    DictionarySet* FindUserSet(uint16_t languageId)
    {
        const Language* language = FindLanguage(languageId);
        return language ? Dictionaries().FindSet(*language) : nullptr;
    }

    Services<Speller> spellers;
    Services<Hyphenator> hyphenators;
    Services<Thesaurus> thesauri;

private:
    std::optional<DictionaryManager> mDictionaries;
};

} // namespace zeltrix
