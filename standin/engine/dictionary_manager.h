// Owns the user dictionaries and their sets. Their files lie side by side in the folder
// ~/.zeltrix/Linguistics/UserDictionaries: "<language code>.clam" for each main dictionary and
// "<name>.clam" for each custom one. A file is open at most once.
#pragma once

#include "engine/dictionary_set.h"

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace zeltrix {

class DictionaryManager {
public:
    using Installed = std::function<bool(const Language&)>;

    /// Opens the custom dictionaries that the folder holds, of the languages that are installed.
    explicit DictionaryManager(Installed isInstalled);

    /// Null for a language that is not installed, and for every language without "HOME".
    DictionarySet* FindSet(const Language& language);

    std::string UnusedName() const;
    UserDictionary& Create(const std::string& name, const Language& language);
    UserDictionary& Open(const std::filesystem::path& file, const std::string& name);
    UserDictionary& Import(const std::filesystem::path& file, const std::string& name);
    /// Replaces an earlier export, but no dictionary in use and no other kind of file.
    void Export(const UserDictionary& dictionary, const std::filesystem::path& file);
    void Close(UserDictionary& dictionary);
    void Delete(UserDictionary& dictionary);

private:
    DictionarySet& SetOf(const Language& language);
    std::filesystem::path FileNamed(const std::string& name) const;
    bool IsMainFile(const std::filesystem::path& file) const;
    UserDictionary* FindOpen(const std::filesystem::path& file);
    UserDictionary& Load(const std::filesystem::path& file, const std::string& name);
    UserDictionary& LoadOrMake(const std::string& name, const Language& language);

    Installed mIsInstalled;
    std::filesystem::path mFolder; ///< Empty without "HOME".
    std::list<UserDictionary> mDictionaries;
    std::map<uint16_t, DictionarySet> mSets;
};

} // namespace zeltrix
