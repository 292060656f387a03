// The entry points for user dictionaries, their sets and their word lists.
#include "engine/calls/boundary.h"
#include "engine/engine.h"

#include <cstring>
#include <filesystem>

using namespace zeltrix;
namespace fs = std::filesystem;

namespace {

using List = UserDictionary::List;

DictionaryManager& Manager()
{
    return Engine::Get().Dictionaries();
}

fs::path PathFrom(const char* path)
{
    // An empty path is refused just as a null one is.
    Require(path && *path, kLMBadArgument);
    return path;
}

/// The name that the caller gave, or else that of the file.
std::string NameFrom(const LMUnit* name, const char* path)
{
    // Without a name, "/tmp/Names.txt" gives "Names".
    return name ? TextFrom(name) : PathFrom(path).stem().string();
}

/// An iterator is the address of its word, so there is nothing to release.
void* ToIterator(const std::string* word)
{
    // The const is dropped only to fit the handle's type; the calls here just read through it. An
    // iterator holds good only while its word stays at that address.
    return const_cast<std::string*>(word);
}

} // namespace

void* LMFindUserDictionarySet(uint16_t language)
{
    return OrZero([&] { return Engine::Get().FindUserSet(language); });
}

void LMCreateUserDictionary(const LMUnit* name, uint16_t language, void*& dictionary,
                            int32_t& status)
{
    // Cleared first, so that a failure leaves null and not whatever the caller had there.
    dictionary = nullptr;
    status = StatusOf([&] {
        // An unknown language fails before any name is chosen or dictionary made.
        const Language* known = FindLanguage(language);
        Require(known, kLMNotFound);
        dictionary = &Manager().Create(name ? TextFrom(name) : Manager().UnusedName(), *known);
    });
}

void LMDeleteUserDictionary(void* dictionary, int32_t& status)
{
    status = StatusOf([&] { Manager().Delete(From<UserDictionary>(dictionary)); });
}

void LMOpenUserDictionary(char* path, const LMUnit* name, void*, void*& dictionary, int32_t& status)
{
    dictionary = nullptr;
    status = StatusOf([&] { dictionary = &Manager().Open(PathFrom(path), NameFrom(name, path)); });
}

void LMCloseUserDictionary(void* dictionary, int32_t& status)
{
    status = StatusOf([&] { Manager().Close(From<UserDictionary>(dictionary)); });
}

void LMExportUserDictionary(void* dictionary, char* path, void*, int32_t& status)
{
    // `path` is read and then written: the caller's buffer must have room for kLMPathCapacity
    // characters, since an added extension makes the path longer.
    status = StatusOf([&] {
        auto file = PathFrom(path);
        // A path that ends in a slash names a directory and no file.
        Require(file.has_filename(), kLMBadArgument);
        if (!file.has_extension())
            file += kClamExtension;
        // Strictly less, to leave room for the terminator, and checked before the export, so that
        // no file is written whose path could not be handed back.
        Require(file.native().size() < kLMPathCapacity, kLMBufferTooSmall);
        Manager().Export(From<UserDictionary>(dictionary), file);
        // Reached only when the export succeeded; after a failure the caller's path is unchanged.
        std::strcpy(path, file.c_str());
    });
}

void LMImportUserDictionary(char* path, const LMUnit* name, void*, void*& dictionary,
                            int32_t& status)
{
    dictionary = nullptr;
    status =
        StatusOf([&] { dictionary = &Manager().Import(PathFrom(path), NameFrom(name, path)); });
}

void LMDictionarySet_GetSetup(void* set, int32_t& language, int32_t& kind)
{
    // A null set gives language 0, while the kind is filled in regardless.
    language = OrZero([&] { return From<DictionarySet>(set).GetLanguage().id; });
    kind = kLMSpellingService;
}

void LMDictionarySet_GetArray(void* set, int32_t& count, void** dictionaries)
{
    // `count` goes in as the array's capacity and comes out as the number copied: room for 2 in a
    // set of 5 gives 2. A null array or set gives 0, so this cannot be used to ask for the size.
    count = OrZero(
        [&] { return CopyItems(From<DictionarySet>(set).Dictionaries(), dictionaries, count); });
}

int32_t LMDictionarySet_Insert(void* set, void* dictionary, int32_t position)
{
    return StatusOf(
        [&] { From<DictionarySet>(set).Insert(From<UserDictionary>(dictionary), position); });
}

int32_t LMDictionarySet_Remove(void* set, void* dictionary)
{
    return StatusOf([&] { From<DictionarySet>(set).Remove(From<UserDictionary>(dictionary)); });
}

void LMDictionary_GetSetup(void* dictionary, int32_t& type, int32_t& access, int32_t& language,
                           int32_t& readOnly)
{
    // Zeroed up front because a null handle fails before the first assignment below.
    type = access = language = readOnly = 0;
    OrZero([&] {
        const auto& self = From<UserDictionary>(dictionary);
        type = self.Type();
        language = self.Contents().language.id;
        readOnly = self.IsReadOnly();
        access = readOnly ? kLMReadAccess : kLMReadWriteAccess;
    });
}

const char* LMDictionary_Path(void* dictionary)
{
    return OrZero([&] { return From<UserDictionary>(dictionary).File().c_str(); });
}

void* LMDictionary_GetAddedWordList(void* dictionary)
{
    return OrZero([&] { return &From<UserDictionary>(dictionary).Added(); });
}

void* LMDictionary_GetExcludedWordList(void* dictionary)
{
    return OrZero([&] { return &From<UserDictionary>(dictionary).Excluded(); });
}

const char* LMDictionary_IncludeExclude(void* dictionary, uint16_t include, int16_t& status)
{
    status = StatusOf([&] { From<UserDictionary>(dictionary).SetIncluded(include != 0); });
    // The message is the same for every failure; `status` tells them apart.
    return status == kLMSuccess ? nullptr : "No such dictionary";
}

int32_t LMDictionary_IsIncluded(void* dictionary)
{
    return OrZero([&] { return From<UserDictionary>(dictionary).IsIncluded(); });
}

LMUnit* LMDictionary_GetDisplayName(void* dictionary, uint16_t& capacity, LMUnit* buffer)
{
    // A failure gives an empty name, which is answered as a lone terminator with a capacity of 1.
    // Otherwise `capacity` comes back as the units written, terminator included: 6 for "Names" in
    // a buffer of 20.
    const auto name = OrZero([&] { return FromUtf8(From<UserDictionary>(dictionary).Name()); });
    return AnswerText(name, capacity, buffer);
}

void* LMWordList_IteratorBegin(void* list)
{
    // A null list gives null here and from LMWordList_IteratorEnd, so a loop over it ends at once.
    return OrZero([&] { return ToIterator(From<List>(list).Words().begin()); });
}

void* LMWordList_IteratorEnd(void* list)
{
    return OrZero([&] { return ToIterator(From<List>(list).Words().end()); });
}

void* LMWordList_IteratorNext(void* iterator)
{
    // Words lie side by side, so the next one is an address further on. Nothing here knows where
    // the list ends: the caller must compare with LMWordList_IteratorEnd before stepping on.
    return OrZero([&] { return ToIterator(&From<std::string>(iterator) + 1); });
}

uint16_t LMWordList_IteratorIsEqual(void* first, void* second)
{
    return first == second;
}

LMUnit* LMWordList_GetValue(void* iterator, int32_t& capacity, LMUnit* buffer)
{
    // Only a null iterator is caught; the end iterator has no word behind it and must not be
    // passed.
    const auto word = OrZero([&] { return FromUtf8(From<std::string>(iterator)); });
    return AnswerText(word, capacity, buffer);
}

int32_t LMWordList_Insert(void* list, const LMUnit* word)
{
    // A null word fails with kLMBadArgument before the list is changed.
    return StatusOf([&] { From<List>(list).Insert(TextFrom(word)); });
}

int32_t LMWordList_Erase(void* list, const LMUnit* word)
{
    return StatusOf([&] { From<List>(list).Erase(TextFrom(word)); });
}

int32_t LMWordList_Clear(void* list)
{
    return StatusOf([&] { From<List>(list).Clear(); });
}
