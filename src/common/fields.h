// How one comma-separated field is read from text of either width.
#pragma once

#include <string>
#include <string_view>

/// Reads from `position` and leaves it past the comma. Spaces at both ends are dropped, double
/// quotes protect commas, and a backslash protects any character; "\n" and "\r" are line ends. With
/// `keepEscapes` only a backslash before a comma is removed.
template <class Char>
std::basic_string<Char> ReadField(std::basic_string_view<Char> text, size_t& position,
                                  bool keepEscapes, bool (*isSpace)(Char))
{
    while (position < text.size() && isSpace(text[position]))
        ++position;

    std::basic_string<Char> field;
    bool quoted = false;
    while (position < text.size()) {
        const Char character = text[position++];
        if (character == ',' && !quoted)
            break;
        if (character == '"') {
            quoted = !quoted;
        } else if (character != '\\') {
            field += character;
        } else if (position < text.size()) {
            const Char escaped = text[position++];
            if (keepEscapes && escaped != ',')
                field += {character, escaped};
            else
                field += escaped == 'n' ? Char('\n') : escaped == 'r' ? Char('\r') : escaped;
        } else if (keepEscapes) {
            field += character;
        }
    }

    while (!field.empty() && isSpace(field.back()))
        field.pop_back();
    return field;
}
