/*
 * Checks the colour well that a plug-in puts on a picture button of a dialog. Wells are given
 * colours in several spaces and read back as RGB; then the test stands in for the user by
 * answering the colour chooser itself. The last test covers which item a well accepts and what its
 * handle is worth once the dialog is gone.
 */
#include "manager_fixture.h"

#include "host/dialogs/color_well.h"
#include "host/dialogs/item.h"

#include <quil/preferences_panel.h>

namespace test {
namespace {

constexpr QSFixed kOne = kQSFixedOne;
constexpr QSFixed kHalf = kQSFixedOne / 2;

class ColorWellTest : public ManagerTest {
protected:
    QVColorWell NewWell(std::string_view id, const PDColorValueRec& color)
    {
        const QVColorWellDescRec description{sizeof(QVColorWellDescRec), Item(id), color,  0,
                                             kQVColorWellVersion,        0,        nullptr};
        return QVColorWellNew(&description);
    }

    static std::array<QSFixed, 3> ColorOf(QVColorWell well)
    {
        PDColorValueRec color{};
        QVColorWellGetColor(well, &color, 0);
        EXPECT_EQ(color.space, kPDColorRGB);
        return {color.value[0], color.value[1], color.value[2]};
    }
};

TEST_F(ColorWellTest, AnswersItsColourInRGBAndTheUsersChoice)
{
    Create(kPreferencesLayout);
    const struct {
        PDColorValueRec given;
        std::array<QSFixed, 3> rgb;
    } cases[] = {
        {{kPDColorRGB, {kOne, 0, kHalf, 0}}, {kOne, 0, kHalf}},
        {{kPDColorGray, {kHalf, 0, 0, 0}}, {kHalf, kHalf, kHalf}},
        {{kPDColorCMYK, {kOne, 0, 0, kHalf}}, {0, kHalf, kHalf}},
        {{kPDColorCMYK, {0, 0, 0, kOne}}, {0, 0, 0}},
    };
    // In the third case full cyan takes away all red and half black leaves half of green and blue,
    // hence {0, kHalf, kHalf}.
    for (const auto& [given, rgb] : cases)
        EXPECT_EQ(ColorOf(NewWell("ucol", given)), rgb) << int(given.space);

    ZDMDialogDestroy(mDialog);

    std::optional<PDColorValueRec> answer;
    // The lambda reads answer anew at each choice; as long as it is empty, the choice counts as
    // cancelled.
    quilhost::AnswerColorChoicesWith([&](const PDColorValueRec&) { return answer; });
    Run(kPreferencesLayout, [&](DialogDriver& page) {
        const QVColorWell well = NewWell("ucol", {kPDColorRGB, {kOne, 0, 0, 0}});
        // The user cancels the chooser, then picks blue.
        page.Click("ucol");
        EXPECT_EQ(ColorOf(well), (std::array<QSFixed, 3>{kOne, 0, 0}));
        answer = PDColorValueRec{kPDColorRGB, {0, 0, kOne, 0}};
        page.Click("ucol");
        EXPECT_EQ(ColorOf(well), (std::array<QSFixed, 3>{0, 0, kOne}));
    });
    // The installed function refers to locals of this test, so it must be taken out before they
    // go.
    quilhost::AnswerColorChoicesWith(nullptr);
}

TEST_F(ColorWellTest, NeedsAPictureButtonAndGoesWithIt)
{
    Create(kPreferencesLayout);
    EXPECT_EQ(NewWell("ubut", {}), nullptr);
    const QVColorWell well = NewWell("ucol", {});
    ZDMDialogDestroy(mDialog);
    PDColorValueRec color{};
    EXPECT_THROW(QVColorWellGetColor(well, &color, 0), HostError);
}

} // namespace
} // namespace test
