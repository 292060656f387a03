// The atoms that the plug-in makes at start-up; each is `kQSAtomNull` until then.
#pragma once

#include <quil/types.h>

#define SPELLING_ATOMS(ATOM)                                                                       \
    ATOM(CanEdit)                                                                                  \
    ATOM(CFURLRef)                                                                                 \
    ATOM(CFURLRefRec)                                                                              \
    ATOM(Cstring)                                                                                  \
    ATOM(DIPath)                                                                                   \
    ATOM(FolderPathName)                                                                           \
    ATOM(FSRef)                                                                                    \
    ATOM(FSRefWithCFStringRefRec)                                                                  \
    ATOM(FSSpec)                                                                                   \
    ATOM(POSIXPath)                                                                                \
    ATOM(SFReply)                                                                                  \
    ATOM(Spelling)                                                                                 \
    ATOM(SpellTool)                                                                                \
    ATOM(Page)

#define SPELLING_DECLARE_ATOM(name) inline QSAtom name##_K = kQSAtomNull;
SPELLING_ATOMS(SPELLING_DECLARE_ATOM)
#undef SPELLING_DECLARE_ATOM

void ExtensionInitAtoms();
