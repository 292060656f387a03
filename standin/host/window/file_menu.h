// The commands of the "File" menu, with the questions that they ask the user.
#pragma once

#include <string>

struct PDDocRec;

namespace quilhost {

/// Appends Open, Save, Save As and Quit to the menu.
void AddFileCommands();

/// Ends GTK's main loop, unless the user would rather stay with the unsaved changes.
void Quit();

/// The name of the document's file, as UTF-8.
std::string DisplayName(const PDDocRec& document);

} // namespace quilhost
