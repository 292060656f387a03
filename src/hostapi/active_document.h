// The document that the plug-in works on: the host's active one, unless a dialog has forced its
// own.
#pragma once

#include <quil/types.h>

QVDoc GetActiveQVDoc();

/// Null hands the choice back to the host.
void SetActiveQVDoc(QVDoc doc);
