/*
 * Holds a list of items with a 1-based current item (0 for none) and builds the combo box on it by
 * adding an edit text and a dropped state. Row clicks, arrow keys and matched values go through
 * the virtual select(), so list box code running on a combo box also updates the edit text.
 * Selections made by the user pass true and the owner is told; those made by assignment pass
 * false. Code that inserts or deletes items adjusts current_ itself, so that it stays on the same
 * item. The combo box also remembers the text last set or picked, which restore() brings back
 * after typing.
 */
#include "platform/gui/listbox.h"

#include <algorithm>

#include "platform/gui/arrayserver.names.h"
#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/ops.h"

namespace gui {

namespace {

// Values of different kinds match only when both are numbers, so the text "1" does not select an
// item whose value is the number 1.
bool same_value(const rt::Value& a, const rt::Value& b) {
    if (a.kind() != b.kind()) {
        if (!(a.is_number() && b.is_number())) return false;
    }
    return rt::equal(a, b);
}


}  // namespace

// Two pixels are added to the font's height: a font 13 pixels high gives rows of 15. Hit testing
// and paging both divide by this, so the two agree on where rows lie.
int LISTBOX::row_height() const { return model().backend().text_extent(to_fontspec(font_), "X").height + 2; }

rt::Value LISTBOX::MOUSEBUTTONDOWN(EVENT* e) {
    CONTROL::MOUSEBUTTONDOWN(e);
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    if (!m || m->button != 1) return rt::Value();
    // Positions count upwards from the bottom edge while rows run down from the top, hence the
    // subtraction. With a client height of 100, rows of 15 and y = 80, the click is 20 below the
    // top, 20 / 15 = 1, and item 2 is selected. A click below the last row changes nothing.
    int row = (client_size().height - m->position.y) / row_height();
    if (row >= 0 && row < static_cast<int>(items_.size())) select(row + 1, true);
    return rt::Value();
}

rt::Value COMBOBOX::MOUSEBUTTONDOWN(EVENT* e) {
    // Calls the CONTROL handler and not the LISTBOX one, which would take the click for a row and
    // select it. Here a click only opens or closes the list; the choice arrives later through
    // pick().
    CONTROL::MOUSEBUTTONDOWN(e);
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    if (m && m->button == 1) {
        dropped = !dropped;
        changed(kChangeValue);
        if (dropped) notify(CBN_DROPDOWN);
    }
    return rt::Value();
}

// Closes the list before selecting, so an owner told of the selection already finds it closed. The
// text is stored after the selection, which makes the picked item the one restore() returns to.
void COMBOBOX::pick(int n) {
    dropped = false;
    select(n, true);
    stored_text_ = text_value();
}

// ---- LISTBOX ------------------------------------------------------------------------------

void LISTBOX::add_item(std::string text, rt::Value value, int position) {
    Item it{std::move(text), std::move(value)};
    // A position of 0, or one past the end, appends. With 3 items, position 3 inserts before the
    // third and position 4 appends.
    if (position <= 0 || position > static_cast<int>(items_.size())) items_.push_back(std::move(it));
    else {
        items_.insert(items_.begin() + (position - 1), std::move(it));
        // An insertion at or before the current item pushes it down by one, so the number follows
        // it and the selection stays on the same item.
        if (current_ >= position) ++current_;
    }
    changed(kChangeItems);
}

// Replaces all items and drops the selection without telling the owner. An argument that is
// neither an array nor an object just empties the list.
rt::Value LISTBOX::FILLUSING(rt::Args a) {
    items_.clear();
    current_ = 0;
    if (a[0].is_array()) {
        for (const rt::Value& e : a[0].array_value()) {
            if (e.is_array()) {
                rt::Array pair = e.array_value();
                rt::Value text = pair.get(1);
                // A pair with only a text uses that text as its value too.
                add_item(text.is_string() ? std::string(text.string_value()) : text.to_text(),
                         pair.size() >= 2 ? pair.get(2) : text);
            } else {
                add_item(e.is_string() ? std::string(e.string_value()) : e.to_text(), e);
            }
        }
    } else if (a[0].is_object()) {
        // A data server: a row per record, with the display and value fields.
        rt::Object& server = *a[0].object_value();
        // Without a value field the display field serves as both text and value.
        rt::Value shown = a[1], val = a[2].is_nil() ? a[1] : a[2];
        // The server is left on the record it was on.
        auto read = [&](rt::Symbol m) {
            return rt::is_access(server, m) ? rt::access(server, m) : rt::send(server, m);
        };
        // Position and end-of-file state are read before GOTOP moves the server; afterwards they
        // could not be recovered.
        rt::Value was = read(names::gui::BARRAYSERVER::Msg::RECNO());
        bool was_eof = reg::truthy(read(names::gui::BARRAYSERVER::Msg::EOF_()));
        struct Back {
            rt::Object& s;
            rt::Value rec;
            bool eof;
            // Runs when the block is left, also by an exception from a field read. End of file is
            // no record to go to, so it is reached again by stepping one past the last record.
            // Errors are swallowed because an exception leaving a destructor would end the
            // program.
            ~Back() {
                try {
                    if (eof) {
                        rt::send(s, names::gui::BARRAYSERVER::Msg::GOBOTTOM());
                        rt::send(s, names::gui::BARRAYSERVER::Msg::SKIP(), {rt::Value(1)});
                    } else if (rec.is_number()) {
                        rt::send(s, names::gui::BARRAYSERVER::Msg::GOTO(), {rec});
                    }
                } catch (...) {
                }
            }
        } back{server, was, was_eof};
        rt::send(server, names::gui::BARRAYSERVER::Msg::GOTOP());
        // The count bounds the loop at 1,000,000 records should the server never report end of
        // file.
        for (int guard = 0; guard < 1000000; ++guard) {
            if (reg::truthy(read(names::gui::BARRAYSERVER::Msg::EOF_()))) break;
            rt::Value text = rt::send(server, names::gui::BARRAYSERVER::Msg::FIELDGET(), {shown});
            rt::Value v = rt::send(server, names::gui::BARRAYSERVER::Msg::FIELDGET(), {val});
            add_item(text.is_string() ? std::string(text.string_value()) : text.to_text(), v);
            rt::send(server, names::gui::BARRAYSERVER::Msg::SKIP(), {rt::Value(1)});
        }
    }
    // Each add_item() has reported its own change; this one also covers a fill that added nothing.
    changed(kChangeItems);
    return rt::Value();
}

rt::Value LISTBOX::ADDITEM(rt::Args a) {
    std::string text = a[0].is_string() ? std::string(a[0].string_value()) : a[0].to_text();
    int pos = a[1].is_number() ? static_cast<int>(a[1].as_long("ADDITEM")) : 0;
    // Without a third argument the text becomes the value. The result is the new number of items,
    // not the position of the added one.
    add_item(text, a.has(2) ? a[2] : rt::Value(text), pos);
    return rt::Value(static_cast<int>(items_.size()));
}

rt::Value LISTBOX::DELETEITEM(rt::Args a) {
    // Without a number the current item is deleted; when there is none, position 0 fails the range
    // check and the result is false.
    int pos = a[0].is_number() ? static_cast<int>(a[0].as_long("DELETEITEM")) : current_;
    if (pos < 1 || pos > static_cast<int>(items_.size())) return rt::Value(false);
    items_.erase(items_.begin() + (pos - 1));
    // Deleting the current item leaves none selected. Deleting an earlier one moves the number
    // down: with item 4 current, deleting item 2 makes it 3, still the same item.
    if (current_ == pos) current_ = 0;
    else if (current_ > pos) --current_;
    changed(kChangeItems);
    return rt::Value(true);
}

rt::Value LISTBOX::CLEAR(rt::Args) {
    items_.clear();
    current_ = 0;
    changed(kChangeItems);
    return rt::Value();
}

rt::Value LISTBOX::value() {
    if (current_ < 1 || current_ > static_cast<int>(items_.size())) return rt::Value();
    const Item& it = items_[static_cast<size_t>(current_ - 1)];
    return it.value.is_nil() ? rt::Value(it.text) : it.value;
}

// The first item whose value matches, or whose text equals a given string, is selected. When none
// does, the selection is cleared.
void LISTBOX::set_value(const rt::Value& v) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (same_value(items_[i].value, v) || (v.is_string() && items_[i].text == v.string_value())) {
            select(static_cast<int>(i + 1), false);
            return;
        }
    select(0, false);
}

std::string LISTBOX::text_value() const {
    if (current_ < 1 || current_ > static_cast<int>(items_.size())) return {};
    return items_[static_cast<size_t>(current_ - 1)].text;
}

// A number out of range is ignored and keeps the selection; 0 clears it. The change is reported
// even when the item stays the same, but the owner hears only of a real move.
void LISTBOX::select(int n, bool notify_owner) {
    if (n < 0 || n > static_cast<int>(items_.size())) return;
    bool moved = n != current_;
    current_ = n;
    changed(kChangeValue);
    if (moved && notify_owner) notify(LBN_SELCHANGE);
}

uint32_t LISTBOX::focus_code(bool got) const { return got ? LBN_SETFOCUS : LBN_KILLFOCUS; }

// Asks the dialog for the arrow keys and characters, which it would otherwise use to move between
// controls.
int LISTBOX::dialog_code() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

uint32_t LISTBOX::kind_style() const { return WS_TABSTOP | WS_BORDER | WS_VSCROLL; }

void LISTBOX::default_key(KEYEVENT* e) {
    if (e->msg != WM_KEYDOWN || items_.empty()) return;
    int n = static_cast<int>(items_.size());
    // At least 1, so that Page Up and Page Down still move in a box lower than one row.
    int page = std::max(1, client_size().height / row_height());
    switch (e->KEYCODE()) {
        // The limits also handle an empty selection: from 0, Up gives max(1, -1) = 1 and Down
        // gives 1.
        case VK_UP: select(std::max(1, current_ - 1), true); break;
        case VK_DOWN: select(std::min(n, current_ + 1), true); break;
        case VK_HOME: select(1, true); break;
        case VK_END: select(n, true); break;
        case VK_PRIOR: select(std::max(1, current_ - page), true); break;
        case VK_NEXT: select(std::min(n, current_ + page), true); break;
        default: break;
    }
}

void LISTBOX::default_char(uint32_t ch) {
    if (ch < 32 || items_.empty()) return;
    // The next item whose text starts with the letter.
    int n = static_cast<int>(items_.size());
    for (int step = 1; step <= n; ++step) {
        // current_ is 1-based, so as an index it already means the following item. With 5 items
        // and item 2 current, step 1 looks at index 2 (item 3) and step 5 at index 6 % 5 = 1, item
        // 2 itself. Repeating a letter thus cycles through its matches.
        int i = (current_ + step - 1) % n;
        const std::string& t = items_[static_cast<size_t>(i)].text;
        if (!t.empty() && key_upper(static_cast<unsigned char>(t[0])) == key_upper(ch)) {
            select(i + 1, true);
            return;
        }
    }
}

rt::Value LISTBOX::MOUSEBUTTONDOUBLECLICK(EVENT*) {
    notify(LBN_DBLCLK);
    return rt::Value();
}

// ---- COMBOBOX -------------------------------------------------------------------------------

bool COMBOBOX::list_only() const { return (style_ & 3) == CBS_DROPDOWNLIST; }

uint32_t COMBOBOX::focus_code(bool got) const { return got ? CBN_SETFOCUS : CBN_KILLFOCUS; }

int COMBOBOX::dialog_code() const { return DLGC_WANTARROWS | DLGC_WANTCHARS | (list_only() ? 0 : DLGC_HASSETSEL); }

uint32_t COMBOBOX::kind_style() const { return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST; }

// The kind is a number in the low two bits, not separate flags: drop-down (2) joined to the
// standard drop-down list (3) would stay 3, so the standard kind is cleared first. A given style
// with no kind keeps the standard one.
uint32_t COMBOBOX::merge_style(uint32_t standard, uint32_t given) const {
    // The kind given (simple, drop-down with an edit part, drop-down list)
    // is the combo box's kind; it is not added to the standard one.
    if (given & 3) standard &= ~3u;
    return standard | given;
}

void COMBOBOX::set_value(const rt::Value& v) {
    if (list_only()) {
        LISTBOX::set_value(v);
    } else {
        int found = 0;
        for (size_t i = 0; i < items_.size() && !found; ++i)
            if (same_value(items_[i].value, v) || (v.is_string() && items_[i].text == v.string_value()))
                found = static_cast<int>(i + 1);
        if (found) {
            select(found, false);
        } else {
            // A value no item has stays in the edit part as text.
            current_ = 0;
            edit_text_ = v.is_nil() ? std::string() : v.is_string() ? std::string(v.string_value()) : v.to_text();
            changed(kChangeValue | kChangeText);
        }
    }
    // An assigned value becomes the new text to restore, and any typing before it no longer counts
    // as a modification.
    stored_text_ = text_value();
    modified = false;
}

void COMBOBOX::restore() {
    // Without an edit part there is no typed text to undo, so the current item is simply selected
    // again.
    if (list_only()) {
        select(current_, false);
        return;
    }
    edit_text_ = stored_text_;
    current_ = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == edit_text_) current_ = static_cast<int>(i + 1);
    modified = false;
    changed(kChangeValue | kChangeText);
}

std::string COMBOBOX::text_value() const { return list_only() ? LISTBOX::text_value() : edit_text_; }

// Without an edit part an unknown text is ignored and the selection kept, unlike set_value(),
// which clears it. With one, any text is accepted and current_ follows if an item has it. The text
// to restore is left alone.
void COMBOBOX::set_text_value(std::string t) {
    if (list_only()) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].text == t) {
                select(static_cast<int>(i + 1), false);
                return;
            }
        return;
    }
    edit_text_ = std::move(t);
    current_ = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == edit_text_) current_ = static_cast<int>(i + 1);
    changed(kChangeText);
}

rt::Value COMBOBOX::value() {
    if (list_only()) return LISTBOX::value();
    // The item's value counts only while its text is the one shown. For an item {"Red", 5} that is
    // selected the result is 5; other text is returned as it stands.
    if (current_ > 0 && items_[static_cast<size_t>(current_ - 1)].text == edit_text_) return LISTBOX::value();
    return rt::Value(edit_text_);
}

void COMBOBOX::select(int n, bool notify_owner) {
    // The edit text is set before the base call, because that may tell the owner, who can then
    // read the new text. A number out of range changes neither.
    if (n >= 1 && n <= static_cast<int>(items_.size())) edit_text_ = items_[static_cast<size_t>(n - 1)].text;
    else if (n == 0) edit_text_.clear();
    LISTBOX::select(n, notify_owner);
}

void COMBOBOX::default_key(KEYEVENT* e) {
    if (e->msg == WM_KEYDOWN && e->KEYCODE() == VK_F4) {
        dropped = !dropped;
        changed(kChangeValue);
        if (dropped) notify(CBN_DROPDOWN);
        return;
    }
    // Alt+Down arrives as a system key; a plain Down goes on to the list box and moves the
    // selection.
    if (e->msg == WM_SYSKEYDOWN && e->KEYCODE() == VK_DOWN) {
        dropped = true;
        notify(CBN_DROPDOWN);
        return;
    }
    LISTBOX::default_key(e);
}

void COMBOBOX::default_char(uint32_t ch) {
    if (list_only()) {
        LISTBOX::default_char(ch);
        return;
    }
    // 8 is backspace. Other control characters, and codes above 255 that do not fit one char,
    // leave the text untouched.
    if (ch == 8) {
        if (!edit_text_.empty()) edit_text_.pop_back();
    } else if (ch >= 32 && ch <= 255) {
        // A limit of 0 means none. At the limit the character is dropped before the box is marked
        // modified or the owner told.
        if (text_limit > 0 && static_cast<int>(edit_text_.size()) >= text_limit) return;
        edit_text_ += static_cast<char>(ch);
    } else {
        return;
    }
    // Edited text is no longer taken for the item selected before.
    current_ = 0;
    modified = true;
    changed(kChangeText);
    notify(CBN_EDITCHANGE);
}

// Queries put their answer in event_return_ and return 1; the commands handled here return 0.
// Everything else goes to the list box.
rt::Value COMBOBOX::DISPATCH(EVENT* e) {
    if (e) {
        switch (e->msg) {
            case CB_GETDROPPEDSTATE: event_return_ = rt::Value(dropped ? 1 : 0); return rt::Value(1);
            case CB_SHOWDROPDOWN:
                dropped = e->wparam != 0;
                changed(kChangeValue);
                return rt::Value(0);
            case CB_SETDROPPEDWIDTH: dropped_width = static_cast<int>(e->wparam); return rt::Value(0);
            case CB_LIMITTEXT: text_limit = static_cast<int>(e->wparam); return rt::Value(0);
            // The message counts from 0 and current_ from 1, so no selection is answered as -1.
            case CB_GETCURSEL: event_return_ = rt::Value(current_ - 1); return rt::Value(1);
            // The signed cast lets -1 through as "none": -1 + 1 = 0 clears the selection.
            case CB_SETCURSEL: select(static_cast<int>(static_cast<intptr_t>(e->wparam)) + 1, false); return rt::Value(0);
            default: break;
        }
    }
    return LISTBOX::DISPATCH(e);
}

// ---- registration -----------------------------------------------------------------------------

const rt::Class& LISTBOX::static_class() {
    using L = LISTBOX;
    // Built once, on the first call, after the parent class. Selections made through these members
    // do not notify the owner. CURRENTITEM names LISTBOX::text_value() explicitly, so on a combo
    // box it gives the selected item's text and not what was typed.
    static const rt::Class& c =
        rt::ClassDef<L>("LISTBOX", TEXTCONTROL::static_class())
            .creatable()
            .declared()
            .method("GETITEM", reg::Method<L>([](L& l, rt::Args a) {
                int n = static_cast<int>(a[0].as_long("GETITEM"));
                if (n < 1 || n > static_cast<int>(l.items().size())) return rt::Value();
                return rt::Value(l.items()[static_cast<size_t>(n - 1)].text);
            }))
            .method("SELECTITEM", reg::Method<L>([](L& l, rt::Args a) {
                l.select(static_cast<int>(a[0].as_long("SELECTITEM")), false);
                return rt::Value(true);
            }))
            .method("DESELECTITEM", reg::Method<L>([](L& l, rt::Args) {
                l.select(0, false);
                return rt::Value(true);
            }))
            .access("ITEMCOUNT", reg::Getter<L>([](L& l) { return rt::Value(static_cast<int>(l.items().size())); }))
            .access("CURRENTITEMNO", reg::Getter<L>([](L& l) { return rt::Value(l.current()); }))
            .assign("CURRENTITEMNO", reg::Setter<L>([](L& l, const rt::Value& v) {
                l.select(static_cast<int>(v.as_long("CURRENTITEMNO")), false);
                return v;
            }))
            .access("CURRENTITEM", reg::Getter<L>([](L& l) { return rt::Value(l.LISTBOX::text_value()); }))
            .build();
    return c;
}

const rt::Class& COMBOBOX::static_class() {
    using C = COMBOBOX;
    // Registers what a combo box adds to the list box members. TEXTLIMIT sets the same limit as
    // CB_LIMITTEXT.
    static const rt::Class& c =
        rt::ClassDef<C>("COMBOBOX", LISTBOX::static_class())
            .creatable()
            .method("SHOWDROPPED", reg::Method<C>([](C& c, rt::Args a) {
                c.dropped = reg::flag_arg(a[0], true);
                return rt::Value();
            }))
            .access("ISDROPPED", reg::Getter<C>([](C& c) { return rt::Value(c.dropped); }))
            .assign("TEXTLIMIT", reg::Setter<C>([](C& c, const rt::Value& v) {
                c.text_limit = static_cast<int>(v.as_long("TEXTLIMIT"));
                return v;
            }))
            .build();
    return c;
}

}  // namespace gui
