/*
 * Implements the behaviour of the edit controls: keys, clipboard commands and window messages
 * change a text and its selection, and the text is parsed into a typed value only on demand. Keys
 * arrive at default_key and default_char, which work through set_selection, replace_selection or,
 * when the format has a template, template_char and template_clear. A change made by the user sets
 * modified, and the next update, often called by value(), parses text_ into value_ and clears the
 * flag. In the other direction set_value formats a value into text. The static_class functions at
 * the end register the classes and their properties with the runtime.
 */
#include "platform/gui/edit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/names.value.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/text.h"

namespace gui {

// ---- EDIT ----------------------------------------------------------------------------

EditFormat EDIT::format() const { return edit_format_of(fieldspec, picture, value_); }

bool EDIT::read_only() const { return has_style(ES_READONLY); }

// Puts text on display without touching modified or value_, so callers set those themselves. The
// old selection is kept but clamped: with 3..8 selected, a new text of 5 characters leaves 3..5.
void EDIT::show_text(std::string t) {
    text_ = std::move(t);
    int n = static_cast<int>(text_.size());
    sel_start_ = std::clamp(sel_start_, 0, n);
    sel_end_ = std::clamp(sel_end_, 0, n);
    changed(kChangeText | kChangeValue);
}

// format() looks at value_, not at v, so a new value has to be stored before its text is made, as
// set_value does.
std::string EDIT::text_for(const rt::Value& v) {
    EditFormat f = format();
    return shape_text(edit_template(f), format_for_edit(v, f));
}

// The selection collapses to the caret, and modified is set before the owner hears EN_CHANGE: a
// handler that asks for value() then gets the new text parsed instead of the old value.
void EDIT::typed(std::string t, int caret) {
    text_ = std::move(t);
    sel_start_ = sel_end_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
    modified = true;
    changed(kChangeText | kChangeValue);
    notify(EN_CHANGE);
}

// Blanks the slots in [from, to) and leaves the literals, so the text keeps its length. The range
// is cut to the text, and the caret ends at from.
void EDIT::template_clear(const EditTemplate& t, int from, int to) {
    std::string s = text_;
    for (int i = std::max(0, from); i < std::min(to, static_cast<int>(s.size())); ++i)
        if (t.slot(static_cast<size_t>(i))) s[static_cast<size_t>(i)] = ' ';
    typed(std::move(s), from);
}

// Handles one key in a templated edit. Characters are overwritten in place and never inserted,
// because position i of the text has to stay position i of the template.
void EDIT::template_char(const EditTemplate& t, uint32_t ch) {
    if (read_only()) return;
    // Slot tests below index text and template alike, so a text of another length is brought into
    // shape first.
    if (text_.size() != t.size()) text_ = shape_text(t, text_);
    // template_clear moves the caret to the start of the selection, which is why p is read only
    // after it.
    if (sel_start_ != sel_end_) template_clear(t, sel_start_, sel_end_);
    size_t p = static_cast<size_t>(sel_start_);
    if (ch == 8) {
        // Back to the slot before the caret, which is cleared.
        size_t q = p;
        while (q > 0 && !t.slot(q - 1)) --q;
        // Only literals, or nothing at all, stand before the caret, so there is no slot to clear.
        // With the shape 99/99 and the caret at 3, the loop passes the slash at 2 and stops at q =
        // 2; slot 1 is cleared and the caret goes to 1.
        if (q == 0) return;
        std::string s = text_;
        s[q - 1] = ' ';
        typed(std::move(s), static_cast<int>(q - 1));
        return;
    }
    // A literal typed where it stands is stepped over; typed just after
    // the caret passed it by itself, it is taken as already there.
    auto literal_at = [&](size_t i) {
        // The cast to unsigned char lets a literal above 127 compare equal to ch, which is not
        // negative.
        return i < t.size() && !t.slot(i) && static_cast<uint32_t>(static_cast<unsigned char>(t.literals[i])) == ch;
    };
    if (literal_at(p)) {
        sel_start_ = sel_end_ = static_cast<int>(p + 1);
        changed(kChangeValue);
        return;
    }
    // In 99/99, typing a digit into slot 1 already moves the caret to 3, so a slash typed next
    // matches the literal at 2 and changes nothing.
    if (p > 0 && literal_at(p - 1)) return;
    while (p < t.size() && !t.slot(p)) ++p;
    // Past the last slot p equals t.size(), and c stays 0 so that the key takes the refusal path
    // without the template being read out of range.
    uint32_t c = p < t.size() ? slot_accepts(t, p, ch) : 0;
    if (!c) {
        // A key the slot does not take, or one typed past the last position:
        // refused with a beep, as each refused key is.
        model().backend().beep();
        return;
    }
    if (has_style(ES_UPPERCASE) && c >= 'a' && c <= 'z') c -= 32;
    std::string s = text_;
    s[p] = static_cast<char>(c);
    size_t next = p + 1;
    while (next < t.size() && !t.slot(next)) ++next;
    typed(std::move(s), static_cast<int>(next));
}

// Reading the value is what commits typed text, so this getter can change value_, value_changed,
// status and even the text shown.
rt::Value EDIT::value() {
    if (modified) update();
    return value_;
}

// value_ is assigned before text_for runs because the format depends on it. Typed text that was
// not yet taken into the value is dropped.
void EDIT::set_value(const rt::Value& v) {
    value_ = v;
    modified = false;
    show_text(text_for(v));
}

// The value is parsed from the text given, and the text stays as it was given: it is not formatted
// again from the value.
void EDIT::set_text_value(std::string t) {
    show_text(std::move(t));
    value_ = parse_from_edit(text_, format());
    modified = false;
}

// Does nothing unless the text was modified, so repeated calls cost nothing and a value that was
// set by program is not parsed back from its rounded or padded display.
void EDIT::update() {
    if (!modified) return;
    rt::Value old = value_;
    // The format is taken while value_ still holds the old value, and the same one serves the
    // whole update.
    EditFormat f = format();
    // Only a text with at least one digit can be refused here. A date left blank, with just its
    // separators, goes on to be parsed.
    if (f.type == 'D' && rt::trim_view(text_).find_first_of("0123456789") != std::string_view::npos &&
        rt::ctod(rt::trim_view(text_)) == 0) {
        // A date that does not exist is refused: the value stays, the text
        // shows it again, and STATUS says why.
        modified = false;
        // With modified already cleared, the next call of value() returns the stored value and
        // does not refuse and beep a second time.
        show_text(text_for(value_));
        status = make_hyperlabel(names::platform_gui::value::INVALIDDATE(), "Invalid date", "Invalid date");
        model().backend().beep();
        return;
    }
    value_ = parse_from_edit(text_, f);
    modified = false;
    // All of this must hold: the new value is a string, the old one was nil or blank, there is no
    // template, and the edit has a single line. Leading blanks typed into a field that already
    // held text are kept.
    if (value_.is_string() && (old.is_nil() || (old.is_string() && rt::trim_view(old.string_value()).empty())) &&
        edit_template(f).empty() && !dynamic_cast<MULTILINEEDIT*>(this)) {
        // Typed into a field that held nothing: blanks before the typed
        // text are not part of it. The text keeps its width.
        std::string v(value_.string_value());
        size_t lead = v.find_first_not_of(' ');
        // A text of blanks alone gives npos and is left as it is. For two blanks followed by AB,
        // lead is 2, the value becomes AB followed by two blanks, and a caret at 4 moves to 2.
        if (lead != std::string::npos && lead > 0) {
            v = v.substr(lead) + std::string(lead, ' ');
            value_ = rt::Value(v);
            int c = std::max(0, caret() - static_cast<int>(lead));
            show_text(std::move(v));
            sel_start_ = sel_end_ = c;
        }
    }
    // The kinds are compared as well as the texts, since values of different kinds can read the
    // same. The flag is only ever raised here; an update that changes nothing does not clear it.
    if (old.kind() != value_.kind() || old.to_text() != value_.to_text()) value_changed = true;
}

bool EDIT::perform_validations() { return CONTROL::perform_validations(); }

// Typed text not yet in the value is replaced on screen by the stored value. A status is written
// back only if there was one before.
void EDIT::reshow_value() {
    bool m = modified, vc = value_changed;
    rt::Value st = status;
    show_text(text_for(value_));
    modified = m;
    value_changed = vc;
    if (!st.is_nil()) status = st;
}

uint32_t EDIT::focus_code(bool got) const { return got ? EN_SETFOCUS : EN_KILLFOCUS; }

int EDIT::dialog_code() const { return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS; }

void EDIT::refused_too_wide() {}

// Stays silent if the field spec has no PERFORMVALIDATIONS or if that accepts the text; the paste
// is refused by the caller in either case.
void EDIT::refuse_too_wide(const std::string& t) {
    if (!fieldspec.is_object() ||
        !rt::is_method(*fieldspec.object_value(), names::platform_gui::msg::PERFORMVALIDATIONS()))
        return;
    rt::Object& fs = *fieldspec.object_value();
    if (reg::truthy(rt::send(fs, names::platform_gui::msg::PERFORMVALIDATIONS(), {rt::Value(t)}))) return;
    // The verdict is on the text refused; the edit keeps the one it had,
    // and with it its own STATUS once the refusal has been told.
    rt::Value kept = status;
    status = rt::is_access(fs, names::platform_gui::msg::STATUS()) ? rt::access(fs, names::platform_gui::msg::STATUS())
                                                                   : rt::Value();
    if (status.is_nil()) status = make_hyperlabel(names::platform_gui::value::INVALID(), "Invalid value");
    // refused_too_wide() is virtual and may run program code that lets go of this edit. The
    // reference keeps the object alive until status has been restored.
    rt::Ref<EDIT> keep(this);
    refused_too_wide();
    status = kept;
}

// A negative position stands for the end of the text, so (0, -1) selects everything. The ends may
// come in either order: (5, 2) stores 2..5 with the caret at 2 and the anchor at 5.
void EDIT::set_selection(int start, int end) {
    int n = static_cast<int>(text_.size());
    // This has to come before the clamp, which would turn a negative position into 0.
    if (start < 0) start = n;
    if (end < 0) end = n;
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    sel_start_ = std::min(start, end);
    sel_end_ = std::max(start, end);
    caret_at_start_ = end < start;
    changed(kChangeValue);
}

bool EDIT::copy() {
    if (sel_end_ <= sel_start_) return false;
    model().backend().set_clipboard_text(text_.substr(static_cast<size_t>(sel_start_),
                                                      static_cast<size_t>(sel_end_ - sel_start_)));
    return true;
}

bool EDIT::cut() {
    // Read-only is tested before copy(), so a refused cut leaves the clipboard as it was.
    if (read_only() || !copy()) return false;
    return replace_selection("");
}

bool EDIT::paste() {
    const std::string text = model().backend().clipboard_text();
    return !text.empty() && replace_selection(text);
}

bool EDIT::replace_selection(std::string_view s) { return replace_selection(s, false); }

// Every insertion and removal outside templates ends here. The new text is built in t first, so a
// refusal leaves text_ and the selection untouched.
bool EDIT::replace_selection(std::string_view s, bool typed_key) {
    if (read_only()) return false;
    EditFormat f = format();
    std::string t = text_.substr(0, static_cast<size_t>(sel_start_)) + std::string(s) +
                    text_.substr(static_cast<size_t>(sel_end_));
    // An explicit text_limit takes precedence over the field's length, which counts only for
    // character fields. A limit of 0 means none.
    int limit = text_limit > 0 ? text_limit : (f.type == 'C' && f.length > 0 ? f.length : 0);
    // A change that does not lengthen the text passes even if the text is already over the limit,
    // so deleting and typing over one character still work there.
    if (limit > 0 && static_cast<int>(t.size()) > limit && t.size() > text_.size()) {
        // Blanks that pad the text after what is typed make room for it.
        size_t excess = t.size() - static_cast<size_t>(limit);
        // Blanks are counted back no further than the end of the inserted text, so blanks that
        // were themselves typed or pasted are not sacrificed. With a limit of 5, typing C after AB
        // in a text padded to 5 gives 6 characters: excess is 1, 3 blanks follow, and one is
        // dropped.
        size_t typed_end = static_cast<size_t>(sel_start_) + s.size();
        size_t blanks = 0;
        while (blanks < t.size() - typed_end && t[t.size() - 1 - blanks] == ' ') ++blanks;
        if (blanks < excess) {
            // A key typed into a full edit is refused with the caller's
            // beep; pasted text is told why.
            if (text_limit <= 0 && !typed_key) refuse_too_wide(t);
            return false;
        }
        t.resize(t.size() - excess);
    }
    int caret = sel_start_ + static_cast<int>(s.size());
    text_ = std::move(t);
    sel_start_ = sel_end_ = caret;
    modified = true;
    changed(kChangeText | kChangeValue);
    notify(EN_CHANGE);
    return true;
}

// Handles key-down messages for moving, selecting and deleting; characters come through
// default_char.
void EDIT::default_key(KEYEVENT* e) {
    if (e->msg != WM_KEYDOWN) return;
    int n = static_cast<int>(text_.size());
    bool shift = model().key_down(VK_SHIFT);
    auto move = [&](int to) {
        to = std::clamp(to, 0, n);
        // With Shift the anchor stays where the selection started.
        set_selection(shift ? anchor() : to, to);
    };
    bool ctrl = model().key_down(VK_CONTROL);
    // Alt must be up because AltGr is reported as Ctrl with Alt, and that combination types
    // characters.
    if (e->KEYCODE() == 'A' && ctrl && !shift && !model().key_down(VK_MENU)) {
        set_selection(0, n);
        return;
    }
    if (e->KEYCODE() == VK_INSERT && !shift && !ctrl) {
        model().set_insert_mode(!model().insert_mode());
        return;
    }
    // In a template Delete blanks slots and does not close the gap, which would shift characters
    // across the literals. With no selection it covers the one position at the caret.
    if (e->KEYCODE() == VK_DELETE && !read_only()) {
        EditTemplate t = edit_template(format());
        if (!t.empty()) {
            template_clear(t, sel_start_, sel_start_ == sel_end_ ? sel_start_ + 1 : sel_end_);
            return;
        }
    }
    switch (e->KEYCODE()) {
        // Without Shift, an arrow key first collapses an existing selection to its left or right
        // end and does not step beyond it.
        case VK_LEFT: move(sel_start_ == sel_end_ || shift ? caret() - 1 : sel_start_); break;
        case VK_RIGHT: move(sel_start_ == sel_end_ || shift ? caret() + 1 : sel_end_); break;
        case VK_HOME: move(0); break;
        case VK_END: {
            // In a field padded with blanks to its width the text ends after
            // its last character that is not a blank, as a click finds it:
            // End goes there (the arrow keys reach into the padding).
            int end = n;
            EditFormat f = format();
            if (f.type == 'C' && f.length > 0) {
                size_t last = text_.find_last_not_of(' ');
                int text_end = last == std::string::npos ? 0 : static_cast<int>(last + 1);
                // A caret already in the padding goes to the very end. In AB padded to 5, End
                // takes a caret at 1 to 2, and one at 4 to 5.
                if (caret() <= text_end) end = text_end;
            }
            move(end);
            break;
        }
        case VK_DELETE:
            if (read_only()) break;
            if (sel_start_ == sel_end_) {
                if (sel_end_ >= n) break;
                // The character after the caret is selected so that replace_selection can remove
                // it. The edit is not read-only and the text gets shorter, so the removal is not
                // refused and this selection does not linger.
                sel_end_ = sel_start_ + 1;
            }
            replace_selection("");
            break;
        default: break;
    }
}

// Handles one character code. Templates take their own path; otherwise the key is filtered by the
// format, possibly widened to overwrite a character, and handed to replace_selection.
void EDIT::default_char(uint32_t ch) {
    // DEL (the Delete key's or Ctrl+Backspace's code) is no character to type.
    if (ch == 127) return;
    EditFormat f = format();
    if (EditTemplate t = edit_template(f); !t.empty() && !dynamic_cast<MULTILINEEDIT*>(this)) {
        if (ch == 8 || (ch >= 32 && ch <= 255)) template_char(t, ch);
        return;
    }
    if (ch == 8) {
        // Tested before the selection is widened to the left, so that a read-only edit does not
        // end up with a character selected.
        if (read_only()) return;
        if (sel_start_ == sel_end_) {
            if (sel_start_ == 0) return;
            sel_start_ -= 1;
        }
        replace_selection("");
        return;
    }
    if (ch < 32 || ch > 255) return;
    uint32_t c = accept_char(ch, f);
    if (!c) {
        model().backend().beep();
        return;
    }
    // Only a to z are raised, by the fixed distance of 32 between the ASCII cases.
    if (has_style(ES_UPPERCASE) && c >= 'a' && c <= 'z') c -= 32;
    char b = static_cast<char>(c);
    // Overwrite mode: the character at the caret is typed over.
    if (!model().insert_mode() && sel_start_ == sel_end_ && sel_end_ < static_cast<int>(text_.size()) &&
        !dynamic_cast<MULTILINEEDIT*>(this))
        sel_end_ = sel_start_ + 1;
    if (f.type == 'N') {
        // A number that would not fit the picture or field is refused.
        std::string t =
            text_.substr(0, static_cast<size_t>(sel_start_)) + b + text_.substr(static_cast<size_t>(sel_end_));
        // The whole text as it would become is tested, since one more digit can break a picture
        // that the digit alone would fit.
        if (!number_fits(t, number_room(f))) {
            // Takes back the one-character selection that overwrite mode made above, as the key is
            // not going to replace it.
            if (!model().insert_mode()) sel_end_ = sel_start_;
            model().backend().beep();
            return;
        }
    }
    // A read-only edit ignores the key without a beep; the beep is for a text that is full.
    if (!replace_selection(std::string_view(&b, 1), true) && !read_only()) model().backend().beep();
}

rt::Value EDIT::FOCUSCHANGE(EVENT* e) {
    FOCUSCHANGEEVENT* f = dynamic_cast<FOCUSCHANGEEVENT*>(e);
    if (f && f->gotfocus) {
        int n = static_cast<int>(text_.size());
        switch (focus_select) {
            case 1: set_selection(0, n); break;
            case 2: set_selection(0, 0); break;
            case 3: set_selection(n, n); break;
            case 4: {
                // In a blank field find_last_not_of returns npos, and adding 1 wraps it to 0,
                // which puts the caret at the start.
                int k = static_cast<int>(std::string_view(text_).find_last_not_of(' ') + 1);
                set_selection(k, k);
                break;
            }
            default: break;
        }
    }
    return CONTROL::FOCUSCHANGE(e);
}

rt::Value EDIT::DISPATCH(EVENT* e) {
    if (!e) return TEXTCONTROL::DISPATCH(e);
    switch (e->msg) {
        case EM_SETSEL:
            // The signed casts keep a -1 from the sender negative, which set_selection reads as
            // the end of the text.
            set_selection(static_cast<int>(static_cast<intptr_t>(e->wparam)), static_cast<int>(e->lparam));
            return rt::Value(0);
        // The start goes in the low 16 bits and the end in the high ones: a selection of 2..5
        // gives 2 + 5 * 65536 = 327682.
        case EM_GETSEL: event_return_ = rt::Value(sel_start_ | (sel_end_ << 16)); return rt::Value(1);
        case EM_LIMITTEXT: text_limit = static_cast<int>(e->wparam); return rt::Value(0);
        case EM_SETREADONLY: set_style(ES_READONLY, e->wparam != 0); return rt::Value(0);
        case WM_LBUTTONDOWN: {
            // The base class handles the click first, so a selection made meanwhile, such as the
            // one FOCUSCHANGE makes on gaining the focus, gives way to the caret position clicked.
            rt::Value r = TEXTCONTROL::DISPATCH(e);
            // The caret goes where the click fell.
            int pos = position_at(static_cast<int16_t>(e->lparam & 0xFFFF));
            set_selection(pos, pos);
            return r;
        }
        default: return TEXTCONTROL::DISPATCH(e);
    }
}

int EDIT::position_at(int x) const {
    x -= model().backend().frame_metrics().edit_text_x;
    // Past the text's last character that is not a blank, the caret goes
    // right after it (at 0 in a field of blanks).
    size_t last = text_.find_last_not_of(' ');
    int end = last == std::string::npos ? 0 : static_cast<int>(last + 1);
    // A password is measured as the asterisks it is shown as, since the widths of the real
    // characters would put the caret in the wrong place.
    std::string shown = has_style(ES_PASSWORD) ? std::string(text_.size(), '*') : text_;
    FontSpec fs = to_fontspec(font_);
    if (has_style(ES_RIGHT) || has_style(ES_CENTER)) {
        // The text ends at the right margin, or stands in the middle.
        int room = client_size().width - 2 * model().backend().frame_metrics().edit_text_x -
                   model().backend().text_extent(fs, shown).width;
        // Turns x into a distance from where the text begins. With 40 pixels to spare,
        // right-aligned text begins 40 further on and centred text 20. A text wider than the edit
        // is measured from the left margin.
        if (room > 0) x -= has_style(ES_RIGHT) ? room : room / 2;
    }
    int best = 0, best_distance = std::abs(x);
    for (int i = 1; i <= end; ++i) {
        // Whole prefixes are measured instead of adding up single characters. With characters 8
        // wide and x = 13, the distances are 13, 5 and 3, so position 2 wins; the third prefix, at
        // 24, is farther away and past x, which ends the search.
        int w = model().backend().text_extent(fs, std::string_view(shown).substr(0, static_cast<size_t>(i))).width;
        if (std::abs(x - w) < best_distance) {
            best = i;
            best_distance = std::abs(x - w);
        } else if (w > x) {
            break;
        }
    }
    return best;
}

// The button is a strip as wide as a scroll bar at the right end, over the full height of the
// client area.
bool EDIT::on_trailing_button(Point p) const {
    if (!trailing_button) return false;
    int w = model().backend().frame_metrics().scroll;
    Size s = client_size();
    return p.x >= s.width - w && p.x <= s.width && p.y >= 0 && p.y <= s.height;
}

uint32_t SINGLELINEEDIT::kind_style() const { return WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL; }

uint32_t MULTILINEEDIT::kind_style() const { return WS_TABSTOP | WS_BORDER | ES_MULTILINE | WS_VSCROLL; }

int MULTILINEEDIT::dialog_code() const {
    // DLGC_WANTALLKEYS keeps the dialog from taking Enter for its default button, so the key can
    // reach default_char and start a new line.
    return EDIT::dialog_code() | (has_style(ES_WANTRETURN) ? DLGC_WANTALLKEYS : 0);
}

void MULTILINEEDIT::default_key(KEYEVENT* e) {
    if (e->msg == WM_KEYDOWN && (e->KEYCODE() == VK_UP || e->KEYCODE() == VK_DOWN)) {
        // Up and Down move between lines: to the same column of the line
        // before or after.
        size_t c = static_cast<size_t>(caret());
        // The search starts before the caret so that a line break right at the caret still counts
        // as the end of its own line. In abcd, CR, LF, ef with the caret at 8, the break at 5
        // gives line_start 6 and col 2.
        size_t line_start = text_.rfind('\n', c == 0 ? 0 : c - 1);
        line_start = (line_start == std::string::npos || c == 0) ? 0 : line_start + 1;
        size_t col = c - line_start;
        // If there is no line in the direction asked for, the target stays at the caret and only a
        // selection is collapsed.
        size_t target = c;
        if (e->KEYCODE() == VK_UP && line_start > 0) {
            size_t prev_start = text_.rfind('\n', line_start >= 2 ? line_start - 2 : 0);
            prev_start = prev_start == std::string::npos ? 0 : prev_start + 1;
            size_t prev_len = line_start - 1 - prev_start;
            if (prev_len > 0 && text_[prev_start + prev_len - 1] == '\r') --prev_len;
            target = prev_start + std::min(col, prev_len);
        } else if (e->KEYCODE() == VK_DOWN) {
            size_t next = text_.find('\n', c);
            if (next != std::string::npos) {
                size_t end = text_.find('\n', next + 1);
                size_t len = (end == std::string::npos ? text_.size() : end) - (next + 1);
                if (len > 0 && text_[next + len] == '\r') --len;
                target = next + 1 + std::min(col, len);
            }
        }
        set_selection(static_cast<int>(target), static_cast<int>(target));
        return;
    }
    EDIT::default_key(e);
}

void MULTILINEEDIT::default_char(uint32_t ch) {
    if (ch == '\r') {
        // Return is swallowed when the style is missing; it does not reach EDIT::default_char.
        if (has_style(ES_WANTRETURN)) replace_selection("\r\n");
        return;
    }
    EDIT::default_char(ch);
}

// Answers the messages of its own and passes the others, and a null event, to the base class.
rt::Value RICHEDIT::DISPATCH(EVENT* e) {
    if (e) {
        switch (e->msg) {
            case EM_AUTOURLDETECT:
                auto_url = e->wparam != 0;
                changed(kChangeStyle);
                return rt::Value(0);
            case EM_GETAUTOURLDETECT: event_return_ = rt::Value(auto_url ? 1 : 0); return rt::Value(1);
            case EM_SETBKGNDCOLOR: return rt::Value(0);
            default: break;
        }
    }
    return MULTILINEEDIT::DISPATCH(e);
}

// Scans the text once from left to right on each call and keeps no result. It does not look at
// auto_url.
std::vector<std::pair<int, int>> RICHEDIT::links() const {
    static constexpr std::string_view kStarts[] = {
        "http://", "https://", "ftp://", "mailto:", "file:", "news:", "www."};
    const std::string& t = text_;
    // std::tolower is undefined for negative arguments, which a plain char above 127 can be.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    auto starts_with = [&](size_t at, std::string_view p) {
        // Asks for at least one character beyond the prefix, and so also keeps the comparison
        // inside the text.
        if (t.size() - at <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (lower(t[at + i]) != p[i]) return false;
        return true;
    };
    // Compared as unsigned, because a signed char above 127 would count as less than a blank and
    // cut a link at an accented letter.
    auto ends_word = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '"'; };
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < t.size();) {
        // A prefix counts only at the start of a word or after an opening bracket or quote, so
        // awww.x is no link.
        bool word_start = i == 0 || ends_word(t[i - 1]) || t[i - 1] == '(' || t[i - 1] == '[' || t[i - 1] == '\'';
        size_t prefix = 0;
        if (word_start)
            for (std::string_view p : kStarts)
                if (!prefix && starts_with(i, p)) prefix = p.size();
        if (!prefix) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < t.size() && !ends_word(t[end])) ++end;
        size_t last = end;
        while (last > i && std::string_view(".,;:!?)]'").find(t[last - 1]) != std::string_view::npos) --last;
        // A scheme or "www." with nothing after it is no link.
        if (last > i + prefix) out.emplace_back(static_cast<int>(i), static_cast<int>(last));
        // Goes on after the whole word, trimmed punctuation included, so one word gives at most
        // one link.
        i = end;
    }
    return out;
}

// ---- registration ----------------------------------------------------------------------

const rt::Class& EDIT::static_class() {
    using E = EDIT;
    // Built once, on the first call; asking for the parent's class in the argument makes sure that
    // one is registered first. Unlike its subclasses here, EDIT is not marked creatable.
    static const rt::Class& c =
        rt::ClassDef<E>("EDIT", TEXTCONTROL::static_class())
            .access("PICTURE", reg::Getter<E>([](E& e) { return rt::Value(e.picture); }))
            .assign("PICTURE", reg::Setter<E>([](E& e, const rt::Value& v) {
                e.picture = v.is_string() ? std::string(v.string_value()) : std::string();
                // Shows the stored value in the new picture. value() would first parse text typed
                // under the old picture with the new one; stored_value() avoids that, and such
                // text is discarded.
                e.set_value(e.stored_value());
                return v;
            }))
            .access("READONLY", reg::Getter<E>([](E& e) { return rt::Value(e.read_only()); }))
            .assign("READONLY", reg::Setter<E>([](E& e, const rt::Value& v) {
                // The state lives in the style bit alone, so this property and the EM_SETREADONLY
                // message always agree.
                e.set_style(ES_READONLY, reg::truthy(v));
                return v;
            }))
            .access("FOCUSSELECT", reg::Getter<E>([](E& e) { return rt::Value(e.focus_select); }))
            .assign("FOCUSSELECT", reg::Setter<E>([](E& e, const rt::Value& v) {
                e.focus_select = static_cast<int>(v.as_long("FOCUSSELECT"));
                return v;
            }))
            .access("SCROLLMODE", reg::Getter<E>([](E& e) { return rt::Value(e.scroll_mode); }))
            .assign("SCROLLMODE", reg::Setter<E>([](E& e, const rt::Value& v) {
                e.scroll_mode = static_cast<int>(v.as_long("SCROLLMODE"));
                return v;
            }))
            .access("SELECTION", reg::Getter<E>([](E& e) { return rt::Value(rt::Array{e.sel_start(), e.sel_end()}); }))
            .access("CARETPOSITION", reg::Getter<E>([](E& e) { return rt::Value(e.caret() + 1); }))
            .ivar("TRAILINGBUTTON", &E::trailing_button)
            .ivar("TRAILINGCAPTION", &E::trailing_caption)
            .method("SELECTALL", reg::Method<E>([](E& e, rt::Args) {
                // The -1 stands for the end of the text, whatever its length. Afterwards SELECTION
                // gives 0 and 5 for a text of 5 characters, while CARETPOSITION, which counts from
                // 1, gives 6.
                e.set_selection(0, -1);
                return rt::Value();
            }))
            .build();
    return c;
}

const rt::Class& SINGLELINEEDIT::static_class() {
    static const rt::Class& c = rt::ClassDef<SINGLELINEEDIT>("SINGLELINEEDIT", EDIT::static_class()).creatable().build();
    return c;
}

const rt::Class& MULTILINEEDIT::static_class() {
    static const rt::Class& c = rt::ClassDef<MULTILINEEDIT>("MULTILINEEDIT", EDIT::static_class()).creatable().build();
    return c;
}

const rt::Class& RICHEDIT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RICHEDIT>("RICHEDIT", MULTILINEEDIT::static_class())
            .creatable()
            .access("BACKGROUNDCOLOR", reg::Getter<RICHEDIT>([](RICHEDIT& r) { return r.background_color; }))
            .assign("BACKGROUNDCOLOR", reg::Setter<RICHEDIT>([](RICHEDIT& r, const rt::Value& v) {
                r.background_color = v;
                return v;
            }))
            .build();
    return c;
}

}  // namespace gui
