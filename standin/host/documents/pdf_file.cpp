#include "host/documents/pdf_file.h"

#include "host/core/frames.h"

#include <glib.h>
#include <qpdf/QPDFWriter.hh>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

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

void ThrowIfDamaged(QPDF& pdf)
{
    for (const QPDFExc& warning : pdf.getWarnings()) {
        const auto mentioned = [&](const char* phrase) {
            return warning.getMessageDetail().find(phrase) != std::string::npos;
        };
        if (std::ranges::none_of(kHarmlessWarnings, mentioned))
            throw warning;
    }
}

std::runtime_error SystemFailure()
{
    return std::runtime_error(std::strerror(errno));
}

/// The cause of the exception that is being handled.
std::string CurrentCause()
{
    try {
        throw;
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() == qpdf_e_password)
            return "it is protected by a password";
        // The detail may quote the file's own bytes.
        std::string detail = error.getMessageDetail();
        std::ranges::replace_if(
            detail, [](char c) { return !g_ascii_isprint(c); }, '?');
        return "it is damaged or not a PDF file (" + detail + ")";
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
    ThrowIfDamaged(pdf);
    return writer.getBufferSharedPointer();
}

void Replace(const fs::path& file, Buffer& bytes)
{
    struct stat old {};
    old.st_mode = DEFFILEMODE;
    const bool exists = stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw std::runtime_error("it is not a file");
    // Renaming asks only for the folder's permission, and would replace a read-only file.
    if (access((exists ? file : file.parent_path()).c_str(), W_OK) != 0)
        throw SystemFailure();

    g_autoptr(GError) error = nullptr;
    const auto flags =
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    if (!g_file_set_contents_full(file.c_str(), reinterpret_cast<char*>(bytes.getBuffer()),
                                  gssize(bytes.getSize()), flags, old.st_mode & ACCESSPERMS,
                                  &error))
        throw std::runtime_error(error->message);

    if (exists) {
        // Only root can keep another user's ownership, and the umask may have taken bits away.
        if (chown(file.c_str(), old.st_uid, old.st_gid) != 0)
            std::ignore = chown(file.c_str(), getuid(), old.st_gid);
        chmod(file.c_str(), old.st_mode & ACCESSPERMS);
    }
}

bool IsSignature(QPDFObjectHandle object)
{
    return object.isDictionary() && object.hasKey("/ByteRange");
}

} // namespace

std::shared_ptr<QPDF> ReadPdf(const fs::path& file)
{
    try {
        if (access(file.c_str(), R_OK) != 0)
            throw SystemFailure();
        if (!fs::is_regular_file(file))
            throw std::runtime_error("it is not a file");

        const std::shared_ptr<QPDF> pdf = QPDF::create();
        pdf->setSuppressWarnings(true);
        pdf->setAttemptRecovery(false);
        pdf->processFile(file.c_str());
        pdf->getAllObjects(); // qpdf reads lazily, and finds damage only then
        ThrowIfDamaged(*pdf);
        if (pdf->getAllPages().empty())
            throw std::runtime_error("it has no pages");
        return pdf;
    } catch (const std::exception&) {
        throw Error(kQSErrorFileNotReadable,
                    "Cannot open " + file.string() + ": " + CurrentCause());
    }
}

void WritePdf(QPDF& pdf, const fs::path& file)
{
    try {
        // Through a symbolic link it is the link's target that is replaced.
        Replace(fs::weakly_canonical(fs::absolute(file)), *Serialise(pdf));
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
