// The items that the user types in. Plug-ins count UTF-16 units, where GTK counts characters.
#pragma once

#include "host/dialogs/item.h"

#include <limits>

namespace quilhost {

struct TextRange {
    int32_t start;
    int32_t end;

    bool operator==(const TextRange&) const = default;
};

class EditText : public Item {
public:
    void SetMaxLength(int32_t length) { mMaxLength = length; }

    TextRange Selection() const;
    /// A range that ends inside a surrogate pair takes in the whole character.
    void Select(int32_t start, int32_t end);
    void SelectAll() { Select(0, kUnlimited); }

    void Activate(bool activate) override;

protected:
    using Item::Item;

    /// Of what is about to be inserted, the start that there is room for.
    std::string_view PartThatFits(std::string_view utf8) const;

private:
    static constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

    virtual TextRange SelectedCharacters() const = 0;
    virtual void SelectCharacters(TextRange range) = 0;

    int32_t mMaxLength = kUnlimited;
};

class SingleLineText : public EditText {
public:
    explicit SingleLineText(const ItemIdentity& identity);

    std::u16string Text() const override;
    void SetText(std::u16string_view text) override;

private:
    TextRange SelectedCharacters() const override;
    void SelectCharacters(TextRange range) override;

    GtkEditable* Editable() const { return GTK_EDITABLE(Control()); }
};

class MultiLineText : public EditText {
public:
    explicit MultiLineText(const ItemIdentity& identity);

    std::u16string Text() const override;
    void SetText(std::u16string_view text) override;

private:
    TextRange SelectedCharacters() const override;
    void SelectCharacters(TextRange range) override;
    bool ActsOnEnter() const override { return true; }

    GtkTextView* View() const { return GTK_TEXT_VIEW(Control()); }
    GtkTextBuffer* Buffer() const { return gtk_text_view_get_buffer(View()); }

    bool mEdited = false;
};

} // namespace quilhost
