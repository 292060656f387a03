/*
 * Keeps one table pointer for each dialog suite and fills them all when an accessor first finds
 * its own null. That accessor goes through AcquireZDMSuites, which acquires the suites between the
 * application's begin and end calls, sets the flag and registers for the notice of termination. On
 * that notice the suites are released and the pointers cleared; as the flag stays set, later
 * accessors answer null and do not acquire again. The globals, the array and the accessors are all
 * generated from the list in suites.h. The toolkit's constants are fetched separately, when first
 * needed.
 */
#include "ui/framework/suites.h"

#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "ui/framework/quil_dialog.h"

#include <quil/application.h>
#include <quil/window.h>

namespace {

#define SPELLING_SUITE_GLOBAL(Suite, name) HFT s##name = nullptr;
SPELLING_DIALOG_SUITES(SPELLING_SUITE_GLOBAL)
#undef SPELLING_SUITE_GLOBAL

HFT sUnixHostSuite = nullptr;

struct SuiteInfo {
    const char* name;
    uint32_t version;
    HFT* suite;
    // Set only for a suite that the host really delivered, so that a repeated acquisition skips it
    // and the release is balanced.
    bool acquired = false;
};

#define SPELLING_SUITE_INFO(Suite, name) {Suite::kName, Suite::kVersion, &s##name},
SuiteInfo g_SuitesInfoArray[] = {SPELLING_DIALOG_SUITES(SPELLING_SUITE_INFO)};
#undef SPELLING_SUITE_INFO

UITConstant sItemConstants[kUITItemConstantCount];
UITConstant sVisualObjectConstants[kUITVisualObjectConstantCount];

/// Must not throw: it stands behind the operations that never raise.
HFT Acquired(const HFT& suite) noexcept
{
    // The parameter refers to the global itself, so the return reads the pointer that the
    // acquisition has just filled in; a copy would still be null.
    if (!suite)
        Boundary(CQuilZDMDialog::AcquireZDMSuites);
    return suite;
}

void AppWillTerminateExtensions(void*)
{
    if (!CQuilZDMDialog::gZDMSuitesAcquired || !BWGetBasicSuite())
        return;
    for (SuiteInfo& info : g_SuitesInfoArray) {
        // The exchange clears the mark as it reads it, so a second notice would not release the
        // same suite twice.
        if (std::exchange(info.acquired, false))
            BWReleaseSuite(info.name, info.version);
        *info.suite = nullptr;
    }
    sUnixHostSuite = nullptr;
}

void FetchToolkitConstants()
{
    // A null first constant means that the array has not been filled yet.
    if (!sVisualObjectConstants[0])
        UITVisualObjectGetConstants(sVisualObjectConstants, kUITConstantsVersion,
                                    kUITVisualObjectConstantCount);
    if (!sItemConstants[0])
        UITItemGetConstants(sItemConstants, kUITConstantsVersion, kUITItemConstantCount);
}

} // namespace

#define SPELLING_DEFINE_ACCESSOR(Suite, name)                                                      \
    HFT get##name()                                                                                \
    {                                                                                              \
        return Acquired(s##name);                                                                  \
    }
SPELLING_DIALOG_SUITES(SPELLING_DEFINE_ACCESSOR)
#undef SPELLING_DEFINE_ACCESSOR

HFT getUnixHostSuite()
{
    return Acquired(sUnixHostSuite);
}

void CQuilZDMDialog::AcquireZDMSuites()
{
    if (gZDMSuitesAcquired)
        return;

    QVAppBeginDialogSuites();
    // Ends the bracket on every way out, also when the acquisition throws. In that case the flag
    // below is not set, and the next accessor tries again for the suites that are still missing.
    const OnExit end([] { QVAppEndDialogSuites(); });
    AcquireZDMSuitesHelper();
    gZDMSuitesAcquired = true;
    QVAppRegisterNotification(kQVAppWillTerminate, gExtensionID,
                              Untyped(AppWillTerminateExtensions), nullptr);
}

void CQuilZDMDialog::AcquireZDMSuitesHelper()
{
    if (!BWGetBasicSuite())
        return;
    for (SuiteInfo& info : g_SuitesInfoArray) {
        if (!info.acquired) {
            BWAcquireSuite(info.name, info.version, info.suite);
            info.acquired = *info.suite != nullptr;
        }
    }
}

void AcquireZDMSuitesHelper2()
{
    CQuilZDMDialog::AcquireZDMSuites();
}

UITConstant UITDialogCoordinates()
{
    FetchToolkitConstants();
    return sItemConstants[kUITDialogCoordinates];
}

UITVisualObjectRef VisualObjectOf(UITItemRef item)
{
    FetchToolkitConstants();
    // Stays null if the toolkit supplies no object.
    UITVisualObjectRef object = nullptr;
    UITItemGetVisualObject(item, &object);
    return object;
}
