// All the state of the engine. Each piece is set up on first use, and again after its release.
#pragma once

#include "engine/dictionary_manager.h"
#include "engine/failure.h"
#include "engine/hyphenator.h"
#include "engine/speller.h"
#include "engine/thesaurus.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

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

    /// Whether the language's file was found damaged, without looking again.
    bool IsRefused(uint16_t languageId) const { return mRefused.contains(languageId); }

    void Release()
    {
        mByLanguage.clear();
        mRefused.clear();
    }

private:
    std::unique_ptr<Service> Make(uint16_t languageId)
    {
        const Language* language = FindLanguage(languageId);
        const auto file = language ? Service::FindFile(*language) : std::nullopt;
        try {
            return file ? std::make_unique<Service>(*language, *file) : nullptr;
        } catch (const Failure&) {
            // Not read again for every word: the language stays without the service. Running out
            // of memory is no fault of the files, and passes on to the caller.
            mRefused.insert(languageId);
            return nullptr;
        }
    }

    std::map<uint16_t, std::unique_ptr<Service>> mByLanguage;
    std::set<uint16_t> mRefused;
};

class Engine {
public:
    static Engine& Get()
    {
        // Never destroyed: callers that were loaded first still call in while the process exits.
        static Engine* const sEngine = std::make_unique<Engine>().release();
        return *sEngine;
    }

    /// A language is installed when it has both spelling files, until its dictionary is found not
    /// to load, or to hold no word, when it is first checked. Reading every dictionary to build a
    /// list of languages would make the first check wait for all of them.
    bool IsInstalled(const Language& language) const
    {
        return !spellers.IsRefused(language.id) && FindSpellingFile(language);
    }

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
