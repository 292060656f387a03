// The engine's hyphenation of a word. The points are fetched when they are first walked.
#pragma once

#include "linguistics/engine_memory.h"
#include "linguistics/hyphen_word.h"

#include <zeltrix/linguistic.h>

namespace corvix {

class IHyphenWordProxy final : public IHyphenWord {
public:
    using Handle = OwnedHandle<LMReleaseHyphenWord>;

    IHyphenWordProxy(Handle handle, uint16_t count) : mHandle(std::move(handle)), mCount(count) {}

    iterator begin() override;
    iterator end() override { return mPoints.end(); }
    uint32_t GetPointsCount() const override { return mCount; }
    int32_t GetHyphenatedParts(iterator point, LM_UniString& left, LM_UniString& right) override;

    /// Fetches the points once; ClearAll does not make it fetch again.
    void Populate();
    void ClearAll() { mPoints.clear(); }

private:
    const Handle mHandle;
    const uint32_t mCount;
    std::vector<PtAttributeElement> mPoints;
    bool mPopulated = false;
};

} // namespace corvix
