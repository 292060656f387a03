// The plug-in's place in the host's menus.
#pragma once

/// Puts the submenu with its two commands before the host's "endSpellingGroup", or at the end of
/// the last menu of a host without that item.
void miPIAddMenuItems();
