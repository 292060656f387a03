// A row of the page's dictionary list: a dictionary, and whether it takes part in checking. The
// row shows that as "<X> " or "< > " before the dictionary's name.
#pragma once

#include "common/text.h"
#include "ui/framework/base_list.h"

class CZDMSpellPrefs;

class CDictionaryEntry : public BaseZDMEntry {
public:
    /// The row's list owns the object from then on.
    CDictionaryEntry(IZDMEntry entry, CZDMSpellPrefs* owner, uint16_t language, CQSText name,
                     bool checked);

    /// The object of a row, or null.
    static CDictionaryEntry* Of(IZDMEntry entry);
    ~CDictionaryEntry() override;

    uint16_t GetLanguage() const { return mLanguage; }
    const CQSText& GetName() const { return mName; }
    bool IsChecked() const { return mChecked; }
    void SetCheck(bool checked);

    void Draw(IZDMDrawer drawer) override;
    /// A press left of the name, or the space key, toggles the check mark.
    bool Track(IZDMTracker tracker) override;

private:
    /// The width of the check mark at the start of a row.
    static constexpr int32_t kCheckMarkWidth = 20;

    CZDMSpellPrefs* mOwner;
    uint16_t mLanguage;
    CQSText mName;
    bool mChecked = false;
};
