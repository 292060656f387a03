/* The records that other plug-ins exchange with Spelling: the text domain, with which a plug-in
 * offers its texts for checking, and the hyphenation point.
 *
 * Writing a domain. Zero a SpellCheckParam, fill in the fields marked "client", and register it
 * with SpellAddDomain. Spelling keeps only its address, so the record must live until it is
 * removed. Spelling sets `document` before it calls any procedure, and a procedure that raises
 * counts as having answered false.
 *
 * The walk. A check goes through the pages from the one shown, wrapping round, and on each page
 * asks the domains in the order of their registration. A domain's `getTextProc` is called with
 * `itemCounter` 0, 1, 2 ... until it answers false or yields an empty text. Either ends the
 * domain's page, so skip empty items rather than yield them.
 *
 * Corrections. They always concern the item that was yielded last. Each one is passed to
 * `changeProc` as it is made; before the next item is asked for, `completionProc` gets the final
 * text, if there was any change. A domain may store the text in either.
 *
 * Texts. Spelling normalises an item: each CR, LF, CR LF or LF CR becomes one LF, and a zero unit a
 * space. The texts that come back are normalised, and ranges count UTF-16 units in them.
 */
#ifndef QUIL_SPELL_DOMAIN_H
#define QUIL_SPELL_DOMAIN_H

#include "types.h"

enum {
    kSpellDomainVersion1 = 1, /* texts are byte strings */
    kSpellDomainVersion2 = 2, /* texts are host texts, and changes are passed one by one */
    kSpellDomainVersion3 = 3  /* adds the menu title; the only version that can be removed */
};

enum {
    /* The client's: the domain takes part in the check of a whole document. */
    kSpellDomainInWalk = 1,
    /* Spelling's: set whenever the domain is started on a page, cleared when a check ends. */
    kSpellDomainStart = 2
};

enum { kSpellDomainNameSize = 48 };

typedef struct SpellCheckParam SpellCheckParam;
typedef QSBool (*SpellDomainProc)(SpellCheckParam* domain);

struct SpellCheckParam {
    /* Client: one of the versions above. */
    uint16_t version;
    uint16_t flags;
    /* Client: in the user-interface encoding, zero-ended, and unlike any other domain's. */
    char name[kSpellDomainNameSize];

    /* Client: whether the domain applies to `document`. Called often, so keep it cheap. */
    SpellDomainProc enableProc;
    /* Client: puts the next item of `page` into `text` and answers true, or answers false. */
    SpellDomainProc getTextProc;
    /* Client: takes the item's final text from `wholeText`, and answers whether it did. */
    SpellDomainProc completionProc;

    /* Spelling's. Pages count from 0. */
    QVDoc document;
    int32_t page;
    /* Spelling's: the number of calls of `getTextProc` since the domain was started on the page. */
    int32_t itemCounter;

    /* Client, version 1, in place of `text`: PDFDocEncoding, or UTF-16BE behind FE FF. */
    char* textBytes;
    /* Spelling's, version 1, in place of `wholeText`: UTF-16BE behind FE FF. `completionProc` takes
     * it over, and frees it with QSMemFree.
     */
    char* correctedBytes;

    /* Client: never touched by Spelling. */
    void* clientData;

    /* Client: the item. It stays the client's; Spelling copies it when `getTextProc` returns. */
    QSText text;
    /* Spelling's, lent for one call and possibly null: the item's whole text. `changeProc` sees it
     * as it was before the change.
     */
    QSText wholeText;

    /* Client, from version 2, may be null: replaces the units from `start` up to `end` of the item
     * with `replacement`, and answers whether it did.
     */
    SpellDomainProc changeProc;
    /* Spelling's, lent for one call of `changeProc`. */
    QSText replacement;
    int32_t start;
    int32_t end;

    /* Client, from version 3, may be null: the title of the command that checks a document, while
     * no other domain applies to it. It stays the client's.
     */
    QSText menuTitle;
};

QUIL_OFFSET_32(SpellCheckParam, flags, 2);
QUIL_OFFSET_32(SpellCheckParam, name, 4);
QUIL_OFFSET_32(SpellCheckParam, enableProc, 52);
QUIL_OFFSET_32(SpellCheckParam, getTextProc, 56);
QUIL_OFFSET_32(SpellCheckParam, completionProc, 60);
QUIL_OFFSET_32(SpellCheckParam, document, 64);
QUIL_OFFSET_32(SpellCheckParam, page, 68);
QUIL_OFFSET_32(SpellCheckParam, itemCounter, 72);
QUIL_OFFSET_32(SpellCheckParam, textBytes, 76);
QUIL_OFFSET_32(SpellCheckParam, correctedBytes, 80);
QUIL_OFFSET_32(SpellCheckParam, clientData, 84);
QUIL_OFFSET_32(SpellCheckParam, text, 88);
QUIL_OFFSET_32(SpellCheckParam, wholeText, 92);
QUIL_OFFSET_32(SpellCheckParam, changeProc, 96);
QUIL_OFFSET_32(SpellCheckParam, replacement, 100);
QUIL_OFFSET_32(SpellCheckParam, start, 104);
QUIL_OFFSET_32(SpellCheckParam, end, 108);
QUIL_OFFSET_32(SpellCheckParam, menuTitle, 112);
QUIL_SIZE_32(SpellCheckParam, 116);

/* How good a place for a break a hyphenation point is. An engine may report other values too. */
enum { kSpellHyphenPreferred = 0, kSpellHyphenNormal = 1, kSpellHyphenPoor = 2 };

/* A place where a word may be broken. Whoever receives one destroys both texts and frees it. */
typedef struct HyphenationRecord {
    int16_t type;
    int32_t position; /* the index of the UTF-16 unit after which the break lies */
    QSText before;
    QSText after;
} HyphenationRecord;

QUIL_OFFSET_32(HyphenationRecord, position, 4);
QUIL_OFFSET_32(HyphenationRecord, before, 8);
QUIL_OFFSET_32(HyphenationRecord, after, 12);
QUIL_SIZE_32(HyphenationRecord, 16);

#endif
