#include "hostapi/atoms.h"

#include "hostapi/call.h"

void ExtensionInitAtoms()
{
#define MAKE_ATOM(name) name##_K = AtomFromString(#name);
    SPELLING_ATOMS(MAKE_ATOM)
#undef MAKE_ATOM
}
