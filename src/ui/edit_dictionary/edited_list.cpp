#include "ui/edit_dictionary/edited_list.h"

#include "ui/dialog_support.h"

#include <glib.h>

#include <algorithm>

namespace {

CEStr ToUCS2(const CQSText& word)
{
    return word.toEStr(EStrEncoding::kUCS2);
}

bool SameButForCase(const CQSText& a, const CQSText& b)
{
    return std::ranges::equal(a.units(), b.units(), {}, g_unichar_tolower, g_unichar_tolower);
}

} // namespace

bool EditedList::Contains(const CQSText& word) const
{
    return mSpeller.userDictContainsWord(mDictionary, ToUCS2(word), mKind);
}

bool EditedList::AddWord(const CQSText& word)
{
    return Admits(word) && Settle(word);
}

bool EditedList::RemoveWord(const CQSText& word)
{
    // The speller's `RemoveWord` would go on to exclude a word that is still accepted: by another
    // dictionary, or in another case. Its `AddWord` would add one that is still refused.
    return !word.isEmpty() && mSpeller.RemoveFromUserDict(mDictionary, ToUCS2(word), mKind);
}

bool EditedList::ChangeWord(const CQSText& oldWord, const CQSText& newWord)
{
    if (oldWord.isEmpty() || oldWord == newWord || !Admits(newWord))
        return false;
    if (Contains(newWord))
        return RemoveWord(oldWord);

    // The old word covers its capitalised forms, so that the speller sees no need to list them.
    const bool taken =
        Settle(newWord) || (SameButForCase(oldWord, newWord) &&
                            mSpeller.AddToUserDict(mDictionary, ToUCS2(newWord), mKind));
    if (taken)
        RemoveWord(oldWord);
    return taken;
}

bool EditedList::Admits(const CQSText& word) const
{
    return !word.isEmpty() && !RefuseOtherScript(ToUCS2(word)) && mDictionary;
}

bool EditedList::Settle(const CQSText& word)
{
    return mKind == kAddedWords ? mSpeller.AddWord(ToUCS2(word), mDictionary)
                                : mSpeller.RemoveWord(ToUCS2(word), mDictionary);
}
