/*
 * Checks that a CCosObjShadow keeps its object readable when the PDF that holds it is saved or
 * closed. At such an event the contents move to a private document, the one that acquireTempCosDoc
 * hands out. That document is closed at an idle call once neither a shadow nor an acquirer needs
 * it, and the handlers for the two events go with the last shadow. The tests therefore count
 * handlers, run idle calls and probe whether old objects still answer.
 */
#include "agg_fixture.h"

#include "host/core/events.h"
#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/documents/views.h"
#include "support/documents.h"
#include "support/files.h"

#include <quil/cos.h>
#include <quil/file_system.h>

namespace test {
namespace {

constexpr uint32_t kIdlePeriod = 60;

// Counts the handlers of everyone who listens, so a result means something only next to an earlier
// count.
int HandlersOf(int32_t notification)
{
    int count = 0;
    quilhost::ForEachHandler(notification, [&](QSProc, void*) { ++count; });
    return count;
}

// Returns a string of its own, since the CAgg that is read here ends with the statement.
std::string ContentsOf(const CCosObjShadow& comment)
{
    return std::string(EStrView(CAgg(comment)["Contents"].toEStr()));
}

class CosShadowTest : public PlugInTest {
protected:
    static CosObj CommentOf(QVDoc view) { return view->document.pages[0].annotations[0]; }

    // The text also names the file, so two different texts give two separate documents.
    static QVDoc OpenWithComment(const std::string& text)
    {
        PdfBuilder pdf;
        pdf.AddComment(0, text);
        return pdf.Open(text + ".pdf");
    }

    /// Of an object that belongs to no PDF document, and whose own store is gone.
    static CCosObjShadow ShadowOf(CAgg value)
    {
        const Owned<CosDoc, CosDocClose> store(CosDocCreate(0));
        // The shadow is built before store closes at the end of the function, so it meets a live
        // object and must secure the value by then.
        return CCosObjShadow(value.toCosObj(store.get()));
    }
};

TEST_F(CosShadowTest, KeepsItsContentsThroughSaveAndClose)
{
    QVDoc saved = OpenWithComment("saved");
    QVDoc closed = OpenWithComment("closed");
    const CCosObjShadow first(CommentOf(saved));
    // A second shadow of the same object: after the save both must still refer to one object, not
    // to two copies.
    const CCosObjShadow second(CommentOf(saved));
    const CCosObjShadow other(CommentOf(closed));
    EXPECT_TRUE(CosObjEqual(first.getCosObj(), CommentOf(saved)));

    quilhost::SaveDocument(saved->document, HomeFolder() / "copy.pdf");
    // The save moved the shadows of this document to a copy. The shadow of the other document
    // still refers to the original.
    EXPECT_FALSE(CosObjEqual(first.getCosObj(), CommentOf(saved)));
    EXPECT_TRUE(CosObjEqual(first.getCosObj(), second.getCosObj()));
    EXPECT_TRUE(CosObjEqual(other.getCosObj(), CommentOf(closed)));

    quilhost::CloseAllViews();
    quilhost::RunIdleProcs(kIdlePeriod);
    EXPECT_EQ(ContentsOf(first), "saved");
    EXPECT_EQ(ContentsOf(other), "closed");
}

TEST_F(CosShadowTest, StopsListeningWithTheLastShadow)
{
    const int before = HandlersOf(kPDDocWillClose) + HandlersOf(kPDDocWillSaveEx);
    QVDoc view = OpenWithComment("a");
    CCosObjShadow shadow(CommentOf(view));
    CCosObjShadow copy = shadow;
    shadow = CCosObjShadow();
    // One handler for each of the two notifications, however many shadows there are; the copy
    // still needs them.
    EXPECT_EQ(HandlersOf(kPDDocWillClose) + HandlersOf(kPDDocWillSaveEx), before + 2);

    // The shadow assigned here is already empty, so this lets go of the last object.
    copy = shadow;
    EXPECT_EQ(HandlersOf(kPDDocWillClose) + HandlersOf(kPDDocWillSaveEx), before);
    // The sanitizers would see a call that reached the factory now.
    quilhost::RunIdleProcs(kIdlePeriod);
    quilhost::CloseView(view);
}

TEST_F(CosShadowTest, ClosesThePrivateDocumentWhenIdleAndUnused)
{
    // Stays alive to the end, so that the private document has to be closed by an idle call and
    // not along with the last shadow.
    const CCosObjShadow keepsFactory(CosNewNull());
    EXPECT_FALSE(keepsFactory.isPrivate());

    CCosObjShadow shadow = ShadowOf(CAgg(7));
    // Assigns the shadow its own object. Letting go of the old one before taking the new would
    // lose the 7.
    shadow = shadow.getCosObj();
    const CosObj copy = shadow.getCosObj();
    EXPECT_EQ(CosIntegerValue(copy), 7);
    CosDoc store = CCosObjShadow::acquireTempCosDoc();
    EXPECT_EQ(store, CosObjGetDoc(copy));

    shadow = CCosObjShadow();
    // The object goes with its last shadow, although the document stays open for the acquirer.
    EXPECT_THROW(CosIntegerValue(copy), HostError);
    quilhost::RunIdleProcs(kIdlePeriod);
    CCosObjShadow::releaseTempCosDoc();
    // Neither the idle call before the release nor the release itself closes the document; the
    // next idle call does.
    EXPECT_NO_THROW(CosNewInteger(store, false, 1));
    quilhost::RunIdleProcs(kIdlePeriod);
    EXPECT_THROW(CosNewInteger(store, false, 1), HostError);
}

TEST_F(CosShadowTest, KeepsAnAcquiredDocumentOpenWithoutShadows)
{
    CosDoc store = CCosObjShadow::acquireTempCosDoc();
    // The only shadow, gone at the end of this statement. It must not take the acquired document
    // with it.
    ShadowOf(CAgg(1));
    EXPECT_NO_THROW(CosNewInteger(store, false, 1));
    CCosObjShadow::releaseTempCosDoc();
}

TEST_F(CosShadowTest, ObjectsReadFromTheLastShadowStayUsable)
{
    CAgg value(ShadowOf(Map({{"list", Vec(5)}})));
    value.toCosObj(nullptr);
    // Assigns a part of the value to the value itself, so the part must outlast the whole it came
    // from.
    value = value["list"];
    quilhost::RunIdleProcs(kIdlePeriod);
    EXPECT_EQ(CAgg(value)[0].toQSInt32(), 5);
    // Splitting into parts of one item turns [5] into [[5]].
    value.splitVector(1);
    EXPECT_EQ(value[0][0].toQSInt32(), 5);
}

TEST_F(CosShadowTest, FlagsTheFileOnlyWhileItRescuesAndSurvivesARaise)
{
    // Static, so that the function provided below can reach it without a capture.
    static std::vector<uint32_t> sFlagsSet;
    QVDoc view = OpenWithComment("a");
    const CCosObjShadow first(CommentOf(view));
    const CCosObjShadow second(CosDictGet(CommentOf(view), AtomFromString("Contents")));
    quilhost::Provide(PDDocGetFile, [](PDDoc doc) { return reinterpret_cast<QSFile>(doc); });
    quilhost::Provide(QSFileSetFlags, [](QSFile, uint32_t flags, uint32_t mask) {
        sFlagsSet.push_back(flags & mask);
        return 1u;
    });

    // The first allocation during the close fails, which costs one of the two shadows its copy.
    // The other must still be rescued, and the flag must be cleared again: hence one entry with
    // the flag and one with 0.
    quilhost::FailAllocation(1);
    quilhost::CloseView(view);
    EXPECT_THAT(sFlagsSet, testing::ElementsAre(kQSFileWaitForBytes, 0));
    EXPECT_NE(first.isPrivate(), second.isPrivate());
}

} // namespace
} // namespace test
