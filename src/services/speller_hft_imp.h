// What stands behind the "Spell" table: one member for each selector of <quil/spell.h>, where their
// contracts are.
#pragma once

#include "services/dictionary_cache.h"
#include "services/lazy_speller.h"
#include "services/text_pieces.h"
#include "spelling/revision.h"
#include "spelling/scanner.h"
#include "spelling/spell_domain.h"

#include <quil/spell.h>

class SpellerHFT : public CmiAlloc, private LazySpeller {
public:
    using Names = const char* const*;

    explicit SpellerHFT(HFT table);

    /// Saved preferences may change what any name stands for, so every list kept of one goes.
    void Reset() noexcept
    {
        mDictionaries.DictionaryArrayDestroy();
        ++gDictionaryRevision;
    }

private:
    char* doSpellCheck(QVDoc doc, const char* text, int16_t* result, uint16_t flags, Names names,
                       int32_t nameCount);
    uint16_t doSpellCheckRTF(QVDoc doc, void* reserved, QSText text, Names names, int32_t nameCount,
                             SpellTextChangeProc change, void* clientData);
    bool doSpellCheckText(QVDoc doc, const char* text, uint32_t* start, uint32_t* end, Names names,
                          int32_t nameCount);
    bool doSpellCheckWord(QVDoc doc, const char* word, Names names, int32_t nameCount,
                          char*** suggestions, int32_t* count);
    int32_t doSpellCountKnownWords(const char* text, int32_t nameCount, Names names,
                                   int32_t* counts);
    int32_t doSpellHyphenateWord(QVDoc doc, QSText word, Names names, int32_t nameCount,
                                 HyphenationRecord*** records);
    QSText doSpellGetNextWord(QSText text, int32_t* start, int32_t* end, uint16_t flags);
    // The ways in which `doSpellGetNextWord` finds its answer.
    /// A call that goes on with a walk: read from `from` on, a piece at a time.
    QSText NextWordInPieces(QSText text, const TextUnits& units, size_t from, int32_t* start,
                            int32_t* end, uint16_t flags);
    /// Worked out on a copy of all the text.
    static QSText NextWordOfWholeText(QSText text, int32_t* start, int32_t* end, uint16_t flags);
    /// Any other call: the same, noting how the conversion of all of the text relates to the
    /// host's units, so that the calls that go on from it may read pieces.
    QSText NextWordFromTheHead(QSText text, int32_t* start, int32_t* end, uint16_t flags);
    // What those ways share.
    /// The host's units of the walk's latest text as the positions count them, when they are
    /// `raw` and the conversion of all the text has them as they are.
    std::optional<TextUnits> WalkedUnits(const char16_t* raw) const;
    /// Records where the word that a call hands out ends, for the next call to go on from; answers
    /// the word.
    QSText RecordAnswer(const TextUnits& units, QSText word, const int32_t* end);
    /// The scanner's next word, with its range.
    static QSText NextWord(Scanner& scanner, int32_t* start, int32_t* end, uint16_t flags);

    bool doSpellDomainNames(char*** names, int32_t* count);
    bool doSpellAddDomain(SpellCheckParam* domain);
    bool doSpellRemoveDomain(SpellCheckParam* domain);

    bool doSpellUserWords(QSBool added, char*** words, int32_t* count);
    bool doSpellAddWord(const char* word);
    bool doSpellRemoveWord(const char* word);
    bool doSpellIgnoreAll(QVDoc doc, const char* word);

    bool doSpellDictionaryNames(char*** names, int32_t* count);
    bool doSpellUserDictionaryOrder(char*** names, int32_t* count);
    bool doSpellGetDocDictionaryOrder(QVDoc doc, char*** names, int32_t* count);
    bool doSpellSetDocDictionaryOrder(QVDoc doc, Names names, int32_t count);
    bool doSpellLanguages(char*** codes, int32_t* count);
    bool doSpellUserLanguageOrder(char*** codes, int32_t* count);
    bool doSpellGetDocLanguageOrder(QVDoc doc, char*** codes, int32_t* count);
    bool doSpellSetDocLanguageOrder(QVDoc doc, Names codes, int32_t count);

    bool doSpellAddDictionary(const char*, const char*, QSBool) { return false; }
    bool doSpellRemoveDictionary(const char*) { return false; }
    bool doSpellCustomDictionaryClose(QSText name);
    bool doSpellCustomDictionaryCreate(QSText name, QSText language, QSBool show);
    bool doSpellCustomDictionaryDelete(QSText name);
    bool doSpellCustomDictionaryExport(QSText name, QSPathName folder, void* reserved);
    bool doSpellCustomDictionaryOpen(QSText name, QSPathName file, QSBool show);

    /// The next word worth checking; none at the end of the text.
    static CEStr GetNextWord(Scanner& scanner) { return scanner.GetNextWord(true); }
    /// Moves the scanner on to the next word that is neither accepted nor ignored, if there is one.
    bool CheckNextWord(Scanner& scanner, QVDoc doc, const _ArrayRec* dictionaries) const;
    int32_t CountKnownWords(const _EStrRec* text, const char* dictionary) const;

    using OrderGetter = void (ISpellDoc::*)(QVDoc, miVector<CEStr>*, eSpellSearchOrder);
    bool GetOrder(OrderGetter get, QVDoc doc, eSpellSearchOrder order, char*** out, int32_t* count);
    /// False, with nothing cleared, when the list that is to follow is unfit.
    bool ClearOrder(QVDoc doc, Names names, int32_t count);

    bool InitSpelling();

    ISpellDomain* mDomains = nullptr;
    DictionaryCache mDictionaries;
    ReadExtent mTextExtent;
    ReadExtent mWordExtent;
    ConvertedHead mWordHead;
};

/// A caller's PDF text string; null is empty.
inline CEStr FromCaller(const char* string)
{
    return EStrNewImpl(string, EStrEncoding::kBest);
}

/// Gives a caller the list, null when it is empty, and its size. Answers whether it has any item.
bool HandOverList(const miVector<CEStr>& strings, char*** out, int32_t* count);
