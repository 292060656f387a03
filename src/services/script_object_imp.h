// What stands behind the object `spell`. docs/script-reference.md describes the members.
#pragma once

#include "common/path_name.h"
#include "services/lazy_speller.h"
#include "services/script_call.h"

class QKSpeller : public CmiAlloc, private LazySpeller {
public:
    explicit QKSpeller(KVContext context);
    ~QKSpeller();

    /// Adds the order properties to a "Doc" object.
    static void docObject(KVObject document);

private:
    void doAvailable(const ScriptCall& call);
    void doDictionaryNames(const ScriptCall& call);
    void doDictionaryOrder(const ScriptCall& call);
    void doDomainNames(const ScriptCall& call);
    void doLanguages(const ScriptCall& call);
    void doLanguageOrder(const ScriptCall& call);
    void doIgnoredWords(const ScriptCall& call);

    void doGetDictionaryOrder(const ScriptCall& call);
    void doSetDictionaryOrder(const ScriptCall& call);
    void doGetLanguageOrder(const ScriptCall& call);
    void doSetLanguageOrder(const ScriptCall& call);

    void doCheck(const ScriptCall& call);
    void doCheckText(const ScriptCall& call);
    void doCheckWord(const ScriptCall& call);
    void doAddWord(const ScriptCall& call);
    void doRemoveWord(const ScriptCall& call);
    void doIgnoreAll(const ScriptCall& call);
    void doUserWords(const ScriptCall& call);

    void doCustomDictionaryCreate(const ScriptCall& call);
    void doCustomDictionaryDelete(const ScriptCall& call);
    void doCustomDictionaryOpen(const ScriptCall& call);
    void doCustomDictionaryClose(const ScriptCall& call);
    void doCustomDictionaryExport(const ScriptCall& call);
    void doAddDictionary(const ScriptCall&) { throw ScriptError(kKVErrorNotSupported); }
    void doRemoveDictionary(const ScriptCall&) { throw ScriptError(kKVErrorNotSupported); }

    /// Both start the services, and differ in the error that a script gets when they cannot.
    void StartForProperty(const ScriptCall& call);
    void StartForMethod();

    /// The running script's document, else the object's, else the active one; or null.
    static QVDoc getQVDoc(KVObject object);
    static QVDoc RequireDocument(const ScriptCall& call, int32_t error);

    using OrderGetter = HostBlock<KVVal[]> (ISpellDoc::*)(QVDoc, KVContext, int32_t*,
                                                          eSpellSearchOrder);
    void GetOrder(const ScriptCall& call, OrderGetter get, eSpellSearchOrder order);
    using OrderAdder = bool (*)(ISpellDoc& state, QVDoc doc, const char* item);
    void SetOrder(const ScriptCall& call, OrderAdder add);

    /// Whether `name` is empty, which means the current user dictionary, or a dictionary's.
    bool IsUserDictionary(const char* name) const;

    /// The dictionary file `name` in `folder`, with "clam" for a missing extension. No folder means
    /// the user's own, and no name that `folder` is the file. No path unless a script may use it.
    static CQSPathName goodDictionaryName(CQSPathName folder, const CQSText& name);

    /// Lets go of the object, which a script may still hold, without a way back to this one.
    struct Release {
        void operator()(KVObject object) const noexcept;
    };
    std::unique_ptr<KVObjectRec, Release> mObject;
    /// The dictionaries that `checkWord` was given latest.
    ScriptNames mCheckedNames;
};
