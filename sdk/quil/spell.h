/* The "Spell" table: Spelling's services for other plug-ins.
 *
 *     HFT spell = QUIL_CALL(core, FindHostTable)(QUIL_CALL(core, AtomFromString)(SpellTableName),
 *                                                SpellTableVersion);
 *     QSBool correct = QUIL_CALL(spell, SpellCheckWord)(NULL, "colour", NULL, 0, NULL, NULL);
 *
 * The table is there as soon as plug-ins have exported theirs, also before they are initialised.
 *
 * Strings. Each is a PDF text string: PDFDocEncoding ended by a zero byte, or UTF-16BE behind FE FF
 * and ended by a whole zero unit (two zero bytes at an even offset). Positions count UTF-16 units,
 * and a range leaves its end out. A word is never correct, corrected or added when it is longer
 * than 48 units.
 *
 * Dictionary lists. `names` and `nameCount` choose the dictionaries for one call, each by its name
 * or by a language code such as "fr_FR". Unknown ones are passed over. When none is left, `doc`'s
 * order and then the user's apply, or, for a null `doc`, the current language.
 *
 * Memory. Arguments are borrowed for the call. A list that comes back through `char***` is the
 * caller's, who frees each string and then the array with QSMemFree.
 *
 * Errors. A selector answers its failure value, false or null unless it says otherwise, when a
 * pointer that it needs is null, a word or name is empty, or no dictionary is installed. It raises
 * only when memory runs out, and has then handed nothing over.
 */
#ifndef QUIL_SPELL_H
#define QUIL_SPELL_H

#include "operation.h"
#include "spell_domain.h"

QUIL_TABLE(SpellTable, "Spell", 0x10003);

enum { kSpellSelectorCount = 29 };

/* How the Spell Check dialog ended. */
enum {
    kSpellDialogDone = 0,     /* the user closed it */
    kSpellDialogFinished = 1, /* it was closed from its Start or Ignore button */
    kSpellDialogFailed = -1   /* it could not run */
};

/* For SpellGetNextWord: pass over what is not worth checking, such as numbers and lone letters. */
enum { kSpellFilterWords = 1 };

/* Is told that a range of the text has become `replacement`, which is lent for the call. `reserved`
 * is null. Its answer, and any error that it raises, are ignored. The dialog checks the text with
 * each CR, LF, CR LF or LF CR made one LF, and the range counts UTF-16 units in that text.
 */
typedef QSBool (*SpellTextChangeProc)(void* reserved, QSText replacement, int32_t start,
                                      int32_t end, void* clientData);

/* Runs the Spell Check dialog on `text` and answers the corrected text, which the caller frees with
 * QSMemFree. Its line ends come back normalised, each one LF. `result` receives a kSpellDialog...
 * value; it is left alone for an empty text and while the dialog is open already. `flags` has no
 * effect.
 */
QUIL_OP(SpellTable, 1, char*, SpellCheck,
        (QVDoc doc, const char* text, int16_t* result, uint16_t flags, const char* const* names,
         int32_t nameCount));

/* Looks from `start` to the end of `text` for a misspelled word that `doc` does not ignore. Answers
 * false with the word's range in `start` and `end`, or true when there is none; true, too, on
 * failure and when `start` is greater than `end`. To go on, set `start` to `end`. So that a walk
 * reads each part of a long text once, the table remembers how far the text at this address has
 * been read without meeting its end, for a call that goes on from the end that the latest call on
 * it answered: a text changed in place before such a call, or another text at the same address,
 * must not be shorter than its `start`. Any other call reads the text from its head.
 */
QUIL_OP(SpellTable, 2, QSBool, SpellCheckText,
        (QVDoc doc, const char* text, uint32_t* start, uint32_t* end, const char* const* names,
         int32_t nameCount));

/* Whether `word` is correct; true on failure. When both `suggestions` and `count` are given, they
 * receive the corrections of a misspelled word, best first, or null and 0.
 */
QUIL_OP(SpellTable, 3, QSBool, SpellCheckWord,
        (QVDoc doc, const char* word, const char* const* names, int32_t nameCount,
         char*** suggestions, int32_t* count));

/* The names of the text domains as they were registered, Spelling's own among them. */
QUIL_OP(SpellTable, 4, QSBool, SpellDomainNames, (char*** names, int32_t* count));
/* The record stays the caller's, and must live until it is removed. These two need no dictionary.
 */
QUIL_OP(SpellTable, 5, QSBool, SpellAddDomain, (SpellCheckParam * domain));
QUIL_OP(SpellTable, 6, QSBool, SpellRemoveDomain, (SpellCheckParam * domain));

/* The names of all dictionaries, in the order of SpellLanguages. */
QUIL_OP(SpellTable, 7, QSBool, SpellDictionaryNames, (char*** names, int32_t* count));
/* These two do nothing and answer false; see the custom dictionaries below. */
QUIL_OP(SpellTable, 8, QSBool, SpellAddDictionary,
        (const char* file, const char* name, QSBool show));
QUIL_OP(SpellTable, 9, QSBool, SpellRemoveDictionary, (const char* name));

/* The words that were added to the current user dictionary, or else those excluded from it, sorted.
 * False, with null and 0, when there are none.
 */
QUIL_OP(SpellTable, 10, QSBool, SpellUserWords, (QSBool added, char*** words, int32_t* count));
/* Make the current user dictionary accept or refuse a word, for good. False when it did already. */
QUIL_OP(SpellTable, 11, QSBool, SpellAddWord, (const char* word));
QUIL_OP(SpellTable, 12, QSBool, SpellRemoveWord, (const char* word));

/* The dictionaries that the user has chosen, in order; failing that, the current language's. */
QUIL_OP(SpellTable, 13, QSBool, SpellUserDictionaryOrder, (char*** names, int32_t* count));
/* The document's own order. False, with null and 0, when it has none. */
QUIL_OP(SpellTable, 14, QSBool, SpellGetDocDictionaryOrder,
        (QVDoc doc, char*** names, int32_t* count));
/* Replaces the document's order until it closes, passing over what is no dictionary's name. No
 * names clear it.
 */
QUIL_OP(SpellTable, 15, QSBool, SpellSetDocDictionaryOrder,
        (QVDoc doc, const char* const* names, int32_t nameCount));

/* Adds to `counts[i]` the number of words of `text` that `names[i]` knows. Answers the index of the
 * first name that knows most, or -1 on failure and when no name is a dictionary's or a language's.
 */
QUIL_OP(SpellTable, 16, int32_t, SpellCountKnownWords,
        (const char* text, int32_t nameCount, const char* const* names, int32_t* counts));

/* Has the dialog and SpellCheckText pass over `word` until the document closes. False when they did
 * already.
 */
QUIL_OP(SpellTable, 17, QSBool, SpellIgnoreAll, (QVDoc doc, const char* word));

/* The number of places where `word` may be broken; 0 for a misspelled word and for a null `doc`.
 * `records`, when given, receives an array of that many pointers, or null. The caller destroys each
 * record's two texts, and frees the records and the array with QSMemFree.
 */
QUIL_OP(SpellTable, 18, int32_t, SpellHyphenateWord,
        (QVDoc doc, QSText word, const char* const* names, int32_t nameCount,
         HyphenationRecord*** records));

/* The first word from `end` on, or from `start` on while `end` is 0, with its range in both; so
 * start with 0 and 0, and call again for each word. Null when none is left. The caller destroys the
 * text. Needs no dictionary. As with SpellCheckText, a text changed before a call that goes on
 * from the latest word, or another text at the same address, must not be shorter than where that
 * call begins; a language set on it between two calls must be one of two letters.
 */
QUIL_OP(SpellTable, 19, QSText, SpellGetNextWord,
        (QSText text, int32_t* start, int32_t* end, uint16_t flags));

/* Runs the Spell Check dialog on the characters of a rich text and tells `change` of each change,
 * so that the caller can keep the formatting. `text` itself is not changed, and `reserved` is not
 * used. Answers a kSpellDialog... value in 16 bits, and 0 for an empty text or no dictionary.
 */
QUIL_OP(SpellTable, 20, uint16_t, SpellCheckRTF,
        (QVDoc doc, void* reserved, QSText text, const char* const* names, int32_t nameCount,
         SpellTextChangeProc change, void* clientData));

/* The language code of each dictionary, in the order of SpellDictionaryNames. The item of a
 * dictionary without one is null.
 */
QUIL_OP(SpellTable, 21, QSBool, SpellLanguages, (char*** codes, int32_t* count));
/* Selectors 13 to 15 by language codes. A document has one order, which either kind replaces. */
QUIL_OP(SpellTable, 22, QSBool, SpellUserLanguageOrder, (char*** codes, int32_t* count));
QUIL_OP(SpellTable, 23, QSBool, SpellGetDocLanguageOrder,
        (QVDoc doc, char*** codes, int32_t* count));
QUIL_OP(SpellTable, 24, QSBool, SpellSetDocLanguageOrder,
        (QVDoc doc, const char* const* codes, int32_t codeCount));

/* Takes a custom dictionary out of use, and keeps its file. */
QUIL_OP(SpellTable, 25, QSBool, SpellCustomDictionaryClose, (QSText name));
/* `language` is a code, a dictionary's name, or null for the current language. `show` lists the
 * dictionary in the dialogs.
 */
QUIL_OP(SpellTable, 26, QSBool, SpellCustomDictionaryCreate,
        (QSText name, QSText language, QSBool show));
/* Closes a custom dictionary and deletes its file. */
QUIL_OP(SpellTable, 27, QSBool, SpellCustomDictionaryDelete, (QSText name));
/* Writes a custom dictionary into a file of its name in `folder`, which must exist, and closes it.
 * A name without an extension gets ".clam". `reserved` is not used.
 */
QUIL_OP(SpellTable, 28, QSBool, SpellCustomDictionaryExport,
        (QSText name, QSPathName folder, void* reserved));
/* Takes an exported dictionary into use under `name`. */
QUIL_OP(SpellTable, 29, QSBool, SpellCustomDictionaryOpen,
        (QSText name, QSPathName file, QSBool show));

#endif
