#include "ui/spell_prefs/dictionary_entry.h"

#include "hostapi/boundary.h"
#include "ui/framework/zdm_utils.h"
#include "ui/spell_prefs/panel.h"

#include <utility>

CDictionaryEntry::CDictionaryEntry(IZDMEntry entry, CZDMSpellPrefs* owner, uint16_t language,
                                   CQSText name, bool checked)
    : BaseZDMEntry(entry, owner), mOwner(owner), mLanguage(language), mName(std::move(name))
{
    // Nothing may throw once the entry is bound: the base would destroy the entry, whose destroy
    // procedure would then delete this object a second time. So the name is copied before, as the
    // argument, and only moved here. Without its text the row still counts, and the next move or
    // toggle writes it.
    mChecked = checked;
    Boundary([&] { SetCheck(checked); });
    Boundary([&] { mOwner->EntryMade(this); });
}

CDictionaryEntry::~CDictionaryEntry()
{
    mOwner->EntryGone(this);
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
