// The program `quilhost`: its command line, and the order in which it starts and stops.

#include "host/core/frames.h"
#include "host/core/ledger.h"
#include "host/desktop/alerts.h"
#include "host/dialogs/display.h"
#include "host/documents/views.h"
#include "host/host.h"
#include "host/script/scripts.h"
#include "host/window/main_window.h"

#include <glib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace quilhost {
namespace {

struct Options {
    std::optional<std::filesystem::path> document;
    std::optional<std::filesystem::path> script;
    bool privileged = true;
};

/// GLib answers "--help" itself, and exits.
Options ParseOptions(int argc, char** argv)
{
    g_auto(GStrv) files = nullptr;
    g_autofree char* script = nullptr;
    gboolean unprivileged = false;
    const GOptionEntry entries[] = {
        {"script", 0, 0, G_OPTION_ARG_FILENAME, &script,
         "Run a script, with the document as its `this`, instead of opening the window", "FILE.js"},
        {"unprivileged", 0, 0, G_OPTION_ARG_NONE, &unprivileged, "Give the script no privileges",
         nullptr},
        {G_OPTION_REMAINING, 0, 0, G_OPTION_ARG_FILENAME_ARRAY, &files, nullptr, "[FILE.pdf]"},
        {},
    };
    g_autoptr(GOptionContext) context = g_option_context_new(nullptr);
    g_option_context_set_summary(
        context, "Checks the spelling of a PDF document's comments and form fields.");
    g_option_context_add_main_entries(context, entries, nullptr);

    g_autoptr(GError) error = nullptr;
    if (!g_option_context_parse(context, &argc, &argv, &error))
        throw std::runtime_error(error->message);
    if (files && g_strv_length(files) > 1)
        throw std::runtime_error("Only one file can be opened");
    if (unprivileged && !script)
        throw std::runtime_error("--unprivileged needs --script");

    Options options;
    options.privileged = !unprivileged;
    if (script)
        options.script = script;
    if (files)
        options.document = files[0];
    return options;
}

void Complain(const std::string& message)
{
    std::cerr << "quilhost: " << message << '\n';
}

/// Started from a desktop launcher, the window's user sees nothing of standard error.
void ComplainInWindow(const std::string& message)
{
    Complain(message);
    // The message may quote a file's name in another encoding.
    const g_autofree char* text = g_utf8_make_valid(message.c_str(), -1);
    if (OpenDisplay())
        ShowAlert({.icon = kQVAlertError, .message = text, .title = "quilhost"});
}

std::string ReadScript(const std::filesystem::path& file)
{
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!g_file_get_contents(file.c_str(), &bytes, &size, &error))
        throw std::runtime_error(error->message);
    return {bytes, size};
}

/// Answers the exit status.
int Run(const Options& options)
{
    Host host;
    if (options.document) {
        try {
            OpenView(*options.document);
        } catch (const Error& error) {
            if (options.script)
                throw;
            ComplainInWindow(error.what());
            return EXIT_FAILURE;
        }
    }
    if (!options.script)
        RequireDisplay();

    host.LoadInstalledPlugIns();
    if (!host.Start())
        Complain("A plug-in failed to start");
    if (options.script)
        RunScript(OpenContext({ActiveView(), options.privileged}), ReadScript(*options.script),
                  *options.script);
    else
        MainWindow().Run();

    host.Stop();
    for (const auto& [kind, count] : Leftovers())
        Complain("Left at unload: " + std::to_string(count) + ' ' + kind);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quilhost

int main(int argc, char** argv)
{
    // Characters only: qpdf reads the numbers of a PDF file with the C library.
    std::setlocale(LC_CTYPE, "");
    try {
        return quilhost::Run(quilhost::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        quilhost::Complain(error.what());
        return EXIT_FAILURE;
    }
}
