#include "host/desktop/alerts.h"

#include "host/core/provide.h"
#include "host/dialogs/display.h"
#include "host/text/texts.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <iostream>

namespace quilhost {
namespace {

constexpr int32_t kDismissed = 0;

std::function<int32_t(const Alert&)> sUser;

GtkMessageType MessageType(int32_t icon)
{
    switch (icon) {
    case kQVAlertError: return GTK_MESSAGE_ERROR;
    case kQVAlertWarning: return GTK_MESSAGE_WARNING;
    case kQVAlertNote: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
    }
}

/// GTK's own responses are all negative.
int32_t RunDialog(const Alert& alert)
{
    GtkWidget* dialog =
        gtk_message_dialog_new(FrontWindow(), GTK_DIALOG_MODAL, MessageType(alert.icon),
                               GTK_BUTTONS_NONE, "%s", alert.message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), alert.title.c_str());
    if (!alert.detail.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 alert.detail.c_str());
    for (int32_t number = 0; const std::string& button : alert.buttons)
        gtk_dialog_add_button(GTK_DIALOG(dialog), button.c_str(), ++number);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), alert.defaultButton);
    if (alert.beep)
        gdk_beep();

    const int32_t response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    return response;
}

int32_t Print(const Alert& alert)
{
    std::cerr << "quilhost: " << alert.message << (alert.detail.empty() ? "" : " ") << alert.detail
              << '\n';
    return kDismissed;
}

int32_t ShowPlain(int32_t icon, const char* message, const char* button1, const char* button2,
                  const char* button3, QSBool beep)
{
    Alert alert{.icon = icon, .message = message ? message : "", .beep = beep != 0};
    const auto buttons = {button1, button2, button3};
    if (button1)
        alert.buttons.assign(buttons.begin(), std::ranges::find(buttons, nullptr));
    return ShowAlert(alert);
}

std::vector<std::string> ButtonsOf(uint16_t kind)
{
    switch (kind) {
    case kQVAlertOKCancel: return {"OK", "Cancel"};
    case kQVAlertYesNo: return {"Yes", "No"};
    case kQVAlertYesNoCancel: return {"Yes", "No", "Cancel"};
    default: return {"OK"};
    }
}

int32_t ShowWithParams(const QVAlertParamsRec* params)
{
    if (Require(params).size != sizeof *params)
        throw Error(kQSErrorBadParameter, "an alert's record has the wrong size");
    return ShowAlert({.icon = params->icon,
                      .message = Utf8Of(params->message),
                      .buttons = ButtonsOf(params->kind),
                      .defaultButton = std::max(params->defaultButton, 1),
                      .beep = params->beep != 0,
                      .title = Utf8Of(params->title),
                      .detail = Utf8Of(params->detail)});
}

} // namespace

int32_t ShowAlert(const Alert& alert)
{
    const int32_t button = sUser ? sUser(alert) : OpenDisplay() ? RunDialog(alert) : Print(alert);
    return button > kDismissed ? button : int32_t(alert.buttons.size());
}

void AnswerAlertsWith(std::function<int32_t(const Alert&)> user)
{
    sUser = std::move(user);
}

void ProvideAlerts()
{
    Provide<ShowPlain>(QVAlert);
    Provide<ShowWithParams>(QVAlertWithParams);
}

} // namespace quilhost
