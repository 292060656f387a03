/*
 * Holds TextFrom to the UTF-8 that ICU gives for the same zero-terminated units, from plain ASCII
 * to unpaired surrogates.
 */
#include "engine/calls/boundary.h"

#include "engine/text.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltrix {
namespace {

TEST(BoundaryTest, TextFromAnswersAsICUDoesOnEveryKindOfUnit)
{
    // The escape literals are split because \x1B followed by "e" would be read as one longer hex
    // number. The last three texts test lengths of 48 and 49 units, and a non-ASCII letter as the
    // 48th.
    const std::u16string texts[] = {
        u"",
        u"word",
        u"don't",
        u"na\u00EFve",
        u"Stra\u00DFe",
        u"\u00E9t\u00E9",
        u"a\u007F",
        u"\u0080",
        u"\U0001D4B3nd",
        u"a\xD800z",
        u"a\xDC00",
        u"\xD835",
        u"\x1B"
        u"enUS\x1B"
        u"word",
        std::u16string(48, u'a'),
        std::u16string(49, u'a'),
        std::u16string(47, u'a') + u"\u00E9",
    };
    for (const std::u16string& text : texts) {
        const auto* units = reinterpret_cast<const LMUnit*>(text.c_str());
        EXPECT_EQ(TextFrom(units), ToUtf8(icu::UnicodeString(units))) << text.size();
    }
}

} // namespace
} // namespace zeltrix
