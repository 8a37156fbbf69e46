/*
 * Corrects the patient, doctor, registration number and card account of a stored sales invoice,
 * and records old and new values in a correction row for the head office. load_invoice reads the
 * invoice's present values into a record, and correct_invoice takes such a record as the old side
 * of the change. It writes the invoice header and the correction row under one maintenance lock
 * and one undo log, and starts the ledger posting only after the commit. ADDNEWPATIENT adds the
 * same kind of row to a table its caller has already opened, taking neither lock nor log itself.
 */
#include "admin/masters/patientfix.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "accounts/names.cls.h"
#include "accounts/salesposting.names.h"
#include "admin/masters/names.fn.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace patientfix_cpp {

const std::string kRegPrefix = "\xff\xff";  // a registered patient's code begins so
// Stored as the doctor code when the name is not in the doctor master; the name is then read from
// the invoice header itself.
const std::string kNoDoctor = "ZZZZZZZ";

// Holds one open table for a scope and closes it at the end. Callers need to test only `t`, since
// a table that opened but is not in use is dropped to empty as well. Copying is barred because two
// holders would close the same table twice.
struct pf_Table {
    rt::Ref<DBFSERVER> t;
    pf_Table(const rt::Symbol& cls, const core::Order& order) : t(tables::open_checked(cls, order)) {
        if (t && !t->used()) t = {};
    }
    ~pf_Table() { tables::close_table(t); }
    pf_Table(const pf_Table&) = delete;
    pf_Table& operator=(const pf_Table&) = delete;
};

// The row of a master whose name field reads `name` (trimmed, in upper
// case) in the order on that name; FALSE when none does.
bool pf_seek_name(DBFSERVER& t, const core::Order& order, const rt::Symbol& field, const std::string& name) {
    const std::string wanted = rt::upper(rt::alltrim(name));
    // A blank name matches nobody, so an emptied doctor or patient field is treated as one the
    // master does not have.
    if (wanted.empty()) return false;
    t.lib_setorder(order);
    if (!t.seek(Value(wanted), false)) return false;
    // The whole field is compared after the seek, so landing on RAMESH when RAM was asked for does
    // not count as a match.
    return rt::upper(rt::alltrim(tables::field_text(t, field))) == wanted;
}

// Filled by position in correct_invoice and ADDNEWPATIENT, so the order of the members must stay
// in step with both. Patient names come before registration numbers, and each doctor code before
// its name.
struct pf_Row {
    std::string branch, id, old_patient, new_patient, old_reg, new_reg, old_doctor_code, old_doctor, new_doctor_code,
        new_doctor;
};

// The fields of a correction row, in the file's order.
std::vector<std::pair<rt::Symbol, Value>> pf_fields(const pf_Row& r) {
    // Date and time are those of the correction, taken as the row is built, not those of the
    // invoice. The field order differs from pf_Row's: here the registration number comes before
    // the patient.
    return {{names::P1::Fld::Z(), Value(r.branch)},
            {names::P1::Fld::D(), core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE())},
            {names::P1::Fld::C(), Value(r.id)},
            {names::P1::Fld::T(), Value(rt::time_of_day())},
            {names::P1::Fld::R(), Value(r.old_reg)},
            {names::P1::Fld::P(), Value(r.old_patient)},
            {names::P1::Fld::S(), Value(r.new_reg)},
            {names::P1::Fld::Q(), Value(r.new_patient)},
            {names::P1::Fld::OC(), Value(r.old_doctor_code)},
            {names::P1::Fld::ON(), Value(r.old_doctor)},
            {names::P1::Fld::NC(), Value(r.new_doctor_code)},
            {names::P1::Fld::NN(), Value(r.new_doctor)},
            {names::P1::Fld::U(), Value(false)}};
}

// Whether the correction file holds the transaction id whole.
bool pf_id_fits(core::TableOf<P1>& p1, const std::string& id) {
    return !id.empty() && id.size() <= tables::field_width(p1, names::P1::Fld::C());
}

}  // namespace patientfix_cpp

using namespace patientfix_cpp;

// Builds the key of the invoice order: the first character of the series, or a blank when it is
// empty, then the number padded with zeros to at least six digits. Series "S" and number 123 give
// "S000123".
std::string invoice_key(const std::string& series, long number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06ld", number);
    return series.substr(0, 1) + std::string(series.empty() ? 1 : 0, ' ') + digits;
}

// Leaves `found` false for a number of zero or less, a blank series, a table that does not open or
// an invoice that is not there. It reads without locking the row.
InvoicePatient load_invoice(const std::string& series, long number) {
    InvoicePatient out;
    if (number <= 0 || rt::alltrim(series).empty()) return out;
    pf_Table headers(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO());
    if (!headers.t || !headers.t->seek(Value(invoice_key(series, number)), false)) return out;
    DBFSERVER& h = *headers.t;
    out.found = true;
    out.date = h.get(names::C_SIHDR::Fld::SHDATE());
    const std::string patient = tables::field_text(h, names::C_SIHDR::Fld::PATIENT());
    // The header's patient field holds either a registered patient's code or a plain name. A code
    // is looked up by its first five characters, the length correct_invoice stores; if the master
    // lacks it, the name stays empty although the invoice is found.
    if (patient.rfind(kRegPrefix, 0) == 0) {
        pf_Table patients(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
        if (patients.t && patients.t->seek(Value(patient.substr(0, 5)), false))
            out.patient = rt::rtrim(tables::field_text(*patients.t, names::C_PATMST::Fld::PTNAME()));
    } else {
        out.patient = rt::rtrim(patient);
    }
    const std::string reg = rt::alltrim(tables::field_text(h, names::C_SIHDR::Fld::REGNO()));
    // The walk-in marker is handed out as no registration number at all.
    out.reg_no = reg == "Walk_In" ? "" : reg;
    out.doctor_code = tables::field_text(h, names::C_SIHDR::Fld::DTCD());
    if (out.doctor_code == kNoDoctor) {
        out.doctor = rt::rtrim(tables::field_text(h, names::C_SIHDR::Fld::DTNAME()));
    } else {
        pf_Table doctors(names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_CD());
        if (doctors.t && !rt::alltrim(out.doctor_code).empty() && doctors.t->seek(Value(out.doctor_code), false))
            out.doctor = rt::rtrim(tables::field_text(*doctors.t, names::C_DOCTOR::Fld::DTNAME()));
    }
    out.card_account = rt::alltrim(tables::field_text(h, names::C_SIHDR::Fld::POSTAC()));
    return out;
}

// An unchanged name keeps the old code without a look in the master, so an invoice whose doctor is
// left alone cannot drift to another doctor of the same name.
std::string doctor_code_for(const std::string& name, const InvoicePatient& old) {
    if (rt::alltrim(name) == rt::alltrim(old.doctor)) return old.doctor_code;
    pf_Table doctors(names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_NM());
    if (doctors.t && pf_seek_name(*doctors.t, names::C_DOCTOR::Tag::DT_NM(), names::C_DOCTOR::Fld::DTNAME(), name))
        return tables::field_text(*doctors.t, names::C_DOCTOR::Fld::DTCD());
    return kNoDoctor;
}

// The try block spans the whole function, so when a log refusal is caught the tables, the undo log
// and the maintenance lock have already been released, in that order. The handler therefore builds
// a fresh result.
PatientCorrection correct_invoice(const PatientChange& c) try {
    PatientCorrection out;
    const std::string key = invoice_key(c.series, c.number);
    core::MaintenanceLock lock("Update Patient");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    auto refuse = [&](const std::string& text) {
        out.error = text;
        util::ui().error_box(GOMAINWINDOW, text);
        return out;
    };
    // Declared before the tables so that it outlives them. Both the header change and the
    // correction row go through it, and a return before commit() leaves neither in force.
    core::UndoLog log;
    if (!log.ok()) return refuse(log.refused("the invoice was not corrected"));
    pf_Table headers(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO()),
        patients(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_NM()),
        corrections(names::tables_exchange::cls::P1(), names::P1::Tag::P1_ZC());
    if (!headers.t || !patients.t || !corrections.t)
        return refuse("The invoice, patient or correction table could not be opened: the invoice was not corrected.");
    DBFSERVER& h = *headers.t;
    // The row's transaction id must match the one the head office was sent
    // for the invoice, whole: one the correction file cannot hold is refused
    // before anything is written, never cut to an id of another invoice.
    const std::string id = tables::transfer_id('S', c.series.empty() ? ' ' : c.series[0], c.number);
    if (!pf_id_fits(*corrections.t, id))
        return refuse("Invoice No. " + rt::alltrim(key) +
                      " has no transaction id that the correction file P1 can hold (" +
                      std::to_string(tables::field_width(*corrections.t, names::P1::Fld::C())) +
                      " characters): nothing was corrected.");
    if (c.number <= 0 || !h.seek(Value(key), false))
        return refuse("Invoice No. " + rt::alltrim(key) + " is not there: nothing was corrected.");
    // The row is held from here until COMMITANDUNLOCK, so the date read and the fields written
    // belong to the same state of the invoice.
    if (!h.RECLOCK(Value()))
        return refuse("Invoice No. " + rt::alltrim(key) +
                      " is held on another station: nothing was corrected. Try again when it is let go.");
    const Value date = h.get(names::C_SIHDR::Fld::SHDATE());

    // Needed even when the doctor is unchanged, because the correction row always carries the new
    // doctor code.
    out.doctor_code = doctor_code_for(c.doctor, c.old);
    std::vector<std::pair<rt::Symbol, Value>> fields;
    // Names are compared without outer blanks, so added spaces are no change but a different case
    // is. The registration number is written to the header only together with a changed patient.
    if (rt::alltrim(c.old.patient) != rt::alltrim(c.patient)) {
        // The registered patient is the one of that name in the master.
        if (pf_seek_name(*patients.t, names::C_PATMST::Tag::PT_NM(), names::C_PATMST::Fld::PTNAME(), c.patient)) {
            out.patient_code = tables::field_text(*patients.t, names::C_PATMST::Fld::PTCD()).substr(0, 5);
            fields.push_back({names::C_SIHDR::Fld::PATIENT(), Value(out.patient_code)});
            fields.push_back({names::C_SIHDR::Fld::REGNO(), Value(c.reg_no)});
        } else {
            out.patient_code = c.patient;
            fields.push_back({names::C_SIHDR::Fld::PATIENT(), Value(c.patient)});
            // Blanks out the previous patient's number, which would otherwise stay beside the new,
            // unregistered name.
            fields.push_back({names::C_SIHDR::Fld::REGNO(), Value(std::string(20, ' '))});
        }
    }
    if (rt::alltrim(c.old.doctor) != rt::alltrim(c.doctor)) {
        // Code and name are written together: with the no-doctor code, load_invoice has only the
        // header's name to show.
        fields.push_back({names::C_SIHDR::Fld::DTCD(), Value(out.doctor_code)});
        fields.push_back({names::C_SIHDR::Fld::DTNAME(), Value(c.doctor)});
    }
    if (rt::alltrim(c.old.card_account) != rt::alltrim(c.card_account))
        fields.push_back({names::C_SIHDR::Fld::POSTAC(), Value(c.card_account)});
    // With nothing changed the header is left alone, yet the correction row is still added and the
    // posting still runs.
    if (!fields.empty()) log.put_all(h, fields);
    h.COMMITANDUNLOCK();
    tables::send_status("Invoice No. " + rt::alltrim(key) + " corrected", 4);

    // The correction row the consolidation sends to the head office.
    const std::string isno =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    // The last two characters of the setting, trimmed: "ABC12" gives "12" and "AB 7" gives "7". A
    // setting of two characters or fewer is used whole.
    const std::string branch = rt::alltrim(isno.size() > 2 ? isno.substr(isno.size() - 2) : isno);
    DBFSERVER& p1 = *corrections.t;
    // The header may already be written here, so this refusal relies on the uncommitted log to
    // take that change back.
    if (!log.append(p1)) return refuse("The correction row could not be added: the invoice was not corrected.");
    log.put_all(p1, pf_fields({branch, id, c.old.patient, c.patient, c.old.reg_no, c.reg_no, c.old.doctor_code,
                               c.old.doctor, out.doctor_code, c.doctor}));
    p1.COMMITANDUNLOCK();
    // From here the correction stands. The posting below is outside this log, and `written` stays
    // true even if the posting class cannot be created.
    log.commit();
    out.written = true;

    // The ledger follows the new card account.
    tables::send_status("Posting of Sales Invoice No. " + rt::alltrim(key) + " Please Wait", 4);
    // The invoice's own date serves as both ends of the range, and series and number narrow the
    // posting to this invoice.
    if (rt::Ref<rt::Object> posting = rt::try_create(names::accounts::cls::SHPOSTING()))
        rt::send(*posting, names::SHPOSTING::Msg::START(),
                 {GOMAINWINDOW, date, date, Value(false), Value("S"), Value(c.series), Value(c.number)});
    tables::send_status("", 4);
    return out;
} catch (const core::LogRefused&) {
    PatientCorrection out;
    out.error = core::refusal_text("the invoice was not corrected");
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

// Takes the open correction table first, then ten texts in the order of pf_Row's members. The
// table stays open and remains the caller's.
bool ADDNEWPATIENT(rt::Args a) {
    DBFSERVER* p1 = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    if (!p1 || !p1->used()) return false;
    auto text = [&](size_t i) { return rt::string_or_empty(a[i]); };
    const pf_Row row{text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9), text(10)};
    // The id is checked before the append, so one that does not fit leaves no empty row behind.
    if (!pf_id_fits(*p1, row.id) || !p1->APPEND(Value())) return false;
    for (const auto& [field, value] : pf_fields(row)) p1->put(field, value);
    p1->COMMITANDUNLOCK();
    return true;
}

// May be called repeatedly: a function already registered under the name is kept. The count of 11
// is the table plus the ten texts.
void register_patient_functions() {
    if (!rt::is_function(names::admin_masters::fn::ADDNEWPATIENT()))
        rt::register_function(
            "ADDNEWPATIENT", [](rt::Args a) { return Value(ADDNEWPATIENT(a)); }, 11, 11);
}

}  // namespace masters
