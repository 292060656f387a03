// A word list that forwards to the engine's.
#pragma once

#include "linguistics/word_list.h"

namespace corvix {

class IWordListProxy final : public IWordList {
public:
    explicit IWordListProxy(void* handle) : mHandle(handle) {}

    Iterator begin() override;
    Iterator end() override;
    void insert(const LM_UniString& word) override;
    void erase(const LM_UniString& word) override;
    void clear() override;

private:
    void* const mHandle;
};

} // namespace corvix
