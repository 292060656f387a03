// The Spell Check dialog's layout, and the ids of its items.
#pragma once

#include <quil/zdm_types.h>

namespace spell_check {

inline constexpr int32_t kLayout = 5600;

enum ItemID : int32_t {
    kStatus = ZDM_CODE('s', 't', 'a', 't'),
    kText = ZDM_CODE('T', 'e', 'x', 't'),
    kSuggestions = ZDM_CODE('a', 'l', 's', 't'),
    kDictionary = ZDM_CODE('d', 'P', 'o', 'p'),
    /// Start, Restart, Ignore or Undo Edit, as the state has it.
    kAction = ZDM_CODE('s', 't', 'a', 'r'),
    kIgnoreAll = ZDM_CODE('i', 'A', 'l', 'l'),
    kChange = ZDM_CODE('c', 'h', 'n', 'g'),
    kChangeAll = ZDM_CODE('c', 'A', 'l', 'l'),
    kAdd = ZDM_CODE('a', 'd', 'd', ' '),
    kDone = kZDMItemOK,
};

} // namespace spell_check
