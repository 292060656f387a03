// The Spell Check dialog's walk through a document must take time in proportion to its texts.
#include "targets.h"

#include "host/core/menus.h"
#include "host/documents/views.h"
#include "hostapi/owned.h"
#include "support/dialog_driver.h"
#include "support/documents.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr int kCommentsPerPage = 10;
constexpr char kComment[] = "Please check this figure against the table on the previous page.";

test::PdfBuilder CommentedPages(int pageCount)
{
    test::PdfBuilder builder(pageCount);
    for (int comment = 0; comment < pageCount * kCommentsPerPage; ++comment)
        builder.AddComment(comment / kCommentsPerPage, kComment);
    return builder;
}

/// Opens the file, so that no walk gains from an earlier one, and runs the dialog on it.
void WithDialog(const std::filesystem::path& file,
                const std::function<void(test::DialogDriver&)>& use)
{
    const OnExit close([view = quilhost::OpenView(file)] { quilhost::CloseView(view); });
    test::DriveDialog([] { quilhost::ChooseMenuItem("Spelling:Check Spelling"); }, use);
}

/// Without the click and the redrawing, whose fixed cost would flatter the longer walk.
void PressStart(test::DialogDriver& dialog)
{
    dialog.ItemOf("star").Notify(kZDMNotifyUserChanged);
}

/// A walk that stopped short would find nothing either, so one must show that it gets to the end.
bool FindsAMistakeAtTheEnd(int pageCount)
{
    test::PdfBuilder builder = CommentedPages(pageCount);
    builder.AddComment(pageCount - 1, "teh");
    std::string word;
    WithDialog(builder.Write(), [&](test::DialogDriver& dialog) {
        PressStart(dialog);
        word = dialog.SelectedText("Text");
    });
    return word == "teh";
}

void WalkPages(benchmark::State& state)
{
    const int pageCount = int(state.range(0));
    static std::map<int, std::filesystem::path> files;
    if (!files.contains(pageCount)) {
        if (!FindsAMistakeAtTheEnd(pageCount))
            return state.SkipWithError("the dialog did not stop at the one misspelled word");
        files[pageCount] = CommentedPages(pageCount).Write(std::to_string(pageCount) + ".pdf");
    }

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        WithDialog(files[pageCount], [&](test::DialogDriver& dialog) {
            state.ResumeTiming();
            PressStart(dialog);
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(WalkPages)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

const Target
    kWalking("the dialog's walk over 1,000 pages with 10,000 comments, over a tenth of them", 12,
             "WalkPages/1000", "WalkPages/100");

} // namespace
} // namespace bench
