// The dialog manager as a plug-in meets it, on Spelling's layouts but with none of its code.
#pragma once

#include "host/text/encodings.h"
#include "support/dialog_driver.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"
#include "ui/framework/suites.h"

namespace test {

enum Layout : int32_t { kSpellCheckLayout = 5600, kEditDictionaryLayout, kPreferencesLayout };

/// A zero-ended text for an operation.
inline std::vector<uint16_t> Units(std::string_view utf8)
{
    const std::u16string text = quilhost::Utf16FromUtf8(utf8);
    return {text.c_str(), text.c_str() + text.size() + 1};
}

/// A lambda with captures as a procedure. Each lambda of the source has one procedure.
template <class Lambda>
auto Procedure(Lambda lambda)
{
    static std::optional<Lambda> held;
    held.emplace(lambda);
    return [](auto... arguments) { return (*held)(arguments...); };
}

class ManagerTest : public PlugInTest {
protected:
    /// Runs a layout modally; answers the id that ended it.
    int32_t Run(Layout layout, const std::function<void(DialogDriver&)>& use);
    ZDMDialogRef Create(Layout layout);

    ZDMItemRef Item(std::string_view id) const;
    ZDMListRef Fill(std::string_view id, const std::vector<std::string>& rows) const;
    /// Notes each notification of the items in `mLog` by the item's name, and does the default.
    void LogNotifications(const std::vector<std::string>& ids);
    std::vector<std::string> TakeLog() { return std::exchange(mLog, {}); }

    VirtualDisplay mDisplay;
    ZDMDialogRef mDialog = nullptr;
    std::vector<std::string> mLog;
};

} // namespace test
