// The properties of the object `spell`, and the two that documents get.
#include "services/script_object_imp.h"
#include "spelling/conversions.h"
#include "spelling/spell_domain.h"

// Answers false, not an error, when starting the spelling raises, when it reports failure or when
// there are no dictionaries. RequireAlive stands outside OrOnRaise, so its own raise still reaches
// the script.
void QKSpeller::doAvailable(const ScriptCall& call)
{
    call.RequireAlive();
    call.Answer(
        OrOnRaise(false, [&] { return InitSpelling() && mSpeller->numDictionaries() > 0; }));
}

void QKSpeller::doDictionaryNames(const ScriptCall& call)
{
    StartForProperty(call);
    call.Answer(DictionaryNames());
}

void QKSpeller::doLanguages(const ScriptCall& call)
{
    StartForProperty(call);
    call.Answer(Languages());
}

void QKSpeller::doDomainNames(const ScriptCall& call)
{
    // The domain list comes from SpellDomainGet and not from mSpeller, so this property doesn't
    // start the spelling as its neighbours do.
    call.RequireAlive();
    ISpellDomain* domains = SpellDomainGet();
    const HostBlock<KVVal[]> names = domains->kvvDomainNames(call.context);
    // A null block is raised as an error here and isn't answered as an empty list.
    if (!names)
        throw ScriptError(kKVErrorGeneral);
    call.Answer(names.get(), domains->numDomains());
}

void QKSpeller::doIgnoredWords(const ScriptCall& call)
{
    StartForProperty(call);
    miVector<CEStr> words;
    mSpellDoc->getIgnoredWords(getQVDoc(call.object), &words);
    call.Answer(words);
}

void QKSpeller::doDictionaryOrder(const ScriptCall& call)
{
    GetOrder(call, &ISpellDoc::getDictionaryOrder, kUserOrder);
}

void QKSpeller::doLanguageOrder(const ScriptCall& call)
{
    GetOrder(call, &ISpellDoc::getLanguageOrder, kUserOrder);
}

void QKSpeller::doGetDictionaryOrder(const ScriptCall& call)
{
    GetOrder(call, &ISpellDoc::getDictionaryOrder, kDocumentOrder);
}

void QKSpeller::doGetLanguageOrder(const ScriptCall& call)
{
    GetOrder(call, &ISpellDoc::getLanguageOrder, kDocumentOrder);
}

// Shared by the four order properties: `get` picks dictionaries or languages, `order` picks whose
// list. Only kDocumentOrder demands a document; for kUserOrder the getter receives a null one.
// `count` starts at 0 and the getter fills it in.
void QKSpeller::GetOrder(const ScriptCall& call, OrderGetter get, eSpellSearchOrder order)
{
    StartForProperty(call);
    QVDoc doc = order == kDocumentOrder ? RequireDocument(call, kKVErrorGeneral) : nullptr;
    int32_t count = 0;
    const HostBlock<KVVal[]> values = (mSpellDoc->*get)(doc, call.context, &count, order);
    call.Answer(values.get(), count);
}

void QKSpeller::doSetDictionaryOrder(const ScriptCall& call)
{
    SetOrder(call, [](ISpellDoc& state, QVDoc doc, const char* name) {
        return state.addDictionaryOrderItem(doc, name);
    });
}

void QKSpeller::doSetLanguageOrder(const ScriptCall& call)
{
    SetOrder(call, [](ISpellDoc& state, QVDoc doc, const char* code) {
        // Language codes go in as text objects, while dictionary names go in as plain C strings;
        // the lambdas hide that difference from SetOrder.
        return state.addLanguageOrderItem(doc, ToText(code));
    });
}

void QKSpeller::SetOrder(const ScriptCall& call, OrderAdder add)
{
    StartForProperty(call);
    QVDoc doc = RequireDocument(call, kKVErrorGeneral);
    // With no value to read, the call ends before anything is cleared.
    if (!call.value)
        return;
    mSpellDoc->clearDictionaryOrder(doc);

    const KVType type = KVValGetType(call.value);
    if (type == kKVArray) {
        // Items are added one by one in array order, and the first null or refused one raises. If
        // the second of three is refused, the first has already been added and the third is not
        // tried.
        ForEachString(call.context, KVValGetObject(call.value), [&](const char* item) {
            if (!item || !add(*mSpellDoc, doc, item))
                throw ScriptError(kKVErrorInvalidValue);
        });
    } else if (type == kKVString || type == kKVByteString) {
        // A lone string stands for a list of one.
        const char* item = KVValGetString(call.value, true);
        if (!item)
            throw ScriptError(kKVErrorInvalidValue);
        add(*mSpellDoc, doc, item);
    }
}
