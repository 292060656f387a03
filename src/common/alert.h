// Alerts with the host's own buttons. A raise on the way gives `AlertAnswer::kNone`.
#pragma once

#include "common/string_ids.h"

#include <quil/alert.h>

enum class AlertAnswer { kNone = 0, kOK = 1, kCancel = 2, kYes = 3, kNo = 4 };

/// The arguments are the fields of `QVAlertParamsRec`.
AlertAnswer miQVAlertEx(QVDoc doc, QSText message, int32_t icon, uint16_t kind, QSText title,
                        QSText detail, int32_t defaultButton, bool beep);
AlertAnswer miQVAlert(QVDoc doc, QSText message, int32_t icon, uint16_t kind, bool beep);
/// The message is in the language encoding.
AlertAnswer miQVAlertChar(QVDoc doc, const char* message, int32_t icon, uint16_t kind, bool beep);

/// The message is the text of an id, with the value, unless that is null, in place of its "%s".
AlertAnswer miQVAlertCode(QVDoc doc, StrIDS id, QSText value, int32_t icon, uint16_t kind,
                          bool beep);
AlertAnswer miQVAlertCodeEx(QVDoc doc, StrIDS id, const char* value, int32_t icon, uint16_t kind,
                            bool beep);
