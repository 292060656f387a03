#include "common/values/common_prefs.h"

#include "common/values/cabinet.h"
#include "hostapi/boundary.h"

#include <quil/preferences.h>

namespace {

constexpr char kSection[] = "PICommonPrefs";
constexpr char kTreeKey[] = "PICommonPrefs";
/// The flag once more, outside the tree, where the host reads it.
constexpr char kHostFlagKey[] = "SpellingUnderline";

constexpr PDColorValueRec kRed{kPDColorRGB, {kQSFixedOne, 0, 0, 0}};

QSBool& UnderlineIn(CAgg& tree)
{
    return tree["Spelling"]["SpellUnderline"].toQSBool();
}

PDColorValueRec& ColorIn(CAgg& tree)
{
    return tree["Spelling"]["SpellColor"].toPDColorValueRec();
}

} // namespace

CCommonPrefs::~CCommonPrefs()
{
    Boundary([this] {
        LoadPrefs();
        SavePrefs();
    });
}

bool CCommonPrefs::Get(PIPref preference, void* out)
{
    LoadPrefs();
    switch (preference) {
    case kPIPrefSpellUnderline: *static_cast<QSBool*>(out) = SpellUnderlineGet(); return true;
    case kPIPrefSpellColor:
        *static_cast<PDColorValueRec*>(out) = SpellUnderlineColorGet();
        return true;
    }
    return false;
}

bool CCommonPrefs::Set(PIPref preference, const void* in)
{
    LoadPrefs();
    switch (preference) {
    case kPIPrefSpellUnderline: SpellUnderlineSet(*static_cast<const QSBool*>(in)); return true;
    case kPIPrefSpellColor:
        SpellUnderlineColorSet(*static_cast<const PDColorValueRec*>(in));
        return true;
    }
    return false;
}

CAgg CCommonPrefs::GetDefaults()
{
    CAgg tree;
    UnderlineIn(tree) = true;
    ColorIn(tree) = kRed;
    return tree;
}

void CCommonPrefs::LoadPrefs()
{
    if (mLoaded)
        return;

    mTree = GetDefaults();
    if (const OwnedCab cabinet{QVAppGetPrefCab(kSection, kTreeKey)}) {
        CAgg stored;
        QSCab2CAgg(stored, cabinet.get());
        // Shallow: a stored group replaces the default one whole, even when it lacks a key.
        mTree.combine(stored, false);
    }
    // Only now, or a raise above would let the defaults be saved over what is stored.
    mLoaded = true;
}

void CCommonPrefs::SavePrefs()
{
    if (!mDirty)
        return;
    QVAppSetPrefCab(kSection, kTreeKey, CAgg2QSCab(mTree));
    QVAppCommitPrefs(kSection);
}

bool CCommonPrefs::SpellUnderlineGet()
{
    return UnderlineIn(mTree);
}

void CCommonPrefs::SpellUnderlineSet(bool underline)
{
    UnderlineIn(mTree) = underline;
    mDirty = true;
    QVAppSetPrefBool(kSection, kHostFlagKey, underline);
}

PDColorValueRec CCommonPrefs::SpellUnderlineColorGet()
{
    return ColorIn(mTree);
}

void CCommonPrefs::SpellUnderlineColorSet(const PDColorValueRec& color)
{
    ColorIn(mTree) = color;
    mDirty = true;
}
