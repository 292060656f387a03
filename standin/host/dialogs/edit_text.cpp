/*
 * Edits text in GTK widgets for plug-ins, which count in UTF-16 units where GTK counts characters.
 * Selection and Select convert between the two through CharacterStarts, and the subclasses supply
 * the text and the selection in characters. Insertions pass through PartThatFits, which cuts what
 * the user enters to mMaxLength but lets a plug-in's own text through. Edits are reported as
 * kZDMNotifyEntryTextChanged, by the multi-line kind once for a whole user action.
 */
#include "host/dialogs/edit_text.h"

#include "host/core/glib_string.h"
#include "host/text/encodings.h"

#include <algorithm>
#include <cstring>

namespace quilhost {
namespace {

constexpr int kTextMargin = 3;

// A character above U+FFFF takes a surrogate pair in UTF-16.
int32_t UnitsOf(const char* character)
{
    return g_utf8_get_char(character) > UINT16_MAX ? 2 : 1;
}

/// The number of units at which each character starts, and then the length of the text.
std::vector<int32_t> CharacterStarts(std::u16string_view text)
{
    const std::string utf8 = Utf8FromUtf16(text);
    // A letter, a character above U+FFFF and another letter give {0, 1, 3, 4}; an empty text gives
    // {0}. The index is thus the offset in characters and the value the offset in units.
    std::vector<int32_t> starts{0};
    for (const char* next = utf8.c_str(); *next; next = g_utf8_next_char(next))
        starts.push_back(starts.back() + UnitsOf(next));
    return starts;
}

std::string_view Inserted(const char* utf8, int length)
{
    // GTK may pass a negative length for text that ends at its null byte.
    return {utf8, length < 0 ? std::strlen(utf8) : size_t(length)};
}

} // namespace

TextRange EditText::Selection() const
{
    const std::vector<int32_t> starts = CharacterStarts(Text());
    const TextRange characters = SelectedCharacters();
    return {starts.at(characters.start), starts.at(characters.end)};
}

void EditText::Select(int32_t start, int32_t end)
{
    const std::vector<int32_t> starts = CharacterStarts(Text());
    start = std::clamp(start, 0, starts.back());
    // An end before the start gives an empty selection at the start.
    end = std::clamp(end, start, starts.back());
    // An offset inside a surrogate pair widens the selection to the whole character. With the
    // starts {0, 1, 3, 4}, units 2 to 2 become characters 1 to 2.
    SelectCharacters({int32_t(std::ranges::upper_bound(starts, start) - starts.begin() - 1),
                      int32_t(std::ranges::lower_bound(starts, end) - starts.begin())});
}

void EditText::Activate(bool activate)
{
    // An entry selects all of its text when it takes the focus.
    const TextRange selected = SelectedCharacters();
    Item::Activate(activate);
    SelectCharacters(selected);
}

// Counts the room down by whole characters, so a surrogate pair is not split. With a limit of 5
// and 4 units present, a character of two units leaves 1 - 2 = -1, and nothing fits.
std::string_view EditText::PartThatFits(std::string_view utf8) const
{
    if (IsPlugInChange())
        return utf8;
    int32_t room = mMaxLength - int32_t(Text().size());
    const char* end = utf8.data();
    while (end < utf8.data() + utf8.size() && (room -= UnitsOf(end)) >= 0)
        end = g_utf8_next_char(end);
    return {utf8.data(), end};
}

SingleLineText::SingleLineText(const ItemIdentity& identity) : EditText(identity, gtk_entry_new())
{
    // Otherwise an entry asks for a default width, which may be more than its item has.
    gtk_entry_set_width_chars(GTK_ENTRY(Control()), 0);
    On(Editable(), "insert-text", [this](const char* utf8, int length, int* position) {
        const std::string_view fitting = PartThatFits(Inserted(utf8, length));
        if (fitting == Inserted(utf8, length))
            return;
        // The whole insertion is stopped and the part that fits is inserted anew. That calls this
        // handler again, which now finds that everything fits and lets it pass. The inner call
        // also moves `position` on for GTK.
        g_signal_stop_emission_by_name(Editable(), "insert-text");
        if (!fitting.empty())
            gtk_editable_insert_text(Editable(), fitting.data(), int(fitting.size()), position);
    });
    On(Editable(), "changed", [this] { Notify(kZDMNotifyEntryTextChanged); });
}

std::u16string SingleLineText::Text() const
{
    return Utf16FromUtf8(gtk_entry_get_text(GTK_ENTRY(Control())));
}

void SingleLineText::SetText(std::u16string_view text)
{
    // Setting the text emits "insert-text" as typing does; the mark makes PartThatFits lift the
    // limit for it.
    const PlugInChange change(*this);
    gtk_entry_set_text(GTK_ENTRY(Control()), Utf8FromUtf16(text).c_str());
}

TextRange SingleLineText::SelectedCharacters() const
{
    TextRange range{};
    gtk_editable_get_selection_bounds(Editable(), &range.start, &range.end);
    return range;
}

void SingleLineText::SelectCharacters(TextRange range)
{
    gtk_editable_select_region(Editable(), range.start, range.end);
}

MultiLineText::MultiLineText(const ItemIdentity& identity) : EditText(identity, gtk_text_view_new())
{
    gtk_text_view_set_wrap_mode(View(), GTK_WRAP_WORD_CHAR);
    // Tab then moves the focus instead of being typed.
    gtk_text_view_set_accepts_tab(View(), false);
    gtk_text_view_set_left_margin(View(), kTextMargin);
    gtk_text_view_set_right_margin(View(), kTextMargin);
    // A view asks for the width that its text last had, and would never get narrower.
    gtk_widget_set_size_request(Control(), 0, 0);

    On(Buffer(), "insert-text", [this](GtkTextIter* position, const char* utf8, int length) {
        const std::string_view fitting = PartThatFits(Inserted(utf8, length));
        if (fitting == Inserted(utf8, length))
            return;
        g_signal_stop_emission_by_name(Buffer(), "insert-text");
        // The inner insertion also brings `position` up to date, as GTK demands of a handler that
        // changes the buffer. For an empty part GTK inserts nothing.
        gtk_text_buffer_insert(Buffer(), position, fitting.data(), int(fitting.size()));
    });
    // The news waits for the end of the edit: until then the buffer must not be changed.
    On(Buffer(), "changed", [this] { mEdited = !IsPlugInChange(); });
    // Typing over a selection deletes and inserts within one action, and so gives one
    // notification. The flag is cleared before Notify, so that an edit made in answer starts
    // afresh.
    On(Buffer(), "end-user-action", [this] {
        if (std::exchange(mEdited, false))
            Notify(kZDMNotifyEntryTextChanged);
    });
}

std::u16string MultiLineText::Text() const
{
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(Buffer(), &start, &end);
    // Unlike plain text, a slice keeps a character for each embedded object, so that offsets agree
    // with those of the iterators.
    const GlibString utf8(gtk_text_buffer_get_slice(Buffer(), &start, &end, true));
    return Utf16FromUtf8(utf8.get());
}

void MultiLineText::SetText(std::u16string_view text)
{
    const PlugInChange change(*this);
    gtk_text_buffer_set_text(Buffer(), Utf8FromUtf16(text).c_str(), -1);
}

TextRange MultiLineText::SelectedCharacters() const
{
    GtkTextIter start, end;
    gtk_text_buffer_get_selection_bounds(Buffer(), &start, &end);
    return {gtk_text_iter_get_offset(&start), gtk_text_iter_get_offset(&end)};
}

void MultiLineText::SelectCharacters(TextRange range)
{
    GtkTextIter start, end;
    gtk_text_buffer_get_iter_at_offset(Buffer(), &start, range.start);
    gtk_text_buffer_get_iter_at_offset(Buffer(), &end, range.end);
    // The cursor goes to the end of the range and the selection bound to its start, which is
    // therefore the place scrolled to below.
    gtk_text_buffer_select_range(Buffer(), &end, &start);
    // To the middle, so that what comes before and after it shows too.
    gtk_text_view_scroll_to_mark(View(), gtk_text_buffer_get_selection_bound(Buffer()), 0, true, 0,
                                 0.5);
}

} // namespace quilhost
