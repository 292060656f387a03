#include "linguistics/dictionary_set_proxy.h"

#include "linguistics/dictionary_proxy.h"
#include "linguistics/engine_memory.h"
#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

#include <algorithm>
#include <array>

namespace corvix {
namespace {

constexpr int32_t kMaxDictionaries = 100;

} // namespace

IDictionarySetProxy::IDictionarySetProxy(void* handle) : mHandle(handle)
{
    int32_t language = 0, kind = 0;
    LMDictionarySet_GetSetup(mHandle, language, kind);
    mLanguage = static_cast<uint16_t>(language);
    Populate();
}

IDictionarySet::iterator IDictionarySetProxy::insert(iterator position,
                                                     std::unique_ptr<IDictionary>&& dictionary)
{
    const int32_t index =
        position == end() ? kLMAtEnd : static_cast<int32_t>(std::distance(begin(), position));
    void* handle = IDictionaryProxy::HandleOf(dictionary.get());
    ThrowIfFailed(LMDictionarySet_Insert(mHandle, handle, index), "IDictionarySet::insert()");
    return insertProxy(position, std::move(dictionary));
}

std::unique_ptr<IDictionary> IDictionarySetProxy::remove(IDictionary* dictionary)
{
    mDictionaries.remove(dictionary);
    ThrowIfFailed(LMDictionarySet_Remove(mHandle, IDictionaryProxy::HandleOf(dictionary)),
                  "IDictionarySet::remove");
    return Disown(dictionary);
}

IDictionarySet::iterator IDictionarySetProxy::find(const IDictionary* dictionary)
{
    return std::ranges::find(mDictionaries, IDictionaryProxy::HandleOf(dictionary),
                             IDictionaryProxy::HandleOf);
}

IDictionarySet::iterator IDictionarySetProxy::insertProxy(iterator position,
                                                          std::unique_ptr<IDictionary> dictionary)
{
    return mDictionaries.insert(position, mOwned.emplace_back(std::move(dictionary)).get());
}

std::unique_ptr<IDictionary> IDictionarySetProxy::removeProxy(const IDictionary* dictionary)
{
    const iterator entry = find(dictionary);
    if (entry == end())
        return nullptr;
    auto removed = Disown(*entry);
    mDictionaries.erase(entry);
    return removed;
}

void IDictionarySetProxy::ClearAll()
{
    mDictionaries.clear();
    mOwned.clear();
}

size_t IDictionarySetProxy::Populate()
{
    ClearAll();
    std::array<void*, kMaxDictionaries> handles{};
    int32_t count = kMaxDictionaries;
    LMDictionarySet_GetArray(mHandle, count, handles.data());
    for (void* handle : WrittenItems(handles, count))
        insertProxy(end(), std::make_unique<IDictionaryProxy>(handle));
    return size();
}

std::unique_ptr<IDictionary> IDictionarySetProxy::Disown(const IDictionary* dictionary)
{
    const auto owner = std::ranges::find(mOwned, dictionary, &std::unique_ptr<IDictionary>::get);
    if (owner == mOwned.end())
        return nullptr;
    auto disowned = std::move(*owner);
    mOwned.erase(owner);
    return disowned;
}

} // namespace corvix
