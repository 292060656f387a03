// Loads the engine library when its first function is needed. The client never links against it,
// so that the plug-in still loads and runs where the engine is missing.
#pragma once

#include "linguistics/file_url.h"

namespace corvix {

inline constexpr const char* kLinguisticDLName = "libzeltrixlinguistic.so.2";

/// Where the library is looked for. A change has no effect once the library is loaded.
extern FileURL gZeltrixLinguisticLibraryFolderURL;

class LinguisticDLLoader {
public:
    LinguisticDLLoader() = delete;

    /// Never null: throws LM_exception::kLibraryNotLoaded or kEntryPointMissing instead. A failure
    /// is not remembered, so the next call tries again.
    static void* FindSymbol(const char* name);

private:
    /// Stays loaded until the process ends.
    static inline void* linguisticDLib = nullptr;
};

} // namespace corvix
