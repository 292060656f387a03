// Script values, arrays and properties, as plug-ins make and read them.
#pragma once

#include <quil/script.h>

namespace quilhost {

void ProvideScriptValues();

KVType TypeOf(KVVal value);
/// A PDF text string that the value keeps; null for what is no string or cannot become one.
const char* LendString(KVVal value);

} // namespace quilhost
