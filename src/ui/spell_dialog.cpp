/*
 * Starts the spell check dialog for the menu command and for callers with a text of their own.
 * Each request reaches `WithDialog` with a lambda; it admits one run at a time, sets up the
 * speller, the run and the dialog, and hands back the lambda's answer. An empty optional means
 * that the request was refused, whereas a run that ends in a host error still gives an `Outcome`.
 */
#include "ui/spell_dialog.h"

#include "hostapi/boundary.h"
#include "spelling/spell_domain.h"
#include "ui/spell_check/dialog.h"

#include <quil/menu.h>
#include <quil/view.h>

#include <optional>

namespace {

int32_t s_nDialogCount = 0;
// Starts true, so the menu command stays on offer until a request finds no speller or no
// dictionary.
bool s_bCanSpell = true;

struct Outcome {
    int16_t result = kSpellDialogFailed;
    HostBlock<char> text = nullptr;
};

/// The speller, if it has a dictionary.
ISpeller* InitSpelling()
{
    // Without a speller there is no dictionary either, and the command turns itself off.
    ISpeller* speller = SpellerGet();
    s_bCanSpell = speller && speller->numDictionaries() != 0;
    return s_bCanSpell ? speller : nullptr;
}

/// What `show` answers, given a dialog and its run; none when the request is refused.
template <class Show>
std::optional<Outcome> WithDialog(QVDoc doc, const _ArrayRec* dictionaries, Show show)
{
    if (s_nDialogCount > 0)
        return std::nullopt;
    // Raised before the speller is asked for, so a request made while this one is at work is
    // refused. `closed` lowers it again on each way out, exceptions included.
    ++s_nDialogCount;
    const OnExit closed([] { --s_nDialogCount; });

    try {
        ISpeller* speller = InitSpelling();
        if (!speller)
            return std::nullopt;

        // Declared before the dialog that refers to it, and so destroyed after it.
        SpellCheckRun run(*speller, doc);
        run.setDictionaryArray(dictionaries);
        CSpellZDMDialog dialog(run);
        return show(dialog, run);
    } catch (const HostError&) {
        return Outcome{};
    }
}

} // namespace

HostBlock<char> SpellDialog(QVDoc doc, const char* text, const _ArrayRec* domains,
                            const _ArrayRec* dictionaries, bool* ran)
{
    auto outcome = WithDialog(doc, dictionaries, [&](CSpellZDMDialog& dialog, SpellCheckRun& run) {
        run.setDomainArray(domains);
        if (!text)
            return Outcome{dialog.ShowDialog()};
        // Braces evaluate from left to right, so the check is over before the text is fetched from
        // the run.
        return Outcome{dialog.CheckBufferFromClient(text), run.Text().getTextBuffer()};
    });
    if (!outcome)
        return nullptr;
    // A refused request has returned by now and leaves `ran` untouched.
    if (ran)
        *ran = outcome->result != kSpellDialogFailed;
    // A plain return would not move a part of `outcome`, only a whole local.
    return std::move(outcome->text);
}

HostBlock<char> SpellDialogCheckBuffer(QVDoc doc, const char* buffer, int16_t* result, uint16_t,
                                       const _ArrayRec* dictionaries)
{
    auto outcome = WithDialog(doc, dictionaries, [&](CSpellZDMDialog& dialog, SpellCheckRun& run) {
        return Outcome{dialog.CheckBufferFromClient(buffer), run.Text().getTextBuffer()};
    });
    if (!outcome)
        return nullptr;
    if (result)
        *result = outcome->result;
    return std::move(outcome->text);
}

int16_t SpellDialogCheckRTF(QVDoc doc, void*, QSText text, const _ArrayRec* dictionaries,
                            SpellTextChangeProc changeProc, void* clientData)
{
    const auto outcome =
        WithDialog(doc, dictionaries, [&](CSpellZDMDialog& dialog, SpellCheckRun&) {
            return Outcome{dialog.CheckRTFBuffer(text, changeProc, clientData)};
        });
    return outcome ? outcome->result : int16_t{kSpellDialogFailed};
}

void SpellDialogShow(void*) noexcept
{
    // The null text is what makes `SpellDialog` check the document itself.
    Boundary([] { SpellDialog(QVAppGetActiveDoc(), nullptr, nullptr, nullptr, nullptr); });
}

QSBool SpellDialogEnabled(void*) noexcept
{
    return Boundary(false, [] {
        const QVDoc doc = QVAppGetActiveDoc();
        if (!s_bCanSpell || !doc || !SpellDomainGet()->enabled(doc))
            return false;

        CQSText title;
        SpellDomainGet()->getMenuTitle(doc, title);
        const Owned<QVMenuItem, QVMenuItemRelease> item(
            QVMenubarAcquireMenuItemByName(QVAppGetMenubar(), "Spelling:Check Spelling"));
        if (item)
            QVMenuItemSetTitleText(item.get(), title);
        return true;
    });
}

void SpellDialogTerm() {}
