/*
 * Yields the words of one text after another, from the document's domains or a caller's buffer,
 * and passes replacements back to that source. GetNextWord drains the scanner, then fetches the
 * next domain text, and each fetch commits the present text first. The scanner reads its own copy,
 * so after a replaced word the copy and mUnits differ, and mGrowth converts offsets between them.
 * ReplaceWord keeps the scan going on the old copy, while ApplyEdit gives the scanner a new one.
 */
#include "ui/spell_check/checked_text.h"

#include "common/string_ids.h"

std::u16string EOLadd(const _EStrRec* text)
{
    CQSText normalized(text);
    normalized.normalizeEndOfLineFast();
    return std::u16string(normalized.units());
}

CheckedText::CheckedText()
    : mDomains(*SpellDomainGet()),
      mDomainName(GetString(IDS_SCOPE_EVERYTHING).substr(0, kSpellDomainNameSize - 1))
{
}

void CheckedText::setTextBuffer(const char* text)
{
    CommitChanges();
    mFromDocument = false;
    Take(CEStr(text, EStrEncoding::kUCS2));
}

HostBlock<char> CheckedText::getTextBuffer() const
{
    return mUnits.empty() ? nullptr : miCopyStrImpl(EStrGetBytes(Buffer()));
}

void CheckedText::SetChangeProc(SpellTextChangeProc procedure, void* clientData)
{
    mChangeProc = procedure;
    mClientData = clientData;
}

CEStr CheckedText::GetNextWord()
{
    CEStr word = mScanner.GetNextWord(true);
    while (!word && FetchNextText())
        word = mScanner.GetNextWord(true);
    return word;
}

TextRange CheckedText::WordRange() const
{
    // If "teh" became "then", mGrowth is 1, and a word the scanner has at 20 to 24 lies at 21 to
    // 25 in mUnits.
    return TextRange{mScanner.GetStart(), mScanner.GetEnd()}.MovedBy(mGrowth);
}

bool CheckedText::FetchNextText()
{
    if (!mFromDocument)
        return false;

    // Take overwrites mUnits, so a changed text must reach its domain before the next one is asked
    // for.
    CommitChanges();
    const CEStr text(EStrEncoding::kUCS2);
    if (!mDomains.getNextBufferFromDomain(mDomainName.c_str(), text))
        return false;
    Take(text);
    return true;
}

void CheckedText::Take(const _EStrRec* text)
{
    mUnits = EOLadd(text);
    mLanguage = EStrGetLanguage(text);
    mCountry = EStrGetCountry(text);
    Rescan();
}

CEStr CheckedText::Buffer() const
{
    CEStr buffer = EStrNewFromUnits(mUnits);
    buffer.get()->language = mLanguage;
    buffer.get()->country = mCountry;
    return buffer;
}

void CheckedText::Restart()
{
    CommitChanges();
    if (mFromDocument)
        mDomains.reset();
    else
        Rescan();
}

void CheckedText::Rescan()
{
    // Dropped first: should the copy fail, no word of a former text is handed out.
    mScanner.SetBuffer(nullptr);
    mGrowth = 0;
    mScanner.SetBuffer(Buffer());
}

void CheckedText::RescanWord()
{
    // With its end put back to the word's start, the scanner meets the same word again. The copy
    // stays, so mGrowth still holds.
    mScanner.SetEnd(mScanner.GetStart());
}

void CheckedText::ReplaceWord(const _EStrRec* replacement)
{
    const TextEdit edit{WordRange(), EStrUnits(replacement)};
    Replace(edit);
    mGrowth += static_cast<int32_t>(edit.replacement.size()) - edit.range.Length();
}

void CheckedText::ApplyEdit(const TextEdit& edit)
{
    Replace(edit);
    Rescan();
}

void CheckedText::Replace(const TextEdit& edit)
{
    const CQSText replacement(edit.replacement);
    const TextRange range = edit.range;
    // The source is told before mUnits changes, because the range counts in the old text.
    if (mFromDocument)
        mDomains.change(mDomainName.c_str(), Buffer(), replacement, range.start, range.end);
    if (mChangeProc)
        IgnoreRaise([&] {
            CallForeign(mChangeProc, nullptr, replacement, range.start, range.end, mClientData);
        });

    mUnits.replace(range.start, range.Length(), edit.replacement);
    mDirty = true;
}

void CheckedText::CommitChanges()
{
    // A caller's text has no domain to go to and must stay for getTextBuffer.
    if (!mFromDocument)
        return;
    if (mDirty)
        mDomains.commitSpellChanges(mDomainName.c_str(), Buffer());
    mDirty = false;
    mUnits.clear();
    mScanner.SetBuffer(nullptr);
}

void CheckedText::Finish()
{
    CommitChanges();
    mDomains.resetSpellStartFlag();
}
