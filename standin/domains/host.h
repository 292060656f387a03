/* The tables that this plug-in imports, and Cos dictionaries by plain keys. */
#pragma once

#include <quil/core.h>
#include <quil/cos.h>
#include <quil/document.h>
#include <quil/text.h>
#include <quil/view.h>

#include <stdbool.h>

extern HFT gCore, gCos, gModel, gTexts, gView;

#define CORE(name) QUIL_CALL(gCore, name)
#define COS(name) QUIL_CALL(gCos, name)
#define MODEL(name) QUIL_CALL(gModel, name)
#define TEXT(name) QUIL_CALL(gTexts, name)
#define VIEW(name) QUIL_CALL(gView, name)

bool Is(CosObj object, int32_t type);
bool IsName(CosObj object, const char* name);

/* The null object also when `dict` is no dictionary: a PDF file may hold anything anywhere. */
CosObj Get(CosObj dict, const char* key);
bool Has(CosObj dict, const char* key);
void Put(CosObj dict, const char* key, CosObj value);
void Remove(CosObj dict, const char* key);

/* Replaces `*text` with the text of a string; false for an empty one and for any other object. */
bool ReadText(CosObj string, QSText* text);
/* PDFDocEncoding where that holds the text, else UTF-16. */
CosObj NewTextString(CosDoc doc, QSText text);
/* Big-endian UTF-16 behind FE FF, whatever the text holds. */
CosObj NewUTF16String(CosDoc doc, QSText text);
