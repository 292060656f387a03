// The meanings that the thesaurus knows for a word, and the words associated with each.
#pragma once

#include "linguistics/uni_string.h"

#include <cstdint>
#include <vector>

namespace corvix {

/// One meaning of a word.
struct LM_ThesaurusEntry {
    LM_UniString word;
    LM_UniString partOfSpeech;
    LM_UniString definition;
};

class IThesaurusWord {
public:
    /// Names one meaning.
    struct Iterator {
        IThesaurusWord* owner;
        int32_t index;
    };

    virtual ~IThesaurusWord() = default;

    virtual int32_t size() = 0;
    virtual Iterator begin() { return {this, 0}; }
    virtual Iterator end() { return {this, size()}; }

    /// Replaces the content of `out`. `kind` is an LMAssociation.
    virtual void GetAssociatedWords(Iterator meaning, uint16_t kind,
                                    std::vector<LM_UniString>& out) = 0;
    /// The entry stays the word's; null when there is no such meaning.
    virtual LM_ThesaurusEntry* GetThesaurusEntry(uint16_t index) = 0;
};

} // namespace corvix
