/* The services of the dialog manager that belong to no dialog. */
#ifndef QUIL_ZDM_BASIC_H
#define QUIL_ZDM_BASIC_H

#include "zdm_types.h"

QUIL_TABLE(ZDMBasicSuite, "ZDM Basic Suite", 8);

/* Runs the colour picker at a point of the screen, or centred for (0, 0). False when cancelled. */
QUIL_OP(ZDMBasicSuite, 24, QSBool, ZDMBasicChooseColor,
        (ZDMPoint where, const QSRGBColor* current, QSRGBColor* chosen));

QUIL_TABLE(ZDMHostSuite, "ZDM Host Suite", 6);

/* To be called before a dialog's values are read for OK, so that input under way can be settled. */
QUIL_SAFE_OP(ZDMHostSuite, 21, void, ZDMHostBeforeOK, (void));

/* Every host has this too; none of its operations is described here. */
QUIL_TABLE(ZDMIconSuite, "ZDM Icon Suite", 2);

#endif
