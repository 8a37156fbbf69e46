/*
 * Copies report definitions from the company's tables to five dbf files in a folder, and brings
 * them back under a chosen client code. kPairs drives both directions: it ties a table to its
 * order, its file and its two key fields, and its first entry has to be the heads. Export walks
 * the rows of the given keys table by table. Import brings in the heads, then the other four
 * tables, sharing one map of decisions so that a report code is asked about once. A definition's
 * key is the client code followed by the report code.
 */
#include "designer/report/exchange.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "core/dbfserver.h"
#include "core/order.h"
#include "designer/report/names.cls.h"
#include "designer/report/tables.names.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "util/ui.h"

using rt::Value;

namespace exchange_cpp {

using FieldName = rt::NameConstant;
// The names are held as functions to call, p.table() for the symbol, which lets kPairs be a
// compile-time constant.
struct Pair {
    rt::NameConstant table;        // the definition table class
    rt::Value (*order)();          // its tag
    const char* file;          // its exchange file
    FieldName client, report;  // the table's own fields of the definition's key
};
// Heads, columns, files, notes, parameters: the order of the export.
constexpr Pair kPairs[] = {{&names::designer_report::cls::REPMAST, &names::REPMAST::Tag::REP_CD, "EXRepMst.Dbf",
                            &names::REPMAST::Fld::REPCLCODE, &names::REPMAST::Fld::REPCODE},
                           {&names::designer_report::cls::REPDTL, &names::REPDTL::Tag::REP_CD, "EXRepDtl.Dbf",
                            &names::REPDTL::Fld::REPCLCODE, &names::REPDTL::Fld::REPCODE},
                           {&names::designer_report::cls::REPFILES, &names::REPFILES::Tag::REP_CD, "EXRepFle.Dbf",
                            &names::REPFILES::Fld::REPCLCODE, &names::REPFILES::Fld::REPCODE},
                           {&names::designer_report::cls::REPNOTE, &names::REPNOTE::Tag::Rep_No, "EXRepNte.Dbf",
                            &names::REPNOTE::Fld::REPCLCODE, &names::REPNOTE::Fld::REPCODE},
                           {&names::designer_report::cls::REPPARAM, &names::REPPARAM::Tag::REP_CD, "EXRepPar.Dbf",
                            &names::REPPARAM::Fld::REPCLCODE, &names::REPPARAM::Fld::REPCODE}};

// The order has to be set because callers seek in it and walk the rows of one key as neighbours.
// The answer may be null or a server not in use, so callers test both before reading.
rt::Ref<DBFSERVER> open_table(const rt::Symbol& cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(rt::create(cls));
    if (t && t->used()) {
        t->lib_setorder(order);
        t->go_top();
    }
    return t;
}

// The definition key of the current row of t, a table of that pair.
std::string row_key(DBFSERVER& t, const Pair& p) {
    // definition_list hands this key out, and export_definitions seeks it and compares it with
    // row_key again, so its form must stay the same in both. Import compares it with a client code
    // padded to six plus the report code, which needs the blanks between the two codes.
    return tables::field_text(t, p.client()) + tables::field_text(t, p.report());
}
// The client code at exactly six characters: "AB" gets four blanks, "ABCDEFGH" is cut to "ABCDEF",
// and an empty one becomes six blanks.
std::string client6(std::string_view c) { return rt::padr(rt::rtrim(std::string(c)), 6).substr(0, 6); }

// A row of GETDBSTRUCT holds name, type, width and decimals, counted from 1. The first letter of
// the type is enough for the file, and a missing type is taken as character.
std::vector<dbf::FieldDef> structure(DBFSERVER& t) {
    std::vector<dbf::FieldDef> out;
    for (const Value& r : t.GETDBSTRUCT()) {
        const rt::Array f = r.array_value();
        const std::string type = rt::string_or_empty(f.get(2));
        out.push_back({rt::string_or_name(f.get(1)), type.empty() ? 'C' : type[0],
                       static_cast<int>(f.get(3).number_value()), static_cast<int>(f.get(4).number_value())});
    }
    return out;
}

// Folder and file are joined with nothing between them, so the folder must end in a backslash, as
// exchange_folder leaves it.
std::string path(const std::string& folder, const char* file) { return os::resolve(folder + file); }

bool exists(const std::string& folder, const char* file) {
    // With an error code given, a path that cannot be examined answers FALSE instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(path(folder, file), ec);
}

}  // namespace exchange_cpp

namespace designer {

using namespace exchange_cpp;

const std::vector<std::string>& exchange_files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> v;
        for (const Pair& p : kPairs) v.emplace_back(p.file);
        return v;
    }();
    return files;
}

std::string exchange_folder(std::string_view typed) {
    std::string f = rt::alltrim(std::string(typed));
    if (f.empty() || f.back() != '\\') f += '\\';
    return f;
}

std::vector<DefinitionEntry> definition_list() {
    std::vector<DefinitionEntry> out;
    rt::Ref<DBFSERVER> mast = open_table(::names::designer_report::cls::REPMAST(), ::names::REPMAST::Tag::REP_CD());
    if (!mast || !mast->used()) return out;
    for (; !mast->eof(); mast->skip(1))
        out.push_back({row_key(*mast, kPairs[0]), tables::field_text(*mast, names::REPMAST::Fld::REPCLCODE()) + "  " +
                                                      tables::field_text(*mast, names::REPMAST::Fld::REPCODE()) + "  " +
                                                      tables::field_text(*mast, names::REPMAST::Fld::REPNAME())});
    mast->CLOSE();
    return out;
}

// The keys are those of definition_list. A failure raised as rt::Error in one table undoes the
// whole export: the files written so far are removed, the reason goes to why unless it is null,
// and the answer is FALSE.
bool export_definitions(const std::string& folder, const std::vector<std::string>& keys, std::string_view client,
                        std::string* why) {
    const std::string code = client6(client);
    std::vector<std::string> written;
    try {
        for (const Pair& p : kPairs) {
            rt::Ref<DBFSERVER> t = open_table(p.table(), p.order());
            if (!t || !t->used()) throw rt::Error::make(rt::EG_OPEN, p.table().name(), "Table not open");
            const std::vector<dbf::FieldDef> fields = structure(*t);
            const std::string file = path(folder, p.file);
            dbf::Table::create(file, fields);
            written.push_back(file);
            // The file's object lives inside the loop body, so an error destroys it before the
            // handler removes the files; Windows may refuse to delete a file still open.
            std::unique_ptr<dbf::Table> out = dbf::Table::open(file, false, false);
            std::vector<char> rec(out->record_length());
            // Field positions count from 1 and 0 means no such field, hence the i + 1 below; with
            // 0 no column is replaced by the client code.
            const size_t client_pos = out->field_pos(p.client().name());
            for (const std::string& k : keys) {
                // A definition need not have rows in each table; a report without parameters
                // simply adds nothing to that file.
                if (!t->seek(Value(k), false)) continue;
                // The head is one row; the other tables hold every row of the key.
                for (bool first = true; !t->eof() && row_key(*t, p) == k; first = false) {
                    if (!first && p.table() == names::designer_report::cls::REPMAST()) break;
                    out->blank_record(rec.data());
                    for (size_t i = 0; i < out->field_count(); ++i) {
                        const Value v = i + 1 == client_pos ? Value(code) : t->get(rt::Symbol(out->fields()[i].name));
                        out->put(rec.data(), i, v);
                    }
                    out->append_record(rec.data());
                    t->skip(1);
                }
            }
            out->commit();
            out->close();
            t->CLOSE();
        }
    } catch (const rt::Error& e) {
        // A folder that cannot be written keeps no part of the export.
        for (const std::string& f : written) std::remove(f.c_str());
        if (why) *why = e.description.empty() ? e.operation : e.description;
        return false;
    }
    return true;
}

// TRUE means that the head file exists and could be read, even when it has no record; the client
// code is then empty. The caller may pass null to learn just that.
bool exchange_client_code(const std::string& folder, std::string* client) {
    if (!exists(folder, kPairs[0].file)) return false;
    try {
        std::unique_ptr<dbf::Table> t = dbf::Table::open(path(folder, kPairs[0].file), true, true);
        const size_t pos = t->field_pos(kPairs[0].client().name());
        std::string c;
        if (t->count() > 0 && pos > 0) {
            std::vector<char> rec(t->record_length());
            t->read_record(1, rec.data());
            c = rt::string_or_empty(t->get(rec.data(), pos - 1));
        }
        if (client) *client = c;
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

bool has_exchange_details(const std::string& folder) {
    // Starts behind the heads, so a folder holding the head file alone answers FALSE.
    for (size_t i = 1; i < std::size(kPairs); ++i)
        if (exists(folder, kPairs[i].file)) return true;
    return false;
}

namespace {
// The live rows of an exchange file of a pair's table, grouped by
// definition key in the order they stand (a stable sort: within a
// definition the rows keep their exchange order).
struct ExchangeRows {
    const Pair* pair = nullptr;
    // Runs parallel to the values of a row: names[i] is the field of values[i].
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::vector<Value>>> rows;  // key, values by field
};
// A missing file gives no rows, which import treats as nothing to bring in for that table.
ExchangeRows read_exchange(const std::string& file, const Pair& p) {
    ExchangeRows out;
    out.pair = &p;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return out;
    std::unique_ptr<dbf::Table> t = dbf::Table::open(file, true, true);
    for (const dbf::Field& f : t->fields()) out.names.push_back(f.name);
    const size_t c = t->field_pos(p.client().name()), r = t->field_pos(p.report().name());
    std::vector<char> rec(t->record_length());
    for (uint32_t n = 1; n <= t->count(); ++n) {
        if (t->deleted(n)) continue;
        t->read_record(n, rec.data());
        std::vector<Value> values;
        for (size_t i = 0; i < t->field_count(); ++i) values.push_back(t->get(rec.data(), i));
        // The key is made with the client code the file holds, not the one imported to. Rows of
        // the same report code under two client codes therefore form separate groups.
        std::string key = (c ? rt::string_or_empty(values[c - 1]) : "") + (r ? rt::string_or_empty(values[r - 1]) : "");
        out.rows.emplace_back(std::move(key), std::move(values));
    }
    // Rows with keys B, A, B come out as A, B, B with the two B rows in file order, so import can
    // take a definition as one unbroken run.
    std::stable_sort(out.rows.begin(), out.rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Copies an exchange row into the current row of the company table, field
// by field by name, with the client code.
void copy_row(DBFSERVER& t, const ExchangeRows& x, const std::vector<Value>& values, const std::string& client) {
    // Fields are matched by name, so the file and the table may differ in structure. A field the
    // table lacks is passed over, and one the file lacks keeps what the current row already holds.
    for (size_t i = 0; i < x.names.size(); ++i) {
        rt::Symbol f(x.names[i]);
        if (!t.ISFIELDEXIST(Value(f))) continue;
        t.put(f, x.names[i] == x.pair->client().name() ? Value(client) : values[i]);
    }
}

// The code is returned untrimmed because it is appended to the client code to form a key; it is
// empty when the file has no such field.
std::string report_code(const ExchangeRows& x, const std::vector<Value>& values) {
    for (size_t i = 0; i < x.names.size(); ++i)
        if (x.names[i] == x.pair->report().name()) return rt::string_or_empty(values[i]);
    return std::string();
}
}  // namespace

bool ask_overwrite(const rt::Value& owner, const std::string& rep, const std::string& name) {
    return util::ui().yes_no_box(owner, "Import Data",
                                 "Report Code " + rep + " (" + name + ") already exists\r\nOverwrite it?", false);
}

// Without an overwrite function every definition comes in. The counts in the result are of report
// codes, not of rows.
ImportResult import_definitions(const std::string& folder, std::string_view client,
                                const std::function<bool(const std::string&, const std::string&)>& overwrite) {
    ImportResult result;
    const std::string code = client6(client);
    ExchangeRows heads = read_exchange(path(folder, kPairs[0].file), kPairs[0]);
    // The report codes (in their field's places) to bring in, decided head by head.
    std::map<std::string, bool> take;
    rt::Ref<DBFSERVER> mast = open_table(::names::designer_report::cls::REPMAST(), ::names::REPMAST::Tag::REP_CD());
    if (!mast || !mast->used()) return result;
    // Whether a definition comes in: one the company has under the client
    // code comes in only when the user says so, asked once.
    auto decide = [&](const std::string& rep) {
        // The remembered answer is needed for more than speed: once a head is imported, a seek
        // finds it, and without the map the user would be asked again about the definition just
        // written when its columns or notes come up.
        auto known = take.find(rep);
        if (known != take.end()) return known->second;
        const bool found = mast->seek(Value(code + rep), false);
        const bool yes =
            !found || !overwrite ||
            overwrite(rt::alltrim(rep), rt::alltrim(tables::field_text(*mast, names::REPMAST::Fld::REPNAME())));
        take[rep] = yes;
        ++(yes ? result.imported : result.kept);
        return yes;
    };
    for (const auto& [k, values] : heads.rows) {
        const std::string rep = report_code(heads, values);
        // A second head of the same report code writes over the first.
        if (!decide(rep)) continue;
        // The seek is repeated because decide answers from the map without moving the head table,
        // and the row to rewrite must be the current one.
        const bool found = mast->seek(Value(code + rep), false);
        if (found ? !mast->RECLOCK(Value()) : !mast->APPEND(Value())) continue;
        copy_row(*mast, heads, values, code);
        mast->COMMITANDUNLOCK();
    }
    for (size_t p = 1; p < std::size(kPairs); ++p) {
        ExchangeRows x = read_exchange(path(folder, kPairs[p].file), kPairs[p]);
        rt::Ref<DBFSERVER> t = open_table(kPairs[p].table(), kPairs[p].order());
        if (!t || !t->used()) continue;
        // One pass handles the rows from g up to end, all of one key. Two groups with the same
        // report code have the same target, so the later replaces the rows of the earlier.
        for (size_t g = 0; g < x.rows.size();) {
            size_t end = g;
            while (end < x.rows.size() && x.rows[end].first == x.rows[g].first) ++end;
            const std::string rep = report_code(x, x.rows[g].second);
            // A definition kept by the user is left alone, also where the
            // files hold its rows without its head.
            if (!decide(rep)) {
                g = end;
                continue;
            }
            // The company's rows of the target key, found before any is
            // rewritten (a rewrite can move a row within the order).
            const std::string target = code + rep;
            std::vector<long> old;
            for (t->seek(Value(target), false); !t->eof() && row_key(*t, kPairs[p]) == target; t->skip(1))
                old.push_back(t->recno());
            // Counts the company's rows already written over. With five old rows and three in the
            // file, three are rewritten and two deleted; with two old and five in the file, two
            // are rewritten and three appended.
            size_t reused = 0;
            for (size_t i = g; i < end; ++i) {
                bool ok;
                if (reused < old.size()) {
                    t->go_to(old[reused++]);
                    ok = t->RECLOCK(Value());
                } else {
                    ok = t->APPEND(Value());
                }
                if (!ok) continue;
                copy_row(*t, x, x.rows[i].second, code);
                t->COMMITANDUNLOCK();
            }
            // What is left of the old rows would otherwise mix with the imported definition, since
            // they carry the same key.
            for (; reused < old.size(); ++reused) {
                t->go_to(old[reused]);
                if (!t->RECLOCK(Value())) continue;
                t->delete_record();
                t->COMMITANDUNLOCK();
            }
            g = end;
        }
        t->CLOSE();
    }
    // The head table stays open until here because decide also seeks in it for the rows of the
    // other tables.
    mast->CLOSE();
    return result;
}

}  // namespace designer
