// How the page is made, set up, saved and taken down.
#include "ui/spell_prefs/panel.h"

#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "spelling/speller.h"
#include "ui/framework/zdm_utils.h"
#include "ui/spell_prefs.h"
#include "ui/spell_prefs/dictionary_entry.h"
#include "ui/spell_prefs/item_ids.h"
#include "ui/upcalls.h"

using namespace spell_prefs;

CZDMSpellPrefs* sCZDMSpellPrefs = nullptr;

void initSpellPrefs()
{
    if (!sCZDMSpellPrefs)
        sCZDMSpellPrefs = new CZDMSpellPrefs();
}

void termSpellPrefs()
{
    delete std::exchange(sCZDMSpellPrefs, nullptr);
}

bool EnumUserDictionaryOrder(DictionaryOrderProc proc, void* data)
{
    return !sCZDMSpellPrefs || sCZDMSpellPrefs->EnumUserDictionaryOrder(proc, data);
}

CZDMSpellPrefs::CZDMSpellPrefs() : CQuilZDMPrefsPanel(IDS_SPELLPREFS_TITLE, kLayout, Spelling_K) {}

CZDMSpellPrefs::~CZDMSpellPrefs()
{
    Boundary([this] { DestroySelf(); });
}

void CZDMSpellPrefs::InitSelf()
{
    const IZDMItem list = GetItem(kDictionaries);
    if (!list)
        return;
    mInitialising = true;

    if (!mCommonPrefs)
        mCommonPrefs = std::make_unique<CCommonPrefs>();
    // Taken anew, as the speller of an earlier load may have been ended since.
    mSpeller = SpellerGet();
    mNumDictionaries = mSpeller ? mSpeller->numDictionaries() : 0;

    for (auto [button, id] :
         {std::pair{&mUp, kUp}, {&mDown, kDown}, {&mCheck, kCheck}, {&mUnCheck, kUnCheck}}) {
        if (!*button)
            *button = std::make_unique<CPrefButtonItem>(GetItem(id), this);
    }

    mCommonPrefs->Get(kPIPrefSpellUnderline, &mUnderline);
    ZDMItemSetBooleanValue(GetItem(kUnderline), mUnderline);
    mUnderlineBox = std::make_unique<CPrefCheckBoxItem>(GetItem(kUnderline), this);

    mCommonPrefs->Get(kPIPrefSpellColor, &mUnderlineColor);
    const QVColorWellDescRec well{sizeof(QVColorWellDescRec),
                                  GetItem(kColorWell),
                                  mUnderlineColor,
                                  0,
                                  kQVColorWellVersion,
                                  0,
                                  this};
    mColorWell = QVColorWellNew(&well);
    if (mColorWell)
        EnableColor(mUnderline);

    mDictionaryList = std::make_unique<CPrefListItem>(list, this);
    ZDMListSetFlags(Rows(), ZDMListGetFlags(Rows()) | kZDMListEntriesTakeInput);

    LoadDictionaryNames(mDictionaryList.get());
    LoadDictionaryOrder();
    SelectEntry(mDictionaryList.get(), 0, true);
    ButtonState();

    // The host's information icon beside the hint. A drawer of an earlier load goes first.
    mIconDrawer.reset();
    mIconDrawer = std::make_unique<CZDMIconDrawer>(GetItem(kHintIcon));
    mIconDrawer->SetViewerIcon(kInformationIcon, true);

    ZDMUtils::SetItemText(GetItem(kHint), IDS_HINT_PREFERENCE);
    mInitialising = false;
}

void CZDMSpellPrefs::Save()
{
    mUnderline = ZDMItemGetBooleanValue(GetItem(kUnderline));
    if (!mCommonPrefs)
        mCommonPrefs = std::make_unique<CCommonPrefs>();
    mCommonPrefs->Set(kPIPrefSpellUnderline, &mUnderline);
    if (mColorWell) {
        QVColorWellGetColor(mColorWell, &mUnderlineColor, 0);
        mCommonPrefs->Set(kPIPrefSpellColor, &mUnderlineColor);
    }
    SaveDictionaryOrder();
    SpellerHFTReset();
}

void CZDMSpellPrefs::DestroySelf()
{
    // The host destroys the well with its item. Every call left here is one that does nothing
    // once the suites are gone, and each object is gone after the first run.
    mColorWell = nullptr;
    mUnderlineBox.reset();
    mDictionaryList.reset();
    mUp.reset();
    mDown.reset();
    mCheck.reset();
    mUnCheck.reset();
    while (!mEntries.empty())
        delete *mEntries.begin();
    // That writes the common preferences.
    mCommonPrefs.reset();
    mSpeller = nullptr;
    mNumDictionaries = 0;
}

bool CZDMSpellPrefs::NotifyCheckBox(IZDMNotifier notifier)
{
    if (notifier.GetItem().GetID() == kUnderline)
        EnableColor(ZDMItemGetBooleanValue(GetItem(kUnderline)));
    return true;
}

void CZDMSpellPrefs::EnableColor(bool enable)
{
    ZDMItemEnable(GetItem(kColorWell), enable);
    ZDMItemEnable(GetItem(kColorLabel), enable);
}
