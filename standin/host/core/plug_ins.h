// Loading plug-ins through the handshake, and taking them through their life.
#pragma once

#include <quil/handshake.h>
#include <quil/suite.h>

#include <filesystem>

struct BWPluginRec {
    std::filesystem::path file;
    void* library = nullptr;
    /// The library from which its strings and layouts are read just now.
    void* resourceContext = nullptr;
    PIHandshakeRec callbacks{};
    bool failed = false;
};

namespace quilhost {

using PlugIn = BWPluginRec;

void ProvidePlugIns();

struct LoadOptions {
    uint32_t handshakeVersion = kPIHandshakeVersion;
    /// Takes the place of the library's "main", for a program that has the plug-in linked in.
    PIMainProc main = nullptr;
};

/// Throws `Error` when the library cannot be opened or refuses the handshake.
PlugIn& LoadPlugIn(const std::filesystem::path& file, const LoadOptions& options = {});

/// The phases of the start, to be run in this order. Each answers whether every plug-in is still
/// well; one that fails sits out the later phases.
bool ExportTables();
bool ImportAndRegister();
bool InitialisePlugIns();

/// The latest first. The libraries stay mapped, as their statics last as long as the process.
void UnloadPlugIns();

/// Null for an id that was never given out.
PlugIn* FindPlugIn(QSExtensionID extension);

} // namespace quilhost
