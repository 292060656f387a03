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

static void Store(const Domain* domain, QSText text)
{
    domain->kind->store(domain->annot, NewTextString(COS(CosObjGetDoc)(domain->annot), text));
}

/* The range counts in the lent text, whose line ends may differ from those in the document. */
static QSBool Change(SpellCheckParam* record)
{
    Domain* domain = record->clientData;
    if (!record->wholeText || Is(domain->annot, kCosNull))
        return false;

    const QSUTF16Unit* units = TEXT(QSTextGetUnicode)(record->wholeText);
    const int32_t headSize = record->start * (int32_t)sizeof *units;
    TEXT(QSTextSetSizedUnicode)(record->text, units, kQSUnicodeUTF16, headSize);
    TEXT(QSTextCat)(record->text, record->replacement);
    TEXT(QSTextSetUnicode)(domain->scratch, units + record->end, kQSUnicodeUTF16);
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
    domain->scratch = TEXT(QSTextNew)();
}

void CloseDomain(Domain* domain)
{
    TEXT(QSTextDestroy)(domain->record.text);
    TEXT(QSTextDestroy)(domain->record.menuTitle);
    TEXT(QSTextDestroy)(domain->scratch);
    *domain = (Domain){.kind = domain->kind};
}
