#include "common/alert.h"

#include "common/text.h"
#include "hostapi/call.h"

namespace {

using enum AlertAnswer;

struct Button {
    uint16_t kind;
    int32_t number;
    AlertAnswer answer;
};

constexpr Button kButtons[] = {
    {kQVAlertOK, 1, kOK},           {kQVAlertOKCancel, 1, kOK},
    {kQVAlertOKCancel, 2, kCancel}, {kQVAlertYesNo, 1, kYes},
    {kQVAlertYesNo, 2, kNo},        {kQVAlertYesNoCancel, 1, kYes},
    {kQVAlertYesNoCancel, 2, kNo},  {kQVAlertYesNoCancel, 3, kCancel},
};

} // namespace

AlertAnswer miQVAlertEx(QVDoc doc, QSText message, int32_t icon, uint16_t kind, QSText title,
                        QSText detail, int32_t defaultButton, bool beep)
{
    const QVAlertParamsRec params{sizeof params, doc,   message, icon,          kind,
                                  beep,          title, detail,  defaultButton, {}};
    const int32_t chosen = OrOnRaise(0, [&] { return QVAlertWithParams(&params); });
    for (const Button& button : kButtons) {
        if (button.kind == kind && button.number == chosen)
            return button.answer;
    }
    return kNone;
}

AlertAnswer miQVAlert(QVDoc doc, QSText message, int32_t icon, uint16_t kind, bool beep)
{
    return miQVAlertEx(doc, message, icon, kind, nullptr, nullptr, 0, beep);
}

AlertAnswer miQVAlertChar(QVDoc doc, const char* message, int32_t icon, uint16_t kind, bool beep)
{
    return OrOnRaise(kNone, [&] {
        return miQVAlert(doc, CQSText(message, CQSText::kUserInterface), icon, kind, beep);
    });
}

AlertAnswer miQVAlertCode(QVDoc doc, StrIDS id, QSText value, int32_t icon, uint16_t kind,
                          bool beep)
{
    return OrOnRaise(kNone, [&] {
        CQSText message;
        message.set(id);
        if (value)
            QSTextReplaceString(message, "%s", value);
        return miQVAlert(doc, message, icon, kind, beep);
    });
}

AlertAnswer miQVAlertCodeEx(QVDoc doc, StrIDS id, const char* value, int32_t icon, uint16_t kind,
                            bool beep)
{
    return OrOnRaise(kNone, [&] {
        const CQSText text = value ? CQSText(value, CQSText::kUserInterface) : CQSText(nullptr);
        return miQVAlertCode(doc, id, text, icon, kind, beep);
    });
}
