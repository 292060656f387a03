#include "host/core/tool_bar.h"

#include "host/core/atoms.h"
#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/text/texts.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

namespace quilhost {
namespace {

/// What plug-ins make, counted until they destroy it.
struct PlugInButton : QVToolButtonRec, Counted<Resource::kReference> {};

std::deque<QVToolButtonRec> sHostButtons;
QVToolBarRec sBar;

void TakeOff(QVToolButton button)
{
    if (QVToolBar bar = std::exchange(button->bar, nullptr)) {
        std::erase(bar->buttons, button);
        ++bar->revision;
    }
}

void Add(QVToolBar bar, QVToolButton button, QSBool before, QVToolButton anchor)
{
    TakeOff(&Require(button));
    std::vector<QVToolButton>& buttons = Require(bar).buttons;
    auto place = std::ranges::find(buttons, anchor);
    if (place == buttons.end())
        place = before ? buttons.begin() : buttons.end();
    else if (!before)
        ++place;
    buttons.insert(place, button);
    button->bar = bar;
    ++bar->revision;
}

QVToolButton New(QSAtom name, QVIcon icon, QSBool shown, QSBool toggle)
{
    auto button = std::make_unique<PlugInButton>();
    button->name = StringOf(name);
    button->icon = icon;
    button->toggle = toggle;
    button->attributes = shown ? kQVToolButtonShown : 0;
    return button.release();
}

void Destroy(QVToolButton button)
{
    const auto isHostButton = [button](const QVToolButtonRec& own) { return &own == button; };
    if (!button || std::ranges::any_of(sHostButtons, isHostButton))
        return;
    TakeOff(button);
    delete static_cast<PlugInButton*>(button);
}

QVToolButton FindOn(const QVToolBarRec& bar, std::string_view name)
{
    const auto found = std::ranges::find(bar.buttons, name, &QVToolButtonRec::name);
    return found == bar.buttons.end() ? nullptr : *found;
}

/// Setting what the window shows is a change that it must see.
template <class Edit>
void Change(QVToolButton button, Edit change)
{
    change(Require(button));
    if (button->bar)
        ++button->bar->revision;
}

} // namespace

QVToolBarRec& ToolBar()
{
    return sBar;
}

QVToolButton FindToolButton(std::string_view name)
{
    return FindOn(sBar, name);
}

bool ClickToolButton(std::string_view name)
{
    QVToolButton button = FindToolButton(name);
    if (!button || button->separator || !button->enabled())
        return false;
    button->execute();
    return true;
}

void ProvideToolBar()
{
    // The host has no commands of this kind itself: its buttons mark places and stay disabled.
    for (const char* name : {"Undo", "Redo", "Copy"}) {
        QVToolButtonRec& button = sHostButtons.emplace_back(QVToolButtonRec{name});
        button.helpText = name;
        button.enabled = [] { return false; };
        Add(&sBar, &button, false, nullptr);
    }
    Add(&sBar, &sHostButtons.emplace_back(QVToolButtonRec{"endToolsGroup", nullptr, true}), false,
        nullptr);

    Provide(QVAppGetToolBar, [] { return &sBar; });
    Provide(QVToolBarGetButtonByName,
            [](QVToolBar bar, QSAtom name) { return FindOn(Require(bar), StringOf(name)); });
    Provide<Add>(QVToolBarAddButton);

    Provide<New>(QVToolButtonNew);
    Provide<Destroy>(QVToolButtonDestroy);
    Provide(QVToolButtonSetExecuteProc, [](QVToolButton button, QVExecuteProc execute, void* data) {
        Require(button).execute = [=] { TryPlugIn(execute, data); };
    });
    Provide(QVToolButtonSetComputeEnabledProc,
            [](QVToolButton button, QVComputeEnabledProc enabled, void* data) {
                Require(button).enabled = [=] { return !enabled || TryPlugIn(enabled, data); };
            });
    Provide(QVToolButtonSetComputeMarkedProc,
            [](QVToolButton button, QVComputeMarkedProc marked, void* data) {
                Require(button).marked = [=] { return marked && TryPlugIn(marked, data); };
            });
    Provide(QVToolButtonSetAttribute, [](QVToolButton button, uint32_t attributes) {
        Change(button, [=](QVToolButtonRec& record) { record.attributes = attributes; });
    });
    Provide(QVToolButtonSetHelpText, [](QVToolButton button, const char* text) {
        Change(button, [&](QVToolButtonRec& record) { record.helpText = &Require(text); });
    });
    Provide(QVToolButtonSetLabelText, [](QVToolButton button, QSText label, int32_t priority) {
        Change(button, [&](QVToolButtonRec& record) {
            record.label = Utf8Of(label);
            record.labelPriority = priority;
        });
    });
}

} // namespace quilhost
