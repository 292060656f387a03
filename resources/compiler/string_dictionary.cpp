/*
 * Turns a key file into one block of bytes: signature, count, index, lengths, serials, contents.
 * `ReadEntries` checks the keys and lets `Add` settle the order, which `CompileStringDictionary`
 * then follows in a single pass over all sections. Errors from GLib leave as `std::runtime_error`.
 */
#include "string_dictionary.h"

#include <quil/resource.h>

#include <glib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kGroup[] = "Strings";

struct Entry {
    std::string key;
    std::string text;
    bool indexed = true;
};

template <auto release, class Object>
auto Own(Object* object)
{
    // A `unique_ptr` skips its release for null, so the result of a failed call can be wrapped
    // before the error is looked at.
    return std::unique_ptr<Object, decltype(release)>(object, release);
}

void ThrowIfSet(GError* error)
{
    // The exception copies the message before unwinding frees the error.
    if (const auto owned = Own<g_error_free>(error))
        throw std::runtime_error(owned->message);
}

std::string BigEndianText(GKeyFile* file, const char* key)
{
    GError* error = nullptr;
    const auto utf8 = Own<g_free>(g_key_file_get_string(file, kGroup, key, &error));
    ThrowIfSet(error);
    gsize size = 0;
    const auto text =
        Own<g_free>(g_convert(utf8.get(), -1, "UTF-16BE", "UTF-8", nullptr, &size, &error));
    ThrowIfSet(error);
    // The size is needed because UTF-16BE has a zero byte in each ASCII character.
    return {text.get(), size};
}

std::string Stem(const std::string& key)
{
    // For digits alone the search answers `npos`, and adding 1 wraps it to 0: the stem is empty.
    return key.substr(0, key.find_last_not_of("0123456789") + 1);
}

/// An entry that continues another is not indexed. It goes in front of its group, so that the last
/// entry, from which a reader learns their number, is always an indexed one.
void Add(std::vector<Entry>& entries, Entry entry)
{
    const std::string stem = Stem(entry.key);
    entry.indexed = std::ranges::count(entries, stem, &Entry::key) == 0;
    const auto inGroup = [&](const Entry& other) { return Stem(other.key) == stem; };
    // "Title", "Title1", "Title2" end up as "Title2", "Title1", "Title". The search finds a place,
    // since the entry named by the stem is in the group itself.
    entries.insert(entry.indexed ? entries.end() : std::ranges::find_if(entries, inGroup), entry);
}

std::vector<Entry> ReadEntries(const std::string& source)
{
    const auto file = Own<g_key_file_unref>(g_key_file_new());
    GError* error = nullptr;
    g_key_file_load_from_data(file.get(), source.data(), source.size(), G_KEY_FILE_NONE, &error);
    ThrowIfSet(error);
    const auto keys = Own<g_strfreev>(g_key_file_get_keys(file.get(), kGroup, nullptr, &error));
    ThrowIfSet(error);

    std::vector<Entry> entries;
    for (char** key = keys.get(); *key; ++key) {
        if (!g_str_is_ascii(*key) || std::ranges::count(entries, *key, &Entry::key) > 0)
            throw std::runtime_error(std::string(*key) + ": a key must be ASCII, and unique");
        Add(entries, {*key, BigEndianText(file.get(), *key)});
    }
    return entries;
}

template <class Integer>
std::string BigEndian(size_t value)
{
    std::string bytes;
    for (int byte = sizeof(Integer) - 1; byte >= 0; --byte)
        bytes += char(value >> 8 * byte);
    return bytes;
}

} // namespace

std::string CompileStringDictionary(const std::string& source)
{
    std::string index, lengths, serials, contents;
    size_t position = 0;
    size_t indexed = 0;
    for (const Entry& entry : ReadEntries(source)) {
        ++position;
        if (entry.indexed) {
            // Positions start at 1 and count unindexed entries too: for "Title2", "Title" the only
            // index is 4, with serial 0.
            index += BigEndian<uint32_t>(2 * position);
            serials += BigEndian<uint16_t>(indexed++);
        }
        lengths += BigEndian<uint32_t>(entry.key.size()) + BigEndian<uint32_t>(entry.text.size());
        contents += entry.key + entry.text;
    }
    // The explicit length leaves out the literal's closing zero.
    const std::string signature(QUIL_STRINGS_SIGNATURE, sizeof QUIL_STRINGS_SIGNATURE - 1);
    return signature + BigEndian<uint32_t>(indexed) + index + lengths + serials + contents;
}
