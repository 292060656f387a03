#include "linguistics/linguistic_manager_context.h"

#include "linguistics/folders.h"
#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace corvix {
namespace {

constexpr const char* kFallbackLocale = "en_US";
constexpr size_t kLanguageCapacityStep = 100;
constexpr size_t kMaxLanguageCapacity = std::numeric_limits<uint16_t>::max();

/// The engine does not say how much room its list needs, so the arrays grow until it fits.
LanguageIndexList FetchLanguages(uint16_t language)
{
    for (size_t capacity = kLanguageCapacityStep; capacity <= kMaxLanguageCapacity;
         capacity += kLanguageCapacityStep) {
        std::vector<uint16_t> idBuffer(capacity);
        std::vector<char*> codeBuffer(capacity);
        uint16_t* ids = idBuffer.data();
        char** codes = codeBuffer.data();
        auto count = static_cast<uint16_t>(capacity);

        const int16_t status = LMGetLanguageIndexList(language, count, ids, codes);
        if (status == kLMBufferTooSmall)
            continue;
        ThrowIfFailed(status);

        LanguageIndexList languages;
        for (size_t i = 0; i < std::min<size_t>(count, capacity); ++i) {
            if (codes[i])
                languages.emplace(ids[i], codes[i]);
        }
        return languages;
    }
    throw LM_exception(kLMBufferTooSmall);
}

} // namespace

LinguisticManagerContext::LinguisticManagerContext(FileURL dataFolderURL)
    : mDataFolderURL(dataFolderURL)
{
}

void LinguisticManagerContext::LazyInitialization()
{
    if (!mLazyInitialized) {
        LMSetZeltrixLinguisticDataFolder(mDataFolderURL.path.c_str());
        mLazyInitialized = true;
    }
}

std::list<IProviderProxy>& LinguisticManagerContext::GetProviderList()
{
    if (!mProviderList) {
        LazyInitialization();
        const uint16_t count = LMGetProviderList(0, nullptr);
        std::vector<void*> handles(count);
        LMGetProviderList(count, handles.data());
        mProviderList.emplace(handles.begin(), handles.end());
    }
    return *mProviderList;
}

const LanguageIndexList& LinguisticManagerContext::GetLanguages(uint16_t language)
{
    LazyInitialization();
    if (mLanguageIndexCache.empty())
        mLanguageIndexCache = FetchLanguages(language);
    return mLanguageIndexCache;
}

IDictionarySetProxy& LinguisticManagerContext::GetUserDictionarySet(uint16_t language)
{
    if (const auto known = mUserDictionarySets.find(language); known != mUserDictionarySets.end())
        return known->second;

    void* set = LMFindUserDictionarySet(language);
    if (!set)
        throw LM_exception(LM_exception::kNotFound, "FindUserDictionarySetForLanguage");
    return mUserDictionarySets.emplace(language, set).first->second;
}

displaylocale::DisplayLocale& LinguisticManagerContext::GetDisplayLocale()
{
    if (!mDisplayLocale) {
        const FileURL folder = FindLinguisticLocaleFolderURL(mDataFolderURL);
        mDisplayLocale.emplace(folder.path.c_str(), kFallbackLocale, kFallbackLocale);
    }
    return *mDisplayLocale;
}

} // namespace corvix
