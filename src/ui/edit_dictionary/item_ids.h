// The Edit Dictionary dialog's layout, and the ids of its items.
#pragma once

#include <quil/zdm_types.h>

namespace edit_dictionary {

inline constexpr int32_t kLayout = 5601;

enum ItemID : int32_t {
    kDictionary = ZDM_CODE('d', 'P', 'o', 'p'),
    /// Its rows are the values of `WordType`.
    kListKind = ZDM_CODE('l', 'P', 'o', 'p'),
    kEntry = ZDM_CODE('t', 'e', 'x', 't'),
    kWords = ZDM_CODE('w', 'l', 's', 't'),
    kAdd = kZDMItemOK,
    kRemove = ZDM_CODE('r', 'e', 'm', 'v'),
    kChange = ZDM_CODE('c', 'h', 'n', 'g'),
    kDone = ZDM_CODE('d', 'o', 'n', 'e'),
    kCancel = ZDM_CODE('c', 'n', 'c', 'l'),
};

} // namespace edit_dictionary
