#include "core/dbfmaintain.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.msg.h"
#include "core/quietsharing.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/bulk.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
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

namespace {

// One row of a class's field descriptions as APPLYFIELDS binds it: the
// field it is read by, the column it is stored in, and what the binding
// found for it over a file.
struct BoundRow {
    rt::Symbol field;
    std::string stored;
    int64_t pos = 0;       // the file's column (0: the file lacks it)
    bool renamed = false;  // read under another name than it is stored by
};

// What the binding found for the rows of a class over a file of these
// columns (their names in order), on a file just opened. The columns follow
// from the rows' names and the file's columns alone, so a later open of the
// class with the same rows over a file of the same columns binds the same
// ones; the descriptions themselves are each open's own.
struct FieldBinding {
    std::vector<std::string> columns;
    std::vector<BoundRow> rows;

    bool serves(const std::vector<BoundRow>& asked, const std::vector<dbf::Field>& fields) const {
        if (asked.size() != rows.size() || fields.size() != columns.size()) return false;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name != columns[i]) return false;
        for (size_t i = 0; i < rows.size(); ++i)
            if (asked[i].field != rows[i].field || asked[i].stored != rows[i].stored) return false;
        return true;
    }
};

// The bindings by class, kept for the process; the lock guards the table
// only: a binding is not changed once made.
struct FieldBindings {
    std::mutex lock;
    std::unordered_map<const rt::Class*, std::vector<std::shared_ptr<const FieldBinding>>> by_class;
    size_t count = 0;
};

FieldBindings& field_bindings() {
    static auto* b = new FieldBindings;
    return *b;
}

// More layouts than a run meets (files of many shapes): the table is emptied
// and starts again.
constexpr size_t kMostBindings = 4096;

std::shared_ptr<const FieldBinding> binding_for(const rt::Class& cls, const std::vector<BoundRow>& rows,
                                                const std::vector<dbf::Field>& fields) {
    FieldBindings& b = field_bindings();
    std::lock_guard<std::mutex> held(b.lock);
    auto it = b.by_class.find(&cls);
    if (it == b.by_class.end()) return nullptr;
    for (const auto& known : it->second)
        if (known->serves(rows, fields)) return known;
    return nullptr;
}

void keep_binding(const rt::Class& cls, std::shared_ptr<const FieldBinding> made) {
    FieldBindings& b = field_bindings();
    std::lock_guard<std::mutex> held(b.lock);
    if (b.count >= kMostBindings) {
        b.by_class.clear();
        b.count = 0;
    }
    b.by_class[&cls].push_back(std::move(made));
    ++b.count;
}

// The row's data field as the library's creation by name makes it: a label
// of the field's name, and the description.
void bind_row(DBFSERVER& s, const BoundRow& r, const Value& spec) {
    rt::Ref<DATAFIELD> made(new DATAFIELD());
    if (!r.field.name().empty()) made->HYPERLABEL_ = Value(HYPERLABEL::make(r.field, r.field.name()));
    made->FIELDSPEC_ = spec;
    const Value pos(r.pos);
    lib(s, names::DBSERVER::Msg::SETDATAFIELD(), {pos, Value(made)});
    if (r.renamed) lib(s, names::DBFSERVER::Msg::FIELDINFO(), {Value(5), pos, Value(r.field.name())});
}

}  // namespace

bool APPLYFIELDS(DBFSERVER& s, bool opened) {
    if (!s.status_.is_nil()) return true;
    const rt::Array desc = s.fielddesc();
    std::vector<BoundRow> rows;
    rows.reserve(desc.size());
    for (const Value& r : desc) {
        rt::Array row = r.as_array("APPLYFIELDS");
        BoundRow b;
        b.stored = rt::string_or_name(row.get(2));
        b.field = row.get(1).is_symbol() ? row.get(1).symbol_value() : rt::Symbol(rt::string_or_name(row.get(1)));
        rows.push_back(std::move(b));
    }
    const dbf::WorkArea* area = opened ? s.area() : nullptr;
    if (area) {
        if (auto known = binding_for(s.rt_class(), rows, area->table().fields())) {
            for (size_t i = 0; i < rows.size(); ++i)
                if (known->rows[i].pos > 0) bind_row(s, known->rows[i], desc.at(i + 1).array_value().get(3));
            return true;
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        BoundRow& b = rows[i];
        Value pos = lib(s, dbf::msg::FIELDPOS(), {Value(b.stored)});
        if (!pos.is_number() || pos.number_value() < 1) continue;  // the file lacks the column
        b.pos = static_cast<int64_t>(pos.number_value());
        b.renamed = b.field != rt::Symbol(b.stored);
        bind_row(s, b, desc.at(i + 1).array_value().get(3));
    }
    if (area) {
        auto made = std::make_shared<FieldBinding>();
        for (const dbf::Field& f : area->table().fields()) made->columns.push_back(f.name);
        made->rows = std::move(rows);
        keep_binding(s.rt_class(), std::move(made));
    }
    return true;
}

namespace {

// Whether the file's opening attached the compound index of that name (in
// the table's folder: the only one an opening attaches).
bool opening_attached(DBFSERVER& s, const std::string& index) {
    const dbf::WorkArea* area = s.area();
    if (!area || area->order_count() == 0) return false;
    const size_t slash = index.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? index : index.substr(slash + 1);
    return strcasecmp(area->order_bag(1).c_str(), name.c_str()) == 0;
}

}  // namespace

bool APPLYINDEXES(DBFSERVER& s, bool opened) {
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
    } else if ((opened && opening_attached(s, s.pcomp_file(folder + s.INDEXFILENAME()))) ||
               core::file_exists(s.pcomp_file(folder + s.INDEXFILENAME()))) {
        attached = rt::is_true(SETINDEX(s, Value(folder + s.INDEXFILENAME())));
    }
    const Value order = DbfServerAccess::order(s);
    if (attached && !order.is_empty()) s.DBFSERVER::SETORDER(order, Value());
    lib(s, dbf::msg::GOTOP());
    return attached;
}

Value SETINDEX(DBFSERVER& s, const Value& file) {
    return lib(s, names::DBFSERVER::Msg::SETINDEX(), {s.PCOMPFILE(file)});
}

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
    return lib(s, names::DBFSERVER::Msg::CREATEINDEX(), {s.PCOMPFILE(a[0]), a[1], a[2], a[3]});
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
            for (const Value& o : out) {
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
        lib(s, names::DBSERVER::Msg::COPYDB(), a);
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
    const std::vector<dbf::FieldDef> fields = dbf::field_defs(s.FIELDDESCSTRUCT());
    // A work file of the table's stem would have the table's own memo: a
    // table with memos is copied into one of another stem.
    const bool memos = std::any_of(fields.begin(), fields.end(), [](const dbf::FieldDef& f) { return f.type == 'M'; });
    const std::string work = folder + prefix + (memos ? "TMP_" : "") + stem + ".TMP";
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
        dbf::Table::create(dbf::table_path(work, ".DBF"), fields);
    } catch (const rt::Error&) {
        return Value(false);
    }
    auto tmp = open_scratch_area(work, false, "TMPAlias");
    if (!tmp) return Value(false);
    bool copied = true;
    try {
        dbf::append_from(*tmp, dbf::table_path(table, ".DBF"), {}, dbf::Scope{});
    } catch (const rt::Error& e) {
        // The old table stays: a half-filled copy never takes its place.
        core::ui().error_box(owner, e.text());
        copied = false;
    }
    if (!close_scratch_area(tmp)) {
        core::ui().error_box(owner, "Failed to Close Area for " + work);
        copied = false;
    }
    const TableSwap swap = with_memos({table, old, work, "", "", "", "", ""});
    if (!copied) {
        erase_file(work);
        if (!swap.work_memo.empty()) erase_file(swap.work_memo);
        return Value(false);
    }
    switch (swap_in(swap)) {
        case SwapResult::Done:
            return Value(&s);
        case SwapResult::NoMarker:
            core::ui().error_box(owner, "Can not write " + swap_marker_of(table));
            break;
        case SwapResult::NotRenamed:
            // The old file takes its name back.
            if (!file_exists(table)) rename_file(old, table);
            core::ui().error_box(owner, "Can not rename " + work + " to " + table);
            break;
    }
    erase_file(work);
    if (!swap.work_memo.empty()) erase_file(swap.work_memo);
    return Value(false);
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
    return lib(s, names::DBFSERVER::Msg::FIELDINFO(), a);
}

// ---- The swap of a rebuilt table ------------------------------------------------------------
//
// Between the renames that put a rebuilt table in place the table has no
// file or no index of its own. The marker beside it names the files of the
// swap; a marker whose lock can be had belongs to a run killed in between,
// and its renames are finished (the work files were complete when it was
// written).

namespace {

// The marker's first line: a marker of the older kind names no memo files.
constexpr const char* kSwapHead = "TABLE SWAP 2";
constexpr const char* kSwapHeadWithoutMemos = "TABLE SWAP 1";
constexpr const char* kSwapEnd = "END";

std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The renames still to do, each only while its file is there, so that a
// swap finished after a kill takes up where it stood. Until the work file
// has the table's name, a memo under the table memo's name is the old
// table's: it goes aside before, and the work file's memo takes its name
// after. FALSE when the work file could not take the table's name (the old
// memo then has its name back).
bool swap_files(const TableSwap& s) {
    const bool work = file_exists(s.work), work_index = !s.work_index.empty() && file_exists(s.work_index);
    bool ok = true;
    if (work_index) erase_file(s.index);
    if (work) {
        if (file_exists(s.table)) {
            erase_file(s.old);
            rename_file(s.table, s.old);
            rt::fault_step("table swap");
        }
        if (!s.memo.empty() && file_exists(s.memo)) {
            erase_file(s.old_memo);
            rename_file(s.memo, s.old_memo);
            rt::fault_step("table swap");
        }
        ok = rename_file(s.work, s.table);
        rt::fault_step("table swap");
        if (!ok) {
            if (!s.memo.empty() && !file_exists(s.memo) && file_exists(s.old_memo)) rename_file(s.old_memo, s.memo);
            return false;
        }
    }
    if (!s.work_memo.empty() && file_exists(s.work_memo)) {
        rename_file(s.work_memo, s.memo);
        rt::fault_step("table swap");
    }
    if (work_index) {
        rename_file(s.work_index, s.index);
        rt::fault_step("table swap");
    }
    return ok;
}

}  // namespace

TableSwap with_memos(TableSwap swap) {
    swap.memo = dbf::with_extension(swap.table, ".FPT");
    swap.work_memo = dbf::with_extension(swap.work, ".FPT");
    swap.old_memo = dbf::with_extension(swap.old, ".FPT");
    if (::strcasecmp(swap.old_memo.c_str(), swap.memo.c_str()) == 0 ||
        ::strcasecmp(swap.old_memo.c_str(), swap.work_memo.c_str()) == 0)
        swap.old_memo = dbf::with_extension(swap.old, ".IMM");
    if (::strcasecmp(swap.work_memo.c_str(), swap.memo.c_str()) == 0) swap.memo = swap.work_memo = swap.old_memo = "";
    return swap;
}

std::string swap_marker_of(const std::string& table) {
    std::string stem = table;
    if (stem.size() > 4 && ::strcasecmp(stem.c_str() + stem.size() - 4, ".DBF") == 0) stem.resize(stem.size() - 4);
    return stem + ".SWP";
}

SwapResult swap_in(const TableSwap& swap) {
    rt::fault_step("table swap");
    const std::string path = os::resolve(swap_marker_of(swap.table));
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SwapResult::NoMarker;
    std::string text = std::string(kSwapHead) + "\n";
    for (const std::string* f : {&swap.table, &swap.old, &swap.work, &swap.index, &swap.work_index, &swap.memo,
                                 &swap.old_memo, &swap.work_memo})
        text += *f + "\n";
    text += std::string(kSwapEnd) + "\n";
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
        ::unlink(path.c_str());
        ::close(fd);
        return SwapResult::NoMarker;
    }
    os::sync_folder(folder_of(path));
    const bool ok = swap_files(swap);
    ::unlink(path.c_str());
    os::sync_folder(folder_of(path));
    ::close(fd);
    return ok ? SwapResult::Done : SwapResult::NotRenamed;
}

bool finish_cut_short_swap(const std::string& marker) {
    const int fd = ::open(marker.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A live run holds its marker; one removed just now has no name left.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
        ::close(fd);
        return false;
    }
    std::string text(static_cast<size_t>(st.st_size), '\0');
    std::vector<std::string> lines;
    if (::pread(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
        for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
            lines.push_back(text.substr(at, nl - at));
    // A marker cut short was written before any rename: nothing to finish.
    if (lines.size() == 10 && lines[0] == kSwapHead && lines[9] == kSwapEnd)
        swap_files({lines[1], lines[2], lines[3], lines[4], lines[5], lines[6], lines[7], lines[8]});
    else if (lines.size() == 7 && lines[0] == kSwapHeadWithoutMemos && lines[6] == kSwapEnd)
        swap_files({lines[1], lines[2], lines[3], lines[4], lines[5], "", "", ""});
    ::unlink(marker.c_str());
    os::sync_folder(folder_of(marker));
    ::close(fd);
    return true;
}

}  // namespace core
