// What the table keeps of the names that a caller passes goes whenever a name may come to stand for
// something else, so the next call answers from the new state.
#include "host/documents/views.h"
#include "host/files/paths.h"
#include "services/services_fixture.h"
#include "support/documents.h"

#include <functional>

namespace {

using namespace test;
using Names = std::vector<const char*>;

using ResolutionChangeTest = ServicesTest;

// The record is freed by the release function that belongs to `NewPathName`. As a temporary inside
// a call it lives to the end of the full expression, so the pointer from `get()` holds for that
// call and must not be kept by the test.
auto Path(const std::filesystem::path& path)
{
    return std::unique_ptr<QSPathNameRec, void (*)(QSPathName)>(quilhost::NewPathName(path),
                                                                quilhost::ReleasePathName);
}

TEST_F(ResolutionChangeTest, EachChangeIsSeenByTheNextCheck)
{
    const auto mine = Text("Mine");
    const std::filesystem::path file = HomeFolder() / "Mine.clam";
    QVDoc doc = PdfBuilder().Open();

    // The order of the cases is part of the test, as each starts from the state that the one
    // before left. Exporting, for example, takes `Mine` out of use and writes the file that the
    // next case opens.
    const struct {
        const char* change;
        const char* word;
        Names names;
        bool before;
        std::function<bool()> make;
    } cases[] = {
        {"made",
         "maison",
         {"Mine"},
         false,
         [&] { return SpellCustomDictionaryCreate(mine.get(), Text("fr_FR").get(), true); }},
        {"exported",
         "maison",
         {"Mine"},
         true,
         [&] {
             return SpellCustomDictionaryExport(mine.get(), Path(HomeFolder()).get(), nullptr);
         }},
        {"opened",
         "maison",
         {"Mine"},
         false,
         [&] { return SpellCustomDictionaryOpen(mine.get(), Path(file).get(), true); }},
        {"closed",
         "maison",
         {"Mine"},
         true,
         [&] { return SpellCustomDictionaryClose(mine.get()); }},
        {"made again",
         "maison",
         {"Mine"},
         false,
         [&] { return SpellCustomDictionaryCreate(mine.get(), Text("fr_FR").get(), true); }},
        {"deleted",
         "maison",
         {"Mine"},
         true,
         [&] { return SpellCustomDictionaryDelete(mine.get()); }},
        {"document order",
         "casa",
         {},
         false,
         [&] { return SpellSetDocLanguageOrder(doc, std::vector{"es_ES"}.data(), 1); }},
        {"document closed", "casa", {}, true, [&] { return quilhost::CloseView(doc), true; }},
    };
    for (const auto& [change, word, names, before, make] : cases) {
        SCOPED_TRACE(change);
        // The two `casa` cases pass no names, so the order set on the document decides.
        const QVDoc checked = std::string_view(word) == "casa" ? doc : nullptr;
        // Asking repeatedly lets answers that come from kept names be compared too, before the
        // change is made.
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(IsCorrect(word, names, checked), before);
        // A change that fails ends the test, because the later cases build on it.
        ASSERT_TRUE(make());
        // The very first call after the change must already give the opposite answer.
        EXPECT_EQ(IsCorrect(word, names, checked), !before);
    }
}

} // namespace
