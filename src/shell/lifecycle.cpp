#include "shell/lifecycle.h"

#include "common/icons.h"
#include "common/memory.h"
#include "common/preference_section.h"
#include "common/string_ids.h"
#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "platform/platform.h"
#include "services/script_object.h"
#include "services/speller_hft.h"
#include "shell/menus.h"
#include "spelling/spell_doc.h"
#include "spelling/spell_domain.h"
#include "spelling/speller.h"
#include "ui/edit_dialog.h"
#include "ui/spell_dialog.h"
#include "ui/spell_prefs.h"
#include "ui/spell_tool.h"

#include <quil/application.h>
#include <quil/preferences.h>
#include <quil/spell.h>

#include <utility>

namespace {

/// Its contents are never read: having it shows that the host's allocator works. A plain pointer,
/// because a static's destructor must not call a host that has gone.
void* gData = nullptr;

/// Null until another plug-in has asked for it.
HFT gSpellerHFT = nullptr;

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

void CreateQuilSpellHFT(HFTServer server)
{
    const HFTDescRec description{sizeof(description), kSpellSelectorCount, SpellTable::kVersion};
    Owned<HFT, QSHFTDestroy> table(QSHFTNew(server, &description));
    if (table)
        SpellerHFTInit(server, table.get());
    gSpellerHFT = table.release();
}

HFT provideQuilSpellHFTServer(HFTServer server, uint32_t version, void*)
{
    return Boundary(HFT{}, [&]() -> HFT {
        if (version > SpellTable::kVersion)
            return nullptr;
        if (!gSpellerHFT) {
            // A client may use the table before `ExtensionInit` has run.
            ExtensionInitAtoms();
            StartPlatformLayer();
            CreateQuilSpellHFT(server);
        }
        return gSpellerHFT;
    });
}

QSBool QKSInit(KVContext context, void*)
{
    return Boundary(false, [&] {
        QKSSpellerInit(context, KVContextGetGlobalObject(context));
        return true;
    });
}

void QKSTerm(KVContext context)
{
    QKSSpellerTerm(KVContextGetGlobalObject(context));
}

void CppInit()
{
    KVRegisterContextProcs(QKSInit, QKSTerm, nullptr);
    SpellToolInit();
    initSpellPrefs();
}

void EndSpellingEngine()
{
    EditDialogTerm();
    SpellDialogTerm();
    SpellerTerm();
    SpellDomainTerm();
    SpellDocTerm();
}

void CppTerm()
{
    SpellToolTerm();
    EndSpellingEngine();
    termSpellPrefs();
}

} // namespace

QSBool QuilSpellExportHFT()
{
    return Boundary(false, [] {
        return QSHFTServerNew(SpellTable::kName, Wrapped(provideQuilSpellHFTServer), nullptr,
                              nullptr) != nullptr;
    });
}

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
        // A client that came early was served without the user's stored order.
        SpellerHFTReset();
        return true;
    });
}

QSBool ExtensionTerm()
{
    return Boundary(false, [] {
        if (s_CppInitCalled)
            CppTerm();
        else if (gSpellerHFT)
            EndSpellingEngine();
        SpellerHFTTerm();
        QSHFTDestroy(std::exchange(gSpellerHFT, nullptr));
        if (s_mdInit)
            mdTerm();
        miReleaseIconCache();
        QSIfNotNullFree(std::exchange(gData, nullptr));
        ReleaseZStringSuites();
        if (s_mdInit)
            QVAppCommitPrefs(kPreferenceSection);
        return true;
    });
}
