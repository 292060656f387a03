// The application's side of a plug-in's dialogs: their windows, the cursor and the open dialogs.
#pragma once

namespace quilhost {

void ProvideWindows();

} // namespace quilhost
