// The text that is being checked, word by word, and its source, which is told of every change.
#pragma once

#include "common/estr.h"
#include "spelling/scanner.h"
#include "spelling/spell_domain.h"
#include "ui/spell_check/text_edit.h"

#include <quil/spell.h>

/// The text with each line end as one line feed.
std::u16string EOLadd(const _EStrRec* text);

/// At first its source is the active document, whose domains yield one text after another.
class CheckedText {
public:
    CheckedText();

    /// Makes a caller's PDF text string the only text.
    void setTextBuffer(const char* text);
    /// In UCS-2; null when it is empty.
    HostBlock<char> getTextBuffer() const;
    /// Null for none.
    void SetChangeProc(SpellTextChangeProc procedure, void* clientData);

    bool IsFromDocument() const { return mFromDocument; }
    std::u16string_view Units() const { return mUnits; }

    /// None when the source is at its end. Leaving a text commits it.
    CEStr GetNextWord();
    /// Where the word that was handed out last lies.
    TextRange WordRange() const;

    /// Go back to the start of the source, of the present text, and of the last word.
    void Restart();
    void Rescan();
    void RescanWord();

    /// The scan goes on after the replacement.
    void ReplaceWord(const _EStrRec* replacement);
    /// The scan starts the text again.
    void ApplyEdit(const TextEdit& edit);

    /// Hands a changed text back to its domain, and lets go of it. A caller's text stays.
    void CommitChanges();
    /// The same at the end of a check.
    void Finish();

private:
    bool FetchNextText();
    void Take(const _EStrRec* text);
    CEStr Buffer() const;
    void Replace(const TextEdit& edit);

    ISpellDomain& mDomains;
    std::string mDomainName;
    bool mFromDocument = true;
    SpellTextChangeProc mChangeProc = nullptr;
    void* mClientData = nullptr;

    std::u16string mUnits;
    uint16_t mLanguage = 0;
    uint16_t mCountry = 0;
    bool mDirty = false;

    /// Giving the scanner a long text again after each replaced word would cost too much. It keeps
    /// the copy that it has, in which the words ahead are the same, and `mGrowth` says how far they
    /// have moved since.
    Scanner mScanner;
    int32_t mGrowth = 0;
};
