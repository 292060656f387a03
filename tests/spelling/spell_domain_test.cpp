/*
 * Drives the registry that walks texts out of registered domains and hands corrections back to
 * them. The first group of tests registers Domain records, whose procedures serve fixed texts and
 * note what they receive; reset starts a walk, getNextBufferFromDomain steps through it, and
 * change and commitSpellChanges go to the domain whose text came last. The fixture owns the
 * records, which can vanish in the middle of a walk. The last test loads real domains and walks
 * damaged documents, comparing the scanner's words with a simple search of the same text.
 */
#include "spelling/spell_domain.h"

#include "common/characters.h"
#include "host/core/environment.h"
#include "host/core/plug_ins.h"
#include "host/documents/views.h"
#include "host/text/pd_text.h"
#include "host/text/texts.h"
#include "hostapi/boundary.h"
#include "spelling/conversions.h"
#include "spelling/scanner.h"
#include "spelling/spelling_fixture.h"
#include "support/documents.h"
#include "support/mutations.h"

#include <list>
#include <map>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEverything = "All comments and form fields";
constexpr const char* kGenericTitle = "&In Comments and Form Fields...";

/// Yields fixed texts page by page, and notes what it is handed back.
struct Domain : SpellCheckParam {
    Domain(std::string_view domainName, std::map<int32_t, Strings> texts, uint16_t domainVersion)
        : SpellCheckParam(), pages(std::move(texts)), title(Text(std::string(domainName)))
    {
        version = domainVersion;
        flags = kSpellDomainInWalk;
        // copy writes no terminator. A shorter name ends at the zeros that the value-initialised
        // base leaves, and a name of full size has no terminator at all.
        domainName.copy(name, sizeof name);
        menuTitle = title;
        // The record holds plain function pointers, so these lambdas capture nothing and find
        // their Domain through Of.
        enableProc = [](SpellCheckParam* self) -> QSBool { return Of(self).applies; };
        getTextProc = [](SpellCheckParam* self) -> QSBool { return Of(self).Yield(); };
        changeProc = [](SpellCheckParam* self) -> QSBool {
            Of(self).received.push_back(Utf8(self->wholeText) + ' ' + std::to_string(self->start) +
                                        '-' + std::to_string(self->end) + ' ' +
                                        Utf8(self->replacement));
            return true;
        };
        completionProc = [](SpellCheckParam* self) -> QSBool {
            // HostBlock takes over the bytes and frees them on return. They are null for the
            // versions that receive their correction in wholeText.
            const HostBlock<char> bytes(self->correctedBytes);
            Of(self).received.push_back(bytes ? "bytes " + Utf8(ToText(bytes.get()))
                                              : Utf8(self->wholeText));
            return true;
        };
    }

    static Domain& Of(SpellCheckParam* record) { return static_cast<Domain&>(*record); }

    bool Yield()
    {
        Strings& items = pages[page];
        if (itemCounter >= std::ssize(items))
            return false;
        // Version 1 reads bytes, which stay owned by pages; later versions read a text, which item
        // keeps alive after the call returns.
        if (version == kSpellDomainVersion1)
            textBytes = items[itemCounter].data();
        else
            text = item = CQSText(OwnedText(quilhost::NewTextFromUtf8(items[itemCounter])));
        return true;
    }

    std::map<int32_t, Strings> pages;
    bool applies = true;
    CQSText title;
    CQSText item;
    Strings received;
};

class SpellDomainTest : public PlugInTest {
protected:
    void SetUp() override
    {
        PlugInTest::SetUp();
        mDoc = PdfBuilder(3).Open();
        mRegistry = SpellDomainGet();
    }

    void TearDown() override
    {
        mDomains.clear();
        PlugInTest::TearDown();
    }

    Domain& Add(std::string_view name, std::map<int32_t, Strings> pages = {},
                uint16_t version = kSpellDomainVersion3)
    {
        Domain& domain = mDomains.emplace_back(name, std::move(pages), version);
        EXPECT_TRUE(mRegistry->addDomain(&domain));
        return domain;
    }

    /// Frees the record too, so that any later use of it is caught.
    void Remove(Domain& domain)
    {
        EXPECT_TRUE(mRegistry->removeDomain(&domain));
        mDomains.remove_if([&](const Domain& held) { return &held == &domain; });
    }

    std::string Next(const char* name = kEverything) const
    {
        // Starts with text in it, so a call that yields nothing must also clear it.
        const CEStr text = Word("left over");
        const bool yielded = mRegistry->getNextBufferFromDomain(name, text);
        EXPECT_EQ(yielded, !EStrIsNull(text));
        return Utf8(text);
    }

    Strings Rest() const
    {
        Strings texts;
        for (std::string text; !(text = Next()).empty();)
            texts.push_back(text);
        return texts;
    }

    std::string MenuTitle() const
    {
        CQSText title;
        mRegistry->getMenuTitle(mDoc, title);
        return Utf8(title);
    }

    QVDoc mDoc = nullptr;
    ISpellDomain* mRegistry = nullptr;
    // A list, because the registry is given the records' addresses and these must hold while other
    // records come and go.
    std::list<Domain> mDomains;
};

TEST_F(SpellDomainTest, WalksTheDomainsPageByPageFromThePageShown)
{
    const Domain& comments = Add("Comments", {{0, {"c0"}}, {1, {"c1", "c1 too"}}});
    Add("Fields", {{0, {"f0"}}, {1, {"f1"}}, {2, {"f2"}}});
    // The walk starts on page 1, goes on to page 2 and then round to page 0, with the domains in
    // order of registration on a page. The view follows along and returns to page 1 at the end.
    mDoc->pageView.page = 1;
    mRegistry->reset();

    EXPECT_THAT((Strings{Next(), Next(), Next(), Next()}), ElementsAre("c1", "c1 too", "f1", "f2"));
    EXPECT_EQ(mDoc->pageView.page, 2);
    EXPECT_EQ(comments.document, mDoc);
    EXPECT_THAT(Rest(), ElementsAre("c0", "f0"));
    EXPECT_EQ(mDoc->pageView.page, 1);
    EXPECT_THAT(Rest(), IsEmpty());

    EXPECT_EQ(comments.flags, kSpellDomainInWalk | kSpellDomainStart);
    mRegistry->resetSpellStartFlag();
    EXPECT_EQ(comments.flags, kSpellDomainInWalk);
}

TEST_F(SpellDomainTest, PassesOverWhatDoesNotTakePartOrHasNoText)
{
    Add("Apart", {{0, {"apart"}}}).flags = 0;
    Add("Disabled", {{0, {"disabled"}}}).applies = false;
    Add("Raising").getTextProc = [](SpellCheckParam*) -> QSBool { RaiseToCaller(kQSErrorFailed); };
    // With version 3 an empty text ends the domain's page, so what follows it is not read. Version
    // 1 below passes over empty texts, and over one whose only unit is zero, and goes on.
    Add("Empty", {{0, {"", "after the empty one"}}});
    const std::string noUnits("\xFE\xFF\0\0", 4);
    Add("Old", {{0, {"old", "", noUnits, "after the empty ones"}}}, kSpellDomainVersion1);
    Add("Last", {{0, {"last"}}});
    mRegistry->reset();

    EXPECT_THAT(Rest(), ElementsAre("old", "after the empty ones", "last"));
    mRegistry->reset();
    // Asked for by name, a domain yields although its flags keep it out of the common walk.
    EXPECT_EQ(Next("Apart"), "apart");
    EXPECT_EQ(Next("Unknown"), "");
}

TEST_F(SpellDomainTest, LosesNoTextToZerosOrLanguageEscapes)
{
    using namespace std::string_literals;
    const std::string escape = "\u001B\u656E\u001B"; // The two bytes of U+656E spell "en".
    const Strings items = {"\0first"s, escape, escape + escape, escape + "head\0tail"s, "last"};
    Add("Odd", {{0, items}});
    mRegistry->reset();
    // A zero turns into a space and escapes vanish. The two texts made of escapes alone are passed
    // over and do not end the walk.
    EXPECT_THAT(Rest(), ElementsAre(" first", "head tail", "last"));
}

TEST_F(SpellDomainTest, HandsCorrectionsToTheDomainThatYieldedTheText)
{
    const Domain& old = Add("Old", {{0, {"teh"}}}, kSpellDomainVersion1);
    const Domain& recent = Add("Recent", {{0, {"0123456789"}}});
    mRegistry->reset();

    Next();
    EXPECT_TRUE(mRegistry->change(kEverything, Word("teh"), Text("the"), 0, 3));
    EXPECT_TRUE(mRegistry->commitSpellChanges(kEverything, Word("thé")));
    // Version 1 is told nothing of the single change, though change answers true, and gets the
    // whole corrected text as bytes.
    EXPECT_THAT(old.received, ElementsAre("bytes thé"));

    const CEStr text = Word(Next());
    // The text has ten characters. An end before the start is raised to it, so 5 and 2 give 5-5,
    // while -1 and 40 are cut to 0-10.
    for (const auto& [start, end] : {std::pair(5, 2), {-1, 40}, {2, 4}})
        EXPECT_TRUE(mRegistry->change(kEverything, text, Text("x"), start, end));
    EXPECT_TRUE(mRegistry->commitSpellChanges(kEverything, Word("слово")));
    EXPECT_THAT(recent.received,
                ElementsAre("0123456789 5-5 x", "0123456789 0-10 x", "0123456789 2-4 x", "слово"));
    EXPECT_EQ(recent.wholeText, nullptr);

    Rest();
    EXPECT_FALSE(mRegistry->commitSpellChanges(kEverything, text));
}

TEST_F(SpellDomainTest, KeepsItsPlaceWhenDomainsAreRemovedInMidWalk)
{
    Domain& first = Add("First", {{0, {"a"}}});
    Domain& second = Add("Second", {{0, {"b1", "b2", "b3"}}});
    const Domain& third = Add("Third", {{0, {"c"}}, {1, {"c on the next page"}}});
    Domain& fourth = Add("Fourth", {{0, {"d1", "d2"}}});
    mRegistry->reset();

    EXPECT_THAT((Strings{Next(), Next()}), ElementsAre("a", "b1"));
    // Removing a domain ahead of the current one must not move the walk: b2 still follows b1.
    Remove(first);
    EXPECT_EQ(Next(), "b2");
    Remove(second);
    // The domain that yielded b2 is gone. Its correction is refused and must not land with Third,
    // the next in line.
    EXPECT_FALSE(mRegistry->commitSpellChanges(kEverything, Word("b2")));
    EXPECT_THAT(third.received, IsEmpty());
    EXPECT_THAT((Strings{Next(), Next()}), ElementsAre("c", "d1"));
    Remove(fourth);
    EXPECT_THAT(Rest(), ElementsAre("c on the next page"));
}

TEST_F(SpellDomainTest, LetsADomainFreeItselfInItsOwnProcedure)
{
    // Static because a SpellDomainProc is a plain pointer and its lambda cannot capture this.
    static std::function<void(Domain&)> sRemove;
    sRemove = [this](Domain& domain) { Remove(domain); };
    // The record is freed while its own procedure runs, so after the procedure returns the
    // registry must not read it again.
    const SpellDomainProc leave = [](SpellCheckParam* self) -> QSBool {
        sRemove(Domain::Of(self));
        return true;
    };
    Add("When asked").enableProc = leave;
    Add("When read").getTextProc = leave;
    Add("When changed", {{0, {"one", "two"}}}).changeProc = leave;
    Add("Staying", {{0, {"three"}}});
    mRegistry->reset();

    EXPECT_EQ(Next(), "one");
    mRegistry->change(kEverything, Word("one"), Text("x"), 0, 1);
    EXPECT_THAT(Rest(), ElementsAre("three"));
}

TEST_F(SpellDomainTest, EndsTheWalkWhenResetWithoutADocument)
{
    Add("Comments", {{0, {"one", "two"}}});
    mRegistry->reset();
    EXPECT_EQ(Next(), "one");

    // A reset without a document must end the walk outright: opening another document afterwards
    // does not bring "two" back.
    quilhost::CloseView(mDoc);
    mRegistry->reset();
    PdfBuilder().Open("another.pdf");
    EXPECT_THAT(Rest(), IsEmpty());
}

TEST_F(SpellDomainTest, TitlesTheMenuAfterTheOnlyDomainThatApplies)
{
    EXPECT_FALSE(mRegistry->enabled(mDoc));
    EXPECT_EQ(MenuTitle(), kGenericTitle);

    Domain& comments = Add("Comments");
    Add("Older", {}, kSpellDomainVersion2);
    EXPECT_TRUE(mRegistry->enabled(mDoc));
    EXPECT_FALSE(mRegistry->enabled(nullptr));
    // Older applies too, but version 2 does not count for the title, so Comments is alone.
    EXPECT_EQ(MenuTitle(), "Comments");

    Domain& fields = Add("Fields");
    EXPECT_EQ(MenuTitle(), kGenericTitle);
    comments.applies = false;
    EXPECT_EQ(MenuTitle(), "Fields");
    fields.menuTitle = nullptr;
    EXPECT_EQ(MenuTitle(), kGenericTitle);
}

TEST_F(SpellDomainTest, RegistersKnownVersionsAndRemovesOnlyTheLatest)
{
    Domain& domain = Add("Twice", {}, kSpellDomainVersion2);
    // Removal is refused while the record says version 2, and granted below once it says 3.
    EXPECT_FALSE(mRegistry->removeDomain(&domain));
    for (const uint16_t version : {0, 4}) {
        domain.version = version;
        EXPECT_FALSE(mRegistry->addDomain(&domain));
    }
    EXPECT_FALSE(mRegistry->addDomain(nullptr));
    EXPECT_FALSE(mRegistry->removeDomain(nullptr));

    domain.version = kSpellDomainVersion3;
    EXPECT_TRUE(mRegistry->addDomain(&domain));
    // Two registrations of the same record and the entry for all comments and fields make 3; one
    // removal takes away one registration.
    EXPECT_EQ(mRegistry->numDomains(), 3);
    EXPECT_TRUE(mRegistry->removeDomain(&domain));
    EXPECT_EQ(mRegistry->numDomains(), 2);
}

TEST_F(SpellDomainTest, NamesItsDomainsWithoutReadingPastAFullName)
{
    // The name fills the field, leaving no room for a terminator.
    const std::string full(kSpellDomainNameSize, 'n');
    Add(full, {{0, {"found"}}});
    EXPECT_EQ(Next(full.c_str()), "found");

    char** names = nullptr;
    int32_t count = 0;
    ASSERT_TRUE(mRegistry->domainNames(&names, &count));
    EXPECT_THAT(TakeStrings(names, count), ElementsAre(kEverything, full));

    Add("Bücher").applies = false;
    RecordScriptStrings();
    EXPECT_THAT(ScriptStrings(mRegistry->kvvDomainNames(nullptr).get(), 3),
                ElementsAre(kEverything, full, "Bücher"));
    EXPECT_TRUE(mRegistry->addNamesToList(List()));
    // A domain that does not apply is still listed, with "-" before its name.
    EXPECT_THAT(TakeRows(), ElementsAre(std::string("*") + kEverything, full, "-Bücher"));
}

/// What the scanner hands out to be checked.
Strings Words(const _EStrRec* text)
{
    Strings words;
    Scanner scanner(text, 0, 0);
    while (const CEStr word = scanner.GetNextWord(true))
        words.push_back(Utf8(word));
    return words;
}

/// The runs of lower-case ASCII letters with a space, a lone surrogate or an end of the text on
/// either side: words that the scanner must hand out whatever else the text holds.
Strings BoundedWords(const _EStrRec* text)
{
    const CEStr copy = EStrCopySetEncodingImpl(text, EStrEncoding::kUCS2);
    std::u16string units;
    for (int32_t index = 0; index < EStrGetCharLen(copy); ++index)
        units += EStrCharAt(copy, index);

    const auto isLone = [&](size_t at) {
        const char16_t unit = units[at];
        return IsSurrogate(unit) &&
               !(at + 1 < units.size() && IsSurrogatePair(unit, units[at + 1])) &&
               !(at > 0 && IsSurrogatePair(units[at - 1], unit));
    };
    const auto bounds = [&](size_t at) {
        return at >= units.size() || units[at] == u' ' || isLone(at);
    };
    Strings words;
    for (size_t start = 0; start < units.size();) {
        size_t end = start;
        while (end < units.size() && units[end] >= u'a' && units[end] <= u'z')
            ++end;
        // In "teh h", a surrogate pair and "us zork", only "teh" and "zork" count: "h" is too
        // short and "us" touches a pair, which is no bound.
        if (end - start >= 2 && (start == 0 || bounds(start - 1)) && bounds(end))
            words.push_back(
                Utf8(EStrNewFromUnits(std::u16string_view(units).substr(start, end - start))));
        // The unit at end is no lower-case letter, so the next run can begin behind it at the
        // earliest.
        start = end + 1;
    }
    return words;
}

/// The linked plug-in with the real comments and form fields of Domains.so.
class RealDomainsTest : public PlugInTest {
protected:
    void SetUp() override
    {
        // Both plug-ins are loaded before the host starts, so this replaces the base's SetUp and
        // does not call it.
        LoadLinkedPlugIn();
        quilhost::LoadPlugIn(quilhost::PlugInFolder() / "Domains.so");
        ASSERT_TRUE(mHost.Start());
    }
};

TEST_F(RealDomainsTest, WalksAndCorrectsADamagedDocumentToItsEnd)
{
    PdfBuilder builder(2);
    builder.AddComment(0, "teh hous", "/Subtype /FreeText");
    // Holds a lone surrogate and ends in half a unit.
    builder.AddComment(1, "odd", "/Contents <FEFF00740065 0068 D800 0068 00>");
    builder.AddField(0, "teh");
    builder.AddWidget(1, builder.AddDictionary("/FT /Tx /V (zork) /Ff 4096"), "/T (kid)");
    constexpr int kTextStrings = 6;
    for (const std::string& bytes : Mutations(quilhost::EncodePDText(u"teh h\U0001F601us zork"),
                                              kTextStrings, Damage::kTextString))
        builder.AddComment(1, "", "/Contents " + HexString(bytes));
    const std::string valid = ReadFile(builder.Write("valid.pdf"));

    ISpellDomain* const walk = SpellDomainGet();
    const std::filesystem::path file = HomeFolder() / "damaged.pdf";
    int walked = 0;
    for (const std::string& bytes : Mutations(valid, 150, Damage::kInPlace)) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        WriteFile(file, bytes);
        QVDoc doc = nullptr;
        // Damage may make the file unreadable. Such a file is skipped, and the check behind the
        // loop makes sure that at least one was walked.
        try {
            doc = quilhost::OpenView(file);
        } catch (const std::exception&) {
            continue;
        }
        walk->reset();
        CEStr text(EStrEncoding::kPDFDoc);
        for (int items = 0; walk->getNextBufferFromDomain(kEverything, text); ++items) {
            // A bound of 16 texts, so that a walk without an end fails and does not hang.
            ASSERT_LT(items, 10 + kTextStrings);
            // A superset, since the scanner may also hand out words with other characters in them.
            EXPECT_THAT(Words(text), testing::IsSupersetOf(BoundedWords(text)));
            // Correcting in the middle of the walk makes it go on over a document that has just
            // been changed.
            EXPECT_TRUE(walk->change(kEverything, text, Text("the"), 0, 1));
            EXPECT_TRUE(walk->commitSpellChanges(kEverything, text));
        }
        ++walked;
        quilhost::CloseView(doc);
    }
    EXPECT_GT(walked, 0);
}

} // namespace
} // namespace test
