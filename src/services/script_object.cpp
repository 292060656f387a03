/*
 * Puts the object `spell` into a script context and routes its members to a `QKSpeller`. The host
 * calls a plain function made by `Method` or `Property`; `Run` then finds the speller, calls the
 * member with a `ScriptCall` and turns exceptions into script errors. `QKSSpellerInit` stores the
 * speller on the global object and `QKSSpellerTerm` takes it back and destroys it, so that private
 * slot owns it in between. A hook on "Doc" objects adds the order properties to documents.
 */
#include "services/script_object.h"

#include "hostapi/boundary.h"
#include "services/script_object_imp.h"

#include <quil/view.h>

namespace {

/// The keys under which the global object and the "Spell" object hold their `QKSpeller`.
constexpr char kContextKey[] = "SPELLER_OBJECT";
constexpr char kOwnKey[] = "this";

using Member = void (QKSpeller::*)(const ScriptCall&);

// Falls back on the global object of the current context, which serves document objects and a
// `this` that holds no speller. The result may still be null.
QKSpeller* QKSSpellerGet(KVObject object, const char* key)
{
    void* speller = object ? KVObjectGetPrivate(object, key) : nullptr;
    if (!speller)
        speller = KVObjectGetPrivate(KVContextGetGlobalObject(KVGetCurrentContext()), kContextKey);
    return static_cast<QKSpeller*>(speller);
}

/// Runs a member, and turns whatever it throws into a script error.
QSBool Run(Member member, const char* key, const char* name, const ScriptCall& call) noexcept
{
    QKSpeller* speller = QKSSpellerGet(call.object, key);
    if (!speller)
        return false;
    KVErrorRec error{};
    try {
        (speller->*member)(call);
        return true;
    } catch (const ScriptError& refusal) {
        error = refusal.record;
    } catch (...) {
        // Nothing may leave this noexcept function, so an exception of any other type becomes the
        // general error without detail.
        error.code = kKVErrorGeneral;
    }
    KVRaiseError(call.object, name, call.arguments, error.code, error.detail);
    return false;
}

// The member is a template argument because the host takes a plain function pointer, which has no
// room for it; each instance has its member built in.
template <Member member>
QSBool Method(KVObject object, const char* name, KVObject arguments, KVVal result)
{
    return Run(member, kOwnKey, name, {KVGetCurrentContext(), object, arguments, result});
}

template <Member member, const char* key = kOwnKey>
QSBool Property(KVObject object, const char* name, KVVal value)
{
    return Run(member, key, name, {KVGetCurrentContext(), object, nullptr, value});
}

void QKSSpellerDocObj(KVContext, KVObject document)
{
    Boundary([&] {
        // Documents get the properties only where a speller can be found to answer them.
        if (QKSSpellerGet(document, kContextKey))
            QKSpeller::docObject(document);
    });
}

QVDoc DocumentOf(KVObject object)
{
    return object ? QVDocFromPDDoc(static_cast<PDDoc>(KVObjectGetPrivate(object, "PDDoc")))
                  : nullptr;
}

} // namespace

QKSpeller::QKSpeller(KVContext context)
{
    static constexpr std::pair<const char*, KVPropertyProc> kGetters[] = {
        {"available", Property<&QKSpeller::doAvailable>},
        {"dictionaryNames", Property<&QKSpeller::doDictionaryNames>},
        {"dictionaryOrder", Property<&QKSpeller::doDictionaryOrder>},
        {"domainNames", Property<&QKSpeller::doDomainNames>},
        {"languages", Property<&QKSpeller::doLanguages>},
        {"languageOrder", Property<&QKSpeller::doLanguageOrder>},
    };
    static constexpr std::pair<const char*, KVMethodProc> kMethods[] = {
        {"check", Method<&QKSpeller::doCheck>},
        {"checkText", Method<&QKSpeller::doCheckText>},
        {"checkWord", Method<&QKSpeller::doCheckWord>},
        {"customDictionaryCreate", Method<&QKSpeller::doCustomDictionaryCreate>},
        {"customDictionaryDelete", Method<&QKSpeller::doCustomDictionaryDelete>},
        {"customDictionaryOpen", Method<&QKSpeller::doCustomDictionaryOpen>},
        {"customDictionaryClose", Method<&QKSpeller::doCustomDictionaryClose>},
        {"customDictionaryExport", Method<&QKSpeller::doCustomDictionaryExport>},
        {"addDictionary", Method<&QKSpeller::doAddDictionary>},
        {"removeDictionary", Method<&QKSpeller::doRemoveDictionary>},
        {"addWord", Method<&QKSpeller::doAddWord>},
        {"removeWord", Method<&QKSpeller::doRemoveWord>},
        {"ignoreAll", Method<&QKSpeller::doIgnoreAll>},
        {"userWords", Method<&QKSpeller::doUserWords>},
    };

    {
        KVContextEnter(context);
        // Leaves the context again even when a step below throws.
        const OnExit leave([&] { KVContextLeave(context); });
        mObject.reset(KVObjectNew(context, nullptr, "Spell", 0));
        KVObject object = mObject.get();
        // Lets the members find this speller directly, without the global slot, which is not
        // filled until the constructor has returned.
        KVObjectSetPrivate(object, kOwnKey, this);
        for (const auto& [name, getter] : kGetters)
            KVObjectAddGetter(object, name, getter);
        for (const auto& [name, method] : kMethods)
            KVObjectAddMethod(object, name, method);
        // The constructor stores nothing under this key on the "Spell" object, so the lookup goes
        // on to the speller of the current context's global object.
        KVObjectAddGetter(object, "ignoredWords",
                          Property<&QKSpeller::doIgnoredWords, kContextKey>);
        KVObjectSetProperty(KVContextGetGlobalObject(context),
                            KVValNewString(context, true, "spell"),
                            KVValNewObject(context, true, object));
    }
    KVRegisterObjectName(context, mObject.get(), "Spell");
    // Registered with `this`, and the destructor passes the same pair to remove it.
    KVRegisterObjectHook(QKSSpellerDocObj, "Doc", this);
}

QKSpeller::~QKSpeller()
{
    KVUnregisterObjectHook(QKSSpellerDocObj, this);
}

void QKSpeller::Release::operator()(KVObject object) const noexcept
{
    // Cleared while the object is still held, because it may be gone after the release. A script
    // that kept a reference then finds null here instead of a destroyed speller.
    KVObjectSetPrivate(object, kOwnKey, nullptr);
    KVObjectRelease(object);
}

void QKSpeller::docObject(KVObject document)
{
    const auto add = [&](const char* name, KVPropertyProc getter, KVPropertyProc setter) {
        KVObjectAddGetter(document, name, getter);
        KVObjectAddSetter(document, name, setter);
    };
    add("spellDictionaryOrder", Property<&QKSpeller::doGetDictionaryOrder, kContextKey>,
        Property<&QKSpeller::doSetDictionaryOrder, kContextKey>);
    add("spellLanguageOrder", Property<&QKSpeller::doGetLanguageOrder, kContextKey>,
        Property<&QKSpeller::doSetLanguageOrder, kContextKey>);
}

void QKSpeller::StartForProperty(const ScriptCall& call)
{
    // A dead object is refused before the services start.
    call.RequireAlive();
    if (!InitSpelling())
        throw ScriptError(kKVErrorDeadObject);
}

void QKSpeller::StartForMethod()
{
    if (!InitSpelling())
        throw ScriptError(kKVErrorNotSupported);
}

QVDoc QKSpeller::getQVDoc(KVObject object)
{
    // Either holder may be null or lead to no document, and then the next one is tried.
    for (KVObject holder : {KVGetCurrentDocObject(), object}) {
        if (QVDoc doc = DocumentOf(holder))
            return doc;
    }
    return QVAppGetActiveDoc();
}

QVDoc QKSpeller::RequireDocument(const ScriptCall& call, int32_t error)
{
    QVDoc doc = getQVDoc(call.object);
    if (!doc)
        throw ScriptError(error);
    return doc;
}

void QKSSpellerInit(KVContext context, KVObject global)
{
    // The constructor finishes before the slot is filled; if it throws, nothing is stored.
    KVObjectSetPrivate(global, kContextKey, std::make_unique<QKSpeller>(context).release());
}

void QKSSpellerTerm(KVObject global)
{
    // Not `QKSSpellerGet`, which could fall back on the speller of a context that goes on.
    const std::unique_ptr<QKSpeller> speller(
        static_cast<QKSpeller*>(KVObjectGetPrivate(global, kContextKey)));
    // The slot is emptied before the speller is destroyed at the end of the scope, so a lookup
    // through this global cannot meet a dying one.
    KVObjectSetPrivate(global, kContextKey, nullptr);
}
