/*
 * Keeps the record of documents that were opened, and answers the plug-in calls about documents,
 * pages and annotations from it. Opening reads the PDF, makes its store and indexes its pages and
 * their annotations by handle; lookups from an object to its page go through that index. Saving
 * redraws changed text fields before it writes, and closing empties the store but leaves the
 * records. Most calls pass through RequireOpen, which throws once the store has closed.
 */
#include "host/documents/documents.h"

#include "host/core/events.h"
#include "host/core/ledger.h"
#include "host/core/memory.h"
#include "host/core/provide.h"
#include "host/documents/cos_objects.h"
#include "host/documents/pdf_file.h"

#include <map>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

// Nothing is erased here, and a map's nodes do not move, so pointers to a record stay good after
// its document closes.
std::map<CosDoc, PDDocRec> sDocuments;

void AddPage(PDDocRec& document, QPDFObjectHandle dictionary)
{
    // The page keeps the address of its document, so the record must already be in its final
    // place.
    PDPageRec& page = document.pages.emplace_back(
        PDPageRec{&document, int32_t(document.pages.size()), document.store.HandleOf(dictionary)});
    document.pageNumbers.emplace(page.object.object, page.number);

    QPDFObjectHandle annotations = dictionary.getKey("/Annots");
    if (!annotations.isArray())
        return;
    for (QPDFObjectHandle annotation : annotations.getArrayAsVector()) {
        // One that is listed more than once belongs to the first page that lists it.
        const CosObj handle = document.store.HandleOf(annotation);
        // The emplace fails for a handle already indexed: an annotation listed on pages 0 and 2
        // stays with page 0, and page 2 leaves it out.
        if (annotation.isDictionary() &&
            document.pageNumbers.emplace(handle.object, page.number).second)
            page.annotations.push_back(handle);
    }
}

PDDocRec& RequireOpen(PDDoc document)
{
    RequireThat(Require(document).store.IsOpen(), "the document has closed");
    return *document;
}

PDPageRec& RequireOpen(PDPage page)
{
    RequireOpen(Require(page).document);
    return *page;
}

PDDoc DocumentOf(CosDoc store)
{
    const auto found = sDocuments.find(store);
    return found == sDocuments.end() ? nullptr : &RequireOpen(&found->second);
}

/// The page that is this object or has it as an annotation, or null.
PDPage FindPage(CosObj object)
{
    // The null object has no store, so it must be ruled out before StoreOf is called.
    const PDDoc document = ObjectOf(object).isNull() ? nullptr : DocumentOf(&StoreOf(object));
    if (!document)
        return nullptr;
    const auto found = document->pageNumbers.find(object.object);
    return found == document->pageNumbers.end() ? nullptr : &PageOf(*document, found->second);
}

PDPage Acquired(PDPage page)
{
    // A null page passes through uncounted, and PDPageRelease skips null likewise, which keeps the
    // two in balance.
    if (page)
        NoteTaken(Resource::kReference);
    return page;
}

QSAtom SubtypeOf(PDAnnot annotation)
{
    QPDFObjectHandle object = ObjectOf(annotation.object);
    if (!object.isDictionary() || !object.getKey("/Subtype").isName())
        return kQSAtomNull;
    return AtomOfName(object.getKey("/Subtype"));
}

void ProvidePages()
{
    Provide(PDPageAcquire, [](PDPage page) { Acquired(page); });
    Provide(PDPageRelease, [](PDPage page) {
        if (page)
            NoteReturned(Resource::kReference);
    });
    Provide(PDPageGetDoc, [](PDPage page) { return RequireOpen(page).document; });
    Provide(PDPageGetNumber, [](PDPage page) { return RequireOpen(page).number; });
    Provide(PDPageGetCosObj, [](PDPage page) { return RequireOpen(page).object; });
    Provide(PDPageNumFromCosObj, [](CosObj object) {
        const PDPage page = FindPage(object);
        // FindPage also finds the page of an annotation; comparing the handles makes an
        // annotation's object give -1 here.
        return page && SameObject(page->object, object) ? page->number : -1;
    });
    Provide(PDPageGetNumAnnots,
            [](PDPage page) { return int32_t(RequireOpen(page).annotations.size()); });
    Provide(PDPageGetAnnot, [](PDPage page, int32_t index) {
        const std::vector<CosObj>& annotations = RequireOpen(page).annotations;
        RequireThat(index >= 0 && index < std::ssize(annotations), "there is no such annotation");
        return PDAnnot{annotations[index]};
    });
}

void ProvideAnnotations()
{
    Provide(PDAnnotFromCosObj, [](CosObj object) { return PDAnnot{object}; });
    Provide(PDAnnotGetCosObj, [](PDAnnot annotation) { return annotation.object; });
    Provide(PDAnnotEqual, [](PDAnnot a, PDAnnot b) { return SameObject(a.object, b.object); });
    Provide<SubtypeOf>(PDAnnotGetSubtype);
    Provide(PDAnnotGetPageNumber, [](PDAnnot annotation) {
        const PDPage page = FindPage(annotation.object);
        return page ? page->number : -1;
    });
    Provide<FreeBlock>(PDActionDestroyClipboardData);
}

} // namespace

PDDocRec& OpenDocument(const fs::path& file)
{
    auto [pdf, repairs, drawn] = ReadPdf(file);
    const fs::path path = fs::absolute(file);
    auto source = std::make_unique<QSFileRec>(path, kQSFileRead);
    CosDocRec& store = NewCosStore(pdf);
    PDDocRec opened{store, std::move(source), path, HasSignature(*pdf) ? path : ""};
    opened.repairs = std::move(repairs);
    // The record moves into the map before pages are added, since they point back to it.
    PDDocRec& document = sDocuments.emplace(&store, std::move(opened)).first->second;
    for (const QPDFObjectHandle& page : pdf->getAllPages())
        AddPage(document, page);
    document.drawnValues = std::move(drawn);
    return document;
}

void SaveDocument(PDDocRec& document, const fs::path& file)
{
    // Refused before the broadcast, so that handlers do not hear of a save that will not happen.
    if (WouldBreakSignature(document, file)) {
        throw Error(kQSErrorFileNotWritable,
                    "Cannot save " + file.string() + ": that would break its signature");
    }
    // Comes before the redraw, so that field values changed by a handler are drawn and written
    // too.
    Broadcast(kPDDocWillSaveEx, &document, static_cast<void*>(nullptr));
    try {
        RedrawChangedFields(document.store.Pdf(), document.drawnValues);
    } catch (const std::exception& error) {
        // qpdf's own exceptions would pass the window's handlers, which expect an `Error`.
        throw Error(kQSErrorFileNotWritable, "Cannot save " + file.string() + ": " + error.what());
    }
    WritePdf(document.store.Pdf(), file);
    // Reached only when nothing above threw. signedFile stays as it was: a signed a.pdf saved as
    // b.pdf can be saved to b.pdf again, but not over a.pdf.
    document.path = fs::absolute(file);
    document.savedRevision = document.store.Revision();
    document.repairs.clear();
}

void CloseDocument(PDDocRec& document)
{
    // Handlers run while the store is still open.
    Broadcast(kPDDocWillClose, &document);
    document.store.Close();
    document.source.reset();
    // The pages themselves stay, because callers may still hold pointers to them.
    document.pageNumbers = {};
}

bool HasUnsavedChanges(const PDDocRec& document)
{
    // The revision only goes up, so a change that is later undone still counts as unsaved.
    return document.store.Revision() != document.savedRevision;
}

bool WouldBreakSignature(const PDDocRec& document, const fs::path& file)
{
    std::error_code missing;
    // Compares the files themselves, so another spelling of the path matches too. With the error
    // code, a file that does not exist gives false instead of throwing.
    return fs::equivalent(document.signedFile, file, missing);
}

PDPageRec& PageOf(PDDocRec& document, int32_t number)
{
    std::vector<PDPageRec>& pages = RequireOpen(&document).pages;
    RequireThat(number >= 0 && number < std::ssize(pages), "there is no such page");
    return pages[number];
}

void ProvideDocuments()
{
    Provide(PDDocGetCosDoc, [](PDDoc document) { return &RequireOpen(document).store; });
    Provide<DocumentOf>(PDDocFromCosDoc);
    Provide(PDDocGetFile, [](PDDoc document) { return RequireOpen(document).source.get(); });
    Provide(PDDocGetNumPages,
            [](PDDoc document) { return int32_t(RequireOpen(document).pages.size()); });
    Provide(PDDocAcquirePage, [](PDDoc document, int32_t number) {
        RequireAllocation();
        return Acquired(&PageOf(Require(document), number));
    });
    ProvidePages();
    ProvideAnnotations();
}

} // namespace quilhost
