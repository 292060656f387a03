#include "host/resources/strings.h"

#include "host/core/provide.h"
#include "host/core/tables.h"
#include "host/resources/resources.h"
#include "host/text/texts.h"

#include <algorithm>

namespace quilhost {
namespace {

constexpr std::string_view kSignature(QUIL_STRINGS_SIGNATURE, sizeof QUIL_STRINGS_SIGNATURE - 1);

/// By their whole keys.
StringDictionary sAdded;
/// Libraries are never closed, so each is read once.
std::map<void*, StringDictionary> sByLibrary;

std::string_view Take(std::string_view& bytes, size_t count)
{
    if (count > bytes.size())
        throw std::out_of_range("the dictionary ends too early");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

size_t TakeNumber(std::string_view& bytes)
{
    size_t number = 0;
    for (unsigned char byte : Take(bytes, sizeof(uint32_t)))
        number = number << 8 | byte;
    return number;
}

StringDictionary ReadEntries(std::string_view bytes)
{
    const size_t indexed = TakeNumber(bytes);
    size_t count = 0;
    for (size_t i = 0; i < indexed; ++i)
        count = std::max(count, TakeNumber(bytes) / 2);
    std::string_view lengths = Take(bytes, count * 2 * sizeof(uint32_t));
    Take(bytes, indexed * sizeof(uint16_t));

    StringDictionary entries;
    while (!lengths.empty()) {
        const std::string_view key = Take(bytes, TakeNumber(lengths));
        entries.emplace(key, Utf16FromBigEndian(Take(bytes, TakeNumber(lengths))));
    }
    return entries;
}

const StringDictionary& StringsOf(void* library)
{
    const auto [entry, isNew] = sByLibrary.try_emplace(library);
    if (isNew) {
        for (std::string_view bytes : LoadResources(library, QUIL_RESOURCE_STRINGS))
            entry->second.merge(ReadStringDictionary(bytes));
    }
    return entry->second;
}

QSBool LookUp(BWAccessRef access, const char* key, QSText text)
{
    const auto found = LookUpString(Require(reinterpret_cast<PlugIn*>(access)), &Require(key));
    if (found)
        SetText(text, *found);
    return found.has_value();
}

} // namespace

StringDictionary ReadStringDictionary(std::string_view bytes)
{
    try {
        return Take(bytes, kSignature.size()) == kSignature ? ReadEntries(bytes)
                                                            : StringDictionary();
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::optional<std::u16string> LookUpString(const PlugIn& plugIn, std::string_view key)
{
    if (const auto added = sAdded.find(key); added != sAdded.end())
        return added->second;
    if (!key.starts_with(kStringKeyPrefix))
        return std::nullopt;
    key.remove_prefix(kStringKeyPrefix.size());
    for (void* library : {plugIn.resourceContext, plugIn.library}) {
        const StringDictionary& strings = StringsOf(library);
        if (const auto found = strings.find(key); found != strings.end())
            return found->second;
    }
    return std::nullopt;
}

void ProvideStrings()
{
    OfferSuites<BWAccessSuite>();
    Provide(BWGetPluginAccess,
            [](PlugIn* plugIn) { return reinterpret_cast<BWAccessRef>(plugIn); });
    Provide<LookUp>(QVZStringLookup);
    Provide(QVZStringAdd,
            [](const char* key, QSText text) { sAdded[&Require(key)] = UnitsOf(text); });
}

} // namespace quilhost
