// The text-mode report's parameter window: the rows it adds (date range on
// top, print menu at the bottom), the handlers the window calls on the
// report, and the OK, Exit, Options and Setup buttons. The windows are
// reached by name; the report is their event target.
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "platform/gui/control.names.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.control.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/paramkind.h"
#include "reports/runwindows.h"
#include "reports/tbreport.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"

using rt::Value;

namespace tbreportparams_cpp {

Value tbreport_param_sym(const rt::Symbol& name) { return Value(name); }
Value param_spec(const rt::Symbol& cls, rt::Args a = {}) { return Value(rt::try_create(cls, a)); }

// The 14 arguments of one ADDPARAM.
struct ParamArgs {
    // The members stand in the order in which ADDPARAM receives them, and callers fill them by
    // position. A change of order must be made here, in add_param_args and in every initializer.
    Value row, col, caption, caption_width, field, field_width, value, field_spec, kind, extra, extra_lines, position,
        actual, help;
};

void add_param_args(const Value& window, const ParamArgs& r) {
    Value a[14] = {r.row,   r.col,  r.caption, r.caption_width, r.field,       r.field_width, r.value,
                   r.field_spec,  r.kind, r.extra,   r.extra_lines,   r.position,    r.actual,      r.help};
    rt::send(window, names::core::msg::ADDPARAM(), rt::Args(a, 14));
}

// Lets a position argument be left out: a value that is not a number gives the fallback.
double param_number(const Value& v, double fallback) { return v.is_number() ? v.number_value() : fallback; }

}  // namespace tbreportparams_cpp

using namespace tbreportparams_cpp;

// The result may hold no object when the chosen window has not been set, so callers test it before
// sending anything.
Value TBREPORT::PARAMWINDOW() { return LPARAMONDATAWINDOW ? OPARAMDATAWINDOW : OPARAMDIALOG; }

Value TBREPORT::ADDPARAM(rt::Args a) {
    Value w = PARAMWINDOW();
    if (!w.is_object()) return Value();
    return rt::send(w, names::core::msg::ADDPARAM(), a);
}

// The parameter window answers the same GETPARAMVALUE and GETCONTROL as the
// report passes on; its class is a window, which this data library may not
// name, so the report's own constants name them.
Value TBREPORT::GETPARAMVALUE(rt::Args a) {
    Value w = PARAMWINDOW();
    return w.is_object() ? rt::send(w, names::TBREPORT::Msg::GETPARAMVALUE(), {a[0]}) : Value();
}

Value TBREPORT::GETCONTROL(rt::Args a) {
    Value w = PARAMWINDOW();
    return w.is_object() ? rt::send(w, names::TBREPORT::Msg::GETCONTROL(), {a[0]}) : Value();
}

// Rows must be added before DRAWPARAM, and default values are set before SHOW. The result is
// whatever SHOW returns, or false when there is no window.
Value TBREPORT::READPARAM(rt::Args a) {
    Value window = PARAMWINDOW();
    gui::Point at = a[1].is_object() || a[1].is_array() ? gui::to_point(a[1], "READPARAM") : gui::Point{};
    // OORIGIN shifts the requested position: a point of 10, 20 with an origin of 5, 5 gives 15,
    // 25. With no point passed, the origin is added to a default point.
    if (OORIGIN.is_object() || OORIGIN.is_array()) {
        const gui::Point o = gui::to_point(OORIGIN, "READPARAM");
        at.x += o.x;
        at.y += o.y;
    }
    // The date range goes in first, because ADDPRINTMENU takes its default row from the window's
    // MAXROW.
    if (LGETDATERANGE) ADDDATERANGE({});
    if (LSHOWPRINTMENU)
        ADDPRINTMENU({a[2], a[3]});
    else if (PRINTOPT == 0)
        PRINTOPT = 1;
    if (!window.is_object()) return Value(false);
    const bool ask = a[5].is_logical() ? a[5].logical_value() : true;
    // The print menu brings its own OK and Exit buttons, so the window is asked for buttons only
    // when the menu is absent. When a[5] is false, the number 1 is passed instead of a logical.
    const Value buttons = ask ? Value(!LSHOWPRINTMENU) : Value(1);
    rt::send(window, names::core::msg::DRAWPARAM(), {a[0], gui::make_point(at), Value(this), buttons, Value(), a[4]});
    SETDEFAULTVALUES({Value(true)});
    STATUSMESSAGE({Value("")});
    return rt::send(window, gui::msg::SHOW());
}

// A missing window is not an error here: nothing is added and the result is still true.
bool TBREPORT::ADDDATERANGE(rt::Args a) {
    Value w = PARAMWINDOW();
    if (!w.is_object()) return true;
    const double row = param_number(a[0], 1);
    const double col = param_number(a[1], 2);
    // The existing rows move down by 2 before the new ones are added; shifting later would move
    // the date fields too.
    rt::send(w, names::reports::msg::SHIFTALLROWS(), {Value(2)});
    add_param_args(
        w, {Value(row + 0.7), Value(col + 1), Value("From:"), Value(5),
            tbreport_param_sym(names::reports::control::ZZDATEFROM()), Value(9), DATEFROM,
            param_spec(names::core::cls::VALIDREPORTDATE()), reports::param_kind(core::ParamKind::Edit), Value(),
            Value(0), Value(1), reports::param_editor(core::ParamEditor::Date), Value("Date Range")});
    add_param_args(
        w, {Value(row + 0.7), Value(col + 17), Value("UpTo:"), Value(5),
            tbreport_param_sym(names::reports::control::ZZDATEUPTO()), Value(9), DATEUPTO,
            param_spec(names::core::cls::VALIDREPORTDATE()), reports::param_kind(core::ParamKind::Edit), Value(),
            Value(0), Value(2), reports::param_editor(core::ParamEditor::Date), Value("Date Range")});
    // The box is added after the fields it surrounds. With the default row 1 it starts at 0.9 and
    // the two fields stand at 1.7.
    add_param_args(w,
                   {Value(row - 0.1), Value(col), Value("Enter Date Range"), Value(16),
                    tbreport_param_sym(names::reports::control::ZZDATERANGE()), Value(17), Value(), Value(),
                    reports::param_kind(core::ParamKind::GroupBox), Value(), Value(1.1), Value(3), Value(), Value()});
    return true;
}

bool TBREPORT::ADDPRINTMENU(rt::Args a) {
    Value w = PARAMWINDOW();
    if (!w.is_object()) return true;
    double row;
    if (a[0].is_number()) {
        row = a[0].number_value();
    } else {
        const double max_row = param_number(rt::access(w, names::reports::var::MAXROW()), 0);
        const double height = param_number(rt::access(w, names::TBWINREPORT::Msg::LINEHEIGHT()), 20);
        // MAXROW is turned into a row number by dividing by the line height plus 2. With MAXROW
        // 220 and height 20 this is 220 / 22 + 1.4 = 11.4, below the rows already there.
        row = max_row / (height + 2) + 1.4;
    }
    const double col = param_number(a[1], 2);
    // Every option other than 1 and 2, including an unset 0, selects "F". UPDATEPARAM maps the
    // code back in the same way.
    const std::string current = PRINTOPT == 1 ? "D" : PRINTOPT == 2 ? "P" : "F";
    // The caption knows only two widths: 80 columns or fewer reads "80", and anything wider, such
    // as 96, reads "132".
    const std::string printer = std::string("Printer (") + (PAGEWIDTH <= 80 ? "80" : "132") + " Cols)";
    // Each button holds a logical that is true when its code equals the current one, so exactly
    // one of the three starts selected.
    auto radio = [&](double dc, const char* caption, double width, const rt::Symbol& field, const char* code) {
        add_param_args(w, {Value(row + 1), Value(col + dc), Value(caption), Value(width), Value(field), Value(0),
                           Value(current == code), param_spec(names::core::cls::LOGICALFS()),
                           reports::param_kind(core::ParamKind::RadioButton), Value(), Value(), Value(), Value(),
                           Value("Output To")});
    };
    radio(0, "Screen", 7.9, names::reports::control::ZZONSCREEN(), "D");
    radio(8, printer.c_str(), 13.5, names::reports::control::ZZONPRINTER(), "P");
    radio(22, "Print to File", 9.8, names::reports::control::ZZONFILE(), "F");
    // The group holds the chosen code itself, and UPDATEPARAM reads this field rather than the
    // three radio buttons. Its list must keep the codes used above.
    add_param_args(
        w, {Value(row), Value(col), Value("Output to"), Value(10),
            tbreport_param_sym(names::reports::control::ZZPRINTOPT()), Value(23), Value(current),
            param_spec(names::core::cls::CHARACTERFS(), {Value(1)}), reports::param_kind(core::ParamKind::RadioGroup),
            Value(rt::Array{Value("D"), Value("P"), Value("F")}), Value(1.0), Value(), Value(), Value("")});
    // The field of a push button is the name of a report method, such as PUSHREPOKBUTTON, so the
    // symbol and the method must stay in step.
    auto button = [&](double dc, const char* caption, const rt::Symbol& field, const char* help) {
        add_param_args(
            w, {Value(row + 2.1), Value(col + dc), Value(caption), Value(8), Value(field), Value(0), Value(), Value(),
                reports::param_kind(core::ParamKind::PushButton), Value(), Value(0.0), Value(), Value(), Value(help)});
    };
    button(17, "&OK", names::TBREPORT::Msg::PUSHREPOKBUTTON(), "OK");
    button(25.5, "E&xit", names::TBREPORT::Msg::PUSHREPEXITBUTTON(), "Cancel");
    button(0, "O&ptions", names::TBREPORT::Msg::F2OPTIONS(), "Options");
    button(8.5, "&Setup", names::TBREPORT::Msg::PRINTINGDEVICESETUP(), "Setup");
    return true;
}

// Copies the window's values into the report and then starts printing. PRINTOPT has to be set
// before PRINTON is called.
Value TBREPORT::UPDATEPARAM(rt::Args) {
    if (LGETDATERANGE) {
        DATEFROM = GETPARAMVALUE({tbreport_param_sym(names::reports::control::ZZDATEFROM())});
        DATEUPTO = GETPARAMVALUE({tbreport_param_sym(names::reports::control::ZZDATEUPTO())});
        // The period is also written to the global constants, as EDITFOCUSCHANGE does when a
        // single date field is left.
        if (GOGLOBALCONST.is_object()) {
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), DATEFROM);
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), DATEUPTO);
        }
    }
    if (LSHOWPRINTMENU) {
        const std::string code =
            rt::string_or_empty(GETPARAMVALUE({tbreport_param_sym(names::reports::control::ZZPRINTOPT())}));
        // Any code but "D" and "P", including an empty one, means option 3.
        PRINTOPT = code == "D" ? 1 : code == "P" ? 2 : 3;
    }
    // If printing cannot start, the window is not hidden and the caller gets false. The dates and
    // the option read above stay changed.
    if (!PRINTON({})) return Value(false);
    if (Value w = PARAMWINDOW(); w.is_object()) rt::try_send(w, gui::msg::HIDE());
    pump();
    return Value(true);
}

// The control is in a[1], and a true a[2] ends the call with nothing done. The result is true on
// every path, even for a refused value.
Value TBREPORT::EDITFOCUSCHANGE(rt::Args a) {
    const Value& control = a[1];
    if (!control.is_object() || rt::is_true(a[2])) return Value(true);
    if (!LPARAMONDATAWINDOW) {
        // A value its field spec refused (the dialog checks an edited value
        // itself as it is left, and has said why) is not checked a second
        // time; a refused value takes the focus back and is not taken as
        // the program's period.
        const Value status = rt::is_access(*control.object_value(), names::gui::CONTROL::Msg::STATUS())
                                 ? rt::access(control, names::gui::CONTROL::Msg::STATUS())
                                 : Value();
        // A status that is not nil already means refused, and the validations are then not run. If
        // the try_send gives no result, the value counts as accepted.
        const bool refused =
            !status.is_nil() ||
            !rt::is_true(rt::try_send(control, names::gui::CONTROL::Msg::PERFORMVALIDATIONS()).value_or(Value(true)));
        if (refused) {
            rt::try_send(control, gui::msg::SETFOCUS());
            return Value(true);
        }
    }
    const std::string name = rt::string_or_name(rt::access(control, names::gui::Element::Msg::NAME()));
    // Only the two date fields touch the global constants; leaving any other field changes
    // nothing.
    if (GOGLOBALCONST.is_object()) {
        if (rt::upper(name) == "ZZDATEFROM")
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), rt::access(control, gui::msg::VALUE()));
        else if (rt::upper(name) == "ZZDATEUPTO")
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), rt::access(control, gui::msg::VALUE()));
    }
    return Value(true);
}

// These three handlers do no work of their own and just answer true to the window that calls them.
Value TBREPORT::BUTTONCLICK(rt::Args) { return Value(true); }
Value TBREPORT::LISTBOXSELECT(rt::Args) { return Value(true); }
Value TBREPORT::POSTINIT(rt::Args) { return Value(true); }

// Takes down the wait window first and then the window passed in a[0]; either may be absent.
Value TBREPORT::DESTROY(rt::Args a) {
    if (OWAITWINDOW.is_object()) rt::try_send(OWAITWINDOW, gui::msg::DESTROY());
    if (a[0].is_object()) rt::try_send(a[0], gui::msg::DESTROY());
    return Value(true);
}

// The window is the one passed in or, failing that, the current parameter window.
Value TBREPORT::PUSHREPOKBUTTON(rt::Args a) {
    Value window = a[0].is_object() ? a[0] : PARAMWINDOW();
    if (!window.is_object()) return Value(true);
    rt::send(window, names::reports::msg::PUSHOKBUTTON());
    // RETURNVAL is read after the window has handled OK. If it is not true, the report is
    // reinitialized; the button itself still answers true.
    if (!rt::is_true(rt::access(window, names::reports::var::RETURNVAL()))) REINIT();
    return Value(true);
}

// Passes the window's own answer back. With no window the result is false, whereas the OK button
// returns true in that case.
Value TBREPORT::PUSHREPEXITBUTTON(rt::Args a) {
    Value window = a[0].is_object() ? a[0] : PARAMWINDOW();
    return window.is_object() ? rt::send(window, names::reports::msg::PUSHEXITBUTTON()) : Value(false);
}

Value TBREPORT::F2OPTIONS(rt::Args a) {
    // The options dialog is shown with this report as its second argument, and nothing is shown if
    // no dialog comes back. The caller receives its own a[0] either way.
    if (const Value dlg = reports::print_options(a[0]); dlg.is_object())
        rt::send(dlg, gui::msg::SHOW(), {Value(), Value(this)});
    return a[0];
}

Value TBREPORT::SHOW(rt::Args) { return Value(true); }
// READPARAM calls this just before the window is shown; here it sets nothing.
Value TBREPORT::SETDEFAULTVALUES(rt::Args) { return Value(true); }
