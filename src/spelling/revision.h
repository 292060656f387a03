// Tells those who keep a list of dictionaries that it may be out of date.
#pragma once

#include <cstdint>

/// Goes up whenever a dictionary comes or goes, the current language or a document's order changes,
/// or a document closes.
inline uint64_t gDictionaryRevision = 0;
