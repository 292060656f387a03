#include "shell/lifecycle.h"

#include "common/memory.h"
#include "common/string_ids.h"
#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "platform/platform.h"
#include "shell/menus.h"
#include "spelling/spell_doc.h"
#include "spelling/spell_domain.h"
#include "spelling/speller.h"
#include "ui/spell_dialog.h"

#include <quil/application.h>
#include <quil/preferences.h>

#include <utility>

namespace {

/// Its contents are never read: having it shows that the host's allocator works. A plain pointer,
/// because a static's destructor must not call a host that has gone.
void* gData = nullptr;

bool s_KivoInit = false;
bool s_mdInit = false;
bool s_CppInitCalled = false;

template <class Table, class Find>
bool ImportOnce(HFT& table, const Find& find)
{
    if (!table)
        table = find(AtomFromString(Table::kName), Table::kVersion);
    return table != nullptr;
}

bool KivoInit()
{
    return ImportOnce<KVTable>(gKVHFT, FindHostTable);
}

bool StartPlatformLayer()
{
    if (!gData)
        gData = QScalloc(1, sizeof(uint32_t));
    if (gData && !s_mdInit)
        s_mdInit = mdInit();
    return s_mdInit;
}

void miQVDocDidClose(QVDoc doc, void*)
{
    Boundary([doc] { SpellDocDidClose(doc); });
}

bool miPIRegisterNotifications()
{
    static bool registered = false;
    if (!registered)
        QVAppRegisterNotification(kQVDocDidClose, gExtensionID, Untyped(Wrapped(miQVDocDidClose)),
                                  nullptr);
    registered = true;
    return true;
}

void CppInit() {}

void CppTerm()
{
    SpellDialogTerm();
    SpellerTerm();
    SpellDomainTerm();
    SpellDocTerm();
}

} // namespace

QSBool ExtensionImportAndRegister()
{
    return Boundary(false, [] {
        if (!ImportOnce<CoreToolTable>(gCoreToolHFT, FindHostTable))
            return false;
        gCoreToolVersion = CoreToolTable::kVersion;
        return ImportOnce<QuilViewUserInterfaceTable>(gQuilViewUserInterfaceHFT,
                                                      CoreToolFindHostTable) &&
               miPIRegisterNotifications();
    });
}

QSBool ExtensionInit()
{
    return Boundary(false, [] {
        s_KivoInit = KivoInit();
        if (!s_KivoInit)
            return false;
        ExtensionInitAtoms();
        if (!StartPlatformLayer())
            return false;
        miPIAddMenuItems();
        // Set first, so that unload also ends the components of a start that raised half-way.
        s_CppInitCalled = true;
        CppInit();
        return true;
    });
}

QSBool ExtensionTerm()
{
    return Boundary(false, [] {
        if (s_CppInitCalled)
            CppTerm();
        if (s_mdInit)
            mdTerm();
        QSIfNotNullFree(std::exchange(gData, nullptr));
        ReleaseZStringSuites();
        if (s_mdInit)
            QVAppCommitPrefs("Spelling");
        return true;
    });
}
