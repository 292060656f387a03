/* The user's preferences: typed values by section and key, which outlast the process.
 *
 * A getter answers its default, or null, when the key is absent or holds another kind. A string,
 * text or cabinet that is set passes to the host, also when the operation raises.
 */
#ifndef QUIL_PREFERENCES_H
#define QUIL_PREFERENCES_H

#include "tables.h"

QUIL_SAFE_OP(QuilViewTable, 40, QSBool, QVAppGetPrefBool,
             (const char* section, const char* key, QSBool defaultValue));
QUIL_SAFE_OP(QuilViewTable, 41, int32_t, QVAppGetPrefInt,
             (const char* section, const char* key, int32_t defaultValue));
/* A copy, for QSMemFree. */
QUIL_OP(QuilViewTable, 42, char*, QVAppGetPrefString, (const char* section, const char* key));
/* A copy, for QSCabDestroy. */
QUIL_OP(QuilViewTable, 43, QSCab, QVAppGetPrefCab, (const char* section, const char* key));

QUIL_OP(QuilViewTable, 44, void, QVAppSetPrefBool,
        (const char* section, const char* key, QSBool value));
QUIL_OP(QuilViewTable, 45, void, QVAppSetPrefInt,
        (const char* section, const char* key, int32_t value));
/* `value` is a block from QSMemAlloc. */
QUIL_OP(QuilViewTable, 46, void, QVAppSetPrefString,
        (const char* section, const char* key, char* value));
QUIL_OP(QuilViewTable, 47, void, QVAppSetPrefText,
        (const char* section, const char* key, QSText value));
QUIL_OP(QuilViewTable, 48, void, QVAppSetPrefCab,
        (const char* section, const char* key, QSCab value));

/* Stores the section now rather than when the host stops. The host itself reports a failure. */
QUIL_SAFE_OP(QuilViewTable, 49, void, QVAppCommitPrefs, (const char* section));

#endif
