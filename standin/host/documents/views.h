// The documents that the user has open, and the page that each shows. None of it needs a display.
#pragma once

#include "host/documents/documents.h"

#include <quil/view.h>

#include <filesystem>

struct QVPageViewRec {
    PDDocRec& document;
    int32_t page = 0;
};

struct QVDocRec {
    PDDocRec& document;
    QVPageViewRec pageView{document};
};

namespace quilhost {

void ProvideViews();

/// Opens a file as the active document. Throws `Error` with a message for the user.
QVDoc OpenView(const std::filesystem::path& file);
/// Closes its document too, dropping any unsaved changes.
void CloseView(QVDoc view);
void CloseAllViews();

/// Null when nothing is open.
QVDoc ActiveView();

} // namespace quilhost
