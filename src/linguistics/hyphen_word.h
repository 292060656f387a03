// The points at which a word may be hyphenated.
#pragma once

#include "linguistics/uni_string.h"

#include <cstdint>
#include <vector>

namespace corvix {

class IHyphenWord {
public:
    struct PtAttributeElement {
        uint16_t value; ///< An LMHyphenRank.
        int32_t point;  ///< The index of the unit after which the word may be broken.
    };
    using iterator = std::vector<PtAttributeElement>::iterator;

    virtual ~IHyphenWord() = default;

    /// Fetches the points, so end() must be taken after it.
    virtual iterator begin() = 0;
    virtual iterator end() = 0;
    /// The number that the engine reported; a walk yields no more than the first 50.
    virtual uint32_t GetPointsCount() const = 0;
    /// The texts on either side of a point. Returns the engine's answer as it is.
    virtual int32_t GetHyphenatedParts(iterator point, LM_UniString& left, LM_UniString& right) = 0;
};

} // namespace corvix
