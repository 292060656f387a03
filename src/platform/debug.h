// Output for debugging. Only what is asked for by name is written: the plug-in keeps no log.
#pragma once

/// Both do nothing.
[[gnu::format(printf, 1, 2)]] int dbgprintf(const char* format, ...);
void mdAssert(bool condition);

/// Writes to standard error.
void mdOutputDebugString(const char* text);
