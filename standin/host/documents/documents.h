// PDF documents with their pages and annotations, from opening to closing.
#pragma once

#include "host/documents/cos_store.h"
#include "host/documents/field_appearances.h"
#include "host/files/files.h"

#include <quil/document.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct PDPageRec {
    PDDoc document;
    int32_t number;
    CosObj object;
    std::vector<CosObj> annotations = {};
};

/// Like its store, the record stays when the document closes.
struct PDDocRec {
    CosDocRec& store;
    std::unique_ptr<QSFileRec> source;
    /// Absolute; where the document was last read or written.
    std::filesystem::path path;
    /// The file whose signature would break if it were written; empty when there is none.
    std::filesystem::path signedFile;
    uint64_t savedRevision = 0;
    /// One line on what was repaired in reading the file, until it is saved; empty for a sound
    /// file.
    std::string repairs = {};
    /// What the text fields showed when the document was last read or written.
    quilhost::DrawnValues drawnValues = {};
    std::vector<PDPageRec> pages = {};
    /// For each page and annotation, by the second word of its handle.
    std::unordered_map<uint32_t, int32_t> pageNumbers = {};
};

namespace quilhost {

void ProvideDocuments();

/// Opens what qpdf can repair. Throws `Error` with a message for the user.
PDDocRec& OpenDocument(const std::filesystem::path& file);
/// The document goes by the new name from then on. Throws `Error` with a message for the user.
void SaveDocument(PDDocRec& document, const std::filesystem::path& file);
/// Drops any unsaved changes.
void CloseDocument(PDDocRec& document);

bool HasUnsavedChanges(const PDDocRec& document);
bool WouldBreakSignature(const PDDocRec& document, const std::filesystem::path& file);

/// Throws `Error` for a number that is no page.
PDPageRec& PageOf(PDDocRec& document, int32_t number);

} // namespace quilhost
