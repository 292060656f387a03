// Edits by hand: which stretch of a text the user is given, and which range of it they changed.
// Neither ever splits a surrogate pair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The most UTF-16 units that the dialog's text item holds.
inline constexpr int32_t kMaxShownLength = 32749;

/// The UTF-16 units from `start` up to `end`.
struct TextRange {
    int32_t start = 0;
    int32_t end = 0;

    int32_t Length() const { return end - start; }
    TextRange MovedBy(int32_t distance) const { return {start + distance, end + distance}; }
    bool operator==(const TextRange&) const = default;
};

struct TextEdit {
    TextRange range;
    std::u16string replacement;
};

/// The whole text where the item holds it with room to type; otherwise what lies around `word`.
TextRange StretchToShow(std::u16string_view text, TextRange word);

/// The one edit that makes `edited` of `text`; none when they are equal. Unless a text is empty,
/// neither the range nor the replacement is, so new letters have old ones to take their style from.
std::optional<TextEdit> diffEditChanges(std::u16string_view text, std::u16string_view edited);
