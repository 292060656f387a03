// Running JavaScript: contexts from their beginning to their end, and the plug-ins' part in both.
#pragma once

#include <quil/script.h>

#include <iostream>
#include <string>
#include <string_view>

namespace quilhost {

void ProvideScripts();

struct ScriptOptions {
    /// Its "Doc" object is the scripts' `this`. Without one, that is the global object.
    QVDoc document = nullptr;
    /// Whether the scripts run as a batch; otherwise they have no privilege.
    bool privileged = true;
    /// Where `console.log` writes its lines of UTF-8.
    std::ostream* console = &std::cout;
};

KVContext OpenContext(const ScriptOptions& options);
void CloseContext(KVContext context);
void CloseAllContexts();

/// Runs UTF-8 source text. Throws `Error` with the line and message of an uncaught exception.
void RunScript(KVContext context, std::string_view source, const std::string& fileName);

} // namespace quilhost
