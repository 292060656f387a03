// The colour well: a picture button that shows a colour and lets the user choose another in GTK's
// colour chooser. It lasts as long as its item.
#pragma once

#include "host/dialogs/controls.h"

#include <quil/preferences_panel.h>

#include <functional>
#include <optional>

struct QVColorWellRec : quilhost::SignalListener {};

namespace quilhost {

void ProvideColorWells();

class ColorWell : public QVColorWellRec {
public:
    ColorWell(Button& button, const PDColorValueRec& color);

    /// In RGB, whatever space it was given in.
    PDColorValueRec Color() const { return mColor; }
    void SetColor(const PDColorValueRec& color);
    /// As a click does: asks the user for a colour.
    void Choose();

private:
    bool Draw();

    /// The widget of its button.
    GtkWidget* mButton;
    PDColorValueRec mColor;
};

/// The well of a picture button, or null.
ColorWell* ColorWellOf(const Item& item);

/// What the user chooses, given the colour shown; nothing for Cancel. Without one, GTK's chooser
/// asks. For tests.
using ColorChooser = std::function<std::optional<PDColorValueRec>(const PDColorValueRec&)>;
void AnswerColorChoicesWith(ColorChooser chooser);

} // namespace quilhost
