/*
 * Keeps the open contexts and what plug-ins have registered for them, in lists that last as long
 * as the program. Opening a context runs the init procedures, then makes the "Doc" object and
 * shows it to the hooks for that class. Closing runs the term procedures while the context still
 * exists, and only then destroys it. Plug-in code runs with its context entered, so the values
 * that it makes end when that procedure or the whole opening is over.
 */
#include "host/script/scripts.h"

#include "host/core/events.h"
#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/documents/views.h"
#include "host/script/calls.h"
#include "host/script/context.h"
#include "host/script/values.h"

#include <list>

namespace quilhost {
namespace {

struct ContextProcs {
    KVContextInitProc init;
    KVContextTermProc term;
    void* data;
};

struct ObjectHook {
    KVObjectHookProc procedure;
    std::string className;
    void* data;
    Counted<Resource::kReference> counted = {};
};

std::vector<ContextProcs> sContextProcs;
std::list<ObjectHook> sHooks;
// A list, because a `KVContext` is the address of an element and must survive the opening and
// closing of others.
std::list<KVContextRec> sContexts;

void RunHooks(KVObjectRec& object, std::string_view className)
{
    const KVContextRec::Entered entered(object.context);
    // Listed first, since a hook may register or remove one.
    std::vector<KVObjectHookProc> procedures;
    for (const ObjectHook& hook : sHooks) {
        if (hook.className == className)
            procedures.push_back(hook.procedure);
    }
    // A hook that an earlier one removes still runs this time, and one that is added waits for the
    // next object.
    for (const KVObjectHookProc procedure : procedures)
        TryPlugIn(procedure, &object.context, &object);
}

KVObject NewObject(KVContext context, KVObject, const char* className, uint32_t)
{
    RequireAllocation();
    KVObjectRec& object = Require(context).NewObject();
    RunHooks(object, &Require(className));
    // Noted last, so that a call which throws before this leaves no reference on record.
    NoteTaken(Resource::kReference);
    return &object;
}

// The object is complete before its hooks run: they can already read "PDDoc" and get the object
// from `KVGetCurrentDocObject`.
void AddDocObject(KVContextRec& context, QVDocRec& view)
{
    context.document = &context.NewObject();
    context.document->name = "Doc";
    context.document->privateData["PDDoc"] = &view.document;
    RunHooks(*context.document, "Doc");
}

// Scripts and plug-ins may still hold the object after the document has closed, so it stays and
// only loses its "PDDoc". The value under "Dead" merely has to be other than null. Several
// contexts may belong to one document, hence no early end.
void EndDocObjects(QVDoc document, void*)
{
    for (KVContextRec& context : sContexts) {
        if (context.document && context.options.document == document) {
            context.document->privateData.erase("PDDoc");
            context.document->privateData["Dead"] = context.document;
        }
    }
}

} // namespace

KVContext OpenContext(const ScriptOptions& options)
{
    KVContextRec& context = sContexts.emplace_back(options);
    const KVContextRec::Entered entered(context);
    // Runs over a copy, since a procedure may register another. Hooks that are registered here are
    // in time for the "Doc" object below.
    for (const ContextProcs& procs : std::vector(sContextProcs))
        TryPlugIn(procs.init, &context, procs.data);
    if (options.document)
        AddDocObject(context, *options.document);
    return &context;
}

void CloseContext(KVContext context)
{
    for (const ContextProcs& procs : std::vector(sContextProcs)) {
        // Entered anew for each procedure, and left before the context is destroyed, since leaving
        // uses it.
        const KVContextRec::Entered entered(Require(context));
        TryPlugIn(procs.term, context);
    }
    sContexts.remove_if([&](const KVContextRec& open) { return &open == context; });
}

void CloseAllContexts()
{
    // The newest goes first. A context that a term procedure opens is closed too.
    while (!sContexts.empty())
        CloseContext(&sContexts.back());
}

void RunScript(KVContext context, std::string_view source, const std::string& fileName)
{
    Require(context).Run(source, fileName,
                         context->document ? *context->document : *context->global);
}

void ProvideScripts()
{
    ProvideScriptValues();
    ProvideScriptCalls();
    // The cast hides the signature from the compiler, so `EndDocObjects` must keep the parameters
    // that this event passes.
    AddHandler(kQVDocDidClose, reinterpret_cast<QSProc>(EndDocObjects));

    Provide<NewObject>(KVObjectNew);
    // Frees nothing: the object belongs to its context, and only the count changes.
    Provide(KVObjectRelease, [](KVObject object) {
        if (object)
            NoteReturned(Resource::kReference);
    });
    Provide(KVRegisterObjectHook, [](KVObjectHookProc hook, const char* className, void* data) {
        sHooks.emplace_back(hook, &Require(className), data);
    });
    Provide(KVUnregisterObjectHook, [](KVObjectHookProc procedure, void* data) {
        // `data` serves only to tell registrations apart. One call removes all that match,
        // whatever their class.
        std::erase_if(sHooks, [&](const ObjectHook& hook) {
            return hook.procedure == procedure && hook.data == data;
        });
    });

    Provide(KVRegisterContextProcs, [](KVContextInitProc init, KVContextTermProc term, void* data) {
        sContextProcs.push_back({init, term, data});
    });
    Provide(KVContextGetGlobalObject, [](KVContext context) { return Require(context).global; });
    Provide(KVContextEnter, [](KVContext context) { Require(context).Enter(); });
    Provide(KVContextLeave, [](KVContext context) { Require(context).Leave(); });
    Provide<KVContextRec::Current>(KVGetCurrentContext);
    Provide(KVGetCurrentDocObject, [] {
        KVContext context = KVContextRec::Current();
        return context ? context->document : nullptr;
    });
}

} // namespace quilhost
