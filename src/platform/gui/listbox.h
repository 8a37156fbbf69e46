// List boxes and combo boxes: items {text, value}, the current item, and
// for a combo box with an edit part its text. VALUE is the current item's
// value (its text when it has none); assigning a value selects the item
// that has it. Selecting an item tells the owner LISTBOXSELECT.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/listbox.names.h"

namespace gui {

class LISTBOX : public TEXTCONTROL {
    RT_CLASS(LISTBOX)
    RT_METHOD(FILLUSING, ADDITEM, DELETEITEM, CLEAR)
public:
    struct Item {
        std::string text;
        rt::Value value;
    };

    // FILLUSING(array of texts or {text, value} pairs, or a data server
    // with display and value fields).
    rt::Value FILLUSING(rt::Args a);
    rt::Value ADDITEM(rt::Args a);     // (text [, position [, value]])
    rt::Value DELETEITEM(rt::Args a);  // (position)
    rt::Value CLEAR(rt::Args a);

    rt::Value value() override;
    void set_value(const rt::Value& v) override;
    std::string text_value() const override;
    uint32_t focus_code(bool got) const override;
    int dialog_code() const override;
    uint32_t kind_style() const override;
    void default_key(KEYEVENT* e) override;
    void default_char(uint32_t ch) override;
    rt::Value MOUSEBUTTONDOWN(EVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e) override;

    const std::vector<Item>& items() const { return items_; }
    // The height of one row in pixels (rows are laid from the top).
    int row_height() const;
    void add_item(std::string text, rt::Value value, int position = 0);
    // 1-based current item, 0 for none.
    int current() const { return current_; }
    // Selects an item; tells the owner when notify is set and it changed.
    virtual void select(int n, bool notify_owner);

protected:
    std::vector<Item> items_;
    int current_ = 0;
};

class COMBOBOX : public LISTBOX {
    RT_CLASS(COMBOBOX)
public:
    uint32_t focus_code(bool got) const override;
    int dialog_code() const override;
    uint32_t kind_style() const override;
    uint32_t merge_style(uint32_t standard, uint32_t given) const override;
    void default_key(KEYEVENT* e) override;
    void default_char(uint32_t ch) override;
    rt::Value DISPATCH(EVENT* e) override;
    std::string text_value() const override;
    // A value: the item that has it, or (with an edit part) its text.
    void set_value(const rt::Value& v) override;
    // Esc: the text of the value last set or picked comes back.
    void restore();
    void set_text_value(std::string t) override;
    rt::Value value() override;
    void select(int n, bool notify_owner) override;
    rt::Value MOUSEBUTTONDOWN(EVENT* e) override;
    // An item picked in the dropped list (the backend's report): selects
    // it, tells the owner and closes the list.
    void pick(int n);

    // A drop-down list without an edit part (CBS_DROPDOWNLIST).
    bool list_only() const;
    bool dropped = false;
    int dropped_width = 0;
    int text_limit = 0;

private:
    std::string edit_text_;
    std::string stored_text_;  // the text of the value last set or picked
};

}  // namespace gui
