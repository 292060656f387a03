#include "platform/message_box.h"

#include "common/c_library.h"
#include "hostapi/call.h"
#include "platform/windows.h"

#include <quil/alert.h>
#include <quil/application.h>
#include <quil/text.h>
#include <quil/unix.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

namespace {

enum ButtonIndex { kOK, kCancel, kYes, kNo, kButtonCount };

struct Button {
    const char* resource;
    const char* fallback;
    MessageAnswer answer;
};

constexpr Button kButtons[kButtonCount] = {
    {"qvOKButton", "OK", MessageAnswer::kOK},
    {"qvCancelButton", "Cancel", MessageAnswer::kCancel},
    {"qvYesButton", "Yes", MessageAnswer::kYes},
    {"qvNoButton", "No", MessageAnswer::kNo},
};

struct ButtonSet {
    int32_t count;
    ButtonIndex buttons[3];
};

/// By `MessageButtons`, and by `MessageKind`.
constexpr ButtonSet kButtonSets[] = {
    {1, {kOK}}, {2, {kOK, kCancel}}, {2, {kYes, kNo}}, {3, {kYes, kNo, kCancel}}};
constexpr int32_t kIcons[] = {kQVAlertError, kQVAlertNote, kQVAlertWarning, kQVAlertNote};

std::array<const char*, kButtonCount> sButtonTexts{};

} // namespace

const char* GetButtonString(int32_t button)
{
    if (button < 0 || button >= kButtonCount)
        return nullptr;
    const char*& text = sButtonTexts[button];
    if (!text && RootWindowWidget())
        text = UnixGetWidgetResourceString(RootWindowWidget(), kButtons[button].resource);
    return text ? text : kButtons[button].fallback;
}

MessageAnswer mdAlertDoIt(MessageKind kind, MessageButtons buttons, const char* message)
{
    const ButtonSet& set = kButtonSets[size_t(buttons)];
    std::array<const char*, 3> texts{};
    std::ranges::transform(std::span(set.buttons, set.count), texts.begin(), GetButtonString);

    const int32_t chosen =
        QVAlert(kIcons[size_t(kind)], message, texts[0], texts[1], texts[2], false);
    // The last button is the one that does no harm.
    const bool known = chosen >= 1 && chosen <= set.count;
    return kButtons[set.buttons[(known ? chosen : set.count) - 1]].answer;
}

MessageAnswer mdAlertText(MessageKind kind, MessageButtons buttons, QSText message)
{
    return mdAlertDoIt(kind, buttons, QSTextGetEncoded(message, QVAppGetLanguageEncoding()));
}

MessageAnswer mdAlertStr(MessageKind kind, MessageButtons buttons, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string message(std::max(length, 0), '\0');
    va_start(arguments, format);
    miVsnprintfSAFE(message.data(), message.size() + 1, format, arguments);
    va_end(arguments);
    return mdAlertDoIt(kind, buttons, message.c_str());
}
