// Alerts: a message dialog where there is a display, and a line on standard error where not.
#pragma once

#include <quil/alert.h>

#include <functional>
#include <string>
#include <vector>

namespace quilhost {

struct Alert {
    int32_t icon = kQVAlertNoIcon;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    int32_t defaultButton = 1;
    bool beep = false;
    std::string title{};
    std::string detail{};
};

void ProvideAlerts();

/// The number of the button chosen, from 1. An alert that nobody can answer counts as dismissed.
int32_t ShowAlert(const Alert& alert);

/// Takes the user's place: it gets every alert and answers its button. Null gives the place back.
void AnswerAlertsWith(std::function<int32_t(const Alert&)> user);

} // namespace quilhost
