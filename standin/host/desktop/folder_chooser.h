// The dialog in which the user picks a folder for a plug-in.
#pragma once

namespace quilhost {

void ProvideFolderChooser();

} // namespace quilhost
