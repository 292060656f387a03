#include "host/core/environment.h"

#include "host/core/provide.h"

#include <quil/application.h>

#include <clocale>
#include <cstdlib>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

/// The folder above the one that holds the running program.
fs::path Prefix()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void SetDefault(const char* variable, const fs::path& value)
{
    setenv(variable, value.c_str(), 0);
}

} // namespace

fs::path PlugInFolder()
{
    return Prefix() / PLUGIN_DIR;
}

void ProvideEnvironment()
{
    // Plug-ins look for the engine in "lib" below the configuration folder.
    const fs::path configuration = (Prefix() / ENGINE_DIR).parent_path();
    SetDefault("QUIL_INSTALL_DIR", configuration.parent_path());
    SetDefault("QUIL_CONFIG", configuration.filename());
    SetDefault("QUIL_RES_DIR", Prefix() / RESOURCE_DIR);

    Provide(QVAppGetLanguage, [] {
        const char* language = std::getenv("QUIL_LANG");
        return language && *language ? language : "ENU";
    });
    Provide(QVAppGetLanguageEncoding, [] { return "UTF-8"; });
    Provide(QVAppGetDecimalSeparator, [] { return *std::localeconv()->decimal_point; });
}

} // namespace quilhost
