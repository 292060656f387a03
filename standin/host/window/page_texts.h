// What the main window shows of a page: the texts of its comments and fields.
#pragma once

#include "host/documents/documents.h"

#include <string>
#include <vector>

namespace quilhost {

/// Both are valid UTF-8.
struct PageText {
    std::string heading;
    std::string text;

    bool operator==(const PageText&) const = default;
};

/// In the order of the page's annotations, without empty texts and passwords.
std::vector<PageText> TextsOfPage(const PDPageRec& page);

} // namespace quilhost
