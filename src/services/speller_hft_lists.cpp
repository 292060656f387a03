// The selectors that read and change word lists, orders and custom dictionaries.
#include "common/path_name.h"
#include "services/speller_hft_imp.h"
#include "spelling/conversions.h"

bool SpellerHFT::doSpellUserWords(QSBool added, char*** words, int32_t* count)
{
    if (!words || !count)
        return false;
    *words = nullptr;
    *count = 0;
    if (InitSpelling())
        mSpeller->getUserWords(words, count, added ? kAddedWords : kExcludedWords, nullptr);
    return *count > 0;
}

bool SpellerHFT::doSpellAddWord(const char* word)
{
    return !ToText(word).isEmpty() && InitSpelling() && mSpeller->AddWord(word, nullptr);
}

bool SpellerHFT::doSpellRemoveWord(const char* word)
{
    return !ToText(word).isEmpty() && InitSpelling() && mSpeller->RemoveWord(word, nullptr);
}

bool SpellerHFT::doSpellIgnoreAll(QVDoc doc, const char* word)
{
    const CEStr ignored = FromCaller(word);
    return doc && !EStrIsNull(ignored) && InitSpelling() && mSpellDoc->addIgnoredWord(doc, ignored);
}

bool SpellerHFT::doSpellDictionaryNames(char*** names, int32_t* count)
{
    return names && count && InitSpelling() && HandOverList(DictionaryNames(), names, count);
}

bool SpellerHFT::doSpellLanguages(char*** codes, int32_t* count)
{
    return codes && count && InitSpelling() && HandOverList(Languages(), codes, count);
}

bool SpellerHFT::doSpellUserDictionaryOrder(char*** names, int32_t* count)
{
    return GetOrder(&ISpellDoc::getDictionaryOrder, nullptr, kUserOrder, names, count);
}

bool SpellerHFT::doSpellUserLanguageOrder(char*** codes, int32_t* count)
{
    return GetOrder(&ISpellDoc::getLanguageOrder, nullptr, kUserOrder, codes, count);
}

bool SpellerHFT::doSpellGetDocDictionaryOrder(QVDoc doc, char*** names, int32_t* count)
{
    return doc && GetOrder(&ISpellDoc::getDictionaryOrder, doc, kDocumentOrder, names, count);
}

bool SpellerHFT::doSpellGetDocLanguageOrder(QVDoc doc, char*** codes, int32_t* count)
{
    return doc && GetOrder(&ISpellDoc::getLanguageOrder, doc, kDocumentOrder, codes, count);
}

bool SpellerHFT::GetOrder(OrderGetter get, QVDoc doc, eSpellSearchOrder order, char*** out,
                          int32_t* count)
{
    if (!out || !count || !InitSpelling())
        return false;
    *out = nullptr;
    *count = 0;
    miVector<CEStr> entries;
    (mSpellDoc->*get)(doc, &entries, order);
    return HandOverList(entries, out, count);
}

bool SpellerHFT::doSpellSetDocDictionaryOrder(QVDoc doc, Names names, int32_t count)
{
    if (!ClearOrder(doc, names, count))
        return false;
    for (const char* name : NamesGiven(names, count))
        mSpellDoc->addDictionaryOrderItem(doc, name);
    return true;
}

bool SpellerHFT::doSpellSetDocLanguageOrder(QVDoc doc, Names codes, int32_t count)
{
    if (!ClearOrder(doc, codes, count))
        return false;
    for (const char* code : NamesGiven(codes, count))
        mSpellDoc->addLanguageOrderItem(doc, ToText(code));
    return true;
}

bool SpellerHFT::ClearOrder(QVDoc doc, Names names, int32_t count)
{
    if (!doc || (count > 0 && !names) || !InitSpelling())
        return false;
    mSpellDoc->clearDictionaryOrder(doc);
    return true;
}

bool SpellerHFT::doSpellCustomDictionaryClose(QSText name)
{
    const CQSText text(name);
    return !text.isEmpty() && InitSpelling() && mSpeller->customDictionaryClose(text);
}

bool SpellerHFT::doSpellCustomDictionaryCreate(QSText name, QSText language, QSBool show)
{
    const CQSText text(name);
    return !text.isEmpty() && InitSpelling() &&
           mSpeller->customDictionaryCreate(text, CQSText(language), show != 0);
}

bool SpellerHFT::doSpellCustomDictionaryDelete(QSText name)
{
    const CQSText text(name);
    return !text.isEmpty() && InitSpelling() && mSpeller->customDictionaryDelete(text);
}

bool SpellerHFT::doSpellCustomDictionaryExport(QSText name, QSPathName folder, void* reserved)
{
    const CQSText text(name);
    CQSPathName path(folder);
    if (text.isEmpty() || !path.isExistingFolder() || !InitSpelling())
        return false;
    path.appendFile(name);
    return path.path() && mSpeller->customDictionaryExport(text, path, reserved);
}

bool SpellerHFT::doSpellCustomDictionaryOpen(QSText name, QSPathName file, QSBool show)
{
    const CQSText text(name);
    return !text.isEmpty() && file && InitSpelling() &&
           mSpeller->customDictionaryOpen(text, CQSPathName(file), show != 0);
}
