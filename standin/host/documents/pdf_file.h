// Reading and writing PDF files. An `Error` from here has a one-line message for the user that
// names the file and the cause.
#pragma once

#include <qpdf/QPDF.hh>

#include <filesystem>
#include <memory>

namespace quilhost {

/// Refuses a damaged file rather than repair it, since saving would make the losses permanent.
std::shared_ptr<QPDF> ReadPdf(const std::filesystem::path& file);

/// Replaces the file whole or not at all. It keeps its permissions, and the PDF its encryption.
void WritePdf(QPDF& pdf, const std::filesystem::path& file);

bool HasSignature(QPDF& pdf);

} // namespace quilhost
