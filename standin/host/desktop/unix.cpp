#include "host/desktop/unix.h"

#include "host/core/plug_ins.h"
#include "host/core/provide.h"
#include "host/dialogs/display.h"

#include <quil/unix.h>

#include <string_view>
#include <utility>

namespace quilhost {
namespace {

constexpr std::pair<std::string_view, const char*> kWidgetStrings[] = {{"qvOKButton", "OK"},
                                                                       {"qvCancelButton", "Cancel"},
                                                                       {"qvYesButton", "Yes"},
                                                                       {"qvNoButton", "No"}};

const char* WidgetString(void*, const char* name)
{
    for (const auto& [known, text] : kWidgetStrings) {
        if (known == &Require(name))
            return text;
    }
    return nullptr;
}

} // namespace

void ProvideUnix()
{
    Provide<ApplicationWindow>(UnixGetAppWindow);
    Provide<WidgetString>(UnixGetWidgetResourceString);
    Provide(UnixGetPluginFilePath,
            [](QSExtensionID extension) { return Require(FindPlugIn(extension)).file.c_str(); });
}

} // namespace quilhost
