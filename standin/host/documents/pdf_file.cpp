#include "host/documents/pdf_file.h"

#include "host/core/frames.h"
#include "host/files/replaced_file.h"

#include <glib.h>
#include <qpdf/QPDFWriter.hh>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

/// Slips that common producers make and that lose nothing. qpdf tells its warnings apart by their
/// text alone.
constexpr std::array kHarmlessWarnings = {
    "accepting invalid xref table entry",
    "dictionary has duplicated key",
    "extraneous whitespace",
    "object has offset 0",
    "reported number of objects",
    "stream keyword",
    "xref entry for the xref stream itself",
};

constexpr size_t kShownDamage = 3;

/// Without control characters, for a message that may quote the file's own bytes.
std::string Printable(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return !g_ascii_isprint(c); }, '?');
    return text;
}

/// What qpdf warned of since the warnings were last taken, but for the harmless slips; without
/// control characters, which the details may quote from the file's own bytes.
std::vector<std::string> TakeDamage(QPDF& pdf)
{
    std::vector<std::string> damage;
    for (const QPDFExc& warning : pdf.getWarnings()) {
        std::string detail = Printable(warning.getMessageDetail());
        const auto mentioned = [&](const char* phrase) {
            return detail.find(phrase) != std::string::npos;
        };
        if (std::ranges::any_of(kHarmlessWarnings, mentioned))
            continue;
        if (std::ranges::find(damage, detail) == damage.end())
            damage.push_back(std::move(detail));
    }
    return damage;
}

/// qpdf's notes that the sentence around the summary says already: that the file is damaged and
/// that it is being repaired.
constexpr std::string_view kNotesOfRepair[] = {
    "file is damaged",
    "Attempting to reconstruct cross-reference table",
};

bool IsNoteOfRepair(const std::string& detail)
{
    return std::ranges::find(kNotesOfRepair, detail) != std::end(kNotesOfRepair);
}

/// A file damaged in one place often warns of it in a hundred.
std::string SumUp(std::vector<std::string> damage)
{
    if (!std::ranges::all_of(damage, IsNoteOfRepair))
        std::erase_if(damage, IsNoteOfRepair);
    std::string line;
    for (size_t shown = 0; shown < std::min(damage.size(), kShownDamage); ++shown)
        line += (shown == 0 ? "" : "; ") + damage[shown];
    if (damage.size() > kShownDamage)
        line += "; and " + std::to_string(damage.size() - kShownDamage) + " more";
    return line;
}

/// Found in writing, with the warnings summed up.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The cause of the exception that is being handled.
std::string CurrentCause()
{
    try {
        throw;
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() == qpdf_e_password)
            return "it is protected by a password";
        return "it is damaged or not a PDF file (" + Printable(error.getMessageDetail()) + ")";
    } catch (const Damage& damage) {
        return "it is damaged (" + std::string(damage.what()) + ")";
    } catch (const fs::filesystem_error& error) {
        return error.code().message();
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::shared_ptr<Buffer> Serialise(QPDF& pdf)
{
    pdf.getWarnings(); // drops those that earlier reading left
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    // Data that even repair could not read would be lost.
    if (const std::vector<std::string> damage = TakeDamage(pdf); !damage.empty())
        throw Damage(SumUp(damage));
    return writer.getBufferSharedPointer();
}

bool IsSignature(QPDFObjectHandle object)
{
    return object.isDictionary() && object.hasKey("/ByteRange");
}

} // namespace

ReadPdfFile ReadPdf(const fs::path& file)
{
    try {
        if (access(file.c_str(), R_OK) != 0)
            throw SystemFailure();
        if (!fs::is_regular_file(file))
            throw std::runtime_error("it is not a file");

        const std::shared_ptr<QPDF> pdf = QPDF::create();
        pdf->setSuppressWarnings(true);
        pdf->processFile(file.c_str());
        pdf->getAllObjects(); // qpdf reads lazily, and finds damage only then
        if (pdf->getAllPages().empty())
            throw std::runtime_error("it has no pages");
        std::string repairs = SumUp(TakeDamage(*pdf));
        return {pdf, std::move(repairs), ReadDrawnValues(*pdf)};
    } catch (const std::exception&) {
        throw Error(kQSErrorFileNotReadable,
                    "Cannot open " + file.string() + ": " + CurrentCause());
    }
}

void WritePdf(QPDF& pdf, const fs::path& file)
{
    try {
        // Through a symbolic link it is the link's target that is replaced.
        const std::shared_ptr<Buffer> bytes = Serialise(pdf);
        ReplaceFile(fs::weakly_canonical(fs::absolute(file)),
                    {bytes->getBuffer(), bytes->getSize()});
    } catch (const std::exception&) {
        throw Error(kQSErrorFileNotWritable,
                    "Cannot save " + file.string() + ": " + CurrentCause());
    }
}

bool HasSignature(QPDF& pdf)
{
    // A signature is an object of its own, the value of a field, or one that grants permissions.
    return pdf.getRoot().hasKey("/Perms") ||
           std::ranges::any_of(pdf.getAllObjects(), [](QPDFObjectHandle object) {
               return IsSignature(object) ||
                      (object.isDictionary() && IsSignature(object.getKey("/V")));
           });
}

} // namespace quilhost
