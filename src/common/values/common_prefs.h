// The preferences of spell checking that other parts of the host share: whether misspelled words
// are underlined while the user types, and in which colour. They are read on first use, and stored
// when the object is destroyed.
#pragma once

#include "common/values/agg.h"

enum PIPref : int32_t {
    kPIPrefSpellUnderline = 0, ///< a `QSBool`; true by default
    kPIPrefSpellColor = 1      ///< a `PDColorValueRec`; red by default
};

class CCommonPrefs {
public:
    CCommonPrefs() = default;
    CCommonPrefs(const CCommonPrefs&) = delete;
    CCommonPrefs& operator=(const CCommonPrefs&) = delete;
    ~CCommonPrefs();

    /// Both are false, and do nothing, for an unknown preference.
    bool Get(PIPref preference, void* out);
    bool Set(PIPref preference, const void* in);

private:
    static CAgg GetDefaults();
    void LoadPrefs();
    void SavePrefs();

    bool SpellUnderlineGet();
    void SpellUnderlineSet(bool underline);
    PDColorValueRec SpellUnderlineColorGet();
    void SpellUnderlineColorSet(const PDColorValueRec& color);

    bool mDirty = false;
    bool mLoaded = false;
    CAgg mTree;
};
