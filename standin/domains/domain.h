/* A text domain whose items are reached through the annotations of a page. */
#pragma once

#include "host.h"

#include <quil/spell_domain.h>

/* What tells one such domain from another. */
typedef struct DomainKind {
    const char* name;
    const char* menuTitle;
    bool (*appliesTo)(PDDoc doc);
    /* The string that an annotation offers for checking, or the null object. */
    CosObj (*stringOf)(CosObj annot);
    /* Puts the corrected string in its place, and drops whatever would still show the old one. */
    void (*store)(CosObj annot, CosObj string);
} DomainKind;

extern const DomainKind kComments;
extern const DomainKind kFormFields;

/* Every text that a domain makes is kept here until CloseDomain, so that a raise leaks none. */
typedef struct Domain {
    const DomainKind* kind;
    SpellCheckParam record;
    int32_t nextIndex; /* among the annotations of the record's page */
    CosObj annot;      /* the one whose text was offered last */
    QSText own;        /* its text as the document holds it */
    QSText scratch;
} Domain;

/* Fills in the record, ready to be registered. */
void OpenDomain(Domain* domain);
void CloseDomain(Domain* domain);
