// The saves of both editions' constants: a backup copy of the constants
// file named by the working date, the constants file itself, the first
// edition's message file and, on request, every parameter row of the
// edition, group by group.
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/os/files.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/constfiles.h"
#include "settings/edconst.h"
#include "settings/edgroups.h"
#include "settings/edrows.h"
#include "util/files.h"
#include "util/params.h"

namespace settings::ed {

namespace {

int32_t working_date() {
    const rt::Value& d = glob().CURRENTDATE;
    return d.is_date() ? d.date_value() : 0;
}

// Copies a constants file of the company folder to its backup name when it exists.
void backup(const core::CompanyFile& file, const std::string& copy) {
    std::string from = DEFAULTDIR(file);
    if (os::is_file(from)) os::copy_file(from, DEFAULTDIR(rt::Value(copy)));
}

}  // namespace

}  // namespace settings::ed

bool SAVEKNCONST(bool rows) {
    using namespace settings::ed;
    SYSCONSTCLASS& s = sys();
    KNCONSTCLASS& k = kn();
    const std::string own = k.PCOMP != "1" ? k.PCOMP : std::string();
    backup(core::CompanyFile(core::CompanyFiles::WUCONST_DBF).prefixed(own),
           settings::kn_backup_name(k.PCOMP, working_date()));

    // A discount in rupees or by weight has two decimals: the type lies
    // within "RW" as the runtime's `$` has it (an empty type does not).
    if (s.EDTDISCTYPE || rt::contains(rt::Value(s.DISCTYPE), rt::Value("RW"))) s.DISCWIDTH = 2;

    std::vector<rt::Value> values = kn_const_values();
    write_standard_message(s.STD_MSG);
    SAVEPARAMSREP(rt::Value(k.CONSTDBF), rt::Args(values));
    if (rows) SAVEKNPARAM();
    return true;
}

bool SAVEQXCONST(bool rows) {
    using namespace settings::ed;
    backup(core::CompanyFiles::WQXCONST_DBF, settings::qx_backup_name(working_date()));
    std::vector<rt::Value> values = qx_const_values();
    SAVEPARAMSREP(rt::Value(qx().CONSTDBF), rt::Args(values));
    if (rows) SAVEQXPARAM();
    return true;
}

bool SAVEKNPARAM() {
    using namespace settings::ed;
    for (rt::Array (*group)() : {SYSTEMKNTABARRAY, DEFAULTKNTABARRAY, EDITKNTABARRAY, POSTINGKNTABARRAY,
                                 PROMPTKNTABARRAY, OTHERSKNTABARRAY, FASTKNTABARRAY})
        UPDATEKNSYSPARAMETERS(group());

    const GroupDef own = kn_own_rows();
    UPDATEKNSYSPARAMETERS(build_group(own.rows, own.count, "1", kn().CONSTDBF), true);
    return true;
}

bool SAVEQXPARAM() {
    using namespace settings::ed;
    for (rt::Array (*group)() : {SYSTEMQXTABARRAY, DEFAULTQXTABARRAY, POSTINGQXTABARRAY, PURCHASEQXTABARRAY,
                                 SALESQXTABARRAY, FASTQXTABARRAY})
        UPDATEQXSYSPARAMETERS(group());

    const GroupDef own = qx_own_rows();
    UPDATEQXSYSPARAMETERS(build_group(own.rows, own.count, kn().PCOMP, qx().CONSTDBF), true);
    return true;
}
