// The setting-group writers of both editions and the collection of every
// definition row of an edition.
//
// Writing a row: the setting is sought under the principal code and the
// row name. A stored setting hands its text back in element 4 and, with
// overwrite, takes the value text of element 3. A setting not stored yet is
// added with the value text of element 2 when the principal's constants
// file exists (the company is migrating from it) or else of element 3;
// element 4 then holds the text added.
//
// A missing parameter table is created; a new or empty one is first filled
// with every setting of the edition (the first edition: for every principal
// of the company's principal table, each principal's values read from its
// own constants file). Such a fill moves the current principal and the
// settings objects through the principals; when it ends they hold again
// what they held before, so that settings in memory that the constants
// files do not carry are not lost.
#include <algorithm>
#include <map>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/dbf/files.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/edgroups.h"
#include "settings/edrows.h"
#include "settings/knparam.names.h"
#include "settings/names.field.h"
#include "settings/names.upper.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "util/files.h"

namespace settings::ed {

namespace {

// Collected after the first edition's own rows (GETKNPARAM reads it with
// the company-level rows, SAVEKNPARAM does not store it).
const RowDef kKnServerRow[] = {
    {"MRWLSERVERQTYTYPE", ED_SYS(MRWLSERVERQTYTYPE)},
};

bool groupwriter_file_in_company(const core::CompanyFile& file) { return os::is_file(DEFAULTDIR(file)); }

// Whether a principal's constants file exists, asked once per file and call.
class ConstFileTest {
public:
    explicit ConstFileTest(bool second_edition) : second_(second_edition) {}
    bool exists(const std::string& prefix) {
        const core::CompanyFile file = second_ ? core::CompanyFile(core::CompanyFiles::WQXCONST_DBF)
                                               : core::CompanyFile(core::CompanyFiles::WUCONST_DBF).prefixed(prefix);
        auto it = known_.find(file.name());
        if (it == known_.end()) it = known_.emplace(file.name(), groupwriter_file_in_company(file)).first;
        return it->second;
    }

private:
    bool second_;
    std::map<std::string, bool> known_;
};

// Writes one definition row under principal code `code` and file `file`;
// `prefix` is the principal prefix for the constants-file test.
void write_row(ParamTable& t, rt::Array row, const std::string& code, const std::string& file,
               const std::string& prefix, bool search, bool overwrite, ConstFileTest& const_file) {
    std::string name = rt::upper(rt::string_or_empty(row.get(1)));
    std::string letter = rt::string_or_empty(row.get(5));
    if (search && t.find(code, name)) {
        row.resize(std::max<size_t>(row.size(), 7));
        row.at(4) = rt::Value(t.value_text());
        if (overwrite) t.write_value(CONVERTINTOSTR(row.get(3), letter));
        return;
    }
    std::string text = CONVERTINTOSTR(const_file.exists(prefix) ? row.get(2) : row.get(3), letter);
    t.append(file, code, name, text);
    // A row the user gave up adding still shows the value it was to store.
    row.resize(std::max<size_t>(row.size(), 7));
    row.at(4) = rt::Value(rt::alltrim(text));
}

// Appends to the list a copy of every row of the work list, each with the
// given principal code and file.
void gather(rt::Array& list, const std::string& code, const std::string& file) {
    rt::Value work = glob().SYSCONSTARRAY;
    if (!work.is_array()) return;
    for (const rt::Value& r : work.array_value()) list.add(rt::Value(copy_row(r, code, file)));
}

// Appends a seven-element copy of every row of a group to the work list.
void collect(const rt::Array& group, rt::Array& work) {
    for (const rt::Value& r : group) {
        const rt::Array& row = r.array_value();
        work.add(rt::Value(copy_row(r, rt::string_or_empty(row.get(6)), rt::string_or_empty(row.get(7)))));
    }
}

// The settings a first fill moves through the principals: kept when it
// starts and put back when it ends, also when a migration fails.
class SettingsKeeper {
public:
    SettingsKeeper() : sys_(sys()), kn_(kn()) {}
    SettingsKeeper(const SettingsKeeper&) = delete;
    SettingsKeeper& operator=(const SettingsKeeper&) = delete;
    ~SettingsKeeper() {
        SYSCONSTCLASS& s = sys();
        KNCONSTCLASS& k = kn();
        settings::copy_settings(s, sys_);
        // Every setting the class registers, in its order.
        for (rt::Symbol name : KNCONSTCLASS::static_class().ivar_names()) rt::assign(k, name, rt::access(kn_, name));
    }

private:
    SYSCONSTCLASS sys_;
    KNCONSTCLASS kn_;
};

// The principal codes of the company's principal table in code order;
// nullopt when the company has no principal table. `records` receives the
// table's record count.
std::optional<std::vector<std::string>> principal_codes(uint32_t* records) {
    std::string path = DEFAULTDIR(core::CompanyFile::dbf(::names::settings::upper::PCOMPANY()));
    if (!dbf::file_exists(path)) return std::nullopt;
    dbf::OpenOptions read_only;
    read_only.readonly = true;
    std::shared_ptr<dbf::WorkArea> area = dbf::WorkArea::open(dbf::resolve_path(path), read_only);
    std::vector<std::string> codes;
    *records = area->lastrec();
    if (size_t pos = area->field_pos(names::settings::field::PCCODE())) {
        for (area->go_top(); !area->eof(); area->skip(1)) {
            rt::Value v = area->get(pos);
            codes.push_back(rt::alltrim(v.is_string() ? v.string_value() : std::string_view()));
        }
    }
    area->close();
    // The order "PC_CD" is the order of the codes.
    std::stable_sort(codes.begin(), codes.end());
    return codes;
}

// The first fill of the first edition's table: the rows of every principal
// appended to the list, each principal's values migrated from its own file.
// Returns the list to write (a new one when the caller's rows are dropped).
rt::Array kn_first_fill(rt::Array list, bool new_table) {
    KNCONSTCLASS& k = kn();
    uint32_t records = 0;
    std::optional<std::vector<std::string>> codes = principal_codes(&records);
    if (!codes) {
        ADDKNSYSPARAMETERS();
        gather(list, k.PCOMP, k.CONSTDBF);
        return list;
    }
    SettingsKeeper keep;
    auto migrate_current = [&](const std::string& q) {
        k.INITFILENAME(rt::Value(q));
        COPYCONSTANTFROMKNCONSTFILE(true, false);
    };
    auto migrate_oldest = [&](const std::string& q, bool keep_name) {
        std::string former = k.CONSTDBF;
        k.CONSTDBF = core::CompanyFile(core::CompanyFiles::KNCONST_DBF).prefixed(GETPCODE(rt::Value(q))).name();
        COPYCONSTANTFROMKNCONSTFILE(false, false);
        if (keep_name) k.CONSTDBF = former;
    };
    // The rows of every setting, each marked with the constants' file of
    // principal q it comes from: a file the code names, or the one a setting
    // holds.
    auto gather_stored = [&](const std::string& q, const std::string& stored) {
        ADDKNSYSPARAMETERS();
        gather(list, q, stored);
    };
    auto gather_all = [&](const std::string& q, const core::CompanyFile& file) { gather_stored(q, file.name()); };

    if (records <= 1) {
        k.PCOMP = "1";
        k.INITFILENAME(rt::Value("1"));
        if (new_table) COPYCONSTANTFROMKNCONSTFILE(true, false);
        gather_all("1", core::CompanyFiles::WUCONST_DBF);
    } else {
        const bool old_form = groupwriter_file_in_company(
            core::CompanyFile(core::CompanyFiles::KNCONST_DBF).prefixed(GETPCODE(rt::Value(k.PCOMP))));
        // Principal "1" first.
        if (old_form && new_table) {
            list = rt::Array();
            migrate_oldest("1", false);
            gather_all("1", core::CompanyFiles::KNCONST_DBF);
        } else if (old_form) {
            std::string former = k.CONSTDBF;
            k.CONSTDBF = core::CompanyFile(core::CompanyFiles::KNCONST_DBF).name();
            COPYCONSTANTFROMKNCONSTFILE(false, false);
            k.CONSTDBF = former;
            gather_stored(k.PCOMP, k.CONSTDBF);
        } else {
            k.PCOMP = "1";
            migrate_current("1");
            gather_all("1", core::CompanyFiles::WUCONST_DBF);
        }
        // Then every principal of the table.
        for (const std::string& q : *codes) {
            k.PCOMP = q;
            if (old_form) {
                migrate_oldest(q, !new_table);
                if (new_table)
                    gather_all(q, core::CompanyFile(core::CompanyFiles::KNCONST_DBF).prefixed(GETPCODE(rt::Value(q))));
                else
                    gather_stored(q, k.CONSTDBF);
            } else {
                migrate_current(q);
                gather_all(q, core::CompanyFile(core::CompanyFiles::WUCONST_DBF).prefixed(GETPCODE(rt::Value(q))));
            }
        }
    }
    return list;
}

// The parameter table in the order PP_FP, made (with its order) when it is
// missing; `made` tells whether it was. Null when it cannot be opened.
std::unique_ptr<ParamTable> open_knparam(bool& made) {
    made = !knparam_exists();
    if (made) create_knparam(names::KNPARAM::Tag::PP_FP());
    std::unique_ptr<ParamTable> t = ParamTable::open();
    if (!t) return t;
    if (!knparam_cdx_exists()) t->create_order(names::KNPARAM::Tag::PP_FP());
    t->set_order(names::KNPARAM::Tag::PP_FP());
    return t;
}

bool update_kn(rt::Array rows, bool overwrite) {
    KNCONSTCLASS& k = kn();
    const std::string code = sys().MULTIPCOMP ? k.PCOMP : std::string("1");
    const std::string prefix = GETPCODE(rt::Value(k.PCOMP));
    ConstFileTest const_file(false);

    bool new_table = false;
    std::unique_ptr<ParamTable> t = open_knparam(new_table);
    if (!t) return true;

    if (new_table || t->reccount() == 0) {
        rt::Array list = kn_first_fill(rows, new_table);
        for (const rt::Value& r : list) {
            if (!r.is_array()) continue;
            rt::Array row = r.array_value();
            std::string pcode = rt::string_or_empty(row.get(6));
            write_row(*t, row, pcode, rt::string_or_empty(row.get(7)), GETPCODE(rt::Value(pcode)), !new_table,
                      overwrite, const_file);
        }
        return true;
    }

    if (rows.empty()) {
        ADDKNSYSPARAMETERS();
        gather(rows, k.PCOMP, k.CONSTDBF);
    }
    for (const rt::Value& r : rows) {
        if (!r.is_array()) continue;
        rt::Array row = r.array_value();
        // ENABLEPCUST is kept once per company, under principal "1".
        bool company_wide = rt::alltrim(rt::string_or_empty(row.get(1))) == "ENABLEPCUST";
        write_row(*t, row, company_wide ? std::string("1") : code, k.CONSTDBF, company_wide ? std::string() : prefix,
                  true, overwrite, const_file);
    }
    return true;
}

bool update_qx(rt::Array rows, bool overwrite) {
    const std::string code = kn().PCOMP;
    ConstFileTest const_file(true);

    bool new_table = false;
    std::unique_ptr<ParamTable> t = open_knparam(new_table);
    if (!t) return true;

    if (new_table || t->reccount() == 0) {
        if (new_table) {
            // The settings in memory are put back after the migration has
            // given the rows the constants file's values.
            SettingsKeeper keep;
            COPYCONSTANTFROMQXCONSTFILE(true, false);
            ADDQXSYSPARAMETERS();
        } else {
            ADDQXSYSPARAMETERS();
        }
        gather(rows, code, qx().CONSTDBF);
        for (const rt::Value& r : rows) {
            if (!r.is_array()) continue;
            rt::Array row = r.array_value();
            write_row(*t, row, rt::string_or_empty(row.get(6)), rt::string_or_empty(row.get(7)), std::string(),
                      !new_table, overwrite, const_file);
        }
        return true;
    }

    if (rows.empty()) {
        ADDQXSYSPARAMETERS();
        gather(rows, code, qx().CONSTDBF);
    }
    for (const rt::Value& r : rows) {
        if (!r.is_array()) continue;
        write_row(*t, r.array_value(), code, qx().CONSTDBF, std::string(), true, overwrite, const_file);
    }
    return true;
}

}  // namespace

}  // namespace settings::ed

bool ADDKNSYSPARAMETERS() {
    using namespace settings::ed;
    rt::Array work;
    const KnGroups g = kn_groups();
    for (const GroupDef* group : {&g.system, &g.standard, &g.edit, &g.posting, &g.prompt, &g.others, &g.fast})
        collect(build_kn_group(*group), work);
    const GroupDef own = kn_own_rows();
    collect(build_group(own.rows, own.count, kn().PCOMP, kn().CONSTDBF), work);
    collect(build_group(kKnServerRow, kn().PCOMP, kn().CONSTDBF), work);
    glob().SYSCONSTARRAY = rt::Value(work);
    return true;
}

bool ADDQXSYSPARAMETERS() {
    using namespace settings::ed;
    rt::Array work;
    const QxGroups g = qx_groups();
    for (const GroupDef* group : {&g.system, &g.standard, &g.posting, &g.sales, &g.purchase})
        collect(build_qx_group(*group), work);
    collect(build_qx_group(g.fast, true), work);
    const GroupDef own = qx_own_rows();
    collect(build_group(own.rows, own.count, kn().PCOMP, qx().CONSTDBF), work);
    glob().SYSCONSTARRAY = rt::Value(work);
    return true;
}

bool UPDATEKNSYSPARAMETERS(rt::Array rows, bool overwrite) { return settings::ed::update_kn(std::move(rows), overwrite); }

bool UPDATEQXSYSPARAMETERS(rt::Array rows, bool overwrite) { return settings::ed::update_qx(std::move(rows), overwrite); }
