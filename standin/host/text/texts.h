// The host's texts, and the ways in which its other services make and read them.
#pragma once

#include "host/core/ledger.h"
#include "host/text/encodings.h"

#include <quil/text.h>

#include <forward_list>
#include <string>
#include <string_view>

struct QSTextRec : quilhost::Counted<quilhost::Resource::kText> {
    explicit QSTextRec(std::u16string initial = {}) : units(std::move(initial)) {}

    /// Exactly as they were given, lone surrogates included.
    std::u16string units;
    uint16_t language = 0;
    uint16_t country = 0;
    /// The byte forms that were lent out, each with the name of its encoding.
    std::forward_list<std::pair<std::string, std::string>> lent;
};

namespace quilhost {

void ProvideTexts();

/// New texts, for a plug-in or for `DestroyText`. They throw `Error` when memory is exhausted.
QSText NewText(std::u16string units);
QSText NewTextFromUtf8(std::string_view utf8);
QSText NewTextFromPDText(std::string_view bytes);
void DestroyText(QSText text);

/// A null text is empty.
std::u16string_view UnitsOf(const QSTextRec* text);
std::string Utf8Of(const QSTextRec* text);
std::string PDTextOf(const QSTextRec* text);

/// Throw `Error` for a null text.
void SetText(QSText text, std::u16string units);
void SetTextFromUtf8(QSText text, std::string_view utf8);

/// The order of `QSTextCmp`: -1, 0 or 1.
int32_t CompareTexts(std::u16string_view a, std::u16string_view b);

} // namespace quilhost
