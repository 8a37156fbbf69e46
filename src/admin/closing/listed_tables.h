// Tests and benches: a first-edition company folder made whole as the
// program keeps one, so that the year closing's file check finds every
// table its lists name.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "admin/closing/filelists.h"
#include "admin/closing/yearclosing.h"
#include "admin/users.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"

namespace closing {

// The tables of the closing's checked lists (one principal's first-edition
// tables, the second edition's data tables) that the company folder lacks,
// made as the file maintenance makes them while the principal is current,
// and the principal's constants file written; the principal's own
// constants and user tables, which the file maintenance does not make, as
// the first principal's. The company's folder is the default folder, here
// given as a path. The files the check still misses ("" when none).
inline std::string make_listed_tables(const std::string& folder, const std::string& prefix) {
    using rt::Value;
    rt::Array lists = GETDATAFILESKN(Value(prefix));
    for (const Value& r : GETDATAFILESQX(rt::Array())) lists.add(r);
    std::set<std::string> wanted;
    for (const Value& r : lists) wanted.insert(rt::upper(rt::alltrim(rt::string_or_empty(r.array_value().get(1)))));
    rt::Ref<rt::Object> runner = rt::create(::names::core::cls::TBFILESYSTEM());
    auto* fs = dynamic_cast<TBFILESYSTEM*>(runner.get());
    if (!fs) return "no file maintenance";
    rt::Array make;
    for (const Value& r : fs->FILELIST(Value(prefix), Value(rt::Array())).array_value()) {
        const std::string cls = rt::upper(rt::string_or_empty(r.array_value().get(1)));
        if (wanted.count(cls) || wanted.count(prefix + cls)) make.add(r);
    }
    const Value keep = rt::access(GOKNCONST, names::DBFSERVER::Msg::PCOMP());
    if (!prefix.empty()) rt::assign(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), Value(prefix));
    fs->RUN({Value("D"), Value(make), Value(""), Value()});
    SAVEKNCONST(false);
    // The users the program gives a company whose user table is new.
    if (prefix.empty()) {
        const Value users = admin::open_user_table(Value());
        if (auto* t = users.is_object() ? dynamic_cast<DBFSERVER*>(users.object_value()) : nullptr) t->CLOSE();
    }
    rt::assign(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), keep);
    GLOBALCLOSE();
    auto found = [&](const std::string& name) { return !os::find_case_insensitive(folder, name).empty(); };
    if (!prefix.empty())
        for (const char* t : {"WUCONST", "USER", "URMENU", "URFILE"})
            for (const char* ext : {".DBF", ".CDX"})
                if (found(std::string(t) + ext) && !found(prefix + t + ext))
                    std::filesystem::copy_file(std::filesystem::path(folder) / (std::string(t) + ext),
                                               std::filesystem::path(folder) / (prefix + t + ext));
    FirstEditionClosing check(Value::date(rt::ymd_to_day(2000, 1, 1)));
    std::string missing;
    if (!check.CHECKEXIST(lists))
        for (const Value& r : lists)
            if (rt::is_true(r.array_value().get(2))) missing += rt::string_or_empty(r.array_value().get(1)) + " ";
    return missing;
}

}  // namespace closing
