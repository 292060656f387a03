/* A client of the "Spell" table: it offers comments and form fields for checking. */
#include "domain.h"

#include <quil/application.h>
#include <quil/handshake.h>
#include <quil/spell.h>

enum { kDomainCount = 2 };

static Domain sDomains[kDomainCount] = {{.kind = &kComments}, {.kind = &kFormFields}};
static QSExtensionID sExtension;
static HFT sSpell;

#define IMPORT(table) CORE(FindHostTable)(CORE(AtomFromString)(table##Name), table##Version)

/* By now every plug-in has exported its tables, in whichever order they were loaded. */
static QSBool ImportTables(void)
{
    gCos = IMPORT(CosTable);
    gModel = IMPORT(PDModelTable);
    gTexts = IMPORT(QSExtraTable);
    gView = IMPORT(QuilViewTable);
    sSpell = IMPORT(SpellTable);
    return gCos && gModel && gTexts && gView && sSpell;
}

/* Unloading would be too late for this: Spelling may have gone first. */
static void WillTerminate(void* clientData)
{
    Domain* domain = clientData;
    QUIL_CALL(sSpell, SpellRemoveDomain)(&domain->record);
    CloseDomain(domain);
}

static QSBool Init(void)
{
    const QSProc handler = CORE(WrapCallback)(sExtension, (QSProc)WillTerminate);
    for (Domain* domain = sDomains; domain != sDomains + kDomainCount; ++domain) {
        VIEW(QVAppRegisterNotification)(kQVAppWillTerminate, sExtension, handler, domain);
        OpenDomain(domain);
        if (!QUIL_CALL(sSpell, SpellAddDomain)(&domain->record))
            return false;
    }
    return true;
}

static uint32_t Handshake(uint32_t version, PIHandshakeRec* record)
{
    record->extensionName = CORE(AtomFromString)("Domains");
    record->importAndRegister = ImportTables;
    record->init = Init;
    return version == kPIHandshakeVersion;
}

static int32_t SetUp(uint32_t version, PISetupRec* record)
{
    gCore = record->coreTable;
    sExtension = record->extensionID;
    record->handshake = Handshake;
    return version == kPIHandshakeVersion;
}

/* C keeps the name "main" for programs, so the entry point gets it from an assembler label. */
uint32_t EntryPoint(uint32_t, uint32_t*, PISetupProc*, void**) __asm__("main");

uint32_t EntryPoint(uint32_t hostVersion, uint32_t* agreedVersion, PISetupProc* setUp,
                    void** library)
{
    (void)library;
    *agreedVersion = kPIHandshakeVersion;
    *setUp = SetUp;
    return hostVersion >= kPIHandshakeVersion;
}
