// The engine's corrections of a word, copied out when the result is made.
#pragma once

#include "linguistics/engine_memory.h"
#include "linguistics/spell_checked_word.h"

#include <zeltrix/linguistic.h>

namespace corvix {

class ISpellCheckedWordProxy final : public ISpellCheckedWord {
public:
    using Handle = OwnedHandle<LMReleaseSpellCheckedWord>;

    ISpellCheckedWordProxy(Handle handle, uint16_t count);

    iterator begin() override { return mSuggestions.begin(); }
    iterator end() override { return mSuggestions.end(); }
    uint16_t size() const override { return mCount; }

    /// Fetches the suggestions afresh.
    void Populate();
    void ClearAll() { mSuggestions.clear(); }

private:
    const Handle mHandle;
    const uint16_t mCount;
    std::vector<LM_UniString> mSuggestions;
};

} // namespace corvix
