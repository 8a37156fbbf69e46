// The run-time core the browse and grid runners share: report variables in
// IVARARRAY, the note blocks read through NOTETBL, the file objects and
// loop rows and the loop engine (the parameter rows of their windows are
// designer/windows/report/runparams.h).
// Included only by the runners' own sources; R is the runner class, which
// holds the members of the same names.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tableof.h"
#include "designer/lists.h"
#include "designer/report/names.cls.h"
#include "designer/report/names.value.h"
#include "designer/report/runwatch.h"
#include "designer/report/script.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "platform/gui/app.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

namespace designer::runcore {

inline DBFSERVER* table(const rt::Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}
inline MYCOMPILER* compiler(const rt::Value& v) {
    return v.is_object() ? dynamic_cast<MYCOMPILER*>(v.object_value()) : nullptr;
}
inline int number(DBFSERVER& t, const rt::Symbol& field) {
    rt::Value v = t.get(field);
    return v.is_number() ? static_cast<int>(std::lround(v.number_value())) : 0;
}
inline int whole(const rt::Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }
inline bool on(const rt::Value& v) { return v.is_logical() && v.logical_value(); }

// The definition key: each code in its six places, so that codes given
// shorter than their field find their rows.
inline std::string key(const std::string& client, const std::string& rep) {
    return rt::padr(rt::rtrim(client), 6) + rt::padr(rt::rtrim(rep), 6);
}
// Whether the current row of a definition table (Table: the class the
// handle was opened on, whose report and client code fields are read) is
// one of the definition's.
template <class Table>
bool same_definition(DBFSERVER& t, const std::string& rep, const std::string& client) {
    return !t.eof() && rt::alltrim(tables::field_text(t, Table::Fld::REPCODE())) == rt::alltrim(rep) &&
           rt::alltrim(tables::field_text(t, Table::Fld::REPCLCODE())) == rt::alltrim(client);
}
inline rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(rt::create(cls));
    if (t && t->used()) {
        t->lib_setorder(order);
        t->go_top();
    }
    return t;
}
// A stored expression text evaluated once (a code block text gives the block).
inline rt::Value evaluate(const std::string& text) { return MYCOMPILER::make("")->EVALUATE(rt::Value(text)); }

// The symbol an abandoned step carries to its recovery point.
inline rt::Symbol abandon_symbol() { return names::designer_report::value::REPABANDON(); }
inline bool is_abandon(const rt::Break& b) { return b.value.is_symbol() && b.value.symbol_value() == abandon_symbol(); }

template <class R>
size_t find_variable(const R& r, rt::Symbol name) {
    size_t i = 0;
    for (const rt::Value& row : r.IVARARRAY) {
        ++i;
        if (!row.is_array()) continue;
        const rt::Value& n = row.array_value().get(1);
        if (n.is_symbol() && n.symbol_value() == name) return i;
    }
    return 0;
}

// The run that reaches the declared variables is charged for what they
// keep (rt::StoredHolding): what each run adds to them stays within one
// budget however many runs and events the runner lives for.
template <class R>
void reach_variables(R& r) {
    r.variables_kept.reach(rt::Value(r.IVARARRAY));
}

template <class R>
rt::Value get_variable(R& r, rt::Symbol name) {
    reach_variables(r);
    if (size_t i = find_variable(r, name)) return r.IVARARRAY.get(i).array_value().get(2);
    util::ui().error_box(GOMAINWINDOW, "No Exported Variable : " + rt::upper(name.name()));
    return rt::Value();
}

// The runner's message of why it abandons the definition's run: its own,
// told once as the run ends (StoredPause: the text is not showing it).
// Where the run goes on after it, the message would be the text's box, and
// is refused while the text is evaluated: its run's error
// (rt::refuse_stored_window).
inline void tell_and_abandon(const std::string& text) {
    if (rt::recovery_active()) {
        {
            rt::StoredPause told;
            util::ui().error_box(GOMAINWINDOW, text);
        }
        throw rt::Break{rt::Value(abandon_symbol())};
    }
    util::ui().error_box(GOMAINWINDOW, text);
}

// A declared variable is the definition's for the runner's life: what its
// texts store there stays for its later runs and events.
template <class R>
rt::Value put_variable(R& r, rt::Symbol name, const rt::Value& v) {
    reach_variables(r);
    rt::StoredProgramWrite runners_own;
    if (size_t i = find_variable(r, name)) {
        r.IVARARRAY.get(i).array_value().at(2) = v;
        return v;
    }
    if (r.LDECLARINGLOCALS) {
        r.IVARARRAY.add(rt::Value(rt::Array{rt::Value(name), v}));
        return v;
    }
    tell_and_abandon(rt::upper(name.name()) + " : Variable Not Declared\r\nDeclare Variable Before Use");
    return rt::Value();
}

// ---- Names a definition has the runner fill -----------------------------------------
// A definition names the variables its parameter rows, their "Ret" values,
// its selections and its file rows fill on the runner. Such a name is data:
// it must be a plain name, and it may not name a member of the runner (its
// own state, its window, its lists and tables, a method), which the
// definition would overwrite. The print runners' date range (their report
// base's) is the one member a parameter may fill, as the report's own date
// range rows do.
inline bool fillable_name(const rt::Object& r, std::string_view name) {
    if (!rt::is_plain_name(name)) return false;
    const rt::Symbol s(name);
    if (s == names::TBWINREPORT::Msg::DATEFROM() || s == names::TBWINREPORT::Msg::DATEUPTO()) return true;
    const rt::Class& c = r.rt_class();
    return !c.find_getter(s) && !c.find_setter(s) && !c.find_method(s);
}

// The refusal of a name, naming it and the definition being read or run.
inline std::string refused_name_text(std::string_view name) {
    return "The variable name \"" + std::string(name) + "\" is not allowed in " + definition_origin()->what();
}

// A refused name told; in a step that can be abandoned the step ends.
inline bool refuse_name(std::string_view name) {
    tell_and_abandon(refused_name_text(name));
    return false;
}

// The value into the variable the definition names; a refused name is
// told and nothing is assigned (FALSE).
inline bool fill_named(rt::Object& r, std::string_view name, const rt::Value& v) {
    if (!fillable_name(r, name)) return refuse_name(name);
    rt::assign(r, rt::Symbol(name), v);
    return true;
}

// The first name the definition's parameter and file rows would have the
// runner fill that it refuses (fillable_name), before anything of the
// definition is read or run. A file row whose name is no name at all is
// left to the file rows' own message ("Not a Table of the Company").
inline std::optional<std::string> refused_definition_name(const rt::Object& r, const std::string& rep,
                                                          const std::string& client) {
    std::optional<std::string> refused;
    rt::Ref<DBFSERVER> params = open_table(names::designer_report::cls::REPPARAM(), names::REPPARAM::Tag::REP_CD());
    if (params && params->used()) {
        params->seek(rt::Value(key(client, rep)), false);
        for (; !refused && same_definition<REPPARAM>(*params, rep, client); params->skip(1)) {
            const std::string type = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::VARTYPE()));
            const std::string name = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::VARNAME()));
            if (type == "TBPushButton") {
                // The selection's array variable, the third item of the row's text.
                const rt::Array items = str_extract(tables::field_text(*params, names::REPPARAM::Fld::UEXTRA()));
                const std::string array = rt::alltrim(rt::string_or_empty(items.get(3)));
                if (!array.empty() && !fillable_name(r, array)) refused = array;
                continue;
            }
            if (type == "TBRadioButtonGroup" || type == "TBGroupBox") continue;
            if (!fillable_name(r, name))
                refused = name;
            else if (on(params->get(names::REPPARAM::Fld::LRETVAL())) && !fillable_name(r, name + "Ret"))
                refused = name + "Ret";
        }
        params->CLOSE();
    }
    rt::Ref<DBFSERVER> files = open_table(names::designer_report::cls::REPFILES(), names::REPFILES::Tag::REP_CD());
    if (files && files->used()) {
        files->seek(rt::Value(key(client, rep)), true);
        for (; !refused && same_definition<REPFILES>(*files, rep, client); files->skip(1)) {
            const std::string name = rt::alltrim(tables::field_text(*files, names::REPFILES::Fld::FILENAME()));
            if (rt::is_plain_name(name) && !fillable_name(r, name)) refused = name;
        }
        files->CLOSE();
    }
    return refused;
}

// TRUE when the definition names nothing the runner refuses; else the
// refusal is told and the definition is neither read nor run.
inline bool definition_names_fillable(const rt::Object& r, const std::string& rep, const std::string& client) {
    const std::optional<std::string> refused = refused_definition_name(r, rep, client);
    if (!refused) return true;
    util::ui().error_box(GOMAINWINDOW, refused_name_text(*refused));
    return false;
}

template <class R>
std::string note(R& r, const std::string& client, const char* block, int level) {
    auto* notes = r.NOTETBL.is_object() ? dynamic_cast<REPNOTE*>(r.NOTETBL.object_value()) : nullptr;
    if (!notes || !notes->used()) return std::string();
    return rt::alltrim(notes->note(r.MREPCODE, client, block, level));
}

// The variable note declares its names; a name that is a member of the
// runner stays the member's, with its value.
template <class R>
void declare_variables(R& r, const std::string& client) {
    r.LDECLARINGLOCALS = true;
    for (const std::string& name_text : var_list(note(r, client, "V", 0))) {
        const rt::Value n(name_text);
        rt::Symbol name(n.string_value());
        if (rt::is_access(r, name)) continue;
        put_variable(r, name, rt::Value());
    }
    r.LDECLARINGLOCALS = false;
}

// The file objects and loop rows. A file row opens only a table class of
// the company: the name comes from the definition, and neither another
// class nor a path is made of it.
template <class R>
void build_files(R& r, const std::string& client, core::TableOf<REPFILES>& files) {
    auto script = [&](const char* block, int level) {
        std::string t = note(r, client, block, level);
        return t.empty() ? rt::Value() : rt::Value(MYCOMPILER::make(t));
    };
    while (same_definition<REPFILES>(files, r.MREPCODE, client)) {
        const std::string name = rt::alltrim(tables::field_text(files, names::REPFILES::Fld::FILENAME()));
        const rt::Value order = files.get(names::REPFILES::Fld::INDEXORDER());
        if (!name.empty()) {
            const rt::Class* c = rt::find_class(rt::Symbol(name));
            rt::Ref<rt::Object> obj =
                c && c->is(names::core::cls::DBFSERVER()) ? rt::try_create(rt::Symbol(name)) : nullptr;
            DBFSERVER* t = obj ? dynamic_cast<DBFSERVER*>(obj.get()) : nullptr;
            if (!t) {
                util::ui().error_box(GOMAINWINDOW, name + " : Not a Table of the Company");
                files.skip(1);
                continue;
            }
            // A file row's table goes into the variable of its name: never
            // into one of the runner's members (refused, the reading ends).
            if (!fillable_name(r, name)) {
                t->CLOSE();
                refuse_name(name);
                files.skip(1);
                continue;
            }
            r.OMASTTBL.add(rt::Value(obj));
            if (t->used()) {
                const std::string o = rt::alltrim(rt::string_or_empty(order));
                if (!o.empty()) t->lib_setorder(rt::Value(o));
                t->go_top();
            }
            rt::assign(r, rt::Symbol(name), rt::Value(obj));
        }
        if (on(files.get(names::REPFILES::Fld::ISLOOP()))) {
            const int level = number(files, names::REPFILES::Fld::LOOPLEVEL());
            r.LOOPARRAY.add(rt::Value(rt::Array{rt::Value(name), order, rt::Value(level), script("R", level),
                                                script("L", level), script("S", level)}));
        }
        files.skip(1);
    }
}

// The client code of a definition shown by its report code: the one given,
// or without one (the main window hands over a report code only) the client
// of the first definition of that report code.
inline std::string definition_client(const std::string& rep, const rt::Value& given) {
    std::string client = rt::string_or_empty(given);
    if (given.is_string()) return client;
    rt::Ref<DBFSERVER> mast = open_table(names::designer_report::cls::REPMAST(), names::REPMAST::Tag::REP_CD());
    if (mast && mast->used()) {
        for (mast->go_top(); !mast->eof(); mast->skip(1))
            if (rt::alltrim(tables::field_text(*mast, names::REPMAST::Fld::REPCODE())) == rt::alltrim(rep)) {
                client = tables::field_text(*mast, names::REPMAST::Fld::REPCLCODE());
                break;
            }
    }
    if (mast) mast->CLOSE();
    return client;
}

// One column row of ten elements read from the current REPDTL row.
template <class R>
rt::Array detail_row(R& r, const std::string& client, core::TableOf<REPDTL>& cols) {
    const std::string type = tables::field_text(cols, names::REPDTL::Fld::TYPE());
    const std::string caption = tables::field_text(cols, names::REPDTL::Fld::CAPTION());
    std::string source, name;
    rt::Value evaluator;
    if (type == "F") {
        source = rt::alltrim(tables::field_text(cols, names::REPDTL::Fld::CDBLOCK()));
        evaluator = evaluate(source);
        const std::string field = tables::field_text(cols, names::REPDTL::Fld::FIELDNAME());
        const size_t at = field.find("->");
        name = rt::alltrim(at == std::string::npos ? field : field.substr(at + 2));
    } else {
        source = note(r, client, "C", number(cols, names::REPDTL::Fld::COLUMNNO()));
        evaluator = rt::Value(MYCOMPILER::make(source));
        for (char ch : caption)
            if (ch != ' ') name += ch;
        name = rt::alltrim(name);
    }
    const std::string print = tables::field_text(cols, names::REPDTL::Fld::PRINT());
    const std::string print_text = rt::alltrim(print);
    return rt::Array{rt::Value(caption),
                     rt::Value(source),
                     rt::Value(number(cols, names::REPDTL::Fld::WIDTH())),
                     rt::Value(number(cols, names::REPDTL::Fld::DECIMALS())),
                     rt::Value(print),
                     evaluator,
                     print_text.empty() ? rt::Value() : evaluate(print_text),
                     rt::Value(type),
                     rt::Value(name),
                     rt::Value(rt::alltrim(tables::field_text(cols, names::REPDTL::Fld::FIELDTYPE())))};
}

// The grid runner's definition read into the runner: its caption, its note
// table, its variables, its files and loop rows and its columns (each
// column's blocks compiled). The columns' widths together, or nothing when
// the reading broke off (an undeclared name, told already). The definition's
// tables are closed again; the note table stays open.
template <class R>
std::optional<int> read_grid_definition(R& r, const std::string& client) {
    const std::string k = key(client, r.MREPCODE);
    rt::Ref<DBFSERVER> mast = open_table(names::designer_report::cls::REPMAST(), names::REPMAST::Tag::REP_CD());
    if (mast && mast->used() && mast->seek(rt::Value(k), false))
        r.CAPTION = rt::alltrim(tables::field_text(*mast, names::REPMAST::Fld::REPNAME()));
    r.NOTETBL = rt::Value(open_table(names::designer_report::cls::REPNOTE(), names::REPNOTE::Tag::Rep_No()));
    rt::Ref<DBFSERVER> files = open_table(names::designer_report::cls::REPFILES(), names::REPFILES::Tag::REP_CD());
    rt::Ref<DBFSERVER> cols = open_table(names::designer_report::cls::REPDTL(), names::REPDTL::Tag::REP_CD());
    declare_variables(r, client);
    std::optional<int> width;
    rt::recover([&] {
        if (files && files->used()) {
            files->seek(rt::Value(k), true);
            build_files(r, client, *files);
        }
        r.DTLARRAY = rt::Array();
        int w = 0;
        if (cols && cols->used()) {
            cols->seek(rt::Value(k), false);
            while (same_definition<REPDTL>(*cols, r.MREPCODE, client)) {
                r.DTLARRAY.add(rt::Value(detail_row(r, client, *cols)));
                w += number(*cols, names::REPDTL::Fld::WIDTH());
                cols->skip(1);
            }
        }
        width = w;
        return rt::Value();
    });
    for (auto* t : {mast.get(), files.get(), cols.get()})
        if (t) t->CLOSE();
    return width;
}

// The grid runner's run of its definition into its rows: the report's
// first note, the file loops (a row per innermost pass, through the
// runner's PRINTCOLUMNS), the last note.
template <class R>
void run_grid_definition(R& r, const std::string& client) {
    MYCOMPILER::make(note(r, client, "P", 0))->RUN();
    rt::send(r, R::Msg::LOOPNESTING(), {rt::Value(1), rt::Value(static_cast<int64_t>(r.LOOPARRAY.size()))});
    MYCOMPILER::make(note(r, client, "E", 0))->RUN();
}

// Whether a column's print block lets it through (a missing or non-logical
// result prints).
inline bool prints(const rt::Value& block) {
    if (block.is_logical()) return block.logical_value();
    if (!block.is_block()) return true;
    rt::Value v = rt::eval(block);
    return !v.is_logical() || v.logical_value();
}

// A column's value: a field column's block (with the runner as argument
// when given), or the column's script.
inline rt::Value column_value(const rt::Array& d, rt::Object* runner) {
    if (rt::string_or_empty(d.get(8)) == "F") {
        if (!d.get(6).is_block()) return rt::Value();
        return runner ? d.get(6).block_value()->eval({rt::Value(runner)}) : d.get(6).block_value()->eval({});
    }
    if (MYCOMPILER* s = compiler(d.get(6))) return s->RUN();
    return rt::Value();
}

// The loop engine: level l of n; each innermost pass that passes its
// record blocks calls PRINTCOLUMNS. A page heading goes out before the
// first pass when asked.
template <class R>
bool loop_nesting(R& r, const rt::Value& level, const rt::Value& levels, bool heading) {
    const int64_t l = whole(level);
    const int64_t n = whole(levels);
    if (n <= 0 || l < 1 || l > static_cast<int64_t>(r.LOOPARRAY.size())) return true;
    const rt::Array row = r.LOOPARRAY.get(static_cast<size_t>(l)).array_value();
    MYCOMPILER* cond = compiler(row.get(5));
    MYCOMPILER* record = compiler(row.get(4));
    MYCOMPILER* skip = compiler(row.get(6));
    for (uint64_t pass = 1;; ++pass) {
        if (!r.going()) return true;
        // Waiting window messages come in now and then, so that a long walk can be cancelled.
        if (pass % 64 == 0 && gui::model().on_window_thread()) gui::pump_events();
        rt::Value go = cond ? cond->RUN() : rt::Value();
        if (!go.is_logical()) {
            util::ui().error_box(GOMAINWINDOW, "Loop Condition of Level " + std::to_string(whole(row.get(3))) +
                                                   (cond ? " is not logical" : " is missing"));
            return true;
        }
        if (!go.logical_value()) return true;
        if (heading) r.first_pass();
        rt::Value passed = record ? record->RUN() : rt::Value();
        if (!passed.is_logical() || passed.logical_value()) {
            if (l < n)
                rt::send(r, R::Msg::LOOPNESTING(), {rt::Value(l + 1), rt::Value(n)});
            else
                rt::send(r, R::Msg::PRINTCOLUMNS());
        }
        if (skip) skip->RUN();
    }
}

}  // namespace designer::runcore
