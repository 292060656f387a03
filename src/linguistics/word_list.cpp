#include "linguistics/word_list.h"

#include "linguistics/engine_memory.h"

#include <zeltrix/linguistic.h>

namespace corvix {
namespace {

constexpr int32_t kWordCapacity = 200;

} // namespace

const LM_UniString& IWordList::Iterator::operator*()
{
    if (!mCached) {
        TextBuffer<kWordCapacity> buffer{};
        int32_t capacity = kWordCapacity;
        mWord = LM_UniString(LMWordList_GetValue(mPosition, capacity, buffer.data()));
        mCached = true;
    }
    return mWord;
}

IWordList::Iterator& IWordList::Iterator::operator++()
{
    mCached = false;
    mPosition = LMWordList_IteratorNext(mPosition);
    return *this;
}

IWordList::Iterator IWordList::Iterator::operator++(int)
{
    Iterator before = *this;
    ++*this;
    return before;
}

bool operator==(const IWordList::Iterator& a, const IWordList::Iterator& b)
{
    return LMWordList_IteratorIsEqual(a.mPosition, b.mPosition) == 1;
}

bool operator!=(const IWordList::Iterator& a, const IWordList::Iterator& b)
{
    return LMWordList_IteratorIsEqual(a.mPosition, b.mPosition) == 0;
}

} // namespace corvix
