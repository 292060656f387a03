/*
 * Wraps the host's tables so that the domains can look up Cos dictionaries by plain keys and
 * exchange strings as texts. Lookups check the type first and pass the null object on, so chains
 * of them need no checks between. ReadText brings a string in; NewTextString and NewUTF16String
 * encode one and leave its making to NewStringOf. The table pointers must be set before anything
 * here is called.
 */
#include "host.h"

#include <setjmp.h>
#include <string.h>

HFT gCore, gCos, gModel, gTexts, gView;

bool Is(CosObj object, int32_t type)
{
    return COS(CosObjGetType)(object) == type;
}

bool IsName(CosObj object, const char* name)
{
    return Is(object, kCosName) && COS(CosNameValue)(object) == CORE(AtomFromString)(name);
}

CosObj Get(CosObj dict, const char* key)
{
    if (!Is(dict, kCosDict))
        return COS(CosNewNull)();
    return COS(CosDictGet)(dict, CORE(AtomFromString)(key));
}

bool Has(CosObj dict, const char* key)
{
    /* A key that is absent and one whose value is null count the same. */
    return !Is(Get(dict, key), kCosNull);
}

void Put(CosObj dict, const char* key, CosObj value)
{
    COS(CosDictPut)(dict, CORE(AtomFromString)(key), value);
}

void Remove(CosObj dict, const char* key)
{
    /* With nothing to remove the dictionary is not touched, so a caller may pass the null object,
       as the form fields do when no ancestor holds "RV". */
    if (Has(dict, key))
        COS(CosDictRemove)(dict, CORE(AtomFromString)(key));
}

bool ReadText(CosObj string, QSText* text)
{
    static const char kUTF8Mark[] = "\xEF\xBB\xBF";
    const size_t markSize = strlen(kUTF8Mark);
    /* Anything but a string leaves `*text` as it was. */
    if (!Is(string, kCosString))
        return false;

    /* By its length: a cut string of UTF-16 may end in half a unit, which no terminator ends. */
    int32_t size = 0;
    const char* bytes = COS(CosStringValue)(string, &size);
    const QSText read = strncmp(bytes, kUTF8Mark, markSize) == 0
                            ? TEXT(QSTextFromSizedUnicode)(bytes + markSize, kQSUnicodeUTF8,
                                                           size - (int32_t)markSize)
                            : TEXT(QSTextFromSizedPDText)(bytes, size);
    /* The old text goes only once the new one exists, so a raise while converting leaves `*text`
       valid. */
    TEXT(QSTextDestroy)(*text);
    *text = read;
    return !TEXT(QSTextIsEmpty)(read);
}

static void RestoreFrame(void* frame)
{
    longjmp(*(jmp_buf*)frame, 1);
}

/* Makes a string of the host block `bytes`, which it frees. */
static CosObj NewStringOf(CosDoc doc, char* bytes, int32_t size)
{
    /* A raise would jump past the free, so catch it and pass it on. */
    jmp_buf frame;
    CORE(PushExceptionFrame)(&frame, RestoreFrame);
    if (setjmp(frame) != 0) {
        CORE(PopExceptionFrame)();
        CORE(QSMemFree)(bytes);
        /* The frame is popped by now, so this raise reaches the next handler out instead of coming
           back here. */
        CORE(RaiseError)(CORE(GetExceptionCode)());
    }
    const CosObj string = COS(CosNewString)(doc, false, bytes, size);
    CORE(PopExceptionFrame)();
    CORE(QSMemFree)(bytes);
    return string;
}

CosObj NewTextString(CosDoc doc, QSText text)
{
    int32_t size = 0;
    char* const bytes = TEXT(QSTextGetPDTextCopy)(text, &size);
    return NewStringOf(doc, bytes, size);
}

CosObj NewUTF16String(CosDoc doc, QSText text)
{
    enum { kByteOrderMark = 0xFEFF };
    QSUTF16Unit* const units = TEXT(QSTextGetUnicodeCopy)(text, kQSUnicodeUTF16);
    size_t count = 0;
    while (units[count])
        ++count;

    /* The copy's ending zero makes room for the mark in front. */
    memmove(units + 1, units, count * sizeof *units);
    units[0] = kByteOrderMark;
    unsigned char* const bytes = (unsigned char*)units;
    /* Runs through `count` itself because the mark added a unit. Each unit is read before its own
       two bytes are overwritten, high byte first on any machine: "A" becomes FE FF 00 41, four
       bytes. */
    for (size_t i = 0; i <= count; ++i) {
        const QSUTF16Unit unit = units[i];
        bytes[2 * i] = (unsigned char)(unit >> 8);
        bytes[2 * i + 1] = (unsigned char)(unit & 0xFF);
    }
    return NewStringOf(doc, (char*)units, (int32_t)((count + 1) * sizeof *units));
}
