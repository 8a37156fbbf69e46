/*
 * Builds filter terms from a chosen comparison operator, offers a fixed list of discount kinds,
 * and keeps a tick as the leading character of a list item's text. In the comparison combo,
 * chosen() supplies the raw operator; VALUE_, NOT_ and VALUEN each derive a reading of it for
 * FILTERSTRING. In the list box, keys and mouse buttons go through toggle() to SELECTITEM or
 * DESELECTITEM, which rewrite the text through SETITEM and then tell the owner. Which messages the
 * owner gets is settled once, in INIT.
 */
#include "ui/core/corecontrols.h"

#include "core/names.cls.h"
#include "platform/gui/event.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/core/corecontrols.names.h"

namespace ui {

namespace corecontrols {

bool has_method(const rt::Value& o, rt::Symbol name) { return o.is_object() && rt::is_method(*o.as_object(), name); }

// A text literal of the expression language that holds the whole text: in
// double quotes, and where the text itself holds a double quote, pieces
// joined with "+" so that no character of the text can end a literal early.
std::string text_literal(const std::string& s) {
    if (s.find('"') == std::string::npos) return "\"" + s + "\"";
    std::string out = "(";
    std::string piece;
    bool first = true;
    auto emit = [&](const std::string& lit) {
        if (!first) out += "+";
        out += lit;
        first = false;
    };
    for (char c : s) {
        if (c == '"') {
            if (!piece.empty()) emit("\"" + piece + "\"");
            piece.clear();
            // The quote goes into a single-quoted literal of its own, so a"b becomes
            // ("a"+'"'+"b"). Empty pieces are skipped: a text of one quote gives ('"') with no
            // stray plus.
            emit("'\"'");
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) emit("\"" + piece + "\"");
    return out + ")";
}

std::string replace_all(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

}  // namespace corecontrols

// ---- TBCOMBOBOXCOMPARISON ------------------------------------------------

rt::Value TBCOMBOBOXCOMPARISON::INIT(rt::Args a) {
    TBCOMBOBOX::INIT(a);
    // The "$ " carries a trailing blank, which makes each operator two characters long, the length
    // given to the field spec below.
    rt::Array ops{rt::Value("=="), rt::Value("!="), rt::Value(">="), rt::Value("<="), rt::Value("$ "),
                  rt::Value("!$")};
    FILLUSING({rt::Value(ops)});
    fieldspec = rt::Value(rt::create(names::core::cls::CHARACTERFS(), {rt::Value(2)}));
    return rt::Value(this);
}

std::string TBCOMBOBOXCOMPARISON::chosen() {
    int n = current();
    // current() counts from 1; a number outside the list gives an empty operator instead of an
    // out-of-range read.
    if (n < 1 || n > static_cast<int>(items().size())) return {};
    return rt::string_or_text(items()[static_cast<size_t>(n - 1)].value);
}

std::string TBCOMBOBOXCOMPARISON::VALUE_() { return corecontrols::replace_all(chosen(), '!', ' '); }

std::string TBCOMBOBOXCOMPARISON::NOT_() { return chosen().find('!') != std::string::npos ? " .NOT. " : ""; }

// Works on VALUE_'s result, so "!$" goes to " $" and then " =", while "$ " goes to "= "; the
// negation is left to NOT_.
std::string TBCOMBOBOXCOMPARISON::VALUEN() { return corecontrols::replace_all(VALUE_(), '$', '='); }

// Example: value AB, field NAME, type C, operator "!=" and joiner true. VALUE_ gives " =", the
// term is (NAME ="AB"), NOT_ turns it into ( .NOT. (NAME ="AB")) and " .and. " goes in front. A
// type other than C, N, D or L gives an empty string.
std::string TBCOMBOBOXCOMPARISON::FILTERSTRING(const rt::Value& value, const rt::Value& field, const rt::Value& type,
                                               const rt::Value& joiner, const rt::Value& skip_empty) {
    if (rt::is_true(skip_empty) && value.is_empty()) return {};
    const std::string name = rt::string_or_empty(field);
    const std::string t = rt::upper(rt::string_or_empty(type));
    std::string term;
    if (t == "C") {
        std::string lit = corecontrols::text_literal(rt::string_or_text(value));
        std::string op = VALUE_();
        // Containment puts the literal on the left, as in ("AB"$ NAME), since the text is sought
        // within the field. The other operators put the field first.
        term = op.find('$') != std::string::npos ? "(" + lit + op + name + ")" : "(" + name + op + lit + ")";
    } else if (t == "N") {
        term = "(" + name + VALUEN() + rt::alltrim(value.is_number() ? value.to_text() : "0") + ")";
    } else if (t == "D") {
        // Without a date the blank form stays, so CToD yields an empty date. Otherwise the parts
        // are padded to a fixed width, day first: 5 March 2024 gives 05/03/2024.
        std::string d = "  /  /    ";
        if (value.is_date() && value.date_value() != 0) {
            rt::Ymd ymd = rt::day_to_ymd(value.date_value());
            d = rt::padl(std::to_string(ymd.day), 2, '0') + "/" + rt::padl(std::to_string(ymd.month), 2, '0') + "/" +
                rt::padl(std::to_string(ymd.year), 4, '0');
        }
        term = "(" + name + VALUEN() + "CToD('" + d + "')" + ")";
    } else if (t == "L") {
        term = "(" + name + VALUEN() + (rt::is_true(value) ? " .T. " : " .F. ") + ")";
    }
    if (term.empty()) return term;
    std::string neg = NOT_();
    if (!neg.empty()) term = "(" + neg + term + ")";
    // A logical joiner goes before the term when true and after it when false; another kind of
    // value adds none. Coming last, it stays outside the negation's parentheses.
    if (joiner.is_logical()) term = joiner.as_logical() ? " .and. " + term : term + " .and. ";
    return term;
}

const rt::Class& TBCOMBOBOXCOMPARISON::static_class() {
    using C = TBCOMBOBOXCOMPARISON;
    // The extra access names end in the type letters FILTERSTRING knows: C keeps containment,
    // while D and L share the reading for numbers.
    static const rt::Class& c = rt::ClassDef<C>("TBCOMBOBOXCOMPARISON", TBCOMBOBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .access("VALUEC", &C::VALUE_)
                                    .access("VALUED", &C::VALUEN)
                                    .access("VALUEL", &C::VALUEN)
                                    .build();
    return c;
}

// ---- DISCTYPECOMBOBOX ----------------------------------------------------

rt::Value DISCTYPECOMBOBOX::INIT(rt::Args a) {
    TBCOMBOBOX::INIT(a);
    // 50 pixels high with its list; the top edge stays where the layout put
    // it (y runs upwards from the bottom edge).
    const int h = size().height;
    const gui::Point o = origin();
    set_size({37, 50});
    // The old height has to be read before set_size changes it. With y 100 and height 12 the top
    // edge is 112; the new y is 100 + 12 - 50 = 62, and 62 + 50 is 112 again.
    set_origin({o.x, o.y + h - 50});
    rt::Array items{rt::Value(rt::Array{rt::Value("%"), rt::Value("%")}),
                    rt::Value(rt::Array{rt::Value("Rs"), rt::Value("R")}),
                    rt::Value(rt::Array{rt::Value("Wt"), rt::Value("W")}),
                    rt::Value(rt::Array{rt::Value("P"), rt::Value("%")})};
    FILLUSING({rt::Value(items)});
    return rt::Value(this);
}

const rt::Class& DISCTYPECOMBOBOX::static_class() {
    using C = DISCTYPECOMBOBOX;
    static const rt::Class& c = rt::ClassDef<C>("DISCTYPECOMBOBOX", TBCOMBOBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- SELECTIONLISTBOX ----------------------------------------------------

rt::Value SELECTIONLISTBOX::INIT(rt::Args a) {
    gui::LISTBOX::INIT(a);
    INITIALSELECTED = false;
    // The owner's methods are looked up here once; the flags keep later sends from reaching an
    // owner that has no such method.
    LSENDSELECTITEM = corecontrols::has_method(a[0], names::ui::SELECTIONLISTBOX::Msg::SELECTITEM());
    LSENDDESELECTITEM = corecontrols::has_method(a[0], names::ui::SELECTIONLISTBOX::Msg::DESELECTITEM());
    LSENDCHANGESELECTED = corecontrols::has_method(a[0], names::ui::SELECTIONLISTBOX::Msg::CHANGESELECTED());
    SELECTIONCHR = "\xBB";
    return rt::Value(this);
}

int SELECTIONLISTBOX::item_no(const rt::Value& v) const { return v.is_number() ? v.as_long("SELECTIONLISTBOX") : current(); }

rt::Value SELECTIONLISTBOX::ADDITEM_(rt::Args a) {
    // Each added text gets a leading mark or blank, the place that SELECTITEM and DESELECTITEM
    // later overwrite. INITIALSELECTED is read per item, so it has to be set before the items are
    // added.
    std::string text = (INITIALSELECTED ? SELECTIONCHR : std::string(" ")) + rt::string_or_text(a[0]);
    add_item(std::move(text), a[2], a[1].is_number() ? a[1].as_long("ADDITEM") : 0);
    return rt::Value(true);
}

bool SELECTIONLISTBOX::ISSELECTEDCHR(rt::Args a) {
    int n = item_no(a[0]);
    if (n < 1 || n > static_cast<int>(items_.size())) return false;
    // The test for an empty mark is needed because an empty prefix would match every item.
    return !SELECTIONCHR.empty() && items_[static_cast<size_t>(n - 1)].text.substr(0, SELECTIONCHR.size()) == SELECTIONCHR;
}

// Replaces the text of item n (the current one by default). An item keeps
// its value unless a new one is given, so ticking never loses what the
// caller attached to an item.
rt::Value SELECTIONLISTBOX::SETITEM(rt::Args a) {
    int n = item_no(a[1]);
    if (n < 1 || n > static_cast<int>(items_.size())) return rt::Value(false);
    Item& it = items_[static_cast<size_t>(n - 1)];
    it.text = rt::string_or_text(a[0]);
    if (!a[2].is_nil()) it.value = a[2];
    changed(gui::kChangeItems);
    return rt::Value(true);
}

// Ticks the item first and tells the owner afterwards, so the owner's handler already finds the
// mark in place. The text " Apples" becomes the mark followed by "Apples". An item already ticked
// only goes through select(), with no message.
rt::Value SELECTIONLISTBOX::SELECTITEM(rt::Args a) {
    int n = item_no(a[0]);
    if (n >= 1 && n <= static_cast<int>(items_.size()) && !ISSELECTEDCHR({rt::Value(n)})) {
        select(n, false);
        std::string text = items_[static_cast<size_t>(n - 1)].text;
        SETITEM({rt::Value(SELECTIONCHR + (text.empty() ? std::string() : text.substr(1))), rt::Value(n)});
        if (LSENDSELECTITEM)
            rt::send(owner(), names::ui::SELECTIONLISTBOX::Msg::SELECTITEM(), {rt::Value(n), rt::Value(this)});
    }
    select(n, false);
    return rt::Value(true);
}

// Reverse of SELECTITEM: cuts the mark off by its length and puts a blank there. The owner hears
// of it only if the item was ticked; the closing select(0, false) runs either way.
rt::Value SELECTIONLISTBOX::DESELECTITEM(rt::Args a) {
    int n = item_no(a[0]);
    if (n >= 1 && n <= static_cast<int>(items_.size()) && ISSELECTEDCHR({rt::Value(n)})) {
        select(n, false);
        std::string text = items_[static_cast<size_t>(n - 1)].text;
        SETITEM({rt::Value(" " + text.substr(SELECTIONCHR.size())), rt::Value(n)});
        if (LSENDDESELECTITEM)
            rt::send(owner(), names::ui::SELECTIONLISTBOX::Msg::DESELECTITEM(), {rt::Value(n), rt::Value(this)});
    }
    select(0, false);
    return rt::Value(true);
}

rt::Value SELECTIONLISTBOX::CHANGESELECTED(rt::Args a) {
    if (LSENDCHANGESELECTED) rt::send(owner(), names::ui::SELECTIONLISTBOX::Msg::CHANGESELECTED(), {a[0], a[1]});
    return rt::Value();
}

void SELECTIONLISTBOX::toggle() {
    int n = current();
    if (n < 1) return;
    if (ISSELECTEDCHR({rt::Value(n)}))
        DESELECTITEM({rt::Value(n)});
    else
        SELECTITEM({rt::Value(n)});
}

rt::Value SELECTIONLISTBOX::KEYUP(gui::KEYEVENT* e) {
    // Ticking happens before the base class sees the key, so it acts on the item that is current
    // at that moment; a null event skips it.
    if (e && (e->KEYCODE() == 13 || e->KEYCODE() == 32)) toggle();
    return gui::LISTBOX::KEYUP(e);
}

void SELECTIONLISTBOX::default_char(uint32_t ch) {
    // Unticked items begin with the blank ADDITEM_ put there, so a search by that character would
    // find them.
    if (ch != ' ') gui::LISTBOX::default_char(ch);
}

rt::Value SELECTIONLISTBOX::MOUSEBUTTONUP(gui::EVENT* e) {
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    // The cast gives null for an event of another kind, which then goes to the base class alone.
    if (m && m->button == 1) toggle();
    return gui::LISTBOX::MOUSEBUTTONUP(e);
}

rt::Value SELECTIONLISTBOX::MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) {
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    if (m && m->button == 1) toggle();
    return gui::LISTBOX::MOUSEBUTTONDOUBLECLICK(e);
}

const rt::Class& SELECTIONLISTBOX::static_class() {
    using L = SELECTIONLISTBOX;
    static const rt::Class& c = rt::ClassDef<L>("SELECTIONLISTBOX", gui::LISTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
