// The domain registry itself. Only the spelling engine and its tests look behind `ISpellDomain`.
#pragma once

#include "spelling/spell_domain.h"

#include <array>

/// A domain's procedure may add or remove domains, and may free its own record once that is
/// removed. So nothing here holds an iterator over a call, or reads a record after one unchecked.
class CSpellDomain final : public ISpellDomain {
public:
    /// A copy of a record's name that is sure to end, also as UTF-16.
    using Name = std::array<char, kSpellDomainNameSize + 2>;

    ~CSpellDomain() override;

    bool addDomain(SpellCheckParam* domain) override;
    bool addNamesToList(const IZDMItem& list) override;
    bool change(const char* name, const _EStrRec* text, QSText replacement, int32_t start,
                int32_t end) override;
    bool commitSpellChanges(const char* name, _EStrRec* text) override;
    bool domainNames(char*** names, int32_t* count) override;
    bool enabled(QVDoc doc) override;
    HostBlock<KVVal[]> kvvDomainNames(KVContext context) override;
    bool getNextBufferFromDomain(const char* name, _EStrRec* out) override;
    void getMenuTitle(QVDoc doc, CQSText& out) override;
    bool install() override;
    int32_t numDomains() override { return static_cast<int32_t>(mDomains.size()); }
    bool removeDomain(SpellCheckParam* domain) override;
    void reset() override;
    void resetSpellStartFlag() override;

    SpellCheckParam* getDomain(const char* name) const;
    /// The one at which the walk stands.
    SpellCheckParam* getDomain() const;

    /// Null, or empty, when there is no such domain.
    Name getNthDomainName(int32_t n) const;
    SpellDomainProc getNthDomainEnableProc(int32_t n) const;
    SpellDomainProc getNthDomainGetTextProc(int32_t n) const;
    SpellDomainProc getNthDomainCompletionProc(int32_t n) const;

    /// The procedures of the registry's own domain.
    bool EverythingDomainEnable(SpellCheckParam& everything);
    bool EverythingDomainGetText(SpellCheckParam& everything);
    bool EverythingDomainChange(SpellCheckParam& everything);
    bool EverythingDomainCompletion(SpellCheckParam& everything);

private:
    static constexpr int32_t kNone = -1;

    /// Calls `proc` with each record and the data until it answers a record, which is the result.
    template <class Proc, class... Data>
    SpellCheckParam* enumDomains(Proc proc, Data... data) const
    {
        for (int32_t n = 0; SpellCheckParam* domain = NthDomain(n); ++n) {
            if (SpellCheckParam* found = proc(*domain, data...))
                return found;
        }
        return nullptr;
    }
    void enumDomainStartFlag(void (*proc)(SpellCheckParam&)) const;

    SpellCheckParam* NthDomain(int32_t n) const;
    bool IsRegistered(const SpellCheckParam* domain) const;
    /// Whether the domain takes part in a walk of that document; it is then still registered.
    bool TakesPart(SpellCheckParam& domain, QVDoc doc) const;

    /// The operations by name, for a record that may be null.
    bool FetchText(SpellCheckParam* domain, _EStrRec* out) const;
    bool PassChange(SpellCheckParam* domain, const _EStrRec* text, QSText replacement,
                    int32_t start, int32_t end) const;
    bool PassFinalText(SpellCheckParam* domain, _EStrRec* text) const;
    bool CallWithWholeText(SpellCheckParam& domain, SpellDomainProc proc,
                           const _EStrRec* text) const;
    /// A raise counts as false.
    static bool Call(SpellCheckParam& domain, SpellDomainProc proc, QVDoc doc);

    /// The first domain of the page that takes part, from the current one on or after it.
    SpellCheckParam* getAllDomain(bool advance);
    /// The next one, on this page or the following.
    SpellCheckParam* NextDomain();
    bool nextPage();
    void StartPage(int32_t page);
    /// The domain that yielded the latest text.
    SpellCheckParam* TextSource() const;

    miVector<SpellCheckParam*> mDomains;
    HostBlock<SpellCheckParam> mEverything;

    int32_t mCurrentIndex = kNone;
    /// The current domain was removed, so that the index is already that of the next one.
    bool mCurrentRemoved = false;
    int32_t mPageCount = 0;
    int32_t mStartPage = 0;
    int32_t mCurrentPage = kNone; ///< None outside a walk.
};
