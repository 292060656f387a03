// A linguistic engine that does what a test tells it to and notes every call. The client loads an
// engine once for its process, so a test that uses this one needs a process of its own.
#pragma once

#include <zeltrix/linguistic.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// The scripted engine's handles are plain numbers.
inline void* Handle(uintptr_t number)
{
    return reinterpret_cast<void*>(number);
}

inline int32_t NumberOf(void* handle)
{
    return static_cast<int32_t>(reinterpret_cast<uintptr_t>(handle));
}

/// Has a function named after each entry point; where that is empty, the entry point answers zero.
///
/// As constructed it is a working engine that knows no word: one provider, the language 2 ("en_US")
/// and all three services for any language. The user set of any language holds one dictionary, with
/// empty word lists. Services, sets and these dictionaries have their language as their number.
class ScriptedEngine {
public:
    enum Build {
        kComplete,
        kIncomplete, ///< Lacks the entry points that incomplete.map names.
    };
    using Calls = std::vector<std::string>;

    static constexpr uintptr_t kProvider = 1000;
    static constexpr uint16_t kEnglish = 2;

    explicit ScriptedEngine(Build build = kComplete);
    ScriptedEngine(const ScriptedEngine&) = delete;
    ScriptedEngine& operator=(const ScriptedEngine&) = delete;
    ~ScriptedEngine();

    /// Lays this engine where a host installed in `folder` looks for its engine, and points the
    /// host's installation and configuration there.
    void InstallFor(const std::filesystem::path& folder) const;

    /// The names of the entry points called since the last time, in order.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    /// The folder in which the client finds this engine.
    const std::string folder;
    Calls calls;

#define SCRIPT_FUNCTION(result, name, parameters, arguments) std::function<result parameters> name;
    LM_ENTRY_POINTS(SCRIPT_FUNCTION)
#undef SCRIPT_FUNCTION

private:
    /// The library's pointer to the script that it follows.
    ScriptedEngine*& mCurrentScript;
};

} // namespace test
