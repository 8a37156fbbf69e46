// The grid's seek by column value and its search, order and filter commands.
#include <cstdlib>
#include <functional>

#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/block.h"
#include "platform/runtime/ops.h"
#include "ui/classdef.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/window/names.cls.h"
#include "ui/window/table.names.h"
#include "util/words.h"

namespace ui {

namespace gridseek {

// Finds a record by a column's value and opens the grid's search, order and filter dialogs. The
// SEEKCOLVALUE methods choose the column and the flags, and seek_value then walks the server's
// records with a comparison made by test_of. SEEKCOLCOND hands out the same comparison as a block.
// The dialog commands first check that the dialog's class exists, and the order and filter
// commands also keep the dialog closed for a form's detail grid and for some states of the server.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

using Test = std::function<bool(const rt::Value& value, const rt::Value& column_value)>;

// Chooses one of four comparisons. Without exact, a text matches when the column's value begins
// with it: "AB" finds "ABC" but not "A", and an empty text finds everything. Without match_case
// both sides are compared as upper-case text, and only the letters a to z are changed.
Test test_of(bool match_case, bool exact) {
    if (match_case && exact) return [](const rt::Value& v, const rt::Value& c) { return rt::exact_equal(v, c); };
    if (match_case)
        return [](const rt::Value& v, const rt::Value& c) {
            if (v.is_string() && c.is_string())
                return c.string_value().substr(0, v.string_value().size()) == v.string_value();
            // Values that are not both strings have no beginning to compare, so they must be of
            // one kind and equal.
            return v.kind() == c.kind() && rt::equal(c, v);
        };
    if (exact)
        return [](const rt::Value& v, const rt::Value& c) {
            return upper(rt::string_or_text(v)) == upper(rt::string_or_text(c));
        };
    return [](const rt::Value& v, const rt::Value& c) {
        std::string want = upper(rt::string_or_text(v)), have = upper(rt::string_or_text(c));
        return have.compare(0, want.size(), want) == 0;
    };
}

}  // namespace gridseek

// Named one by one: a batch compiles later files after this one, and
// those have helpers of the same names.
using gridseek::Test;
using gridseek::test_of;

// The block takes the value and the column, in that order. It holds its own copy of the
// comparison, so it can be used after this call has returned.
rt::Value TBBROWSER::SEEKCOLCOND(rt::Args a) {
    Test t = test_of(flag(a[0], true), flag(a[1], true));
    return rt::Value(rt::make_block(
        [t](rt::Args args) {
            gui::BDATACOLUMN* c = as<gui::BDATACOLUMN>(args[1]);
            // A second argument that is not a column gives false instead of an error.
            return rt::Value(c && t(args[0], column_value(*c)));
        },
        {}, 2));
}

// Walks forward from the server's current record to the end, so a caller that wants the whole
// table must go to the top first. The answer says whether a match was found, even when stay is
// false and the server goes back to where it was.
bool TBBROWSER::seek_value(rt::Value value, gui::BDATACOLUMN* col, bool stay, bool match_case, bool exact,
                           bool numeric) {
    rt::Value s = server_object();
    if (!col || !s.is_object()) return false;
    // Holds a reference to the grid until the return, whatever the messages sent below set off.
    rt::Ref<TBBROWSER> keep(this);
    int start = int_of(prop(s, dbf::msg::RECNO()));
    bool text = column_valtype(*col) == "C";
    // Partial and case-blind matching make sense for text only, so other column types are compared
    // exactly.
    if (!text) match_case = exact = true;
    // Trailing blanks would spoil a match by beginning: "AB  " would not find "ABC".
    if (text && !exact && value.is_string()) value = rt::Value(gridseek::rtrim(std::string(value.string_value())));
    Test t = test_of(match_case, exact);
    double wanted = numeric ? std::atof(rt::string_or_text(value).c_str()) : 0;
    bool found = false;
    send_if(s, dbf::msg::SUSPENDNOTIFICATION());
    {
        // The inner block ends the quiet state before notifications are reset and the grid is
        // refreshed.
        Quiet quiet(*this);
        while (!truthy(prop(s, dbf::msg::EOF_()))) {
            rt::Value v = column_value(*col);
            if (t(value, v)) {
                found = true;
                break;
            }
            // A numeric search also matches text columns by number, so 12 finds "0012". The digit
            // test comes first because atof alone would read "12AB" as 12.
            if (numeric && text && ISDIGITALL(v) && std::atof(rt::string_or_text(v).c_str()) == wanted) {
                found = true;
                break;
            }
            rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
        }
    }
    send_if(s, dbf::msg::RESETNOTIFICATION());
    // A zero skip stays on the found record. In the other cases the server returns to the record
    // it was on at the start.
    if (found && stay)
        rt::send(s, dbf::msg::SKIP(), {rt::Value(0)});
    else
        rt::send(s, dbf::msg::GOTO(), {rt::Value(start)});
    REFRESH({});
    return found;
}

// The value in a[0] may be plain or a SEARCHCOLUMN object that brings its own column, value and
// exactness. For such an object a[1], a[2] and a[4] are not used.
rt::Value TBBROWSER::SEEKCOLVALUE(rt::Args a) {
    if (open_columns().empty()) return rt::Value(false);
    bool numeric = flag(a[5], false);
    rt::Value value = a[0];
    if (is_a(value, ::names::ui_window::cls::SEARCHCOLUMN())) {
        gui::BDATACOLUMN* col = open_column(rt::access(value, names::ui::SEARCHCOLUMN::Msg::SYMCOLUMN()));
        rt::Value v = rt::access(value, names::ui::SEARCHCOLUMN::Msg::UVALUE());
        // When the first column is not open, the second choice is tried and then the first open
        // column, both with the optional value instead of the main one.
        if (!col) {
            col = open_column(rt::access(value, names::ui::SEARCHCOLUMN::Msg::OPTSYMCOLUMN()));
            if (!col) col = open_column(rt::Value(1));
            v = rt::access(value, names::ui::SEARCHCOLUMN::Msg::OPTUVALUE());
        }
        bool exact = flag(rt::access(value, names::ui::SEARCHCOLUMN::Msg::LEXACT()), true);
        // This search covers the table from the top, while a plain value is sought from the
        // current record on.
        send_if(server_object(), dbf::msg::GOTOP());
        return rt::Value(seek_value(v, col, true, flag(a[3], true), exact, numeric));
    }
    gui::BDATACOLUMN* col = open_column(a[1].is_nil() ? rt::Value(current_column()) : a[1]);
    return rt::Value(seek_value(value, col, flag(a[2], true), flag(a[3], true), flag(a[4], true), numeric));
}

// Takes plain values only, without the SEARCHCOLUMN form and without matching text by number.
rt::Value TBBROWSER::SEEKCOLVALUEOLD(rt::Args a) {
    if (open_columns().empty()) return rt::Value(false);
    gui::BDATACOLUMN* col = open_column(a[1].is_nil() ? rt::Value(current_column()) : a[1]);
    return rt::Value(seek_value(a[0], col, flag(a[2], true), flag(a[3], true), flag(a[4], true), false));
}

// Gives the column's own field specification if it has one, and otherwise builds one from its
// caption, type, length and decimals. The result is nil when no column is open or the column is
// not found.
rt::Value TBBROWSER::FIELDSPECOFTHECOLUMN(rt::Args a) {
    if (open_columns().empty()) return rt::Value();
    gui::BDATACOLUMN* col = open_column(a[0].is_nil() ? rt::Value(current_column()) : a[0]);
    if (!col) return rt::Value();
    if (col->fieldspec.is_object()) return col->fieldspec;
    std::string t = column_valtype(*col);
    int length = int_of(rt::access(rt::Value(col), dbf::msg::LENGTH()));
    if (t == "C" && col->block.is_block()) {
        rt::Value v = column_value(*col);
        // The length of a text computed by a block is measured on the current record, so it
        // depends on where the server stands. It is capped at 255: a text of 300 characters gives
        // 255.
        length = std::min(255, static_cast<int>(rt::string_or_text(v).size()));
    }
    return rt::Value(rt::create(::names::platform_dbf::cls::FIELDSPEC(),
                                {rt::Value(CAPTIONASTEXT(*col)), rt::Value(t), rt::Value(length),
                                 rt::access(rt::Value(col), dbf::msg::DECIMALS())}));
}

namespace gridseek {

// The grid is the detail grid of the entry form that owns it.
bool detail_grid_of_form(TBBROWSER& g) {
    // Compares the names of the two grids, not the objects themselves.
    rt::Value o = g.owner();
    if (!is_a(o, ::names::ui_framework::cls::TBFORM())) return false;
    gui::Element* detail = as<gui::Element>(get_if(o, names::ui::TBFORM::Msg::TBDETAILBROWSER()));
    return detail && detail->name_symbol() == g.name_symbol();
}

}  // namespace gridseek

rt::Value TBBROWSER::TBSEARCH(rt::Args) {
    if (!rt::is_class(::names::ui_grid::cls::BROWSERSEARCHWINDOW())) return rt::Value(false);
    rt::Value dlg(rt::create(::names::ui_grid::cls::BROWSERSEARCHWINDOW(), {owner(), rt::Value(), rt::Value(this)}));
    // The dialog may be gone once its creation ends, so it is shown only if it is still alive.
    if (!as<gui::Element>(dlg) || !as<gui::Element>(dlg)->alive()) return rt::Value(false);
    return rt::send(dlg, gui::msg::SHOW());
}

// Answers false for a detail grid only. The other cases in which no dialog opens answer true.
rt::Value TBBROWSER::TBORDER(rt::Args) {
    if (gridseek::detail_grid_of_form(*this)) return rt::Value(false);
    rt::Value o = owner();
    if (is_a(o, ::names::ui_window::cls::TBTABLE()) && get_if(o, names::ui::TBTABLE::Msg::FOREIGNSLE()).is_object())
        return rt::Value(true);
    rt::Value s = server_object();
    // A scope at either end is enough to keep the dialog away, since scope values are keys of the
    // current order.
    if (has_access(s, dbf::msg::ORDERBOTTOMSCOPE()) &&
        (!rt::access(s, dbf::msg::ORDERBOTTOMSCOPE()).is_nil() || !get_if(s, dbf::msg::ORDERTOPSCOPE()).is_nil()))
        return rt::Value(true);
    if (!rt::is_class(::names::ui_grid::cls::BROWSERORDERWINDOW())) return rt::Value(true);
    rt::Value dlg(rt::create(::names::ui_grid::cls::BROWSERORDERWINDOW(), {o}));
    // The one-element array carries the current order's text to the dialog, and element 1 is read
    // back after SHOW.
    rt::Value holder(rt::Array{rt::Value(TBORDERINDEXORDER)});
    rt::send(dlg, gui::msg::SHOW(), {s, holder, rt::Value(this)});
    TBORDERINDEXORDER = rt::string_or_text(holder.array_value().get(1));
    return rt::Value(true);
}

rt::Value TBBROWSER::TBFILTER(rt::Args) {
    if (gridseek::detail_grid_of_form(*this)) return rt::Value(false);
    rt::Value s = server_object();
    if (has_access(s, dbf::msg::FILTER())) {
        rt::Value current = rt::access(s, dbf::msg::FILTER());
        // The dialog opens if the last condition kept here has text or if the server has no
        // filter. A filter that came from elsewhere is therefore left alone.
        if ((!TBFILTERFILTERCOND.empty() || current.is_empty()) &&
            rt::is_class(::names::ui_grid::cls::BROWSERFILTERWINDOW())) {
            rt::Value dlg(
                rt::create(::names::ui_grid::cls::BROWSERFILTERWINDOW(), {owner(), rt::Value(), rt::Value(this)}));
            if (as<gui::Element>(dlg) && as<gui::Element>(dlg)->alive()) rt::send(dlg, gui::msg::SHOW());
            rt::Value f = rt::access(s, dbf::msg::FILTER());
            // A block has no text to keep, so the condition becomes empty, and the next call opens
            // the dialog only if the server's filter is empty by then.
            TBFILTERFILTERCOND = f.is_block() ? std::string() : rt::string_or_text(f);
        }
    }
    return rt::Value(true);
}

}  // namespace ui
