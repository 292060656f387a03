// The clock, time objects, and times as the user reads them.
#pragma once

namespace quilhost {

void ProvideTimes();

} // namespace quilhost
