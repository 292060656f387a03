// What the speller asks of the engine's services: checking, suggestions and hyphenation.
#include "spelling/alternatives.h"
#include "spelling/characters.h"
#include "spelling/conversions.h"
#include "spelling/guarded_calls.h"
#include "spelling/hyphens.h"
#include "spelling/speller_imp.h"
#include "spelling/upcalls.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace corvix;

// The limit itself still passes, and a null word fails before its length is asked for. The callers
// test this first, so that an overlong word is never converted or handed to the engine.
bool Speller::HasWordLength(const _EStrRec* word)
{
    return !EStrIsNull(word) && EStrGetCharLen(word) <= kMaxWordLength;
}

// The name is tried as a dictionary's name first and as a language code only when that fails, so a
// dictionary wins over a language spelled the same.
bool Speller::getServices(const CQSText& name, LinguisticServices& services) const
{
    return mTable->getServicesFromDictionaryName(name, services) ||
           mTable->getServicesFromLanguage(name, services);
}

// Walks the entries that go by this name and settles on the first usable one, so an entry whose
// services cannot be had gives way to the next. `known` is asked first: for an entry resolved
// earlier it spares fetching the services again, and `services` is then left unfilled.
template <class Known>
const CDictionaryTableEntry* Speller::ResolveName(const CQSText& name, LinguisticServices& services,
                                                  Known known) const
{
    for (const CDictionaryTableEntry* entry : mTable->EntriesNamed(name)) {
        if (entry && (known(entry) || mTable->getServices(entry, services)))
            return entry;
    }
    return nullptr;
}

// Calls `visit` with the services of a dictionary when it first turns up, and `repeat` with its
// number when a later name leads to it again. Numbers count the distinct dictionaries in order of
// their visits: for the names A, unknown, B, A the calls are visit A, visit B, repeat 0. Either
// callback ends the walk by answering true.
template <class Visit, class Repeat>
void Speller::Consult(const _ArrayRec* names, Visit visit, Repeat repeat) const
{
    mResolved.Use(names);
    size_t index = 0;
    bool resolved = false;
    for (const char* name : ItemsOf<const char>(names)) {
        // `index` moves on for an unknown name too, so each name keeps its own place in
        // `mResolved`.
        const ResolvedNames::Named* named =
            mResolved.At(index++, [&](LinguisticServices& out, const auto& known) {
                return ResolveName(ToText(name), out, known);
            });
        if (!named)
            continue;
        // Set before the callback runs: a named dictionary that merely refuses the word still
        // keeps the current language out.
        resolved = true;
        if (named->repeat ? repeat(named->dictionary) : visit(named->services))
            return;
    }
    if (resolved)
        return;
    // After the loop `index` is one past the last name, 3 for three names, so the current language
    // gets a place that no name uses. It cannot be a repeat, since no name resolved.
    if (const ResolvedNames::Named* named =
            mResolved.At(index, [&](LinguisticServices& out, const auto&) {
                const CDictionaryTableEntry* entry =
                    mTable->GetTableEntry(mLanguage, kAnyDictionary);
                return mTable->getServices(entry, out) ? entry : nullptr;
            }))
        visit(named->services);
}

CheckResult Speller::IsCorrect(const _EStrRec* word, uint16_t*, const _ArrayRec* names)
{
    if (!HasWordLength(word))
        return kWordNotAccepted;
    return OrOnRaise(kWordNotAccepted, [&] { return IsCorrectIn(ToUniString(word), names); });
}

CheckResult Speller::IsCorrect(std::u16string_view word, const _ArrayRec* names)
{
    if (word.empty() || word.size() > size_t(kMaxWordLength))
        return kWordNotAccepted;
    return OrOnRaise(kWordNotAccepted, [&] { return IsCorrectIn(LM_UniString(word), names); });
}

CheckResult Speller::IsCorrectIn(const LM_UniString& word, const _ArrayRec* names) const
{
    // Stays empty until some dictionary is asked, which tells "refused" apart from "nobody to
    // ask".
    std::optional<CheckResult> result;
    Consult(
        names,
        [&](const LinguisticServices& services) {
            // Overwriting is enough: the walk stops at the first acceptance, so the last value is
            // an acceptance if there was one.
            result = IsCorrect(word, services);
            return result == kWordAccepted;
        },
        // Had that dictionary accepted the word, no name after it would have been asked.
        [](size_t) { return false; });
    if (result)
        return *result;
    // No name resolved and the current language gave no services. A language that the table has
    // no entry for accepts no word; one whose dictionary the engine refused as damaged counts as
    // not installed, and calls no word misspelled.
    return mTable->GetTableEntry(mLanguage, kAnyDictionary) ? kWordAccepted : kWordNotAccepted;
}

// Here a null word, or a language without services, counts as accepted, whereas the checks by
// names refuse a null word.
CheckResult Speller::IsCorrect(const _EStrRec* word, uint16_t language) const
{
    LinguisticServices services;
    if (EStrIsNull(word) || !mTable->getServicesFromLangID(language, services))
        return kWordAccepted;
    const CheckResult result = IsCorrect(ToUniString(word), services);
    mTable->releaseServices(services);
    return result;
}

// One accepting service is enough, and the rest are then not asked. Without any service the word
// is refused.
CheckResult Speller::IsCorrect(const LM_UniString& word, const LinguisticServices& services)
{
    const auto accepts = [&](const auto& service) { return OLVO::IsWord(service.get(), word); };
    return std::ranges::any_of(services, accepts) ? kWordAccepted : kWordNotAccepted;
}

int32_t Speller::FindAlternatives(const _EStrRec* word, Alternatives* out, const _ArrayRec* names)
{
    if (!HasWordLength(word))
        return 0;
    return OrOnRaise(0, [&] {
        out->Clear();
        const LM_UniString units = ToUniString(word);
        // A dictionary named again gives the same suggestions again, which the list holds already.
        miVector<int32_t> byDictionary;
        // Counts what each name contributes, not what `out` received. With A giving 3 suggestions
        // and B giving 2, the names A, B, A make 3 + 2 + 3 = 8, though only 5 were appended.
        int32_t count = 0;
        Consult(
            names,
            [&](const LinguisticServices& services) {
                // Each visit adds exactly one element, which keeps the positions in `byDictionary`
                // equal to the numbers that `repeat` is given.
                count += byDictionary.emplace_back(FindAlternatives(units, out, services));
                return false;
            },
            [&](size_t dictionary) {
                count += byDictionary.at(dictionary);
                return false;
            });
        return count;
    });
}

int32_t Speller::FindAlternatives(const LM_UniString& word, Alternatives* out,
                                  const LinguisticServices& services)
{
    int32_t count = 0;
    for (const auto& service : services) {
        const auto corrections = OLVO::CorrectWord(service.get(), word);
        ISpellCheckedWord::iterator suggestion;
        // A service without suggestions is passed over, and the next one is still asked.
        if (!corrections || corrections->size() == 0 ||
            !OLVO::SpellCheckedWordBegin(corrections.get(), suggestion))
            continue;
        for (; !OLVO::SpellCheckedWordEnd(corrections.get(), suggestion); ++suggestion, ++count)
            out->Append(EStrNewFromUnits(UnitsOf(*suggestion)));
    }
    return count;
}

int32_t Speller::Hyphenate(CQSText& word, CHyphens& out, const _ArrayRec* names)
{
    out.Clear();
    return OrOnRaise(0, [&] {
        // Stripping comes before the conversion, so the points refer to the word without its
        // marks. The caller's `word` stays stripped, and one made of marks alone ends up empty and
        // has no points.
        CHyphens::StripHyphens(word, CQSText(kHyphenationMark));
        CHyphens::StripHyphens(word, CQSText('-'));
        if (word.isEmpty())
            return 0;

        const LM_UniString units = ToUniString(word);
        // A dictionary named again gives the same points again.
        miVector<CHyphens> byDictionary;
        Consult(
            names,
            [&](const LinguisticServices& services) {
                CHyphens& points = byDictionary.emplace_back();
                for (const auto& service : services) {
                    // Only a service that knows the word may divide it, so a dictionary that does
                    // not know it adds no points.
                    if (OLVO::IsWord(service.get(), units))
                        Hyphenate(service.get(), units, points);
                }
                out.Append(points);
                return false;
            },
            [&](size_t dictionary) {
                out.Append(byDictionary.at(dictionary));
                return false;
            });
        // Asks `out` itself for the total instead of adding up per dictionary, so the answer
        // matches what the list holds after all the appends.
        return out.Count(kAnyHyphenType);
    });
}

int32_t Speller::Hyphenate(const _EStrRec* word, CHyphens& out, const _ArrayRec* names)
{
    // The marks are stripped from this copy, and the caller's string keeps them.
    CQSText text(word);
    return Hyphenate(text, out, names);
}

int32_t Speller::Hyphenate(LM_LinguisticService* service, const LM_UniString& word, CHyphens& out)
{
    const auto hyphenated = OLVO::Hyphenate(service, word);
    IHyphenWord::iterator point;
    if (!OLVO::HyphenWordBegin(hyphenated.get(), point))
        return 0;

    int32_t count = 0;
    for (; !OLVO::HyphenWordEnd(hyphenated.get(), point); ++point, ++count) {
        LM_UniString before, after;
        OLVO::GetHyphenatedParts(hyphenated.get(), point, before, after);
        out.Append(static_cast<int16_t>(point->value), point->point, ToText(before), ToText(after));
    }
    return count;
}

bool Speller::Check(QVDoc doc, const _ArrayRec* domains, const _ArrayRec* names)
{
    bool ran = false;
    SpellDialog(doc, nullptr, domains, names, &ran);
    return ran;
}

HostBlock<char> Speller::CheckText(QVDoc doc, const char* text, const _ArrayRec* names)
{
    bool ran = false;
    return SpellDialog(doc, text, nullptr, names, &ran);
}
