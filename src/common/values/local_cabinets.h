// Cabinets that are kept as files among the user's preferences, each named by a folder and a name.
// A cabinet without a file starts empty, and the file of one that was emptied is removed; only
// that removal raises when it fails.
#pragma once

#include <quil/types.h>

/// All users of a name share one cabinet, which is written when the last of them lets go. A newly
/// read one is also held until the next idle call, so that reading it twice opens the file once.
QSCab QSCabAcquireLocal(const char* folder, const char* name);

// These ignore a cabinet that did not come from `QSCabAcquireLocal`.
void QSCabReleaseLocal(QSCab cabinet);
/// Releases without writing.
void QSCabDiscardLocal(QSCab cabinet);
/// Ends the hold that lasts until the next idle call.
void QSCabCancelIdleReleaseLocal(QSCab cabinet);
void QSCabSaveLocal(QSCab cabinet);

/// A copy of what is stored, which is not shared and never written.
QSCab QSCabAcquireLocalTemp(const char* folder, const char* name);
void QSCabReleaseLocalTemp(QSCab cabinet);

/// Bracket the use of the functions above. The last release writes and destroys what is still held.
void QSCabUtilsAcquire();
void QSCabUtilsRelease();
