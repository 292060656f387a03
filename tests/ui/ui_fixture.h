// The plug-in on the real engine with a display of its own, and a domain of texts held in memory.
#pragma once

#include "host/text/texts.h"
#include "hostapi/boundary.h"
#include "spelling/spell_domain.h"
#include "support/dialog_driver.h"
#include "support/documents.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"

namespace test {

class UITest : public PlugInTest {
protected:
    VirtualDisplay mDisplay;
};

/// Offers the texts of a new document. It keeps each change and each final text apart, so that a
/// test can tell whether the two agree.
class MemoryDomain {
public:
    /// The texts of each page, in UTF-8.
    using Pages = std::vector<std::vector<std::string>>;

    explicit MemoryDomain(const Pages& pages)
        : document(PdfBuilder(int(pages.size())).Open()), changed(pages), completed(pages)
    {
        record.enableProc = [](SpellCheckParam*) -> QSBool { return true; };
        record.getTextProc = [](SpellCheckParam* record) -> QSBool { return Of(record).Yield(); };
        record.changeProc = [](SpellCheckParam* record) -> QSBool { return Of(record).Change(); };
        record.completionProc = [](SpellCheckParam* record) -> QSBool {
            return Of(record).Complete();
        };
        SpellDomainGet()->addDomain(&record);
    }
    MemoryDomain(const MemoryDomain&) = delete;
    ~MemoryDomain() { SpellDomainGet()->removeDomain(&record); }

    QVDoc document;
    Pages changed;
    Pages completed;
    int completions = 0;
    SpellCheckParam record = Blank(this);

private:
    static SpellCheckParam Blank(MemoryDomain* domain)
    {
        SpellCheckParam record{};
        record.version = kSpellDomainVersion3;
        record.flags = kSpellDomainInWalk;
        record.name[0] = 'M';
        record.clientData = domain;
        return record;
    }

    static MemoryDomain& Of(SpellCheckParam* record)
    {
        return *static_cast<MemoryDomain*>(record->clientData);
    }

    bool Yield()
    {
        mItem = record.itemCounter;
        if (mItem >= completed[record.page].size())
            return false;
        mText->units = quilhost::Utf16FromUtf8(completed[record.page][mItem]);
        record.text = mText.get();
        return true;
    }

    bool Change()
    {
        std::u16string units(quilhost::UnitsOf(record.wholeText));
        units.replace(record.start, record.end - record.start,
                      quilhost::UnitsOf(record.replacement));
        changed[record.page][mItem] = quilhost::Utf8FromUtf16(units);
        return true;
    }

    bool Complete()
    {
        completed[record.page][mItem] = quilhost::Utf8Of(record.wholeText);
        ++completions;
        return true;
    }

    size_t mItem = 0;
    std::unique_ptr<QSTextRec> mText = std::make_unique<QSTextRec>();
};

inline std::string Repeated(const std::string& text, size_t times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

} // namespace test
