#include "linguistics/dictionary_proxy.h"

#include "linguistics/engine_memory.h"
#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

namespace corvix {
namespace {

constexpr uint16_t kDisplayNameCapacity = 512;

} // namespace

IDictionaryProxy::IDictionaryProxy(void* handle) : mHandle(handle)
{
    int32_t type = 0, access = 0, language = 0, readOnly = 0;
    LMDictionary_GetSetup(mHandle, type, access, language, readOnly);
    mType = static_cast<uint16_t>(type);
    mAccess = static_cast<uint16_t>(access);
    mLanguage = static_cast<uint16_t>(language);
    mReadOnly = readOnly > 0;

    if (const char* path = LMDictionary_Path(mHandle))
        mPath = path;
}

IWordList* IDictionaryProxy::GetAddedWordList()
{
    return GetWordList(mAddedList, LMDictionary_GetAddedWordList);
}

IWordList* IDictionaryProxy::GetExcludedWordList()
{
    return GetWordList(mExcludedList, LMDictionary_GetExcludedWordList);
}

IWordList* IDictionaryProxy::GetWordList(std::optional<IWordListProxy>& list,
                                         void* (*fetch)(void*)) const
{
    if (list)
        return &*list;
    void* listHandle = fetch(mHandle);
    return listHandle ? &list.emplace(listHandle) : nullptr;
}

LM_UniString IDictionaryProxy::GetDisplayName()
{
    TextBuffer<kDisplayNameCapacity> buffer{};
    uint16_t capacity = kDisplayNameCapacity;
    return LM_UniString(LMDictionary_GetDisplayName(mHandle, capacity, buffer.data()));
}

bool IDictionaryProxy::IsIncluded() const
{
    return LMDictionary_IsIncluded(mHandle) != 0;
}

void IDictionaryProxy::SetIncluded(bool included)
{
    int16_t status = kLMSuccess;
    const char* reason = LMDictionary_IncludeExclude(mHandle, included, status);
    ThrowIfFailed(status, reason);
}

} // namespace corvix
