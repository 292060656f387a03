// What is remembered about a document while it is open: the words to ignore, the changes to make
// everywhere, and its own order of dictionaries. None of it is ever stored.
#pragma once

#include "common/array.h"
#include "common/estr.h"
#include "common/memory.h"
#include "common/text.h"
#include "hostapi/owned.h"

#include <quil/script.h>

enum eSpellSearchOrder {
    kUserOrder = 1, ///< The user's stored order; failing that, the current language.
    kDocumentOrder = 2,
    kDocumentThenUserOrder = kDocumentOrder | kUserOrder,
};

struct SpellDocInfo {
    QVDoc document = nullptr;
    miVector<CEStr> ignoredWords;
    /// A word is found only in the encoding in which it was stored.
    miMap<CEStr, CEStr, CEStrLess> changes;
    /// Names of dictionaries, which stand for their languages too.
    miVector<CEStr> order;
};

/// Names and codes come and go as PDF text strings, also inside a `CEStr`. A null document has no
/// state to be read.
class ISpellDoc : public CmiAlloc {
public:
    virtual void addChange(QVDoc doc, const _EStrRec* word, const _EStrRec* replacement) = 0;
    /// False for a name that is no dictionary's.
    virtual bool addDictionaryOrderItem(QVDoc doc, const char* name) = 0;
    /// False when the word was ignored already.
    virtual bool addIgnoredWord(QVDoc doc, const _EStrRec* word) = 0;
    /// Replaces what `out` holds, and answers its size.
    virtual int32_t getIgnoredWords(QVDoc doc, miVector<CEStr>* out) = 0;
    /// Clears the language order too, which is the same list.
    virtual void clearDictionaryOrder(QVDoc doc) = 0;

    /// Appends the dictionaries that exist, each once. The array's new items are the caller's.
    virtual void getDictionaryOrder(QVDoc doc, miVector<CEStr>* out, eSpellSearchOrder order) = 0;
    virtual void getDictionaryOrder(QVDoc doc, _ArrayRec* out, eSpellSearchOrder order) = 0;
    /// Null for an empty order.
    virtual HostBlock<KVVal[]> getDictionaryOrder(QVDoc doc, KVContext context, int32_t* count,
                                                  eSpellSearchOrder order) = 0;

    /// Made when the document has none yet.
    virtual SpellDocInfo& getDocInfo(QVDoc doc) = 0;
    /// When the word is to be changed everywhere, `replacement` receives what it becomes.
    virtual bool isChange(QVDoc doc, const _EStrRec* word, _EStrRec* replacement) = 0;
    virtual bool isIgnoredWord(QVDoc doc, const _EStrRec* word) = 0;
    virtual void removeDocInfo(QVDoc doc) = 0;

    /// The same order by language codes. False for a language without a dictionary.
    virtual bool addLanguageOrderItem(QVDoc doc, const CQSText& code) = 0;
    virtual HostBlock<KVVal[]> getLanguageOrder(QVDoc doc, KVContext context, int32_t* count,
                                                eSpellSearchOrder order) = 0;
    virtual void getLanguageOrder(QVDoc doc, miVector<CEStr>* out, eSpellSearchOrder order) = 0;

    virtual ~ISpellDoc() = default;
};

/// Made on first use, and never null.
ISpellDoc* SpellDocGet();
void SpellDocInit();
void SpellDocTerm();

void SpellDocDidClose(QVDoc doc);
