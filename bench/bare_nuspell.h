// The spelling library alone, with the installed American English dictionary: what the
// benchmarks compare the plug-in's ways to a word with.
#pragma once

#include <nuspell/dictionary.hxx>

namespace bench {

/// Loaded at the first call.
const nuspell::Dictionary& BareNuspell();

} // namespace bench
