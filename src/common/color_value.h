// Helpers for the host's colour record: comparison, other colour spaces, Cos arrays, page content.
#pragma once

#include <quil/types.h>

#include <span>

/// The components that the colour's space uses; none for a space that has no colour.
std::span<const QSFixed> ComponentsOf(const PDColorValueRec& color);

void QFPDColorValueSet(PDColorValueRec* color, int8_t space, QSFixed c0, QSFixed c1, QSFixed c2,
                       QSFixed c3);
bool QFPDColorValueIs(const PDColorValueRec* color, int8_t space);
/// Unused components take no part. Two records of an unknown space are unequal.
bool QFPDColorValueEqual(const PDColorValueRec* a, const PDColorValueRec* b);

/// False, with the colour unchanged, for an unknown target. From CMYK to gray, black is ignored.
bool QFPDColorValueConvert(PDColorValueRec* color, int8_t space);

/// Components from 0 to 255.
bool QFPDColorValueGetRGB(const PDColorValueRec* color, uint16_t* red, uint16_t* green,
                          uint16_t* blue);
void QFPDColorValueFromRGB(PDColorValueRec* color, uint16_t red, uint16_t green, uint16_t blue);
/// `packed` is a whole gray level, 0x00RRGGBB or 0xCCMMYYKK. Any other space changes nothing.
void QSInt32ToPDColorValue(int32_t packed, PDColorValueRec* color, int8_t space);

/// A new direct array of the components.
CosObj QFPDColorValueGetCosObj(CosDoc doc, const PDColorValueRec* color);
/// The array's length tells the space. Answers `color`, or null when the object is no array.
PDColorValueRec* QFPDColorValueFromCosObj(CosObj array, PDColorValueRec* color);

/// Room for the operator text of any colour.
constexpr size_t kColorScriptSize = 64;

/// The page-content operator that sets the colour, such as "1 0 0 rg".
void QFPDColorValueGetScript(const PDColorValueRec* color, char* out, bool stroke);
