#include "linguistics/linguistic_manager.h"

#include "linguistics/dictionary_proxy.h"
#include "linguistics/engine_memory.h"
#include "linguistics/folders.h"
#include "linguistics/linguistic_dl_loader.h"
#include "linguistics/linguistic_manager_context.h"
#include "linguistics/linguistic_service_imp.h"
#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

#include <array>
#include <string_view>

namespace corvix {
namespace {

FileURL FolderOrDefault(const char* folder)
{
    return folder ? FileURL(folder) : FindDefaultLinguisticFolderURL();
}

IProvider* ProviderOrDefault(LinguisticManager& manager, IProvider* provider)
{
    if (!provider)
        provider = manager.GetDefaultProvider("en_US", 0);
    if (!provider)
        throw LM_exception(LM_exception::kNotFound);
    return provider;
}

std::unique_ptr<IDictionary> ProxyOrNull(void* dictionary)
{
    return dictionary ? std::make_unique<IDictionaryProxy>(dictionary) : nullptr;
}

/// Opens or imports a file. The path is a copy because the engine's parameter is not const.
std::unique_ptr<IDictionary> LoadDictionary(decltype(LMOpenUserDictionary)* load, std::string path,
                                            const LM_UniString& name, const IProvider* provider,
                                            const char* failure)
{
    void* dictionary = nullptr;
    int32_t status = kLMSuccess;
    load(path.data(), name.data(), IProviderProxy::HandleOf(provider), dictionary, status);
    ThrowIfFailed(status, failure);
    return ProxyOrNull(dictionary);
}

/// Closes or deletes a dictionary.
void UnloadDictionary(decltype(LMCloseUserDictionary)* unload, LinguisticManagerContext& context,
                      IDictionary* dictionary, const char* failure)
{
    int32_t status = kLMSuccess;
    unload(IDictionaryProxy::HandleOf(dictionary), status);
    ThrowIfFailed(status, failure);
    context.GetUserDictionarySet(dictionary->language()).remove(dictionary).reset();
}

/// The engine has put the dictionary into its own set already, so only the proxy's list may lack
/// it.
IDictionary* Enlist(IDictionarySetProxy& set, std::unique_ptr<IDictionary> dictionary)
{
    const auto listed = set.find(dictionary.get());
    return listed != set.end() ? *listed : *set.insertProxy(set.end(), std::move(dictionary));
}

} // namespace

LinguisticManager::LinguisticManager() : LinguisticManager(nullptr, nullptr) {}

LinguisticManager::LinguisticManager(const char* libraryFolder, const char* dataFolder)
    : mContext(std::make_unique<LinguisticManagerContext>(FolderOrDefault(dataFolder)))
{
    gZeltrixLinguisticLibraryFolderURL = FolderOrDefault(libraryFolder);
}

LinguisticManager::~LinguisticManager()
{
    CallIfAvailable(LMReleaseSpellingManager);
    CallIfAvailable(LMReleaseDictionaryManager);
    CallIfAvailable(LMReleaseHyphenationManager);
}

uint16_t LinguisticManager::GetVersionInfo() const
{
    return LMGetVersionInfo();
}

void LinguisticManager::GetProviderList(std::list<IProvider*>& out)
{
    out.clear();
    for (IProvider& provider : mContext->GetProviderList())
        out.push_back(&provider);
}

IProvider* LinguisticManager::GetDefaultProvider(const char*, uint16_t)
{
    mContext->LazyInitialization();
    const void* handle = LMGetDefaultProvider();
    for (IProvider& provider : mContext->GetProviderList()) {
        if (IProviderProxy::HandleOf(&provider) == handle)
            return &provider;
    }
    return nullptr;
}

void LinguisticManager::GetLanguageIndexList(LanguageIndexList& out, uint16_t language)
{
    // An engine that cannot be reached leaves the caller's list alone.
    mContext->LazyInitialization();
    out.clear();
    out = mContext->GetLanguages(language);
}

LM_UniString LinguisticManager::GetLanguageName(const char* languageCode, const char* uiLocale)
{
    return LM_UniString(mContext->GetDisplayLocale().GetDisplayLanguage(languageCode, uiLocale));
}

std::unique_ptr<LM_LinguisticService>
LinguisticManager::CreateLinguisticService(IProvider* provider, uint16_t language)
{
    mContext->LazyInitialization();
    return std::make_unique<LinguisticServiceImp>(ProviderOrDefault(*this, provider), language);
}

std::unique_ptr<LM_LinguisticService>
LinguisticManager::CreateLinguisticService(IProvider* provider, const char* languageCode)
{
    provider = ProviderOrDefault(*this, provider);
    for (const auto& [language, code] : mContext->GetLanguages(kLMAnyLanguage)) {
        if (std::string_view(code) == languageCode)
            return CreateLinguisticService(provider, language);
    }
    throw LM_exception(LM_exception::kNotFound, "CreateLinguisticService");
}

void LinguisticManager::ReleaseLinguisticService(std::unique_ptr<LM_LinguisticService> service)
{
    service.reset();
}

IDictionarySet* LinguisticManager::FindUserDictionarySetForLanguage(uint16_t language)
{
    return &mContext->GetUserDictionarySet(language);
}

IDictionary* LinguisticManager::CreateUserDictionary(const LM_UniString& name, uint16_t language,
                                                     bool useName)
{
    void* handle = nullptr;
    int32_t status = kLMSuccess;
    LMCreateUserDictionary(useName ? name.data() : nullptr, language, handle, status);
    ThrowIfFailed(status, "CreateCustomDictionary");

    auto dictionary = ProxyOrNull(handle);
    if (!dictionary)
        return nullptr;
    return Enlist(mContext->GetUserDictionarySet(language), std::move(dictionary));
}

IDictionary* LinguisticManager::OpenUserDictionary(const std::string& path,
                                                   const LM_UniString& name, IProvider* provider)
{
    auto dictionary =
        LoadDictionary(LMOpenUserDictionary, path, name, provider, "OpenCustomDictionary");
    if (!dictionary)
        return nullptr;
    IDictionarySetProxy& set = mContext->GetUserDictionarySet(dictionary->language());
    return Enlist(set, std::move(dictionary));
}

void LinguisticManager::DeleteUserDictionary(IDictionary* dictionary)
{
    if (dictionary)
        UnloadDictionary(LMDeleteUserDictionary, *mContext, dictionary, "DeleteCustomDictionary");
}

void LinguisticManager::CloseUserDictionary(IDictionary* dictionary)
{
    UnloadDictionary(LMCloseUserDictionary, *mContext, dictionary, "CloseCustomDictionary");
}

void LinguisticManager::ExportUserDictionary(IDictionary* dictionary, std::string& path,
                                             IProvider* provider)
{
    constexpr const char* kFailure = "ExportCustomDictionary";

    // A path cut to fit would name another file.
    if (path.size() >= kLMPathCapacity)
        throw LM_exception(kLMBufferTooSmall, kFailure);
    std::array<char, kLMPathCapacity + 1> buffer{};
    path.copy(buffer.data(), path.size());

    int32_t status = kLMSuccess;
    LMExportUserDictionary(IDictionaryProxy::HandleOf(dictionary), buffer.data(),
                           IProviderProxy::HandleOf(provider), status);
    ThrowIfFailed(status, kFailure);
    path = buffer.data();
}

std::unique_ptr<IDictionary> LinguisticManager::ImportUserDictionary(const std::string& path,
                                                                     const LM_UniString& name,
                                                                     IProvider* provider)
{
    return LoadDictionary(LMImportUserDictionary, path, name, provider, "ImportCustomDictionary");
}

} // namespace corvix
