// That the engine reads a language's dictionary only when a check needs it.
#pragma once

#include "dictionary_folder.h"

namespace bench {

/// Takes what loading and starting the plug-in opened, then checks one word in each of two
/// languages. Right after the host's start, before anything else reads a dictionary.
void ObserveDictionaryLoading(DictionaryFolder& dictionaries);

} // namespace bench
