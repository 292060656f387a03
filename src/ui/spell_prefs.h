// The "Spelling" page of the host's Preferences window, which lives from start-up to unload.
#pragma once

void initSpellPrefs();
void termSpellPrefs();
