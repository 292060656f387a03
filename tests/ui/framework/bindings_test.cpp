// The objects that stand for items and entries, and the suites through which they are reached.
#include "host/core/ledger.h"
#include "ui/framework/base_list.h"
#include "ui/framework/image_item.h"
#include "ui/framework/layout_fixture.h"

namespace {

using namespace spell_check;
using BindingTest = test::LayoutTest;

/// Counts its deletions, and fails in every handler that answers something.
template <class Base>
struct Probe : Base {
    using Base::Base;
    ~Probe() override { ++deletions; }

    int32_t Init() override { Raise(kQSErrorGeneric); }
    bool Track(IZDMTracker) override { Raise(kQSErrorGeneric); }

    // Each Base has a counter of its own, so items and entries are counted apart. The counters are
    // never reset: a test that expects fixed numbers has to run before others that delete probes
    // of the same Base.
    static inline int deletions = 0;
};

TEST_F(BindingTest, DestroysAnItemOnceHoweverManyObjectsWrappedIt)
{
    auto first = std::make_unique<BaseZDMItem>(mDialog.GetItem(kDone));
    auto second = std::make_unique<BaseZDMItem>(mDialog.GetItem(kDone));
    second.reset();
    EXPECT_FALSE(mDialog.GetItem(kDone));
    // The first wrapper must learn that the item is gone, or its own destructor would destroy it a
    // second time.
    EXPECT_FALSE(first->GetItem());
}

TEST_F(BindingTest, DeletesTheObjectOfWhatTheManagerDestroys)
{
    const IZDMList list = mDialog.GetItem(kSuggestions).GetList();
    // After release() the list's entries are what keeps these two objects; no pointer here deletes
    // them.
    for (int entry = 0; entry < 2; ++entry)
        (void)std::make_unique<Probe<BaseZDMEntry>>(list, nullptr).release();
    // Init raises, so this third entry is not kept, and the temporary pointer deletes its object
    // at the end of the statement.
    std::make_unique<Probe<BaseZDMEntry>>()->Create(list, nullptr);
    ZDMListRemoveEntry(list, 0);
    EXPECT_EQ(ZDMListNumberOfEntries(list), 1);
    // One deletion for the failed entry and one for the removed row. The entry still in the list
    // makes the third when the whole item is destroyed.
    EXPECT_EQ(Probe<BaseZDMEntry>::deletions, 2);

    ZDMItemDestroy(
        std::make_unique<Probe<BaseZDMItem>>(mDialog.GetItem(kSuggestions)).release()->GetItem());
    EXPECT_EQ(Probe<BaseZDMItem>::deletions, 1);
    EXPECT_EQ(Probe<BaseZDMEntry>::deletions, 3);
}

TEST_F(BindingTest, LetsNoErrorOutOfInitAndTrack)
{
    Probe<BaseZDMItem> item(mDialog.GetItem(kText));
    // The error raised by the handler comes back as a code, since it must not pass through the
    // dialog manager that calls these procedures.
    EXPECT_EQ(BaseZDMItem::InitProc(item.GetItem()), kZDMErrorParameter);
    EXPECT_FALSE(BaseZDMItem::TrackProc(item.GetItem(), nullptr));
    // The same code answers for an item to which no object was attached.
    EXPECT_EQ(BaseZDMItem::InitProc(mDialog.GetItem(kDone)), kZDMErrorParameter);

    Probe<BaseZDMItem> unmade;
    EXPECT_FALSE(unmade.Create(mDialog, {0, 0, 10, 10}, kZDMTypeButton, 99));
}

TEST_F(BindingTest, DrawsThroughAnImageThatFollowsTheSize)
{
    struct Canvas : BaseZDMImageItem {
        using BaseZDMImageItem::BaseZDMImageItem;
        void Draw(IZDMDrawer drawer) override
        {
            drawnOn = drawer;
            ZDMDrawerGetBoundsRect(drawer, &size);
        }
        ZDMDrawerRef drawnOn = nullptr;
        QSRect size{};
    } canvas(NewItem(kZDMTypePicture), nullptr, 0);

    ZDMDialogShow(mDialog, true);
    const Owned<ZDMPortRef, ZDMDrawerReleasePort> port(
        ZDMDrawerGetPort(ZDMDialogGetWindowRef(mDialog)));
    for (const QSRect bounds : {QSRect{0, 0, 20, 10}, QSRect{0, 0, 30, 10}}) {
        const Owned<ZDMDrawerRef, ZDMDrawerDestroy> drawer(
            ZDMDrawerCreate(port.get(), &bounds, kZDMDialogFont));
        canvas.BaseDraw(drawer.get());
        // Draw gets the drawer of an intermediate image, not the one passed to BaseDraw. The
        // second round is wider, 30 instead of 20, so an image kept from the first would report
        // the wrong bounds.
        EXPECT_NE(canvas.drawnOn, drawer.get());
        EXPECT_EQ(canvas.size.right, bounds.right);
    }
}

using SuitesTest = test::PlugInTest;

TEST_F(SuitesTest, AcquiresAllAtFirstUseAndNoneAfterTermination)
{
    const long before = quilhost::Outstanding(quilhost::Resource::kReference);
    EXPECT_TRUE(getZDMItem());
    EXPECT_TRUE(getUITWindowSuite());
    // A suite that the host does not offer gives null without spoiling the others.
    EXPECT_FALSE(getUnixHostSuite());
    // Three getters were called, yet 39 references are held: the first call acquires the whole
    // set. The number changes with the suites in that set.
    EXPECT_EQ(quilhost::Outstanding(quilhost::Resource::kReference), before + 39);

    mHost.Stop();
    EXPECT_FALSE(getZDMItem());
}

} // namespace
