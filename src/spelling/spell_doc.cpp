/*
 * Keeps a record for each document in a map, behind one object made on demand. Writers go through
 * getDocInfo, which makes a missing record, while readers go through InfoOf, which falls back to a
 * shared empty one, so that these reads leave no record behind. An order is stored as dictionary
 * names; a rule, addDictionary or addLanguage, filters or translates each name when the order is
 * read. Edits of an order and the removal of a record raise gDictionaryRevision.
 */
#include "spelling/spell_doc.h"

#include "common/dual_string.h"
#include "spelling/hand_over.h"
#include "spelling/revision.h"
#include "spelling/speller.h"
#include "spelling/string_list.h"
#include "spelling/upcalls.h"

#include <tuple>
#include <utility>

namespace {

using Order = miVector<CEStr>;

/// Puts a dictionary into an order, by its name or by its language, unless it is gone or there.
using AddRule = void (*)(Order& order, const _EStrRec* dictionaryName);

void addDictionary(Order& order, const _EStrRec* name)
{
    ISpeller* speller = SpellerGet();
    if (speller && speller->IsDictionaryName(name))
        AppendOnce(order, name);
}

// Goes from the name to its language code and back to a dictionary, so a code is added only while
// some dictionary still serves it. Two dictionaries of one language give its code once.
void addLanguage(Order& order, const _EStrRec* name)
{
    ISpeller* speller = SpellerGet();
    CQSText code;
    CEStr mainName;
    if (speller && speller->GetLanguageFromDictionaryName(code, name, kAnyDictionary) &&
        speller->GetDictionaryNameFromLanguage(code, mainName))
        AppendOnce(order, code.toEStr());
}

// The enumeration takes a plain function and an untyped pointer, so the rule is fixed as a
// template argument and the pointer is left free to carry the order.
template <AddRule add>
bool AddStored(const CQSText& name, uint16_t, bool, void* order)
{
    add(*static_cast<Order*>(order), name.toEStr());
    return false;
}

// Falls back on the current dictionary only when the order is still empty. Items that came from
// the document, or that the caller's list held before, are enough to keep it out.
template <AddRule add>
void AssureOne(Order& order)
{
    if (ISpeller* speller = SpellerGet(); speller && order.empty())
        add(order, speller->getDictionaryName(kAnyDictionary));
}

constexpr DictionaryOrderProc DictEnumProc = AddStored<addDictionary>;
constexpr DictionaryOrderProc LanguageEnumProc = AddStored<addLanguage>;
constexpr auto assureOneDictionary = AssureOne<addDictionary>;
constexpr auto assureOneLanguage = AssureOne<addLanguage>;

HostBlock<KVVal[]> ToScriptValues(const Order& order, KVContext context, int32_t* count)
{
    auto values = NewScriptStrings(context, order);
    *count = static_cast<int32_t>(order.size());
    return values;
}

class CSpellDoc final : public ISpellDoc {
public:
    void addChange(QVDoc doc, const _EStrRec* word, const _EStrRec* replacement) override
    {
        // A second change for the same word replaces the first.
        getDocInfo(doc).changes.insert_or_assign(CEStr(word), CEStr(replacement));
    }

    bool isChange(QVDoc doc, const _EStrRec* word, _EStrRec* replacement) override
    {
        const auto& changes = InfoOf(doc).changes;
        const auto change = changes.find(word);
        if (change == changes.end())
            return false;
        EStrAssign(replacement, change->second);
        return true;
    }

    bool addIgnoredWord(QVDoc doc, const _EStrRec* word) override
    {
        return AppendOnce(getDocInfo(doc).ignoredWords, word);
    }

    bool isIgnoredWord(QVDoc doc, const _EStrRec* word) override
    {
        return Holds(InfoOf(doc).ignoredWords, word);
    }

    int32_t getIgnoredWords(QVDoc doc, miVector<CEStr>* out) override
    {
        *out = InfoOf(doc).ignoredWords;
        return static_cast<int32_t>(out->size());
    }

    bool addDictionaryOrderItem(QVDoc doc, const char* name) override
    {
        ISpeller* speller = SpellerGet();
        const CEStr item = EStrNewImpl(name, EStrEncoding::kBest);
        if (!speller || !speller->IsDictionaryName(item))
            return false;
        // The name is stored even if the order has it already; the rules drop repeats when the
        // order is read.
        AppendToOrder(doc, item);
        return true;
    }

    bool addLanguageOrderItem(QVDoc doc, const CQSText& code) override
    {
        ISpeller* speller = SpellerGet();
        CEStr name;
        if (!doc || !speller || !speller->GetDictionaryNameFromLanguage(code, name))
            return false;
        // What is stored is the dictionary's name and not the code, because both orders are read
        // from this one list.
        AppendToOrder(doc, name);
        return true;
    }

    void clearDictionaryOrder(QVDoc doc) override
    {
        // The test keeps clearing from making a record for a document that has none. The revision
        // goes up either way.
        if (knownDoc(doc))
            getDocInfo(doc).order.clear();
        ++gDictionaryRevision;
    }

    void getDictionaryOrder(QVDoc doc, Order* out, eSpellSearchOrder order) override
    {
        // The document's names go in first, so they come before the user's, and a user's name that
        // repeats one of them adds nothing.
        AddOwnOrder(doc, *out, order, addDictionary);
        if (order & kUserOrder) {
            EnumUserDictionaryOrder(DictEnumProc, out);
            assureOneDictionary(*out);
        }
    }

    void getLanguageOrder(QVDoc doc, Order* out, eSpellSearchOrder order) override
    {
        AddOwnOrder(doc, *out, order, addLanguage);
        if (order & kUserOrder) {
            EnumUserDictionaryOrder(LanguageEnumProc, out);
            assureOneLanguage(*out);
        }
    }

    void getDictionaryOrder(QVDoc doc, _ArrayRec* out, eSpellSearchOrder order) override
    {
        Order names;
        getDictionaryOrder(doc, &names, order);
        for (const CEStr& name : names) {
            // The block is released only after the array has taken the pointer, so it is still
            // freed here if adding throws.
            HostBlock<char> copy = miCopyStrImpl(EStrGetBytes(name));
            ArrayAddItem(out, copy.get());
            std::ignore = copy.release();
        }
    }

    HostBlock<KVVal[]> getDictionaryOrder(QVDoc doc, KVContext context, int32_t* count,
                                          eSpellSearchOrder order) override
    {
        Order names;
        getDictionaryOrder(doc, &names, order);
        return ToScriptValues(names, context, count);
    }

    HostBlock<KVVal[]> getLanguageOrder(QVDoc doc, KVContext context, int32_t* count,
                                        eSpellSearchOrder order) override
    {
        Order codes;
        getLanguageOrder(doc, &codes, order);
        return ToScriptValues(codes, context, count);
    }

    SpellDocInfo& getDocInfo(QVDoc doc) override
    {
        SpellDocInfo& info = mDocuments[doc];
        info.document = doc;
        return info;
    }

    void removeDocInfo(QVDoc doc) override
    {
        mDocuments.erase(doc);
        ++gDictionaryRevision;
    }

private:
    bool knownDoc(QVDoc doc) const { return doc && mDocuments.contains(doc); }

    /// For reading: a document that is not known has an empty record.
    const SpellDocInfo& InfoOf(QVDoc doc) const
    {
        // The empty record is const and shared by all unknown documents, so nothing may be written
        // through this reference.
        return knownDoc(doc) ? mDocuments.at(doc) : mNothing;
    }

    void AppendToOrder(QVDoc doc, const _EStrRec* name)
    {
        getDocInfo(doc).order.emplace_back(name);
        ++gDictionaryRevision;
    }

    void AddOwnOrder(QVDoc doc, Order& out, eSpellSearchOrder order, AddRule add) const
    {
        if (order & kDocumentOrder) {
            for (const CEStr& name : InfoOf(doc).order)
                add(out, name);
        }
    }

    miMap<QVDoc, SpellDocInfo> mDocuments;
    const SpellDocInfo mNothing{};
};

CSpellDoc* gCSpellDoc = nullptr;

} // namespace

ISpellDoc* SpellDocGet()
{
    SpellDocInit();
    return gCSpellDoc;
}

void SpellDocInit()
{
    if (!gCSpellDoc)
        gCSpellDoc = std::make_unique<CSpellDoc>().release();
}

void SpellDocTerm()
{
    // The global is null before the records are destroyed, and a later SpellDocGet starts again
    // with an empty map.
    const std::unique_ptr<CSpellDoc> state(std::exchange(gCSpellDoc, nullptr));
}

void SpellDocDidClose(QVDoc doc)
{
    // Looks at the global directly, as SpellDocGet would make the state just to remove nothing
    // from it.
    if (doc && gCSpellDoc)
        gCSpellDoc->removeDocInfo(doc);
}
