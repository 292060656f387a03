// Reading and writing PDF files. An `Error` from here has a one-line message for the user that
// names the file and the cause.
#pragma once

#include "host/documents/field_appearances.h"

#include <qpdf/QPDF.hh>

#include <filesystem>
#include <memory>
#include <string>

namespace quilhost {

struct ReadPdfFile {
    std::shared_ptr<QPDF> pdf;
    /// One line for the user on what qpdf repaired while reading; empty for a sound file.
    std::string repairs;
    /// What the text fields show as read.
    DrawnValues drawn;
};

/// Repairs what qpdf can, such as a cross-reference table at the wrong place, so that a file that
/// other readers open opens here too. Refuses a file that qpdf cannot read.
ReadPdfFile ReadPdf(const std::filesystem::path& file);

/// Replaces the file whole or not at all. It keeps its permissions, and the PDF its encryption.
void WritePdf(QPDF& pdf, const std::filesystem::path& file);

bool HasSignature(QPDF& pdf);

} // namespace quilhost
