#include "linguistics/thesaurus_word_proxy.h"

namespace corvix {

IThesaurusWordProxy::IThesaurusWordProxy(Handle handle)
    : mHandle(std::move(handle)), mMeaningCount(LMThesaurusWord_GetMeaningCount(mHandle.get()))
{
}

void IThesaurusWordProxy::GetAssociatedWords(Iterator meaning, uint16_t kind,
                                             std::vector<LM_UniString>& out)
{
    out.clear();
    if (!mAssociated.contains(kind))
        mAssociated.emplace(kind, FetchAssociatedWords(kind));
    out = mAssociated[kind][meaning.index];
}

LM_ThesaurusEntry* IThesaurusWordProxy::GetThesaurusEntry(uint16_t index)
{
    if (index >= mMeaningCount)
        return nullptr;
    if (!mEntries.contains(index))
        mEntries.emplace(index, FetchEntry(index));
    return &mEntries[index];
}

IThesaurusWordProxy::WordsByMeaning IThesaurusWordProxy::FetchAssociatedWords(uint16_t kind) const
{
    WordsByMeaning words;
    for (int32_t meaning = 0; meaning < mMeaningCount; ++meaning) {
        std::vector<LM_UniString>& ofMeaning = words[meaning];
        LMUnit** list = nullptr;
        uint16_t count = 0;
        LMThesaurusWord_GetAssociatedWords(mHandle.get(), static_cast<uint16_t>(meaning), kind,
                                           &list, count);
        TakeTextList(list, count, ofMeaning);
    }
    return words;
}

LM_ThesaurusEntry IThesaurusWordProxy::FetchEntry(uint16_t index) const
{
    LMUnit* word = nullptr;
    LMUnit* partOfSpeech = nullptr;
    LMUnit* definition = nullptr;
    LMThesaurusWord_GetMeaning(mHandle.get(), index, &word, &partOfSpeech, &definition);

    const OwnedBlock<LMUnit> ownedWord(word), ownedPart(partOfSpeech), ownedDefinition(definition);
    return {LM_UniString(word), LM_UniString(partOfSpeech), LM_UniString(definition)};
}

} // namespace corvix
