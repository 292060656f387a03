/*
 * Lets plug-ins make, read and change script values. A value holds its content itself, so these
 * functions mostly replace or copy a variant, while properties and array elements go through the
 * context that owns the object. Strings arrive as PDF text strings and are kept as UTF-16; on the
 * way out they are encoded into a buffer of the value.
 */
#include "host/script/values.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/script/context.h"
#include "host/text/pd_text.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace quilhost {
namespace {

KVVal NewValue(KVContext context, KVValRec::Content content)
{
    RequireAllocation();
    return &Require(context).NewValue(std::move(content));
}

std::u16string UnitsOf(const char* pdfTextString)
{
    return DecodePDText(PDTextAt(pdfTextString)).units;
}

// Null for content that is no object, which `TypeOf` relies on.
KVObject ObjectOf(KVVal value)
{
    const auto* object = std::get_if<KVObject>(&Require(value).content);
    return object ? *object : nullptr;
}

// Copies the contents as they are now, so a later change to one of `values` does not reach the
// array. A count of zero or less gives an empty array.
KVVal NewArray(KVContext context, const KVVal* values, int32_t count, QSBool)
{
    RequireAllocation();
    std::vector<KVValRec::Content> elements;
    for (KVVal value : std::span(values, std::max(count, 0)))
        elements.push_back(Require(value).content);
    return &Require(context).NewArray(elements);
}

// A script can set "length" to anything. What is no number, NaN or negative counts as 0, 2.7 as 2,
// and 4294967295 as `INT32_MAX`.
int32_t LengthOf(KVObject array)
{
    const KVValRec::Content length = Require(array).context.Length(*array);
    const auto* number = std::get_if<double>(&length);
    return number && *number > 0 ? int32_t(std::min<double>(*number, INT32_MAX)) : 0;
}

// A key that was never set and one that was set to null look the same.
void* PrivateData(KVObject object, const char* key)
{
    const auto found = Require(object).privateData.find(std::string_view(&Require(key)));
    return found == object->privateData.end() ? nullptr : found->second;
}

} // namespace

KVType TypeOf(KVVal value)
{
    // In the order of `KVValRec::Content`.
    constexpr KVType kTypes[] = {kKVUndefined, kKVNull,   kKVBoolean,
                                 kKVNumber,    kKVString, kKVOtherObject};
    KVObject object = ObjectOf(value);
    return object && object->isArray ? KVType{kKVArray} : kTypes[value->content.index()];
}

// The pointer holds until the next call for the same value, or until the value ends; new content
// alone does not disturb it. A string with a zero unit is refused, because a reader would take
// that for its end.
const char* LendString(KVVal value)
{
    const auto* units = std::get_if<std::u16string>(&Require(value).content);
    if (!units || units->size() > kKVMaxStringLength || units->find(u'\0') != units->npos)
        return nullptr;
    // Printable ASCII, as most strings are, is the same in PDFDocEncoding.
    constexpr char16_t kFirstPrintable = 0x20;
    // The range leaves out control characters, since PDFDocEncoding gives some of those bytes to
    // accents, and 0x7F, which it leaves undefined.
    constexpr char16_t kLastPrintable = 0x7E;
    if (std::ranges::all_of(*units, [](char16_t unit) {
            return unit >= kFirstPrintable && unit <= kLastPrintable;
        }))
        value->lentBytes.assign(units->begin(), units->end());
    else
        value->lentBytes = EncodePDText(*units);
    // The second zero byte that ends UTF-16 is the string's own.
    value->lentBytes += '\0';
    return value->lentBytes.c_str();
}

void ProvideScriptValues()
{
    // The empty content is the variant's first alternative, undefined.
    Provide(KVValNew, [](KVContext context, QSBool) { return NewValue(context, {}); });
    Provide(KVValNewString, [](KVContext context, QSBool, const char* string) {
        return NewValue(context, UnitsOf(string));
    });
    Provide(KVValNewInt, [](KVContext context, QSBool, int32_t number) {
        // Numbers are doubles in a script, and a double holds any `int32_t` exactly.
        return NewValue(context, double(number));
    });
    Provide(KVValNewObject, [](KVContext context, QSBool, KVObject object) {
        return NewValue(context, &Require(object));
    });

    Provide<TypeOf>(KVValGetType);
    Provide(KVValGetString, [](KVVal value, QSBool) { return LendString(value); });
    Provide<ObjectOf>(KVValGetObject);
    // The comparison gives a `bool`, which picks that alternative of the variant rather than the
    // number.
    Provide(KVValSetBool, [](KVVal value, QSBool truth) { Require(value).content = truth != 0; });
    Provide(KVValSetString,
            [](KVVal value, const char* string) { Require(value).content = UnitsOf(string); });
    // Without another value this one becomes the script's null, not undefined.
    Provide(KVValSetValue, [](KVVal value, KVVal other) {
        Require(value).content = other ? other->content : nullptr;
    });

    Provide<NewArray>(KVArrayNew);
    Provide<LengthOf>(KVArrayGetLength);
    // `Get` returns content of its own before the assignment, so `index` and `element` may be the
    // same value. If it throws, `element` keeps what it had.
    Provide(KVArrayGetElement, [](KVObject array, KVVal index, KVVal element) {
        Require(element).content = Require(array).context.Get(*array, Require(index).content);
    });

    Provide(KVObjectSetProperty, [](KVObject object, KVVal name, KVVal value) {
        Require(object).context.Put(*object, Require(name).content, Require(value).content);
    });
    // The map keeps the bare pointer and never frees what it points to, not even when the key is
    // set again.
    Provide(KVObjectSetPrivate, [](KVObject object, const char* key, void* data) {
        Require(object).privateData[&Require(key)] = data;
    });
    Provide<PrivateData>(KVObjectGetPrivate);
}

} // namespace quilhost
