// The entry to the linguistic client: providers, languages, services and the user's dictionaries.
// Failures are thrown as LM_exception, here and by every object that the manager hands out.
#pragma once

#include "linguistics/dictionary.h"
#include "linguistics/dictionary_set.h"
#include "linguistics/linguistic_service.h"
#include "linguistics/provider.h"
#include "linguistics/uni_string.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace corvix {

class LinguisticManagerContext;

/// Language codes by language id. The texts are the engine's.
using LanguageIndexList = std::map<uint16_t, const char*>;

/// A plain pointer that an operation returns stays the manager's. Nothing that the manager hands
/// out may be used once it is gone.
class LinguisticManager {
public:
    LinguisticManager();
    /// A null folder is the default one, for which "HOME" must be set (or std::logic_error is
    /// thrown). The engine is not loaded before it is needed.
    LinguisticManager(const char* libraryFolder, const char* dataFolder);
    virtual ~LinguisticManager();

    uint16_t GetVersionInfo() const;

    void GetProviderList(std::list<IProvider*>& out);
    /// The engine has one default for all languages, so the arguments have no effect. May be null.
    IProvider* GetDefaultProvider(const char* languageCode, uint16_t);

    /// The first list that is not empty answers every later call, whatever its `language`.
    void GetLanguageIndexList(LanguageIndexList& out, uint16_t language);
    /// The code itself for a language without a name. A malformed language-name file throws
    /// std::runtime_error.
    LM_UniString GetLanguageName(const char* languageCode, const char* uiLocale);

    /// A null provider means the default one. The result is never null.
    std::unique_ptr<LM_LinguisticService> CreateLinguisticService(IProvider* provider,
                                                                  uint16_t language);
    std::unique_ptr<LM_LinguisticService> CreateLinguisticService(IProvider* provider,
                                                                  const char* languageCode);
    /// The same as dropping the service.
    void ReleaseLinguisticService(std::unique_ptr<LM_LinguisticService> service);

    IDictionarySet* FindUserDictionarySetForLanguage(uint16_t language);

    /// These two put the dictionary into the user set of its language, unless it is there already.
    /// Null when the engine gives none.
    IDictionary* CreateUserDictionary(const LM_UniString& name, uint16_t language, bool useName);
    IDictionary* OpenUserDictionary(const std::string& path, const LM_UniString& name,
                                    IProvider* provider);

    /// These two take the dictionary out of its user set and destroy it; when they throw, it is
    /// still alive. Only DeleteUserDictionary accepts null.
    void DeleteUserDictionary(IDictionary* dictionary);
    void CloseUserDictionary(IDictionary* dictionary);

    /// On success `path` names the file that the engine wrote. A path over 2,047 bytes is refused.
    void ExportUserDictionary(IDictionary* dictionary, std::string& path, IProvider* provider);
    /// The dictionary joins no set. Null when the engine gives none.
    std::unique_ptr<IDictionary>
    ImportUserDictionary(const std::string& path, const LM_UniString& name, IProvider* provider);

private:
    const std::unique_ptr<LinguisticManagerContext> mContext;
};

} // namespace corvix
