// Arithmetic and geometry in 16.16 fixed-point numbers.
#pragma once

namespace quilhost {

void ProvideFixedPoint();

} // namespace quilhost
