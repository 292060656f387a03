/*
 * Loads the Domains plug-in into the test host and drives the two records it registers, one for
 * comments and one for form fields, the way a spelling plug-in would. A test builds a PDF, opens
 * it, steps through a page with Start and Next, and hands corrected text back through Change or
 * Lend. The position travels in the record itself, in its document, page and itemCounter, so Start
 * has to come before the first Next. Results are read from the document's own objects.
 */
#include "host/core/environment.h"
#include "host/core/ledger.h"
#include "host/core/plug_ins.h"
#include "host/core/tables.h"
#include "host/documents/views.h"
#include "host/text/encodings.h"
#include "host/text/pd_text.h"
#include "host/text/texts.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/mutations.h"

#include <quil/spell.h>

namespace {

using namespace quilhost;
using testing::ElementsAre;
using testing::IsEmpty;

// Filled and emptied by the functions provided in SetUp, which have no captures and so need a
// global. The order is that of registration.
std::vector<SpellCheckParam*> sRecords;

/// The real Domains.so. The test stands in for Spelling, and calls the records as that would.
class DomainsTest : public test::HostTest {
protected:
    void SetUp() override
    {
        Provide(SpellAddDomain, [](SpellCheckParam* record) {
            sRecords.push_back(record);
            return true;
        });
        // Answers false for a record that was never added.
        Provide(SpellRemoveDomain,
                [](SpellCheckParam* record) { return std::erase(sRecords, record) != 0; });
        // The tables have to be on offer before the plug-in is loaded and the host started.
        OfferTables<SpellTable>();
        LoadPlugIn(PlugInFolder() / "Domains.so");
        ASSERT_TRUE(mHost.Start());
        ASSERT_EQ(sRecords.size(), 2u);
    }

    void TearDown() override
    {
        // Comes first, because the plug-in takes back its records while the host shuts down; a
        // record still listed afterwards was left behind.
        HostTest::TearDown();
        EXPECT_THAT(sRecords, IsEmpty());
    }

    static SpellCheckParam& Comments() { return *sRecords[0]; }
    static SpellCheckParam& Fields() { return *sRecords[1]; }

    static void Start(SpellCheckParam& domain, int page)
    {
        domain.document = ActiveView();
        domain.page = page;
        domain.itemCounter = 0;
    }

    // Raises the counter after a miss too, so a further call asks for an item beyond the end.
    static bool Next(SpellCheckParam& domain)
    {
        const bool found = TryPlugIn(domain.getTextProc, &domain);
        ++domain.itemCounter;
        return found;
    }

    // Collects texts until the first miss, so an item wrongly refused in the middle would also
    // hide those after it.
    static std::vector<std::string> Offered(SpellCheckParam& domain, int page = 0)
    {
        std::vector<std::string> texts;
        for (Start(domain, page); Next(domain);)
            texts.push_back(Utf8Of(domain.text));
        return texts;
    }

    /// Lends the texts for one call, of which the n-th allocation may be made to fail.
    static bool Lend(SpellCheckParam& domain, SpellDomainProc procedure, std::u16string whole,
                     std::u16string replacement = {}, size_t failing = 0)
    {
        QSTextRec wholeText(whole), replacementText(replacement);
        domain.wholeText = &wholeText;
        domain.replacement = &replacementText;
        // Armed only once both texts are built, so that the count starts with the plug-in's own
        // allocations. Zero lets them all succeed.
        FailAllocation(failing);
        const bool done = TryPlugIn(procedure, &domain);
        // Both records live on this stack frame, so the pointers must not outlast the call.
        domain.wholeText = domain.replacement = nullptr;
        return done;
    }

    // Marks the first occurrence of the word as a half-open range of UTF-16 units: "teh" in
    // "one\nteh\nend" gives 4 to 7. The word must occur in the text.
    static bool Change(SpellCheckParam& domain, std::u16string whole, std::u16string word,
                       std::u16string replacement, size_t failing = 0)
    {
        domain.start = int32_t(whole.find(word));
        domain.end = domain.start + int32_t(word.size());
        return Lend(domain, domain.changeProc, whole, replacement, failing);
    }

    /// Steps to each item of the first page, and changes its whole text from "teh" to "the".
    static void CorrectAll(SpellCheckParam& domain)
    {
        for (Start(domain, 0); Next(domain);)
            EXPECT_TRUE(Change(domain, u"teh", u"teh", u"the"));
    }

    static QPDFObjectHandle Annotation(int page, int index)
    {
        return ObjectOf(ActiveView()->document.pages[page].annotations[index]);
    }

    test::PdfBuilder mBuilder{3};
};

TEST_F(DomainsTest, OffersTheTextsOfMarkupAnnotations)
{
    // Left out for their subtype, for a subtype that is no name, for an empty text, for a text
    // that is only a byte order mark, and for contents that are no string.
    for (const char* entries : {"/Subtype /Link", "/Subtype /Popup", "/Subtype /Widget",
                                "/Subtype 3", "/Contents ()", "/Contents <FEFF>", "/Contents 5"})
        mBuilder.AddComment(0, "left out", entries);
    mBuilder.AddComment(0, "Zoë");
    mBuilder.AddComment(0, "Ωmega", "/Subtype /Highlight");
    // The first three bytes mark the string as UTF-8; the other two are the letter é.
    mBuilder.AddComment(0, "", "/Subtype /FreeText /Contents <EFBBBF C3A9>");
    mBuilder.AddComment(1, "next page");
    mBuilder.Open();

    EXPECT_THAT(Offered(Comments()), ElementsAre("Zoë", "Ωmega", "é"));
    // Asking again past the end stays a miss.
    EXPECT_FALSE(Next(Comments()));
    EXPECT_THAT(Offered(Comments(), 1), ElementsAre("next page"));
}

TEST_F(DomainsTest, OffersTheValuesOfEditableTextFields)
{
    // In PDF's field flags 1 is read-only, 8192 a password and 4194304 do not spell check. The
    // others are a choice field, an empty value and a value that is a name.
    for (const char* entries : {"/Ff 1", "/Ff 8192", "/Ff 4194304", "/FT /Ch", "/V ()", "/V /On"})
        mBuilder.AddField(0, "left out", entries);
    // The password flag stands only in the parent, so it must be inherited for this field to be
    // left out.
    mBuilder.AddWidget(0, mBuilder.AddDictionary("/FT /Tx /Ff 8192"), "/T (a) /V (password)");
    mBuilder.AddField(0, "several lines", "/Ff 4096");
    mBuilder.AddWidget(0, mBuilder.AddDictionary("/FT /Tx /V (inherited)"), "/T (b)");
    // The reverse of the line before: the name comes from the parent, the value from the widget.
    mBuilder.AddWidget(0, mBuilder.AddDictionary("/FT /Tx /T (c)"), "/V (in the widget)");
    QPDFObjectHandle parent = mBuilder.AddDictionary("/FT /Tx /V (in a loop)");
    // The widget and its parent name each other as parent. The climb has to end, and the value is
    // still found.
    parent.replaceKey("/Parent", mBuilder.AddWidget(0, parent, "/T (d)"));
    mBuilder.Open();

    EXPECT_THAT(Offered(Fields()),
                ElementsAre("several lines", "inherited", "in the widget", "in a loop"));
}

TEST_F(DomainsTest, OffersAFieldOnceHoweverManyWidgetsItHas)
{
    QPDFObjectHandle field = mBuilder.AddDictionary("/FT /Tx /T (name) /V (value)");
    // The first widget is on page 1, so the field is offered there and nowhere else, although page
    // 0 comes earlier and page 1 holds two widgets.
    for (const int page : {1, 1, 0, 2})
        mBuilder.AddWidget(page, field);
    QPDFObjectHandle onNoPage = mBuilder.AddDictionary("/Subtype /Widget");
    onNoPage.replaceKey("/Parent", field);
    // Put first among the kids but on no page: it must not be taken for the place where the field
    // is offered.
    field.getKey("/Kids").insertItem(0, onNoPage);
    mBuilder.Open();

    EXPECT_THAT(Offered(Fields(), 0), IsEmpty());
    EXPECT_THAT(Offered(Fields(), 1), ElementsAre("value"));
    EXPECT_THAT(Offered(Fields(), 2), IsEmpty());
}

TEST_F(DomainsTest, ADamagedFileIsRefusedOrWalkedAndCorrectedToItsEnd)
{
    mBuilder.AddComment(0, "teh", "/Subtype /FreeText");
    // Holds half of a surrogate pair between whole letters.
    mBuilder.AddComment(0, "odd", "/Contents <FEFF00740065 0068 D800 0068>");
    // Ends in a single byte where a unit needs two. The whole units before it are still offered as
    // "teh".
    mBuilder.AddComment(1, "cut", "/Contents <FEFF007400650068 00>");
    mBuilder.AddField(0, "teh");
    QPDFObjectHandle parent = mBuilder.AddDictionary("/FT /Tx /V (teh)");
    mBuilder.AddWidget(0, parent);
    // A second widget on another page, with a name of its own, so that damage can also strike
    // fields spread over pages.
    mBuilder.AddWidget(2, parent, "/T (kid)");
    // Text strings cut in mid-unit or holding half a surrogate pair, on a page of their own. No
    // unit of the text ends in a zero byte, so that units out of step hold no zero unit either.
    constexpr int kTextPage = 2;
    constexpr int kTextStrings = 8;
    std::vector<std::string> texts;
    for (const std::string& bytes : test::Mutations(EncodePDText(u"teh h\U0001F601us"),
                                                    kTextStrings, test::Damage::kTextString)) {
        mBuilder.AddComment(kTextPage, "", "/Contents " + test::HexString(bytes));
        // The host's own decoder says what each string should read as; one that decodes to nothing
        // is not expected to be offered.
        if (const std::string text = Utf8FromPDText(bytes); !text.empty())
            texts.push_back(text);
    }
    const std::string valid = test::ReadFile(mBuilder.Write("valid.pdf"));

    OpenView(test::HomeFolder() / "valid.pdf");
    EXPECT_THAT(Offered(Comments(), 1), ElementsAre("teh"));
    EXPECT_EQ(Offered(Comments(), kTextPage), texts);
    CloseView(ActiveView());
    const std::filesystem::path file = test::HomeFolder() / "damaged.pdf";
    int opened = 0;
    for (const std::string& bytes : test::Mutations(valid, 200, test::Damage::kInPlace)) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        test::WriteFile(file, bytes);
        try {
            OpenView(file);
        } catch (const Error&) {
            // Refusing the file is a fair outcome. Only files that open are walked.
            continue;
        }
        ++opened;
        for (SpellCheckParam* domain : {&Comments(), &Fields()}) {
            for (int page = 0; page < int(ActiveView()->document.pages.size()); ++page) {
                int items = 0;
                for (Start(*domain, page); Next(*domain); ++items) {
                    // An eleventh item on one page is taken as a walk that goes round without end.
                    ASSERT_LT(items, 10);
                    const std::u16string whole = domain->text->units;
                    // The answer is not checked, since a damaged item may refuse the change. What
                    // counts is that the walk goes on to its end.
                    Change(*domain, whole, whole.substr(0, 1), u"the");
                }
            }
        }
        CloseView(ActiveView());
    }
    // Without this the test would pass even if every damaged file had been refused.
    EXPECT_GT(opened, 0);
}

TEST_F(DomainsTest, FieldsApplyOnlyToADocumentWithAForm)
{
    const auto applies = [](SpellCheckParam& domain) {
        domain.document = ActiveView();
        return TryPlugIn(domain.enableProc, &domain);
    };
    // No document is open yet, so not even comments apply.
    EXPECT_FALSE(applies(Comments()));
    mBuilder.Open("form.pdf");
    EXPECT_TRUE(applies(Fields()));
    // The builder is changed and opened once more, so the second file differs from the first only
    // in its missing form.
    mBuilder.Pdf().getRoot().removeKey("/AcroForm");
    mBuilder.Open("plain.pdf");
    EXPECT_FALSE(applies(Fields()));
    EXPECT_TRUE(applies(Comments()));
}

TEST_F(DomainsTest, ChangesOnlyTheLentRangeOfTheDocumentsOwnText)
{
    const auto utf16 = [](std::u16string_view units) {
        return "\xFE\xFF" + BigEndianFromUtf16(units);
    };
    // The string as stored, the text as the checker lends it with each line end as one \n, the
    // word and its replacement, and the string expected afterwards.
    struct Case {
        std::string own;
        std::u16string lent, word, replacement;
        std::string stored;
    };
    // The lent range has to be mapped to the stored text: "teh" is at 4 to 7 in "one\nteh\n" but
    // at 5 to 8 in "one\r\nteh\r\n". Line ends outside the range keep their form, and deleting
    // "one\n" takes both characters of \r\n. The omega has no place in the single-byte encoding,
    // so that whole string is stored anew as UTF-16, still with its \r.
    const Case cases[] = {
        {"one\rteh\rend", u"one\nteh\nend", u"teh", u"the", "one\rthe\rend"},
        {"one\r\nteh\r\n", u"one\nteh\n", u"teh", u"the", "one\r\nthe\r\n"},
        {"one\n\rteh\r\rend", u"one\nteh\n\nend", u"teh", u"the", "one\n\rthe\r\rend"},
        {"one\r\ntwo", u"one\ntwo", u"one\n", u"", "two"},
        {"caf\xE9\rteh", u"caf\u00E9\nteh", u"teh", u"th\u00E9 \u03A9",
         utf16(u"caf\u00E9\rth\u00E9 \u03A9")},
        {utf16(u"Zo\u00EB\r\nteh"), u"Zo\u00EB\nteh", u"teh", u"the", utf16(u"Zo\u00EB\r\nthe")},
        // A document whose text went its own way takes the one that the user saw corrected.
        {"other\rteh", u"one\nteh", u"teh", u"the", "one\nthe"},
    };
    for (const Case& item : cases)
        mBuilder.AddComment(0, "", "/Contents " + QPDFObjectHandle::newString(item.own).unparse());
    mBuilder.Open();

    Start(Comments(), 0);
    // The comments were added in the order of the cases, so one index serves for both.
    for (int index = 0; const Case& item : cases) {
        ASSERT_TRUE(Next(Comments()));
        EXPECT_TRUE(Change(Comments(), item.lent, item.word, item.replacement));
        EXPECT_EQ(Annotation(0, index++).getKey("/Contents").getStringValue(), item.stored)
            << Utf8FromUtf16(item.lent);
    }
}

TEST_F(DomainsTest, KeepsTheExactValueOfATextWhoseEditWasUndone)
{
    mBuilder.AddComment(0, "one\r\ntwo\r");
    const QVDoc view = mBuilder.Open();
    Start(Comments(), 0);
    ASSERT_TRUE(Next(Comments()));

    // The lent text differs from the stored one only in its line ends. Writing it would lose the
    // \r\n and mark the document as changed.
    EXPECT_TRUE(Lend(Comments(), Comments().completionProc, u"one\ntwo\n"));
    EXPECT_FALSE(HasUnsavedChanges(view->document));
}

TEST_F(DomainsTest, DropsWhateverWouldStillShowACommentsOldWord)
{
    // The flag tells whether /AP survives. A free text and a line with a caption draw their
    // contents, so their old appearance would still show "teh"; a plain line and a stamp do not.
    // The rich text in /RC repeats the contents and goes in each case.
    const std::pair<std::string, bool> keepsAppearance[] = {
        {"/Subtype /FreeText", false},
        {"/Subtype /Line /Cap true", false},
        {"/Subtype /Line", true},
        {"/Subtype /Stamp", true},
    };
    for (const auto& [entries, keeps] : keepsAppearance)
        mBuilder.AddComment(0, "teh", entries + " /RC (teh) /AP << >>");
    mBuilder.Open();
    CorrectAll(Comments());

    for (int index = 0; const auto& [entries, keeps] : keepsAppearance) {
        QPDFObjectHandle comment = Annotation(0, index++);
        EXPECT_EQ(comment.hasKey("/AP"), keeps) << entries;
        EXPECT_FALSE(comment.hasKey("/RC")) << entries;
    }
}

TEST_F(DomainsTest, CorrectsAFieldInAllOfItsWidgetsAndInNoOtherField)
{
    QPDFObjectHandle field = mBuilder.AddDictionary("/FT /Tx /T (name) /V (teh) /RV (teh)");
    mBuilder.AddWidget(0, field, "/AP << >>");
    // Holds a copy of the value of its own, which must be corrected along with that of the field.
    mBuilder.AddWidget(1, field, "/AP << >> /V (teh)");
    // Two kids with names of their own are two fields that merely inherit one value. Correcting
    // the editable one must leave the read-only one at "teh".
    QPDFObjectHandle shared = mBuilder.AddDictionary("/FT /Tx /T (shared) /V (teh)");
    mBuilder.AddWidget(0, shared, "/T (editable) /AP << >>");
    mBuilder.AddWidget(2, shared, "/T (locked) /Ff 1 /AP << >>");
    const QVDoc view = mBuilder.Open();
    // Steps through page 0 only, yet the widget on page 1 must change with its field.
    CorrectAll(Fields());

    EXPECT_THAT(test::TextsOf(view), ElementsAre("the", "the", "the", "teh"));
    EXPECT_FALSE(Annotation(0, 0).getKey("/Parent").hasKey("/RV"));
    // The host draws the widgets anew when it writes the file.
    for (QPDFObjectHandle widget : {Annotation(0, 0), Annotation(0, 1), Annotation(1, 0)})
        EXPECT_TRUE(widget.hasKey("/AP"));
    QPDFObjectHandle form = view->document.store.Pdf().getRoot().getKey("/AcroForm");
    EXPECT_FALSE(form.hasKey("/NeedAppearances"));
}

TEST_F(DomainsTest, CompletionMakesGoodAChangeThatRanOutOfMemory)
{
    mBuilder.AddField(0, "teh end");
    size_t failing = 1;
    // Round n opens the document afresh and fails the n-th allocation of the change, until a
    // change gets through.
    for (;; ++failing) {
        CloseAllViews();
        const QVDoc view = mBuilder.Open();
        Start(Fields(), 0);
        ASSERT_TRUE(Next(Fields()));
        if (Change(Fields(), u"teh end", u"teh", u"the", failing))
            break;

        // A change that fails leaves nothing half done. The completion call then brings the whole
        // corrected text and has to store it by itself.
        EXPECT_FALSE(HasUnsavedChanges(view->document));
        EXPECT_TRUE(Lend(Fields(), Fields().completionProc, u"the end"));
        EXPECT_THAT(test::TextsOf(view), ElementsAre("the end"));
    }
    // Shows that at least one failure was really tried.
    EXPECT_GT(failing, 1u);
}

} // namespace
