// The one call that goes up from the user interface. The services define it.
#pragma once

/// Makes the "Spell" table forget the dictionaries of its latest call; for the panel, once it has
/// stored a new order.
void SpellerHFTReset();
