// Calls from a script into a plug-in: members, their arguments and errors, and what the caller is
// allowed to do.
#pragma once

namespace quilhost {

void ProvideScriptCalls();

} // namespace quilhost
