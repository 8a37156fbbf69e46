#include "designer/query/runner.h"

#include <algorithm>
#include <vector>

#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "designer/lists.h"
#include "designer/query/tables.h"
#include "designer/report/runwatch.h"
#include "designer/report/script.h"
#include "names/core/DBFSERVER.h"
#include "names/core/cls.h"
#include "names/core/msg.h"
#include "names/designer/msg.h"
#include "names/designer_query/QRYDTL.h"
#include "names/designer_query/QRYFILES.h"
#include "names/designer_query/QRYMAST.h"
#include "names/designer_query/QRYPARAM.h"
#include "names/designer_query/QRY_PRINT.h"
#include "names/designer_query/cls.h"
#include "names/designer_query/field.h"
#include "names/designer_report/GRIDREP_PRINT.h"
#include "names/designer_report/MYCOMPILER.h"
#include "names/designer_report/REPDTL.h"
#include "names/designer_report/cls.h"
#include "names/platform_dbf/DBSERVER.h"
#include "names/reports/msg.h"
#include "names/reports/var.h"
#include "names/trade/msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/paramkind.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace designer {

namespace {

// The set-up stops at a write to a variable the query did not declare.
struct BreakOff {};

double num(const Value& v) { return v.is_number() ? v.number_value() : 0; }

bool takes_no_value(const std::string& cls) {
    return cls == "TBPushButton" || cls == "TBRadioButtonGroup" || cls == "TBGroupBox";
}

// A table class by the name a definition gives it, opened as the class
// opens by default.
Value query_open_table(const std::string& name) {
    const rt::Class* c = rt::find_class(rt::Symbol(name));
    if (c == nullptr || !c->is(::names::core::cls::DBFSERVER()))
        throw rt::Error::make(rt::EG_ARG, "QRY_PRINT", "File " + name + " is not a table of the program");
    return Value(rt::create(rt::Symbol(name)));
}

// A stored text of the definition compiled (a relation, a choice list, the
// filter built from the prompts).
rt::Ref<rt::Block> compile_text(const std::string& text) { return compile_definition_text(text); }

// Runs the work with every error that reaches the program's handler (a
// script reports its failing line there and goes on) also noted: FALSE when
// one did, so that a run stops instead of showing half its rows.
template <class F>
bool without_errors(F&& work) {
    bool failed = false;
    rt::ErrorHandler outer = rt::error_handler();
    rt::ErrorHandlerScope scope([&failed, &outer](rt::Error& e) {
        failed = true;
        if (!outer) throw e;
        return outer(e);
    });
    work(failed);
    return !failed;
}

// A text value as the filter language writes it: in apostrophes, with an
// apostrophe of the value joined in from a text of its own, so that what
// the user typed stays one value of the condition.
std::string quoted(std::string_view s) {
    std::string out = "'";
    for (char ch : s) {
        if (ch == '\'')
            out += "'+\"'\"+'";
        else
            out += ch;
    }
    return out + "'";
}

}  // namespace

struct QRY_PRINT::KeyBound {};

Value QRY_PRINT::INIT(rt::Args) { return Value(); }

Value QRY_PRINT::NOIVARGET(rt::Symbol name) {
    for (const Value& e : IVARARRAY) {
        const rt::Array entry = e.array_value();
        if (entry.get(1).is_symbol() && entry.get(1).symbol_value() == name) return entry.get(2);
    }
    util::error_box("No Exported Variable : " + name.name());
    return Value();
}

Value QRY_PRINT::NOIVARPUT(rt::Symbol name, const Value& v) {
    for (Value& e : IVARARRAY.items()) {
        rt::Array entry = e.array_value();
        if (entry.get(1).is_symbol() && entry.get(1).symbol_value() == name) {
            entry.at(2) = v;
            return v;
        }
    }
    if (LDECLARINGLOCALS) {
        IVARARRAY.add(Value(rt::Array{Value(name), v}));
        return v;
    }
    const std::string text = name.name() + " : Variable Not Declared\r\nDeclare Variable Before Use";
    util::error_box(text);
    rt::Error e = rt::Error::make(rt::EG_NOVARMETHOD, name.name(), text);
    e.args = rt::Array{Value(this), v};
    throw e;
}

Value QRY_PRINT::SHOW(rt::Args a) {
    rt::dyn::PrivateFrame frame;
    frame.declare(::names::reports::var::OTBR());
    const std::string code = rt::string_or_empty(a[2]);
    if (rt::alltrim(code).empty()) return Value(false);
    OOWNER = a[1];
    LDECLARINGLOCALS = true;
    MQRYCODE = code;
    destroyed_ = false;
    auto texts = definition_scope("query", MQRYCODE);
    if (set_up()) rt::send(OPARAMWINDOW, gui::msg::SHOW());
    return Value();
}

bool QRY_PRINT::set_up() {
    const std::string key = rt::padr(rt::alltrim(MQRYCODE), 6);
    const std::string mine = rt::alltrim(MQRYCODE);
    Value mast = Value(rt::create(::names::designer_query::cls::QRYMAST()));
    rt::send(mast, dbf::msg::SETORDER(), {Value("Qry_CD")});
    rt::send(mast, dbf::msg::GOTOP());
    CAPTION = rt::is_true(rt::send(mast, dbf::msg::SEEK(), {Value(key)}))
                  ? rt::rtrim(rt::string_or_empty(rt::send(
                        mast, dbf::msg::FIELDGET(), {Value(::names::designer_query::QRYMAST::field::QRYNAME())})))
                  : std::string();
    auto note = rt::ref_cast<QRYNOTE>(rt::create(::names::designer_query::cls::QRYNOTE()));
    note->SETORDER(Value("Qry_No"), Value());
    note->go_top();
    NOTETBL = Value(note);
    auto dtl = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYDTL()));
    auto files = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYFILES()));
    dtl->SETORDER(Value("Qry_Cd"), Value());
    files->SETORDER(Value("Qry_Cd"), Value());
    dtl->go_top();
    files->go_top();

    for (const std::string& name : var_list(note->GETNOTE(Value(MQRYCODE), Value("V"), Value(0))))
        NOIVARPUT(rt::Symbol(name), Value());
    LDECLARINGLOCALS = false;

    bool shown = false;
    try {
        // Files, in level order: the first is the main file.
        OMASTTBL = rt::Array();
        files->seek(Value(key), true);
        while (!files->eof() &&
               rt::trimmed_string(files->get(::names::designer_query::QRYDTL::field::QRYCODE())) == mine) {
            const std::string file =
                rt::trimmed_string(files->get(::names::designer_query::QRYFILES::field::FILENAME()));
            rt::Array entry{
                Value(""), Value(file), Value(""),
                Value(rt::trimmed_string(files->get(::names::designer_query::QRYFILES::field::CBRELATION())))};
            OMASTTBL.add(Value(entry));
            rt::Array self = OMASTTBL.get(OMASTTBL.size()).array_value();
            Value table = query_open_table(file);
            const std::string tag =
                rt::trimmed_string(files->get(::names::designer_query::QRYFILES::field::INDEXORDER()));
            if (!tag.empty()) rt::send(table, dbf::msg::SETORDER(), {Value(tag)});
            rt::send(table, dbf::msg::GOTOP());
            self.at(1) = table;
            NOIVARPUT(rt::Symbol(rt::upper(file)), table);
            if (!rt::string_or_empty(self.get(4)).empty()) {
                const std::string parent =
                    rt::trimmed_string(files->get(::names::designer_query::QRYFILES::field::RELATION()));
                Value found;
                for (const Value& e : OMASTTBL)
                    if (rt::string_or_empty(e.array_value().get(2)) == parent) {
                        found = e.array_value().get(1);
                        break;
                    }
                if (found.is_nil()) {
                    // The parent is no file of the query: its table by file name,
                    // a plain name in the company's folder and nowhere else.
                    if (parent.empty() ||
                        parent.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                 "0123456789_") != std::string::npos)
                        throw rt::Error::make(rt::EG_ARG, "QRY_PRINT",
                                              "Relation With of " + file + " is no table name: " + parent);
                    found = Value(rt::create(::names::core::cls::DBFSERVER(), {Value(parent + ".DBF")}));
                    rt::send(found, dbf::msg::GOTOP());
                    NOIVARPUT(rt::Symbol(rt::upper(parent)), found);
                } else {
                    rt::send(found, dbf::msg::GOTOP());
                }
                self.at(3) = found;
            }
            if (OMASTTBL.size() == 1) main_tag_ = tag;
            files->skip(1);
        }
        if (OMASTTBL.empty()) throw rt::Error::make(rt::EG_ARG, "QRY_PRINT", "Query " + mine + " has no file to read");

        // Columns, in column order.
        DTLARRAY = rt::Array();
        double total_width = 0;
        dtl->seek(Value(key), true);
        while (!dtl->eof() && rt::trimmed_string(dtl->get(::names::designer_query::QRYDTL::field::QRYCODE())) == mine) {
            const std::string kind = rt::string_or_empty(dtl->get(::names::designer_query::QRYDTL::field::TYPE()));
            const std::string caption = rt::string_or_empty(dtl->get(gui::msg::CAPTION()));
            std::string file, name;
            Value script;
            if (kind == "F") {
                const std::string field = rt::string_or_empty(dtl->get(::names::platform_dbf::DBSERVER::FIELDNAME()));
                if (!is_qualified(field))
                    throw rt::Error::make(
                        rt::EG_ARG, "QRY_PRINT",
                        "Column " + rt::alltrim(rt::str(dtl->get(::names::designer_query::QRYDTL::field::COLUMNNO()))) +
                            " names no file: " + rt::rtrim(field));
                file = rt::alltrim(table_part(field));
                name = rt::alltrim(field_part(field));
                if (table_of(file).is_nil())
                    throw rt::Error::make(
                        rt::EG_ARG, "QRY_PRINT",
                        "Column " + rt::alltrim(rt::str(dtl->get(::names::designer_query::QRYDTL::field::COLUMNNO()))) +
                            " reads " + file + ", which is no file of the query");
            } else {
                name = rt::strtran(caption, " ", "");
                const std::string text = rt::alltrim(note->GETNOTE(
                    Value(MQRYCODE), Value("C"), dtl->get(::names::designer_query::QRYDTL::field::COLUMNNO())));
                const bool compiled = without_errors([&](const bool&) {
                    script =
                        Value(rt::create(::names::designer_report::cls::MYCOMPILER(), {Value(text), Value(false)}));
                });
                if (!compiled)
                    throw rt::Error::make(rt::EG_NOVARMETHOD, "QRY_PRINT", "");  // reported by the interpreter
            }
            DTLARRAY.add(Value(rt::Array{
                Value(caption), Value(rt::alltrim(name)), dtl->get(::names::designer_query::field::WIDTH()),
                dtl->get(dbf::msg::DECIMALS()), dtl->get(::names::designer_report::REPDTL::field::PRINT()),
                dtl->get(::names::designer_query::QRYDTL::field::FIELDTYPE()), Value(file), Value(kind), script}));
            total_width += num(dtl->get(::names::designer_query::field::WIDTH()));
            dtl->skip(1);
        }

        OPARAMWINDOW = core::make_param_window(OOWNER, true);
        DRAWWINDOW(Value(total_width));
        rt::send(OPARAMWINDOW, ::names::core::msg::DRAWPARAM(),
                 {Value(CAPTION), Value(), Value(this), Value(false), Value(""), Value(), Value()});
        shown = true;
    } catch (const rt::Error& e) {
        // A write to an undeclared name has shown its message already.
        if (e.gencode != rt::EG_NOVARMETHOD) util::error_box(e.description);
        if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, gui::msg::DESTROY());
        OPARAMWINDOW = Value();
        for (const Value& f : OMASTTBL)
            if (f.array_value().get(1).is_object()) rt::send(f.array_value().get(1), dbf::msg::CLOSE());
    }
    rt::send(mast, dbf::msg::CLOSE());
    files->CLOSE();
    dtl->CLOSE();
    return shown;
}

Value QRY_PRINT::DRAWWINDOW(const Value& right_in) {
    double right = num(right_in);
    const std::string key = rt::padr(rt::alltrim(MQRYCODE), 6);
    const std::string mine = rt::alltrim(MQRYCODE);
    auto params = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYPARAM()));
    params->SETORDER(Value("Qry_Cd"), Value());
    params->go_top();
    params->seek(Value(key), true);
    double max_row = 1;
    int buttons = 0;
    PARAMARRAY = rt::Array();
    while (!params->eof() &&
           rt::trimmed_string(params->get(::names::designer_query::QRYDTL::field::QRYCODE())) == mine) {
        const std::string cls = rt::trimmed_string(params->get(::names::designer_query::QRYPARAM::field::VARTYPE()));
        const std::string var = rt::trimmed_string(params->get(::names::designer_query::QRYPARAM::field::VARNAME()));
        const std::string spec = rt::trimmed_string(params->get(::names::designer_query::QRYPARAM::field::FIELDSPC()));
        const std::string extra = rt::string_or_empty(params->get(::names::designer_query::QRYPARAM::field::UEXTRA()));
        const std::string actual =
            rt::trimmed_string(params->get(::names::designer_query::QRYPARAM::field::ACTCLASS()));
        std::string name;
        if (cls == "TBPushButton") {
            name = "PB" + std::to_string(++buttons);
        } else {
            if (!is_qualified(var))
                throw rt::Error::make(
                    rt::EG_ARG, "QRY_PRINT",
                    "Prompt " + rt::trimmed_string(params->get(gui::msg::CAPTION())) + " names no file: " + var);
            name = rt::alltrim(field_part(var));
        }
        Value initial;
        if (spec == "DATEFS") initial = Value::date(0);
        if (spec == "LOGICALFS") initial = Value(false);
        Value spec_obj = spec.empty() ? Value() : Value(rt::create(rt::Symbol(spec)));
        Value choices;
        if ((cls == "TBComboBox" || cls == "TBRadioButtonGroup") && !rt::alltrim(extra).empty())
            choices = compile_text(extra)->eval({});
        const bool lookup = cls == "TBSingleLineEdit" && !actual.empty();
        rt::Array entry{params->get(::names::designer_query::field::ROW()),
                        params->get(::names::designer_query::QRYPARAM::field::COLUMN()),
                        Value(rt::trimmed_string(params->get(gui::msg::CAPTION()))),
                        Value(name),
                        Value(rt::Symbol(name)),
                        params->get(::names::designer_query::QRYPARAM::field::VARTYPE()),
                        params->get(::names::designer_query::field::WIDTH()),
                        initial,
                        spec_obj,
                        choices,
                        lookup ? Value(rt::Symbol(actual)) : Value(),
                        Value(extra),
                        lookup ? params->get(::names::designer_query::QRYPARAM::field::LRETVAL()) : Value(),
                        (cls == "TBRadioButtonGroup" || cls == "TBGroupBox") ? Value(1.2) : Value(),
                        params->get(::names::designer_query::QRYPARAM::field::CAPWIDTH()),
                        Value(cls == "TBPushButton" ? std::string() : rt::alltrim(table_part(var))),
                        params->get(::names::designer_query::QRYPARAM::field::PARAMTYPE())};
        PARAMARRAY.add(Value(entry));
        max_row = std::max(max_row, num(params->get(::names::designer_query::field::ROW())));
        right = std::max(right, num(params->get(::names::designer_query::QRYPARAM::field::COLUMN())) +
                                    num(params->get(::names::designer_query::QRYPARAM::field::CAPWIDTH())) +
                                    num(params->get(::names::designer_query::field::WIDTH())));
        if (!takes_no_value(cls)) {
            NOIVARPUT(rt::Symbol("L" + name), initial);
            if (rt::string_or_empty(params->get(::names::designer_query::QRYPARAM::field::PARAMTYPE())) == "R")
                NOIVARPUT(rt::Symbol("G" + name), initial);
        }
        params->skip(1);
    }
    params->CLOSE();

    auto add = [this](std::initializer_list<Value> args) {
        rt::send(OPARAMWINDOW, ::names::core::msg::ADDPARAM(), rt::Args(args));
    };
    for (const Value& p : PARAMARRAY) {
        const rt::Array e = p.array_value();
        const double row = num(e.get(1));
        const double col = num(e.get(2));
        const std::string name = rt::string_or_empty(e.get(4));
        const Value cls(rt::Symbol(rt::trimmed_string(e.get(6))));
        add({Value(row), Value(col + 5), e.get(3), e.get(15), Value(), Value(0), Value(), Value(), Value(), Value(),
             Value(), Value(), Value(), Value()});
        add({Value(row + 1), Value(col), Value(""), Value(1), Value(rt::Symbol("l" + name)), e.get(7), e.get(8),
             e.get(9), cls, e.get(10), e.get(14), Value(), e.get(11), Value()});
        if (rt::string_or_empty(e.get(17)) == "R")
            add({Value(row + 2), Value(col), Value(""), Value(1), Value(rt::Symbol("g" + name)), e.get(7), e.get(8),
                 e.get(9), cls, e.get(10), e.get(14), Value(), e.get(11), Value()});
    }
    right = std::min(right, 100.0);
    add({Value(max_row + 3), Value(right - 8), Value("Show Details"), Value(10),
         Value(::names::designer_query::QRY_PRINT::PBSHOWDETAILS()), Value(0), Value(), Value(),
         reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(), Value(), Value()});
    add({Value(max_row + 4), Value(1), Value(""), Value(0), Value(::names::designer_report::GRIDREP_PRINT::MBROWSER()),
         Value(right), Value(), Value(), reports::param_kind(core::ParamKind::Browser), Value(), Value(10), Value(),
         Value(), Value()});
    add({Value(max_row + 14), Value(right - 18), Value("Print"), Value(10),
         Value(::names::designer_query::QRY_PRINT::PBPRINT()), Value(0), Value(), Value(),
         reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(), Value(), Value()});
    add({Value(max_row + 14), Value(right - 8), Value("Exit"), Value(10),
         Value(::names::designer_query::QRY_PRINT::PBEXIT()), Value(0), Value(), Value(),
         reports::param_kind(core::ParamKind::PushButton), Value(), Value(), Value(), Value(), Value()});
    return Value();
}

Value QRY_PRINT::POSTINIT(const Value& window) {
    for (const Value& p : PARAMARRAY) {
        const rt::Array e = p.array_value();
        if (e.get(11).is_nil() || rt::trimmed_string(e.get(6)) != "TBSingleLineEdit") continue;
        const std::string name = rt::string_or_empty(e.get(4));
        Value low = rt::send(window, ::names::trade::msg::GETCONTROL(), {Value(rt::Symbol("l" + name))});
        if (low.is_object()) rt::send(low, ::names::reports::msg::CREATETABLE(), {Value()});
        if (rt::string_or_empty(e.get(17)) == "R") {
            Value high = rt::send(window, ::names::trade::msg::GETCONTROL(), {Value(rt::Symbol("g" + name))});
            if (high.is_object()) rt::send(high, ::names::reports::msg::CREATETABLE(), {Value()});
        }
    }
    ASTRU = rt::Array();
    ACOL = rt::Array();
    for (const Value& c : DTLARRAY) {
        const rt::Array e = c.array_value();
        std::string type = rt::string_or_empty(e.get(6));
        if (type == "F" || type.empty() || rt::alltrim(type).empty()) type = type == "F" ? "N" : "C";
        ASTRU.add(Value(rt::Array{e.get(2), Value(type), e.get(3), e.get(4)}));
        ACOL.add(Value(rt::Array{Value(rt::trimmed_string(e.get(1))), Value(rt::Symbol(rt::string_or_empty(e.get(2)))),
                                 e.get(3)}));
    }
    ADATA = rt::Array();
    OARRSERVER = util::array_server(ASTRU, ADATA);
    if (!DTLARRAY.empty()) {
        rt::send(OARRSERVER, dbf::msg::CREATEORDER(),
                 {Value("SERVER:FIELDGET('" + rt::string_or_empty(DTLARRAY.get(1).array_value().get(2)) + "')")});
        rt::send(OARRSERVER, dbf::msg::SETORDER(), {Value(1)});
    }
    Value grid = rt::send(window, ::names::trade::msg::GETCONTROL(),
                          {Value(::names::designer_report::GRIDREP_PRINT::MBROWSER())});
    if (grid.is_object())
        rt::send(grid, ::names::designer::msg::USEWITHFS(), {OARRSERVER, Value(), Value(), Value(), Value(ACOL)});
    return Value(true);
}

Value QRY_PRINT::CELLDOUBLECLICK(const Value&, const Value&) {
    auto texts = definition_scope("query", MQRYCODE);
    rt::dyn::PrivateFrame frame;
    frame.declare(::names::reports::var::OTBR(), Value(this));
    auto* note = dynamic_cast<QRYNOTE*>(NOTETBL.object_value());
    if (note == nullptr || !NOTETBL.is_object()) return Value();
    const std::string text = rt::alltrim(note->GETNOTE(Value(MQRYCODE), Value("B"), Value(0)));
    Value script(rt::create(::names::designer_report::cls::MYCOMPILER(), {Value(text), Value(false)}));
    return rt::send(script, ::names::designer_report::MYCOMPILER::RUN());
}

Value QRY_PRINT::PBPRINT() {
    Value grid = OPARAMWINDOW.is_object() ? rt::send(OPARAMWINDOW, ::names::trade::msg::GETCONTROL(),
                                                     {Value(::names::designer_report::GRIDREP_PRINT::MBROWSER())})
                                          : Value();
    if (grid.is_object()) return rt::send(grid, ::names::designer::msg::TBBROWSERPRINT(), {OOWNER, Value(CAPTION)});
    return Value();
}

Value QRY_PRINT::PBEXIT() {
    ADATA = rt::Array();
    return DESTROY(OPARAMWINDOW);
}

Value QRY_PRINT::DESTROY(const Value&) {
    if (destroyed_) return Value();
    destroyed_ = true;
    for (const Value& f : OMASTTBL) {
        const rt::Array e = f.array_value();
        if (e.get(1).is_object()) rt::send(e.get(1), dbf::msg::CLOSE());
        if (e.get(3).is_object()) rt::send(e.get(3), dbf::msg::CLOSE());
    }
    if (NOTETBL.is_object()) rt::send(NOTETBL, dbf::msg::CLOSE());
    Value w = OPARAMWINDOW;
    OPARAMWINDOW = Value();
    if (w.is_object()) rt::send(w, gui::msg::DESTROY());
    return Value();
}

Value QRY_PRINT::table_of(const std::string& file) const {
    for (const Value& e : OMASTTBL)
        if (rt::string_or_empty(e.array_value().get(2)) == file) return e.array_value().get(1);
    return Value();
}

std::string QRY_PRINT::term_value(const Value& v) const {
    if (v.is_date()) return "CToD('" + rt::dtoc(v.date_value()) + "')";
    if (v.is_number()) return rt::str(v);
    if (v.is_logical()) return v.logical_value() ? ".T." : ".F.";
    return quoted(rt::string_or_empty(v));
}

Value QRY_PRINT::PBSHOWDETAILS() {
    auto texts = definition_scope("query", MQRYCODE);
    rt::dyn::PrivateFrame frame;
    frame.declare(::names::reports::var::OTBR(), Value(this));
    Value button = rt::send(OPARAMWINDOW, ::names::trade::msg::GETCONTROL(),
                            {Value(::names::designer_query::QRY_PRINT::PBSHOWDETAILS())});
    const std::string caption =
        button.is_object() ? rt::string_or_empty(rt::access(button, gui::msg::CAPTION())) : std::string();
    std::string next;
    if (caption == "Done") {
        clear_query();
        next = "Show Details";
    } else {
        run_query();
        next = ADATA.empty() && filter_tests_ < 0 ? "Show Details" : "Done";
    }
    if (button.is_object()) rt::assign(button, gui::msg::CAPTION(), Value(next));
    if (OARRSERVER.is_object()) rt::send(OARRSERVER, gui::msg::USE(), {Value(ADATA)});
    return Value();
}

void QRY_PRINT::clear_query() {
    ADATA = rt::Array();
    rt::send(OPARAMWINDOW, ::names::designer::msg::CLEARALL());
}

void QRY_PRINT::run_query() {
    ADATA = rt::Array();
    filter_tests_ = 0;
    const Value main = OMASTTBL.get(1).array_value().get(1);
    const std::string main_file = rt::string_or_empty(OMASTTBL.get(1).array_value().get(2));
    // A run of the notes that takes long shows a wait window whose Quit stops it.
    RunWatch watch({}, OOWNER, true);
    try {
        // Relations, set again on every run.
        for (const Value& f : OMASTTBL) {
            const rt::Array e = f.array_value();
            if (e.get(3).is_object()) rt::send(e.get(3), ::names::platform_dbf::DBSERVER::CLEARRELATION());
        }
        for (const Value& f : OMASTTBL) {
            const rt::Array e = f.array_value();
            if (!e.get(3).is_object()) continue;
            const std::string text = rt::string_or_empty(e.get(4));
            rt::send(e.get(3), ::names::platform_dbf::DBSERVER::SETRELATION(),
                     {e.get(1), Value(compile_text(text)), Value(text)});
        }

        // The filter from the prompts; a prompt on the main file's key
        // also bounds the walk to that part of the index.
        QUERYSTRING.clear();
        Value top, bottom;
        std::string key_text;
        if (!main_tag_.empty())
            for (const Value& t : rt::send(main, ::names::core::DBFSERVER::LISINDEXVIEW()).array_value())
                if (rt::upper(rt::trimmed_string(t.array_value().get(1))) == rt::upper(main_tag_))
                    key_text = rt::upper(rt::trimmed_string(t.array_value().get(2)));
        auto add_term = [this](const std::string& alias, const std::string& name, const char* op, const Value& v) {
            if (!QUERYSTRING.empty()) QUERYSTRING += " .and. ";
            QUERYSTRING += alias + "->" + name + op + term_value(v);
        };
        for (const Value& p : PARAMARRAY) {
            const rt::Array e = p.array_value();
            if (takes_no_value(rt::trimmed_string(e.get(6)))) continue;
            const std::string file = rt::string_or_empty(e.get(16));
            const Value table = table_of(file);
            if (table.is_nil())
                throw rt::Error::make(
                    rt::EG_ARG, "QRY_PRINT",
                    "Prompt " + rt::string_or_empty(e.get(3)) + " filters " + file + ", which is no file of the query");
            const std::string alias = rt::trimmed_string(rt::send(table, dbf::msg::ALIAS()));
            const std::string name = rt::string_or_empty(e.get(4));
            const bool range = rt::string_or_empty(e.get(17)) == "R";
            const bool on_key = file == main_file && !key_text.empty() && rt::upper(name) == key_text;
            Value low = rt::send(OPARAMWINDOW, ::names::trade::msg::GETPARAMVALUE(), {Value(rt::Symbol("l" + name))});
            if (!low.is_empty()) {
                add_term(alias, name, range ? ">=" : "=", low);
                if (on_key) {
                    top = low;
                    if (!range) bottom = low;
                }
            }
            if (range) {
                Value high =
                    rt::send(OPARAMWINDOW, ::names::trade::msg::GETPARAMVALUE(), {Value(rt::Symbol("g" + name))});
                if (!high.is_empty()) {
                    add_term(alias, name, "<=", high);
                    if (on_key) bottom = high;
                }
            }
        }

        rt::send(main, dbf::msg::CLEARFILTER());
        rt::Ref<rt::Block> cond = QUERYSTRING.empty() ? rt::Ref<rt::Block>() : compile_text(QUERYSTRING);
        int64_t* tests = &filter_tests_;
        rt::Ref<rt::Block> counted = rt::make_block(
            [cond, tests](rt::Args) {
                ++*tests;
                return cond ? cond->eval({}) : Value(true);
            },
            QUERYSTRING);
        rt::send(main, dbf::msg::SETFILTER(), {Value(counted), Value(QUERYSTRING)});
        rt::assign(main, dbf::msg::ORDERTOPSCOPE(), top);
        rt::assign(main, dbf::msg::ORDERBOTTOMSCOPE(), bottom);
        rt::send(main, dbf::msg::GOTOP());

        rt::Array rows;
        auto walk = [&](util::Progress* progress) {
            long done = 0;
            const long total = static_cast<long>(num(rt::send(main, dbf::msg::LASTREC())));
            bool failed_now = false;
            const bool clean = without_errors([&](const bool& failed) {
                while (!failed && !rt::is_true(rt::send(main, dbf::msg::EOF_()))) {
                    rt::Array row(DTLARRAY.size());
                    for (size_t i = 1; i <= DTLARRAY.size(); ++i) {
                        const rt::Array c = DTLARRAY.get(i).array_value();
                        if (rt::string_or_empty(c.get(8)) == "F")
                            row.at(i) =
                                rt::send(table_of(rt::string_or_empty(c.get(7))), dbf::msg::FIELDGET(), {c.get(2)});
                        else
                            row.at(i) = rt::send(c.get(9), ::names::designer_report::MYCOMPILER::RUN());
                    }
                    rows.add(Value(row));
                    rt::send(main, dbf::msg::SKIP(), {Value(1)});
                    if (progress != nullptr) {
                        progress->update(++done, total, CAPTION, false);
                        if (!progress->ok()) {
                            failed_now = true;
                            return;
                        }
                    }
                }
            });
            return clean && !failed_now;
        };
        bool whole = true;
        if (num(rt::send(main, dbf::msg::LASTREC())) > 2000)
            util::ui().run_progress(OOWNER, CAPTION, true, [&](util::Progress& p) { whole = walk(&p); });
        else
            whole = walk(nullptr);
        if (whole)
            ADATA = rows;
        else
            filter_tests_ = -1;
    } catch (const rt::Error& e) {
        if (e.gencode != rt::EG_NOVARMETHOD) util::error_box(e.description);
        ADATA = rt::Array();
        filter_tests_ = -1;
    } catch (const rt::Break&) {
        if (!watch.stopped()) throw;
        // A stopped run shows no rows.
        ADATA = rt::Array();
        filter_tests_ = -1;
        tell_stopped();
    }
}

const rt::Class& QRY_PRINT::static_class() {
    using T = QRY_PRINT;
    static const rt::Class& c = rt::ClassDef<T>("QRY_PRINT")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace designer
