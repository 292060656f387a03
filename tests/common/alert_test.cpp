#include "common/alert.h"

#include "host/core/ledger.h"
#include "host/desktop/alerts.h"
#include "support/fixtures.h"

namespace {

using enum AlertAnswer;

using AlertTest = test::PlugInTest;

TEST_F(AlertTest, TheKindGivesEachButtonItsMeaning)
{
    const AlertAnswer answers[][3] = {{kNone, kNone, kNone}, {kOK, kNone, kNone},
                                      {kOK, kCancel, kNone}, {kYes, kNo, kNone},
                                      {kYes, kNo, kCancel},  {kNone, kNone, kNone}};
    for (uint16_t kind = 0; kind < std::size(answers); ++kind) {
        for (int32_t button : {1, 2, 3}) {
            quilhost::AnswerAlertsWith([=](const quilhost::Alert&) { return button; });
            EXPECT_EQ(miQVAlertChar(nullptr, "?", kQVAlertNote, kind, false),
                      answers[kind][button - 1])
                << kind << ", " << button;
        }
    }
}

TEST_F(AlertTest, PutsTheValueIntoTheTextOrAnswersNothing)
{
    std::vector<std::string> shown;
    quilhost::AnswerAlertsWith([&](const quilhost::Alert& alert) {
        shown.push_back(alert.message);
        return 1;
    });
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        const AlertAnswer answer =
            miQVAlertCodeEx(nullptr, IDS_GENERIC_STRING, "naïve", kQVAlertNote, kQVAlertOK, false);
        EXPECT_EQ(answer, quilhost::AllocationFailurePending() ? kOK : kNone);
    }
    EXPECT_THAT(shown, testing::ElementsAre("naïve"));
}

} // namespace
