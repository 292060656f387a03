// The engine's thesaurus entry for a word. What is asked for is fetched once and then kept.
#pragma once

#include "linguistics/engine_memory.h"
#include "linguistics/thesaurus_word.h"

#include <zeltrix/linguistic.h>

#include <map>

namespace corvix {

class IThesaurusWordProxy final : public IThesaurusWord {
public:
    using Handle = OwnedHandle<LMReleaseThesaurusWord>;

    explicit IThesaurusWordProxy(Handle handle);

    int32_t size() override { return mMeaningCount; }
    void GetAssociatedWords(Iterator meaning, uint16_t kind,
                            std::vector<LM_UniString>& out) override;
    LM_ThesaurusEntry* GetThesaurusEntry(uint16_t index) override;

private:
    using WordsByMeaning = std::map<int32_t, std::vector<LM_UniString>>;

    WordsByMeaning FetchAssociatedWords(uint16_t kind) const;
    LM_ThesaurusEntry FetchEntry(uint16_t index) const;

    const Handle mHandle;
    const int32_t mMeaningCount;
    std::map<uint16_t, LM_ThesaurusEntry> mEntries;
    std::map<uint16_t, WordsByMeaning> mAssociated;
};

} // namespace corvix
