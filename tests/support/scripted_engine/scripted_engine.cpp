/*
 * Loads the engine library into this process and points its gCurrentScript at the object under
 * construction, whose functions the entry points then call. The library is never closed, so the
 * reference to that pointer stays good until the destructor clears it.
 */
#include "support/scripted_engine/scripted_engine.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

ScriptedEngine*& FindCurrentScript(const std::string& folder)
{
    void* library = dlopen((folder + "/libzeltrixlinguistic.so.2").c_str(), RTLD_NOW);
    void* script = library ? dlsym(library, "gCurrentScript") : nullptr;
    if (!script)
        throw std::runtime_error(dlerror());
    return *static_cast<ScriptedEngine**>(script);
}

} // namespace

// The folder must be declared before mCurrentScript, whose initializer reads it.
ScriptedEngine::ScriptedEngine(Build build)
    : folder(build == kComplete ? ENGINES_FOLDER "/complete" : ENGINES_FOLDER "/incomplete"),
      mCurrentScript(FindCurrentScript(folder))
{
    LMGetDefaultProvider = [] { return Handle(kProvider); };
    LMGetProviderList = [](uint16_t capacity, void** providers) {
        if (capacity > 0)
            providers[0] = Handle(kProvider);
        return 1;
    };
    LMGetLanguageIndexList = [](uint16_t, uint16_t& count, uint16_t* ids, char** codes) {
        static char code[] = "en_US";
        count = 1;
        ids[0] = kEnglish;
        codes[0] = code;
        return kLMSuccess;
    };
    // The language itself is the handle: for language 2 the service is Handle(2), and NumberOf
    // gets the 2 back from sets and dictionaries in the same way.
    LMFindSpellingService = [](void*, uint16_t language, void*& service) {
        service = Handle(language);
        return kLMSuccess;
    };
    LMFindHyphenationService = LMFindThesaurusService = LMFindSpellingService;

    LMFindUserDictionarySet = Handle;
    LMDictionarySet_GetSetup = [](void* set, int32_t& language, int32_t&) {
        language = NumberOf(set);
    };
    LMDictionarySet_GetArray = [](void* set, int32_t& count, void** dictionaries) {
        count = 1;
        dictionaries[0] = set;
    };
    LMDictionary_GetSetup = [](void* dictionary, int32_t&, int32_t&, int32_t& language, int32_t&) {
        language = NumberOf(dictionary);
    };
    LMDictionary_GetAddedWordList = LMDictionary_GetExcludedWordList = std::identity();
    LMWordList_IteratorIsEqual = std::equal_to<void*>();

    // Last, so that the library sees the script only once its functions are in place.
    mCurrentScript = this;
}

void ScriptedEngine::InstallFor(const std::filesystem::path& folder) const
{
    // Throws if `folder` already has a "lib", so this works once for each folder.
    std::filesystem::create_directory_symlink(this->folder, folder / "lib");
    setenv("QUIL_INSTALL_DIR", folder.c_str(), 1);
    setenv("QUIL_CONFIG", ".", 1);
}

ScriptedEngine::~ScriptedEngine()
{
    mCurrentScript = nullptr;
}

} // namespace test
