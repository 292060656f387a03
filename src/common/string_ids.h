// The texts that the user sees. Code names them by id; the host looks their keys up in the string
// dictionaries of the plug-in, or of the library for the user's language.
#pragma once

#include <quil/types.h>

#include <string>

#define SPELLING_STRING_IDS(ID)                                                                    \
    ID(IDS_REAL_VERSION)                                                                           \
    ID(IDS_GENERIC_STRING)                                                                         \
    ID(IDS_LANGUAGE)                                                                               \
    ID(IDS_FULL_NAME)                                                                              \
    ID(IDS_ABOUT_LEGAL_STUFF)                                                                      \
    ID(IDS_ABOUT_LEGAL_STUFF2)                                                                     \
    ID(IDS_ABOUT_LEGAL_STUFF3)                                                                     \
    ID(IDS_ABOUT_LEGAL_STUFF4)                                                                     \
    ID(IDS_ABOUT_DESCRIPTION)                                                                      \
    ID(IDS_ABOUT_DESCRIPTION2)                                                                     \
    ID(IDS_ABOUT_DESCRIPTION3)                                                                     \
    ID(IDS_ABOUT_DESCRIPTION4)                                                                     \
    ID(IDS_ABOUT_DEPENDENCIES)                                                                     \
    ID(IDS_ABOUT_DEPENDENCIES2)                                                                    \
    ID(IDS_ABOUT_DEPENDENCIES3)                                                                    \
    ID(IDS_OKAY)                                                                                   \
    ID(IDS_DONE)                                                                                   \
    ID(IDS_HELP)                                                                                   \
    ID(IDS_DICT_USER)                                                                              \
    ID(IDS_HELP_SPELLING)                                                                          \
    ID(IDS_MENU_SPELLING_TOOL)                                                                     \
    ID(IDS_MENU_SPELLING)                                                                          \
    ID(IDS_MENU_DICTIONARY)                                                                        \
    ID(IDS_DICTIONARY_ALL)                                                                         \
    ID(IDS_DICTIONARY_CUSTOM)                                                                      \
    ID(IDS_BUTTON_IGNORE)                                                                          \
    ID(IDS_BUTTON_START)                                                                           \
    ID(IDS_BUTTON_RESTART)                                                                         \
    ID(IDS_BUTTON_UNDO_EDIT)                                                                       \
    ID(IDS_STATE_START)                                                                            \
    ID(IDS_STATE_COMPLETE)                                                                         \
    ID(IDS_STATE_NO_ERRORS)                                                                        \
    ID(IDS_STATE_CHECKING)                                                                         \
    ID(IDS_NO_SUGGESTIONS)                                                                         \
    ID(IDS_CORRECT)                                                                                \
    ID(IDS_ALL_CORRECT)                                                                            \
    ID(IDS_SCOPE_EVERYTHING)                                                                       \
    ID(IDS_WORDLIST_ADDED)                                                                         \
    ID(IDS_WORDLIST_REMOVED)                                                                       \
    ID(IDS_WORDLIST_NONROMAN)                                                                      \
    ID(IDS_HINT_PREFERENCE)                                                                        \
    ID(IDS_MORECOLORS)                                                                             \
    ID(IDS_SPELLPREFS_TITLE)                                                                       \
    ID(IDS_UNIX_ABOUT_VERSION)

#define SPELLING_ENUMERATOR(name) name,
enum StrIDS : uint16_t { SPELLING_STRING_IDS(SPELLING_ENUMERATOR) kStringCount };
#undef SPELLING_ENUMERATOR

/// While it lives, the host reads this plug-in's strings and layouts from `resources`: by default
/// the library of the user's language, or the plug-in itself.
class StZDMResourceContext {
public:
    explicit StZDMResourceContext(void* resources = nullptr);
    StZDMResourceContext(const StZDMResourceContext&) = delete;
    StZDMResourceContext& operator=(const StZDMResourceContext&) = delete;
    virtual ~StZDMResourceContext();

private:
    void* mSaved = nullptr;
};

/// The text in the language encoding, cut to fit. Answers the buffer, or null when the text is
/// empty or the id unknown.
char* miGetZString(StrIDS id, char* buffer, uint16_t size);
char* mdGetString(StrIDS id, char* buffer, uint16_t size);
/// The same as a string.
std::string GetString(StrIDS id);

/// These do nothing for a null text.
void miGetQSText(StrIDS id, QSText text);
void miGetZStringEx(StrIDS id, QSText text);

/// By key ("$$$..."), in whatever resource context is current.
char* miGetZStringRaw(const char* key, char* buffer, uint32_t size);
void miGetZStringExRaw(const char* key, QSText text);
void miAddZString(const char* key, QSText text);

/// The id of a key without its "$$$"; `kStringCount` when there is none.
int16_t miGetZStringID(const char* key);
/// The key of an id, or null.
const char* miGetZStringTagName(StrIDS id);

void AcquireZStringSuites();
void ReleaseZStringSuites();
