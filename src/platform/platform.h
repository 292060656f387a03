// The start of the platform layer, and what depends on the user's language and locale.
#pragma once

bool mdInit();
void mdTerm();

/// Chooses the user's language, and loads its library "Spelling.<language>" where the dynamic
/// loader finds one: beside the plug-in, or on its usual paths. That library stays loaded.
bool mdCommonInit();

/// The library from which strings, layouts and icons are read: that of the user's language, else
/// the plug-in itself. Null before `mdInit`.
void* mdGetLocaleDependentResourceHandle();
void mdSetLocaleDependentResourceHandle(void* library);

/// `atof` for a number written with a point, whatever the locale's decimal separator.
double mdAtof(const char* text);
