#include "exchange/purchimport/packages.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "exchange/purchimport/stocklines.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/groups.names.h"

namespace purchimport {

namespace {

using F = names::FILEMAP::Fld;
using rt::Value;

constexpr int kPackWidth = 10, kFileWidth = 8, kFieldWidth = 10;

bool blank(const std::string& s) { return rt::alltrim(s).empty(); }

// The key of order "MAP_NO" for a package, import file and field.
std::string map_key(const MapRule& r) {
    return rt::upper(rt::padr(rt::rtrim(r.packid), kPackWidth) + rt::padr(rt::rtrim(r.impfile), kFileWidth) +
                     rt::padr(rt::rtrim(r.impfield), kFieldWidth));
}

}  // namespace

rt::Array FILLFIELDLIST(const std::string& table, bool blank_first) {
    rt::Array items;
    std::string name = table;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    name = rt::upper(name);
    if (name.empty()) return items;
    const rt::Symbol cls(name);
    // Only a table class is made from a typed name.
    const rt::Class* c = rt::find_class(cls);
    if (!c || !c->is(::names::core::cls::DBFSERVER())) return items;
    // The class's declaration names its fields; only a class that declares
    // none is asked its table's structure, and a table that cannot be opened
    // (not made yet in this company, held exclusively elsewhere) gives none.
    std::vector<std::string> fields;
    for (const rt::Class* k = c; k && fields.empty(); k = k->base())
        if (const core::TableDecl* d = core::declaration_of(k->name()))
            for (const core::FieldDecl& f : d->fields) fields.emplace_back(f.stored);
    if (fields.empty()) {
        try {
            rt::Ref<DBFSERVER> t = core::make_table(cls, {.shared = true, .readonly = true});
            if (t && t->used())
                for (const Value& f : t->GETDBSTRUCT())
                    if (f.is_array()) fields.push_back(rt::string_or_empty(f.array_value().get(1)));
            tables::close_table(t);
        } catch (const rt::Error&) {
            fields.clear();
        }
    }
    if (fields.empty()) return items;
    if (blank_first) items.add(Value(rt::Array{Value(""), Value("")}));
    for (const std::string& field : fields) items.add(Value(rt::Array{Value(field), Value(field)}));
    return items;
}

std::vector<std::string> package_ids(DBFSERVER& filemap) {
    std::vector<std::string> ids;
    Standing kept(filemap);
    filemap.lib_setorder(names::FILEMAP::Tag::MAP_NO());
    for (filemap.go_top(); !filemap.eof();) {
        const std::string id = tables::field_text(filemap, F::PACKID());
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        if (!filemap.skip(1)) break;  // the table is named to the user by its server
    }
    return ids;
}

RuleProblem check_rule(const MapRule& r) {
    if (blank(r.impfile)) return {"Empty Import File Name", &F::IMPFILE};
    if (blank(r.expfile)) return {"Empty Export File Name", &F::EXPFILE};
    if (blank(r.impfield)) return {"Empty Import Field", &F::IMPFIELD};
    if (blank(r.expfield) && blank(r.expblock))
        return {"Both Export Field and Export Block should not be Empty", &F::EXPFIELD};
    if (!blank(r.expfield) && !blank(r.expblock))
        return {"Please delete Export Field or Export Block Value", &F::EXPFIELD};
    return {};
}

std::string check_package(const std::string& packid) { return blank(packid) ? "Empty Package Id" : std::string(); }

bool import_field_taken(DBFSERVER& filemap, const MapRule& rule, long own_recno) {
    if (blank(rule.impfield)) return false;
    Standing kept(filemap);
    filemap.lib_setorder(names::FILEMAP::Tag::MAP_NO());
    const std::string key = map_key(rule);
    // Rules of one key are side by side in the order; any of them but the
    // one being changed is a clash.
    for (bool found = filemap.seek(Value(key), false); found && !filemap.eof(); found = filemap.skip(1)) {
        const std::string here =
            map_key({tables::field_text(filemap, F::PACKID()), tables::field_text(filemap, F::IMPFILE()),
                     tables::field_text(filemap, F::IMPFIELD()), "", "", ""});
        if (here != key) break;
        if (filemap.recno() != own_recno) return true;
    }
    return false;
}

std::string save_rule(DBFSERVER& filemap, const MapRule& rule, bool append) {
    if (std::string p = check_package(rule.packid); !p.empty()) return p;
    if (RuleProblem p = check_rule(rule); !p.message.empty()) return p.message;
    const long own = append ? 0 : filemap.recno();
    if (import_field_taken(filemap, rule, own))
        return "Package " + rt::rtrim(rule.packid) + " already replaces " + rt::rtrim(rule.impfield) + " of " +
               rt::rtrim(rule.impfile);
    if (!append) filemap.go_to(own);
    if (append ? !filemap.APPEND(Value()) : !filemap.RECLOCK(Value()))
        return "The rule could not be written: the table is held on another station";
    filemap.put(F::PACKID(), Value(rule.packid));
    filemap.put(F::IMPFILE(), Value(rule.impfile));
    filemap.put(F::IMPFIELD(), Value(rule.impfield));
    filemap.put(F::EXPFILE(), Value(rule.expfile));
    filemap.put(F::EXPFIELD(), Value(rule.expfield));
    filemap.put(F::EXPBLOCK(), Value(rule.expblock));
    filemap.COMMITANDUNLOCK();
    return {};
}

PackageDeletion delete_package(DBFSERVER& filemap, const std::string& packid) try {
    Standing kept(filemap);
    filemap.lib_setorder(names::FILEMAP::Tag::MAP_NO());
    const std::string key = rt::upper(rt::padr(rt::rtrim(packid), kPackWidth));
    // A package whose rules cannot all be read (a move or the seek that
    // failed) is not deleted in part.
    const unsigned long errors = rt::errors_handled();
    std::vector<long> rows;
    bool whole = true;
    for (bool found = filemap.seek(Value(key), false); found && !filemap.eof();) {
        if (rt::upper(rt::padr(rt::rtrim(tables::field_text(filemap, F::PACKID())), kPackWidth)) != key) break;
        rows.push_back(filemap.recno());
        if (!step_on(filemap)) {
            whole = false;
            break;
        }
    }
    if (!whole || rt::errors_handled() != errors) return {0, core::unfit_index_text(filemap)};
    // Whole or not at all: a rule that cannot be locked brings back the
    // ones deleted before it.
    core::UndoLog log;
    if (!log.ok()) return {0, log.why_not()};
    const unsigned long write_errors = rt::write_errors_handled();
    for (long r : rows) {
        filemap.go_to(r);
        if (!filemap.RECLOCK(Value())) {
            log.roll_back();
            return {0, "a rule of it is in use on another station"};
        }
        log.remove(filemap);
        filemap.COMMITANDUNLOCK();
    }
    // A removal the table refused (a disk full, or a table that holds fewer
    // rows than its index names) brings back the ones before it.
    if (rt::errors_handled() != errors) {
        log.roll_back();
        return {0, rt::write_errors_handled() != write_errors ? "a rule of it could not be written (the disk may be full)"
                                                              : core::unfit_index_text(filemap)};
    }
    log.commit();
    return {static_cast<long>(rows.size()), ""};
} catch (const core::LogRefused&) {
    return {0, "a write failed (the disk may be full), nothing was deleted"};
}

}  // namespace purchimport
