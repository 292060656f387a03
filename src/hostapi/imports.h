// What the plug-in holds of its host: its own identity there, and the imported function tables.
#pragma once

#include <quil/tables.h>

extern QSExtensionID gExtensionID;
/// The dynamic loader's handle of the plug-in's own library.
extern void* gHandle;

/// Each table has two globals, such as `gCoreHFT` and `gCoreVersion`: null and 0 until it is
/// imported. `TableOf` tells `CallHost` where the operations of a table are found.
#define SPELLING_IMPORTED_TABLE(name)                                                              \
    inline HFT g##name##HFT = nullptr;                                                             \
    inline uint32_t g##name##Version = 0;                                                          \
    inline HFT TableOf(name##Table)                                                                \
    {                                                                                              \
        return g##name##HFT;                                                                       \
    }

SPELLING_IMPORTED_TABLE(QuilSupport)
SPELLING_IMPORTED_TABLE(Core)
SPELLING_IMPORTED_TABLE(Cos)
SPELLING_IMPORTED_TABLE(PDModel)
SPELLING_IMPORTED_TABLE(PDFEditWrite)
SPELLING_IMPORTED_TABLE(PDFEditRead)
SPELLING_IMPORTED_TABLE(PDSysFont)
SPELLING_IMPORTED_TABLE(PagePDEContent)
SPELLING_IMPORTED_TABLE(QuilView)
SPELLING_IMPORTED_TABLE(PDSWrite)
SPELLING_IMPORTED_TABLE(PDSRead)
SPELLING_IMPORTED_TABLE(Unix)
SPELLING_IMPORTED_TABLE(QSExtra)
SPELLING_IMPORTED_TABLE(QuilViewBramblewick)
SPELLING_IMPORTED_TABLE(CoreTool)
SPELLING_IMPORTED_TABLE(QuilViewUserInterface)
SPELLING_IMPORTED_TABLE(KV)
SPELLING_IMPORTED_TABLE(QuilScriptInterface)

#undef SPELLING_IMPORTED_TABLE

/// Imports a table at `version` or later, with the version found. Falls back on the versions that
/// tables had before a host could tell them.
bool GetRequestedHFT(const char* name, uint32_t version, uint32_t* versionOut, HFT* tableOut);

/// Imports the fourteen tables without which the plug-in does not load; stops at the first that
/// is missing.
bool ImportRequiredTables(HFT coreTable);
