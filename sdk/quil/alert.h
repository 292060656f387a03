/* Modal messages to the user. Each answers the number of the button chosen, counted from 1. */
#ifndef QUIL_ALERT_H
#define QUIL_ALERT_H

#include "tables.h"

enum { kQVAlertNoIcon = 0, kQVAlertError = 1, kQVAlertWarning = 2, kQVAlertNote = 3 };

/* The strings are in the language encoding. The buttons end at the first null; without any there
 * is an "OK". Dismissing the alert counts as its last button.
 */
QUIL_OP(QuilViewTable, 100, int32_t, QVAlert,
        (int32_t icon, const char* message, const char* button1, const char* button2,
         const char* button3, QSBool beep));

/* The kinds of alert, named after their buttons. */
enum { kQVAlertOK = 1, kQVAlertOKCancel = 2, kQVAlertYesNo = 3, kQVAlertYesNoCancel = 4 };

typedef struct QVAlertParamsRec {
    uint32_t size;
    QVDoc doc; /* the document that it is about; may be null */
    QSText message;
    int32_t icon;
    uint16_t kind;
    QSBool beep;
    QSText title;          /* may be null */
    QSText detail;         /* shown below the message; may be null */
    int32_t defaultButton; /* 0 stands for the first */
    uint32_t reserved[9];
} QVAlertParamsRec;
QUIL_SIZE_32(QVAlertParamsRec, 68);

QUIL_OP(QuilViewTable, 101, int32_t, QVAlertWithParams, (const QVAlertParamsRec* params));

#endif
