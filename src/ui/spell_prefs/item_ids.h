// The "Spelling" page's layout, and the ids of its items.
#pragma once

#include <quil/zdm_types.h>

namespace spell_prefs {

inline constexpr int32_t kLayout = 5602;

enum ItemID : int32_t {
    kUnderline = ZDM_CODE('b', 'o', 'x', '1'),
    kColorLabel = ZDM_CODE('t', 'x', 't', '1'),
    kColorWell = ZDM_CODE('u', 'c', 'o', 'l'),
    kDictionaries = ZDM_CODE('m', 'a', 'i', 'n'),
    kUp = ZDM_CODE('u', 'b', 'u', 't'),
    kDown = ZDM_CODE('d', 'b', 'u', 't'),
    kCheck = ZDM_CODE('s', 'b', 'u', 't'),
    kUnCheck = ZDM_CODE('u', 'n', 'b', 't'),
    kHintIcon = ZDM_CODE('h', 'p', 'i', 'c'),
    kHint = ZDM_CODE('h', 'i', 'n', 't'),
};

/// The host icon shown beside the hint.
inline constexpr const char* kInformationIcon = "C_Info_Xl_N.png";

} // namespace spell_prefs
