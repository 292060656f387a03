/*
 * Fills the table of spelling selectors and keeps the single SpellerHFT that answers them. A
 * client's call lands in an Entry function, which forwards it to the matching member of that
 * object inside RaisingBoundary. SpellerHFTInit creates the object, whose constructor writes the
 * table, and SpellerHFTTerm destroys it; calls through the table belong between the two. The
 * domain selectors and the helper that hands string lists to callers are here too.
 */
#include "services/speller_hft.h"

#include "hostapi/boundary.h"
#include "services/speller_hft_imp.h"
#include "services/upcalls.h"
#include "spelling/hand_over.h"

#include <utility>

// Each name must have a slot constant, a Proc type and a SpellerHFT member with the prefix `do`,
// or the constructor won't compile. The order of the names doesn't matter, since the slot constant
// picks the place in the table.
#define SPELLING_SELECTORS(SELECTOR)                                                               \
    SELECTOR(SpellCheck)                                                                           \
    SELECTOR(SpellCheckText)                                                                       \
    SELECTOR(SpellCheckWord)                                                                       \
    SELECTOR(SpellDomainNames)                                                                     \
    SELECTOR(SpellAddDomain)                                                                       \
    SELECTOR(SpellRemoveDomain)                                                                    \
    SELECTOR(SpellDictionaryNames)                                                                 \
    SELECTOR(SpellAddDictionary)                                                                   \
    SELECTOR(SpellRemoveDictionary)                                                                \
    SELECTOR(SpellUserWords)                                                                       \
    SELECTOR(SpellAddWord)                                                                         \
    SELECTOR(SpellRemoveWord)                                                                      \
    SELECTOR(SpellUserDictionaryOrder)                                                             \
    SELECTOR(SpellGetDocDictionaryOrder)                                                           \
    SELECTOR(SpellSetDocDictionaryOrder)                                                           \
    SELECTOR(SpellCountKnownWords)                                                                 \
    SELECTOR(SpellIgnoreAll)                                                                       \
    SELECTOR(SpellHyphenateWord)                                                                   \
    SELECTOR(SpellGetNextWord)                                                                     \
    SELECTOR(SpellCheckRTF)                                                                        \
    SELECTOR(SpellLanguages)                                                                       \
    SELECTOR(SpellUserLanguageOrder)                                                               \
    SELECTOR(SpellGetDocLanguageOrder)                                                             \
    SELECTOR(SpellSetDocLanguageOrder)                                                             \
    SELECTOR(SpellCustomDictionaryClose)                                                           \
    SELECTOR(SpellCustomDictionaryCreate)                                                          \
    SELECTOR(SpellCustomDictionaryDelete)                                                          \
    SELECTOR(SpellCustomDictionaryExport)                                                          \
    SELECTOR(SpellCustomDictionaryOpen)

namespace {

// Null before SpellerHFTInit and again after SpellerHFTTerm. Entry uses it without a test, while
// Init, Term and Reset allow for null.
SpellerHFT* sSpellerHFT = nullptr;

// The table holds plain function pointers, which can't carry an object, so every member gets a
// function of its own that finds the object through sSpellerHFT. Result and Parameters are deduced
// from the Proc type in the constructor's cast.
template <auto member, class Result, class... Parameters>
Result Entry(Parameters... arguments)
{
    return RaisingBoundary([&]() -> Result { return (sSpellerHFT->*member)(arguments...); });
}

} // namespace

SpellerHFT::SpellerHFT(HFT table)
{
    // The cast gives each entry the signature that its selector was declared with.
#define SPELLING_FILL_SELECTOR(name)                                                               \
    table[name##Slot] = Untyped(static_cast<name##Proc>(Entry<&SpellerHFT::do##name>));
    // For SpellCheck this puts Entry<&SpellerHFT::doSpellCheck>, cast to SpellCheckProc, into
    // table[SpellCheckSlot]. The members are private, so their addresses have to be taken here,
    // inside the class.
    SPELLING_SELECTORS(SPELLING_FILL_SELECTOR)
#undef SPELLING_FILL_SELECTOR

    // A client may ask for the table before the host has run the import callback.
    ExtensionImportAndRegister();
}

// Hides the base's function of the same name, so that the selectors which start the spelling also
// set mDomains. On failure mDomains stays as it was.
bool SpellerHFT::InitSpelling()
{
    if (!LazySpeller::InitSpelling())
        return false;
    mDomains = SpellDomainGet();
    return true;
}

bool SpellerHFT::doSpellDomainNames(char*** names, int32_t* count)
{
    return SpellDomainGet()->domainNames(names, count);
}

bool SpellerHFT::doSpellAddDomain(SpellCheckParam* domain)
{
    // Adding a domain works before the spelling has started, so mDomains is set here as well.
    mDomains = SpellDomainGet();
    return mDomains->addDomain(domain);
}

bool SpellerHFT::doSpellRemoveDomain(SpellCheckParam* domain)
{
    // Nothing is fetched here: until InitSpelling or doSpellAddDomain has set mDomains, the answer
    // is false.
    return mDomains && mDomains->removeDomain(domain);
}

// A null string keeps its place as a null entry, so positions and count match the source: a word,
// a null and a word give three entries, a count of 3 and true. The copies stay in owning blocks
// until HandOver takes them, so a raise halfway leaks none.
bool HandOverList(const miVector<CEStr>& strings, char*** out, int32_t* count)
{
    miVector<HostBlock<char>> copies;
    for (const CEStr& string : strings)
        copies.push_back(string ? miCopyStrImpl(EStrGetBytes(string)) : nullptr);
    *out = HandOver(std::move(copies));
    *count = static_cast<int32_t>(strings.size());
    return *count > 0;
}

void SpellerHFTInit(HFTServer, HFT table)
{
    // A second call while the object exists does nothing, and the table passed to it is not
    // filled. The pointer is set only once the constructor has finished.
    if (!sSpellerHFT)
        sSpellerHFT = std::make_unique<SpellerHFT>(table).release();
}

void SpellerHFTTerm()
{
    // The global is cleared before the destructor runs, so nothing can reach a half-destroyed
    // object through it. With no object this does nothing, so a repeated call is harmless.
    const std::unique_ptr<SpellerHFT> instance(std::exchange(sSpellerHFT, nullptr));
}

void SpellerHFTReset()
{
    // Preferences may be saved while no object exists; there are no kept lists to drop then.
    if (sSpellerHFT)
        sSpellerHFT->Reset();
}
