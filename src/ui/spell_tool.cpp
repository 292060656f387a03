/*
 * Puts a spelling button on the host's tool bar and ties it to the Spell Check dialog.
 * `SpellToolInit` makes the one `CSpellToolButton`, whose `init` finds a place on the bar and
 * registers the static procedures with the object as client data. The host calls those, they call
 * the object's methods, and these pass on to `SpellToolExecute` and `SpellToolEnabled`.
 * `SpellToolTerm` deletes the object, and its button with it.
 */
#include "ui/spell_tool.h"

#include "common/icons.h"
#include "common/text.h"
#include "hostapi/atoms.h"
#include "hostapi/boundary.h"
#include "spelling/spell_domain.h"
#include "ui/spell_dialog.h"

#include <quil/view.h>

#include <string>

namespace {

CSpellToolButton* sCSpellToolButton = nullptr;

/// The host's buttons that ours may go before, in the order in which they are tried.
constexpr const char* kAnchors[] = {"Undo", "Redo", "Copy", "endToolsGroup"};

constexpr const char* kIconName = "C_Spelling_Lg_N.png";
constexpr const char* kNamePrefix = "Spelling:Tool";
constexpr int32_t kLabelPriority = 300;
constexpr uint32_t kAttributes = kQVToolButtonShown | kQVToolButtonImportant;
constexpr uint16_t kHelpTextSize = 256;

QVToolButton ButtonNamed(QVToolBar bar, const char* name)
{
    return QVToolBarGetButtonByName(bar, AtomFromString(name));
}

} // namespace

CSpellToolButton::~CSpellToolButton()
{
    QVToolButtonDestroy(mButton);
}

QSAtom CSpellToolButton::getType() const
{
    return SpellTool_K;
}

StrIDS CSpellToolButton::getHelpID() const
{
    return IDS_HELP_SPELLING;
}

StrIDS CSpellToolButton::getLabelID() const
{
    return IDS_MENU_SPELLING_TOOL;
}

// Tries the caller's anchor first, then the names in `kAnchors`. A fallback anchor overrides
// `before`, so the button then goes in front of it whatever the caller asked for.
void CSpellToolButton::init(const char* anchorName, uint16_t before, QVToolBar bar)
{
    QVToolButton anchor = anchorName ? ButtonNamed(bar, anchorName) : nullptr;
    for (const char* name : kAnchors) {
        if (anchor)
            break;
        before = true;
        anchor = ButtonNamed(bar, name);
    }
    // With no anchor on the bar no button is made, yet the object is kept and `SpellToolInit`
    // still answers 1.
    if (!anchor)
        return;

    // Gives "Spelling:Tool:" followed by the string of the type's atom.
    const std::string name = std::string(kNamePrefix) + ':' + AtomGetString(getType());
    mButton = QVToolButtonNew(AtomFromString(name.c_str()), miGetIconBundle6FromName(kIconName),
                              true, false);
    // The procedures get `this` back as a bare pointer, so the object must live as long as the
    // button does.
    QVToolButtonSetExecuteProc(mButton, Wrapped(doExecute), this);
    QVToolButtonSetComputeEnabledProc(mButton, Wrapped(doEnabled), this);
    QVToolButtonSetComputeMarkedProc(mButton, Wrapped(doMarked), this);
    QVToolButtonSetAttribute(mButton, kAttributes);

    // Starts empty, so the help text is a terminated string even if nothing is written to it.
    char help[kHelpTextSize] = "";
    mdGetString(getHelpID(), help, kHelpTextSize);
    QVToolButtonSetHelpText(mButton, help);
    QVToolButtonSetLabelText(mButton, CQSText(getLabelID()), kLabelPriority);

    // Comes last, so the button joins the bar with its procedures and texts in place.
    QVToolBarAddButton(bar, mButton, before, anchor);
}

void CSpellToolButton::execute()
{
    SpellToolExecute(nullptr);
}

bool CSpellToolButton::enabled()
{
    return SpellToolEnabled(nullptr);
}

bool CSpellToolButton::marked()
{
    return false;
}

void CSpellToolButton::doExecute(void* clientData)
{
    Boundary([clientData] { static_cast<CSpellToolButton*>(clientData)->execute(); });
}

QSBool CSpellToolButton::doEnabled(void* clientData)
{
    // False is the answer when the call throws, which leaves the button disabled.
    return Boundary(QSBool{false}, [clientData] {
        return QSBool{static_cast<CSpellToolButton*>(clientData)->enabled()};
    });
}

QSBool CSpellToolButton::doMarked(void* clientData)
{
    return Boundary(QSBool{false}, [clientData] {
        return QSBool{static_cast<CSpellToolButton*>(clientData)->marked()};
    });
}

void SpellToolExecute(void*)
{
    SpellDialogShow(nullptr);
}

QSBool SpellToolEnabled(void*)
{
    return Boundary(QSBool{false}, [] {
        const QVDoc doc = QVAppGetActiveDoc();
        return QSBool{doc && SpellDomainGet()->enabled(doc)};
    });
}

int32_t SpellToolInit()
{
    // Owned here until `init` returns: if it throws, the object is deleted and the global pointer
    // stays as it was.
    auto button = std::make_unique<CSpellToolButton>();
    button->init("Undo", true, QVAppGetToolBar());
    sCSpellToolButton = button.release();
    return 1;
}

void SpellToolTerm()
{
    // The pointer is cleared before the deletion, so a second call deletes null, which does
    // nothing.
    delete std::exchange(sCSpellToolButton, nullptr);
}

CSpellToolButton* SpellToolButton()
{
    return sCSpellToolButton;
}
