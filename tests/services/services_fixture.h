// The loaded library as its clients meet it, with a few words of English, French and Spanish
// installed. Texts in these tests are UTF-8.
#pragma once

#include "host/script/scripts.h"
#include "hostapi/owned.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/spell.h>
#include <quil/text.h>

#include <sstream>
#include <string>
#include <vector>

/// Lets a test call the selectors like functions. The first call asks the host for the table.
HFT TableOf(SpellTable);

namespace test {

using Strings = std::vector<std::string>;

inline constexpr const char* kEnglish = "English (United States)";
inline constexpr const char* kFrench = "French (France)";

/// A zero-ended PDF text string.
std::string PDText(const std::string& text);
Owned<QSText, QSTextDestroy> Text(const std::string& text);

/// Receives a list from a selector, and frees it.
struct List {
    List() = default;
    List(const List&) = delete;
    ~List();

    Strings Read() const;

    char** items = nullptr;
    int32_t count = 0;
};

/// What a selector answers through its last two parameters; it must call an empty list a failure.
template <class Selector, class... Arguments>
Strings ListFrom(Selector selector, Arguments... arguments)
{
    List list;
    const bool answered = selector(arguments..., &list.items, &list.count);
    EXPECT_EQ(answered, list.count > 0) << selector.name;
    return list.Read();
}

/// Asks `SpellCheckWord`.
bool IsCorrect(const std::string& word, const std::vector<const char*>& names = {},
               QVDoc doc = nullptr);

/// Asks `SpellHyphenateWord`, and answers each point as "before-after".
Strings Hyphenated(QVDoc doc, QSText word, const std::vector<const char*>& names = {});

/// A script context that is open until `End` or the host's end.
class Script {
public:
    explicit Script(QVDoc document = nullptr, bool privileged = true);

    /// The value of `source` as JSON, or "error" and the code of what it throws.
    std::string operator()(const std::string& source);
    /// Runs the sources in order, and expects the value that stands with each.
    void Expect(std::initializer_list<std::pair<const char*, const char*>> steps);
    void End() { quilhost::CloseContext(mContext); }

private:
    std::ostringstream mConsole;
    KVContext mContext;
};

/// The plug-in has exported its table and has not been initialised.
class EarlyServicesTest : public LibraryTest {
protected:
    void SetUp() override;

    const std::filesystem::path mInstalled = HomeFolder() / "installed";
    const std::filesystem::path mUserFolder =
        HomeFolder() / ".zeltrix/Linguistics/UserDictionaries";
};

class ServicesTest : public EarlyServicesTest {
protected:
    void SetUp() override;
};

} // namespace test
