#include "linguistics/linguistic_dl_loader.h"

#include "linguistics/lm_exception.h"

#include <dlfcn.h>

#include <string>

namespace corvix {
namespace {

std::string FailureMessage(const std::string& call, const char* symbol, const char* link)
{
    const char* reason = dlerror();
    return call + " error: Failed to lookup symbol \"" + symbol + '"' + link + '"' +
           kLinguisticDLName + "\" due to " + (reason ? reason : "");
}

} // namespace

FileURL gZeltrixLinguisticLibraryFolderURL;

void* LinguisticDLLoader::FindSymbol(const char* name)
{
    if (!linguisticDLib) {
        const FileURL library(gZeltrixLinguisticLibraryFolderURL, kLinguisticDLName);
        linguisticDLib = dlopen(library.path.c_str(), RTLD_LAZY);
        if (!linguisticDLib)
            throw LM_exception(LM_exception::kLibraryNotLoaded,
                               FailureMessage("dlopen", name, " due to the failure of loading "));
    }

    void* address = dlsym(linguisticDLib, name);
    if (!address)
        throw LM_exception(LM_exception::kEntryPointMissing,
                           FailureMessage("dlsym", name, " from file "));
    return address;
}

} // namespace corvix
