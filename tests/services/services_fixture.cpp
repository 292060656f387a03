/*
 * Installs three tiny dictionaries, brings the library up on them, and turns what its selectors
 * and scripts answer into UTF-8 strings that a test can compare. The set-up has two stages: the
 * early one stops once the tables are exported, and the full one goes on to import, register and
 * initialise. Blocks that a selector hands out are freed here, so tests never free them by hand.
 */
#include "services/services_fixture.h"

#include "host/core/plug_ins.h"
#include "host/text/pd_text.h"
#include "host/text/texts.h"
#include "support/dictionaries.h"

#include <iomanip>
#include <span>

HFT TableOf(SpellTable)
{
    // Looked up once and kept for the process, so the first call must come after the tables are
    // exported.
    static const HFT table = FindHostTable(AtomFromString(SpellTableName), SpellTableVersion);
    return table;
}

namespace test {

std::string PDText(const std::string& text)
{
    // This zero and the one that `c_str()` adds make the two zero bytes that end a UTF-16 text.
    return quilhost::PDTextFromUtf8(text) + '\0';
}

Owned<QSText, QSTextDestroy> Text(const std::string& text)
{
    return Owned<QSText, QSTextDestroy>(quilhost::NewTextFromUtf8(text));
}

List::~List()
{
    // Relies on `count` matching `items`: a count above zero beside a null array would be walked
    // all the same.
    for (char* item : std::span(items, count))
        QSMemFree(item);
    QSMemFree(items);
}

Strings List::Read() const
{
    Strings strings;
    for (const char* item : std::span(items, count))
        strings.push_back(quilhost::Utf8FromPDText(quilhost::PDTextAt(item)));
    return strings;
}

bool IsCorrect(const std::string& word, const std::vector<const char*>& names, QVDoc doc)
{
    return SpellCheckWord(doc, PDText(word).c_str(), names.data(), int32_t(names.size()), nullptr,
                          nullptr);
}

Strings Hyphenated(QVDoc doc, QSText word, const std::vector<const char*>& names)
{
    HyphenationRecord** records = nullptr;
    const int32_t count =
        SpellHyphenateWord(doc, word, names.data(), int32_t(names.size()), &records);
    Strings points;
    for (HyphenationRecord* record : std::span(records, count)) {
        points.push_back(quilhost::Utf8Of(record->before) + '-' + quilhost::Utf8Of(record->after));
        QSTextDestroy(record->before);
        QSTextDestroy(record->after);
        QSMemFree(record);
    }
    QSMemFree(records);
    return points;
}

Script::Script(QVDoc document, bool privileged)
    : mContext(quilhost::OpenContext({document, privileged, &mConsole}))
{
}

std::string Script::operator()(const std::string& source)
{
    std::ostringstream program;
    // `std::quoted` escapes only quotation marks and backslashes, so `source` must be a single
    // line.
    program << "try { console.log(JSON.stringify(eval(" << std::quoted(source) << "))) }"
            << "catch (e) { console.log('error', e.code || e) }";
    mConsole.str("");
    quilhost::RunScript(mContext, program.str(), "test.js");
    const std::string line = mConsole.str();
    // Drops the line end that `console.log` writes.
    return line.substr(0, line.size() - 1);
}

void Script::Expect(std::initializer_list<std::pair<const char*, const char*>> steps)
{
    for (const auto& [source, value] : steps)
        EXPECT_EQ((*this)(source), value) << source;
}

void EarlyServicesTest::SetUp()
{
    InstallDictionary(mInstalled, "en_US", "the\nhand\nhard\nhouse\nspelling\nradio\n");
    InstallDictionary(mInstalled, "fr_FR", "maison\ncœur\nradio\n");
    InstallDictionary(mInstalled, "es_ES", "casa\nniño\nradio\n");
    // The pattern allows a break between two l's: "spelling" gives "spel-ling".
    WriteFile(mInstalled / "hyph_en_US.dic", "UTF-8\nl1l\n");
    setenv("DICPATH", mInstalled.c_str(), 1);

    LibraryTest::SetUp();
    ASSERT_TRUE(quilhost::ExportTables());
    gKVHFT = FindHostTable(AtomFromString(KVTableName), KVTableVersion);
}

void ServicesTest::SetUp()
{
    EarlyServicesTest::SetUp();
    ASSERT_TRUE(quilhost::ImportAndRegister());
    ASSERT_TRUE(quilhost::InitialisePlugIns());
}

} // namespace test
