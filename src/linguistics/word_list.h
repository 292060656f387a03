// The added or the excluded words of a dictionary.
#pragma once

#include "linguistics/uni_string.h"

namespace corvix {

class IWordList {
public:
    /// Fetches the word of a position from the engine once, when it is first read.
    class Iterator {
    public:
        /// At no position: it can only be assigned to.
        Iterator() = default;
        explicit Iterator(void* position) : mPosition(position) {}

        const LM_UniString& operator*();
        const LM_UniString* operator->() { return &**this; }
        Iterator& operator++();
        Iterator operator++(int);

        /// The engine alone decides equality.
        friend bool operator==(const Iterator& a, const Iterator& b);
        friend bool operator!=(const Iterator& a, const Iterator& b);

    private:
        void* mPosition = nullptr;
        bool mCached = false;
        LM_UniString mWord;
    };

    virtual ~IWordList() = default;

    virtual Iterator begin() = 0;
    virtual Iterator end() = 0;
    virtual void insert(const LM_UniString& word) = 0;
    virtual void erase(const LM_UniString& word) = 0;
    virtual void clear() = 0;
};

} // namespace corvix
