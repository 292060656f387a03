// The scripted engine's library: each entry point notes its call and does what the script says.
#include "support/scripted_engine/scripted_engine.h"

#include <type_traits>

extern "C" {
// C linkage keeps the name plain, so that dlsym finds it. ScriptedEngine sets it when constructed
// and clears it when destroyed; while it is null, entry points note nothing and answer zero. A
// call is noted before its function is looked for, so one that the script leaves empty is noted
// too.
test::ScriptedEngine* gCurrentScript = nullptr;
}

// clang-format off
#define FOLLOW_SCRIPT(result, name, parameters, arguments)                                         \
    result name parameters                                                                         \
    {                                                                                              \
        if (gCurrentScript) {                                                                      \
            gCurrentScript->calls.push_back(#name);                                                \
            if (gCurrentScript->name)                                                              \
                return gCurrentScript->name arguments;                                             \
        }                                                                                          \
        return std::type_identity_t<result>();                                                     \
    }
// clang-format on

LM_ENTRY_POINTS(FOLLOW_SCRIPT)
