/* The entry points of the linguistic engine, libzeltrixlinguistic.so.2: spelling, hyphenation, a
 * thesaurus and the user's dictionaries. They stand in one list, LM_ENTRY_POINTS, from which
 * callers and engines derive their declarations, tables and forwarders.
 *
 * Threads. All calls come from one thread.
 *
 * Errors. A status is kLMSuccess or another LMStatus. Nothing is thrown out of the engine.
 *
 * Texts. A text is UTF-16 in the machine's byte order and ends with a zero unit. Paths and language
 * codes are bytes. What the caller passes is borrowed for the call.
 *
 * Handles. A `void*` is a handle of the engine's. Corrections, hyphenated words and thesaurus
 * entries are the caller's, and each has its release call. All other handles stay the engine's and
 * are good until the managers are released.
 *
 * Buffers. A `count` beside an array is its capacity going in and the number of items written
 * coming out. A call that answers a text and takes a `buffer` answers that buffer, with the text
 * cut to `capacity` (terminator included), and sets `capacity` to the number of units written.
 */
#ifndef ZELTRIX_LINGUISTIC_H
#define ZELTRIX_LINGUISTIC_H

#include <stdint.h>

/* A parameter that the engine writes back: a reference in C++, and the pointer behind it in C. */
#ifdef __cplusplus
#define LM_REF(type) type&
#else
#define LM_REF(type) type*
#endif

/* One UTF-16 code unit. */
typedef uint16_t LMUnit;

enum LMStatus {
    kLMSuccess = 0,
    kLMFailure = -1, /* None of those below. */
    kLMOutOfMemory = -2,
    kLMBadArgument = -3,
    kLMNotFound = -4, /* No such language, service or file. */
    kLMDamagedFile = -5,
    kLMFileError = -6, /* The file system refused, as a full or read-only disk does. */
    kLMReadOnly = -7,
    kLMNameTaken = -8, /* The name or file is a main dictionary's, or another language's. */
    kLMBufferTooSmall = -50,
};

enum LMServiceKind {
    kLMSpellingService = 1,
    kLMHyphenationService = 2,
    kLMThesaurusService = 3,
};

enum LMDictionaryType {
    kLMMainDictionary = 0,   /* The first of a user set, which always exists. */
    kLMCustomDictionary = 1, /* One that the user created, opened or imported. */
};

enum LMDictionaryAccess {
    kLMReadAccess = 1,
    kLMReadWriteAccess = 3,
};

/* How good a place for a break a hyphenation point is. */
enum LMHyphenRank {
    kLMPreferredHyphen = 0,
    kLMNormalHyphen = 1,
    kLMPoorHyphen = 2,
};

enum LMAssociation {
    kLMSynonyms = 0,
    kLMAntonyms = 1,
    kLMRelatedWords = 2,
};

enum {
    kLMAnyLanguage = 0,
    kLMNeutralLanguage = 1, /* Has a user set, whose added words count in every language. */
    kLMAtEnd = -1,
    kLMWordPartCapacity = 1024,
    kLMPathCapacity = 2048,
};

/* clang-format off */

/* The library as a whole. */
#define LM_LIBRARY_ENTRY_POINTS(X)                                                                 \
    /* Names the folder of the engine's data, without a trailing separator. */                     \
    X(void, LMSetZeltrixLinguisticDataFolder, (const char* folder), (folder))                      \
    /* The major version in the high byte, the minor in the low one. */                            \
    X(uint16_t, LMGetVersionInfo, (void), ())                                                      \
    /* Unloads the base dictionaries. */                                                           \
    X(void, LMReleaseSpellingManager, (void), ())                                                  \
    /* Ends the life of every set, dictionary, word list and iterator. Their files stay. */        \
    X(void, LMReleaseDictionaryManager, (void), ())                                                \
    /* Unloads the hyphenation patterns and the thesauri. */                                       \
    X(void, LMReleaseHyphenationManager, (void), ())                                               \
    /* Converts `length` bytes of UTF-8. `count`: the capacity in, the units needed out. */        \
    X(int16_t, CharToUnicode,                                                                      \
      (const char* text, uint16_t length, LM_REF(uint16_t) count, LMUnit* out),                    \
      (text, length, count, out))                                                                  \
    /* Converts `length` units to UTF-8. `count`: the capacity in, the bytes needed out. */        \
    X(int16_t, UnicodeToChar,                                                                      \
      (const LMUnit* text, uint16_t length, LM_REF(uint16_t) count, char* out),                    \
      (text, length, count, out))

/* Providers and their languages. A call that takes its `capacity` by value answers the number of
 * items there are, so a first call with capacity 0 measures.
 */
#define LM_PROVIDER_ENTRY_POINTS(X)                                                                \
    /* Every provider. */                                                                          \
    X(uint16_t, LMGetProviderList, (uint16_t capacity, void** providers), (capacity, providers))   \
    /* One of the providers. */                                                                    \
    X(void*, LMGetDefaultProvider, (void), ())                                                     \
    /* The id and code ("en_US") of one language, or of all for kLMAnyLanguage. Answers            \
       kLMBufferTooSmall when they do not fit. The codes live as long as the library. */           \
    X(int16_t, LMGetLanguageIndexList,                                                             \
      (uint16_t language, LM_REF(uint16_t) count, LM_REF(uint16_t*) ids, LM_REF(char**) codes),    \
      (language, count, ids, codes))                                                               \
    /* The provider's name; the terminator counts as an item. */                                   \
    X(uint16_t, LMProvider_DisplayName, (void* provider, uint16_t capacity, LMUnit* buffer),       \
      (provider, capacity, buffer))                                                                \
    /* The LMServiceKind values that the provider offers. */                                       \
    X(uint16_t, LMProvider_GetServiceList, (void* provider, uint16_t capacity, uint16_t* kinds),   \
      (provider, capacity, kinds))                                                                 \
    /* The ids of the provider's languages. */                                                     \
    X(uint16_t, LMProvider_GetLanguageList,                                                        \
      (void* provider, uint16_t capacity, uint16_t* languages), (provider, capacity, languages))   \
    /* The name of `language` in `inLanguage`. */                                                  \
    X(LMUnit*, LMProvider_LanguageName,                                                            \
      (void* provider, uint16_t language, uint16_t inLanguage, LM_REF(int32_t) capacity,           \
       LMUnit* buffer),                                                                            \
      (provider, language, inLanguage, capacity, buffer))                                          \
    /* The dictionaries that the service of an LMServiceKind consults for a language. */           \
    X(int16_t, LMProvider_GetDictionarySet,                                                        \
      (void* provider, uint16_t kind, uint16_t language, LM_REF(void*) set),                       \
      (provider, kind, language, set))                                                             \
    /* The provider's optional behaviours. */                                                      \
    X(uint16_t, LMProvider_GetCapabilityList,                                                      \
      (void* provider, uint16_t capacity, uint16_t* capabilities),                                 \
      (provider, capacity, capabilities))                                                          \
    /* Has no effect for a capability that the provider lacks. */                                  \
    X(void, LMProvider_EnableCapability, (void* provider, uint16_t capability),                    \
      (provider, capability))                                                                      \
    /* Likewise. */                                                                                \
    X(void, LMProvider_DisableCapability, (void* provider, uint16_t capability),                   \
      (provider, capability))                                                                      \
    /* Non-zero when enabled. */                                                                   \
    X(uint16_t, LMProvider_IsCapabilityEnabled, (void* provider, uint16_t capability),             \
      (provider, capability))

/* Finding a service is cheap and loads nothing. `service` is null when the provider has none. */
#define LM_SERVICE_ENTRY_POINTS(X)                                                                 \
    /* Non-zero when the provider keeps user dictionaries for the language. */                     \
    X(int32_t, LMFindDictionaryService, (void* provider, uint16_t language), (provider, language)) \
    /* For LMIsWord and LMCorrectWord. */                                                          \
    X(int16_t, LMFindSpellingService, (void* provider, uint16_t language, LM_REF(void*) service),  \
      (provider, language, service))                                                               \
    /* For LMHyphenateWord. */                                                                     \
    X(int16_t, LMFindHyphenationService,                                                           \
      (void* provider, uint16_t language, LM_REF(void*) service), (provider, language, service))   \
    /* For LMQueryThesaurusWord and LMGetThesaurusSuggestions. */                                  \
    X(int16_t, LMFindThesaurusService, (void* provider, uint16_t language, LM_REF(void*) service), \
      (provider, language, service))

/* Spelling. */
#define LM_SPELLING_ENTRY_POINTS(X)                                                                \
    /* `answer` is non-zero for a known word. */                                                   \
    X(int16_t, LMIsWord, (void* service, const LMUnit* word, LM_REF(uint16_t) answer),             \
      (service, word, answer))                                                                     \
    /* `corrections` is null when there are no suggestions. */                                     \
    X(int16_t, LMCorrectWord,                                                                      \
      (void* service, const LMUnit* word, LM_REF(void*) corrections, LM_REF(uint16_t) count),      \
      (service, word, corrections, count))                                                         \
    /* The suggestions, best first. They live as long as `corrections`. */                         \
    X(void, LMSpellCheckedWord_Get,                                                                \
      (void* corrections, LM_REF(uint16_t) count, LMUnit** suggestions),                           \
      (corrections, count, suggestions))                                                           \
    /* Once for each result of LMCorrectWord. */                                                   \
    X(void, LMReleaseSpellCheckedWord, (void* corrections), (corrections))

/* Hyphenation. A point is the index of the unit after which the word may be broken. */
#define LM_HYPHENATION_ENTRY_POINTS(X)                                                             \
    /* `hyphenated` is null when there are no points. */                                           \
    X(int16_t, LMHyphenateWord,                                                                    \
      (void* service, const LMUnit* word, LM_REF(void*) hyphenated, LM_REF(uint16_t) count),       \
      (service, word, hyphenated, count))                                                          \
    /* The points in ascending order, each with its LMHyphenRank. */                               \
    X(void, LMHyphenWordGet,                                                                       \
      (void* hyphenated, LM_REF(uint16_t) count, int32_t* values, int32_t* points),                \
      (hyphenated, count, values, points))                                                         \
    /* The texts on both sides of a point, into buffers of kLMWordPartCapacity units. A status. */ \
    X(int32_t, LMHyphenWord_GetParts,                                                              \
      (void* hyphenated, int32_t point, LMUnit* left, LMUnit* right),                              \
      (hyphenated, point, left, right))                                                            \
    /* Once for each result of LMHyphenateWord. */                                                 \
    X(void, LMReleaseHyphenWord, (void* hyphenated), (hyphenated))

/* The thesaurus. The caller passes each text and each array that it gets to `free`. */
#define LM_THESAURUS_ENTRY_POINTS(X)                                                               \
    /* `entry` is null for a word without meanings. */                                             \
    X(int16_t, LMQueryThesaurusWord, (void* service, const LMUnit* word, LM_REF(void*) entry),     \
      (service, word, entry))                                                                      \
    /* The synonyms of all meanings of the word. */                                                \
    X(int16_t, LMGetThesaurusSuggestions,                                                          \
      (void* service, const LMUnit* word, LMUnit*** list, LM_REF(uint16_t) count),                 \
      (service, word, list, count))                                                                \
    /* Meanings are numbered from 0. */                                                            \
    X(int32_t, LMThesaurusWord_GetMeaningCount, (void* entry), (entry))                            \
    /* The three texts that describe a meaning. */                                                 \
    X(void, LMThesaurusWord_GetMeaning,                                                            \
      (void* entry, uint16_t meaning, LMUnit** word, LMUnit** partOfSpeech, LMUnit** definition),  \
      (entry, meaning, word, partOfSpeech, definition))                                            \
    /* The words that stand in an LMAssociation to a meaning. */                                   \
    X(void, LMThesaurusWord_GetAssociatedWords,                                                    \
      (void* entry, uint16_t meaning, uint16_t kind, LMUnit*** list, LM_REF(uint16_t) count),      \
      (entry, meaning, kind, list, count))                                                         \
    /* Once for each result of LMQueryThesaurusWord. */                                            \
    X(void, LMReleaseThesaurusWord, (void* entry), (entry))

/* User dictionaries. The engine itself puts one that it creates or opens at the end of its
 * language's set.
 */
#define LM_USER_DICTIONARY_ENTRY_POINTS(X)                                                         \
    /* Null for a language that is not offered. The first dictionary is the kLMMainDictionary. */  \
    X(void*, LMFindUserDictionarySet, (uint16_t language), (language))                             \
    /* Hands out the existing dictionary of that name, if any. A null name is made up. */          \
    X(void, LMCreateUserDictionary,                                                                \
      (const LMUnit* name, uint16_t language, LM_REF(void*) dictionary, LM_REF(int32_t) status),   \
      (name, language, dictionary, status))                                                        \
    /* Closes a custom dictionary and removes its file. */                                         \
    X(void, LMDeleteUserDictionary, (void* dictionary, LM_REF(int32_t) status),                    \
      (dictionary, status))                                                                        \
    /* Uses the file where it lies, under the given name. */                                       \
    X(void, LMOpenUserDictionary,                                                                  \
      (char* path, const LMUnit* name, void* provider, LM_REF(void*) dictionary,                   \
       LM_REF(int32_t) status),                                                                    \
      (path, name, provider, dictionary, status))                                                  \
    /* Takes a custom dictionary out of use and keeps its file. */                                 \
    X(void, LMCloseUserDictionary, (void* dictionary, LM_REF(int32_t) status),                     \
      (dictionary, status))                                                                        \
    /* Writes a copy. `path` is a buffer of kLMPathCapacity bytes, and gets the path written. */   \
    X(void, LMExportUserDictionary,                                                                \
      (void* dictionary, char* path, void* provider, LM_REF(int32_t) status),                      \
      (dictionary, path, provider, status))                                                        \
    /* Copies the file's words into a user dictionary of that name, which joins no set. */         \
    X(void, LMImportUserDictionary,                                                                \
      (char* path, const LMUnit* name, void* provider, LM_REF(void*) dictionary,                   \
       LM_REF(int32_t) status),                                                                    \
      (path, name, provider, dictionary, status))

/* The ordered dictionaries of one language. */
#define LM_DICTIONARY_SET_ENTRY_POINTS(X)                                                          \
    /* The set's language and the LMServiceKind that it serves. */                                 \
    X(void, LMDictionarySet_GetSetup, (void* set, LM_REF(int32_t) language, LM_REF(int32_t) kind), \
      (set, language, kind))                                                                       \
    /* The dictionaries in order. */                                                               \
    X(void, LMDictionarySet_GetArray, (void* set, LM_REF(int32_t) count, void** dictionaries),     \
      (set, count, dictionaries))                                                                  \
    /* `position` is an index or kLMAtEnd. A status. */                                            \
    X(int32_t, LMDictionarySet_Insert, (void* set, void* dictionary, int32_t position),            \
      (set, dictionary, position))                                                                 \
    /* Also succeeds for a dictionary that was just closed or deleted. A status. */                \
    X(int32_t, LMDictionarySet_Remove, (void* set, void* dictionary), (set, dictionary))

/* One dictionary. */
#define LM_DICTIONARY_ENTRY_POINTS(X)                                                              \
    /* An LMDictionaryType, an LMDictionaryAccess, the language, and above 0 when read-only. */    \
    X(void, LMDictionary_GetSetup,                                                                 \
      (void* dictionary, LM_REF(int32_t) type, LM_REF(int32_t) access, LM_REF(int32_t) language,   \
       LM_REF(int32_t) readOnly),                                                                  \
      (dictionary, type, access, language, readOnly))                                              \
    /* The path of its file, which lives as long as the dictionary. */                             \
    X(const char*, LMDictionary_Path, (void* dictionary), (dictionary))                            \
    /* The words to accept; may be null. */                                                        \
    X(void*, LMDictionary_GetAddedWordList, (void* dictionary), (dictionary))                      \
    /* The words to refuse; may be null. */                                                        \
    X(void*, LMDictionary_GetExcludedWordList, (void* dictionary), (dictionary))                   \
    /* 1 makes it take part in checking, 0 stops that. On failure answers the reason. */           \
    X(const char*, LMDictionary_IncludeExclude,                                                    \
      (void* dictionary, uint16_t include, LM_REF(int16_t) status), (dictionary, include, status)) \
    /* Non-zero while it takes part in checking. */                                                \
    X(int32_t, LMDictionary_IsIncluded, (void* dictionary), (dictionary))                          \
    /* The name that it was created or opened under. */                                            \
    X(LMUnit*, LMDictionary_GetDisplayName,                                                        \
      (void* dictionary, LM_REF(uint16_t) capacity, LMUnit* buffer),                               \
      (dictionary, capacity, buffer))

/* Word lists. An iterator needs no release and is good until its list changes. A change is on disk
 * when its call succeeds, and a failed call changes nothing.
 */
#define LM_WORD_LIST_ENTRY_POINTS(X)                                                               \
    /* At the first word. */                                                                       \
    X(void*, LMWordList_IteratorBegin, (void* list), (list))                                       \
    /* Past the last word. */                                                                      \
    X(void*, LMWordList_IteratorEnd, (void* list), (list))                                         \
    /* At the following word. */                                                                   \
    X(void*, LMWordList_IteratorNext, (void* iterator), (iterator))                                \
    /* 1 for the same position, otherwise 0. */                                                    \
    X(uint16_t, LMWordList_IteratorIsEqual, (void* first, void* second), (first, second))          \
    /* The word at the iterator. */                                                                \
    X(LMUnit*, LMWordList_GetValue, (void* iterator, LM_REF(int32_t) capacity, LMUnit* buffer),    \
      (iterator, capacity, buffer))                                                                \
    /* Also succeeds for a word that is there. A status. */                                        \
    X(int32_t, LMWordList_Insert, (void* list, const LMUnit* word), (list, word))                  \
    /* Also succeeds for a word that is not there. A status. */                                    \
    X(int32_t, LMWordList_Erase, (void* list, const LMUnit* word), (list, word))                   \
    /* Erases every word. A status. */                                                             \
    X(int32_t, LMWordList_Clear, (void* list), (list))

/* All 63 entry points, each as X(result, name, (parameters), (arguments)). */
#define LM_ENTRY_POINTS(X)                                                                         \
    LM_LIBRARY_ENTRY_POINTS(X)                                                                     \
    LM_PROVIDER_ENTRY_POINTS(X)                                                                    \
    LM_SERVICE_ENTRY_POINTS(X)                                                                     \
    LM_SPELLING_ENTRY_POINTS(X)                                                                    \
    LM_HYPHENATION_ENTRY_POINTS(X)                                                                 \
    LM_THESAURUS_ENTRY_POINTS(X)                                                                   \
    LM_USER_DICTIONARY_ENTRY_POINTS(X)                                                             \
    LM_DICTIONARY_SET_ENTRY_POINTS(X)                                                              \
    LM_DICTIONARY_ENTRY_POINTS(X)                                                                  \
    LM_WORD_LIST_ENTRY_POINTS(X)

/* clang-format on */

#ifdef __cplusplus
extern "C" {
#endif

#define LM_DECLARE(result, name, parameters, arguments) result name parameters;
LM_ENTRY_POINTS(LM_DECLARE)
#undef LM_DECLARE

#ifdef __cplusplus
}
#endif

#endif
