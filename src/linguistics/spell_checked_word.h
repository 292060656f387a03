// The corrections that the engine proposes for a word, best first.
#pragma once

#include "linguistics/uni_string.h"

#include <cstdint>
#include <vector>

namespace corvix {

class ISpellCheckedWord {
public:
    using iterator = std::vector<LM_UniString>::iterator;

    virtual ~ISpellCheckedWord() = default;

    virtual iterator begin() = 0;
    virtual iterator end() = 0;
    /// The number that the engine reported; a walk yields no more than the first 50.
    virtual uint16_t size() const = 0;
};

} // namespace corvix
