// An ordered set of dictionaries of one language.
#pragma once

#include "linguistics/dictionary.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

namespace corvix {

/// Owns its dictionaries, and takes only those that this client made.
class IDictionarySet {
public:
    using iterator = std::list<IDictionary*>::iterator;

    virtual ~IDictionarySet() = default;

    virtual iterator begin() = 0;
    virtual iterator end() = 0;
    virtual uint16_t language() const = 0;
    virtual size_t size() const = 0;

    /// When the engine refuses, the set is unchanged and the dictionary still the caller's.
    virtual iterator insert(iterator position, std::unique_ptr<IDictionary>&& dictionary) = 0;
    /// Hands the dictionary over; null when it was not this set's. When the engine refuses, the
    /// dictionary is no longer listed but lives as long as the set.
    virtual std::unique_ptr<IDictionary> remove(IDictionary* dictionary) = 0;
};

} // namespace corvix
