/*
 * Runs one stored query in a parameter window. SHOW reads the definition into query_, declares its
 * variables in IVARARRAY, opens its files and has DRAWWINDOW lay out prompts, buttons and grid, in
 * that order, because the later steps write to the variables. POSTINIT looks controls up by name,
 * so it needs them in place, and ties the grid to an array server that PBSHOWDETAILS refills on
 * each press. PBEXIT and DESTROY close the files and the window, after which the same runner can
 * be shown again. The functions at the end keep one runner for the main window and replace it when
 * another query starts.
 */
#include "designer/windows/query/queryprint.h"

#include <algorithm>

#include "core/names.msg.h"
#include "core/paramrows.h"
#include "designer/report/script.h"
#include "designer/windows/names.control.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/query/queryprint.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/paramkind.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/datawin.names.h"
#include "ui/grid/browser.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace queryprint_cpp {

// Anything but a number, NIL included, counts as 0, so a prompt without a row or column still gets
// a position.
double num(const Value& v) { return v.is_number() ? v.number_value() : 0; }

// The runner the main window keeps until the next query starts.
Value& kept_runner() {
    // Built at the first call and alive until the program ends, so the runner put here outlives
    // the command that made it.
    static Value runner;
    return runner;
}

}  // namespace queryprint_cpp

Value QRY_PRINT::INIT(rt::Args) { return Value(); }

// The first entry with the name wins. An undeclared name only shows a message and reads as NIL, so
// the caller goes on; the same name in NOIVARPUT throws.
Value QRY_PRINT::NOIVARGET(rt::Symbol name) {
    // What the declared variables keep is charged to each run that reaches them (runcore.h, reach_variables).
    variables_kept.reach(Value(IVARARRAY));
    for (const Value& e : IVARARRAY) {
        const rt::Array entry = e.array_value();
        if (entry.get(1).is_symbol() && entry.get(1).symbol_value() == name) return entry.get(2);
    }
    util::error_box("No Exported Variable : " + name.name());
    return Value();
}

// Overwrites a declared variable, adds one while LDECLARINGLOCALS is set, and otherwise throws.
// The designer code reaches it through the callbacks of set_up and DRAWWINDOW, so a name missing
// from the definition's list ends the set-up.
Value QRY_PRINT::NOIVARPUT(rt::Symbol name, const Value& v) {
    // A declared variable is the query's for the runner's life (runcore.h, put_variable).
    variables_kept.reach(Value(IVARARRAY));
    rt::StoredProgramWrite runners_own;
    for (const Value& e : IVARARRAY) {
        rt::Array entry = e.array_value();
        if (entry.get(1).is_symbol() && entry.get(1).symbol_value() == name) {
            // entry shares its elements with the row in IVARARRAY, so this changes the stored
            // variable and not a copy.
            entry.at(2) = v;
            return v;
        }
    }
    if (LDECLARINGLOCALS) {
        // Reached only for a name not found above, so a name listed twice in the definition keeps
        // a single row.
        IVARARRAY.add(Value(rt::Array{Value(name), v}));
        return v;
    }
    const std::string text = name.name() + " : Variable Not Declared\r\nDeclare Variable Before Use";
    {
        // The runner's own message of the error that ends the query's run,
        // told once (the text is not showing it: StoredPause).
        rt::StoredPause told;
        util::error_box(text);
    }
    // set_up recognises this error by its code and shows no second box for it.
    rt::Error e = rt::Error::make(rt::EG_NOVARMETHOD, name.name(), text);
    e.args = rt::Array{Value(this), v};
    throw e;
}

// The arguments count from 0, unlike rt::Array, whose elements count from 1. The result is NIL
// whether or not the set-up worked; after a failure OPARAMWINDOW is NIL.
Value QRY_PRINT::SHOW(rt::Args a) {
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR());
    const std::string code = rt::string_or_empty(a[2]);
    if (rt::alltrim(code).empty()) return Value(false);
    OOWNER = a[1];
    // The last set_up left this false. Without the reset, a runner shown again would throw on the
    // first new variable it declares.
    LDECLARINGLOCALS = true;
    MQRYCODE = code;
    // Lets DESTROY do its work again for this showing; it returns at once while the mark is set.
    destroyed_ = false;
    auto texts = designer::definition_scope("query", MQRYCODE);
    if (set_up()) rt::send(OPARAMWINDOW, gui::msg::SHOW());
    return Value();
}

// Gives true when the window is ready to show. An error while reading the files or drawing takes
// back the window and the tables opened so far, and gives false.
bool QRY_PRINT::set_up() {
    query_ = designer::QueryDefinition();
    query_.code = MQRYCODE;
    designer::read_query_head(query_);
    CAPTION = query_.caption;
    NOTETBL = query_.notes;
    // Each variable starts as NIL, which a script can test to recognise its first use. This has to
    // come before the files are read, since reading them writes through NOIVARPUT.
    for (const std::string& name : query_.variables) NOIVARPUT(rt::Symbol(name), Value());
    // From here on a write can only reach a listed name: with GROUP missing from the list, opening
    // the GROUP file fails with "GROUP : Variable Not Declared".
    LDECLARINGLOCALS = false;

    const designer::QueryVariable put = [this](rt::Symbol name, const Value& v) { NOIVARPUT(name, v); };
    bool shown = false;
    try {
        designer::read_query_files(query_, put);
        OMASTTBL = query_.files;
        DTLARRAY = query_.columns;
        OPARAMWINDOW = core::make_param_window(OOWNER, true);
        DRAWWINDOW(Value(query_.width));
        rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
                 {Value(CAPTION), Value(), Value(this), Value(false), Value(""), Value(), Value()});
        shown = true;
    } catch (const rt::Error& e) {
        // A write to an undeclared name has shown its message already.
        if (e.gencode != rt::EG_NOVARMETHOD) util::error_box(e.description);
        if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, gui::msg::DESTROY());
        OPARAMWINDOW = Value();
        // The error may have come before OMASTTBL was assigned above, so the list is taken from
        // query_ again; otherwise tables opened before the failure would stay open.
        OMASTTBL = query_.files;
        for (const Value& f : OMASTTBL)
            if (f.array_value().get(1).is_object()) rt::send(f.array_value().get(1), dbf::msg::CLOSE());
    }
    return shown;
}

// Reads the prompts, drops lookups that are not allowed, then adds the controls. The width goes
// into query_ before the prompts are read, and last_row and right are taken from it afterwards.
Value QRY_PRINT::DRAWWINDOW(const Value& right_in) {
    query_.width = queryprint_cpp::num(right_in);
    designer::read_query_prompts(query_, [this](rt::Symbol name, const Value& v) { NOIVARPUT(name, v); });
    // A prompt's lookup class not of the lookup edits leaves a plain edit.
    for (const Value& p : query_.prompts) {
        rt::Array e = p.array_value();
        if (e.get(11).is_nil() || paramkit::lookup_edit(rt::string_or_name(e.get(11)))) continue;
        // The change also reaches PARAMARRAY, assigned below. POSTINIT skips a prompt whose
        // element 11 is NIL, so no lookup table is created for it.
        e.at(11) = Value();
        e.at(13) = Value();
    }
    PARAMARRAY = query_.prompts;
    const double max_row = query_.last_row;
    const double right = query_.right;

    // ADDPARAM takes 14 values by position, so the calls below fill unused places with Value() to
    // keep the later ones where they belong.
    auto add = [this](std::initializer_list<Value> args) {
        rt::send(OPARAMWINDOW, names::core::msg::ADDPARAM(), rt::Args(args));
    };
    for (const Value& p : PARAMARRAY) {
        const rt::Array e = p.array_value();
        const double row = queryprint_cpp::num(e.get(1));
        const double col = queryprint_cpp::num(e.get(2));
        const std::string name = rt::string_or_empty(e.get(4));
        const Value cls(rt::Symbol(rt::trimmed_string(e.get(6))));
        // A prompt takes two rows, or three for a range. With row 1 and the name PDDISDT, the
        // caption is at row 1, the control lPDDISDT at row 2 and, for type "R", gPDDISDT at row 3.
        // POSTINIT finds the controls by these "l" and "g" names.
        add({Value(row), Value(col + 5), e.get(3), e.get(15), Value(), Value(0), Value(), Value(), Value(), Value(),
             Value(), Value(), Value(), Value()});
        add({Value(row + 1), Value(col), Value(""), Value(1), Value(rt::Symbol("l" + name)), e.get(7), e.get(8),
             e.get(9), cls, e.get(10), e.get(14), Value(), e.get(11), Value()});
        if (rt::string_or_empty(e.get(17)) == "R")
            add({Value(row + 2), Value(col), Value(""), Value(1), Value(rt::Symbol("g" + name)), e.get(7), e.get(8),
                 e.get(9), cls, e.get(10), e.get(14), Value(), e.get(11), Value()});
    }
    // The fixed controls follow the last prompt. With max_row 5 and right 70, "Show Details" is at
    // row 8, the grid at row 9, and "Print" and "Exit" at row 19 in columns 52 and 62. The
    // button's symbol is also the name by which PBSHOWDETAILS finds it to change its caption.
    add({Value(max_row + 3), Value(right - 8), Value("Show Details"), Value(10),
         Value(::names::QRY_PRINT::Msg::PBSHOWDETAILS()), Value(0), Value(), Value(),
         reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(), Value(), Value()});
    add({Value(max_row + 4), Value(1), Value(""), Value(0), Value(names::designer_windows::control::MBROWSER()),
         Value(right), Value(), Value(), reports::param_kind(core::ParamKind::Browser), Value(), Value(10), Value(),
         Value(), Value()});
    add({Value(max_row + 14), Value(right - 18), Value("Print"), Value(10), Value(::names::QRY_PRINT::Msg::PBPRINT()),
         Value(0), Value(), Value(), reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(),
         Value(), Value()});
    add({Value(max_row + 14), Value(right - 8), Value("Exit"), Value(10), Value(::names::QRY_PRINT::Msg::PBEXIT()),
         Value(0), Value(), Value(), reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(),
         Value(), Value()});
    return Value();
}

// Creates the tables of the lookup edits, then builds an empty array server from the columns and
// gives it to the grid, so the grid has its columns before any run.
Value QRY_PRINT::POSTINIT(const Value& window) {
    for (const Value& p : PARAMARRAY) {
        const rt::Array e = p.array_value();
        if (e.get(11).is_nil() || rt::trimmed_string(e.get(6)) != "TBSingleLineEdit") continue;
        const std::string name = rt::string_or_empty(e.get(4));
        Value low = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(rt::Symbol("l" + name))});
        if (low.is_object()) rt::send(low, names::reports::msg::CREATETABLE(), {Value()});
        if (rt::string_or_empty(e.get(17)) == "R") {
            Value high =
                rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(rt::Symbol("g" + name))});
            if (high.is_object()) rt::send(high, names::reports::msg::CREATETABLE(), {Value()});
        }
    }
    ASTRU = rt::Array();
    ACOL = rt::Array();
    for (const Value& c : DTLARRAY) {
        const rt::Array e = c.array_value();
        std::string type = rt::string_or_empty(e.get(6));
        // "F" becomes "N", and an empty or blank type becomes "C"; other types stay as they are.
        if (type == "F" || type.empty() || rt::alltrim(type).empty()) type = type == "F" ? "N" : "C";
        ASTRU.add(Value(rt::Array{e.get(2), Value(type), e.get(3), e.get(4)}));
        ACOL.add(Value(rt::Array{Value(rt::trimmed_string(e.get(1))), Value(rt::Symbol(rt::string_or_empty(e.get(2)))),
                                 e.get(3)}));
    }
    ADATA = rt::Array();
    OARRSERVER = util::array_server(ASTRU, ADATA);
    // In the order of the first column when its name (from the definition)
    // is a name; any other text is data and goes into no key.
    const std::string first =
        DTLARRAY.empty() ? std::string() : rt::alltrim(rt::string_or_empty(DTLARRAY.get(1).array_value().get(2)));
    if (rt::is_plain_name(first)) {
        // The name is quoted inside the key's text: PDCODE gives SERVER:FIELDGET('PDCODE').
        rt::send(OARRSERVER, dbf::msg::CREATEORDER(), {Value("SERVER:FIELDGET('" + first + "')")});
        rt::send(OARRSERVER, dbf::msg::SETORDER(), {Value(1)});
    }
    Value grid = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(names::designer_windows::control::MBROWSER())});
    if (grid.is_object())
        rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(ACOL)});
    return Value(true);
}

Value QRY_PRINT::CELLDOUBLECLICK(const Value&, const Value&) {
    auto texts = designer::definition_scope("query", MQRYCODE);
    rt::dyn::PrivateFrame frame;
    // The note's script reads and writes the variables through OTBR, as in OTBR:NCLICKS :=
    // OTBR:NROWS * 10, so OTBR must name this runner before the note runs.
    frame.declare(names::reports::var::OTBR(), Value(this));
    if (!NOTETBL.is_object()) return Value();
    return designer::run_click_note(query_);
}

Value QRY_PRINT::PBPRINT() {
    Value grid = OPARAMWINDOW.is_object() ? rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                                     {Value(names::designer_windows::control::MBROWSER())})
                                          : Value();
    if (grid.is_object()) return rt::send(grid, names::ui::TBBROWSER::Msg::TBBROWSERPRINT(), {OOWNER, Value(CAPTION)});
    return Value();
}

Value QRY_PRINT::PBEXIT() {
    ADATA = rt::Array();
    return DESTROY(OPARAMWINDOW);
}

Value QRY_PRINT::DESTROY(const Value&) {
    if (destroyed_) return Value();
    // Set before anything is closed, so a call that comes back here while the window is being
    // destroyed ends at the test above.
    destroyed_ = true;
    designer::close_query(query_);
    Value w = OPARAMWINDOW;
    // The member is emptied first and the window destroyed through w, so nothing finds a
    // half-closed window in OPARAMWINDOW.
    OPARAMWINDOW = Value();
    if (w.is_object()) rt::send(w, gui::msg::DESTROY());
    return Value();
}

// The button's caption is the state: "Done" means rows are showing and this press clears them; any
// other caption runs the query.
Value QRY_PRINT::PBSHOWDETAILS() {
    auto texts = designer::definition_scope("query", MQRYCODE);
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR(), Value(this));
    Value button = rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                            {Value(::names::QRY_PRINT::Msg::PBSHOWDETAILS())});
    const std::string caption =
        button.is_object() ? rt::string_or_empty(rt::access(button, gui::msg::CAPTION())) : std::string();
    std::string next;
    if (caption == "Done") {
        clear_query();
        next = "Show Details";
    } else {
        ADATA = rt::Array();
        filter_tests_ = 0;
        // A handle of its own, so value_of keeps asking this window even if DESTROY empties
        // OPARAMWINDOW during the run.
        const Value window = OPARAMWINDOW;
        designer::QueryRows run = designer::run_query(
            {.query = &query_, .owner = OOWNER, .value_of = [&window](rt::Symbol control) {
                 return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(control)});
             }});
        QUERYSTRING = run.filter;
        ADATA = run.rows;
        filter_tests_ = run.whole ? run.tested : -1;
        // A complete run that finds nothing still gives "Done", since its count is 0 or more. Only
        // a run that stopped early and has no rows leaves "Show Details", so the next press tries
        // again.
        next = ADATA.empty() && filter_tests_ < 0 ? "Show Details" : "Done";
    }
    if (button.is_object()) rt::assign(button, gui::msg::CAPTION(), Value(next));
    // Both branches replace ADATA with another array, so the server has to be handed the new one.
    if (OARRSERVER.is_object()) rt::send(OARRSERVER, gui::msg::USE(), {Value(ADATA)});
    return Value();
}

// CLEARALL also empties the prompts, so the next run starts without the old conditions.
// QUERYSTRING and filter_tests_ keep the last run's values.
void QRY_PRINT::clear_query() {
    ADATA = rt::Array();
    rt::send(OPARAMWINDOW, names::ui::TBDATAWINDOW::Msg::CLEARALL());
}

const rt::Class& QRY_PRINT::static_class() {
    using T = QRY_PRINT;
    static const rt::Class& c = rt::ClassDef<T>("QRY_PRINT").creatable().declared().build();
    return c;
}

namespace designer_windows {

Value query_runner() { return queryprint_cpp::kept_runner(); }

void add_query_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    const rt::Symbol cls = QRY_PRINT::static_class().name();
    if (main.find_method(cls)) return;
    main.add_method(cls, [](rt::Object& m, rt::Args a) {
        const rt::Symbol runner_class = QRY_PRINT::static_class().name();
        if (!rt::is_class(runner_class)) return Value(&m);
        Value previous = queryprint_cpp::kept_runner();
        // The slot is emptied before the old runner closes, so query_runner() never gives out a
        // runner that is closing; previous keeps it alive until then.
        queryprint_cpp::kept_runner() = Value();
        if (previous.is_object()) rt::send(previous, ::names::QRY_PRINT::Msg::PBEXIT());
        Value runner(rt::create(runner_class, {Value(&m), Value(false), Value(false)}));
        // Kept before SHOW, so query_runner() already finds it while the definition is being read,
        // and it stays kept even if the set-up fails.
        queryprint_cpp::kept_runner() = runner;
        return rt::send(runner, gui::msg::SHOW(), {Value(), Value(&m), a[0]});
    });
}

}  // namespace designer_windows
