// The containers of a `CAgg` as one another. A vector's keys are its decimal indices.
#pragma once

#include "common/values/agg.h"

/// When two keys give one atom, the later entry wins.
CAgg::QSAtomMap AtomMapOf(const CAgg::Map& map);

CAgg::Map MapOf(const CAgg::QSAtomMap& map);
CAgg::Map MapOf(const CAgg::Vector& vector);

/// Each element goes to the number with which its key begins, or to 0; the gaps are void. One whose
/// number is negative, or far beyond the size of the map, is left out.
CAgg::Vector VectorOf(const CAgg::Map& map);
CAgg::Vector VectorOf(const CAgg::QSAtomMap& map);
