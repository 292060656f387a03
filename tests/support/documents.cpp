/*
 * Builds PDFs in memory with qpdf and reads their texts back. Comments, fields and widgets pass
 * through `AddAnnotation`, which appends an indirect annotation to its page; `AddField` lists the
 * same object in the form's `/Fields`. `Write` saves the current state, and `Open` hands that file
 * to the host. The `TextsOf` overloads for a file and a view end in the one that takes a `QPDF`.
 */
#include "support/documents.h"

#include "host/documents/views.h"
#include "support/files.h"

#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace fs = std::filesystem;

namespace test {
namespace {

QPDFObjectHandle Dictionary(const std::string& entries)
{
    return QPDFObjectHandle::parse("<<" + entries + ">>");
}

// Escapes the text, so that a parenthesis such as the one in "a)b" cannot end the string once it
// stands among parsed entries.
std::string Literal(const std::string& text)
{
    return QPDFObjectHandle::newUnicodeString(text).unparse();
}

} // namespace

PdfBuilder::PdfBuilder(int pageCount)
{
    mPdf->emptyPDF();
    // The form and the pages start with empty arrays, because the methods below append to
    // `/Fields` and `/Annots` without checking for them.
    mPdf->getRoot().replaceKey("/AcroForm", Dictionary("/Fields []"));
    for (int page = 0; page < pageCount; ++page) {
        mPdf->addPage(
            AddDictionary("/Type /Page /MediaBox [0 0 595 842] /Resources <<>> /Annots []"), false);
    }
}

QPDFObjectHandle PdfBuilder::AddDictionary(const std::string& entries)
{
    return mPdf->makeIndirectObject(Dictionary(entries));
}

QPDFObjectHandle PdfBuilder::AddAnnotation(int page, const std::string& usual,
                                           const std::string& entries)
{
    QPDFObjectHandle annotation = AddDictionary("/Type /Annot /Rect [50 50 250 80] " + usual);
    // Set after the usual keys, so that an entry "/Rect [0 0 9 9]" replaces the default rectangle.
    for (const auto& [key, value] : Dictionary(entries).getDictAsMap())
        annotation.replaceKey(key, value);
    QPDFObjectHandle(mPdf->getAllPages().at(page)).getKey("/Annots").appendItem(annotation);
    return annotation;
}

QPDFObjectHandle PdfBuilder::AddComment(int page, const std::string& text,
                                        const std::string& entries)
{
    return AddAnnotation(page, "/Subtype /Text /Contents " + Literal(text), entries);
}

QPDFObjectHandle PdfBuilder::AddField(int page, const std::string& value,
                                      const std::string& entries)
{
    const std::string name = "field" + std::to_string(++mFieldCount);
    QPDFObjectHandle field = AddAnnotation(
        page, "/Subtype /Widget /FT /Tx /T " + Literal(name) + " /V " + Literal(value), entries);
    mPdf->getRoot().getKey("/AcroForm").getKey("/Fields").appendItem(field);
    return field;
}

QPDFObjectHandle PdfBuilder::AddWidget(int page, QPDFObjectHandle parent,
                                       const std::string& entries)
{
    QPDFObjectHandle widget = AddAnnotation(page, "/Subtype /Widget", entries);
    widget.replaceKey("/Parent", parent);
    // The first widget makes `parent` a listed field; later ones only join `/Kids`, so that it is
    // not listed twice. `parent` has to be indirect, as from `AddDictionary`, since its widgets
    // refer back to it.
    if (!parent.hasKey("/Kids")) {
        parent.replaceKey("/Kids", QPDFObjectHandle::newArray());
        mPdf->getRoot().getKey("/AcroForm").getKey("/Fields").appendItem(parent);
    }
    parent.getKey("/Kids").appendItem(widget);
    return widget;
}

fs::path PdfBuilder::Write(const std::string& name)
{
    const fs::path file = HomeFolder() / name;
    QPDFWriter(*mPdf, file.c_str()).write();
    return file;
}

QVDoc PdfBuilder::Open(const std::string& name)
{
    return quilhost::OpenView(Write(name));
}

std::vector<std::string> TextsOf(QPDF& pdf)
{
    std::vector<std::string> texts;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        if (!page.hasKey("/Annots"))
            continue;
        for (QPDFObjectHandle annotation : page.getKey("/Annots").getArrayAsVector()) {
            // The value may be inherited, so two widgets below one field give its value twice.
            if (annotation.getKey("/Subtype").isNameAndEquals("/Widget"))
                texts.push_back(QPDFFormFieldObjectHelper(annotation).getValueAsString());
            else if (annotation.hasKey("/Contents"))
                texts.push_back(annotation.getKey("/Contents").getUTF8Value());
        }
    }
    return texts;
}

std::string HexString(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string string = "<";
    // Without the casts, bytes from 0x80 up would give negative indexes where `char` is signed.
    // 0xFE gives "FE".
    for (const char byte : bytes)
        string += {kDigits[uint8_t(byte) >> 4], kDigits[uint8_t(byte) & 0xF]};
    return string + '>';
}

std::vector<std::string> TextsOf(const fs::path& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    return TextsOf(pdf);
}

std::vector<std::string> TextsOf(QVDoc view)
{
    return TextsOf(view->document.store.Pdf());
}

} // namespace test
