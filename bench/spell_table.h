// The "Spell" table, called as another plug-in calls it.
#pragma once

#include "hostapi/call.h"

#include <quil/core.h>
#include <quil/spell.h>

namespace bench {

inline HFT SpellTable()
{
    return FindHostTable(AtomFromString(SpellTableName), SpellTableVersion);
}

/// By the table's own answer for one language, given by its code.
inline bool IsCorrect(const char* word, const char* languageCode)
{
    const char* const names[] = {languageCode};
    return CallForeign(QUIL_CALL(SpellTable(), SpellCheckWord), nullptr, word, names, 1, nullptr,
                       nullptr);
}

} // namespace bench
