/*
 * Runs a stored report definition through the report window: the definition's parameter rows
 * become controls, and their values become the request that the print takes. EXPOSE checks and
 * reads the definition, then hands over to TBWINREPORT. DRAWWINDOW turns the REPPARAM rows into
 * PARAMARRAY, whose entries POSTINIT, UPDATEPARAM and the push buttons later read by position, so
 * that layout is shared by all of them. A push button stores its chosen rows in a variable, which
 * UPDATEPARAM collects with the other values. The commands at the end let the main window start a
 * print by codes.
 */
#include "designer/windows/report/repprintface.h"

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "designer/lists.h"
#include "designer/names.msg.h"
#include "designer/report/names.cls.h"
#include "designer/report/runcore.h"
#include "designer/report/script.h"
#include "designer/report/tables.names.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/names.msg.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace repprintface_cpp {

using designer::runcore::evaluate;
using designer::runcore::key;
using designer::runcore::number;
using designer::runcore::on;
using designer::runcore::open_table;
using designer::runcore::same_definition;

}  // namespace repprintface_cpp

namespace repprintface_cpp {
// Tells whether a parameter row has a variable of its own. A push button fills the variable named
// in its extra text instead, and radio groups and group boxes give no value to the request. The
// caller must pass the type trimmed.
bool owns_value(const std::string& type) {
    return type != "TBPushButton" && type != "TBRadioButtonGroup" && type != "TBGroupBox";
}
// Cuts towards zero, so 2.9 gives 2; a value that is not a number, nil included, gives 0.
int whole_of(const Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }
}  // namespace repprintface_cpp

using namespace repprintface_cpp;

// Takes the report code first and the client code second. A refused definition returns nil before
// read_definition has run.
Value REP_PRINT::EXPOSE(rt::Args a) {
    const std::string report = rt::string_or_empty(a[0]), client = rt::string_or_empty(a[1]);
    {
        // A definition that names one of the runner's own members is not read.
        auto texts = designer::definition_scope("report", report, client);
        // The inner block ends this definition scope before the definition is read; the scope
        // opened further down then uses the codes held in the members.
        if (!designer::runcore::definition_names_fillable(*this, report, client)) return Value();
    }
    read_definition(report, client);
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    return TBWINREPORT::EXPOSE({Value(REPONAME), gui::make_point({0, 0})});
}

// Works in two passes: the table rows are first gathered into PARAMARRAY and the table is closed,
// then the controls are added. If the table cannot be opened, PARAMARRAY stays empty and the
// window is drawn without parameters.
Value REP_PRINT::DRAWWINDOW(rt::Args a) {
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    PARAMARRAY = rt::Array();
    rt::Ref<DBFSERVER> params = open_table(names::designer_report::cls::REPPARAM(), names::REPPARAM::Tag::REP_CD());
    if (params && params->used()) {
        // The key is built with the client code before the report code, the reverse of the
        // argument order of same_definition.
        params->seek(Value(key(MREPCLCODE, MREPCODE)), false);
        int buttons = 0;
        // The rows of one definition lie together in this order, so the loop ends at the first row
        // of another definition, or as soon as CONTINUED is off.
        while (same_definition<REPPARAM>(*params, MREPCODE, MREPCLCODE) && CONTINUED) {
            const std::string type_text = tables::field_text(*params, names::REPPARAM::Fld::VARTYPE());
            const std::string type = rt::alltrim(type_text);
            const std::string spec = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::FIELDSPC()));
            const std::string extra = tables::field_text(*params, names::REPPARAM::Fld::UEXTRA());
            const std::string act = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::ACTCLASS()));
            std::string name = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::VARNAME()));
            // Buttons are numbered from 1 in the order of the rows, whatever VARNAME holds. PB(n)
            // finds its entry by this name, so a fifth row that is the first push button is PB1.
            if (type == "TBPushButton") name = "PB" + std::to_string(++buttons);
            Value initial;
            if (spec == "DATEFS")
                initial = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
            else if (spec == "LOGICALFS")
                initial = Value(false);
            // The text comes from the table, so it must be a plain name, a known class and a
            // FIELDSPEC before an object is created from it; otherwise the control gets nil as its
            // field spec.
            const rt::Class* spec_class = rt::is_plain_name(spec) ? rt::find_class(rt::Symbol(spec)) : nullptr;
            Value fs = spec_class && spec_class->is(names::platform_dbf::cls::FIELDSPEC())
                           ? Value(rt::try_create(rt::Symbol(spec)))
                           : Value();
            Value choices;
            // Only these two types have their extra text evaluated. For a push button the same
            // field is a comma list and not an expression.
            if ((type == "TBComboBox" || type == "TBRadioButtonGroup") && !rt::alltrim(extra).empty())
                choices = evaluate(rt::alltrim(extra));
            const bool lookup = type == "TBSingleLineEdit" && !act.empty() && paramkit::lookup_edit(act);
            // Positions, counted from 1: row, column, caption, name, name as symbol, type, width,
            // initial value, field spec, choices, lookup class, extra text, return-value flag, the
            // 1.2 for groups, caption width. The methods below read them by number, so a new item
            // belongs at the end.
            rt::Array entry{Value(whole_of(params->get(names::REPPARAM::Fld::ROW()))),
                            Value(whole_of(params->get(names::REPPARAM::Fld::COLUMN()))),
                            Value(rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::CAPTION()))),
                            Value(name),
                            Value(rt::Symbol(name)),
                            Value(type_text),
                            Value(number(*params, names::REPPARAM::Fld::WIDTH())),
                            initial,
                            fs,
                            choices,
                            lookup ? Value(rt::Symbol(act)) : Value(),
                            Value(extra),
                            lookup ? params->get(names::REPPARAM::Fld::LRETVAL()) : Value(),
                            (type == "TBRadioButtonGroup" || type == "TBGroupBox") ? Value(1.2) : Value(),
                            Value(number(*params, names::REPPARAM::Fld::CAPWIDTH()))};
            PARAMARRAY.add(Value(entry));
            // Sets the variable before any control exists: today's date for DATEFS, false for
            // LOGICALFS and nil for other specs.
            if (owns_value(type)) set_variable(rt::Symbol(name), initial);
            params->skip(1);
        }
        params->CLOSE();
    }
    for (const Value& e : PARAMARRAY) {
        const rt::Array p = e.array_value();
        // ADDPARAM has its own order of arguments: the caption width (15) follows the caption, the
        // type is trimmed and passed as a symbol, and the lookup class (11) comes last after a
        // nil.
        ADDPARAM({p.get(1), p.get(2), p.get(3), p.get(15), p.get(5), p.get(7), p.get(8), p.get(9),
                  Value(rt::Symbol(rt::alltrim(rt::string_or_empty(p.get(6))))), p.get(10), p.get(14), Value(),
                  p.get(11)});
    }
    return TBWINREPORT::DRAWWINDOW(a);
}

Value REP_PRINT::POSTINIT(rt::Args a) {
    for (const Value& e : PARAMARRAY) {
        const rt::Array p = e.array_value();
        // Position 11 is filled only for lookup edits, so the other controls are passed over. The
        // tables are created before the base POSTINIT runs.
        if (p.get(11).is_nil() || rt::alltrim(rt::string_or_empty(p.get(6))) != "TBSingleLineEdit") continue;
        Value control = GETCONTROL({p.get(5)});
        if (control.is_object()) rt::try_send(control, names::reports::msg::CREATETABLE());
    }
    return TBWINREPORT::POSTINIT(a);
}

// Gathers the values in row order and returns false at the first refusal, before the base method
// is reached. Nothing goes to take until the whole list has been gathered.
Value REP_PRINT::UPDATEPARAM(rt::Args a) {
    designer::RepPrintRequest q{.report = MREPCODE, .client = MREPCLCODE, .values = {}};
    for (const Value& e : PARAMARRAY) {
        const rt::Array p = e.array_value();
        const std::string type = rt::alltrim(rt::string_or_empty(p.get(6)));
        if (type == "TBPushButton") {
            const rt::Array items = designer::str_extract(rt::string_or_empty(p.get(12)));
            const std::string variable = rt::alltrim(rt::string_or_empty(items.get(3)));
            // The variable name comes from the definition's text, so it is checked before the
            // member of that name is read.
            if (!designer::runcore::fillable_name(*this, variable)) {
                auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
                designer::runcore::refuse_name(variable);
                return Value(false);
            }
            const Value chosen = rt::access(*this, rt::Symbol(variable));
            // Covers both a button that was never pressed, where the variable need not hold an
            // array, and a choice that was cancelled, which leaves an empty one.
            if (!chosen.is_array() || chosen.array_value().empty()) {
                util::ui().error_box(GOMAINWINDOW, "Please Select from " + rt::string_or_empty(p.get(3)));
                return Value(false);
            }
            q.values.emplace_back(variable, chosen);
            continue;
        }
        if (!owns_value(type)) continue;
        q.values.emplace_back(rt::string_or_empty(p.get(4)), GETPARAMVALUE({p.get(5)}));
        // Such a lookup sends two values: for a variable cParty, cParty holds the edit's value and
        // cPartyRet its RETURNVALUE, or nil if the control is not found.
        if (on(p.get(13))) {
            Value control = GETCONTROL({p.get(5)});
            q.values.emplace_back(
                rt::string_or_empty(p.get(4)) + "Ret",
                control.is_object() ? rt::access(control, names::reports::var::RETURNVALUE()) : Value());
        }
    }
    if (!take(q)) return Value(false);
    return TBWINREPORT::UPDATEPARAM(a);
}

// Turns a button number into a position in PARAMARRAY. The two differ as soon as other rows come
// first: with four edits before it, PB1 is position 5. An unknown number does nothing.
Value REP_PRINT::PB(int n) {
    const std::string name = "PB" + std::to_string(n);
    size_t i = 0;
    for (const Value& e : PARAMARRAY) {
        // Raised before the test because PARAMARRAY counts from 1.
        ++i;
        if (rt::string_or_empty(e.array_value().get(4)) == name) return PBMETHOD(Value(static_cast<int64_t>(i)));
    }
    return Value();
}

Value REP_PRINT::PBMETHOD(const Value& position) {
    const rt::Array p = PARAMARRAY.get(static_cast<size_t>(whole_of(position))).array_value();
    if (p.empty()) return Value();
    const rt::Array items = designer::str_extract(rt::string_or_empty(p.get(12)));
    const std::string cls = rt::alltrim(rt::string_or_empty(items.get(1)));
    const rt::Class* c = rt::is_plain_name(cls) ? rt::find_class(rt::Symbol(cls)) : nullptr;
    // The class name is definition text, so a table is created only from a known class derived
    // from DBFSERVER; anything else shows the error and leaves the variable as it was.
    if (cls.empty() || !c || !c->is(names::core::cls::DBFSERVER())) {
        util::ui().error_box(GOMAINWINDOW, cls + " : Not a Table of the Company");
        return Value();
    }
    rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls)));
    rt::Array display, selection;
    if (t && t->used()) {
        t->lib_setorder(items.get(2));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            // Both arrays get one row per record, so row i of one belongs to row i of the other.
            // For ACCOUNT with ACNAME and ACISNO, the first record might give "SHREE BALAJI
            // MEDICOS" here and "C1" with true below.
            display.add(Value(rt::Array{t->get(rt::Symbol(rt::alltrim(rt::string_or_empty(items.get(4)))))}));
            selection.add(
                Value(rt::Array{t->get(rt::Symbol(rt::alltrim(rt::string_or_empty(items.get(5))))), Value(true)}));
        }
    }
    Value window = PARAMWINDOW();
    int right = 0;
    // The list opens at the right edge of the parameter window, or at 0 when there is no window.
    if (window.is_object()) right = gui::to_size(rt::access(window, gui::msg::SIZE())).width;
    if (!util::ui().select_rows_at(OOWNER, display, selection, rt::string_or_empty(p.get(3)),
                                   gui::make_point({right, 0}), 12, 1))
        selection = rt::Array();
    if (t) t->CLOSE();
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    set_variable(rt::Symbol(rt::alltrim(rt::string_or_empty(items.get(3)))), Value(selection));
    return Value();
}

const rt::Class& REP_PRINT::static_class() {
    using T = REP_PRINT;
    // The static local builds the class once, at the first call. The selection buttons have to be
    // added before build.
    static const rt::Class& c =
        paramkit::add_selection_buttons(rt::ClassDef<T>("REP_PRINT", REP_REPORT::static_class()).creatable().declared())
            .build();
    return c;
}

namespace designer_windows {

// Can be called again for the same class: each command is added only if the class does not find a
// method of that name.
void add_report_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method(names::designer_windows_report::cls::REP_PRINT())) {
        main.add_method(names::designer_windows_report::cls::REP_PRINT(), [](rt::Object& m, rt::Args a) {
            // Without a registered REP_PRINT class the command does nothing and answers with the
            // main window.
            if (!rt::is_class(names::designer_windows_report::cls::REP_PRINT())) return Value(&m);
            rt::Ref<rt::Object> r =
                rt::create(names::designer_windows_report::cls::REP_PRINT(), {Value(&m), Value(false), Value(false)});
            // The report is stored in CALLCLASS before EXPOSE starts, and only if the main window
            // has such an assign.
            if (rt::is_assign(m, names::designer_windows_report::msg::CALLCLASS()))
                rt::assign(m, names::designer_windows_report::msg::CALLCLASS(), Value(r));
            return rt::send(*r, gui::msg::EXPOSE(), {a[0], a[1]});
        });
    }
    if (!main.find_method(names::designer::msg::ONEREPUTLPRINT())) {
        main.add_method(names::designer::msg::ONEREPUTLPRINT(), [](rt::Object& m, rt::Args a) {
            if (!a[0].is_string() || rt::alltrim(a[0].string_value()).empty()) {
                util::ui().error_box(Value(&m), "Invalid Argument");
                return Value(&m);
            }
            // One string carries both codes, the client in the first six characters and the report
            // in the last six. For "KN    BAL1  " the call passes "BAL1  " and then "KN    ", the
            // order EXPOSE expects.
            const std::string s(a[0].string_value());
            return rt::send(m, names::designer_windows_report::cls::REP_PRINT(),
                            {Value(rt::right(s, 6)), Value(rt::left(s, 6))});
        });
    }
}

}  // namespace designer_windows
