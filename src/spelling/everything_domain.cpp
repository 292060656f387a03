// The registry's own domain, which walks all the others page by page through the active document.
#include "common/string_ids.h"
#include "hostapi/active_document.h"
#include "hostapi/boundary.h"
#include "spelling/spell_domain_imp.h"

#include <quil/document.h>
#include <quil/view.h>

#include <utility>

namespace {

// Turns a member function into a plain callback. The operation is a template argument, so each use
// makes a function of its own, and the registry is recovered from clientData, which install sets
// to this.
template <bool (CSpellDomain::*operation)(SpellCheckParam&)>
QSBool Glue(SpellCheckParam* everything)
{
    auto* registry = static_cast<CSpellDomain*>(everything->clientData);
    return Boundary(false, [&] { return (registry->*operation)(*everything); });
}

constexpr auto glueEverythingDomainEnable = Glue<&CSpellDomain::EverythingDomainEnable>;
constexpr auto glueEverythingDomainGetText = Glue<&CSpellDomain::EverythingDomainGetText>;
constexpr auto glueEverythingDomainCompletion = Glue<&CSpellDomain::EverythingDomainCompletion>;
constexpr auto glueEverythingDomainChange = Glue<&CSpellDomain::EverythingDomainChange>;

void DropText(SpellCheckParam& everything)
{
    QSTextDestroy(std::exchange(everything.text, nullptr));
}

SpellCheckParam* resetDomains(SpellCheckParam& domain, int32_t page)
{
    domain.page = page;
    domain.flags |= kSpellDomainStart;
    domain.itemCounter = 0;
    return nullptr;
}

void ShowPage(QVDoc doc, int32_t page)
{
    const QVPageView view = QVDocGetPageView(doc);
    if (QVPageViewGetPageNum(view) != page)
        QVPageViewGoTo(view, page);
}

} // namespace

CSpellDomain::~CSpellDomain()
{
    if (mEverything)
        DropText(*mEverything);
}

bool CSpellDomain::install()
{
    if (mEverything)
        return true;

    HostBlock<SpellCheckParam> everything(
        static_cast<SpellCheckParam*>(QSSureCalloc(1, sizeof(SpellCheckParam))));
    everything->version = kSpellDomainVersion3;
    GetString(IDS_SCOPE_EVERYTHING).copy(everything->name, kSpellDomainNameSize - 1);
    everything->enableProc = glueEverythingDomainEnable;
    everything->getTextProc = glueEverythingDomainGetText;
    everything->completionProc = glueEverythingDomainCompletion;
    everything->changeProc = glueEverythingDomainChange;
    everything->clientData = this;

    // Until addDomain accepts the record it belongs to the local block, so a refusal leaves
    // mEverything null and a later install can try again.
    if (addDomain(everything.get()))
        mEverything = std::move(everything);
    return mEverything != nullptr;
}

void CSpellDomain::reset()
{
    // Cleared first, so that without a document the walk stays ended and EverythingDomainGetText
    // answers false.
    mCurrentPage = mCurrentIndex = kNone;
    const QVDoc doc = GetActiveQVDoc();
    const PDDoc pdDoc = doc ? QVDocGetPDDoc(doc) : nullptr;
    if (!pdDoc)
        return;
    mPageCount = PDDocGetNumPages(pdDoc);
    mStartPage = QVPageViewGetPageNum(QVDocGetPageView(doc));
    StartPage(mStartPage);
}

void CSpellDomain::StartPage(int32_t page)
{
    mCurrentPage = page;
    enumDomains(resetDomains, page);
    mCurrentIndex = 0;
    mCurrentRemoved = false;
}

bool CSpellDomain::nextPage()
{
    const int32_t finished = std::exchange(mCurrentPage, kNone);
    const QVDoc doc = GetActiveQVDoc();
    if (finished < 0 || !doc)
        return false;

    // The walk wraps around: of five pages, started on page 3, it takes 3, 4, 0, 1 and 2. The
    // start page is then shown again before the comparison ends the walk, with mCurrentPage left
    // at kNone.
    const int32_t page = finished + 1 < mPageCount ? finished + 1 : 0;
    ShowPage(doc, page);
    if (page == mStartPage)
        return false;
    StartPage(page);
    return true;
}

SpellCheckParam* CSpellDomain::getAllDomain(bool advance)
{
    const QVDoc doc = GetActiveQVDoc();
    if (!doc || mCurrentIndex < 0)
        return nullptr;

    for (;; advance = true) {
        // A set mCurrentRemoved cancels one step: an index of 1 stays 1, and whatever domain now
        // stands there is looked at next. The flag comes first in the test so that it is cleared
        // even when advance is false.
        if (!std::exchange(mCurrentRemoved, false) && advance)
            ++mCurrentIndex;
        SpellCheckParam* domain = getDomain();
        if (!domain)
            mCurrentIndex = kNone;
        if (!domain || TakesPart(*domain, doc))
            return domain;
    }
}

SpellCheckParam* CSpellDomain::NextDomain()
{
    if (SpellCheckParam* domain = getAllDomain(true))
        return domain;
    // StartPage has already put the index on the first domain, so advancing here would skip it.
    return nextPage() ? getAllDomain(false) : nullptr;
}

// Answers null for the registry's own record, so that a change or final text is not passed back to
// the domain it came through.
SpellCheckParam* CSpellDomain::TextSource() const
{
    SpellCheckParam* domain = getDomain();
    return domain != mEverything.get() ? domain : nullptr;
}

bool CSpellDomain::EverythingDomainEnable(SpellCheckParam& everything)
{
    const QVDoc doc = everything.document;
    return doc && enumDomains([&](SpellCheckParam& domain) {
               return TakesPart(domain, doc) ? &domain : nullptr;
           });
}

bool CSpellDomain::EverythingDomainGetText(SpellCheckParam& everything)
{
    // The text handed out by the previous call dies here, so the caller may not keep it across
    // calls, and a false answer leaves the field null.
    DropText(everything);
    if (mCurrentPage < 0)
        return false;

    const CEStr text(EStrEncoding::kUCS2);
    // If a removed domain was the last one, getAllDomain would answer null and end the walk;
    // NextDomain goes on to the next page instead. Otherwise the current domain is asked again,
    // since it may have more items.
    SpellCheckParam* domain = mCurrentRemoved ? NextDomain() : getAllDomain(false);
    for (; domain; domain = NextDomain()) {
        while (FetchText(domain, text)) {
            // Nothing is left of an item that held only language escapes, and an empty text would
            // end the walk.
            if (OwnedText item = QSTextFromEStr(text); !QSTextIsEmpty(item.get())) {
                everything.text = item.release();
                return true;
            }
        }
    }
    return false;
}

bool CSpellDomain::EverythingDomainChange(SpellCheckParam& everything)
{
    SpellCheckParam* source = TextSource();
    if (!source) {
        DropText(everything);
        return false;
    }
    return PassChange(source, EStrNewFromQSText(everything.wholeText), everything.replacement,
                      everything.start, everything.end);
}

bool CSpellDomain::EverythingDomainCompletion(SpellCheckParam& everything)
{
    DropText(everything);
    return PassFinalText(TextSource(), EStrNewFromQSText(everything.wholeText));
}
