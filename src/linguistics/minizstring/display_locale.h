// The names under which languages are shown to the user, read from the language-name files.
#pragma once

#include "linguistics/minizstring/dictionary.h"

#include <optional>
#include <string>

namespace corvix::displaylocale {

/// A missing file is no error; a malformed one throws as minizstring::Dictionary::Read does.
class DisplayLocale {
public:
    /// Each argument may be null.
    DisplayLocale(const char* folder, const char* primaryLocale, const char* fallbackLocale);
    DisplayLocale(const DisplayLocale&) = delete;
    DisplayLocale& operator=(const DisplayLocale&) = delete;
    ~DisplayLocale();

    /// The name in the user-interface locale, else in the primary one, else in the fallback, else
    /// the code itself. A null locale means that of the request before.
    std::u16string GetDisplayLanguage(const char* languageCode, const char* uiLocale);

private:
    using Slot = std::optional<minizstring::Dictionary>;

    void ReadDictionary(Slot& slot, const char* locale) const;

    std::string mLocaleFolder;
    Slot mDisplayDict;
    Slot mPrimaryDict;
    Slot mFallbackDict;
    /// Empty unless mDisplayDict holds a whole file.
    std::string mDisplayLocaleName;
};

} // namespace corvix::displaylocale
