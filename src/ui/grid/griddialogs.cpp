// The grid's search, order and filter dialogs.
#include "ui/grid/griddialogs.h"

#include <algorithm>
#include <cstdlib>

#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/griddialogs.names.h"
#include "ui/grid/names.control.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/words.h"

namespace ui {

namespace griddlg {

// Null covers both a missing grid and one without open columns, so callers test a single result.
// The search dialog then builds nothing, the order dialog offers the server's orders alone, and
// the filter dialog closes.
gui::BDATACOLUMN* current_column_of(TBBROWSER* g) {
    if (!g || g->open_columns().empty()) return nullptr;
    return g->open_column(rt::Value(g->current_column()));
}

// The current column's name as the conditions and orders use it.
std::string column_name(gui::BDATACOLUMN& c) { return rt::upper(rt::alltrim(c.namesym.name())); }

// Whether a column's name may stand in an expression as a name. The column
// of a table is named after its field (a table whose field names are not
// xBase names does not open); a name of any other form is data and never
// goes into an expression.
bool usable_name(const std::string& n) { return rt::is_plain_name(n); }

// The name a table's own work area knows the column's field by: a table
// class may give its fields symbols other than their stored names.
std::string stored_name(const rt::Value& server, const std::string& name) {
    // The server's FIELDDESC rows are searched for the name in their first element, and the second
    // element of the matching row is the answer. Only the row side is upper-cased and trimmed, so
    // the caller must pass a name already in that form, as column_name gives it. Without a
    // description or a matching row the name stands for itself.
    if (!has_access(server, names::ui::TBARRAYSERVER::Msg::FIELDDESC())) return name;
    rt::Value desc = rt::access(server, names::ui::TBARRAYSERVER::Msg::FIELDDESC());
    if (!desc.is_array()) return name;
    for (const rt::Value& r : desc.array_value()) {
        // Both elements are read below and positions count from 1, so a row with fewer than two is
        // passed over.
        if (!r.is_array() || r.array_value().size() < 2) continue;
        if (rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))) == name)
            return rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(2))));
    }
    return name;
}

// The value is asked of the window by message under the same symbol that the row was added with as
// its field.
rt::Value param(rt::Object& w, rt::Symbol name) {
    return rt::send(w, names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE(), {rt::Value(name)});
}
// The answer need not be an object, so callers check it or cast it before use.
rt::Value param_control(rt::Object& w, rt::Symbol name) {
    return rt::send(w, names::ui::PARAMETERDATAWINDOW::Msg::GETCONTROL(), {rt::Value(name)});
}

rt::Value logic_spec(const rt::Symbol& name) {
    return rt::Value(rt::create(::names::platform_dbf::cls::LOGICFS(), {rt::Value(name)}));
}

// Each dialog adds its rows first, then calls this, and only afterwards looks up controls or reads
// values by name.
void draw(rt::Object& w, const char* title) {
    rt::send(w, names::ui::PARAMETERDATAWINDOW::Msg::DRAWPARAM(),
             {rt::Value(title), gui::make_point({0, 0}), rt::Value(), rt::Value(true), rt::Value(), rt::Value(),
              rt::Value(true)});
}

// A column without a field specification counts as length 0, which still leaves an edit field one
// character wide because the dialogs add 1.
int spec_length(const rt::Value& spec) { return spec.is_object() ? int_of(prop(spec, dbf::msg::LENGTH())) : 0; }

// A text as a literal of the expression language, whatever it holds: runs
// without a double quote go in double quotes, each double quote in single
// quotes, joined by +.
std::string text_literal(std::string_view s) {
    // The text 5" pipe becomes "5"+'"'+" pipe": the run 5 is closed at the quote, the quote is
    // joined in single quotes, and the rest follows as a last run. Because a quote in the data
    // can't end the literal, typed text stays data inside a condition.
    std::string out, run;
    auto join = [&out](const std::string& piece) { out += (out.empty() ? "" : "+") + piece; };
    for (char c : s) {
        if (c != '"') {
            run += c;
            continue;
        }
        if (!run.empty()) join("\"" + run + "\"");
        run.clear();
        join("'\"'");
    }
    // The test on out makes an empty text come out as "" and not as nothing, which would leave a
    // comparison without its right side. A text that ends in a double quote gets no empty run
    // added.
    if (!run.empty() || out.empty()) join("\"" + run + "\"");
    return out;
}

// The text is trimmed so that padding from the number's conversion doesn't end up in the
// condition.
std::string number_text(double d) {
    std::string t = rt::string_or_text(rt::Value(d));
    return rt::alltrim(t);
}

}  // namespace griddlg

// ---- BROWSERSEARCHWINDOW -------------------------------------------------------------

namespace griddlg {
// A fixed text's centred style.
constexpr uint32_t kCentredText = 0x1;
// These captions are also the state of the search. An empty caption means no search has run, this
// one means the last step found a row, and the other two mean the search is over. UPDATEPARAM
// compares the caption with this constant, so a change of wording has to go through it.
constexpr const char* kNextValue = "Search Next Value";
constexpr const char* kNotFound = "Search Value Not found";
constexpr const char* kNoMore = "No More Search Value found";
}  // namespace griddlg

// The grid is kept for the later steps, but without a current column the method returns before the
// base INIT, so no rows are added and nothing is drawn.
rt::Value BROWSERSEARCHWINDOW::INIT(rt::Args a) {
    OTBBROWSER = a[2];
    TBBROWSER* g = as<TBBROWSER>(a[2]);
    gui::BDATACOLUMN* col = griddlg::current_column_of(g);
    if (!col) return rt::Value();
    PARAMETERWINDOW::INIT({a[0], a[1]});
    const std::string c = CAPTIONASTEXT(*col);
    rt::Value spec = rt::send(*g, names::ui::TBBROWSER::Msg::FIELDSPECOFTHECOLUMN());
    const int l = griddlg::spec_length(spec);
    // The width is that of caption and edit field, at least 48, and it also spaces the check boxes
    // in thirds. A caption of 4 and a length of 30 need 36, so 48 is used and the boxes stand at
    // columns 2, 18 and 34. A caption of 10 and a length of 60 give 72, with boxes at 2, 26 and
    // 50.
    const int w = std::max(48, static_cast<int>(c.size()) + 2 + std::min(l, 70));
    using core::ParamKind;
    // The edit row gets no starting value here; SETVALUE can supply one. The field is one wider
    // than the specification's length, up to 70. The last row is an empty text across the whole
    // width, which later carries the search status.
    core::add_param_rows(rt::Value(this), {{.row = 1,
                                            .col = 2,
                                            .caption = c,
                                            .caption_width = static_cast<int>(c.size()) + 2,
                                            .field = names::ui::SEARCHCOLUMN::Msg::UVALUE(),
                                            .field_width = std::min(l + 1, 70),
                                            .spec = spec,
                                            .kind = ParamKind::Edit,
                                            .extra = rt::Value(false)},
                                           {.row = 2,
                                            .col = 2,
                                            .caption = "Case Sensitive ",
                                            .caption_width = 12,
                                            .field = ::names::ui_grid::control::LSENSITIVE(),
                                            .field_width = 1,
                                            .value = rt::Value(false),
                                            .spec = griddlg::logic_spec(::names::ui_grid::control::LSENSITIVE()),
                                            .kind = ParamKind::CheckBox},
                                           {.row = 2,
                                            .col = 2 + w / 3,
                                            .caption = "Exact Search   ",
                                            .caption_width = 12,
                                            .field = names::ui::SEARCHCOLUMN::Msg::LEXACT(),
                                            .field_width = 1,
                                            .value = rt::Value(true),
                                            .spec = griddlg::logic_spec(::names::ui_grid::control::LEXACT()),
                                            .kind = ParamKind::CheckBox},
                                           {.row = 2,
                                            .col = 2 + 2 * w / 3,
                                            .caption = "Search from First",
                                            .caption_width = 12,
                                            .field = ::names::ui_grid::control::LGOTOP(),
                                            .field_width = 1,
                                            .value = rt::Value(true),
                                            .spec = griddlg::logic_spec(::names::ui_grid::control::LGOTOP()),
                                            .kind = ParamKind::CheckBox},
                                           {.row = 3,
                                            .col = 2,
                                            .caption = "",
                                            .caption_width = w,
                                            .field = ::names::ui_grid::control::CTEXT(),
                                            .field_width = 1,
                                            .value = rt::Value(""),
                                            .kind = ParamKind::Text}});
    griddlg::draw(*this, "Search");
    // The status text is styled once after drawing, when its control can be looked up, and then
    // hidden. The first search step in UPDATEPARAM shows it.
    if (auto* text = as<gui::Element>(griddlg::param_control(*this, ::names::ui_grid::control::CTEXT()))) {
        text->set_style(griddlg::kCentredText, true);
        rt::Value font(
            rt::create(::names::platform_gui::cls::FONT(), {rt::Value(), rt::Value(10), rt::Value("MS Sans Serif")}));
        rt::assign(font, names::gui::FONT::Msg::BOLD(), rt::Value(true));
        rt::assign(rt::Value(text), gui::msg::FONT(), font);
        rt::send(*text, gui::msg::HIDE());
    }
    return rt::Value();
}

// The value is assigned even when it is nil, while a nil flag leaves its check box as it was, so a
// caller can preset the value alone.
rt::Value BROWSERSEARCHWINDOW::SETVALUE(rt::Args a) {
    rt::Value edit = griddlg::param_control(*this, names::ui::SEARCHCOLUMN::Msg::UVALUE());
    if (edit.is_object()) rt::assign(edit, gui::msg::VALUE(), a[0]);
    // The order of these symbols must match the arguments after the value, because box i takes
    // argument i + 1.
    const rt::Symbol boxes[] = {::names::ui_grid::control::LSENSITIVE(), ::names::ui_grid::control::LEXACT(),
                                ::names::ui_grid::control::LGOTOP()};
    for (size_t i = 0; i < 3; ++i) {
        rt::Value box = griddlg::param_control(*this, boxes[i]);
        if (box.is_object() && !a[i + 1].is_nil()) rt::assign(box, gui::msg::VALUE(), a[i + 1]);
    }
    // With the status emptied, the next OK counts as a first search again.
    if (auto* text = as<gui::Element>(griddlg::param_control(*this, ::names::ui_grid::control::CTEXT())))
        text->set_caption("");
    return rt::Value(true);
}

// Each call makes one step, chosen by the status caption. With two matches the first and second OK
// find them, the third reports that there are no more, and the fourth returns true. With no match
// the first OK reports it and the second returns true.
rt::Value BROWSERSEARCHWINDOW::UPDATEPARAM(rt::Args) {
    TBBROWSER* g = as<TBBROWSER>(OTBBROWSER);
    gui::BDATACOLUMN* col = griddlg::current_column_of(g);
    auto* text = as<gui::Element>(griddlg::param_control(*this, ::names::ui_grid::control::CTEXT()));
    // With no column to search or no status text to keep the state in, the answer is true and the
    // dialog closes.
    if (!col || !text) return rt::Value(true);
    rt::Value value = griddlg::param(*this, names::ui::SEARCHCOLUMN::Msg::UVALUE());
    // An empty value starts no search and keeps the dialog open for typing.
    if (value.is_empty()) return rt::Value(false);
    const std::string status = rt::alltrim(text->caption());
    // A caption other than empty or the "next" one is a final message the user has already seen,
    // so this OK closes the dialog.
    if (!status.empty() && status != griddlg::kNextValue) return rt::Value(true);
    const bool match_case = rt::is_true(griddlg::param(*this, ::names::ui_grid::control::LSENSITIVE()));
    const bool exact = rt::is_true(griddlg::param(*this, names::ui::SEARCHCOLUMN::Msg::LEXACT()));
    // Only a typed text can set this flag; a value that is already a number leaves it false.
    const bool numeric = value.is_string() && ISDIGITALL(value);
    rt::Value server = g->server_object();
    // The row is read before any move, because a first search may jump to the top and must be able
    // to come back here when it finds nothing.
    const rt::Value start = prop(server, dbf::msg::RECNO());
    // The messages sent below could release the window, so a reference holds it until the method
    // returns.
    rt::Ref<BROWSERSEARCHWINDOW> keep(this);
    if (status.empty()) {
        // The jump to the top belongs to the first step alone. Repeated later, it would find the
        // first match again on each OK.
        if (rt::is_true(griddlg::param(*this, ::names::ui_grid::control::LGOTOP())))
            rt::send(server, dbf::msg::GOTOP());
        // Once the search has begun the value and its options are locked, so all later steps look
        // for the same thing.
        for (rt::Symbol s : {names::ui::SEARCHCOLUMN::Msg::UVALUE(), ::names::ui_grid::control::LSENSITIVE(),
                             names::ui::SEARCHCOLUMN::Msg::LEXACT(), ::names::ui_grid::control::LGOTOP()})
            send_if(griddlg::param_control(*this, s), gui::msg::DISABLE());
        rt::send(*text, gui::msg::SHOW());
    } else {
        // A later step starts one row past the last match.
        rt::send(server, dbf::msg::SKIP(), {rt::Value(1)});
    }
    const bool found = rt::is_true(
        rt::send(*g, names::ui::TBBROWSER::Msg::SEEKCOLVALUE(),
                 {value, rt::Value(), rt::Value(true), rt::Value(match_case), rt::Value(exact), rt::Value(numeric)}));
    if (found) {
        text->set_caption(griddlg::kNextValue);
    } else if (status.empty()) {
        text->set_caption(griddlg::kNotFound);
        // A first search that fails puts the server back on the row where the user was, even after
        // the jump to the top.
        rt::send(server, dbf::msg::GOTO(), {start});
        g->REFRESH({});
    } else {
        text->set_caption(griddlg::kNoMore);
        // This takes back the one-row step made before the seek, and the grid is then redrawn from
        // the server's position.
        rt::send(server, dbf::msg::SKIP(), {rt::Value(-1)});
        g->REFRESH({});
    }
    return rt::Value(false);
}

// A false answer from the search step leaves the dialog open for the next OK. The result is set
// before the window is destroyed, and the window is destroyed only if the step has left it alive.
rt::Value BROWSERSEARCHWINDOW::PUSHOKBUTTON(rt::Args) {
    rt::Ref<BROWSERSEARCHWINDOW> keep(this);
    if (rt::is_true(UPDATEPARAM({rt::Value(this)}))) {
        RETURNVAL = true;
        if (alive()) DESTROY({});
    }
    return rt::Value(true);
}

// ---- BROWSERORDERWINDOW ---------------------------------------------------------------

namespace griddlg {

// A row that is not an array gives an empty name. Names are trimmed and upper-cased here, so the
// name they are compared with must be too.
std::string row_name(const rt::Value& row) {
    return row.is_array() ? rt::upper(rt::alltrim(rt::string_or_name(row.array_value().get(1)))) : std::string();
}

// The position (1-based) of the row of that name, 0 when none.
int position_of(const rt::Array& rows, const std::string& name) {
    // The position counts from 1 so that it can be compared with an order number, and 0 is free to
    // mean none. Of two rows with the same name the first wins.
    for (size_t i = 1; i <= rows.size(); ++i)
        if (row_name(rows.get(i)) == name) return static_cast<int>(i);
    return 0;
}

}  // namespace griddlg

// The method collects the orders, shows the choice, sets the chosen order and writes the default
// back. Its exits all go through give_up, the successful one included.
rt::Value BROWSERORDERWINDOW::SHOW(rt::Args a) {
    rt::Ref<BROWSERORDERWINDOW> keep(this);
    const rt::Value server = a[0];
    rt::Value holder = a[1];
    auto* g = as<TBBROWSER>(a[2]);
    // The default name may come in a one-element array or as a plain value. Only the array can
    // carry the new default back to the caller.
    std::string dflt = holder.is_array() && holder.array_value().size() >= 1
                           ? rt::alltrim(rt::string_or_name(holder.array_value().get(1)))
                           : rt::alltrim(rt::string_or_name(holder));
    auto keep_default = [&]() {
        if (holder.is_array() && holder.array_value().size() >= 1) holder.array_value().at(1) = rt::Value(dflt);
    };
    // Besides closing the window this stores dflt for the caller, so dflt must have its final
    // value before the call. The answer tells whether the user confirmed a choice.
    auto give_up = [&](bool answer) {
        keep_default();
        if (alive()) DESTROY({});
        return rt::Value(answer);
    };

    // The server's list is cloned because rows for the current column may be added below, and
    // those must not get into the server's own array.
    rt::Array rows;
    if (has_method(server, names::ui::MRWLBARRAYSERVER::Msg::INDEXLISTARRAY())) {
        rt::Value list =
            rt::send(server, names::ui::MRWLBARRAYSERVER::Msg::INDEXLISTARRAY(), {rt::Value(), rt::Value(true)});
        if (list.is_array()) rows = list.array_value().clone();
    }
    // The first n rows are the server's own orders and anything after them was added here. m stays
    // 0 unless the two column orders were added, so it also tells whether they are on offer.
    const int n = static_cast<int>(rows.size());
    int m = 0;
    std::string name;
    gui::BDATACOLUMN* col = griddlg::current_column_of(g);
    if (col && TBSYMFIELDMODE(*col) == ::names::platform_gui::value::FIELD()) {
        name = griddlg::column_name(*col);
        // The two orders are added only when no order bears the column's own name. For a column
        // NAME and three server orders, NAME1 becomes row 4 and NAME2 row 5, and m is 5.
        if (griddlg::position_of(rows, name) == 0) {
            const std::string caption = CAPTIONASTEXT(*col);
            rows.add(rt::Value(rt::Array{rt::Value(name + "1"), rt::Value(caption + " Ascending")}));
            rows.add(rt::Value(rt::Array{rt::Value(name + "2"), rt::Value(caption + " Descending")}));
            m = static_cast<int>(rows.size());
        }
    }
    // The active order's number normally points straight at its row. A number above n lies outside
    // the server's list, so the row is then found by the order's name, and failing that by the
    // default's name. If p matches no row, current stays empty.
    int p = int_of(prop(server, dbf::msg::INDEXORD()));
    if (p > n) {
        p = griddlg::position_of(rows, rt::upper(rt::alltrim(rt::string_or_name(
                                           rt::send(server, names::DBSERVER::Msg::ORDERINFO(), {rt::Value(5)})))));
        if (p == 0 && !dflt.empty()) p = griddlg::position_of(rows, rt::upper(dflt));
    }
    // With no order of the server and none for the column there is nothing to choose, so no dialog
    // is shown.
    if (rows.size() == 0) return give_up(false);

    std::string current;
    rt::Array choices;
    size_t widest = 0;
    // Each choice pairs the text shown with the bare order name that is read back after the
    // dialog.
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
        const rt::Array& r = rows.get(static_cast<size_t>(i)).array_value();
        const std::string order = rt::alltrim(rt::string_or_name(r.get(1)));
        std::string text = rt::string_or_name(r.get(1)) + " => " + rt::string_or_name(r.get(2));
        if (i == p) {
            // The active order becomes the default when the caller has none yet. This is how the
            // order in force before the first change gets remembered.
            current = order;
            if (dflt.empty()) dflt = current;
        }
        if (!dflt.empty() && rt::upper(order) == rt::upper(dflt)) text += " (DEFAULT ORDER)";
        widest = std::max(widest, text.size());
        choices.add(rt::Value(rt::Array{rt::Value(text), rt::Value(order)}));
    }
    // The box is as wide as its longest choice, but no more than 80 characters.
    const int width = static_cast<int>(std::min<size_t>(widest, 80));
    // The starting value is padded to 15, the length given to its field specification. The choice
    // is trimmed again when it is read back.
    core::add_param_rows(rt::Value(this),
                         {{.row = 1,
                           .col = 2,
                           .caption = "New Order",
                           .caption_width = 10,
                           .field = ::names::ui_grid::control::NEWORDER(),
                           .field_width = width,
                           .value = rt::Value(rt::padr(current, 15)),
                           .spec = rt::Value(rt::create(::names::core::cls::CHARACTERFS(), {rt::Value(15)})),
                           .kind = core::ParamKind::ComboBox,
                           .extra = rt::Value(choices)}});
    griddlg::draw(*this, "Select Order");
    // The base method is named in full because a plain SHOW would call this override again.
    const bool ok = alive() && rt::is_true(PARAMETERWINDOW::SHOW({}));
    if (!ok) {
        // After a cancel the active order is unchanged. If it is also the default, the default is
        // emptied: with CODE active and no default given, the loop sets CODE and this clears it
        // again.
        if (rt::upper(dflt) == rt::upper(current)) dflt.clear();
        return give_up(false);
    }
    const std::string chosen =
        rt::alltrim(rt::string_or_name(griddlg::param(*this, ::names::ui_grid::control::NEWORDER())));
    // Picking the order already in force skips creating and setting it, and goes straight to the
    // default's update.
    if (rt::upper(chosen) != rt::upper(current)) {
        const bool array_server = is_a(server, ::names::platform_gui::cls::BARRAYSERVER());
        const bool column_order = m > 0 && (rt::upper(chosen) == name + "1" || rt::upper(chosen) == name + "2");
        const bool descending = column_order && rt::upper(chosen) == name + "2";
        int to_set = 0;
        // An array server is asked for the field by the column's name, while a table's key is
        // compiled against its work area and needs the stored name.
        const std::string field = column_order && !array_server ? griddlg::stored_name(server, name) : name;
        // The name becomes part of expression text, so one that is not a plain name stops here
        // with a message, before anything on the server has changed.
        if (column_order && !griddlg::usable_name(field)) {
            core::ui().error_box(a[2], "The order " + chosen + " could not be created.\r\nThe column " + field +
                                           " is not a field.");
            if (rt::upper(dflt) == rt::upper(current)) dflt.clear();
            return give_up(false);
        }
        if (column_order && array_server) {
            // An array server's order is recognised by its description, the key followed by its
            // direction. For NAME descending, the text compared is
            // SERVER:FIELDGET('NAME')DESCENDING.
            const std::string key = "Server:FieldGet('" + name + "')";
            const std::string wanted = rt::upper(key + (descending ? "Descending" : "Ascending"));
            // The search stops at n because the rows after it are offers made here, not orders the
            // server has. A match reuses the existing order instead of creating another.
            for (int i = 1; i <= n && to_set == 0; ++i)
                if (rt::upper(rt::string_or_name(rows.get(static_cast<size_t>(i)).array_value().get(2))) == wanted)
                    to_set = i;
            if (to_set == 0) {
                rt::send(server, dbf::msg::CREATEORDER(), {rt::Value(key), rt::Value(descending)});
                // The new order is taken to stand right after the n existing ones, so its number
                // is n + 1.
                to_set = n + 1;
            }
        } else if (column_order) {
            // An index file of the order's name on the table; a failure
            // is shown and leaves the order as it was.
            std::string failed;
            // An error may reach the handler or be thrown to the catch below. Both write to failed
            // only while it is empty, so the first message, the one nearest the cause, is the one
            // shown.
            rt::ErrorHandlerScope catcher([&failed](rt::Error& e) {
                if (failed.empty()) failed = e.text();
                return rt::Value(false);
            });
            try {
                // The eleventh argument carries the descending flag and the others stay nil. It
                // has to be set before CREATEORDER, which itself takes no direction for a table
                // here.
                rt::Value cond[11];
                cond[10] = rt::Value(true);
                if (descending) rt::send(server, names::DBSERVER::Msg::SETORDERCONDITION(), rt::Args(cond, 11));
                // The key reads the field and nothing else.
                rt::CompileOptions key_options;
                // The compiled text is marked as a stored key expression and named after the
                // column. For NAME the block is {||NAME}.
                key_options.stored = rt::stored_origin("the order of the column " + field, rt::StoredUse::Key);
                rt::Value key(rt::compile("{||" + field + "}", key_options));
                rt::send(server, dbf::msg::CREATEORDER(),
                         {rt::Value(chosen), rt::Value(chosen), rt::Value(field), key, rt::Value(false)});
            } catch (rt::Error& e) {
                if (failed.empty()) failed = e.text();
            }
            // The descending condition is switched off again whether or not the order was created,
            // so that it doesn't carry over to the next order made on this server.
            if (descending) {
                rt::Value cond[11];
                cond[10] = rt::Value(false);
                try {
                    rt::send(server, names::DBSERVER::Msg::SETORDERCONDITION(), rt::Args(cond, 11));
                } catch (rt::Error&) {
                }
            }
            if (!failed.empty()) {
                core::ui().error_box(a[2], "The order " + chosen + " could not be created.\r\n" + failed);
                if (rt::upper(dflt) == rt::upper(current)) dflt.clear();
                return give_up(false);
            }
        }
        if (array_server) {
            // An array server takes its order by number. A column order uses the number found or
            // assigned above; another order's name is read as a number, so "3" sets order 3 and a
            // name without leading digits gives 0.
            rt::send(server, dbf::msg::SETORDER(),
                     {rt::Value(column_order ? to_set : static_cast<int>(std::atof(chosen.c_str())))});
            rt::send(server, dbf::msg::GOTOP());
            send_if(server, gui::msg::REFRESH());
        } else {
            // A table takes the order by name, which also works for the one just created because
            // it was given the chosen name.
            rt::send(server, dbf::msg::SETORDER(), {rt::Value(chosen)});
        }
        if (g) g->REFRESH({});
    }
    // Back on the default order there is nothing left to remember. If CODE was active and NAME1 is
    // chosen, the caller's array gets CODE; choosing CODE later empties it.
    if (rt::upper(dflt) == rt::upper(chosen)) dflt.clear();
    return give_up(true);
}

// ---- BROWSERFILTERWINDOW --------------------------------------------------------------

rt::Value BROWSERFILTERWINDOW::INIT(rt::Args a) {
    // The base INIT comes first here, so a column that can't be filtered has to be answered by
    // destroying the window. The message appears only when there is a column to speak of.
    PARAMETERWINDOW::INIT({a[0], a[1]});
    OTBBROWSER = a[2];
    TBBROWSER* g = as<TBBROWSER>(a[2]);
    gui::BDATACOLUMN* col = griddlg::current_column_of(g);
    if (!col || TBSYMFIELDMODE(*col) != ::names::platform_gui::value::FIELD()) {
        if (col) core::ui().info_box(a[0], "Filter", "Filter Not Possible on this column");
        if (alive()) DESTROY({});
        return rt::Value();
    }
    const std::string c = CAPTIONASTEXT(*col);
    rt::Value spec = rt::send(*g, names::ui::TBBROWSER::Msg::FIELDSPECOFTHECOLUMN());
    const int l = griddlg::spec_length(spec);
    // A caption of 4 and a length of 20 need 29, so the minimum of 32 applies and the Exact box
    // stands at column 18. The second width leaves exactly the three characters that " >=" and "
    // <=" add to the caption.
    const int w = std::max(32, static_cast<int>(c.size()) + 5 + std::min(l, 70));
    const int cw = static_cast<int>(c.size()) + 3;
    using core::ParamKind;
    // Both edit rows share the column's field specification, so the two ends of the range are
    // typed in the same format.
    core::add_param_rows(rt::Value(this), {{.row = 1,
                                            .col = 2,
                                            .caption = c + " >=",
                                            .caption_width = cw,
                                            .field = ::names::ui_grid::control::UVALUE1(),
                                            .field_width = std::min(l + 1, 70),
                                            .spec = spec,
                                            .kind = ParamKind::Edit},
                                           {.row = 2,
                                            .col = 2,
                                            .caption = c + " <=",
                                            .caption_width = cw,
                                            .field = ::names::ui_grid::control::UVALUE2(),
                                            .field_width = std::min(l + 1, 70),
                                            .spec = spec,
                                            .kind = ParamKind::Edit},
                                           {.row = 3,
                                            .col = 2,
                                            .caption = "Case Sensitive ",
                                            .caption_width = 12,
                                            .field = ::names::ui_grid::control::LSENSITIVE(),
                                            .field_width = 1,
                                            .value = rt::Value(false),
                                            .spec = griddlg::logic_spec(::names::ui_grid::control::LSENSITIVE()),
                                            .kind = ParamKind::CheckBox},
                                           {.row = 3,
                                            .col = 2 + w / 2,
                                            .caption = "Exact",
                                            .caption_width = 12,
                                            .field = names::ui::SEARCHCOLUMN::Msg::LEXACT(),
                                            .field_width = 1,
                                            .value = rt::Value(true),
                                            .spec = griddlg::logic_spec(::names::ui_grid::control::LEXACT()),
                                            .kind = ParamKind::CheckBox}});
    griddlg::draw(*this, "Filter");
    return rt::Value();
}

// The type letter decides the form of the comparison, and a letter other than C, N, D or L gives
// an empty text. For a number field PRICE with >= and 12.5 the result is PRICE >= 12.5.
std::string BROWSERFILTERWINDOW::PREPCONDITION(rt::Args a) {
    const std::string name = rt::string_or_name(a[0]);
    // A name that is not one makes no condition (the filter is not set).
    if (!griddlg::usable_name(rt::alltrim(name))) return std::string();
    const rt::Value& value = a[1];
    const bool match_case = rt::is_true(a[2]), exact = rt::is_true(a[3]);
    const std::string type = rt::upper(rt::string_or_name(a[4]));
    const std::string op = rt::string_or_name(a[5]);
    // An array server's field is read through a call on Server, a table's field by its bare name.
    // The name stands unescaped in both, which is why the check above must come first.
    const std::string field = rt::is_true(a[6]) ? "Server:FieldGet('" + name + "')" : name;
    if (type == "C") {
        const std::string text = rt::string_or_text(value);
        // Without Exact the comparison operator is ignored and the field is tested for containing
        // the text: ber gives Upper("ber") $ Upper(NAME), or "ber" $ NAME when case matters.
        // Trimming keeps padding around the typed text from spoiling the match.
        if (!exact) {
            const std::string lit = griddlg::text_literal(rt::alltrim(text));
            return match_case ? lit + " $ " + field : "Upper(" + lit + ") $ Upper(" + field + ")";
        }
        // In an exact comparison the text keeps its blanks. Ignoring case puts Upper on both
        // sides, since doing so on one side alone would miss lower-case data.
        const std::string lit = griddlg::text_literal(text);
        return match_case ? field + " " + op + " " + lit : "Upper(" + field + ") " + op + " Upper(" + lit + ")";
    }
    // A value that is not a number is compared as 0.
    if (type == "N") return field + " " + op + " " + griddlg::number_text(value.is_number() ? value.number_value() : 0);
    // The date travels as text, so rt::dtoc and CToD have to agree on the date format. A value
    // that is not a date becomes CToD("").
    if (type == "D")
        return field + " " + op + " CToD(" +
               griddlg::text_literal(value.is_date() ? rt::dtoc(value.date_value()) : std::string()) + ")";
    if (type == "L") return field + " " + op + (rt::is_true(value) ? " .T." : " .F.");
    return std::string();
}

rt::Value BROWSERFILTERWINDOW::PUSHOKBUTTON(rt::Args) {
    rt::Ref<BROWSERFILTERWINDOW> keep(this);
    TBBROWSER* g = as<TBBROWSER>(OTBBROWSER);
    gui::BDATACOLUMN* col = griddlg::current_column_of(g);
    // If the grid no longer has a current column, OK behaves like the exit button.
    if (!col) return PARAMETERWINDOW::PUSHEXITBUTTON({});
    rt::Value server = g->server_object();
    const bool array_server = is_a(server, ::names::platform_gui::cls::BARRAYSERVER());
    // The edit control's own specification is preferred because the value was typed under it; the
    // grid's is the fallback.
    rt::Value spec = prop(griddlg::param_control(*this, ::names::ui_grid::control::UVALUE1()), dbf::msg::FIELDSPEC());
    if (!spec.is_object()) spec = rt::send(*g, names::ui::TBBROWSER::Msg::FIELDSPECOFTHECOLUMN());
    const rt::Value type(spec.is_object() ? rt::string_or_name(prop(spec, names::FIELDSPEC::Msg::VALTYPE()))
                                          : std::string());
    const rt::Value from = griddlg::param(*this, ::names::ui_grid::control::UVALUE1()),
                    to = griddlg::param(*this, ::names::ui_grid::control::UVALUE2());
    const bool match_case = rt::is_true(griddlg::param(*this, ::names::ui_grid::control::LSENSITIVE()));
    // A to value makes the comparison exact whatever the check box says, because a range can't be
    // built from a test for contained text.
    const bool exact = !to.is_empty() || rt::is_true(griddlg::param(*this, names::ui::SEARCHCOLUMN::Msg::LEXACT()));
    const std::string caption = CAPTIONASTEXT(*col);
    std::string name = griddlg::column_name(*col);
    if (!array_server) name = griddlg::stored_name(server, name);
    if (!griddlg::usable_name(name)) {
        core::ui().error_box(GOMAINWINDOW, "Filter Not Possible on this column: " + name + " is not a field.");
        return PARAMETERWINDOW::PUSHEXITBUTTON({});
    }
    // Both ends go through the same name, type and options, so only the value and the operator can
    // differ between them.
    auto comparison = [&](const rt::Value& v, const char* op) {
        return PREPCONDITION({rt::Value(name), v, rt::Value(match_case), rt::Value(exact), type, rt::Value(op),
                              rt::Value(array_server)});
    };
    std::string cond;
    // Two equal values become a single == comparison instead of a range from a value to itself.
    if (!from.is_empty() && !to.is_empty() && rt::exact_equal(from, to)) {
        cond = comparison(from, "==");
    } else {
        std::string lo = from.is_empty() ? std::string() : comparison(from, ">=");
        std::string hi = to.is_empty() ? std::string() : comparison(to, "<=");
        // With both ends given, A and M on NAME yield Upper(NAME) >= Upper("A") .AND. Upper(NAME)
        // <= Upper("M"). Otherwise at least one text is empty, and adding them gives the other one
        // or nothing.
        cond = !lo.empty() && !hi.empty() ? lo + " .AND. " + hi : lo + hi;
    }
    if (cond.empty()) {
        rt::send(server, dbf::msg::CLEARFILTER());
    } else {
        // The condition is tried on the server; a failure is shown, the
        // filter in force stays and so do the typed values.
        const rt::Value before = prop(server, dbf::msg::FILTER());
        std::string failed;
        {
            // The handler is in force only within this inner block, so it is gone before the grid
            // is redrawn and the message shown.
            rt::ErrorHandlerScope catcher([&failed](rt::Error& e) {
                if (failed.empty()) failed = e.text();
                return rt::Value(false);
            });
            try {
                rt::send(server, dbf::msg::SETFILTER(), {rt::Value(cond)});
                // Moving to the top and skipping by 0 make the server apply the condition while
                // errors are still caught here, rather than later when the grid reads its rows.
                rt::send(server, dbf::msg::GOTOP());
                rt::send(server, dbf::msg::SKIP(), {rt::Value(0)});
            } catch (rt::Error& e) {
                if (failed.empty()) failed = e.text();
            }
            if (!failed.empty()) {
                try {
                    // An earlier filter that was nil or blank is restored by clearing, since there
                    // is no condition to set again.
                    if (before.is_nil() || (before.is_string() && rt::alltrim(before.string_value()).empty()))
                        rt::send(server, dbf::msg::CLEARFILTER());
                    else
                        rt::send(server, dbf::msg::SETFILTER(), {before});
                    rt::send(server, dbf::msg::GOTOP());
                } catch (rt::Error&) {
                }
            }
        }
        if (!failed.empty()) {
            // After a failure the grid is redrawn under the restored filter and the method returns
            // without setting RETURNVAL or closing, so the user can correct the values.
            g->REFRESH({});
            core::ui().error_box(rt::Value(this), "The filter on " + caption + " could not be set.\r\n" + failed);
            return rt::Value(true);
        }
    }
    // The grid is refreshed for a cleared filter as well as for a new one, and the dialog closes
    // after that.
    g->REFRESH({});
    RETURNVAL = true;
    if (alive()) DESTROY({});
    return rt::Value(true);
}

// ---- registration ------------------------------------------------------------------------

const rt::Class& BROWSERSEARCHWINDOW::static_class() {
    using W = BROWSERSEARCHWINDOW;
    // The class is built once, on the first call, and the base class is asked for first so that it
    // exists before this one. The other two dialogs register in the same way.
    static const rt::Class& c = rt::ClassDef<W>("BROWSERSEARCHWINDOW", PARAMETERWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BROWSERORDERWINDOW::static_class() {
    using W = BROWSERORDERWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("BROWSERORDERWINDOW", PARAMETERWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BROWSERFILTERWINDOW::static_class() {
    using W = BROWSERFILTERWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("BROWSERFILTERWINDOW", PARAMETERWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
