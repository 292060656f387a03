/* The host's function tables, with the versions that these headers describe. A table that holds
 * several interfaces has a header for each, which keeps to the slots named here.
 */
#ifndef QUIL_TABLES_H
#define QUIL_TABLES_H

#include "operation.h"

/* core.h */
QUIL_TABLE(CoreTable, "Core", 0x40000);

/* 1-9 table_server.h, 10-29 stream.h, 30-99 file_system.h, 100-119 fixed.h, 120-139 time.h */
QUIL_TABLE(QuilSupportTable, "QuilSupport", 0x60000);

/* 1-79 text.h, 80-129 cabinet.h */
QUIL_TABLE(QSExtraTable, "QSExtra", 0x50000);

/* 1 core.h, 2-19 encoding.h */
QUIL_TABLE(CoreToolTable, "CoreTool", 0x80070005);

/* encoding.h */
QUIL_TABLE(QuilScriptInterfaceTable, "QuilScriptInterface", 0x70000);

/* cos.h */
QUIL_TABLE(CosTable, "Cos", 0x50000);

/* 1-9 encoding.h, 10-79 document.h */
QUIL_TABLE(PDModelTable, "PDModel", 0x50000);

/* 1-19 application.h, 20-39 menu.h, 40-59 preferences.h, 60-79 view.h, 80-99 file_system.h,
 * 100-109 alert.h, 110-139 window.h, 140-159 toolbar.h, 160-169 time.h
 */
QUIL_TABLE(QuilViewTable, "QuilView", 0x60000);

/* 1-19 icon.h, 20-39 preferences_panel.h */
QUIL_TABLE(QuilViewUserInterfaceTable, "QuilViewUserInterface", 0x60000);

/* 1-9 suite.h, 10-29 resource.h, 30-49 window.h */
QUIL_TABLE(QuilViewBramblewickTable, "QuilViewBramblewick", 0x50000);

/* unix.h */
QUIL_TABLE(UnixTable, "Unix", 0x80040001);

/* script.h */
QUIL_TABLE(KVTable, "KVHFT", 0x100);

/* Every host has these too; none of their operations is described here. */
QUIL_TABLE(PDFEditWriteTable, "PDFEditWrite", 0x40000);
QUIL_TABLE(PDFEditReadTable, "PDFEditRead", 0x40000);
QUIL_TABLE(PDSysFontTable, "PDSysFont", 0x40000);
QUIL_TABLE(PagePDEContentTable, "PagePDEContent", 0x60000);
QUIL_TABLE(PDSWriteTable, "PDSWrite", 0x60000);
QUIL_TABLE(PDSReadTable, "PDSRead", 0x60000);

#endif
