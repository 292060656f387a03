// The selectors that judge words and texts.
#include "common/text.h"
#include "hostapi/owned.h"
#include "services/plain_word.h"
#include "services/speller_hft_imp.h"
#include "spelling/alternatives.h"
#include "spelling/conversions.h"
#include "spelling/dictionary_flags.h"
#include "spelling/hyphens.h"
#include "ui/spell_dialog.h"

#include <algorithm>
#include <utility>

namespace {

/// The first piece of a text that is checked: a few lines of prose.
constexpr size_t kTextPiece = 256;
/// The first piece in which the next word is looked for: a few words.
constexpr size_t kWordPiece = 16;

/// The dictionary that a name stands for: by its own name, else by its language's code.
corvix::IDictionary* DictionaryNamed(ISpeller& speller, const char* name)
{
    const CQSText text = ToText(name);
    if (corvix::IDictionary* dictionary = speller.GetUserDict(text, kAnyDictionary))
        return dictionary;
    CEStr byLanguage;
    return speller.GetDictionaryNameFromLanguage(text, byLanguage)
               ? speller.GetUserDict(byLanguage, kAnyDictionary)
               : nullptr;
}

} // namespace

// The dialog gets a list of its own: while it runs, a client may call the table again.

char* SpellerHFT::doSpellCheck(QVDoc doc, const char* text, int16_t* result, uint16_t flags,
                               Names names, int32_t nameCount)
{
    if (EStrIsNull(FromCaller(text)) || !InitSpelling())
        return nullptr;
    const NameArray dictionaries = ChooseDictionaries(doc, NamesGiven(names, nameCount));
    return SpellDialogCheckBuffer(doc, text, result, flags, dictionaries).release();
}

uint16_t SpellerHFT::doSpellCheckRTF(QVDoc doc, void* reserved, QSText text, Names names,
                                     int32_t nameCount, SpellTextChangeProc change,
                                     void* clientData)
{
    if (CQSText(text).isEmpty() || !InitSpelling())
        return 0;
    const NameArray dictionaries = ChooseDictionaries(doc, NamesGiven(names, nameCount));
    return SpellDialogCheckRTF(doc, reserved, text, dictionaries, change, clientData);
}

bool SpellerHFT::doSpellCheckText(QVDoc doc, const char* text, uint32_t* start, uint32_t* end,
                                  Names names, int32_t nameCount)
{
    if (!text || !start || !end || *start > *end || *start > INT32_MAX || !InitSpelling())
        return true;
    const _ArrayRec* dictionaries =
        mDictionaries.DictionaryArrayCreate(doc, NamesGiven(names, nameCount));
    const TextUnits units = TextUnits::OfPDText(text);
    if (!mTextExtent.RecordReach(units, *start))
        return true;
    // Every word of the text is checked with the same list.
    const HeldNames held(mSpeller, dictionaries);

    TextPieces pieces(units, *start, kTextPiece);
    const OnExit note([&] { mTextExtent.Note(units, pieces.Reached()); });
    CEStr piece;
    int32_t base = 0;
    while (pieces.Next(piece, base)) {
        Scanner scanner(std::move(piece), pieces.ScanFrom(), 0);
        if (CheckNextWord(scanner, doc, dictionaries)) {
            *start = uint32_t(base + scanner.GetStart());
            *end = uint32_t(base + scanner.GetEnd());
            mTextExtent.Answered(units, *end);
            return false;
        }
    }
    return true;
}

bool SpellerHFT::CheckNextWord(Scanner& scanner, QVDoc doc, const _ArrayRec* dictionaries) const
{
    // Nearly every word is accepted, and only a refused one needs a string, to look for among the
    // words that the user ignores.
    for (std::u16string_view word = scanner.NextCheckedUnits(); !word.empty();
         word = scanner.NextCheckedUnits()) {
        if (!Accepts(word, dictionaries) && !mSpellDoc->isIgnoredWord(doc, UnitsAsTheyAre(word)))
            return true;
    }
    return false;
}

bool SpellerHFT::doSpellCheckWord(QVDoc doc, const char* word, Names names, int32_t nameCount,
                                  char*** suggestions, int32_t* count)
{
    if (!word)
        return true;
    const bool suggest = suggestions && count;
    if (suggest) {
        *suggestions = nullptr;
        *count = 0;
    }
    // A plain word needs no encoded string unless it is refused and suggestions are asked for.
    const PlainWord plain(word);
    const bool isPlain = !plain.Units().empty();
    CEStr checked = isPlain ? CEStr() : FromCaller(word);
    if (!InitSpelling() || (!isPlain && EStrIsNull(checked)))
        return true;

    const _ArrayRec* dictionaries =
        mDictionaries.DictionaryArrayCreate(doc, NamesGiven(names, nameCount));
    if (isPlain ? Accepts(plain.Units(), dictionaries) : Accepts(checked, dictionaries))
        return true;
    if (suggest) {
        if (isPlain)
            checked = FromCaller(word);
        Alternatives alternatives;
        mSpeller->FindAlternatives(checked, &alternatives, dictionaries);
        HandOverList(alternatives.Entries(), suggestions, count);
    }
    return false;
}

int32_t SpellerHFT::doSpellCountKnownWords(const char* text, int32_t nameCount, Names names,
                                           int32_t* counts)
{
    constexpr int32_t kNone = -1;
    const GivenNames given = NamesGiven(names, nameCount);
    if (!text || given.empty() || !counts || !InitSpelling())
        return kNone;

    const CEStr buffer = FromCaller(text);
    const _ArrayRec* dictionaries = mDictionaries.DictionaryArrayCreate(nullptr, given);
    miVector<int32_t> known(given.size(), kNone);
    // Names that stand for one dictionary have one count: a name given again, or another name of
    // its dictionary.
    miVector<std::pair<corvix::IDictionary*, int32_t>> counted;
    for (const char* dictionary : ItemsOf<const char>(dictionaries)) {
        const auto named = [&](const char* name) { return miStrEq(name, dictionary); };
        if (const auto first = std::ranges::find_if(given, named);
            first != given.end() && known[size_t(first - given.begin())] != kNone)
            continue;
        corvix::IDictionary* const stoodFor = DictionaryNamed(*mSpeller, dictionary);
        const auto same =
            std::ranges::find(counted, stoodFor, &std::pair<corvix::IDictionary*, int32_t>::first);
        const int32_t wordCount =
            stoodFor && same != counted.end()
                ? same->second
                : counted.emplace_back(stoodFor, CountKnownWords(buffer, dictionary)).second;
        for (size_t index = 0; index < given.size(); ++index) {
            if (named(given[index]))
                known[index] = wordCount;
        }
    }

    std::transform(known.begin(), known.end(), counts, counts,
                   [](int32_t words, int32_t before) { return before + std::max(words, 0); });
    const auto best = std::ranges::max_element(known);
    return *best == kNone ? kNone : int32_t(best - known.begin());
}

int32_t SpellerHFT::CountKnownWords(const _EStrRec* text, const char* dictionary) const
{
    NameArray alone;
    alone.addCopy(dictionary);
    const HeldNames held(mSpeller, alone);
    Scanner scanner(text, 0, 0);
    int32_t count = 0;
    while (const CEStr word = GetNextWord(scanner))
        count += Accepts(word, alone) ? 1 : 0;
    return count;
}

int32_t SpellerHFT::doSpellHyphenateWord(QVDoc doc, QSText word, Names names, int32_t nameCount,
                                         HyphenationRecord*** records)
{
    if (records)
        *records = nullptr;
    if (!doc || !word || !InitSpelling())
        return 0;
    const CEStr whole = EStrNewFromQSText(word);
    const _ArrayRec* dictionaries =
        mDictionaries.DictionaryArrayCreate(doc, NamesGiven(names, nameCount));
    if (!Accepts(whole, dictionaries))
        return 0;

    CHyphens points;
    const int32_t count = mSpeller->Hyphenate(whole, points, dictionaries);
    return count > 0 && records ? points.GetHypenationRecords(records, kAnyHyphenType) : count;
}

namespace {

/// Whether a host text ends at its first zero unit. The host ends its units with a zero, which may
/// also stand among them as a character; only all of the text tells which.
bool EndsAtFirstZero(QSText text)
{
    const OwnedText upToZero(QSTextFromUnicode(QSTextGetUnicode(text), kQSUnicodeMachineOrder));
    return QSTextCaseSensitiveCmp(text, upToZero.get()) == 0;
}

} // namespace

QSText SpellerHFT::doSpellGetNextWord(QSText text, int32_t* start, int32_t* end, uint16_t flags)
{
    if (!text || !start || !end)
        return nullptr;
    // The scan goes on after the latest word, or starts at `start` while `end` is 0.
    const size_t from = size_t(*end > 0 ? *end : std::max(*start, 0));
    const char16_t* const raw = QSTextGetUnicode(text);
    // An escape character at the head may be taken for a language escape, or not when the host
    // keeps a language with the text, which may change between two calls: only the whole text
    // tells.
    if (raw[0] == kLanguageEscape) {
        mWordExtent.Forget();
        return NextWordOfWholeText(text, start, end, flags);
    }
    const std::optional<TextUnits> units = WalkedUnits(raw);
    if (!units || !mWordExtent.GoesOn(*units, from))
        return NextWordFromTheHead(text, start, end, flags);
    // A zero unit before `from` is one of the text's characters, and only the whole text tells
    // what follows it.
    if (!mWordExtent.RecordReach(*units, from))
        return RecordAnswer(*units, NextWordOfWholeText(text, start, end, flags), end);
    return NextWordInPieces(text, *units, from, start, end, flags);
}

QSText SpellerHFT::NextWordInPieces(QSText text, const TextUnits& units, size_t from,
                                    int32_t* start, int32_t* end, uint16_t flags)
{
    TextPieces pieces(units, from, kWordPiece);
    const OnExit note([&] { mWordExtent.Note(units, pieces.Reached()); });
    CEStr piece;
    int32_t base = 0;
    while (pieces.Next(piece, base)) {
        // The last piece ends at a zero unit; where that is one of the text's characters, a word
        // may run on across it.
        if (pieces.AtEnd() && !EndsAtFirstZero(text))
            return RecordAnswer(units, NextWordOfWholeText(text, start, end, flags), end);
        Scanner scanner(piece, pieces.ScanFrom(), 0);
        if (OwnedText word = scanner.QSTextGetNexWord(flags != 0)) {
            *start = base + scanner.GetStart();
            *end = base + scanner.GetEnd();
            return RecordAnswer(units, word.release(), end);
        }
    }
    return nullptr;
}

QSText SpellerHFT::NextWordOfWholeText(QSText text, int32_t* start, int32_t* end, uint16_t flags)
{
    Scanner scanner(text, *start, *end);
    return NextWord(scanner, start, end, flags);
}

QSText SpellerHFT::NextWordFromTheHead(QSText text, int32_t* start, int32_t* end, uint16_t flags)
{
    mWordExtent.Forget();
    // The scanner's own conversion, made here so that its units can be compared with the host's.
    CEStr whole = EStrNewFromQSText(text);
    if (EStrGetCharLen(whole) > 0)
        EStrSetEncoding(whole, EStrEncoding::kUCS2);
    const char16_t* const raw = QSTextGetUnicode(text);
    const std::u16string_view host(raw);
    const std::u16string converted = EStrUnits(whole);
    std::optional<size_t> skip = ConvertedHead::SkipOf(raw, converted);
    if (!skip && converted.starts_with(host)) {
        // The host's units end at a zero unit that the text holds, and up to it the conversion
        // has them as they are: pieces read no further, and a scan that reaches it takes the
        // whole text.
        skip = 0;
    }
    mWordHead.Note(raw, skip);
    Scanner scanner(std::move(whole), *start, *end);
    QSText word = NextWord(scanner, start, end, flags);
    if (const std::optional<TextUnits> units = WalkedUnits(raw)) {
        // The conversion read every unit up to the host's first zero.
        mWordExtent.Note(*units, host.size() - *skip);
        RecordAnswer(*units, word, end);
    }
    return word;
}

std::optional<TextUnits> SpellerHFT::WalkedUnits(const char16_t* raw) const
{
    if (!mWordHead.Knows(raw) || !mWordHead.Skip())
        return std::nullopt;
    // The positions count the units that the conversion leaves.
    return TextUnits::OfUnicode(raw + *mWordHead.Skip());
}

QSText SpellerHFT::RecordAnswer(const TextUnits& units, QSText word, const int32_t* end)
{
    if (word)
        mWordExtent.Answered(units, size_t(*end));
    return word;
}

QSText SpellerHFT::NextWord(Scanner& scanner, int32_t* start, int32_t* end, uint16_t flags)
{
    OwnedText word = scanner.QSTextGetNexWord(flags != 0);
    if (word) {
        *start = scanner.GetStart();
        *end = scanner.GetEnd();
    }
    return word.release();
}
