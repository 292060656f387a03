/*
 * Puts calls into the linguistic engine behind one guard, so that callers test plain results and
 * need no exception handling. AskOr holds the try block; Ask gives it a value-initialised failure,
 * and Try reduces an operation to whether it finished. The public functions pass a member
 * function, or a lambda where several steps or an assignment must share the guard. Operations on
 * files first turn the host's path into a platform path, which is host work and runs under
 * Boundary instead.
 */
#include "spelling/guarded_calls.h"

#include "common/path_name.h"
#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "spelling/languages.h"

#include <quil/file_system.h>

#include <functional>
#include <string>
#include <utility>

namespace OLVO {
namespace {

/// What an operation of `object` answers, or `failure`.
template <class Result, class Object, class Operation, class... Arguments>
Result AskOr(Result failure, Object* object, Operation operation, Arguments&&... arguments)
{
    // The engine's by-value parameters are built from the arguments inside the try, so an
    // exception from copying one of them is caught like one from the operation itself.
    try {
        if (object)
            return std::invoke(operation, *object, std::forward<Arguments>(arguments)...);
    } catch (...) {
        // Callers act alike on every failure, so its code and text are dropped.
    }
    return failure;
}

/// The same where a failure answers null, false or 0.
template <class Object, class Operation, class... Arguments>
auto Ask(Object* object, Operation operation, Arguments&&... arguments)
{
    using Result = std::invoke_result_t<Operation, Object&, Arguments...>;
    // Result() is the null, false, 0 or empty optional that stands for failure. An operation
    // returning void has no such value and must go through Try.
    return AskOr(Result(), object, operation, std::forward<Arguments>(arguments)...);
}

/// Whether an operation of `object` ran to its end.
template <class Object, class Operation, class... Arguments>
bool Try(Object* object, Operation operation, Arguments&&... arguments)
{
    // The operation's own result is dropped, so true means only that nothing was thrown: a call
    // that answers false still counts as having run.
    return Ask(object, [&](Object& self) {
        std::invoke(operation, self, std::forward<Arguments>(arguments)...);
        return true;
    });
}

template <class Sequence, class Iterator>
bool Begin(Sequence* sequence, Iterator& position)
{
    return Try(sequence, [&](Sequence& self) { position = self.begin(); });
}

template <class Sequence, class Iterator>
bool IsAtEnd(Sequence* sequence, const Iterator& position)
{
    // With a null sequence the comparison is not evaluated, so the position that Begin left
    // unwritten is not read.
    return AskOr(true, sequence, [&](Sequence& self) { return position == self.end(); });
}

/// The name by which the platform knows a file; empty when the host cannot tell it.
std::string PlatformPathOf(const CQSPathName& file)
{
    QSPlatformPath path = nullptr;
    // Set up before the path is acquired and capturing it by reference, so it sees the later
    // value. It runs after the returned string has been built, and also when building that string
    // throws.
    const OnExit release([&] {
        if (path)
            QSFileSysReleasePlatformPath(nullptr, path);
    });
    if (QSFileSysAcquirePlatformPath(file.fileSys(), file.path(), Cstring_K, &path) != 0 || !path)
        return {};
    return QSPlatformPathGetCString(path);
}

} // namespace

IDictionary* CreateCustomDictionary(LinguisticManager* manager, const LM_UniString& name,
                                    uint16_t language)
{
    return Ask(manager, &LinguisticManager::CreateUserDictionary, name, language, true);
}

bool ExportCustomDictionary(LinguisticManager* manager, IDictionary* dictionary,
                            const CQSPathName& file, IProvider* provider)
{
    std::string path = Boundary(std::string(), [&] { return PlatformPathOf(file); });
    // Try tests only the manager, so the arguments are tested here. An empty path stops the export
    // before the engine is called.
    return dictionary && provider && !path.empty() &&
           Try(manager, &LinguisticManager::ExportUserDictionary, dictionary, path, provider);
}

IDictionary* OpenCustomDictionary(LinguisticManager* manager, const CQSPathName& file,
                                  const LM_UniString& name, IProvider* provider)
{
    const std::string path = Boundary(std::string(), [&] { return PlatformPathOf(file); });
    return Ask(manager, &LinguisticManager::OpenUserDictionary, path, name, provider);
}

bool CloseCustomDictionary(LinguisticManager* manager, IDictionary* dictionary)
{
    return dictionary && Try(manager, &LinguisticManager::CloseUserDictionary, dictionary);
}

bool DeleteCustomDictionary(LinguisticManager* manager, IDictionary* dictionary)
{
    return dictionary && Try(manager, &LinguisticManager::DeleteUserDictionary, dictionary);
}

std::unique_ptr<LM_LinguisticService> CreateUnicode(LinguisticManager* manager, IDictionarySet* set,
                                                    IProvider* provider)
{
    if (!set || !provider)
        return nullptr;
    // The language is read within the same guard. DictionarySetLanguage would turn a failure into
    // the neutral language, and a service would then be requested for that instead of null being
    // answered.
    return Ask(manager, [&](LinguisticManager& self) {
        return self.CreateLinguisticService(provider, set->language());
    });
}

void Release(LinguisticManager* manager, std::unique_ptr<LM_LinguisticService> service)
{
    // With a null manager nothing takes the pointer over, and the service is destroyed along with
    // this function's parameter.
    if (service)
        Try(manager, &LinguisticManager::ReleaseLinguisticService, std::move(service));
}

IDictionarySet* FindDictionarySetForLanguage(LinguisticManager* manager, uint16_t language)
{
    return Ask(manager, &LinguisticManager::FindUserDictionarySetForLanguage, language);
}

void GetLanguageIndexList(LinguisticManager* manager, corvix::LanguageIndexList& out,
                          uint16_t language)
{
    // The result of Try is dropped, so a caller cannot tell a failure from an empty answer; the
    // list is then as the engine left it. The provider and service lists work alike.
    Try(manager, &LinguisticManager::GetLanguageIndexList, out, language);
}

bool GetLanguageName(LinguisticManager* manager, const char* languageCode, const char* locale,
                     LM_UniString& out)
{
    return Try(manager,
               [&](LinguisticManager& self) { out = self.GetLanguageName(languageCode, locale); });
}

void GetProviderList(LinguisticManager* manager, std::list<IProvider*>& out)
{
    Try(manager, &LinguisticManager::GetProviderList, out);
}

IProvider* GetDefaultProvider(LinguisticManager* manager, const char* languageCode, uint16_t unused)
{
    return Ask(manager, &LinguisticManager::GetDefaultProvider, languageCode, unused);
}

void GetServiceList(IProvider* provider, std::vector<uint16_t>& out)
{
    Try(provider, &IProvider::GetServiceList, out);
}

bool IsWord(LM_LinguisticService* service, const LM_UniString& word)
{
    return Ask(service, &LM_LinguisticService::IsWord, word);
}

std::unique_ptr<ISpellCheckedWord> CorrectWord(LM_LinguisticService* service,
                                               const LM_UniString& word)
{
    return Ask(service, &LM_LinguisticService::CorrectWord, word);
}

std::unique_ptr<IHyphenWord> Hyphenate(LM_LinguisticService* service, const LM_UniString& word)
{
    return Ask(service, &LM_LinguisticService::Hyphenate, word);
}

uint16_t DictionarySetLanguage(IDictionarySet* set)
{
    return AskOr(kNeutralLanguage, set, &IDictionarySet::language);
}

uint16_t DictionaryLanguage(IDictionary* dictionary)
{
    return AskOr(kNeutralLanguage, dictionary, &IDictionary::language);
}

uint16_t DictionaryType(IDictionary* dictionary)
{
    return Ask(dictionary, &IDictionary::type);
}

IWordList* GetAddedWordList(IDictionary* dictionary)
{
    return Ask(dictionary, &IDictionary::GetAddedWordList);
}

IWordList* GetExcludedWordList(IDictionary* dictionary)
{
    return Ask(dictionary, &IDictionary::GetExcludedWordList);
}

bool GetDisplayName(IDictionary* dictionary, LM_UniString& out)
{
    return Try(dictionary, [&](IDictionary& self) { out = self.GetDisplayName(); });
}

bool Include(IDictionary* dictionary)
{
    // Whether this call threw is not the answer. The state is read back, so a dictionary that was
    // included already still answers true.
    Try(dictionary, &IDictionary::Include);
    return IsIncluded(dictionary);
}

bool IsIncluded(IDictionary* dictionary)
{
    return Ask(dictionary, &IDictionary::IsIncluded);
}

bool WordListInsert(IWordList* list, const LM_UniString& word)
{
    // True says that the engine did not throw, not that the list has changed.
    return Try(list, &IWordList::insert, word);
}

bool WordListErase(IWordList* list, const LM_UniString& word)
{
    return Try(list, &IWordList::erase, word);
}

uint32_t GetPointsCount(IHyphenWord* hyphenated)
{
    return Ask(hyphenated, &IHyphenWord::GetPointsCount);
}

int32_t GetHyphenatedParts(IHyphenWord* hyphenated, IHyphenWord::iterator point, LM_UniString& left,
                           LM_UniString& right)
{
    return Ask(hyphenated, &IHyphenWord::GetHyphenatedParts, point, left, right);
}

// Defines the two walk functions of one container. The iterator's name is an argument because
// IWordList spells it with a capital: (WordList, IWordList, Iterator) gives WordListBegin and
// WordListEnd over IWordList::Iterator.
#define SPELLING_GUARDED_WALK(name, Sequence, Iterator)                                            \
    bool name##Begin(Sequence* sequence, Sequence::Iterator& position)                             \
    {                                                                                              \
        return Begin(sequence, position);                                                          \
    }                                                                                              \
    bool name##End(Sequence* sequence, const Sequence::Iterator& position)                         \
    {                                                                                              \
        return IsAtEnd(sequence, position);                                                        \
    }

SPELLING_GUARDED_WALK(DictionarySet, IDictionarySet, iterator)
SPELLING_GUARDED_WALK(WordList, IWordList, Iterator)
SPELLING_GUARDED_WALK(HyphenWord, IHyphenWord, iterator)
SPELLING_GUARDED_WALK(SpellCheckedWord, ISpellCheckedWord, iterator)

#undef SPELLING_GUARDED_WALK

std::optional<std::vector<LM_UniString>> WordListWords(IWordList* list)
{
    // One guard for the whole walk, which could not tell a failed end test from the list's end.
    return Ask(list, [](IWordList& self) {
        // Starts out holding an empty vector, so an empty list answers no words, while an optional
        // without a value is left to mean failure.
        std::optional<std::vector<LM_UniString>> words(std::in_place);
        for (const LM_UniString& word : self)
            words->push_back(word);
        return words;
    });
}

bool WordListAnyOf(IWordList* list, const std::function<bool(const LM_UniString&)>& test)
{
    // The guard spans the test as well, so an exception thrown by the caller's test also answers
    // false.
    return Ask(list, [&](IWordList& self) {
        for (const LM_UniString& word : self) {
            if (test(word))
                return true;
        }
        return false;
    });
}

} // namespace OLVO
