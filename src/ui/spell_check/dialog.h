// The window of the Spell Check dialog. It shows where a run stands and passes it the user's
// answers.
#pragma once

#include "ui/dictionary_popup.h"
#include "ui/framework/forwarding_items.h"
#include "ui/framework/quil_dialog.h"
#include "ui/spell_check/run.h"
#include "ui/spell_check/suggestion_list.h"
#include "ui/spell_check/text_pane.h"

#include <vector>

enum class SpellState {
    kReady = 0,
    kComplete = 1,
    kEditing = 2,
    /// These three show a misspelled word. Every step ends the editing, so none leads to the first.
    kWordWhileEditing = 3,
    kWord = 4,
    kWordAndSuggestion = 5,
    kInitial = 6,
};

/// There is at most one at a time.
class CSpellZDMDialog : public CQuilZDMDialog {
public:
    explicit CSpellZDMDialog(SpellCheckRun& run);
    ~CSpellZDMDialog() override;

    /// These run the dialog and answer a kSpellDialog... value: on whatever the run has as its
    /// source, on a PDF text string, and on a text whose changes `changeProc` is told of.
    int16_t ShowDialog();
    int16_t CheckBufferFromClient(const char* buffer);
    int16_t CheckRTFBuffer(QSText text, SpellTextChangeProc changeProc, void* clientData);

    void setTextBuffer(const char* text);

    void InitSelf() override;
    void DestroySelf() override;
    bool ValidateAndSave() override;
    QSRect GetPrefBounds() override;
    void SetPrefBounds(QSRect bounds) override;

private:
    // The window, in dialog.cpp.
    int16_t CreateSpellDialog();
    void BindItems();
    void AlignItems();
    void AlignButton(int32_t id, const QSRect& column);
    void SetDialogState(SpellState state);
    void ShowRest(StrIDS caption, const std::string& status);
    void SetButtons(StrIDS actionCaption, bool canChange, bool hasWord);
    void SetStatus(const std::string& status);
    void ShowText(TextRange word = {});

    static QSBool TrackAltListEntry(ZDMEntryRef entry, ZDMTrackerRef tracker);
    static void NotifyDictionaryPopup(ZDMItemRef item, ZDMNotifierRef notifier);

    // What the user does, in dialog_actions.cpp.
    bool NotifyButton(IZDMNotifier notifier);
    void NotifyActionButton();
    void NotifyIgnoreAll();
    void NotifyChange();
    void NotifyChangeAll() { DoChange(true); }
    void NotifyAdd();
    void NotifyDone();
    void NotifyAlternativeList(IZDMNotifier notifier);
    void NotifyTextBuffer(IZDMNotifier notifier);
    Tracking TrackTextBuffer(IZDMItem item, IZDMTracker tracker);
    void DictionaryActivated();

    void DoChange(bool everywhere);
    void CheckNextWord();
    void Finished();

    bool IsTyping() const { return mState == SpellState::kEditing; }
    SpellState WordState() const;
    corvix::IDictionary* GetCurrentUserDict() const { return mPopup->ActiveDictionary(); }

    SpellCheckRun& mRun;
    SpellState mState = SpellState::kInitial;
    TextPane mTextPane;
    SuggestionList mSuggestions;
    std::unique_ptr<CZDMDictionaryPopup> mPopup;
    std::vector<std::unique_ptr<BaseZDMItem>> mItems;
};
