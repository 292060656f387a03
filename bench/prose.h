// Ordinary English for the benchmarks to work on.
#pragma once

#include "common/estr.h"

#include <string>
#include <string_view>

namespace bench {

// The speller benchmarks skip with an error when a word of this is refused, so an edit must keep
// to words that the dictionary accepts. The text has to stay ASCII, since Prose widens each char
// to one UCS-2 unit, and to end in a space, which keeps repeated copies, or a word appended to it,
// from running together.
inline constexpr std::string_view kProse =
    "Thank you for sending the second draft of the report. I read it on the train this morning, "
    "and "
    "I think it is much clearer than the first one. The opening chapter now explains why the old "
    "bridge was closed, who asked for the survey, and what the engineers expected to find. A few "
    "things still worry me. The table on the fourth page gives the cost of the repairs in one "
    "currency, while the summary uses another; please choose one and keep to it. Several of the "
    "photographs have no captions, so a reader who has never visited the valley won't know which "
    "bank of the river they show. You also mention a meeting with the residents (in early spring, "
    "if I remember correctly) without saying what was decided there. Could you add a short "
    "paragraph about it? The council will certainly ask. Finally, the conclusion promises that the "
    "work can be finished before winter, although the schedule leaves no room for bad weather or "
    "late deliveries. It would be wiser to offer a range of dates and to describe what happens to "
    "the school buses in the meantime. None of this should take more than an afternoon. When you "
    "have made the changes, send a copy to the finance office and another to me, and we will sign "
    "the form together on Friday. ";

/// So many characters of it, repeated as needed, in UCS-2.
inline CEStr Prose(size_t length = kProse.size())
{
    std::u16string units;
    // Adds whole copies until there are enough units; the resize then cuts the last one, perhaps
    // inside a word. Two and a half times the text takes three copies, and a length of 0 takes
    // none.
    while (units.size() < length)
        units.append(kProse.begin(), kProse.end());
    units.resize(length);
    return EStrNewFromUnits(units);
}

} // namespace bench
