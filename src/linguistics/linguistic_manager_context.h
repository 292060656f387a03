// All that a linguistic manager keeps: what it has read from the engine and from the language-name
// files. Each piece is read when it is first asked for and never refreshed.
#pragma once

#include "linguistics/dictionary_set_proxy.h"
#include "linguistics/file_url.h"
#include "linguistics/linguistic_manager.h"
#include "linguistics/minizstring/display_locale.h"
#include "linguistics/provider_proxy.h"

#include <list>
#include <map>
#include <optional>

namespace corvix {

class LinguisticManagerContext {
public:
    explicit LinguisticManagerContext(FileURL dataFolderURL);

    /// Tells the engine its data folder, unless that is done.
    void LazyInitialization();

    std::list<IProviderProxy>& GetProviderList();
    /// Asks the engine for as long as it has reported no language.
    const LanguageIndexList& GetLanguages(uint16_t language);
    IDictionarySetProxy& GetUserDictionarySet(uint16_t language);
    displaylocale::DisplayLocale& GetDisplayLocale();

private:
    // In the reverse of the order in which they go: the providers first, then the user sets, then
    // the display names.
    const FileURL mDataFolderURL;
    bool mLazyInitialized = false;
    LanguageIndexList mLanguageIndexCache;
    std::optional<displaylocale::DisplayLocale> mDisplayLocale;
    std::map<uint16_t, IDictionarySetProxy> mUserDictionarySets;
    std::optional<std::list<IProviderProxy>> mProviderList;
};

} // namespace corvix
