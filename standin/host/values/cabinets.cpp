#include "host/values/cabinets.h"

#include "host/core/provide.h"
#include "host/files/streams.h"
#include "host/values/stored_values.h"

#include <algorithm>

const quilhost::CabinetValue* QSCabRec::Find(std::string_view key) const
{
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

void QSCabRec::Put(std::string_view key, quilhost::CabinetValue value)
{
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end())
        entries.push_back({std::string(key), std::move(value)});
    else
        found->value = std::move(value);
}

namespace quilhost {
namespace {

/// By the alternatives of `CabinetValue`.
constexpr QSCabValueKind kKinds[] = {kQSCabNull,    kQSCabBool,   kQSCabInt,    kQSCabKind10,
                                     kQSCabDouble,  kQSCabAtom,   kQSCabString, kQSCabText,
                                     kQSCabPointer, kQSCabCabinet};
static_assert(std::size(kKinds) == std::variant_size_v<CabinetValue>);

void Put(QSCab cab, const char* key, CabinetValue value)
{
    Require(cab).Put(&Require(key), std::move(value));
}

template <class Object>
void PutOwned(QSCab cab, const char* key, Object* object)
{
    Put(cab, key, std::unique_ptr<Object>(&Require(object)));
}

void PutPointer(QSCab cab, const char* key, const char* typeName, void* pointer,
                QSCabDestroyPointerProc destroy)
{
    std::shared_ptr<void> owner(pointer, [destroy](void* held) { TryPlugIn(destroy, held); });
    Put(cab, key, CabinetPointer{&Require(typeName), std::move(owner)});
}

/// Null when the key is absent or holds another kind.
template <class Value>
const Value* Find(QSCab cab, const char* key)
{
    return cab && key ? std::get_if<Value>(cab->Find(key)) : nullptr;
}

template <class Value>
Value Get(QSCab cab, const char* key, Value defaultValue)
{
    const Value* value = Find<Value>(cab, key);
    return value ? *value : defaultValue;
}

template <class Object>
Object* GetOwned(QSCab cab, const char* key)
{
    const auto* object = Find<std::unique_ptr<Object>>(cab, key);
    return object ? object->get() : nullptr;
}

bool SameValue(const CabinetValue& a, const CabinetValue& b);

bool SameCabinet(QSCab a, QSCab b)
{
    return Require(a).entries.size() == Require(b).entries.size() &&
           std::ranges::all_of(a->entries, [b](const QSCabRec::Entry& entry) {
               const CabinetValue* other = b->Find(entry.key);
               return other && SameValue(entry.value, *other);
           });
}

bool SameValue(const CabinetValue& a, const CabinetValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* cabinet = std::get_if<Cabinet>(&a))
        return SameCabinet(cabinet->get(), std::get<Cabinet>(b).get());
    if (const auto* text = std::get_if<CabinetText>(&a))
        return (*text)->units == std::get<CabinetText>(b)->units;
    return a == b;
}

void Enumerate(QSCab cab, QSCabEntryProc procedure, void* clientData)
{
    for (const auto& [key, value] : Require(cab).entries) {
        if (!CallPlugIn(procedure, cab, key.c_str(), kKinds[value.index()], clientData))
            return;
    }
}

void Write(QSCab cab, QSStm stream)
{
    Require(stream).Write(PrintEntries(StoredEntriesOf(Require(cab))));
}

QSCab Read(QSStm stream)
{
    const std::optional<StoredEntries> entries = ParseEntries(ReadAll(Require(stream)));
    return entries ? CabinetOf(*entries).release() : nullptr;
}

} // namespace

void ProvideCabinets()
{
    Provide(QSCabNew, [] { return std::make_unique<QSCabRec>().release(); });
    Provide(QSCabDestroy, [](QSCab cab) { Cabinet(cab).reset(); });
    Provide(QSCabNumKeys, [](QSCab cab) { return int32_t(Require(cab).entries.size()); });
    Provide<SameCabinet>(QSCabEqual);
    Provide<Enumerate>(QSCabEnum);
    Provide<Write>(QSCabWrite);
    Provide<Read>(QSCabRead);

    Provide(QSCabPutBool,
            [](QSCab cab, const char* key, QSBool value) { Put(cab, key, value != 0); });
    Provide<Put>(QSCabPutInt);
    Provide(QSCabPutAtom,
            [](QSCab cab, const char* key, QSAtom value) { Put(cab, key, CabinetAtom{value}); });
    Provide<Put>(QSCabPutDouble);
    Provide<PutOwned<QSTextRec>>(QSCabPutText);
    Provide<PutOwned<QSCabRec>>(QSCabPutCab);
    Provide<PutPointer>(QSCabPutPointer);

    Provide<Get<bool>>(QSCabGetBool);
    Provide<Get<int32_t>>(QSCabGetInt);
    Provide(QSCabGetAtom, [](QSCab cab, const char* key, QSAtom defaultValue) {
        return Get(cab, key, CabinetAtom{defaultValue}).atom;
    });
    Provide<Get<double>>(QSCabGetDouble);
    Provide<Get<uint32_t>>(QSCabGetKind10);
    Provide(QSCabGetString, [](QSCab cab, const char* key) {
        const auto* string = Find<std::string>(cab, key);
        return string ? string->c_str() : nullptr;
    });
    Provide<GetOwned<QSTextRec>>(QSCabGetText);
    Provide<GetOwned<QSCabRec>>(QSCabGetCab);
    Provide(QSCabGetPointer, [](QSCab cab, const char* key, const char* typeName) {
        const auto* held = Find<CabinetPointer>(cab, key);
        return held && held->typeName == &Require(typeName) ? held->pointer.get() : nullptr;
    });
}

} // namespace quilhost
