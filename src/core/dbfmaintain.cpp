#include "core/dbfmaintain.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/quietsharing.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "names/core.h"
#include "names/platform_dbf.h"
#include "platform/dbf/bulk.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace core {

namespace {

Value lib(DBFSERVER& s, rt::Symbol method, rt::Args a = {}) { return DbfServerAccess::library(s, method, a); }

rt::Array rows_in(const Value& v) { return v.is_array() ? v.array_value() : rt::Array(); }

}  // namespace

// ---- Progress windows given as objects ------------------------------------------------

void ValueProgress::update(long done, long total, const std::string& text, bool no_bar) {
    rt::send(win_, names::core::msg::UPDATEVALUE(),
             {Value(static_cast<int64_t>(done)), Value(static_cast<int64_t>(total)), Value(text), Value(no_bar)});
}
bool ValueProgress::ok() { return rt::is_true(rt::access(win_, names::core::msg::ISOK())); }
Value ValueProgress::window() { return win_; }

// ---- Opening: fields and indexes --------------------------------------------------------

bool APPLYFIELDS(DBFSERVER& s) {
    if (!s.status_.is_nil()) return true;
    for (const Value& r : s.fielddesc()) {
        rt::Array row = r.as_array("APPLYFIELDS");
        std::string stored = rt::string_or_name(row.get(2));
        rt::Symbol field =
            row.get(1).is_symbol() ? row.get(1).symbol_value() : rt::Symbol(rt::string_or_name(row.get(1)));
        Value pos = lib(s, dbf::msg::FIELDPOS(), {Value(stored)});
        if (!pos.is_number() || pos.number_value() < 1) continue;  // the file lacks the column
        Value df(rt::create(names::platform_dbf::cls::DATAFIELD(), {Value(field), row.get(3)}));
        lib(s, names::core::msg::SETDATAFIELD(), {pos, df});
        if (field != rt::Symbol(stored)) lib(s, names::core::msg::FIELDINFO(), {Value(5), pos, Value(field.name())});
    }
    return true;
}

bool APPLYINDEXES(DBFSERVER& s) {
    if (!s.used()) return false;
    bool attached = false;
    const std::string folder = s.DBFPATH();
    // An index file that cannot be read (the library reports it) is not attached.
    if (driver_is_ntx(s)) {
        for (const Value& r : s.indexlist()) {
            std::string file = rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1))));
            if (core::file_exists(s.pcomp_file(folder + file)))
                attached = rt::is_true(SETINDEX(s, Value(folder + file)));
        }
    } else if (core::file_exists(s.pcomp_file(folder + s.INDEXFILENAME()))) {
        attached = rt::is_true(SETINDEX(s, Value(folder + s.INDEXFILENAME())));
    }
    const Value order = DbfServerAccess::order(s);
    if (attached && !order.is_empty()) s.SETORDER(order, Value());
    lib(s, dbf::msg::GOTOP());
    return attached;
}

Value SETINDEX(DBFSERVER& s, const Value& file) { return lib(s, names::core::msg::SETINDEX(), {s.PCOMPFILE(file)}); }

bool driver_is_ntx(const DBFSERVER& s) {
    return rt::upper_ascii(rt::alltrim(rt::string_or_name(DbfServerAccess::driver(s)))) == "DBFNTX";
}

// ---- Indexes ---------------------------------------------------------------------------

bool DELETEINDEXES(DBFSERVER& s, const Value& prefix) {
    std::string p = rt::string_or_name(prefix);
    if (driver_is_ntx(s)) {
        bool ok = true;
        for (const Value& r : s.indexlist()) {
            std::string file = s.DBFPATH() + p + rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1))));
            if (core::file_exists(file) && !core::erase_file(file)) ok = false;
        }
        return ok;
    }
    std::string file = s.DBFPATH() + p + s.INDEXFILENAME();
    return !core::file_exists(file) || core::erase_file(file);
}

bool create_all_index(DBFSERVER& s, const std::string& prefix, long step, long steps, Progress* progress) {
    rt::Array list = s.indexlist();
    if (list.empty()) return true;
    s.DBFSERVER::CLOSE();
    const std::string folder = s.DBFPATH();
    const std::string table = folder + prefix + rt::string_or_name(s.CNAME);
    const bool company = rt::upper(table).find("COMPANY.DBF") != std::string::npos;
    const Value owner = progress ? progress->window() : GOMAINWINDOW;
    if (!DELETEINDEXES(s, Value(prefix))) {
        if (!company)
            core::ui().error_box(
                owner, "Can not delete indexes of " + table + "\r\n" + "Rerun Application and Rerun Indexing");
        return false;
    }
    rt::fault_step("indexes deleted");
    std::shared_ptr<dbf::WorkArea> area;
    {
        core::QuietSharingScope quiet;
        area = open_scratch_area(table, false, s.class_name().name());
    }
    if (!area) {
        if (!company) core::ui().error_box(owner, "Can Not Open " + table);
        return false;
    }
    dbf::SelectScope selected(area->number());
    const bool ntx = driver_is_ntx(s);
    const std::string file = prefix + s.INDEXFILENAME();
    for (const Value& r : list) {
        rt::Array row = r.array_value();
        rt::Array tags = rows_in(row.get(3));
        if (ntx) tags = tags.empty() ? tags : rt::Array{tags.at(1)};
        for (const Value& t : tags) {
            rt::Array tag = t.array_value();
            const std::string name = rt::string_or_name(tag.get(1));
            const std::string target = ntx ? prefix + rt::upper(rt::alltrim(rt::string_or_name(row.get(1)))) : file;
            if (progress)
                progress->update(step, steps,
                                 ntx ? "Indexing File " + target : "Indexing File " + target + " Tag " + name,
                                 steps == 1);
            std::string condition = tag.size() > 4 ? rt::string_or_name(tag.get(5)) : std::string();
            bool conditional = !rt::alltrim(condition).empty();
            // A seventh element TRUE asks for a descending order (declared tables, kDescending).
            bool descending = tag.size() >= 7 && rt::is_true(tag.get(7));
            try {
                if (conditional || descending) {
                    dbf::WorkArea::OrderCondition c;
                    if (conditional) {
                        c.for_text = condition;
                        c.for_block = dbf::compile_condition("{|| " + condition + " }", area.get());
                    }
                    c.descending = descending;
                    area->set_order_condition(std::move(c));
                }
                Value block = tag.size() >= 6 ? tag.get(6) : Value();
                area->create_order(name, folder + target, rt::string_or_name(tag.get(4)), block,
                                   !rt::is_true(tag.get(2)));
            } catch (const rt::Error&) {
                core::ui().error_box(owner, ntx ? "Unable to create index file " + target
                                                : "Unable to Create Index File " + target + " Tag " + name);
            }
            if (conditional || descending) area->set_order_condition({});
        }
    }
    if (!close_scratch_area(area))
        core::ui().error_box(owner, "Failed to Close Area for " + rt::string_or_name(s.CNAME));
    return true;
}

Value CREATEINDEX(DBFSERVER& s, rt::Args a) {
    return lib(s, names::core::msg::CREATEINDEX(), {s.PCOMPFILE(a[0]), a[1], a[2], a[3]});
}

rt::Array INDEXLISTARRAY(DBFSERVER& s, const Value& index_file, const Value& captions) {
    std::string file =
        rt::upper(rt::alltrim(index_file.is_nil() ? s.CNAMEWITHOUTEXT() + ".CDX" : rt::string_or_name(index_file)));
    rt::Array out;
    for (const Value& r : s.indexlist()) {
        rt::Array row = r.array_value();
        if (rt::upper(rt::alltrim(rt::string_or_name(row.get(1)))) != file) continue;
        for (const Value& t : rows_in(row.get(3))) {
            rt::Array tag = t.array_value();
            out.add(Value(rt::Array{Value(rt::upper(rt::string_or_name(tag.get(1)))),
                                    Value(rt::upper(rt::string_or_name(tag.get(4))))}));
        }
        break;
    }
    if (rt::is_true(captions)) {
        for (const Value& r : s.fielddesc()) {
            rt::Array row = r.array_value();
            if (row.size() < 4) continue;
            std::string caption = rt::string_or_name(row.get(4));
            std::string stored = rt::upper(rt::string_or_name(row.get(2)));
            if (stored.empty() || caption.empty()) continue;
            for (Value& o : out) {
                Value& key = o.array_value().at(2);
                key = Value(rt::strtran(key.string_value(), stored, caption));
            }
        }
    }
    return out;
}

rt::Array LISTALLINDEX(DBFSERVER& s) {
    rt::Array out;
    for (const Value& r : s.indexlist())
        for (const Value& t : rows_in(r.array_value().get(3))) out.add(t.array_value().get(1));
    return out;
}

// ---- Copying, repair, search -------------------------------------------------------------

Value COPYDB(DBFSERVER& s, rt::Args a) {
    dbf::Areas& areas = dbf::Areas::current();
    std::vector<bool> before(255, false);
    for (int n = 1; n <= 254; ++n) before[n] = areas.get(n) != nullptr;
    int selected = areas.selected();
    try {
        lib(s, names::core::msg::COPYDB(), a);
    } catch (const rt::Error&) {
    }
    for (int n = 1; n <= 254; ++n)
        if (!before[n])
            if (dbf::WorkArea* w = areas.get(n)) {
                try {
                    w->close();
                } catch (const rt::Error&) {
                }
            }
    areas.select(selected);
    return true;
}

Value REPAIRDBF(DBFSERVER& s, rt::Args a) {
    std::string prefix = rt::string_or_name(a[0]);
    if (!a[3].is_object()) {
        rt::Error e = rt::Error::arg("REPAIRDBF", a, "Argument error: progress window expected");
        throw e;
    }
    ValueProgress progress(a[3]);
    const std::string folder = s.DBFPATH();
    const std::string stem = s.CNAMEWITHOUTEXT();
    const std::string cname = rt::string_or_name(s.CNAME);
    const std::string work = folder + prefix + stem + ".TMP";
    const std::string old = folder + prefix + stem + ".IMP";
    const std::string table = folder + prefix + (cname.find('.') == std::string::npos ? cname + ".DBF" : cname);
    s.DBFSERVER::CLOSE();
    const Value owner = GOMAINWINDOW;
    std::shared_ptr<dbf::WorkArea> check;
    {
        core::QuietSharingScope quiet;
        check = open_scratch_area(table, false, cname);
    }
    if (!check) {
        core::ui().error_box(owner, "Cannot Open " + table + " For Exclusive Use - Quit from Other Nodes");
        return Value(false);
    }
    if (!close_scratch_area(check)) {
        core::ui().error_box(owner, "Failed to Close Area for " + cname);
        return Value(false);
    }
    long step = a[1].is_number() ? static_cast<long>(a[1].number_value()) : 0;
    long steps = a[2].is_number() ? static_cast<long>(a[2].number_value()) : 0;
    progress.update(step, steps, "Verifying Structure of File " + prefix + cname, steps == 1);
    DELETEINDEXES(s, Value(prefix));
    try {
        dbf::Table::create(dbf::table_path(work, ".DBF"), dbf::field_defs(s.FIELDDESCSTRUCT()));
    } catch (const rt::Error&) {
        return Value(false);
    }
    auto tmp = open_scratch_area(work, false, "TMPAlias");
    if (!tmp) return Value(false);
    try {
        dbf::append_from(*tmp, dbf::table_path(table, ".DBF"), {}, dbf::Scope{});
    } catch (const rt::Error&) {
    }
    if (!close_scratch_area(tmp)) core::ui().error_box(owner, "Failed to Close Area for " + work);
    core::rename_file(table, old);
    core::rename_file(work, table);
    return Value(&s);
}

bool TBLOCATE(DBFSERVER& s, const Value& for_cond, const Value& while_cond, const Value& scope) {
    dbf::WorkArea* w = s.area();
    if (!w) return false;
    auto block_of = [](const Value& c) -> Value {
        if (c.is_nil() || c.is_empty()) return Value(rt::make_block([](rt::Args) { return Value(true); }, "{|| .T. }"));
        if (c.is_string()) {
            // A condition given as text is typed data (the restricted set).
            rt::CompileOptions options;
            options.stored = rt::stored_origin("a search condition");
            return Value(rt::compile("{|S|" + std::string(c.string_value()) + "}", options));
        }
        return c;
    };
    Value for_block = block_of(for_cond);
    Value while_block = block_of(while_cond);
    bool from_current = !while_cond.is_nil() && !while_cond.is_empty();
    long limit = 0;
    if (scope.is_number()) {
        limit = static_cast<long>(scope.number_value());
        if (limit != 0) from_current = true;
    } else if (scope.is_logical()) {
        from_current = scope.logical_value();
    }
    dbf::SelectScope selected(w->number());
    Value self(&s);
    if (!from_current) lib(s, dbf::msg::GOTOP());
    bool found = false;
    long examined = 0;
    while (!s.eof() && rt::is_true(rt::eval(while_block, {self}))) {
        if (limit > 0 && examined >= limit) break;
        ++examined;
        if (rt::is_true(rt::eval(for_block, {self}))) {
            found = true;
            break;
        }
        lib(s, dbf::msg::SKIP(), {Value(1)});
    }
    return found;
}

Value FIELDINFO(DBFSERVER& s, rt::Args a) {
    if (!s.used()) return Value();
    return lib(s, names::core::msg::FIELDINFO(), a);
}

}  // namespace core
