#include "ui/spell_prefs/dictionary_entry.h"

#include "ui/framework/zdm_utils.h"
#include "ui/spell_prefs/panel.h"

CDictionaryEntry::CDictionaryEntry(IZDMEntry entry, CZDMSpellPrefs* owner, uint16_t language,
                                   const CQSText& name, bool checked)
    : BaseZDMEntry(entry, owner), mOwner(owner), mLanguage(language), mName(name)
{
    SetCheck(checked);
}

CDictionaryEntry* CDictionaryEntry::Of(IZDMEntry entry)
{
    return entry ? static_cast<CDictionaryEntry*>(ObjectOf(entry)) : nullptr;
}

void CDictionaryEntry::SetCheck(bool checked)
{
    mChecked = checked;
    ZDMUtils::SetQSText(GetEntry(), CQSText(checked ? u"<X> " : u"< > ") + mName);
}

void CDictionaryEntry::Draw(IZDMDrawer drawer)
{
    const StZDMResourceContext resources;
    BaseZDMEntry::Draw(drawer);
}

bool CDictionaryEntry::Track(IZDMTracker tracker)
{
    ZDMPoint point{};
    ZDMTrackerGetPoint(tracker, &point);
    const bool onCheckMark =
        ZDMTrackerGetAction(tracker) == kZDMActionPointerPress && point.x < kCheckMarkWidth;
    if (!onCheckMark && !tracker.IsKeyStroke(kZDMKeySpace))
        return BaseZDMEntry::Track(tracker);

    SetCheck(!mChecked);
    return false;
}
