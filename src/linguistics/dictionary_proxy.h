// A dictionary that forwards to the engine's. Its set-up values and path are read once.
#pragma once

#include "linguistics/dictionary.h"
#include "linguistics/word_list_proxy.h"

#include <optional>
#include <string>

namespace corvix {

class IDictionaryProxy final : public IDictionary {
public:
    explicit IDictionaryProxy(void* handle);

    /// Every dictionary of this client is a proxy.
    static void* HandleOf(const IDictionary* dictionary)
    {
        return static_cast<const IDictionaryProxy*>(dictionary)->mHandle;
    }

    const char* path() const override { return mPath.c_str(); }
    uint16_t type() const override { return mType; }
    uint16_t access() const override { return mAccess; }
    uint16_t language() const override { return mLanguage; }
    IWordList* GetAddedWordList() override;
    IWordList* GetExcludedWordList() override;
    LM_UniString GetDisplayName() override;
    void Include() override { SetIncluded(true); }
    void Exclude() override { SetIncluded(false); }
    bool IsIncluded() const override;
    bool IsReadOnly() const override { return mReadOnly; }

private:
    IWordList* GetWordList(std::optional<IWordListProxy>& list, void* (*fetch)(void*)) const;
    void SetIncluded(bool included);

    void* const mHandle;
    uint16_t mType;
    uint16_t mAccess;
    uint16_t mLanguage;
    bool mReadOnly;
    std::string mPath;
    std::optional<IWordListProxy> mAddedList;
    std::optional<IWordListProxy> mExcludedList;
};

} // namespace corvix
