// The section of the host's preferences in which the plug-in keeps its own.
#pragma once

inline constexpr char kPreferenceSection[] = "Spelling";
