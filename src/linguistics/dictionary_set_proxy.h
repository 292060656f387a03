// A dictionary set that mirrors the engine's in a list of dictionary proxies.
#pragma once

#include "linguistics/dictionary_set.h"

#include <vector>

namespace corvix {

class IDictionarySetProxy final : public IDictionarySet {
public:
    /// Reads the set's dictionaries at once.
    explicit IDictionarySetProxy(void* handle);

    iterator begin() override { return mDictionaries.begin(); }
    iterator end() override { return mDictionaries.end(); }
    uint16_t language() const override { return mLanguage; }
    size_t size() const override { return mDictionaries.size(); }
    iterator insert(iterator position, std::unique_ptr<IDictionary>&& dictionary) override;
    std::unique_ptr<IDictionary> remove(IDictionary* dictionary) override;

    /// The first entry that stands for the same dictionary of the engine, or end().
    iterator find(const IDictionary* dictionary);

    /// These change the list without telling the engine. removeProxy takes out what find() finds.
    iterator insertProxy(iterator position, std::unique_ptr<IDictionary> dictionary);
    std::unique_ptr<IDictionary> removeProxy(const IDictionary* dictionary);
    void ClearAll();

    /// Replaces the dictionaries by the engine's first 100, and returns their number.
    size_t Populate();

private:
    std::unique_ptr<IDictionary> Disown(const IDictionary* dictionary);

    void* const mHandle;
    uint16_t mLanguage;
    std::list<IDictionary*> mDictionaries;
    /// Those listed, and those that the engine refused to remove: their users still point at them.
    std::vector<std::unique_ptr<IDictionary>> mOwned;
};

} // namespace corvix
