// The registry's records, and the calls of their procedures.
#include "spelling/spell_domain_imp.h"

#include "common/dual_string.h"
#include "common/string_ids.h"
#include "hostapi/active_document.h"
#include "spelling/conversions.h"
#include "spelling/hand_over.h"
#include "spelling/upcalls.h"

#include <quil/view.h>

#include <algorithm>
#include <utility>

namespace {

CSpellDomain* gCSpellDomain = nullptr;

// The array starts zeroed, so whatever the copy does not fill stays zero. The code here reads
// names through this copy and not from the record's field.
CSpellDomain::Name NameOf(const SpellCheckParam& domain)
{
    CSpellDomain::Name name{};
    std::ranges::copy(domain.name, name.begin());
    return name;
}

CQSText NameTextOf(const SpellCheckParam& domain)
{
    return CQSText(NameOf(domain).data(), CQSText::kUserInterface);
}

SpellCheckParam* matchDomainName(SpellCheckParam& domain, const char* name)
{
    return miStrEq(NameOf(domain).data(), name) ? &domain : nullptr;
}

void resetDomainSpellStartFlags(SpellCheckParam& domain)
{
    domain.flags &= ~kSpellDomainStart;
}

/// A zero would end the text further on its way, and a correction would then cut off the rest.
void BlankZeros(_EStrRec* text)
{
    // Each search starts just after the last blank: in a text with zeros at 1 and 3, the first is
    // replaced, the search goes on from 2 and finds the other. Replacing instead of removing keeps
    // the length, so positions still match the domain's own text.
    for (int32_t at = 0; (at = EStrIndexOfStartAt(text, 0, at, true)) >= 0; ++at)
        EStrReplaceChar(text, u' ', at);
}

// Takes a pointer to the member, so that the three getters share one check for an index without a
// domain.
SpellDomainProc ProcOf(const SpellCheckParam* domain, SpellDomainProc SpellCheckParam::*proc)
{
    return domain ? domain->*proc : nullptr;
}

} // namespace

ISpellDomain* SpellDomainGet()
{
    SpellDomainInit();
    return gCSpellDomain;
}

void SpellDomainInit()
{
    if (!gCSpellDomain)
        gCSpellDomain = std::make_unique<CSpellDomain>().release();
    // Runs on every call and thus on every SpellDomainGet, not only when the registry is made, so
    // it has to bear being repeated.
    gCSpellDomain->install();
}

void SpellDomainTerm()
{
    const std::unique_ptr<CSpellDomain> registry(std::exchange(gCSpellDomain, nullptr));
}

// Keeps the pointer and not a copy, so the record must stay alive while it is registered. A
// version outside the known range is refused.
bool CSpellDomain::addDomain(SpellCheckParam* domain)
{
    return domain && domain->version >= kSpellDomainVersion1 &&
           domain->version <= kSpellDomainVersion3 &&
           IgnoreRaise([&] { mDomains.push_back(domain); });
}

bool CSpellDomain::removeDomain(SpellCheckParam* domain)
{
    // The search compares pointers only, and the version is read after it succeeds, so a record
    // that is not registered is never looked into. Domains of the older versions cannot be
    // removed.
    const auto found = std::ranges::find(mDomains, domain);
    if (found == mDomains.end() || domain->version != kSpellDomainVersion3)
        return false;

    const auto index = found - mDomains.begin();
    // Keeps the current index on the same domain: with the current one at 2, removing the one at 0
    // moves the index to 1. When the current one itself goes, the index stays and would now name
    // its successor, so the flag makes getDomain answer null instead.
    if (index == mCurrentIndex)
        mCurrentRemoved = true;
    else if (index < mCurrentIndex)
        --mCurrentIndex;
    mDomains.erase(found);
    return true;
}

SpellCheckParam* CSpellDomain::NthDomain(int32_t n) const
{
    return n >= 0 && n < std::ssize(mDomains) ? mDomains[n] : nullptr;
}

// Compares addresses without reading the record, so it can be asked about a domain that may have
// gone away during a call of its own procedure.
bool CSpellDomain::IsRegistered(const SpellCheckParam* domain) const
{
    return std::ranges::count(mDomains, domain) > 0;
}

SpellCheckParam* CSpellDomain::getDomain(const char* name) const
{
    return enumDomains(matchDomainName, name);
}

SpellCheckParam* CSpellDomain::getDomain() const
{
    return mCurrentRemoved ? nullptr : NthDomain(mCurrentIndex);
}

CSpellDomain::Name CSpellDomain::getNthDomainName(int32_t n) const
{
    const SpellCheckParam* domain = NthDomain(n);
    return domain ? NameOf(*domain) : Name();
}

SpellDomainProc CSpellDomain::getNthDomainEnableProc(int32_t n) const
{
    return ProcOf(NthDomain(n), &SpellCheckParam::enableProc);
}

SpellDomainProc CSpellDomain::getNthDomainGetTextProc(int32_t n) const
{
    return ProcOf(NthDomain(n), &SpellCheckParam::getTextProc);
}

SpellDomainProc CSpellDomain::getNthDomainCompletionProc(int32_t n) const
{
    return ProcOf(NthDomain(n), &SpellCheckParam::completionProc);
}

// The procedure must not add or remove domains, since the loop walks the list itself.
void CSpellDomain::enumDomainStartFlag(void (*proc)(SpellCheckParam&)) const
{
    for (SpellCheckParam* domain : mDomains)
        proc(*domain);
}

void CSpellDomain::resetSpellStartFlag()
{
    enumDomainStartFlag(resetDomainSpellStartFlags);
}

bool CSpellDomain::domainNames(char*** names, int32_t* count)
{
    if (!names || !count || mDomains.empty())
        return false;
    // The copies stay owned until all of them are made, so a failure halfway frees the earlier
    // ones. The two outputs are written only on success.
    miVector<HostBlock<char>> copies;
    for (const SpellCheckParam* domain : mDomains)
        copies.push_back(miCopyStrImpl(NameOf(*domain).data()));
    *names = HandOver(std::move(copies));
    *count = numDomains();
    return true;
}

HostBlock<KVVal[]> CSpellDomain::kvvDomainNames(KVContext context)
{
    miVector<CEStr> names;
    for (const SpellCheckParam* domain : mDomains)
        names.push_back(NameTextOf(*domain).toEStr());
    return NewScriptStrings(context, names);
}

bool CSpellDomain::addNamesToList(const IZDMItem& list)
{
    const QVDoc doc = GetActiveQVDoc();
    bool anyApplies = false;
    // The count is read again on each round, as a domain's procedure may change the registry.
    // Without an active document no row is added and the answer is false.
    for (int32_t n = 0; doc && n < numDomains(); ++n) {
        SpellCheckParam& domain = *mDomains[n];
        if (!domain.enableProc)
            continue;
        // The name and the comparison are worked out before the call, so the record is not read
        // once its procedure has run.
        const CQSText name = NameTextOf(domain);
        const bool isEverything = &domain == mEverything.get();
        const bool applies = Call(domain, domain.enableProc, doc);
        AppendListRow(list, name, isEverything, applies);
        anyApplies = anyApplies || applies;
    }
    return anyApplies;
}

bool CSpellDomain::enabled(QVDoc doc)
{
    return doc && QVDocGetPDDoc(doc) && mEverything &&
           Call(*mEverything, mEverything->enableProc, doc);
}

void CSpellDomain::getMenuTitle(QVDoc doc, CQSText& out)
{
    CQSText title;
    int32_t titled = 0;
    // Counts the domains that take part and stops at the second, because a domain's own title is
    // used only when it stands alone. With two of them the count is 2 and the general title is
    // shown; domains older than version 3 are not counted.
    enumDomains([&](SpellCheckParam& domain) {
        if (domain.version >= kSpellDomainVersion3 && TakesPart(domain, doc) && ++titled == 1)
            title.set(domain.menuTitle);
        return titled > 1 ? &domain : nullptr;
    });
    out = titled == 1 && !title.isEmpty() ? title : ToText(IDS_MENU_SPELLING);
}

bool CSpellDomain::getNextBufferFromDomain(const char* name, _EStrRec* out)
{
    return FetchText(getDomain(name), out);
}

bool CSpellDomain::change(const char* name, const _EStrRec* text, QSText replacement, int32_t start,
                          int32_t end)
{
    return PassChange(getDomain(name), text, replacement, start, end);
}

bool CSpellDomain::commitSpellChanges(const char* name, _EStrRec* text)
{
    return PassFinalText(getDomain(name), text);
}

// The cheap tests come first, to spare calls into the domain. Registration is tested last because
// the procedure may have removed its own domain, and callers go on to read the record.
bool CSpellDomain::TakesPart(SpellCheckParam& domain, QVDoc doc) const
{
    return &domain != mEverything.get() && domain.enableProc &&
           (domain.flags & kSpellDomainInWalk) != 0 && Call(domain, domain.enableProc, doc) &&
           IsRegistered(&domain);
}

bool CSpellDomain::FetchText(SpellCheckParam* domain, _EStrRec* out) const
{
    // Emptied first, so that every false answer leaves an empty text behind.
    EStrSetBytes(out, nullptr, EStrEncoding::kUCS2);
    const QVDoc doc = GetActiveQVDoc();
    if (!doc || !domain || !domain->getTextProc)
        return false;

    const bool answered = Call(*domain, domain->getTextProc, doc);
    if (!IsRegistered(domain))
        return false;
    // Counts the request even when the domain answered that it has no text.
    ++domain->itemCounter;
    if (!answered)
        return false;

    // An old domain's empty item is an item still, and the walk passes over it to the next one.
    if (domain->version == kSpellDomainVersion1 && domain->textBytes)
        EStrSetBytes(out, domain->textBytes, EStrEncoding::kBest);
    else if (!QSTextIsEmpty(domain->text))
        EStrAssign(out, EStrNewFromQSText(domain->text));
    else
        return false;
    BlankZeros(out);
    return true;
}

bool CSpellDomain::PassChange(SpellCheckParam* domain, const _EStrRec* text, QSText replacement,
                              int32_t start, int32_t end) const
{
    // True here means only that there is nobody to tell, which includes every version 1 domain.
    if (!GetActiveQVDoc() || !domain || domain->version < kSpellDomainVersion2 ||
        !domain->changeProc)
        return true;

    const int32_t length = EStrGetCharLen(text);
    domain->replacement = replacement;
    // The start is clamped first because it is the lower bound for the end. In a text of 10 units,
    // 12 and 5 become 10 and 10, and 4 and 2 become 4 and 4, so the range is never reversed.
    domain->start = std::clamp(start, 0, length);
    domain->end = std::clamp(end, domain->start, length);
    return CallWithWholeText(*domain, domain->changeProc, text);
}

bool CSpellDomain::PassFinalText(SpellCheckParam* domain, _EStrRec* text) const
{
    if (!GetActiveQVDoc() || !domain || !domain->completionProc)
        return false;

    // Cleared for every version, so that bytes from an earlier call are not taken for this one's.
    domain->correctedBytes = nullptr;
    if (text && domain->version == kSpellDomainVersion1) {
        // Converts the caller's own string in place. Version 1 then gets its text as bytes, and no
        // whole text goes with them.
        EStrSetEncoding(text, EStrEncoding::kUCS2);
        domain->correctedBytes = miCopyStrImpl(EStrGetBytes(text)).release();
        return CallWithWholeText(*domain, domain->completionProc, nullptr);
    }
    return CallWithWholeText(*domain, domain->completionProc, text);
}

bool CSpellDomain::CallWithWholeText(SpellCheckParam& domain, SpellDomainProc proc,
                                     const _EStrRec* text) const
{
    // The text is owned here for the length of the call only, so the record's pointers to it and
    // to the replacement are cleared afterwards. If the domain removed itself meanwhile, its
    // record is left alone.
    const OwnedText wholeText = text ? QSTextFromEStr(text) : nullptr;
    domain.wholeText = wholeText.get();
    const bool answer = Call(domain, proc, GetActiveQVDoc());
    if (IsRegistered(&domain))
        domain.wholeText = domain.replacement = nullptr;
    return answer;
}

bool CSpellDomain::Call(SpellCheckParam& domain, SpellDomainProc proc, QVDoc doc)
{
    domain.document = doc;
    // A procedure that raises counts as having answered no, and any answer but 0 as yes.
    return OrOnRaise(false, [&] { return CallForeign(proc, &domain) != 0; });
}
