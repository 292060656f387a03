#include "engine/dictionary_manager.h"

#include "engine/failure.h"
#include "engine/shared_file.h"
#include "engine/text.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

fs::path UserDictionaryFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return fs::absolute(home) / ".zeltrix/Linguistics/UserDictionaries";
}

std::set<fs::path> ClamFilesIn(const fs::path& folder)
{
    std::set<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == kClamExtension)
            files.insert(entry.path());
    }
    return files;
}

/// Follows links, and also answers for files that do not exist yet.
bool IsSameFile(const fs::path& first, const fs::path& second)
{
    std::error_code error;
    const auto resolved = fs::weakly_canonical(first, error);
    return !error && resolved == fs::weakly_canonical(second, error);
}

ClamContents ReadClam(const fs::path& file)
{
    const auto bytes = ReadWholeFile(file);
    Require(bytes.has_value(), kLMNotFound);
    return ParseClam(*bytes);
}

void RequireUnreserved(const std::string& name)
{
    Require(!FindLanguage(name), kLMNameTaken);
}

void RequireOpenCustom(const UserDictionary& dictionary)
{
    Require(dictionary.Type() == kLMCustomDictionary && !dictionary.IsClosed(), kLMBadArgument);
}

} // namespace

DictionaryManager::DictionaryManager(Installed isInstalled)
    : mIsInstalled(std::move(isInstalled)), mFolder(UserDictionaryFolder())
{
    for (const auto& file : ClamFilesIn(mFolder)) {
        try {
            Open(file, file.stem());
        } catch (const std::exception&) {
            // A main dictionary's file, a damaged one, or one of a language that is not installed.
        }
    }
}

DictionarySet* DictionaryManager::FindSet(const Language& language)
{
    if (const auto found = mSets.find(language.id); found != mSets.end())
        return &found->second;
    if (mFolder.empty() || (language != NeutralLanguage() && !mIsInstalled(language)))
        return nullptr;
    auto& main = mDictionaries.emplace_back(FileNamed(language.code), language);
    return &mSets.emplace(language.id, main).first->second;
}

std::string DictionaryManager::UnusedName() const
{
    for (int number = 1;; ++number) {
        auto name = "Dictionary " + std::to_string(number);
        if (!fs::exists(FileNamed(name)))
            return name;
    }
}

UserDictionary& DictionaryManager::Create(const std::string& name, const Language& language)
{
    auto& dictionary = LoadOrMake(name, language);
    SetOf(language).Insert(dictionary);
    return dictionary;
}

UserDictionary& DictionaryManager::Open(const fs::path& file, const std::string& name)
{
    RequireUnreserved(name);
    auto& dictionary = Load(fs::absolute(file), name);
    auto* set = FindSet(dictionary.Contents().language);
    if (!set) {
        dictionary.Close();
        throw Failure(kLMNotFound);
    }
    set->Insert(dictionary);
    return dictionary;
}

UserDictionary& DictionaryManager::Import(const fs::path& file, const std::string& name)
{
    const auto contents = ReadClam(file);
    auto& dictionary = LoadOrMake(name, contents.language);
    dictionary.Merge(contents);
    return dictionary;
}

void DictionaryManager::Export(const UserDictionary& dictionary, const fs::path& file)
{
    Require(!dictionary.IsClosed(), kLMBadArgument);
    const FileLock lock(fs::absolute(file));
    const auto contents = dictionary.ReadContents();
    if (IsSameFile(file, dictionary.File()))
        return;

    Require(!IsMainFile(file), kLMNameTaken);
    if (fs::exists(file)) {
        const bool isInFolder = IsSameFile(fs::canonical(file).parent_path(), mFolder);
        Require(!isInFolder && !FindOpen(file), kLMNameTaken);
        ReadClam(file); // Refuses a damaged file.
    }
    lock.Replace(FormatClam(contents));
}

void DictionaryManager::Close(UserDictionary& dictionary)
{
    RequireOpenCustom(dictionary);
    SetOf(dictionary.Contents().language).Remove(dictionary);
    dictionary.Close();
}

void DictionaryManager::Delete(UserDictionary& dictionary)
{
    RequireOpenCustom(dictionary);
    Require(!dictionary.IsReadOnly(), kLMReadOnly);
    if (fs::exists(dictionary.File())) {
        // Or a change under way in another process would bring the file back.
        const FileLock lock(dictionary.File());
        RemoveFile(dictionary.File());
    }
    Close(dictionary);
}

DictionarySet& DictionaryManager::SetOf(const Language& language)
{
    auto* set = FindSet(language);
    Require(set, kLMNotFound);
    return *set;
}

fs::path DictionaryManager::FileNamed(const std::string& name) const
{
    Require(IsOneLine(name) && name.find('/') == name.npos && name != "." && name != "..",
            kLMBadArgument);
    return mFolder / (name + kClamExtension);
}

bool DictionaryManager::IsMainFile(const fs::path& file) const
{
    const auto isFileOf = [&](const Language& language) {
        return IsSameFile(file, FileNamed(language.code));
    };
    return isFileOf(NeutralLanguage()) || std::ranges::any_of(NaturalLanguages(), isFileOf);
}

UserDictionary* DictionaryManager::FindOpen(const fs::path& file)
{
    const auto found = std::ranges::find_if(mDictionaries, [&](const UserDictionary& dictionary) {
        return !dictionary.IsClosed() && IsSameFile(file, dictionary.File());
    });
    return found == mDictionaries.end() ? nullptr : &*found;
}

UserDictionary& DictionaryManager::Load(const fs::path& file, const std::string& name)
{
    Require(!IsMainFile(file), kLMNameTaken);
    if (auto* open = FindOpen(file))
        return *open;
    return mDictionaries.emplace_back(file, name);
}

UserDictionary& DictionaryManager::LoadOrMake(const std::string& name, const Language& language)
{
    RequireUnreserved(name);
    Require(FindSet(language), kLMNotFound);
    const auto file = FileNamed(name);
    MakeFolder(mFolder);

    const FileLock lock(file);
    if (!fs::exists(file))
        lock.Replace(FormatClam(ClamContents(language)));
    Require(ReadClam(file).language == language, kLMNameTaken);
    return Load(file, name);
}

} // namespace zeltrix
