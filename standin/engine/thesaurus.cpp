#include "engine/thesaurus.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

/// Splits "unhappy (antonym)" into the word and what its remark makes it. A synonym has no remark.
std::pair<std::string, LMAssociation> Classify(const std::string& term)
{
    const size_t remark = term.rfind(" (");
    if (remark == term.npos || !term.ends_with(')'))
        return {term, kLMSynonyms};
    const bool isAntonym = FromUtf8(term.substr(remark)).foldCase() == u" (antonym)";
    return {term.substr(0, remark), isAntonym ? kLMAntonyms : kLMRelatedWords};
}

Meaning ToMeaning(const std::string& word, const mentry& entry, const Charset& charset)
{
    const auto decode = [&](const char* text) { return ToUtf8(charset.Decode(text ? text : "")); };
    Meaning meaning{word, decode(entry.defn), {}, {}};
    if (entry.count <= 0)
        return meaning;

    // MyThes joins the part of speech and the first term, which serves as the definition.
    const auto first = decode(entry.psyns[0]);
    if (meaning.partOfSpeech.ends_with(' ' + first))
        meaning.partOfSpeech.resize(meaning.partOfSpeech.size() - first.size() - 1);
    meaning.definition = Classify(first).first;

    for (const char* text : std::span(entry.psyns, entry.count)) {
        const auto [term, association] = Classify(decode(text));
        meaning.associated[association].push_back(term);
    }
    return meaning;
}

} // namespace

Thesaurus::Book::Book(const fs::path& indexFile)
    : entries(indexFile.c_str(), fs::path(indexFile).replace_extension(".dat").c_str()),
      charset(entries.get_th_encoding() ? entries.get_th_encoding() : "")
{
}

std::vector<Meaning> Thesaurus::Book::LookUp(const std::string& word)
{
    const auto key = charset.Encode(FromUtf8(word));
    mentry* found = nullptr;
    const int count = entries.Lookup(key.c_str(), static_cast<int>(key.size()), &found);
    const auto cleanUp = [&](mentry* list) { entries.CleanUpAfterLookup(&list, count); };
    const std::unique_ptr<mentry, decltype(cleanUp)> owner(found, cleanUp);

    std::vector<Meaning> meanings;
    for (const mentry& entry : std::span(found, found ? count : 0))
        meanings.push_back(ToMeaning(word, entry, charset));
    return meanings;
}

std::vector<Meaning> Thesaurus::Meanings(const std::string& word)
{
    for (const auto& reading : Readings(word, mLanguage)) {
        if (auto meanings = mBook.Get().LookUp(reading); !meanings.empty())
            return meanings;
    }
    return {};
}

std::vector<std::string> Thesaurus::Synonyms(const std::string& word)
{
    std::vector<std::string> synonyms;
    for (auto& meaning : Meanings(word)) {
        for (const auto& synonym : meaning.associated[kLMSynonyms]) {
            if (synonym != meaning.word && std::ranges::count(synonyms, synonym) == 0)
                synonyms.push_back(synonym);
        }
    }
    return synonyms;
}

} // namespace zeltrix
