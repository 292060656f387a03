// The entry points for spelling, hyphenation and the thesaurus, and for reading their results.
#include "engine/calls/boundary.h"
#include "engine/engine.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace zeltrix;
using std::views::transform;

namespace {

using Units = std::vector<LMUnit>; ///< With the terminator.
using Corrections = std::vector<Units>;
using HyphenatedWord = std::vector<WordBreak>;
using ThesaurusEntry = std::vector<Meaning>;

Units ToUnits(const std::string& word)
{
    const auto text = FromUtf8(word);
    Units units(text.length() + 1);
    CopyText(text, units.data(), text.length() + 1);
    return units;
}

/// Gives the caller a result to own until it comes back to `TakeBack`. An empty one has no handle.
template <class Result>
uint16_t HandOut(Result result, void*& handle)
{
    const auto count = static_cast<uint16_t>(result.size());
    if (!result.empty())
        handle = std::make_unique<Result>(std::move(result)).release();
    return count;
}

template <class Result>
void TakeBack(void* handle)
{
    const std::unique_ptr<Result> owner(static_cast<Result*>(handle));
}

/// A result's items, of which a null handle has none.
template <class Result>
auto ItemsOf(void* handle)
{
    return handle ? std::span(*static_cast<Result*>(handle))
                  : std::span<typename Result::value_type>();
}

/// For the caller to `free`. Null when memory is short.
LMUnit* MallocText(const std::string& word)
{
    const auto text = FromUtf8(word);
    auto* copy = static_cast<LMUnit*>(std::calloc(text.length() + 1, sizeof(LMUnit)));
    CopyText(text, copy, text.length() + 1);
    return copy;
}

void MallocTexts(const std::vector<std::string>& words, LMUnit**& list, uint16_t& count)
{
    if (words.empty())
        return;
    const auto capacity = static_cast<uint16_t>(std::min<size_t>(words.size(), UINT16_MAX));
    list = static_cast<LMUnit**>(std::calloc(capacity, sizeof(LMUnit*)));
    Require(list, kLMOutOfMemory);
    count = CopyItems(words | transform(MallocText), list, capacity);
}

} // namespace

int16_t LMIsWord(void* service, const LMUnit* word, uint16_t& answer)
{
    answer = false;
    return StatusOf([&] {
        answer = From<Speller>(service).IsWord(TextFrom(word), Engine::Get().Dictionaries());
    });
}

int16_t LMCorrectWord(void* service, const LMUnit* word, void*& corrections, uint16_t& count)
{
    corrections = nullptr;
    count = 0;
    return StatusOf([&] {
        const auto words =
            From<Speller>(service).Suggest(TextFrom(word), Engine::Get().Dictionaries());
        const auto texts = words | transform(ToUnits);
        count = HandOut(Corrections(texts.begin(), texts.end()), corrections);
    });
}

void LMSpellCheckedWord_Get(void* corrections, uint16_t& count, LMUnit** suggestions)
{
    const auto texts = ItemsOf<Corrections>(corrections);
    count = CopyItems(texts | transform(std::ranges::data), suggestions, count);
}

void LMReleaseSpellCheckedWord(void* corrections)
{
    TakeBack<Corrections>(corrections);
}

int16_t LMHyphenateWord(void* service, const LMUnit* word, void*& hyphenated, uint16_t& count)
{
    hyphenated = nullptr;
    count = 0;
    return StatusOf([&] {
        count = HandOut(From<Hyphenator>(service).Hyphenate(FromUtf8(TextFrom(word))), hyphenated);
    });
}

void LMHyphenWordGet(void* hyphenated, uint16_t& count, int32_t* values, int32_t* points)
{
    const auto breaks = ItemsOf<HyphenatedWord>(hyphenated);
    count = CopyItems(breaks | transform(&WordBreak::point), points, count);
    // Patterns do not rank their breaks.
    if (values)
        std::fill_n(values, count, kLMNormalHyphen);
}

int32_t LMHyphenWord_GetParts(void* hyphenated, int32_t point, LMUnit* left, LMUnit* right)
{
    const auto breaks = ItemsOf<HyphenatedWord>(hyphenated);
    const auto found = std::ranges::find(breaks, point, &WordBreak::point);
    const bool isPoint = found != breaks.end();
    CopyText(isPoint ? found->left : u"", left, kLMWordPartCapacity);
    CopyText(isPoint ? found->right : u"", right, kLMWordPartCapacity);
    return isPoint ? kLMSuccess : kLMBadArgument;
}

void LMReleaseHyphenWord(void* hyphenated)
{
    TakeBack<HyphenatedWord>(hyphenated);
}

int16_t LMQueryThesaurusWord(void* service, const LMUnit* word, void*& entry)
{
    entry = nullptr;
    return StatusOf([&] { HandOut(From<Thesaurus>(service).Meanings(TextFrom(word)), entry); });
}

int16_t LMGetThesaurusSuggestions(void* service, const LMUnit* word, LMUnit*** list,
                                  uint16_t& count)
{
    count = 0;
    return StatusOf([&] {
        From<LMUnit**>(list) = nullptr;
        MallocTexts(From<Thesaurus>(service).Synonyms(TextFrom(word)), *list, count);
    });
}

int32_t LMThesaurusWord_GetMeaningCount(void* entry)
{
    return static_cast<int32_t>(ItemsOf<ThesaurusEntry>(entry).size());
}

void LMThesaurusWord_GetMeaning(void* entry, uint16_t meaning, LMUnit** word, LMUnit** partOfSpeech,
                                LMUnit** definition)
{
    const auto meanings = ItemsOf<ThesaurusEntry>(entry);
    const auto answer = [&](LMUnit** out, std::string Meaning::*text) {
        if (out)
            *out = meaning < meanings.size() ? MallocText(meanings[meaning].*text) : nullptr;
    };
    answer(word, &Meaning::word);
    answer(partOfSpeech, &Meaning::partOfSpeech);
    answer(definition, &Meaning::definition);
}

void LMThesaurusWord_GetAssociatedWords(void* entry, uint16_t meaning, uint16_t kind,
                                        LMUnit*** list, uint16_t& count)
{
    count = 0;
    OrZero([&] {
        From<LMUnit**>(list) = nullptr;
        MallocTexts(From<ThesaurusEntry>(entry).at(meaning).associated[kind], *list, count);
    });
}

void LMReleaseThesaurusWord(void* entry)
{
    TakeBack<ThesaurusEntry>(entry);
}
