#include "host/values/preferences.h"

#include "host/core/glib_string.h"
#include "host/core/memory.h"
#include "host/core/provide.h"
#include "host/files/folders.h"
#include "host/values/stored_values.h"

#include <quil/preferences.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

/// Answers 0 or the error, which is EEXIST when `to` is there.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing can mostly link.
    if (link(from.c_str(), to.c_str()) != 0)
        return errno;
    unlink(from.c_str());
    return 0;
}

class Section {
public:
    explicit Section(const std::string& name) : mFile(PreferenceFile(name))
    {
        std::error_code error;
        if (!fs::exists(mFile, error))
            return;

        std::ostringstream text;
        text << std::ifstream(mFile).rdbuf();
        if (std::optional<StoredEntries> entries = ParseEntries(text.str()))
            mValues.insert(entries->begin(), entries->end());
        else
            SetFileAside();
    }

    /// A null value for an absent key.
    CabinetValue Get(std::string_view key) const
    {
        const auto found = mValues.find(key);
        return found == mValues.end() ? CabinetValue() : CabinetValueOf(found->second);
    }

    void Set(const std::string& key, const CabinetValue& value)
    {
        mValues.insert_or_assign(key, StoredValueOf(value));
        mChanged = true;
    }

    void Commit()
    {
        if (!mChanged || mFile.empty())
            return;

        std::error_code error;
        fs::create_directories(mFile.parent_path(), error);
        const std::string text = PrintEntries({mValues.begin(), mValues.end()});
        // GLib writes a second file and renames it.
        if (g_file_set_contents(mFile.c_str(), text.data(), gssize(text.size()), nullptr))
            mChanged = false;
        else
            std::cerr << "quilhost: cannot store the preferences in " << mFile << '\n';
    }

private:
    /// Under the first name of "<file>.damaged", "<file>.damaged.1", ... that no file has, so that
    /// each damaged file is kept, also when another process sets one aside at the same time.
    void SetFileAside() const
    {
        const std::string damaged = mFile.string() + ".damaged";
        std::string aside = damaged;
        int error = RenameWithoutReplacing(mFile, aside);
        for (unsigned number = 1; error == EEXIST; ++number) {
            aside = damaged + '.' + std::to_string(number);
            error = RenameWithoutReplacing(mFile, aside);
        }
        std::cerr << "quilhost: cannot read the preferences in " << mFile << "; using the defaults"
                  << (error ? ""
                            : ", and keeping the file as " + fs::path(aside).filename().string())
                  << '\n';
    }

    fs::path mFile;
    std::map<std::string, StoredValue, std::less<>> mValues;
    bool mChanged = false;
};

std::map<std::string, Section, std::less<>> sSections;

Section& SectionNamed(const char* name)
{
    const auto found = sSections.find(std::string_view(&Require(name)));
    return found != sSections.end() ? found->second
                                    : sSections.try_emplace(name, name).first->second;
}

template <class Value>
std::optional<Value> Get(const char* section, const char* key)
{
    CabinetValue value = SectionNamed(section).Get(&Require(key));
    if (Value* wanted = std::get_if<Value>(&value))
        return std::move(*wanted);
    return std::nullopt;
}

template <class Value>
Value GetOr(const char* section, const char* key, Value defaultValue)
{
    return Get<Value>(section, key).value_or(defaultValue);
}

void Set(const char* section, const char* key, const CabinetValue& value)
{
    SectionNamed(section).Set(&Require(key), value);
}

template <class Object>
void SetOwned(const char* section, const char* key, Object* object)
{
    Set(section, key, std::unique_ptr<Object>(&Require(object)));
}

void SetString(const char* section, const char* key, char* value)
{
    const std::unique_ptr<char, void (*)(void*)> block(&Require(value), FreeBlock);
    Set(section, key, std::string(value));
}

} // namespace

fs::path PreferenceFile(const std::string& section)
{
    const fs::path folder = SpecialFolder(kQVCategoryUser, kQVFolderPreferences);
    if (folder.empty())
        return {};
    // Escaped, so that no section name can lead out of the folder.
    const GlibString name(g_uri_escape_string(section.c_str(), nullptr, FALSE));
    return folder / (std::string(name.get()) + ".prefs");
}

void CommitPreferences()
{
    for (auto& [name, section] : sSections)
        section.Commit();
}

void ProvidePreferences()
{
    Provide<GetOr<bool>>(QVAppGetPrefBool);
    Provide<GetOr<int32_t>>(QVAppGetPrefInt);
    Provide(QVAppGetPrefString, [](const char* section, const char* key) {
        const std::optional<std::string> string = Get<std::string>(section, key);
        return string ? CopyToBlock(*string) : nullptr;
    });
    Provide(QVAppGetPrefCab, [](const char* section, const char* key) {
        return Get<Cabinet>(section, key).value_or(nullptr).release();
    });

    Provide(QVAppSetPrefBool, [](const char* section, const char* key, QSBool value) {
        Set(section, key, value != 0);
    });
    Provide<Set>(QVAppSetPrefInt);
    Provide<SetString>(QVAppSetPrefString);
    Provide<SetOwned<QSTextRec>>(QVAppSetPrefText);
    Provide<SetOwned<QSCabRec>>(QVAppSetPrefCab);

    Provide(QVAppCommitPrefs, [](const char* section) { SectionNamed(section).Commit(); });
}

} // namespace quilhost
