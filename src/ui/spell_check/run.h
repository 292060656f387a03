// One run of the interactive check, without its window: finds the next word to ask the user about,
// and carries out the answer.
#pragma once

#include "common/array.h"
#include "spelling/alternatives.h"
#include "spelling/spell_doc.h"
#include "spelling/speller.h"
#include "ui/spell_check/checked_text.h"

class SpellCheckRun {
public:
    /// While it lives `doc` is the active document, and what is ignored or changed everywhere is
    /// remembered for that. Without a document it is remembered for the run.
    SpellCheckRun(ISpeller& speller, QVDoc doc);
    SpellCheckRun(const SpellCheckRun&) = delete;
    SpellCheckRun& operator=(const SpellCheckRun&) = delete;
    ~SpellCheckRun();

    ISpeller& Speller() const { return mSpeller; }
    QVDoc Document() const { return mDocument; }
    CheckedText& Text() { return mText; }

    /// The first takes only names that the speller knows. Neither lets the dictionaries be replaced
    /// by none.
    void setDictionaryArray(const _ArrayRec* names);
    void setDictionaryArray(const miVector<CEStr>& names);
    const _ArrayRec* getDictionaryArray() const { return mDictionaries; }
    /// Takes the document's order, unless dictionaries were set.
    void AssureDictionaries();

    /// A run always walks every domain, so no choice of them is kept.
    void setDomainArray(const _ArrayRec*) {}
    const _ArrayRec* getDomainArray() const { return nullptr; }

    /// Begins a new check of the source.
    void Restart();
    /// Goes on to the next misspelled word, making on its way the changes that hold everywhere.
    /// `kWordAccepted` when there is none.
    CheckResult CheckNextWord();
    /// Whether this check has met a misspelled word or an edit.
    bool HasFoundAnything() const { return mFoundAnything; }

    /// Null, and no suggestions, unless `CheckNextWord` has stopped at a word.
    const _EStrRec* CurrentWord() const { return mWord; }
    const Alternatives& Suggestions() const { return mSuggestions; }

    /// The answers. Each does nothing without a current word, and leaves none.
    void IgnoreAll();
    void Change(const _EStrRec* replacement, bool everywhere);
    /// The word is then checked again.
    void AddWord(corvix::IDictionary* dictionary);

    /// The end of an edit by hand, which may have changed nothing. The text is checked again.
    void Edit(const std::optional<TextEdit>& edit);
    void Finish();

private:
    CEStr TakeWord();
    /// What the document state files this run's words under.
    QVDoc StateKey() { return mDocument ? mDocument : reinterpret_cast<QVDoc>(this); }

    ISpeller& mSpeller;
    ISpellDoc& mDocumentState;
    QVDoc mDocument;
    NameArray mDictionaries;
    CheckedText mText;

    CEStr mWord;
    Alternatives mSuggestions;
    bool mFoundAnything = false;
};
