#include "ui/spell_check/text_edit.h"

#include "common/characters.h"

#include <algorithm>

namespace {

constexpr int32_t kRoomToType = 1000;
/// How much of a long text is shown on either side of the word.
constexpr int32_t kContextLength = 2000;

int32_t LengthOf(std::u16string_view text)
{
    return static_cast<int32_t>(text.size());
}

bool SplitsPair(std::u16string_view text, int32_t position)
{
    return position > 0 && position < LengthOf(text) &&
           IsSurrogatePair(text[position - 1], text[position]);
}

/// The first place from `cut` towards `word` that lies between words, or else between characters.
int32_t TidyCut(std::u16string_view text, int32_t cut, int32_t word)
{
    if (cut == 0 || cut == LengthOf(text))
        return cut;

    const int32_t step = cut < word ? 1 : -1;
    for (int32_t position = cut; position != word; position += step) {
        if (miUCSIsSpace(text[position - 1]))
            return position;
    }
    return SplitsPair(text, cut) ? cut + step : cut;
}

template <class Iterator>
int32_t CommonLength(Iterator first, Iterator firstEnd, Iterator second, Iterator secondEnd)
{
    return static_cast<int32_t>(std::mismatch(first, firstEnd, second, secondEnd).first - first);
}

} // namespace

TextRange StretchToShow(std::u16string_view text, TextRange word)
{
    const int32_t length = LengthOf(text);
    if (length <= kMaxShownLength - kRoomToType)
        return {0, length};
    return {TidyCut(text, std::max(word.start - kContextLength, 0), word.start),
            TidyCut(text, std::min(word.end + kContextLength, length), word.end)};
}

std::optional<TextEdit> diffEditChanges(std::u16string_view text, std::u16string_view edited)
{
    if (text == edited)
        return std::nullopt;

    // The two keep the same head and tail, but for one unit that is left to the edit.
    const int32_t mostKept = std::max(std::min(LengthOf(text), LengthOf(edited)) - 1, 0);
    int32_t head =
        std::min(CommonLength(text.begin(), text.end(), edited.begin(), edited.end()), mostKept);
    int32_t tail = std::min(
        CommonLength(text.rbegin(), text.rend(), edited.rbegin(), edited.rend()), mostKept - head);

    if (SplitsPair(text, head) || SplitsPair(edited, head))
        --head;
    if (SplitsPair(text, LengthOf(text) - tail) || SplitsPair(edited, LengthOf(edited) - tail))
        --tail;
    return TextEdit{{head, LengthOf(text) - tail},
                    std::u16string(edited.substr(head, LengthOf(edited) - tail - head))};
}
