// Turns a file of strings into the binary dictionary that <quil/resource.h> describes.
#pragma once

#include <string>

/// `source` is a GLib key file with the group "Strings". Throws `std::runtime_error`.
std::string CompileStringDictionary(const std::string& source);
