// The plug-in on the real engine, with a few words of English, German and French installed.
#pragma once

#include "common/path_name.h"
#include "spelling/speller_imp.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/script.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace test {

/// Texts in tests are UTF-8.
using Strings = std::vector<std::string>;

inline constexpr uint16_t kEnglish = 2;
inline constexpr uint16_t kGerman = 3;
inline constexpr uint16_t kFrench = 4;

inline constexpr const char* kEnglishName = "English (United States)";
inline constexpr const char* kGermanName = "German (Germany)";
inline constexpr const char* kFrenchName = "French (France)";
inline constexpr const char* kNeutralName = "All Languages";

CQSText Text(const std::string& text);
/// In UCS-2.
CEStr Word(const std::string& text);
NameArray Names(std::initializer_list<const char*> names);
CQSPathName Path(const std::filesystem::path& path);

std::string Utf8(QSText text);
std::string Utf8(const _EStrRec* string);
Strings Utf8(const miVector<CEStr>& strings);
/// Reads and frees an array of PDF text strings that was handed over.
Strings TakeStrings(char** strings, int32_t count);

/// Has the host make script strings that `ScriptStrings` can read.
void RecordScriptStrings();
Strings ScriptStrings(const KVVal* values, int32_t count);

/// Stands for any dialog list.
const IZDMItem& List();
/// The rows appended since the last time, with "*" before a selected and "-" before a disabled one.
Strings TakeRows();

/// The languages that the user is taken to have stored as their order.
inline std::vector<uint16_t> gStoredOrder;

class SpellingTest : public PlugInTest {
protected:
    SpellingTest();

    /// Sets the speller up on first use, so a test can prepare files before.
    static Speller& TheSpeller();
    static bool Accepts(const std::string& word, std::initializer_list<const char*> names = {});
    static Strings UserWords(WordType type, const char* dictionary = nullptr);
    static Strings DictionaryNames();

    /// Writes a user dictionary; `lines` are "+added\n" or "-excluded\n".
    static void WriteClam(const std::filesystem::path& file, const std::string& language,
                          const std::string& lines);

    const std::filesystem::path mInstalled = HomeFolder() / "installed";
    const std::filesystem::path mUserFolder =
        HomeFolder() / ".zeltrix/Linguistics/UserDictionaries";
};

} // namespace test
