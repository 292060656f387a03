/*
 * Checks message boxes in three settings: with alerts answered by a callback, with no display, and
 * with a real GTK dialog on a virtual display. The first two need no window, while the last has to
 * open the display and initialise the utilities before it asks anything.
 */
#include "platform/message_box.h"

#include "host/desktop/alerts.h"
#include "host/dialogs/display.h"
#include "platform/windows.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"

#include <gtk/gtk.h>

namespace {

using testing::ElementsAre;

using MessageBoxTest = test::PlugInTest;

TEST_F(MessageBoxTest, AnswersWhatTheChosenButtonMeans)
{
    using enum MessageAnswer;
    const struct {
        MessageButtons buttons;
        const char* chosen;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::kOK, "OK", kOK},
        {MessageButtons::kOKCancel, "Cancel", kCancel},
        {MessageButtons::kYesNo, "Yes", kYes},
        {MessageButtons::kYesNo, "No", kNo},
        {MessageButtons::kYesNoCancel, "Cancel", kCancel},
    };
    for (const auto& one : cases) {
        quilhost::AnswerAlertsWith([&](const quilhost::Alert& alert) {
            EXPECT_THAT(alert.buttons, testing::Contains(one.chosen));
            // Buttons are answered by number, counting from 1, so the index found is raised by
            // one: the second button gives 2.
            return std::ranges::find(alert.buttons, one.chosen) - alert.buttons.begin() + 1;
        });
        EXPECT_EQ(mdAlertDoIt(MessageKind::kQuestion, one.buttons, "?"), one.answer) << one.chosen;
    }
}

TEST_F(MessageBoxTest, FormatsAMessageOfAnyLength)
{
    quilhost::Alert shown;
    quilhost::AnswerAlertsWith([&](const quilhost::Alert& alert) {
        shown = alert;
        return 1;
    });
    // Long enough to show that the formatted message is not cut to a small fixed buffer.
    const std::string text(10'000, 'x');
    mdAlert(MessageKind::kWarning, IDS_GENERIC_STRING, text.c_str());

    EXPECT_EQ(shown.message, text);
    EXPECT_EQ(shown.icon, kQVAlertWarning);
    EXPECT_THAT(shown.buttons, ElementsAre("OK"));
}

TEST_F(MessageBoxTest, WithoutADisplayItIsPrintedAndDismissed)
{
    testing::internal::CaptureStderr();
    // Nobody can answer here, so a yes-or-no question counts as answered with No, and the text
    // goes to the error stream with its arguments filled in.
    EXPECT_EQ(mdAlertStr(MessageKind::kQuestion, MessageButtons::kYesNo, "Delete %d words?", 3),
              MessageAnswer::kNo);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quilhost: Delete 3 words?\n");
}

class MessageBoxOnScreenTest : public test::PlugInTest {
    // As a member it is constructed before SetUp and the test body run, so the display exists by
    // the time the test opens it.
    test::VirtualDisplay mDisplay;
};

// Runs from the main loop while the dialog waits. The modal dialog holds the GTK grab, which is
// how it is found without a pointer to it; the return value makes the callback run once.
gboolean PressTheDefaultButton(gpointer)
{
    gtk_window_activate_default(GTK_WINDOW(gtk_grab_get_current()));
    return G_SOURCE_REMOVE;
}

TEST_F(MessageBoxOnScreenTest, WaitsForAButton)
{
    ASSERT_TRUE(quilhost::OpenDisplay());
    mdInitUtils();
    EXPECT_NE(gtk_widget_get_xwindow(RootWindowWidget()), 0u);

    // Has to be queued first, because the next call does not return until a button is pressed. The
    // message holds a "%s" that has no argument, so it must be shown as it is and not formatted.
    g_idle_add(PressTheDefaultButton, nullptr);
    EXPECT_EQ(mdAlertDoIt(MessageKind::kQuestion, MessageButtons::kYesNo, "100%s?"),
              MessageAnswer::kYes);
}

} // namespace
