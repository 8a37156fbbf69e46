#include "exchange/retail/files.h"

#include <filesystem>
#include <system_error>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/dbf/files.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"

using rt::Value;

namespace exchange_retail {

namespace {

// A folder as a path on disk without links or dots, for comparing.
std::filesystem::path real_folder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(dbf::resolve_path(folder), ec);
    if (ec) p = std::filesystem::path(dbf::resolve_path(folder)).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return std::filesystem::path(s);
}

// Whether `inner` is `outer` or a folder below it.
bool within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// Whether the folder holds a company's tables: every company folder keeps
// its constants file there (the second edition's WQXCONST.DBF, the first
// edition's WUCONST.DBF, with a principal's code before it when the company
// keeps several, or the older KNCONST.DBF), a file the data set never
// writes.
bool holds_company_tables(const std::string& folder) {
    auto listed = os::list_dir(file_in(folder, "*.DBF"));
    if (!listed.ok()) return false;
    for (const os::FileInfo& f : listed.value) {
        const std::string n = rt::upper(f.name);
        if (n == "WQXCONST.DBF" || n == "KNCONST.DBF" ||
            (n.size() >= 11 && n.compare(n.size() - 11, 11, "WUCONST.DBF") == 0))
            return true;
    }
    return false;
}

}  // namespace

std::string export_folder_problem(const std::string& folder) {
    const std::string name = rt::alltrim(folder);
    if (name.empty()) return "Enter the folder the data set is to be written into";
    if (!os::is_dir(name)) return "The folder " + name + " does not exist";
    const std::string company = rt::settings().default_dir;
    if (!company.empty() && within(real_folder(name), real_folder(company)))
        return "The data set cannot be written into the company's own folder or a folder inside it, where it "
               "would change the company's tables: choose another folder";
    if (holds_company_tables(name))
        return "The data set cannot be written into the folder of another company, where it would replace that "
               "company's tables: choose another folder";
    return "";
}

std::string file_in(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

std::string company_table_file(rt::Symbol cls) {
    // File, shared, read-only, driver, order, prefix, pre-init value, open:
    // made closed, only for the name of its file.
    auto t = core::make_table(cls, {.shared = true, .readonly = true, .open = core::Opening::Closed});
    if (!t) return "";
    std::string folder = t->DBFPATH();
    if (folder.empty()) folder = rt::settings().default_dir;
    return t->pcomp_file(folder + rt::string_or_name(t->CNAME));
}

bool put_in_place(const std::string& folder, const std::string& temp, const std::string& final_name,
                  std::string& problem) {
    const std::string from = dbf::resolve_path(file_in(folder, temp));
    const std::string old = dbf::resolve_path(file_in(folder, final_name));
    if (os::is_file(old)) {
        // The earlier file's index describes other records: it goes first,
        // so that a stop leaves a table without an index, never one with
        // another table's.
        const std::string index = dbf::companion_path(old, ".CDX");
        if (os::is_file(index) && (!dbf::erase_file(index) || os::is_file(index))) {
            dbf::erase_file(from);
            problem = "The file " + final_name + " of the export folder could not be replaced: its index is in use";
            return false;
        }
    }
    // Renamed over the earlier file in one step; the new file takes the
    // name as the data set spells it.
    const std::string to = (std::filesystem::path(from).parent_path() / final_name).string();
    os::Status s = os::is_file(old) ? os::replace_file(from, old) : os::rename_file(from, to);
    if (s.ok() && os::is_file(old) && old != to) s = os::rename_file(old, to);
    if (!s.ok()) {
        dbf::erase_file(from);
        problem = "The file " + final_name + " could not be put in place: " + os::error_text(s.code);
        return false;
    }
    return true;
}

}  // namespace exchange_retail
