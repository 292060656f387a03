/*
 * Walks the words of the checked text and stops at each one that needs the user's answer, which
 * then comes back as a call to one of the answering methods. These take the current word out of
 * mWord, so a second answer to the same word finds nothing to do. Ignored words and changes that
 * hold everywhere are kept in the document state, where CheckNextWord looks them up.
 */
#include "ui/spell_check/run.h"

#include "hostapi/active_document.h"

SpellCheckRun::SpellCheckRun(ISpeller& speller, QVDoc doc)
    : mSpeller(speller), mDocumentState(*SpellDocGet()), mDocument(doc)
{
    SetActiveQVDoc(doc);
}

SpellCheckRun::~SpellCheckRun()
{
    // Without a document the key is this object's address, which a later run may get again. Its
    // words must go, or that run would inherit them.
    if (!mDocument)
        mDocumentState.removeDocInfo(StateKey());
    SetActiveQVDoc(nullptr);
}

void SpellCheckRun::setDictionaryArray(const _ArrayRec* names)
{
    miVector<CEStr> known;
    for (int16_t index = 0; index < ArrayGetCount(names); ++index) {
        CEStr name(static_cast<const char*>(ArrayGetItem(names, index)), EStrEncoding::kBest);
        if (mSpeller.IsDictionary(name))
            known.push_back(std::move(name));
    }
    setDictionaryArray(known);
}

void SpellCheckRun::setDictionaryArray(const miVector<CEStr>& names)
{
    NameArray copies;
    for (const CEStr& name : names)
        copies.addCopy(EStrGetBytes(name));
    // If none of the given names is known, the list is empty here and the former dictionaries
    // stay.
    if (!copies.empty())
        mDictionaries = std::move(copies);
}

void SpellCheckRun::AssureDictionaries()
{
    if (!mDictionaries.empty())
        return;
    miVector<CEStr> order;
    mDocumentState.getDictionaryOrder(mDocument, &order, kDocumentThenUserOrder);
    setDictionaryArray(order);
}

void SpellCheckRun::Restart()
{
    TakeWord();
    mFoundAnything = false;
    mText.Restart();
}

CheckResult SpellCheckRun::CheckNextWord()
{
    TakeWord();
    const CEStr replacement(EStrEncoding::kUCS2);
    while (CEStr word = mText.GetNextWord()) {
        // Remembered changes come before the ignored words and the speller. Once "teh" is to
        // become "the" everywhere, each later "teh" is replaced here without a stop.
        if (mDocumentState.isChange(StateKey(), word, replacement)) {
            mFoundAnything = true;
            mText.ReplaceWord(replacement);
        } else if (!mDocumentState.isIgnoredWord(StateKey(), word) &&
                   mSpeller.IsCorrect(word, nullptr, mDictionaries) == kWordNotAccepted) {
            mFoundAnything = true;
            mSpeller.FindAlternatives(word, &mSuggestions, mDictionaries);
            mWord = std::move(word);
            return kWordNotAccepted;
        }
    }
    return kWordAccepted;
}

void SpellCheckRun::IgnoreAll()
{
    if (const CEStr word = TakeWord())
        mDocumentState.addIgnoredWord(StateKey(), word);
}

void SpellCheckRun::Change(const _EStrRec* replacement, bool everywhere)
{
    const CEStr word = TakeWord();
    if (!word)
        return;
    // This only files the pair. Later occurrences change when CheckNextWord reaches them.
    if (everywhere)
        mDocumentState.addChange(StateKey(), word, replacement);
    mText.ReplaceWord(replacement);
}

void SpellCheckRun::AddWord(corvix::IDictionary* dictionary)
{
    if (const CEStr word = TakeWord()) {
        // The scanner steps back so that the next check meets the word again, now judged with the
        // dictionary that took it.
        mText.RescanWord();
        mSpeller.AddWord(word, dictionary);
    }
}

void SpellCheckRun::Edit(const std::optional<TextEdit>& edit)
{
    TakeWord();
    mFoundAnything = true;
    if (edit)
        mText.ApplyEdit(*edit);
    else
        mText.Rescan();
}

void SpellCheckRun::Finish()
{
    TakeWord();
    mText.Finish();
}

CEStr SpellCheckRun::TakeWord()
{
    mSuggestions.Clear();
    return std::move(mWord);
}
