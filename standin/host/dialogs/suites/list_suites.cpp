#include "host/dialogs/suites/suites.h"

#include "host/dialogs/list.h"
#include "host/dialogs/suites/members.h"

#include <quil/zdm_hierarchy_list.h>
#include <quil/zdm_list.h>

namespace quilhost {
namespace {

constexpr int32_t kNoIndex = -1;

void ProvideLists()
{
    ProvideProcedures<ZDMEntryRef>(ZDMListSetEntryDrawProc, ZDMListSetEntryTrackProc,
                                   ZDMListSetEntryNotifyProc, ZDMListSetEntryDestroyProc,
                                   ZDMListSetUserData, ZDMListGetUserData);
    ProvideMember<&List::OwningItem>(ZDMListGetItem);
    ProvideSetter<&List::flags>(ZDMListSetFlags);
    ProvideMember<&List::flags>(ZDMListGetFlags);
    ProvideMember<&List::Insert>(ZDMListInsertEntry);
    ProvideMember<&List::DestroyAt>(ZDMListRemoveEntry);
    ProvideMember<&List::Count>(ZDMListNumberOfEntries);
    ProvideMember<&List::SelectedCount>(ZDMListNumberOfSelectedEntries);
    ProvideMember<&List::At>(ZDMListIndexEntry);
    ProvideMember<&List::ActiveEntry>(ZDMListGetActiveEntry);
    ProvideMember<&List::SelectedAt>(ZDMListIndexSelectedEntry);
    Provide(ZDMListFindEntryW, [](ZDMListRef list, const uint16_t* text) {
        return As<List>(list).Find(TextFrom(text));
    });
}

void ProvideEntries()
{
    Provide(ZDMEntryCreate, [](ZDMListRef list) { return As<List>(list).Insert(kZDMListAppend); });
    ProvideMember<&Entry::Remove>(ZDMEntryDestroy);
    ProvideDefaultTrack(ZDMEntryDefaultTrack);
    ProvideNothing(ZDMEntryDefaultDraw, ZDMEntryDefaultNotify);
    Provide(ZDMEntryGetIndex,
            [](ZDMEntryRef entry) { return entry ? As<Entry>(entry).Index() : kNoIndex; });
    ProvideMember<&Entry::OwningList>(ZDMEntryGetList);
    ProvideSetter<&Entry::userData>(ZDMEntrySetUserData);
    ProvideMember<&Entry::userData>(ZDMEntryGetUserData);
    ProvideMember<&Entry::Select>(ZDMEntrySelect);
    ProvideMember<&Entry::IsSelected>(ZDMEntryIsSelected);
    ProvideMember<&Entry::Select>(ZDMEntryActivate);
    ProvideMember<&Entry::Enable>(ZDMEntryEnable);
    ProvideMember<&Entry::MakeSeparator>(ZDMEntryMakeSeparator);
    ProvideText<Entry>(ZDMEntrySetTextW, ZDMEntryGetTextW, ZDMEntryGetTextLengthW);
}

void ProvideHierarchies()
{
    ProvideMember<&List::OwningItem>(ZDMHierarchyListGetItem);
    ProvideMember<&List::ParentEntry>(ZDMHierarchyListGetParentEntry);
    ProvideMember<&List::Insert>(ZDMHierarchyListInsertEntry);
    ProvideMember<&List::DestroyAt>(ZDMHierarchyListRemoveEntry);
    ProvideMember<&List::Count>(ZDMHierarchyListNumberOfEntries);
    ProvideMember<&List::At>(ZDMHierarchyListIndexEntry);
    ProvideMember<&List::SelectedCount>(ZDMHierarchyListNumberOfSelectedEntries);
    ProvideMember<&List::SelectedAt>(ZDMHierarchyListIndexSelectedEntry);

    ProvideMember<&Entry::OwningList>(ZDMListEntryGetList);
    ProvideMember<&Entry::InnerList>(ZDMListEntryGetInnerList);
    ProvideMember<&Entry::Select>(ZDMListEntrySelect);
    ProvideMember<&Entry::IsSelected>(ZDMListEntryIsSelected);
    ProvideMember<&Entry::Enable>(ZDMListEntryEnable);
    ProvideText<Entry>(ZDMListEntrySetTextW, ZDMListEntryGetTextW, ZDMListEntryGetTextLengthW);
}

} // namespace

void ProvideListSuites()
{
    ProvideLists();
    ProvideEntries();
    ProvideHierarchies();
}

} // namespace quilhost
