#include "designer/query/runner.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "designer/lists.h"
#include "designer/query/names.cls.h"
#include "designer/query/tables.h"
#include "designer/query/tables.names.h"
#include "designer/report/names.cls.h"
#include "designer/report/runwatch.h"
#include "designer/report/script.h"
#include "designer/report/script.names.h"
#include "designer/report/tables.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace designer {

namespace {

double num(const Value& v) { return v.is_number() ? v.number_value() : 0; }

// A table class by the name a definition gives it, opened as the class
// opens by default.
Value query_open_table(const std::string& name) {
    const rt::Class* c = rt::find_class(rt::Symbol(name));
    if (c == nullptr || !c->is(::names::core::cls::DBFSERVER()))
        throw rt::Error::make(rt::EG_ARG, "QUERY", "File " + name + " is not a table of the program");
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

std::string term_value(const Value& v) {
    if (v.is_date()) return "CToD('" + rt::dtoc(v.date_value()) + "')";
    if (v.is_number()) return rt::str(v);
    if (v.is_logical()) return v.logical_value() ? ".T." : ".F.";
    return quoted(rt::string_or_empty(v));
}

std::string key_of(const QueryDefinition& d) { return rt::padr(rt::alltrim(d.code), 6); }

}  // namespace

bool prompt_takes_no_value(const std::string& cls) {
    return cls == "TBPushButton" || cls == "TBRadioButtonGroup" || cls == "TBGroupBox";
}

Value query_table(const rt::Array& files, const std::string& file) {
    for (const Value& e : files)
        if (rt::string_or_empty(e.array_value().get(2)) == file) return e.array_value().get(1);
    return Value();
}

bool read_query_head(QueryDefinition& d) {
    if (rt::alltrim(d.code).empty()) return false;
    Value mast = Value(rt::create(::names::designer_query::cls::QRYMAST()));
    rt::send(mast, dbf::msg::SETORDER(), {names::QRYMAST::Tag::Qry_CD()});
    rt::send(mast, dbf::msg::GOTOP());
    d.caption = rt::is_true(rt::send(mast, dbf::msg::SEEK(), {Value(key_of(d))}))
                    ? rt::rtrim(rt::string_or_empty(
                          rt::send(mast, dbf::msg::FIELDGET(), {Value(names::QRYMAST::Fld::QRYNAME())})))
                    : std::string();
    rt::send(mast, dbf::msg::CLOSE());
    auto note = rt::ref_cast<QRYNOTE>(rt::create(::names::designer_query::cls::QRYNOTE()));
    note->SETORDER(names::QRYNOTE::Tag::Qry_No(), Value());
    note->go_top();
    d.notes = Value(note);
    d.variables = var_list(note->GETNOTE(Value(d.code), Value("V"), Value(0)));
    return true;
}

void read_query_files(QueryDefinition& d, const QueryVariable& put) {
    const std::string key = key_of(d);
    const std::string mine = rt::alltrim(d.code);
    auto* note = dynamic_cast<QRYNOTE*>(d.notes.is_object() ? d.notes.object_value() : nullptr);
    auto dtl = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYDTL()));
    auto files = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYFILES()));
    struct Closing {
        DBFSERVER& a;
        DBFSERVER& b;
        ~Closing() {
            a.CLOSE();
            b.CLOSE();
        }
    } closing{*dtl, *files};
    dtl->SETORDER(names::QRYDTL::Tag::Qry_CD(), Value());
    files->SETORDER(names::QRYFILES::Tag::Qry_CD(), Value());
    dtl->go_top();
    files->go_top();

    // Files, in level order: the first is the main file.
    d.files = rt::Array();
    files->seek(Value(key), true);
    while (!files->eof() && rt::trimmed_string(files->get(names::QRYFILES::Fld::QRYCODE())) == mine) {
        const std::string file = rt::trimmed_string(files->get(names::QRYFILES::Fld::FILENAME()));
        rt::Array entry{Value(""), Value(file), Value(""),
                        Value(rt::trimmed_string(files->get(names::QRYFILES::Fld::CBRELATION())))};
        d.files.add(Value(entry));
        rt::Array self = d.files.get(d.files.size()).array_value();
        Value table = query_open_table(file);
        const std::string tag = rt::trimmed_string(files->get(names::QRYFILES::Fld::INDEXORDER()));
        if (!tag.empty()) rt::send(table, dbf::msg::SETORDER(), {Value(tag)});
        rt::send(table, dbf::msg::GOTOP());
        self.at(1) = table;
        put(rt::Symbol(rt::upper(file)), table);
        if (!rt::string_or_empty(self.get(4)).empty()) {
            const std::string parent = rt::trimmed_string(files->get(names::QRYFILES::Fld::RELATION()));
            Value found;
            for (const Value& e : d.files)
                if (rt::string_or_empty(e.array_value().get(2)) == parent) {
                    found = e.array_value().get(1);
                    break;
                }
            if (found.is_nil()) {
                // The parent is no file of the query: its table by file name,
                // a plain name in the company's folder and nowhere else.
                if (parent.empty() || parent.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                               "0123456789_") != std::string::npos)
                    throw rt::Error::make(rt::EG_ARG, "QUERY",
                                          "Relation With of " + file + " is no table name: " + parent);
                found = Value(core::make_table(::names::core::cls::DBFSERVER(), {.file = parent + ".DBF"}));
                rt::send(found, dbf::msg::GOTOP());
                put(rt::Symbol(rt::upper(parent)), found);
            } else {
                rt::send(found, dbf::msg::GOTOP());
            }
            self.at(3) = found;
        }
        if (d.files.size() == 1) d.main_tag = tag;
        files->skip(1);
    }
    if (d.files.empty()) throw rt::Error::make(rt::EG_ARG, "QUERY", "Query " + mine + " has no file to read");

    // Columns, in column order.
    d.columns = rt::Array();
    d.width = 0;
    dtl->seek(Value(key), true);
    while (!dtl->eof() && rt::trimmed_string(dtl->get(names::QRYDTL::Fld::QRYCODE())) == mine) {
        const std::string kind = rt::string_or_empty(dtl->get(names::QRYDTL::Fld::TYPE()));
        const std::string caption = rt::string_or_empty(dtl->get(names::QRYDTL::Fld::CAPTION()));
        std::string file, name;
        Value script;
        if (kind == "F") {
            const std::string field = rt::string_or_empty(dtl->get(names::QRYDTL::Fld::FIELDNAME()));
            if (!is_qualified(field))
                throw rt::Error::make(rt::EG_ARG, "QUERY",
                                      "Column " + rt::alltrim(rt::str(dtl->get(names::QRYDTL::Fld::COLUMNNO()))) +
                                          " names no file: " + rt::rtrim(field));
            file = rt::alltrim(table_part(field));
            name = rt::alltrim(field_part(field));
            if (query_table(d.files, file).is_nil())
                throw rt::Error::make(rt::EG_ARG, "QUERY",
                                      "Column " + rt::alltrim(rt::str(dtl->get(names::QRYDTL::Fld::COLUMNNO()))) +
                                          " reads " + file + ", which is no file of the query");
        } else {
            name = rt::strtran(caption, " ", "");
            const std::string text =
                note ? rt::alltrim(note->GETNOTE(Value(d.code), Value("C"), dtl->get(names::QRYDTL::Fld::COLUMNNO())))
                     : std::string();
            const bool compiled = without_errors([&](const bool&) {
                script = Value(rt::create(::names::designer_report::cls::MYCOMPILER(), {Value(text), Value(false)}));
            });
            if (!compiled) throw rt::Error::make(rt::EG_NOVARMETHOD, "QUERY", "");  // reported by the interpreter
        }
        d.columns.add(Value(rt::Array{Value(caption), Value(rt::alltrim(name)), dtl->get(names::QRYDTL::Fld::WIDTH()),
                                      dtl->get(names::QRYDTL::Fld::DECIMALS()), dtl->get(names::QRYDTL::Fld::PRNIT()),
                                      dtl->get(names::QRYDTL::Fld::FIELDTYPE()), Value(file), Value(kind), script}));
        d.width += num(dtl->get(names::QRYDTL::Fld::WIDTH()));
        dtl->skip(1);
    }
}

void read_query_prompts(QueryDefinition& d, const QueryVariable& put) {
    double right = d.width;
    const std::string key = key_of(d);
    const std::string mine = rt::alltrim(d.code);
    auto params = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYPARAM()));
    struct Closing {
        DBFSERVER& t;
        ~Closing() { t.CLOSE(); }
    } closing{*params};
    params->SETORDER(names::QRYPARAM::Tag::Qry_CD(), Value());
    params->go_top();
    params->seek(Value(key), true);
    double max_row = 1;
    int buttons = 0;
    d.prompts = rt::Array();
    while (!params->eof() && rt::trimmed_string(params->get(names::QRYPARAM::Fld::QRYCODE())) == mine) {
        const std::string cls = rt::trimmed_string(params->get(names::QRYPARAM::Fld::VARTYPE()));
        const std::string var = rt::trimmed_string(params->get(names::QRYPARAM::Fld::VARNAME()));
        const std::string spec = rt::trimmed_string(params->get(names::QRYPARAM::Fld::FIELDSPC()));
        const std::string extra = rt::string_or_empty(params->get(names::QRYPARAM::Fld::UEXTRA()));
        const std::string actual = rt::trimmed_string(params->get(names::QRYPARAM::Fld::ACTCLASS()));
        std::string name;
        if (cls == "TBPushButton") {
            name = "PB" + std::to_string(++buttons);
        } else {
            if (!is_qualified(var))
                throw rt::Error::make(rt::EG_ARG, "QUERY",
                                      "Prompt " + rt::trimmed_string(params->get(names::QRYPARAM::Fld::CAPTION())) +
                                          " names no file: " + var);
            name = rt::alltrim(field_part(var));
            // The field becomes the prompt's variables and a term of the
            // filter: only a name is one.
            if (!rt::is_plain_name(name))
                throw rt::Error::make(rt::EG_ARG, "QUERY",
                                      "Prompt " + rt::trimmed_string(params->get(names::QRYPARAM::Fld::CAPTION())) +
                                          " names no field: " + var);
        }
        Value initial;
        if (spec == "DATEFS") initial = Value::date(0);
        if (spec == "LOGICALFS") initial = Value(false);
        // The field spec a prompt names is held to the field-spec classes: a
        // definition made anywhere creates no other object here.
        if (!spec.empty() && !is_class_of(spec, names::platform_dbf::cls::FIELDSPEC()))
            throw rt::Error::make(rt::EG_ARG, "QUERY",
                                  "Prompt " + rt::trimmed_string(params->get(names::QRYPARAM::Fld::CAPTION())) +
                                      " names no field spec: " + spec);
        Value spec_obj = spec.empty() ? Value() : Value(rt::create(rt::Symbol(spec)));
        Value choices;
        if ((cls == "TBComboBox" || cls == "TBRadioButtonGroup") && !rt::alltrim(extra).empty())
            choices = compile_text(extra)->eval({});
        const bool lookup = cls == "TBSingleLineEdit" && !actual.empty();
        rt::Array entry{params->get(names::QRYPARAM::Fld::ROW()),
                        params->get(names::QRYPARAM::Fld::COLUMN()),
                        Value(rt::trimmed_string(params->get(names::QRYPARAM::Fld::CAPTION()))),
                        Value(name),
                        Value(rt::Symbol(name)),
                        params->get(names::QRYPARAM::Fld::VARTYPE()),
                        params->get(names::QRYPARAM::Fld::WIDTH()),
                        initial,
                        spec_obj,
                        choices,
                        lookup ? Value(rt::Symbol(actual)) : Value(),
                        Value(extra),
                        lookup ? params->get(names::QRYPARAM::Fld::LRETVAL()) : Value(),
                        (cls == "TBRadioButtonGroup" || cls == "TBGroupBox") ? Value(1.2) : Value(),
                        params->get(names::QRYPARAM::Fld::CAPWIDTH()),
                        Value(cls == "TBPushButton" ? std::string() : rt::alltrim(table_part(var))),
                        params->get(names::QRYPARAM::Fld::PARAMTYPE())};
        d.prompts.add(Value(entry));
        max_row = std::max(max_row, num(params->get(names::QRYPARAM::Fld::ROW())));
        right = std::max(right, num(params->get(names::QRYPARAM::Fld::COLUMN())) +
                                    num(params->get(names::QRYPARAM::Fld::CAPWIDTH())) +
                                    num(params->get(names::QRYPARAM::Fld::WIDTH())));
        if (!prompt_takes_no_value(cls)) {
            put(rt::Symbol("L" + name), initial);
            if (rt::string_or_empty(params->get(names::QRYPARAM::Fld::PARAMTYPE())) == "R")
                put(rt::Symbol("G" + name), initial);
        }
        params->skip(1);
    }
    d.last_row = max_row;
    d.right = std::min(right, 100.0);
}

Value run_click_note(const QueryDefinition& d) {
    auto* note = d.notes.is_object() ? dynamic_cast<QRYNOTE*>(d.notes.object_value()) : nullptr;
    if (note == nullptr) return Value();
    const std::string text = rt::alltrim(note->GETNOTE(Value(d.code), Value("B"), Value(0)));
    Value script(rt::create(::names::designer_report::cls::MYCOMPILER(), {Value(text), Value(false)}));
    return rt::send(script, names::designer::MYCOMPILER::Msg::RUN());
}

void close_query(const QueryDefinition& d) {
    for (const Value& f : d.files) {
        const rt::Array e = f.array_value();
        if (e.get(1).is_object()) rt::send(e.get(1), dbf::msg::CLOSE());
        if (e.get(3).is_object()) rt::send(e.get(3), dbf::msg::CLOSE());
    }
    if (d.notes.is_object()) rt::send(d.notes, dbf::msg::CLOSE());
}

QueryRows run_query(const QueryRequest& r) {
    const QueryDefinition& d = *r.query;
    QueryRows out;
    if (d.files.empty()) return out;
    const Value main = d.files.get(1).array_value().get(1);
    const std::string main_file = rt::string_or_empty(d.files.get(1).array_value().get(2));
    // A run of the notes that takes long shows a wait window whose Quit stops it.
    RunWatch watch({}, r.owner, true);
    try {
        // Relations, set again on every run.
        for (const Value& f : d.files) {
            const rt::Array e = f.array_value();
            if (e.get(3).is_object()) rt::send(e.get(3), names::DBSERVER::Msg::CLEARRELATION());
        }
        for (const Value& f : d.files) {
            const rt::Array e = f.array_value();
            if (!e.get(3).is_object()) continue;
            const std::string text = rt::string_or_empty(e.get(4));
            rt::send(e.get(3), names::DBSERVER::Msg::SETRELATION(), {e.get(1), Value(compile_text(text)), Value(text)});
        }

        // The filter from the prompts; a prompt on the main file's key
        // also bounds the walk to that part of the index.
        Value top, bottom;
        std::string key_text;
        if (!d.main_tag.empty())
            for (const Value& t : rt::send(main, names::DBFSERVER::Msg::LISINDEXVIEW()).array_value())
                if (rt::upper(rt::trimmed_string(t.array_value().get(1))) == rt::upper(d.main_tag))
                    key_text = rt::upper(rt::trimmed_string(t.array_value().get(2)));
        auto add_term = [&out](const std::string& alias, const std::string& name, const char* op, const Value& v) {
            if (!out.filter.empty()) out.filter += " .and. ";
            out.filter += alias + "->" + name + op + term_value(v);
        };
        for (const Value& p : d.prompts) {
            const rt::Array e = p.array_value();
            if (prompt_takes_no_value(rt::trimmed_string(e.get(6)))) continue;
            const std::string file = rt::string_or_empty(e.get(16));
            const Value table = query_table(d.files, file);
            if (table.is_nil())
                throw rt::Error::make(
                    rt::EG_ARG, "QUERY",
                    "Prompt " + rt::string_or_empty(e.get(3)) + " filters " + file + ", which is no file of the query");
            const std::string alias = rt::trimmed_string(rt::send(table, dbf::msg::ALIAS()));
            const std::string name = rt::string_or_empty(e.get(4));
            const bool range = rt::string_or_empty(e.get(17)) == "R";
            const bool on_key = file == main_file && !key_text.empty() && rt::upper(name) == key_text;
            Value low = r.value_of ? r.value_of(rt::Symbol("l" + name)) : Value();
            if (!low.is_empty()) {
                add_term(alias, name, range ? ">=" : "=", low);
                if (on_key) {
                    top = low;
                    if (!range) bottom = low;
                }
            }
            if (range) {
                Value high = r.value_of ? r.value_of(rt::Symbol("g" + name)) : Value();
                if (!high.is_empty()) {
                    add_term(alias, name, "<=", high);
                    if (on_key) bottom = high;
                }
            }
        }

        rt::send(main, dbf::msg::CLEARFILTER());
        rt::Ref<rt::Block> cond = out.filter.empty() ? rt::Ref<rt::Block>() : compile_text(out.filter);
        int64_t* tests = &out.tested;
        rt::Ref<rt::Block> counted = rt::make_block(
            [cond, tests](rt::Args) {
                ++*tests;
                return cond ? cond->eval({}) : Value(true);
            },
            out.filter);
        rt::send(main, dbf::msg::SETFILTER(), {Value(counted), Value(out.filter)});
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
                    rt::Array row(d.columns.size());
                    for (size_t i = 1; i <= d.columns.size(); ++i) {
                        const rt::Array c = d.columns.get(i).array_value();
                        if (rt::string_or_empty(c.get(8)) == "F")
                            row.at(i) = rt::send(query_table(d.files, rt::string_or_empty(c.get(7))),
                                                 dbf::msg::FIELDGET(), {c.get(2)});
                        else
                            row.at(i) = rt::send(c.get(9), names::designer::MYCOMPILER::Msg::RUN());
                    }
                    rows.add(Value(row));
                    rt::send(main, dbf::msg::SKIP(), {Value(1)});
                    if (progress != nullptr) {
                        progress->update(++done, total, d.caption, false);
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
            util::ui().run_progress(r.owner, d.caption, true, [&](util::Progress& p) { whole = walk(&p); });
        else
            whole = walk(nullptr);
        if (whole) out.rows = rows;
        out.whole = whole;
    } catch (const rt::Error& e) {
        if (e.gencode != rt::EG_NOVARMETHOD) util::error_box(e.description);
        out.rows = rt::Array();
        out.whole = false;
    } catch (const rt::Break&) {
        if (!watch.stopped()) throw;
        // A stopped run shows no rows.
        out.rows = rt::Array();
        out.whole = false;
        tell_stopped();
    }
    return out;
}

}  // namespace designer
