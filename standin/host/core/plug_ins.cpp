#include "host/core/plug_ins.h"

#include "host/core/atoms.h"
#include "host/core/provide.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>

namespace quilhost {
namespace {

std::map<QSExtensionID, PlugIn> sPlugIns;
QSExtensionID sLatestID = 0;

bool ShakeHands(PlugIn& plugIn, QSExtensionID id, const LoadOptions& options)
{
    const PIMainProc main =
        options.main ? options.main : reinterpret_cast<PIMainProc>(dlsym(plugIn.library, "main"));
    uint32_t version = 0;
    PISetupProc setUp = nullptr;
    if (!TryPlugIn(main, options.handshakeVersion, &version, &setUp, &plugIn.library))
        return false;

    PISetupRec record{version, id, gSlotsOf<CoreTable>.Table(), nullptr};
    if (!TryPlugIn(setUp, version, &record))
        return false;

    plugIn.callbacks.handshakeVersion = version;
    plugIn.callbacks.applicationName = AtomOf("quilhost");
    return TryPlugIn(record.handshake, version, &plugIn.callbacks);
}

bool RunPhase(PILifecycleProc PIHandshakeRec::*phase)
{
    for (auto& [id, plugIn] : sPlugIns) {
        if (!plugIn.failed && plugIn.callbacks.*phase)
            plugIn.failed = !TryPlugIn(plugIn.callbacks.*phase);
    }
    return std::ranges::none_of(sPlugIns, [](const auto& entry) { return entry.second.failed; });
}

} // namespace

PlugIn& LoadPlugIn(const std::filesystem::path& file, const LoadOptions& options)
{
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw Error(kQSErrorFailed, dlerror());

    const QSExtensionID id = ++sLatestID;
    PlugIn& plugIn = sPlugIns[id] = {.file = file, .library = library, .resourceContext = library};
    if (!ShakeHands(plugIn, id, options)) {
        sPlugIns.erase(id);
        throw Error(kQSErrorFailed, file.string() + ": the plug-in refused to load");
    }
    return plugIn;
}

bool ExportTables()
{
    return RunPhase(&PIHandshakeRec::exportTables);
}

bool ImportAndRegister()
{
    return RunPhase(&PIHandshakeRec::importAndRegister);
}

bool InitialisePlugIns()
{
    return RunPhase(&PIHandshakeRec::init);
}

void UnloadPlugIns()
{
    while (!sPlugIns.empty()) {
        const auto latest = std::prev(sPlugIns.end());
        TryPlugIn(latest->second.callbacks.unload);
        sPlugIns.erase(latest);
    }
}

PlugIn* FindPlugIn(QSExtensionID extension)
{
    const auto found = sPlugIns.find(extension);
    return found == sPlugIns.end() ? nullptr : &found->second;
}

void ProvidePlugIns()
{
    Provide<FindPlugIn>(BWGetExtensionPluginRef);
    Provide(BWGetPluginResourceContext,
            [](BWPluginRef plugIn, void** library) { *library = Require(plugIn).resourceContext; });
    Provide(BWSetPluginResourceContext,
            [](BWPluginRef plugIn, void* library) { Require(plugIn).resourceContext = library; });
}

} // namespace quilhost
