// What adding, deleting and changing a word do to one of a dictionary's two lists.
#pragma once

#include "spelling/speller.h"

/// The operations answer whether they changed anything. With an empty word, or without a
/// dictionary, they do not.
class EditedList {
public:
    EditedList(ISpeller& speller, corvix::IDictionary* dictionary, WordType kind)
        : mSpeller(speller), mDictionary(dictionary), mKind(kind)
    {
    }

    bool Contains(const CQSText& word) const;

    /// Makes the word accepted or refused, as the list's words are. It is listed only where the
    /// language does not see to that already. A word of another script is refused with an alert.
    bool AddWord(const CQSText& word);
    /// Leaves the word to the language again, and never puts it on the other list.
    bool RemoveWord(const CQSText& word);
    /// The old word goes only once the new one has been taken.
    bool ChangeWord(const CQSText& oldWord, const CQSText& newWord);

private:
    bool Admits(const CQSText& word) const;
    bool Settle(const CQSText& word);

    ISpeller& mSpeller;
    corvix::IDictionary* mDictionary;
    WordType mKind;
};
