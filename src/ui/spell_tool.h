// The button on the host's main tool bar that opens the Spell Check dialog on the active document.
// It is made at start-up and destroyed at unload.
#pragma once

#include "common/string_ids.h"

#include <quil/toolbar.h>

class CSpellToolButton {
public:
    CSpellToolButton() = default;
    CSpellToolButton(const CSpellToolButton&) = delete;
    CSpellToolButton& operator=(const CSpellToolButton&) = delete;
    /// Takes the button off the bar.
    ~CSpellToolButton();

    /// Puts the button before the one named `anchorName` or, without that, before the first of the
    /// host's "Undo", "Redo", "Copy" and "endToolsGroup"; without any of them there is no button.
    void init(const char* anchorName, uint16_t before, QVToolBar bar);

    QSAtom getType() const;
    StrIDS getHelpID() const;
    StrIDS getLabelID() const;

    void execute();
    bool enabled();
    bool marked();

    /// Null until `init` has made it, and on a bar without anchors.
    QVToolButton button() const { return mButton; }

private:
    static void doExecute(void* clientData);
    static QSBool doEnabled(void* clientData);
    static QSBool doMarked(void* clientData);

    QVToolButton mButton = nullptr;
};

/// Answers 1.
int32_t SpellToolInit();
void SpellToolTerm();

/// The procedures behind the button, which are those of the Spell Check command.
void SpellToolExecute(void* clientData);
QSBool SpellToolEnabled(void* clientData);

/// The one button, or null.
CSpellToolButton* SpellToolButton();
