// The methods of the object `spell` that check words and keep the user's word lists.
#include "services/plain_word.h"
#include "services/script_object_imp.h"
#include "spelling/alternatives.h"
#include "spelling/conversions.h"

#include <algorithm>
#include <optional>
#include <span>

void QKSpeller::doCheck(const ScriptCall& call)
{
    // The document is required before the spelling starts and the arguments are parsed, so a call
    // without one fails with kKVErrorNotSupported whatever its arguments are.
    QVDoc doc = RequireDocument(call, kKVErrorNotSupported);
    StartForMethod();
    KVObject domainArray = nullptr;
    KVObject dictionaryArray = nullptr;
    call.Parse(Optional("aDomain", &domainArray), Optional("aDictionary", &dictionaryArray));
    const NameArray domains = call.Names(domainArray, "aDomain");
    const NameArray dictionaries = call.Names(dictionaryArray, "aDictionary");

    // Only a raise within the check itself turns into false. Errors in the arguments were raised
    // above and still reach the script.
    call.Answer(OrOnRaise(false, [&] { return mSpeller->Check(doc, domains, dictionaries); }));
}

// Answers the corrected text, or null when the given text is empty, when the check raises or when
// it hands back nothing. The script can't tell these three apart.
void QKSpeller::doCheckText(const ScriptCall& call)
{
    QVDoc doc = RequireDocument(call, kKVErrorNotSupported);
    StartForMethod();
    const char* text = nullptr;
    KVObject dictionaryArray = nullptr;
    call.Parse(Required("cText", &text), Optional("aDictionary", &dictionaryArray));
    if (EStrIsNull(FromScript(text)))
        return call.AnswerNull();
    const NameArray dictionaries = call.Names(dictionaryArray, "aDictionary");

    HostBlock<char> corrected;
    // After a raise `corrected` is still empty, so the test below covers failure as well as an
    // empty result.
    IgnoreRaise([&] { corrected = mSpeller->CheckText(doc, text, dictionaries); });
    if (EStrIsNull(FromScript(corrected.get())))
        return call.AnswerNull();
    KVValSetString(call.value, corrected.get());
}

// Answers null for a word that is accepted, else an array. The array holds the suggestions, or one
// empty string when there are none, so a refused word is never mistaken for an accepted one.
void QKSpeller::doCheckWord(const ScriptCall& call)
{
    StartForMethod();
    const char* word = nullptr;
    KVObject dictionaryArray = nullptr;
    // The parsed arguments are kept because a look-up in them tells below whether aDictionary was
    // passed at all.
    const auto parsed =
        call.Parse(Required("cWord", &word), Optional("aDictionary", &dictionaryArray));
    // A plain word, as nearly every word is, needs no encoded string unless it is refused.
    const PlainWord plain(word);
    // No units means that the word isn't plain. A null or empty encoded string then ends the call
    // with null, before any dictionary is looked at.
    const bool isPlain = !plain.Units().empty();
    CEStr checked = isPlain ? CEStr() : FromScript(word);
    if (!isPlain && EStrIsNull(checked))
        return call.AnswerNull();
    // Without names the list is the order's, filled in for this call.
    std::optional<NameArray> order;
    // At most one of `order` and `given` gets filled. Both are declared out here because
    // `dictionaries` points into the filled one and is used until the suggestions have been found.
    std::optional<ScriptNames::Reading> given;
    if (KVFindArg(parsed.data(), "aDictionary"))
        given.emplace(mCheckedNames.Read(call, dictionaryArray, "aDictionary"));
    else
        mSpellDoc->getDictionaryOrder(getQVDoc(call.object), order.emplace(),
                                      kDocumentThenUserOrder);
    const _ArrayRec* dictionaries = given ? *given : order->get();

    if (isPlain ? Accepts(plain.Units(), dictionaries) : Accepts(checked, dictionaries))
        return call.AnswerNull();
    // FindAlternatives takes the encoded string, which a plain word has gone without so far.
    if (isPlain)
        checked = FromScript(word);
    Alternatives suggestions;
    mSpeller->FindAlternatives(checked, &suggestions, dictionaries);
    if (suggestions.GetEntriesCount() > 0)
        return call.Answer(suggestions.Entries());
    KVVal blank = KVValNewString(call.context, true, "");
    call.Answer(&blank, 1);
}

void QKSpeller::doAddWord(const ScriptCall& call)
{
    StartForMethod();
    const char* word = nullptr;
    const char* name = nullptr;
    call.Parse(Required("cWord", &word), Optional("cName", &name));
    ScriptCall::RequirePrivilege(true);
    // The tests run from left to right: an empty word or an unknown dictionary name answers false
    // without AddWord being called.
    call.Answer(!ToText(word).isEmpty() && IsUserDictionary(name) && mSpeller->AddWord(word, name));
}

void QKSpeller::doRemoveWord(const ScriptCall& call)
{
    StartForMethod();
    const char* word = nullptr;
    const char* name = nullptr;
    call.Parse(Required("cWord", &word), Optional("cName", &name));
    // Removing can erase what the user added, or exclude a word the language knows.
    ScriptCall::RequirePrivilege(true);
    call.Answer(!ToText(word).isEmpty() && IsUserDictionary(name) &&
                mSpeller->RemoveWord(word, name));
}

void QKSpeller::doIgnoreAll(const ScriptCall& call)
{
    StartForProperty(call);
    QVDoc doc = RequireDocument(call, kKVErrorGeneral);
    const char* word = nullptr;
    call.Parse(Required("cWord", &word));
    const CEStr ignored = FromScript(word);
    // An empty word answers false and leaves the document's ignored words as they were.
    call.Answer(!EStrIsNull(ignored) && mSpellDoc->addIgnoredWord(doc, ignored));
}

// Lists the added words unless bAdded is false, in which case it lists the excluded ones. Without
// a name it reads the current dictionary; a name that SetLanguage refuses answers null.
void QKSpeller::doUserWords(const ScriptCall& call)
{
    StartForMethod();
    const char* name = nullptr;
    QSBool added = true;
    call.Parse(Optional("cName", &name), Optional("bAdded", &added));
    // A named dictionary becomes the current one, and its language the current language.
    if (const CEStr dictionary = FromScript(name);
        !EStrIsNull(dictionary) && !mSpeller->SetLanguage(dictionary))
        return call.AnswerNull();

    char** list = nullptr;
    int32_t count = 0;
    mSpeller->getUserWords(&list, &count, added ? kAddedWords : kExcludedWords, nullptr);
    // The list and its strings are separate allocations: this block owns only the array of
    // pointers.
    const HostBlock<char*[]> array(list);
    const std::span items(list, size_t(count));
    // Declared after `array` so that it runs first on the way out: the strings are freed through
    // the pointers while the array still exists. Being tied to the scope, it also frees them if
    // copying the words below raises.
    const OnExit freeItems([&] { std::ranges::for_each(items, QSIfNotNullFree); });

    miVector<CEStr> words;
    for (const char* item : items)
        words.emplace_back(item, EStrEncoding::kBest);
    call.Answer(words);
}

// An empty name passes, as it stands for no particular dictionary. It asks mSpeller, so callers
// start the spelling first.
bool QKSpeller::IsUserDictionary(const char* name) const
{
    const CEStr dictionary = FromScript(name);
    return EStrIsNull(dictionary) || mSpeller->IsDictionaryName(dictionary);
}
