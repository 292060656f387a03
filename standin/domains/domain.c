#include "domain.h"

#include <stdio.h>

static QSBool Enable(SpellCheckParam* record)
{
    const Domain* domain = record->clientData;
    const PDDoc doc = VIEW(QVDocGetPDDoc)(record->document);
    return doc && domain->kind->appliesTo(doc);
}

/* Steps to the page's next annotation; false when it has no more. */
static bool NextAnnot(Domain* domain)
{
    const PDDoc doc = VIEW(QVDocGetPDDoc)(domain->record.document);
    const PDPage page = MODEL(PDDocAcquirePage)(doc, domain->record.page);
    const bool found = domain->nextIndex < MODEL(PDPageGetNumAnnots)(page);
    domain->annot =
        found ? MODEL(PDPageGetAnnot)(page, domain->nextIndex++).object : COS(CosNewNull)();
    MODEL(PDPageRelease)(page);
    return found;
}

static QSBool GetText(SpellCheckParam* record)
{
    Domain* domain = record->clientData;
    if (record->itemCounter == 0)
        domain->nextIndex = 0;

    /* An empty text would end the page, so it is passed over. */
    while (NextAnnot(domain)) {
        if (ReadText(domain->kind->stringOf(domain->annot), &record->text))
            return true;
    }
    return false;
}

static bool IsUTF16(CosObj string)
{
    int32_t size = 0;
    const char* bytes = Is(string, kCosString) ? COS(CosStringValue)(string, &size) : "";
    return size >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
}

/* A text that was UTF-16 stays so, since only the corrected range is to change its bytes; one
 * written in UTF-8 is written anew, in PDFDocEncoding where it can be, else in UTF-16. */
static void Store(const Domain* domain, QSText text)
{
    const CosDoc doc = COS(CosObjGetDoc)(domain->annot);
    const bool utf16 = IsUTF16(domain->kind->stringOf(domain->annot));
    domain->kind->store(domain->annot,
                        utf16 ? NewUTF16String(doc, text) : NewTextString(doc, text));
}

static bool IsLineEnd(QSUTF16Unit unit)
{
    return unit == '\r' || unit == '\n';
}

/* The units of the line end or character at `units`: CR LF and LF CR are one line end each. */
static int32_t SizeAt(const QSUTF16Unit* units)
{
    return IsLineEnd(units[0]) && IsLineEnd(units[1]) && units[0] != units[1] ? 2 : 1;
}

/* Finds the range of the lent text in the document's own text, where the lent text has one LF for
 * each line end. False when the two differ in more than their line ends. */
static bool MapRange(const QSUTF16Unit* own, const QSUTF16Unit* lent, const SpellCheckParam* record,
                     int32_t* start, int32_t* end)
{
    int32_t at = 0;
    for (int32_t index = 0;; ++index) {
        if (index == record->start)
            *start = at;
        if (index == record->end)
            *end = at;
        if (!lent[index] || !own[at])
            return !lent[index] && !own[at];
        if (lent[index] != (IsLineEnd(own[at]) ? '\n' : own[at]))
            return false;
        at += SizeAt(own + at);
    }
}

/* The range counts in the lent text, whose line ends may differ from those in the document; it is
 * put back on the document's own text, so that all outside it stays as it was. */
static QSBool Change(SpellCheckParam* record)
{
    Domain* domain = record->clientData;
    if (!record->wholeText || Is(domain->annot, kCosNull))
        return false;

    const QSUTF16Unit* lent = TEXT(QSTextGetUnicode)(record->wholeText);
    ReadText(domain->kind->stringOf(domain->annot), &domain->own);
    const QSUTF16Unit* units = TEXT(QSTextGetUnicode)(domain->own);
    int32_t start = 0, end = 0;
    if (!MapRange(units, lent, record, &start, &end)) {
        /* The lent text is the one that the user saw corrected. */
        units = lent;
        start = record->start;
        end = record->end;
    }

    const int32_t headSize = start * (int32_t)sizeof *units;
    TEXT(QSTextSetSizedUnicode)(record->text, units, kQSUnicodeUTF16, headSize);
    TEXT(QSTextCat)(record->text, record->replacement);
    TEXT(QSTextSetUnicode)(domain->scratch, units + end, kQSUnicodeUTF16);
    TEXT(QSTextCat)(record->text, domain->scratch);
    Store(domain, record->text);
    return true;
}

static const QSUTF16Unit* SkipLineEnds(const QSUTF16Unit* units)
{
    while (*units == '\r' || *units == '\n')
        ++units;
    return units;
}

static bool SameButForLineEnds(QSText first, QSText second)
{
    const QSUTF16Unit* a = SkipLineEnds(TEXT(QSTextGetUnicode)(first));
    const QSUTF16Unit* b = SkipLineEnds(TEXT(QSTextGetUnicode)(second));
    while (*a && *a == *b) {
        a = SkipLineEnds(a + 1);
        b = SkipLineEnds(b + 1);
    }
    return *a == *b;
}

/* Makes good a change that failed. A text whose edit was undone must keep its exact bytes. */
static QSBool Complete(SpellCheckParam* record)
{
    Domain* domain = record->clientData;
    if (!record->wholeText || Is(domain->annot, kCosNull))
        return false;

    ReadText(domain->kind->stringOf(domain->annot), &domain->scratch);
    if (!SameButForLineEnds(domain->scratch, record->wholeText))
        Store(domain, record->wholeText);
    return true;
}

void OpenDomain(Domain* domain)
{
    SpellCheckParam* record = &domain->record;
    *record = (SpellCheckParam){
        .version = kSpellDomainVersion3,
        .flags = kSpellDomainInWalk,
        .enableProc = Enable,
        .getTextProc = GetText,
        .changeProc = Change,
        .completionProc = Complete,
        .clientData = domain,
    };
    snprintf(record->name, sizeof record->name, "%s", domain->kind->name);
    record->menuTitle = TEXT(QSTextFromUnicode)(domain->kind->menuTitle, kQSUnicodeUTF8);
    domain->own = TEXT(QSTextNew)();
    domain->scratch = TEXT(QSTextNew)();
}

void CloseDomain(Domain* domain)
{
    TEXT(QSTextDestroy)(domain->record.text);
    TEXT(QSTextDestroy)(domain->record.menuTitle);
    TEXT(QSTextDestroy)(domain->own);
    TEXT(QSTextDestroy)(domain->scratch);
    *domain = (Domain){.kind = domain->kind};
}
