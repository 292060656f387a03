// One of the engine's dictionaries, with the words that the user added to it and excluded from it.
#pragma once

#include "linguistics/uni_string.h"
#include "linguistics/word_list.h"

#include <cstdint>

namespace corvix {

class IDictionary {
public:
    virtual ~IDictionary() = default;

    virtual const char* path() const = 0;
    virtual uint16_t type() const = 0;
    virtual uint16_t access() const = 0;
    virtual uint16_t language() const = 0;

    /// The lists stay the dictionary's; null when the engine has none.
    virtual IWordList* GetAddedWordList() = 0;
    virtual IWordList* GetExcludedWordList() = 0;

    virtual LM_UniString GetDisplayName() = 0;

    /// Only included dictionaries take part in checking.
    virtual void Include() = 0;
    virtual void Exclude() = 0;
    virtual bool IsIncluded() const = 0;

    virtual bool IsReadOnly() const = 0;
};

} // namespace corvix
