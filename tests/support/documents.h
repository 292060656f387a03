// Small PDF files made to order, and what qpdf itself reads from one.
#pragma once

#include <quil/types.h>

#include <qpdf/QPDF.hh>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Texts are UTF-8. `entries` are further keys and values in PDF syntax, which win over the usual
/// ones: "/Subtype /Link", "/Ff 1".
class PdfBuilder {
public:
    explicit PdfBuilder(int pageCount = 1);

    QPDFObjectHandle AddComment(int page, const std::string& text, const std::string& entries = "");
    /// A text field that is its own widget.
    QPDFObjectHandle AddField(int page, const std::string& value, const std::string& entries = "");
    /// A widget below `parent`; with a "/T" among its entries, a field of its own too.
    QPDFObjectHandle AddWidget(int page, QPDFObjectHandle parent, const std::string& entries = "");
    /// An indirect dictionary that nothing refers to yet.
    QPDFObjectHandle AddDictionary(const std::string& entries);
    QPDF& Pdf() { return *mPdf; }

    /// Writes the file into the home folder.
    std::filesystem::path Write(const std::string& name = "test.pdf");
    /// Writes it and opens it as the host's active document.
    QVDoc Open(const std::string& name = "test.pdf");

private:
    QPDFObjectHandle AddAnnotation(int page, const std::string& usual, const std::string& entries);

    std::shared_ptr<QPDF> mPdf = QPDF::create();
    int mFieldCount = 0;
};

/// A hexadecimal PDF string, "<...>", which holds any bytes.
std::string HexString(std::string_view bytes);

/// The text of each comment and the value of each widget's field, in the order of the pages.
std::vector<std::string> TextsOf(QPDF& pdf);
std::vector<std::string> TextsOf(const std::filesystem::path& file);
std::vector<std::string> TextsOf(QVDoc view);

} // namespace test
