// The calls into the linguistic client. Each turns a null object or any failure into a default
// result: null, false or 0, unless it says otherwise. Nothing is thrown out of them.
#pragma once

#include "linguistics/linguistic_manager.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class CQSPathName;

namespace OLVO {

using corvix::IDictionary;
using corvix::IDictionarySet;
using corvix::IHyphenWord;
using corvix::IProvider;
using corvix::ISpellCheckedWord;
using corvix::IWordList;
using corvix::LinguisticManager;
using corvix::LM_LinguisticService;
using corvix::LM_UniString;

IDictionary* CreateCustomDictionary(LinguisticManager* manager, const LM_UniString& name,
                                    uint16_t language);
bool ExportCustomDictionary(LinguisticManager* manager, IDictionary* dictionary,
                            const CQSPathName& file, IProvider* provider);
IDictionary* OpenCustomDictionary(LinguisticManager* manager, const CQSPathName& file,
                                  const LM_UniString& name, IProvider* provider);
bool CloseCustomDictionary(LinguisticManager* manager, IDictionary* dictionary);
bool DeleteCustomDictionary(LinguisticManager* manager, IDictionary* dictionary);

/// A new service of the provider for the set's language.
std::unique_ptr<LM_LinguisticService> CreateUnicode(LinguisticManager* manager, IDictionarySet* set,
                                                    IProvider* provider);
void Release(LinguisticManager* manager, std::unique_ptr<LM_LinguisticService> service);

IDictionarySet* FindDictionarySetForLanguage(LinguisticManager* manager, uint16_t language);
void GetLanguageIndexList(LinguisticManager* manager, corvix::LanguageIndexList& out,
                          uint16_t language);
bool GetLanguageName(LinguisticManager* manager, const char* languageCode, const char* locale,
                     LM_UniString& out);
void GetProviderList(LinguisticManager* manager, std::list<IProvider*>& out);
IProvider* GetDefaultProvider(LinguisticManager* manager, const char* languageCode,
                              uint16_t unused);
void GetServiceList(IProvider* provider, std::vector<uint16_t>& out);

bool IsWord(LM_LinguisticService* service, const LM_UniString& word);
std::unique_ptr<ISpellCheckedWord> CorrectWord(LM_LinguisticService* service,
                                               const LM_UniString& word);
std::unique_ptr<IHyphenWord> Hyphenate(LM_LinguisticService* service, const LM_UniString& word);

/// The default of these two is the neutral language.
uint16_t DictionarySetLanguage(IDictionarySet* set);
uint16_t DictionaryLanguage(IDictionary* dictionary);

uint16_t DictionaryType(IDictionary* dictionary);
IWordList* GetAddedWordList(IDictionary* dictionary);
IWordList* GetExcludedWordList(IDictionary* dictionary);
bool GetDisplayName(IDictionary* dictionary, LM_UniString& out);
/// Whether the dictionary is included afterwards.
bool Include(IDictionary* dictionary);
bool IsIncluded(IDictionary* dictionary);

bool WordListInsert(IWordList* list, const LM_UniString& word);
bool WordListErase(IWordList* list, const LM_UniString& word);

uint32_t GetPointsCount(IHyphenWord* hyphenated);
int32_t GetHyphenatedParts(IHyphenWord* hyphenated, IHyphenWord::iterator point, LM_UniString& left,
                           LM_UniString& right);

/// A `...Begin` writes the iterator only when it succeeds. The default of an `...End` is true, so
/// that a failure ends a walk.
bool DictionarySetBegin(IDictionarySet* set, IDictionarySet::iterator& position);
bool DictionarySetEnd(IDictionarySet* set, const IDictionarySet::iterator& position);
bool WordListBegin(IWordList* list, IWordList::Iterator& position);
bool WordListEnd(IWordList* list, const IWordList::Iterator& position);
bool HyphenWordBegin(IHyphenWord* hyphenated, IHyphenWord::iterator& position);
bool HyphenWordEnd(IHyphenWord* hyphenated, const IHyphenWord::iterator& position);
bool SpellCheckedWordBegin(ISpellCheckedWord* corrections, ISpellCheckedWord::iterator& position);
bool SpellCheckedWordEnd(ISpellCheckedWord* corrections,
                         const ISpellCheckedWord::iterator& position);

/// The words of a list in its order, or nothing when the engine fails at any step of the walk.
std::optional<std::vector<LM_UniString>> WordListWords(IWordList* list);
/// Whether a word of the list passes `test`, walking the list in place. False, too, when the
/// engine fails at any step of the walk.
bool WordListAnyOf(IWordList* list, const std::function<bool(const LM_UniString&)>& test);

} // namespace OLVO
