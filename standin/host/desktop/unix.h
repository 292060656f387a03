// The "Unix" table: the application's window, and where plug-ins come from.
#pragma once

namespace quilhost {

void ProvideUnix();

} // namespace quilhost
