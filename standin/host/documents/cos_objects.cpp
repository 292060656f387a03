#include "host/documents/cos_objects.h"

#include "host/core/atoms.h"
#include "host/core/ledger.h"
#include "host/core/memory.h"
#include "host/core/provide.h"
#include "host/documents/cos_copy.h"
#include "host/documents/cos_store.h"
#include "host/files/streams.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quilhost {
namespace {

using Object = QPDFObjectHandle;

/// Enough to tell any two fixed-point numbers apart.
constexpr int kFixedDecimals = 5;

std::set<CosDoc> sPrivateStores;

CosDoc CreateStore(uint32_t)
{
    RequireAllocation();
    const std::shared_ptr<QPDF> pdf = QPDF::create();
    pdf->setSuppressWarnings(true);
    pdf->emptyPDF();
    NoteTaken(Resource::kReference);
    return *sPrivateStores.insert(&NewCosStore(pdf)).first;
}

void CloseStore(CosDoc store)
{
    if (!sPrivateStores.erase(store))
        return;
    store->Close();
    NoteReturned(Resource::kReference);
}

int32_t TypeOf(CosObj handle)
{
    switch (ObjectOf(handle).getTypeCode()) {
    case ot_integer: return kCosInteger;
    case ot_real: return kCosFixed;
    case ot_boolean: return kCosBoolean;
    case ot_name: return kCosName;
    case ot_string: return kCosString;
    case ot_dictionary: return kCosDict;
    case ot_array: return kCosArray;
    case ot_stream: return kCosStream;
    default: return kCosNull;
    }
}

Object ObjectOfType(CosObj handle, int32_t type)
{
    RequireThat(TypeOf(handle) == type, "the object is of another type");
    return ObjectOf(handle);
}

Object DictionaryOf(CosObj handle)
{
    return TypeOf(handle) == kCosStream ? ObjectOf(handle).getDict()
                                        : ObjectOfType(handle, kCosDict);
}

std::string NameOf(QSAtom atom)
{
    RequireThat(atom != kQSAtomNull, "the null atom is no name");
    return '/' + StringOf(atom);
}

int32_t Compare(CosObj a, CosObj b)
{
    const auto order = std::pair(a.document, a.object) <=> std::pair(b.document, b.object);
    return (order > 0) - (order < 0);
}

CosObj Add(CosDoc store, bool indirect, Object object)
{
    QPDF& pdf = Require(store).Pdf();
    RequireAllocation();
    return store->HandleOf(indirect ? pdf.makeIndirectObject(object) : object);
}

CosObj Copy(CosObj source, CosDoc target, QSBool deep)
{
    return Add(target, false, CopyObject(ObjectOf(source), Require(target).Pdf(), deep));
}

int32_t ScaledNumber(CosObj handle, double scale)
{
    Object number = ObjectOf(handle);
    RequireThat(number.isNumber(), "the object is no number");
    return int32_t(
        std::clamp<double>(std::round(number.getNumericValue() * scale), INT32_MIN, INT32_MAX));
}

const char* StringValue(CosObj handle, int32_t* length)
{
    const std::string& terminated = StoreOf(handle).TerminatedString(handle);
    if (length)
        *length = int32_t(terminated.size() - CosDocRec::kStringPadding.size());
    return terminated.c_str();
}

char* CopyStringValue(CosObj handle, int32_t* length)
{
    const std::string bytes = ObjectOfType(handle, kCosString).getStringValue();
    if (length)
        *length = int32_t(bytes.size());
    return CopyToBlock(bytes);
}

/// Whether `part` is `whole`, or lies in it without a reference in between.
bool Encloses(Object whole, const Object& part)
{
    const auto enclosesPart = [&](const Object& inner) { return Encloses(inner, part); };
    if (whole.isIndirect())
        return false;
    return whole.isSameObjectAs(part) ||
           (whole.isArray() && std::ranges::any_of(whole.getArrayAsVector(), enclosesPart)) ||
           (whole.isDictionary() &&
            std::ranges::any_of(whole.getDictAsMap(), enclosesPart,
                                [](const auto& entry) { return entry.second; }));
}

/// The object to put into a container, which counts as changed from here on.
Object Admit(CosObj container, CosObj value)
{
    CosDocRec& store = StoreOf(container);
    const Object object = IsNull(value) ? Object::newNull() : store.ObjectOf(value);
    RequireThat(!Encloses(object, ObjectOf(container)), "a direct object cannot hold itself");
    store.NoteChange();
    return object;
}

CosObj ArrayGet(CosObj handle, int32_t index)
{
    Object array = ObjectOfType(handle, kCosArray);
    const bool inside = index >= 0 && index < array.getArrayNItems();
    return inside ? StoreOf(handle).HandleOf(array.getArrayItem(index)) : CosObj{};
}

void ArrayPut(CosObj handle, int32_t index, CosObj value)
{
    Object array = ObjectOfType(handle, kCosArray);
    RequireThat(index >= 0, "the index is negative");
    const Object element = Admit(handle, value);
    while (array.getArrayNItems() <= index)
        array.appendItem(Object::newNull());
    array.setArrayItem(index, element);
}

CosObj DictGet(CosObj handle, QSAtom key)
{
    return StoreOf(handle).HandleOf(DictionaryOf(handle).getKey(NameOf(key)));
}

void DictPut(CosObj handle, QSAtom key, CosObj value)
{
    Object dictionary = DictionaryOf(handle);
    const std::string name = NameOf(key);
    dictionary.replaceKey(name, Admit(handle, value));
}

QSStm OpenStream(CosObj handle, int32_t mode)
{
    Object stream = ObjectOfType(handle, kCosStream);
    const std::shared_ptr<Buffer> data =
        mode == kCosStreamDecoded ? stream.getStreamData(qpdf_dl_all) : stream.getRawStreamData();
    return StreamOver({data->getBuffer(), data->getBuffer() + data->getSize()}).release();
}

/// Lists the entries first, because the procedure may change the object.
QSBool Enumerate(CosObj handle, CosEntryProc procedure, void* clientData)
{
    Object object = ObjectOf(handle);
    std::vector<std::pair<CosObj, CosObj>> entries;
    if (object.isArray()) {
        for (const Object& element : object.getArrayAsVector())
            entries.emplace_back(StoreOf(handle).HandleOf(element), CosObj{});
    } else if (object.isDictionary()) {
        CosDocRec& store = StoreOf(handle);
        for (const std::string& key : object.getKeys())
            entries.emplace_back(store.HandleOfKey(key), store.HandleOf(object.getKey(key)));
    }
    return std::ranges::all_of(entries, [&](const auto& entry) {
        return CallPlugIn(procedure, entry.first, entry.second, clientData);
    });
}

void ProvideMakers()
{
    Provide(CosNewNull, [] { return CosObj{}; });
    Provide(CosNewInteger, [](CosDoc store, QSBool indirect, int32_t value) {
        return Add(store, indirect, Object::newInteger(value));
    });
    Provide(CosNewFixed, [](CosDoc store, QSBool indirect, QSFixed value) {
        return Add(store, indirect, Object::newReal(value / double{kQSFixedOne}, kFixedDecimals));
    });
    Provide(CosNewBoolean, [](CosDoc store, QSBool indirect, QSBool value) {
        return Add(store, indirect, Object::newBool(value));
    });
    Provide(CosNewName, [](CosDoc store, QSBool indirect, QSAtom name) {
        return Add(store, indirect, Object::newName(NameOf(name)));
    });
    Provide(CosNewString, [](CosDoc store, QSBool indirect, const char* bytes, int32_t length) {
        RequireThat(length == 0 || (length > 0 && bytes), "the string has no bytes");
        return Add(store, indirect, Object::newString({bytes, bytes + length}));
    });
    Provide(CosNewArray, [](CosDoc store, QSBool indirect, int32_t) {
        return Add(store, indirect, Object::newArray());
    });
    Provide(CosNewDict, [](CosDoc store, QSBool indirect, int32_t) {
        return Add(store, indirect, Object::newDictionary());
    });
}

} // namespace

QSAtom AtomOfName(QPDFObjectHandle name)
{
    RequireThat(name.isName(), "the object is no name");
    return AtomOf(name.getName().substr(1));
}

void ProvideCosObjects()
{
    Provide<CreateStore>(CosDocCreate);
    Provide<CloseStore>(CosDocClose);
    Provide(CosDocGetRoot, [](CosDoc store) {
        QPDF& pdf = Require(store).Pdf();
        return store->HandleOf(pdf.getRoot());
    });

    Provide<TypeOf>(CosObjGetType);
    Provide(CosObjGetDoc,
            [](CosObj object) { return TypeOf(object) == kCosNull ? nullptr : &StoreOf(object); });
    Provide(CosObjIsIndirect, [](CosObj object) { return ObjectOf(object).isIndirect(); });
    Provide<SameObject>(CosObjEqual);
    Provide<Compare>(CosObjCmp);
    Provide<Copy>(CosObjCopy);
    Provide(CosObjDestroy, [](CosObj object) { StoreOf(object).EndHandle(object); });
    Provide<Enumerate>(CosObjEnum);
    ProvideMakers();

    Provide(CosIntegerValue, [](CosObj number) { return ScaledNumber(number, 1); });
    Provide(CosFixedValue, [](CosObj number) { return ScaledNumber(number, kQSFixedOne); });
    Provide(CosBooleanValue,
            [](CosObj boolean) { return ObjectOfType(boolean, kCosBoolean).getBoolValue(); });
    Provide(CosNameValue, [](CosObj name) { return AtomOfName(ObjectOf(name)); });
    Provide<StringValue>(CosStringValue);
    Provide<CopyStringValue>(CosCopyStringValue);

    Provide(CosArrayLength,
            [](CosObj array) { return ObjectOfType(array, kCosArray).getArrayNItems(); });
    Provide<ArrayGet>(CosArrayGet);
    Provide<ArrayPut>(CosArrayPut);

    Provide(CosDictKnown, [](CosObj dict, QSAtom key) { return !IsNull(DictGet(dict, key)); });
    Provide<DictGet>(CosDictGet);
    Provide<DictPut>(CosDictPut);
    Provide(CosDictRemove, [](CosObj dict, QSAtom key) { DictPut(dict, key, {}); });
    Provide<OpenStream>(CosStreamOpenStm);
}

} // namespace quilhost
