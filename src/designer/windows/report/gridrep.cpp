/*
 * Runs a report definition into a grid inside a parameter window instead of onto paper. SHOW reads
 * the definition and has DRAWWINDOW lay out the parameters, the buttons and the browser; POSTINIT
 * then ties the browser to an array server over COLARRAY. PBSHOWDETAILS runs the definition, which
 * adds rows to COLARRAY through PRINTCOLUMNS, and hands them to the server. DTLARRAY gives the
 * order of the columns everywhere, and OPARAMWINDOW is empty whenever there is no window.
 */
#include "designer/windows/report/gridrep.h"

#include <algorithm>

#include "core/names.msg.h"
#include "core/paramrows.h"
#include "designer/names.var.h"
#include "designer/report/runcommands.h"
#include "designer/report/runcore.h"
#include "designer/windows/names.control.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/report/gridrep.names.h"
#include "designer/windows/report/runparams.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "reports/names.var.h"
#include "reports/paramkind.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/datawin.names.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/windecl.h"
#include "util/windowhooks.h"

using rt::Value;
namespace rc = designer::runcore;
namespace rp = designer_windows::runparams;
using designer::MYCOMPILER;

// Names this class does not declare are passed to runcore together with this object, for reading
// here and for writing below.
Value GRIDREP_PRINT::NOIVARGET(rt::Symbol name) { return rc::get_variable(*this, name); }
Value GRIDREP_PRINT::NOIVARPUT(rt::Symbol name, const Value& v) { return rc::put_variable(*this, name, v); }

// Gives an empty value when there is no window, so callers test is_object before using the result.
Value GRIDREP_PRINT::control(const rt::Symbol& name) const {
    if (!OPARAMWINDOW.is_object()) return Value();
    return rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(name)});
}

bool GRIDREP_PRINT::LOOPNESTING(const Value& level, const Value& levels) {
    return rc::loop_nesting(*this, level, levels, false);
}

// Adds one row to COLARRAY with a cell for each entry of DTLARRAY. A column whose print condition
// fails still gets an empty cell; leaving it out would shift later values under the wrong heading,
// as POSTINIT lays out the columns in the same order. Without columns no row is added.
bool GRIDREP_PRINT::PRINTCOLUMNS() {
    if (DTLARRAY.empty()) return true;
    rt::Array row;
    for (const Value& e : DTLARRAY) {
        const rt::Array d = e.array_value();
        const bool print = rc::prints(d.get(7));
        const Value v = rc::column_value(d, nullptr);
        row.add(print ? v : Value());
    }
    COLARRAY.add(Value(row));
    ++COLCOUNT;
    return true;
}

// ---- Reading the definition -------------------------------------------------------

Value GRIDREP_PRINT::SHOW(rt::Args a) {
    // Args count from 0 and the first is not used here: 1 is the owner, 2 the report code, 3 the
    // client. add_grid_commands passes an empty first value to keep these positions.
    OOWNER = a[1];
    MREPCODE = rt::string_or_empty(a[2]);
    LDECLARINGLOCALS = true;
    client_ = rc::definition_client(MREPCODE, a[3]);
    auto texts = designer::definition_scope("report", MREPCODE, client_);
    // A definition that names one of the runner's own members is not read.
    if (!rc::definition_names_fillable(*this, MREPCODE, client_)) return Value();
    // No width means the definition could not be read, and the method ends before a window exists.
    const std::optional<int> width = rc::read_grid_definition(*this, client_);
    if (!width) return Value();
    bool shown = false;
    rt::recover([&] {
        const Value window = core::make_param_window(OOWNER, true);
        if (!window.is_object()) return Value();
        // Stored in the member before drawing, since DRAWWINDOW adds its rows to OPARAMWINDOW. The
        // flag shown is set only after the last step, so a break at any point leads to the
        // clean-up below.
        OPARAMWINDOW = window;
        DRAWWINDOW(*width);
        rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
                 {Value(CAPTION), gui::make_point({0, 0}), Value(this), Value(false)});
        rt::send(OPARAMWINDOW, gui::msg::SHOW());
        shown = true;
        return Value();
    });
    // A reading that broke off shows no window.
    if (!shown && OPARAMWINDOW.is_object()) {
        Value w = OPARAMWINDOW;
        OPARAMWINDOW = Value();
        rt::try_send(w, gui::msg::DESTROY());
    }
    return Value();
}

// Places everything below the last parameter row. If that is row 3 and the width comes to 60, Show
// Details goes to row 4, column 52, the grid to row 5, and Print and Exit to row 15 at columns 42
// and 52. That leaves ten rows for the grid. Without parameters last stays 1.
Value GRIDREP_PRINT::DRAWWINDOW(int width) {
    rp::parameter_rows(*this, client_);
    int w = width, last = 1;
    for (const Value& e : PARAMARRAY) {
        const rt::Array p = e.array_value();
        // The three numbers add up to a row's right edge, so the window grows to fit its widest
        // parameter. The result is then capped at 100.
        w = std::max(w, rc::whole(p.get(2)) + rc::whole(p.get(15)) + rc::whole(p.get(7)));
        last = std::max(last, rc::whole(p.get(1)));
    }
    w = std::min(w, 100);
    rp::add_parameter_rows(PARAMARRAY, OPARAMWINDOW);
    auto button = [&](int row, int column, const char* caption, const rt::Symbol& name) {
        rt::send(OPARAMWINDOW, names::core::msg::ADDPARAM(),
                 {Value(row), Value(column), Value(caption), Value(10), Value(name), Value(), Value(), Value(),
                  reports::param_kind(core::ParamKind::PushButton)});
    };
    button(last + 1, w - 8, "Show Details", ::names::GRIDREP_PRINT::Msg::PBSHOWDETAILS());
    rt::send(OPARAMWINDOW, names::core::msg::ADDPARAM(),
             {Value(last + 2), Value(1), Value(""), Value(0), Value(::names::GRIDREP_PRINT::Msg::MBROWSER()), Value(w),
              Value(), Value(), reports::param_kind(core::ParamKind::Browser), Value(), Value(10)});
    button(last + 12, w - 18, "Print", ::names::GRIDREP_PRINT::Msg::PBPRINT());
    button(last + 12, w - 8, "Exit", ::names::GRIDREP_PRINT::Msg::PBEXIT());
    return Value();
}

// Needs the controls to exist, as it looks up the browser by name. Element 9 of a column entry is
// used both as the name in ASTRU and as the symbol in ACOL, which is how a grid column finds its
// data.
Value GRIDREP_PRINT::POSTINIT(rt::Args) {
    rp::create_lookups(*this, [&](const Value& name) {
        return OPARAMWINDOW.is_object() ? rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {name})
                                        : Value();
    });
    ASTRU = rt::Array();
    ACOL = rt::Array();
    for (const Value& e : DTLARRAY) {
        const rt::Array d = e.array_value();
        ASTRU.add(Value(rt::Array{d.get(9), d.get(10), d.get(3), d.get(4)}));
        ACOL.add(Value(rt::Array{Value(rt::alltrim(rt::string_or_empty(d.get(1)))),
                                 Value(rt::Symbol(rt::string_or_empty(d.get(9)))), d.get(3)}));
    }
    // A definition without columns shows an empty grid without columns.
    if (ASTRU.empty()) return Value(this);
    OARRSERVER = util::array_server(ASTRU, COLARRAY);
    // In the order of the first column when its name (from the definition)
    // is a name; any other text is data, never a key to compile.
    const Value first = ASTRU.get(1).array_value().get(1);
    if (rt::is_plain_name(rt::alltrim(rt::string_or_name(first)))) {
        Value order = rt::send(OARRSERVER, dbf::msg::CREATEORDER(), {first});
        rt::send(OARRSERVER, dbf::msg::SETORDER(), {order});
    }
    Value grid = control(names::designer_windows::control::MBROWSER());
    if (grid.is_object())
        rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(ACOL)});
    return Value(this);
}

// Both getters ask the parameter window at the moment they are called and give an empty value when
// it is gone. The lambda keeps its own copy of the message symbol, so it can be used after get
// returns.
Value GRIDREP_PRINT::UPDATEPARAM(rt::Args) {
    auto get = [&](const rt::Symbol& m) {
        return [this, m](const Value& name) {
            return OPARAMWINDOW.is_object() ? rt::send(OPARAMWINDOW, m, {name}) : Value();
        };
    };
    rp::read_parameters(*this, get(names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE()),
                        get(names::ui::PARAMETERWINDOW::Msg::GETCONTROL()));
    return Value(false);
}

Value GRIDREP_PRINT::PB(int n) {
    rp::pick(*this, client_, n, OPARAMWINDOW);
    return Value();
}

// ---- Running into the grid ---------------------------------------------------------

Value GRIDREP_PRINT::PBSHOWDETAILS(rt::Args) {
    auto texts = designer::definition_scope("report", MREPCODE, client_);
    // Makes this runner visible to the scripts as oTbr, the name that the loop scripts preset in
    // the file form use. The frame lasts for this call only.
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR(), Value(this));
    frame.declare(names::designer::var::GLCONST(), GOGLOBALCONST);
    const Value button = control(::names::GRIDREP_PRINT::Msg::PBSHOWDETAILS());
    // Row count and COLCOUNT as they were before the run, for putting them back if it breaks off.
    const size_t before = COLARRAY.size();
    const int32_t count = COLCOUNT;
    bool done = false;
    // A run of the notes that takes long shows a wait window whose Quit stops it.
    designer::RunWatch watch({}, OPARAMWINDOW, true);
    rt::recover([&] {
        UPDATEPARAM({});
        // The button's caption is the state: "Done" means the grid is filled, so this click
        // empties it and offers Show Details again; any other caption starts a run.
        const bool clearing =
            button.is_object() && rt::string_or_empty(rt::access(button, gui::msg::CAPTION())) == "Done";
        if (clearing) {
            COLARRAY = rt::Array();
            COLCOUNT = 1;
            if (OPARAMWINDOW.is_object()) rt::try_send(OPARAMWINDOW, names::ui::TBDATAWINDOW::Msg::CLEARALL());
            if (button.is_object()) rt::assign(button, gui::msg::CAPTION(), Value("Show Details"));
        } else {
            rc::run_grid_definition(*this, client_);
            if (button.is_object()) rt::assign(button, gui::msg::CAPTION(), Value("Done"));
        }
        // Reached only when nothing broke off; the flag decides below between keeping the rows and
        // taking them back.
        done = true;
        return Value();
    });
    if (!done) {
        if (watch.stopped()) designer::tell_stopped();
        // A run that broke off or was stopped leaves none of its rows
        // behind: the grid keeps what it showed before.
        rt::Array kept;
        // Arrays count from 1. With 2 rows before and 5 now, rows 1 and 2 are kept and the other
        // three dropped.
        for (size_t i = 1; i <= before && i <= COLARRAY.size(); ++i) kept.add(COLARRAY.get(i));
        COLARRAY = kept;
        COLCOUNT = count;
        return Value(true);
    }
    // Clearing puts a different array in COLARRAY, so the server is given the member again, and
    // the grid is redrawn only after that.
    if (OARRSERVER.is_object()) rt::send(OARRSERVER, gui::msg::USE(), {Value(COLARRAY)});
    Value grid = control(names::designer_windows::control::MBROWSER());
    if (grid.is_object()) rt::try_send(grid, gui::msg::REFRESH());
    return Value(true);
}

// Prints what the grid holds now, without running the definition again.
Value GRIDREP_PRINT::PBPRINT(rt::Args) {
    Value grid = control(names::designer_windows::control::MBROWSER());
    if (grid.is_object()) rt::send(grid, names::ui::TBBROWSER::Msg::TBBROWSERPRINT(), {OOWNER, Value(CAPTION)});
    return Value();
}

Value GRIDREP_PRINT::PBEXIT(rt::Args) {
    COLARRAY = rt::Array();
    DESTROY({});
    return Value();
}

// Closes the tables the run used; entries that are no table give null and are passed over. When
// the window calls back, OPARAMWINDOW is already empty, so the nested call does not destroy it a
// second time.
Value GRIDREP_PRINT::DESTROY(rt::Args) {
    for (const Value& t : OMASTTBL)
        if (DBFSERVER* s = rc::table(t)) s->CLOSE();
    if (DBFSERVER* n = rc::table(NOTETBL)) n->CLOSE();
    // The window calls back here as it goes: it is let go of first.
    Value w = OPARAMWINDOW;
    OPARAMWINDOW = Value();
    if (w.is_object()) rt::try_send(w, gui::msg::DESTROY());
    return Value(this);
}

const rt::Class& GRIDREP_PRINT::static_class() {
    using T = GRIDREP_PRINT;
    // The selection buttons are added to the definition before build, which completes the class;
    // this happens once, on the first call.
    static const rt::Class& c =
        paramkit::add_selection_buttons(rt::ClassDef<T>("GRIDREP_PRINT").creatable().declared()).build();
    return c;
}

namespace designer_windows {

// Gives the main window class a method named after the runner's class, so that the grid report can
// be started by that name. If the method is already there, nothing is added.
void add_grid_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    const rt::Symbol cls = GRIDREP_PRINT::static_class().name();
    if (main.find_method(cls)) return;
    // Runs at each call, not at registration: it makes a new runner and passes the caller's two
    // arguments as report code and client. Without a runner class it just returns the main window.
    main.add_method(cls, [](rt::Object& m, rt::Args a) {
        const rt::Symbol runner = GRIDREP_PRINT::static_class().name();
        if (!rt::is_class(runner)) return Value(&m);
        rt::Ref<rt::Object> r = designer::make_called(m, runner);
        return rt::send(*r, gui::msg::SHOW(), {Value(), Value(&m), a[0], a[1]});
    });
}

}  // namespace designer_windows
