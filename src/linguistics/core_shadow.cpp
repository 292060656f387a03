// Defines each of the engine's entry points as a call through a pointer word. The word starts at a
// binder, which looks the engine's function up and puts it in its own place; while that fails, the
// loader's exception reaches the caller and the word stays as it is.
#include "linguistics/linguistic_dl_loader.h"

#include <zeltrix/linguistic.h>

namespace {

template <typename Function>
Function* Bind(Function*& pointerWord, const char* name)
{
    pointerWord = reinterpret_cast<Function*>(corvix::LinguisticDLLoader::FindSymbol(name));
    return pointerWord;
}

} // namespace

// clang-format off
#define LM_SHADOW(result, name, parameters, arguments)                                             \
    static result name##_prepare parameters;                                                       \
    static constinit auto* g##name##_ptr = name##_prepare;                                         \
    static result name##_prepare parameters { return Bind(g##name##_ptr, #name) arguments; }       \
    result name parameters { return g##name##_ptr arguments; }
// clang-format on

LM_ENTRY_POINTS(LM_SHADOW)
