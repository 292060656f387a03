// The life of the "Spell" table, whose selectors <quil/spell.h> describes.
#pragma once

#include "ui/upcalls.h" // SpellerHFTReset

#include <quil/table_server.h>

/// Fills the table's selectors.
void SpellerHFTInit(HFTServer server, HFT table);
void SpellerHFTTerm();
