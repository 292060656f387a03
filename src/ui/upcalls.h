// The one call that goes up from the user interface. The services define it.
#pragma once

/// Makes the "Spell" table forget the dictionaries of its latest call; for whoever changes the
/// user's stored order or makes it readable, such as the panel once it has stored a new one.
void SpellerHFTReset();
