// The life of the "Spell" table, whose selectors <quil/spell.h> describes.
#pragma once

#include <quil/table_server.h>

/// Fills the table's selectors.
void SpellerHFTInit(HFTServer server, HFT table);
void SpellerHFTTerm();

/// Forgets which dictionaries the latest call used; for whoever changes the user's stored order.
void SpellerHFTReset();
