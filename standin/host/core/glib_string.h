// Owns a string that GLib has made.
#pragma once

#include <glib.h>

#include <memory>

namespace quilhost {

struct GlibFree {
    void operator()(gchar* string) const { g_free(string); }
};

using GlibString = std::unique_ptr<gchar, GlibFree>;

} // namespace quilhost
