/*
 * Runs word operations on the engine's spelling, hyphenation and thesaurus services for one
 * provider and one language. An operation passes its service slot through Require, which lets Find
 * look up the handle when it is first needed and throws when there is none. The engine's status
 * then goes through ThrowIfFailed, and a result handle is wrapped by MakeResult in a proxy that
 * owns it.
 */
#include "linguistics/linguistic_service_imp.h"

#include "linguistics/engine_memory.h"
#include "linguistics/hyphen_word_proxy.h"
#include "linguistics/lm_exception.h"
#include "linguistics/provider_proxy.h"
#include "linguistics/spell_checked_word_proxy.h"
#include "linguistics/thesaurus_word_proxy.h"

#include <zeltrix/linguistic.h>

#include <new>

namespace corvix {
namespace {

/// Null for a null handle. The handle goes back to the engine also when no proxy can be made.
template <typename Proxy, typename... Arguments>
std::unique_ptr<Proxy> MakeResult(void* handle, Arguments... arguments)
{
    if (!handle)
        return nullptr;
    try {
        // The Handle argument is built before make_unique allocates, so it already owns the raw
        // handle if the allocation throws.
        return std::make_unique<Proxy>(typename Proxy::Handle(handle), arguments...);
    } catch (const std::bad_alloc&) {
        throw LM_exception(LM_exception::kOutOfMemory);
    }
}

} // namespace

LinguisticServiceImp::LinguisticServiceImp(IProvider* provider, uint16_t language)
    : mProvider(provider),
      mLanguage(language),
      mSpelling{LMFindSpellingService},
      mHyphenation{LMFindHyphenationService},
      mThesaurus{LMFindThesaurusService}
{
    // The chain stops at the first kind that is found. With spelling present, the other two
    // handles stay null until an operation requires them.
    if (!Find(mSpelling) && !Find(mHyphenation) && !Find(mThesaurus))
        throw LM_exception(LM_exception::kNotFound);
}

bool LinguisticServiceImp::IsWord(const LM_UniString& word)
{
    uint16_t answer = 0;
    // Require throws before the engine is called, so a missing service is reported as
    // kServiceMissing and not as a status of the engine.
    ThrowIfFailed(LMIsWord(Require(mSpelling), word.data(), answer));
    return answer != 0;
}

std::unique_ptr<ISpellCheckedWord> LinguisticServiceImp::CorrectWord(const LM_UniString& word)
{
    void* corrections = nullptr;
    uint16_t count = 0;
    ThrowIfFailed(LMCorrectWord(Require(mSpelling), word.data(), corrections, count));
    return MakeResult<ISpellCheckedWordProxy>(corrections, count);
}

std::unique_ptr<IHyphenWord> LinguisticServiceImp::Hyphenate(const LM_UniString& word)
{
    void* hyphenated = nullptr;
    uint16_t count = 0;
    ThrowIfFailed(LMHyphenateWord(Require(mHyphenation), word.data(), hyphenated, count));
    return MakeResult<IHyphenWordProxy>(hyphenated, count);
}

std::unique_ptr<IThesaurusWord> LinguisticServiceImp::QueryThesaurusWord(const LM_UniString& word)
{
    void* entry = nullptr;
    ThrowIfFailed(LMQueryThesaurusWord(Require(mThesaurus), word.data(), entry));
    return MakeResult<IThesaurusWordProxy>(entry);
}

void LinguisticServiceImp::GetThesaurusSuggestions(const LM_UniString& word,
                                                   std::vector<LM_UniString>& out)
{
    LMUnit** list = nullptr;
    uint16_t count = 0;
    // A failure throws before the list is taken, so `out` then keeps what it held.
    ThrowIfFailed(LMGetThesaurusSuggestions(Require(mThesaurus), word.data(), &list, count));
    TakeTextList(list, count, out);
}

bool LinguisticServiceImp::Find(EngineService& service) const
{
    // Only the handle tells whether there is a service; the status adds nothing.
    if (!service.handle)
        service.find(IProviderProxy::HandleOf(mProvider), mLanguage, service.handle);
    // A failed lookup is not remembered: the handle stays null, and the next call asks the engine
    // again.
    return service.handle != nullptr;
}

void* LinguisticServiceImp::Require(EngineService& service) const
{
    if (!Find(service))
        throw LM_exception(LM_exception::kServiceMissing);
    return service.handle;
}

} // namespace corvix
