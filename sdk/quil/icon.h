/* Icons. An icon is a bundle of up to three images of one picture: normal, disabled and
 * highlighted. The host makes bundles from streams of PNG data; a plug-in may also hand it a bundle
 * of its own making, a custom record, wherever an icon is asked for.
 */
#ifndef QUIL_ICON_H
#define QUIL_ICON_H

#include "tables.h"
#include "zdm_types.h"

/* The variants of an icon. A bundle without one draws its normal image in its place. */
enum { kQVIconNormal = 0, kQVIconDisabled = 1, kQVIconHighlighted = 2, kQVIconVariantCount = 3 };

/* The kinds of entry: a stream of one PNG image, or a stream of a whole bundle, which is its
 * images one after the other in the order of the variants.
 */
enum { kQVIconKindImages = 0, kQVIconKindBundle = 1 };

typedef struct QVIconDataRec {
    QSStm data;
    uint16_t variant;
    uint16_t reserved; /* 0 */
} QVIconDataRec;
QUIL_SIZE_32(QVIconDataRec, 8);

/* What getFlags answers. */
enum { kQVIconFlagFromBundle = 1 };

/* The procedures of a bundle, each handed the bundle itself. None may raise. `openStream` answers a
 * stream for the caller to close, or null; a stream that holds several PNG images one after the
 * other is drawn as layers, the first at the bottom. `release` is for the bundle's maker to call
 * once nothing draws the bundle any more; the host never releases a bundle that it did not make.
 */
typedef struct QVIconHandlerRec {
    void (*measure)(QVIcon bundle, int32_t* width, int32_t* height);
    uint32_t (*getFlags)(QVIcon bundle);
    QSStm (*openStream)(QVIcon bundle, uint16_t variant);
    void (*release)(QVIcon bundle);
} QVIconHandlerRec;
QUIL_SIZE_32(QVIconHandlerRec, 16);

/* Every bundle, the host's own among them, begins like this. */
#define QUIL_ICON_BUNDLE_TYPE "QVICONBU"
enum { kQVIconBundleVersion = 0x60000 };

typedef struct QVCustomIconBundleRec {
    char type[8]; /* QUIL_ICON_BUNDLE_TYPE, without its zero */
    uint32_t version;
    QVIconHandlerRec handler;
    void* data; /* the maker's */
} QVCustomIconBundleRec;
QUIL_OFFSET_32(QVCustomIconBundleRec, handler, 12);
QUIL_OFFSET_32(QVCustomIconBundleRec, data, 28);
QUIL_SIZE_32(QVCustomIconBundleRec, 32);

/* Takes the streams over, also when it raises; the entries themselves stay the caller's. The
 * bundle is the host's and lasts as long as it runs.
 */
QUIL_OP(QuilViewUserInterfaceTable, 1, QVIcon, QVIconBundleNew,
        (int16_t kind, const QVIconDataRec* entries, int32_t count));
/* One of the host's own icons, by its file name, such as "C_Info_Xl_N.png"; null when it has
 * none of that name. It lasts as long as the host runs.
 */
QUIL_SAFE_OP(QuilViewUserInterfaceTable, 2, QVIcon, QVAppGetIconByName, (const char* name));
/* Draws the icon's normal image in the middle of the rectangle, scaled down when it does not fit.
 * The rectangle is in the port's coordinates; `flags` are reserved, 0.
 */
QUIL_SAFE_OP(QuilViewUserInterfaceTable, 3, void, QVIconDraw,
             (QVIcon icon, const QSRect* rect, ZDMPortRef port, uint32_t flags));

#endif
