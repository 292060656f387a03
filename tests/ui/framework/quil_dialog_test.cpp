/*
 * Runs a small dialog class through its life: validating and saving on OK, placing itself, opening
 * help, failing to start and being destroyed. Sample overrides the hooks and records what reaches
 * them, and the tests set its fields before or during the modal run. Run starts the modal loop and
 * lets a user function act while the dialog is open. The last test skips the modal loop and hands
 * heap objects to the dialog's init handler instead.
 */
#include "ui/framework/quil_dialog.h"

#include "host/core/events.h"
#include "host/core/provide.h"
#include "ui/framework/layout_fixture.h"

namespace {

using namespace test;
using QuilDialogTest = LayoutTest;

struct Sample : CQuilZDMDialog {
    // The help item has to exist before the base Init runs, because that is where the dialog is
    // set up from its items.
    int32_t Init() override
    {
        const QSRect bounds{0, 0, 50, 20};
        if (withHelp)
            ZDMItemCreate(GetDialog(), kZDMItemHelp, kZDMTypeButton, &bounds, nullptr, nullptr, 0);
        return CQuilZDMDialog::Init();
    }
    void InitSelf() override {}
    void DestroySelf() override { ++destructions; }
    bool Validate() override { return valid; }
    void Save() override { saved = true; }
    QSRect GetPrefBounds() override { return stored; }
    void SetPrefBounds(QSRect bounds) override { stored = bounds; }

    int32_t Run(const std::function<void(DialogDriver&)>& user)
    {
        // This stays -1 if RunModal never returns a value, which matches no expected item.
        int32_t closedBy = -1;
        DriveDialog([&] { closedBy = RunModal(spell_check::kLayout, "Sample"); }, user);
        return closedBy;
    }

    bool withHelp = false;
    bool valid = false;
    bool saved = false;
    QSRect stored = kDefaultDialogLoc;
    // The count is static so that it can be read after the dialog, and perhaps the object, is
    // gone.
    static inline int destructions = 0;
};

TEST_F(QuilDialogTest, ClosesWithOKOnlyOnceItIsValid)
{
    Sample sample;
    const int32_t closedBy = sample.Run([&](DialogDriver& dialog) {
        dialog.Click("1");
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_FALSE(sample.saved);
        // The lambda holds `sample` by reference, so the second click on OK meets a Validate that
        // now answers true.
        sample.valid = true;
        dialog.Click("1");
    });
    EXPECT_EQ(closedBy, kZDMItemOK);
    EXPECT_TRUE(sample.saved);
    EXPECT_FALSE(sample.GetDialog());
}

TEST_F(QuilDialogTest, TakesAStoredPlaceAndASizeOnlyIfThereIsOne)
{
    // The first rectangle has a place but no width or height, as left equals right and top equals
    // bottom. The second has both.
    for (const QSRect stored : {QSRect{10, 20, 10, 20}, QSRect{10, 20, 300, 200}}) {
        Sample sample;
        sample.stored = stored;
        sample.Run([&](DialogDriver&) {
            const QSRect bounds = sample.GetDialog().GetBoundsRect();
            EXPECT_EQ(bounds.left, 10);
            EXPECT_EQ(bounds.top, 20);
            EXPECT_GE(bounds.bottom, 200);
            // With {10, 20, 10, 20} the bottom must lie beyond 200, from the dialog's own size;
            // with {10, 20, 300, 200} it must be exactly 200.
            EXPECT_EQ(bounds.bottom == 200, stored.bottom == 200);

            // Moving the open dialog stores the new bounds at once, without waiting for it to
            // close.
            sample.GetDialog().SetBoundsRect({1, 2, 400, 500});
            EXPECT_EQ(sample.stored.bottom, 500);
        });
    }
}

TEST_F(QuilDialogTest, OpensHelpOnlyWithAHelpItem)
{
    // The callback captures nothing, so the list it fills has to be static.
    static std::vector<std::string> topics;
    quilhost::Provide(QVAppShowHelp,
                      [](const char*, const char* topic) { topics.push_back(topic); });

    for (const bool withHelp : {false, true}) {
        Sample sample;
        sample.withHelp = withHelp;
        sample.SetContextHelpID(withHelp ? "Topic" : "Unreached");
        sample.Run([&](DialogDriver& dialog) {
            dialog.Press("Help");
            if (withHelp)
                dialog.Click("4");
        });
    }
    // Both entries come from the second run, one from the Help key and one from the click. The
    // first run adds nothing, not even "Unreached".
    EXPECT_THAT(topics, testing::ElementsAre("Topic", "Topic"));
}

TEST_F(QuilDialogTest, FailsToStartWithoutAWindow)
{
    quilhost::Provide(QVWindowNewFromPlatformWindow, [](auto...) -> QVWindow {
        throw quilhost::Error(kQSErrorNoMemory, "no window");
    });
    Sample sample;
    EXPECT_EQ(sample.RunModal(spell_check::kLayout, "Sample"), kZDMNoItem);
    // A failed start must not leave the id listed, or the dialog would seem to be open.
    EXPECT_FALSE(QVDialogIDListContains(spell_check::kLayout));
}

TEST_F(QuilDialogTest, AnObjectOnTheHeapGoesWithItsDialogOrAtIdleTime)
{
    const long before = quilhost::Outstanding(quilhost::Resource::kReference);
    BaseZDMDialog* first = std::make_unique<Sample>().release();
    ZDMDialogDestroy(NewDialog(BaseZDMDialog::InitProc, first));
    EXPECT_EQ(Sample::destructions, 1);

    Sample* second = std::make_unique<Sample>().release();
    // The cast comes before the conversion to void*, so that the pointer is that of the
    // BaseZDMDialog part, as it is for `first`.
    NewDialog(BaseZDMDialog::InitProc, static_cast<BaseZDMDialog*>(second));
    second->RegisterForDestruction();
    quilhost::RunIdleProcs(10);
    // Equality with the count from before both dialogs shows that neither way of destruction leaks
    // a reference.
    EXPECT_EQ(quilhost::Outstanding(quilhost::Resource::kReference), before);
}

} // namespace
