#include "shell/handshake.h"

#include "hostapi/boundary.h"
#include "shell/lifecycle.h"

#include <algorithm>

namespace {

bool canLoad()
{
    return true;
}

} // namespace

uint32_t PIMain(uint32_t hostVersion, uint32_t* agreedVersion, PISetupProc* setUp, void** library)
{
    gHandle = *library;
    *agreedVersion = std::min<uint32_t>(hostVersion, kPIHandshakeVersion);
    *setUp = PISetupSDK;
    return true;
}

int32_t PISetupSDK(uint32_t handshakeVersion, PISetupRec* record)
{
    return Boundary(false, [&] {
        if (handshakeVersion != kPIHandshakeVersion || record->handshakeVersion != handshakeVersion)
            return false;
        gExtensionID = record->extensionID;
        if (!ImportRequiredTables(record->coreTable))
            return false;
        record->handshake = Wrapped(PIHandshake);
        return true;
    });
}

uint32_t PIHandshake(uint32_t handshakeVersion, PIHandshakeRec* record)
{
    return Boundary(false, [&] {
        if (!canLoad() || handshakeVersion != kPIHandshakeVersion)
            return false;
        record->extensionName = AtomFromString("Spelling");
        record->exportTables = Wrapped(QuilSpellExportHFT);
        record->init = Wrapped(ExtensionInit);
        record->unload = Wrapped(ExtensionTerm);
        record->importAndRegister = Wrapped(ExtensionImportAndRegister);
        return true;
    });
}
