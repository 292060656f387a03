// The class "ZDMItem" of layouts: a widget that says what an item is to be, and stands in for it
// while GTK works out the arrangement.
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace quilhost {

/// A GtkAlignment with the properties below. GtkBuilder knows the class once this was called.
GType PlaceholderType();

struct ItemPlan {
    std::string type;
    std::string caption;
    std::string widestOf;
    int characters = 0;
    int lines = 0;
    bool focused = false;
};

const ItemPlan& PlanOf(GtkWidget* placeholder);

} // namespace quilhost
