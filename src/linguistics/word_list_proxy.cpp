#include "linguistics/word_list_proxy.h"

#include "linguistics/lm_exception.h"

#include <zeltrix/linguistic.h>

namespace corvix {

IWordList::Iterator IWordListProxy::begin()
{
    return Iterator(LMWordList_IteratorBegin(mHandle));
}

IWordList::Iterator IWordListProxy::end()
{
    return Iterator(LMWordList_IteratorEnd(mHandle));
}

void IWordListProxy::insert(const LM_UniString& word)
{
    ThrowIfFailed(LMWordList_Insert(mHandle, word.data()), "Unable to insert into the word list");
}

void IWordListProxy::erase(const LM_UniString& word)
{
    ThrowIfFailed(LMWordList_Erase(mHandle, word.data()),
                  "Unable to erase word from the word list");
}

void IWordListProxy::clear()
{
    ThrowIfFailed(LMWordList_Clear(mHandle), "Unable to clear the word list");
}

} // namespace corvix
