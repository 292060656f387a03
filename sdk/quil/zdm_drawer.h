/* Drawing, and images to draw into. A drawer's coordinates start at the top left of what it draws
 * on. The one that a draw procedure is handed is good only for the call.
 */
#ifndef QUIL_ZDM_DRAWER_H
#define QUIL_ZDM_DRAWER_H

#include "zdm_types.h"

QUIL_TABLE(ZDMDrawerSuite, "ZDM Drawer Suite", 5);

/* The manager's colours. A drawer starts with that of text. */
enum { kZDMColorLight = 4, kZDMColorFace = 5, kZDMColorShadow = 6, kZDMColorText = 15 };

enum { kZDMPatternSize = 8 };

/* The port is the caller's to release, after the drawers made on it. */
QUIL_OP(ZDMDrawerSuite, 0, ZDMPortRef, ZDMDrawerGetPort, (ZDMPlatformWindow window));
QUIL_SAFE_OP(ZDMDrawerSuite, 1, void, ZDMDrawerReleasePort, (ZDMPortRef port));
QUIL_OP(ZDMDrawerSuite, 2, ZDMDrawerRef, ZDMDrawerCreate,
        (ZDMPortRef port, const QSRect* bounds, ZDMFont font));
QUIL_SAFE_OP(ZDMDrawerSuite, 3, void, ZDMDrawerDestroy, (ZDMDrawerRef drawer));

/* What it draws on, as a rectangle at (0, 0). */
QUIL_SAFE_OP(ZDMDrawerSuite, 4, void, ZDMDrawerGetBoundsRect, (ZDMDrawerRef drawer, QSRect* rect));
QUIL_SAFE_OP(ZDMDrawerSuite, 5, void, ZDMDrawerSetFont, (ZDMDrawerRef drawer, ZDMFont font));
/* The height of the text when it is wrapped to that width. */
QUIL_SAFE_OP(ZDMDrawerSuite, 6, int32_t, ZDMDrawerGetTextHeightW,
             (ZDMDrawerRef drawer, int16_t width, const uint16_t* text));

/* Either setter sets the colour that is drawn in. */
QUIL_SAFE_OP(ZDMDrawerSuite, 7, void, ZDMDrawerSetColor, (ZDMDrawerRef drawer, int32_t color));
QUIL_SAFE_OP(ZDMDrawerSuite, 8, int32_t, ZDMDrawerGetColor, (ZDMDrawerRef drawer));
QUIL_SAFE_OP(ZDMDrawerSuite, 9, void, ZDMDrawerSetRGBColor,
             (ZDMDrawerRef drawer, const QSRGBColor* color));
QUIL_SAFE_OP(ZDMDrawerSuite, 10, void, ZDMDrawerGetRGBColor,
             (ZDMDrawerRef drawer, QSRGBColor* color));

/* Fills with kZDMColorFace. */
QUIL_SAFE_OP(ZDMDrawerSuite, 11, void, ZDMDrawerClearRect,
             (ZDMDrawerRef drawer, const QSRect* rect));
QUIL_SAFE_OP(ZDMDrawerSuite, 12, void, ZDMDrawerFillRect,
             (ZDMDrawerRef drawer, const QSRect* rect));
/* Both draw the outermost pixels of the rectangle. */
QUIL_SAFE_OP(ZDMDrawerSuite, 13, void, ZDMDrawerDrawRect,
             (ZDMDrawerRef drawer, const QSRect* rect));
QUIL_SAFE_OP(ZDMDrawerSuite, 14, void, ZDMDrawerFrameRect,
             (ZDMDrawerRef drawer, const QSRect* rect));
/* Tiles the rectangle with kZDMPatternSize rows of a byte each, and draws where a bit is set. */
QUIL_SAFE_OP(ZDMDrawerSuite, 15, void, ZDMDrawerDrawPattern,
             (ZDMDrawerRef drawer, const QSRect* rect, const uint8_t* pattern));
QUIL_SAFE_OP(ZDMDrawerSuite, 16, void, ZDMDrawerDrawImage,
             (ZDMDrawerRef drawer, ZDMImageRef image, const ZDMPoint* topLeft));

QUIL_TABLE(ZDMImageSuite, "ZDM Image Suite", 2);

/* Null when it cannot be made. `options` are hints. */
QUIL_SAFE_OP(ZDMImageSuite, 0, ZDMImageRef, ZDMImageCreateOffscreen,
             (int32_t width, int32_t height, uint32_t options));
QUIL_SAFE_OP(ZDMImageSuite, 1, void, ZDMImageDestroy, (ZDMImageRef image));
QUIL_SAFE_OP(ZDMImageSuite, 2, int32_t, ZDMImageGetWidth, (ZDMImageRef image));
QUIL_SAFE_OP(ZDMImageSuite, 3, int32_t, ZDMImageGetHeight, (ZDMImageRef image));
/* The drawer is the image's, and lives until the drawing is ended. */
QUIL_SAFE_OP(ZDMImageSuite, 4, ZDMDrawerRef, ZDMImageBeginDrawing, (ZDMImageRef image));
QUIL_SAFE_OP(ZDMImageSuite, 5, void, ZDMImageEndDrawing, (ZDMImageRef image));

#endif
