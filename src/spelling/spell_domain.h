// The registry of the text domains that other plug-ins offer. It holds one of its own, named by
// IDS_SCOPE_EVERYTHING, which walks all the others through the active document.
#pragma once

#include "common/estr.h"
#include "common/memory.h"
#include "common/text.h"
#include "hostapi/owned.h"

#include <quil/script.h>
#include <quil/spell_domain.h>

class IZDMItem;

/// What takes a domain's name works on the active document, and fails without one.
class ISpellDomain : public CmiAlloc {
public:
    /// Keeps only the address.
    virtual bool addDomain(SpellCheckParam* domain) = 0;
    /// A row for each domain, enabled when it applies. Answers whether any does.
    virtual bool addNamesToList(const IZDMItem& list) = 0;

    /// Has the domain replace a range of its latest item, whose `text` is not yet changed. True,
    /// too, when there is nobody to tell.
    virtual bool change(const char* name, const _EStrRec* text, QSText replacement, int32_t start,
                        int32_t end) = 0;
    /// Passes the final text of the latest item, which it may convert to UCS-2.
    virtual bool commitSpellChanges(const char* name, _EStrRec* text) = 0;

    /// The caller frees the array and each name.
    virtual bool domainNames(char*** names, int32_t* count) = 0;
    /// Whether a walk of the document would meet any domain.
    virtual bool enabled(QVDoc doc) = 0;
    /// `numDomains` values.
    virtual HostBlock<KVVal[]> kvvDomainNames(KVContext context) = 0;
    /// The domain's next item; false, with `out` empty, when it has no more.
    virtual bool getNextBufferFromDomain(const char* name, _EStrRec* out) = 0;
    /// The title of the one domain that applies, or else the generic one.
    virtual void getMenuTitle(QVDoc doc, CQSText& out) = 0;

    /// Registers the registry's own domain, once.
    virtual bool install() = 0;
    virtual int32_t numDomains() = 0;
    /// False for a domain older than version 3.
    virtual bool removeDomain(SpellCheckParam* domain) = 0;

    /// Starts a walk at the page shown.
    virtual void reset() = 0;
    virtual void resetSpellStartFlag() = 0;

    virtual ~ISpellDomain() = default;
};

/// Made on first use, and never null.
ISpellDomain* SpellDomainGet();
void SpellDomainInit();
void SpellDomainTerm();
