#include "shell/lifecycle.h"

#include "hostapi/atoms.h"
#include "hostapi/boundary.h"

namespace {

bool KivoInit()
{
    if (!gKVHFT)
        gKVHFT = FindHostTable(AtomFromString(KVTable::kName), KVTable::kVersion);
    return gKVHFT != nullptr;
}

} // namespace

QSBool ExtensionImportAndRegister()
{
    return Boundary(false, [] {
        if (!gCoreToolHFT)
            gCoreToolHFT =
                FindHostTable(AtomFromString(CoreToolTable::kName), CoreToolTable::kVersion);
        if (!gCoreToolHFT)
            return false;
        gCoreToolVersion = CoreToolTable::kVersion;

        if (!gQuilViewUserInterfaceHFT)
            gQuilViewUserInterfaceHFT =
                CoreToolFindHostTable(AtomFromString(QuilViewUserInterfaceTable::kName),
                                      QuilViewUserInterfaceTable::kVersion);
        return gQuilViewUserInterfaceHFT != nullptr;
    });
}

QSBool ExtensionInit()
{
    return Boundary(false, [] {
        if (!KivoInit())
            return false;
        ExtensionInitAtoms();
        return true;
    });
}

QSBool ExtensionTerm()
{
    return true;
}
