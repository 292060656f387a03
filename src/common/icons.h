// The plug-in's icons as the host's icon bundles, made from the PNG resources by file name. A name
// such as "C_Spelling_Lg_N.png" also brings the disabled and highlighted images, "..._D.png" and
// "..._H.png", when the resources have them.
#pragma once

#include <quil/types.h>

/// The bundle for an icon file name, or null. Every answer, null included, is kept for the life of
/// the process and handed to each caller that asks for the same name; nobody frees it.
QVIcon miGetIconBundle6FromName(const char* name);

/// Gives back the cache's memory when the plug-in is unloaded. The bundles stay the host's.
void miReleaseIconCache();

/// A new bundle of the images that are found; null and empty names are skipped. Null when none is.
/// A ".bundle" resource ends the search, since it holds every variant itself.
QVIcon mdCreateIconBundle6FromName(const char* normal, const char* disabled,
                                   const char* highlighted);

/// Icons by number do not exist on this platform, so this is always null.
QVIcon mdCreateIconBundle6(int16_t kind, int32_t normal, int32_t disabled, int32_t highlighted);
