// Real prose for the benchmarks: the licence texts that every Debian system has, with the
// misspellings that a dictionary finds in them, beside the benchmark's own short prose.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// All the licence texts one after another, ASCII alone (other bytes become spaces), so that the
/// same bytes are a PDF text string; empty when the folder is missing.
const std::string& LicenceProse();

/// The prose repeated up to `size` bytes, and cut there.
std::string LicenceProse(size_t size);

/// The words of the licence texts, in order, as PDF text strings; each is ASCII.
const std::vector<std::string>& LicenceWords();

/// Those of the words that Nuspell accepts, in order.
const std::vector<std::string>& LicenceAcceptedWords();

} // namespace bench
