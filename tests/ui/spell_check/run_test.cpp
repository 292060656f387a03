/*
 * Drives the spell check run without a dialog, over a domain of many pages and over a single text
 * buffer. Each test steps through CheckNextWord and answers the word it stops at, so the word's
 * range must stay right as the text changes.
 */
#include "ui/spell_check/run.h"

#include "host/core/ledger.h"
#include "ui/ui_fixture.h"

namespace {

using namespace test;
using SpellCheckRunTest = PlugInTest;

TEST_F(SpellCheckRunTest, DoesTheSameWorkOnEveryPageOfALongWalk)
{
    const auto allocationsFor = [](size_t pageCount) {
        MemoryDomain::Pages pages(pageCount, std::vector<std::string>(10, "All is well here."));
        pages.back().back() = "The last wrod";
        const MemoryDomain domain(pages);
        SpellCheckRun run(*SpellerGet(), domain.document);
        run.Restart();

        // Counting starts after Restart, so building the pages and the run is left out. The only
        // misspelling ends the last page, which makes the walk cover them all.
        const size_t before = quilhost::AllocationCount();
        EXPECT_EQ(run.CheckNextWord(), kWordNotAccepted);
        EXPECT_EQ(EStrUnits(run.CurrentWord()), u"wrod");
        return quilhost::AllocationCount() - before;
    };
    const size_t forHundred = allocationsFor(100);
    // Ten times the pages may cost at most about ten times the allocations. Work that grew with
    // the pages already passed would exceed the factor of 11.
    EXPECT_LT(allocationsFor(1000), 11 * forHundred);
}

TEST_F(SpellCheckRunTest, KeepsItsPlaceThroughChangesOfDifferentLengths)
{
    SpellCheckRun run(*SpellerGet(), nullptr);
    run.Text().setTextBuffer("alot thhhe alot, qwzx thhhe alot vvrk");
    const auto answer = [&](std::u16string_view word, std::u16string_view replacement) {
        ASSERT_EQ(run.CheckNextWord(), kWordNotAccepted);
        const TextRange range = run.Text().WordRange();
        EXPECT_EQ(run.Text().Units().substr(range.start, range.Length()), word);
        run.Change(EStrNewFromUnits(replacement), true);
    };

    // The first replacement holds the word itself, and must not be changed again.
    answer(u"alot", u"alot alot");
    answer(u"thhhe", u"the");
    // This stop is at "qwzx": the second "alot" has been changed on the way without asking.
    ASSERT_EQ(run.CheckNextWord(), kWordNotAccepted);
    run.AddWord(nullptr);
    answer(u"vvrk", u"work");
    EXPECT_EQ(run.CheckNextWord(), kWordAccepted);
    EXPECT_EQ(run.Text().Units(), u"alot alot the alot alot, qwzx the alot alot work");
}

} // namespace
