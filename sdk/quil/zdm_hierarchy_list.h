/* Lists whose entries can hold lists. An operation does what its namesake in zdm_list.h does. */
#ifndef QUIL_ZDM_HIERARCHY_LIST_H
#define QUIL_ZDM_HIERARCHY_LIST_H

#include "zdm_types.h"

QUIL_TABLE(ZDMHierarchyListSuite, "ZDM Hierarchy List Suite", 5);

QUIL_SAFE_OP(ZDMHierarchyListSuite, 0, ZDMItemRef, ZDMHierarchyListGetItem,
             (ZDMHierarchyListRef list));
/* The entry that holds the list; null for the top list. */
QUIL_SAFE_OP(ZDMHierarchyListSuite, 1, ZDMListEntryRef, ZDMHierarchyListGetParentEntry,
             (ZDMHierarchyListRef list));
QUIL_OP(ZDMHierarchyListSuite, 2, ZDMListEntryRef, ZDMHierarchyListInsertEntry,
        (ZDMHierarchyListRef list, int32_t index));
QUIL_SAFE_OP(ZDMHierarchyListSuite, 3, void, ZDMHierarchyListRemoveEntry,
             (ZDMHierarchyListRef list, int32_t index));
QUIL_SAFE_OP(ZDMHierarchyListSuite, 4, int32_t, ZDMHierarchyListNumberOfEntries,
             (ZDMHierarchyListRef list));
QUIL_SAFE_OP(ZDMHierarchyListSuite, 5, ZDMListEntryRef, ZDMHierarchyListIndexEntry,
             (ZDMHierarchyListRef list, int32_t index));
/* These two take in the lists below too. */
QUIL_SAFE_OP(ZDMHierarchyListSuite, 6, int32_t, ZDMHierarchyListNumberOfSelectedEntries,
             (ZDMHierarchyListRef list));
QUIL_SAFE_OP(ZDMHierarchyListSuite, 7, ZDMListEntryRef, ZDMHierarchyListIndexSelectedEntry,
             (ZDMHierarchyListRef list, int32_t n));

QUIL_TABLE(ZDMListEntrySuite, "ZDM List Entry Suite", 4);

QUIL_SAFE_OP(ZDMListEntrySuite, 0, ZDMHierarchyListRef, ZDMListEntryGetList,
             (ZDMListEntryRef entry));
/* The list that the entry holds, empty at first. It lives as long as the entry. */
QUIL_OP(ZDMListEntrySuite, 1, ZDMHierarchyListRef, ZDMListEntryGetInnerList,
        (ZDMListEntryRef entry));
QUIL_SAFE_OP(ZDMListEntrySuite, 2, void, ZDMListEntrySelect,
             (ZDMListEntryRef entry, QSBool select));
QUIL_SAFE_OP(ZDMListEntrySuite, 3, QSBool, ZDMListEntryIsSelected, (ZDMListEntryRef entry));
QUIL_SAFE_OP(ZDMListEntrySuite, 4, void, ZDMListEntryEnable,
             (ZDMListEntryRef entry, QSBool enable));
QUIL_OP(ZDMListEntrySuite, 5, void, ZDMListEntrySetTextW,
        (ZDMListEntryRef entry, const uint16_t* text));
QUIL_OP(ZDMListEntrySuite, 6, void, ZDMListEntryGetTextW,
        (ZDMListEntryRef entry, uint16_t* buffer, int32_t capacity));
QUIL_SAFE_OP(ZDMListEntrySuite, 7, int32_t, ZDMListEntryGetTextLengthW, (ZDMListEntryRef entry));

#endif
