// Cos objects as the other kinds of `CAgg`, and the other way round.
#pragma once

#include "common/values/agg.h"

#include <optional>

/// Nothing for an object of a type that does not fit.
std::optional<CAgg> IntegerOfCos(CosObj object);
std::optional<CAgg> DoubleOfCos(CosObj object);
std::optional<CAgg> BoolOfCos(CosObj object);
std::optional<CAgg> AtomOfCos(CosObj object);

/// Black for an object that is no array.
PDColorValueRec ColorOfCos(CosObj object);

/// A null page when the object is no page, or the annotation names none under "Page".
CAgg PageOfCos(CosObj object);
CAgg PageOfAnnot(PDAnnot annot);

/// The elements stay Cos objects. Empty for an object that is no dictionary, or no array.
CAgg::Map MapOfCos(CosObj object);
CAgg::QSAtomMap AtomMapOfCos(CosObj object);
CAgg::Vector VectorOfCos(CosObj object);

CosObj NewCosString(CosDoc doc, const CEStr& string);

/// Dictionaries are indirect. A raise for an element ends the filling, and what was stored stays.
CosObj NewCosArray(CosDoc doc, const CAgg::Vector& vector);
CosObj NewCosDict(CosDoc doc, const CAgg::Map& map);
CosObj NewCosDict(CosDoc doc, const CAgg::QSAtomMap& map);
