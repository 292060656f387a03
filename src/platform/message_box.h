// Message boxes, with buttons in the words of the desktop.
#pragma once

#include "common/string_ids.h"

#include <quil/types.h>

enum class MessageKind { kError, kInformation, kWarning, kQuestion };
enum class MessageButtons { kOK, kOKCancel, kYesNo, kYesNoCancel };
enum class MessageAnswer { kOK = 1, kCancel = 2, kNo = 3, kYes = 4 };

/// The text of button 0 to 3: OK, Cancel, Yes and No. Null for any other number.
const char* GetButtonString(int32_t button);

/// The message is in the language encoding.
MessageAnswer mdAlertDoIt(MessageKind kind, MessageButtons buttons, const char* message);
MessageAnswer mdAlertText(MessageKind kind, MessageButtons buttons, QSText message);
[[gnu::format(printf, 3, 4)]] MessageAnswer mdAlertStr(MessageKind kind, MessageButtons buttons,
                                                       const char* format, ...);

/// The text of the id is the format.
MessageAnswer mdAlertEx(MessageKind kind, MessageButtons buttons, StrIDS id, auto... arguments)
{
    return mdAlertStr(kind, buttons, GetString(id).c_str(), arguments...);
}

MessageAnswer mdAlert(MessageKind kind, StrIDS id, auto... arguments)
{
    return mdAlertEx(kind, MessageButtons::kOK, id, arguments...);
}
