#include "admin/company_setup/masterdata.h"

#include "admin/company_setup/setupkit.h"
#include "core/appfolder.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/os/archive.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

namespace masterdata_cpp {

std::string program_folder() {
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string folder = app.is_object() ? core::executable_dir(app) : "";
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

// Whether a table file of the company holds a record (deleted ones too).
bool holds_records(const core::CompanyFile& file) {
    if (!in_company(file)) return false;
    rt::Ref<DBFSERVER> t =
        core::open_table(::names::core::cls::DBFSERVER(), {.file = DEFAULTDIR(file, Value(), Value(""))});
    if (!t) return true;  // a table that does not open is not known to be empty
    const bool any = record_count(*t) > 0;
    t->CLOSE();
    return any;
}

// An entry that would land outside the folder it is unpacked into.
bool leaves_folder(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return true;
    std::string level;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            if (level == "..") return true;
            level.clear();
        } else {
            level += name[i];
        }
    }
    return false;
}

}  // namespace masterdata_cpp
using namespace masterdata_cpp;

bool company_is_empty() {
    const std::string prefix = GETPCODE(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
    for (const core::CompanyFile& f : {core::CompanyFile::dbf(names::tables_common::cls::PRODUCT()).prefixed(prefix),
                                       core::CompanyFile::dbf(names::tables_common::cls::BATCH()).prefixed(prefix),
                                       core::CompanyFile::dbf(names::tables_second_edition_stock::cls::C_STOCK()),
                                       core::CompanyFile::dbf(names::tables_kn_stock::cls::STOCK()),
                                       core::CompanyFile::dbf(names::tables_accounts::cls::GRLEDGER())})
        if (holds_records(f)) return false;
    return true;
}

bool UNZIPMASTERDATA() {
    auto& ui = util::ui();
    const std::string archive = program_folder() + kMasterDataArchive;
    const std::string company = rt::settings().default_dir;
    std::vector<os::ZipEntry> entries;
    if (program_folder().empty() || !core::file_exists(archive)) {
        ui.info_box(GOMAINWINDOW, "WARNING",
                    "Master data archive " + archive + " not found. Install it from your Installation CD");
        return true;
    }
    if (os::ArchiveResult listed = os::list_zip(archive, entries); !listed) {
        ui.info_box(GOMAINWINDOW, "WARNING", "Master data not loaded: " + listed.message);
        return true;
    }
    for (const os::ZipEntry& e : entries)
        if (leaves_folder(e.name)) {
            ui.info_box(
                GOMAINWINDOW, "WARNING",
                "Master data not loaded: " + archive + " names a file outside the company folder (" + e.name + ")");
            return true;
        }
    if (!company_is_empty()) {
        ui.info_box(GOMAINWINDOW, "WARNING",
                    "Master data is loaded only into a new company. The company " + company +
                        " holds products, stock or vouchers already");
        return true;
    }
    os::ExtractOptions options;
    options.may_replace = [](const std::string&) { return true; };
    os::ExtractResult r = os::extract_zip(archive, company, options);
    if (!r) {
        std::string written;
        for (const std::string& f : r.written) written += "\r\n" + f;
        ui.info_box(GOMAINWINDOW, "WARNING",
                    "Master data not loaded completely: " + r.message +
                        (written.empty() ? std::string("\r\nNothing was written") : "\r\nWritten:" + written));
    }
    return true;
}

bool BRASKVATPARAMS() {
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX(), Value(true));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE(), Value(true));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::CONTROLSTOCK(), Value("3"));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISCAC(), Value(padded("DISCAC", 7)));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::OTHADJAC(), Value("OTHADAC"));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::TRNLOGSERIES(), Value(""));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::INCLUDETPR(), Value(true));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHSELECTION(), Value(true));
    return true;
}

}  // namespace company_setup
