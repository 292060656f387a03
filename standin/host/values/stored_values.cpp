/*
 * Turns cabinet values into reference-counted GVariants and back, and prints or parses a whole
 * dictionary of them as text. `NewVariant` picks the GVariant type from the C++ type, and
 * `CabinetValueOf` picks the C++ type from the GVariant type string, so the two must change
 * together. Cabinets nest by recursion: one inside another becomes a dictionary within a
 * dictionary.
 */
#include "host/values/stored_values.h"

#include "host/core/atoms.h"
#include "host/core/glib_string.h"

namespace quilhost {
namespace {

// Sinks a floating reference, as the `g_variant_new_*` calls return, and takes over an owned one
// as it is, so both kinds end with a single unref.
StoredValue Adopt(GVariant* variant)
{
    return {g_variant_take_ref(variant), g_variant_unref};
}

// Keys are bytes, which GVariant's strings are not: they are stored with C escapes.
GVariant* NewDictionary(const StoredEntries& entries)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
    for (const auto& [key, value] : entries) {
        const GlibString escaped(g_strescape(key.c_str(), nullptr));
        // The value's reference is not floating, so the builder takes one of its own and `entries`
        // keeps its own.
        g_variant_builder_add(&builder, "{sv}", escaped.get(), value.get());
    }
    return g_variant_builder_end(&builder);
}

StoredEntries EntriesOf(GVariant* dictionary)
{
    StoredEntries entries;
    GVariantIter next;
    entries.reserve(g_variant_iter_init(&next, dictionary));
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    // `&s` lends the key from the dictionary, while `v` gives a new reference that `Adopt` takes
    // over. The entries therefore outlive the dictionary.
    while (g_variant_iter_next(&next, "{&sv}", &key, &value))
        entries.emplace_back(GlibString(g_strcompress(key)).get(), Adopt(value));
    return entries;
}

struct NewVariant {
    GVariant* operator()(std::monostate) const { return g_variant_new("()"); }
    GVariant* operator()(const CabinetPointer&) const { return g_variant_new("()"); }
    GVariant* operator()(bool value) const { return g_variant_new_boolean(value); }
    GVariant* operator()(int32_t value) const { return g_variant_new_int32(value); }
    GVariant* operator()(uint32_t value) const { return g_variant_new_uint32(value); }
    GVariant* operator()(double value) const { return g_variant_new_double(value); }
    GVariant* operator()(const Cabinet& cab) const { return NewDictionary(StoredEntriesOf(*cab)); }

    GVariant* operator()(const std::string& bytes) const
    {
        return g_variant_new_bytestring(bytes.c_str());
    }

    GVariant* operator()(const CabinetText& text) const
    {
        return g_variant_new_take_string(g_utf8_make_valid(Utf8Of(text.get()).c_str(), -1));
    }

    // By name, as another process numbers its atoms differently.
    GVariant* operator()(CabinetAtom value) const
    {
        GVariant* name = value.atom == kQSAtomNull ? nullptr : (*this)(StringOf(value.atom));
        // Without a name there is no child to take the type from, so it is given explicitly.
        return g_variant_new_maybe(G_VARIANT_TYPE_BYTESTRING, name);
    }
};

CabinetAtom AtomIn(GVariant* maybeName)
{
    GVariant* name = g_variant_get_maybe(maybeName);
    // The adopted name lives to the end of the full expression, so its bytes are still there when
    // `AtomOf` reads them.
    return {name ? AtomOf(g_variant_get_bytestring(Adopt(name).get())) : QSAtom(kQSAtomNull)};
}

} // namespace

StoredValue StoredValueOf(const CabinetValue& value)
{
    return Adopt(std::visit(NewVariant{}, value));
}

CabinetValue CabinetValueOf(const StoredValue& stored)
{
    GVariant* value = stored.get();
    const std::string_view type = g_variant_get_type_string(value);
    // `gboolean` is an int; uncompared, it would be stored as an `int32_t`.
    if (type == "b")
        return g_variant_get_boolean(value) != FALSE;
    if (type == "i")
        return g_variant_get_int32(value);
    if (type == "u")
        return g_variant_get_uint32(value);
    if (type == "d")
        return g_variant_get_double(value);
    if (type == "may")
        return AtomIn(value);
    if (type == "ay")
        return std::string(g_variant_get_bytestring(value));
    if (type == "s")
        return CabinetText(NewTextFromUtf8(g_variant_get_string(value, nullptr)));
    if (type == "a{sv}")
        return CabinetOf(EntriesOf(value));
    return {};
}

StoredEntries StoredEntriesOf(const QSCabRec& cab)
{
    StoredEntries entries;
    for (const auto& [key, value] : cab.entries)
        entries.emplace_back(key, StoredValueOf(value));
    return entries;
}

Cabinet CabinetOf(const StoredEntries& entries)
{
    auto cab = std::make_unique<QSCabRec>();
    cab->entries.reserve(entries.size());
    for (const auto& [key, value] : entries)
        cab->Put(key, CabinetValueOf(value));
    return cab;
}

std::string PrintEntries(const StoredEntries& entries)
{
    // Type annotations let each number read back as it was: `uint32 7` stays unsigned, where a
    // bare 7 would parse as an `int32`.
    const GlibString text(g_variant_print(Adopt(NewDictionary(entries)).get(), TRUE));
    return std::string(text.get()) + '\n';
}

std::optional<StoredEntries> ParseEntries(const std::string& text)
{
    // Also refuses a zero byte within the text, so `c_str()` below reaches its end.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::nullopt;
    GVariant* parsed =
        g_variant_parse(G_VARIANT_TYPE_VARDICT, text.c_str(), nullptr, nullptr, nullptr);
    if (!parsed)
        return std::nullopt;
    return EntriesOf(Adopt(parsed).get());
}

} // namespace quilhost
