// The restores of both editions' constants: where the company's settings
// come from (the parameter table, the edition's constants file, the first
// edition's oldest constants file, or for a company without any of these
// the edition's system-parameter dialog), and the constants file written
// back from what was restored.
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/object.h"
#include "settings/edconst.h"
#include "settings/edrows.h"
#include "settings/paramtable.h"
#include "util/files.h"

namespace settings::ed {

namespace {

// A file of the company folder named at run time (the constants' file the
// settings name), and one the code names.
bool file_in_company(const std::string& name) { return os::is_file(DEFAULTDIR(rt::Value(name))); }

bool in_company(const core::CompanyFile& file) { return file_in_company(file.name()); }

parameter_dialog installed_dialog = nullptr;

// The edition's system-parameter dialog the settings pages installed; its
// answer. FALSE while none is installed.
bool show_dialog(bool first_edition, bool first_time) {
    return installed_dialog && installed_dialog(first_edition, first_time);
}

// Whether the parameter table holds a row under the principal code, its
// orders rebuilt first when their index is missing or older than 13.2.4.
bool rows_of_principal(const std::string& code) {
    knparam_check_orders();
    std::unique_ptr<ParamTable> t = ParamTable::open();
    return t && t->any_of_principal(code);
}

bool restore_kn(bool full, bool nested) {
    KNCONSTCLASS& k = kn();
    const bool const_file = file_in_company(k.CONSTDBF);
    if (!const_file && !knparam_exists()) {
        const core::CompanyFile oldest =
            core::CompanyFile(core::CompanyFiles::KNCONST_DBF).prefixed(GETPCODE(rt::Value(k.PCOMP)));
        if (!nested && in_company(oldest)) {
            // Migrated once from the oldest file: its first records, then
            // the constants file written from them and read back fully.
            const std::string former = k.CONSTDBF;
            k.CONSTDBF = oldest.name();
            restore_kn(false, true);
            k.CONSTDBF = former;
            SAVEKNCONST(false);
            COPYCONSTANTFROMKNCONSTFILE(full);
            return true;
        }
        SAVEKNCONST(false);
        return show_dialog(true, full);
    }
    if (!knparam_exists()) {
        COPYCONSTANTFROMKNCONSTFILE(full);
        return true;
    }
    if (rows_of_principal(k.PCOMP)) {
        GETKNPARAM();
        if (full) {
            // The report schedules start again from the settings read (a
            // number below zero is none).
            SYSCONSTCLASS& s = sys();
            k.REPSCISNO = s.SCH_CUST > 0 ? static_cast<uint32_t>(s.SCH_CUST) : 0;
            k.CUARRAY = rt::Array();
            k.CURNGARRAY = rt::Array();
            k.REPSSCISNO = s.SUPSCISNO > 0 ? static_cast<uint32_t>(s.SUPSCISNO) : 0;
            k.SUARRAY = rt::Array();
            k.SURNGARRAY = rt::Array();
        }
        GETQXPARAM();
        SAVEKNCONST(false);
        return true;
    }
    COPYCONSTANTFROMKNCONSTFILE(full);
    SAVEKNCONST(true);
    return show_dialog(true, false);
}

}  // namespace

}  // namespace settings::ed

namespace settings {

parameter_dialog set_parameter_dialog(parameter_dialog d) {
    const parameter_dialog prev = ed::installed_dialog;
    ed::installed_dialog = d;
    return prev;
}

}  // namespace settings

bool RESKNCONST(bool full) { return settings::ed::restore_kn(full, false); }

bool RESQXCONST(bool full) {
    using namespace settings::ed;
    if (!file_in_company(qx().CONSTDBF) && !settings::knparam_exists()) {
        SAVEQXCONST(false);
        return show_dialog(false, full);
    }
    if (!settings::knparam_exists()) {
        COPYCONSTANTFROMQXCONSTFILE(full);
        return true;
    }
    // Rows are looked for under principal "1", whatever principal is current.
    if (rows_of_principal("1")) {
        GETQXPARAM();
        GETKNPARAM();
        SAVEQXCONST(false);
        return true;
    }
    COPYCONSTANTFROMQXCONSTFILE(full);
    SAVEQXCONST(false);
    return show_dialog(false, false);
}
