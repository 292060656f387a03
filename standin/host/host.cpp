/*
 * Sets up the host's services and takes the plug-ins through their life. The constructor provides
 * every service, and then the calls go `LoadInstalledPlugIns`, `Start`, `Stop`. The state behind
 * them belongs to the process and not to this object, which holds only whether it was stopped.
 */
#include "host/host.h"

#include "host/core/atoms.h"
#include "host/core/environment.h"
#include "host/core/events.h"
#include "host/core/frames.h"
#include "host/core/memory.h"
#include "host/core/menus.h"
#include "host/core/plug_ins.h"
#include "host/core/tables.h"
#include "host/core/tool_bar.h"
#include "host/desktop/alerts.h"
#include "host/desktop/folder_chooser.h"
#include "host/desktop/unix.h"
#include "host/dialogs/color_well.h"
#include "host/dialogs/suites/suites.h"
#include "host/dialogs/windows.h"
#include "host/documents/cos_objects.h"
#include "host/documents/documents.h"
#include "host/documents/views.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/files/paths.h"
#include "host/files/streams.h"
#include "host/icons/icons.h"
#include "host/resources/resources.h"
#include "host/resources/strings.h"
#include "host/script/scripts.h"
#include "host/text/encodings.h"
#include "host/text/texts.h"
#include "host/values/cabinets.h"
#include "host/values/fixed_point.h"
#include "host/values/preferences.h"
#include "host/values/times.h"
#include "host/window/preferences_window.h"

#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace quilhost {

Host::Host()
{
    // Never set back, so a second host is refused even after the first is destroyed or its
    // constructor has thrown.
    static bool hadHost = false;
    if (std::exchange(hadHost, true))
        throw std::logic_error("a process has one host in its life");

    ProvideEnvironment();
    ProvideMemory();
    ProvideAtoms();
    ProvideFrames();
    ProvideTables();
    ProvidePlugIns();
    ProvideEvents();
    ProvideEncodings();
    ProvideTexts();
    ProvideFixedPoint();
    ProvideTimes();
    ProvideCabinets();
    ProvidePreferences();
    ProvideMenus();
    ProvideToolBar();
    ProvideIcons();
    ProvidePreferencesWindow();
    ProvideStreams();
    ProvidePaths();
    ProvideFiles();
    ProvideFolders();
    ProvideResources();
    ProvideStrings();
    ProvideUnix();
    ProvideAlerts();
    ProvideFolderChooser();
    ProvideWindows();
    ProvideDialogManager();
    ProvideColorWells();
    ProvideCosObjects();
    ProvideDocuments();
    ProvideViews();
    ProvideScripts();
}

Host::~Host()
{
    // An exception that left a destructor would end the process, so a caller that wants to handle
    // one calls `Stop` itself first.
    Stop();
}

void Host::LoadInstalledPlugIns()
{
    // A folder is listed in no fixed order; the set sorts the paths, so plug-ins load in the same
    // order each time.
    const std::set<fs::path> files(fs::directory_iterator(PlugInFolder()), {});
    for (const fs::path& file : files) {
        // The match is exact: "a.so.1" has the extension ".1" and is passed over.
        if (file.extension() == ".so")
            LoadPlugIn(file);
    }
}

bool Host::Start()
{
    ExportTables();
    ImportAndRegister();
    return InitialisePlugIns();
}

void Host::Stop()
{
    // Marked before the work, so a step that throws is not repeated by the destructor.
    if (std::exchange(mStopped, true))
        return;
    // Contexts and views are closed and the end is announced while the plug-ins' code is still
    // loaded. Preferences are committed last, which takes in what changes during the steps before.
    CloseAllContexts();
    CloseAllViews();
    Broadcast(kQVAppWillTerminate);
    UnloadPlugIns();
    CloseTableServers();
    CommitPreferences();
}

} // namespace quilhost
