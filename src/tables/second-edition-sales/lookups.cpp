// The sales tables' look-ups of related tables: names of patients, parties,
// doctors and sales persons through the masters their users assign, the
// links between notes and invoices, the bills that receipts settle, and the
// column sets of their lists.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/browsecolumn.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/cashreg.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/keysonce.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/invhdr.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/nac.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.msg.h"
#include "tables/second-edition-sales/names.var.h"
#include "tables/second-edition-sales/orders.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-sales/proforma.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/receipt.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"

using rt::Value;
using second_edition::field_of;
using second_edition::seek_field;

namespace qx_saleslookups {

// The opening balance of the customer a master stands on: that of its
// posting account. A master whose user attached no account table reads it
// from the company's accounts, opened for this reading only.
double customer_opening_balance(DBFSERVER& customer) {
    // Where OPBAL is a plain field of the table and not an access of its class, the stored figure
    // is the answer and no account table comes into it.
    if (!rt::is_access(customer, names::CASHREG::Fld::OPBAL()))
        return tables::num(customer.get(names::CASHREG::Fld::OPBAL()));
    // This branch serves a C_CUMST whose ACCOUNT slot holds no table. The slot is lent one for a
    // single reading and emptied again, so the master ends as it came.
    if (rt::is_instance_of(customer, ::names::tables_qx_masters::cls::C_CUMST()) &&
        !tables::attached(rt::access(customer, ::names::C_CUMST::Msg::ACCOUNT()))) {
        rt::Ref<DBFSERVER> accounts =
            tables::open_checked(::names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), true);
        // Accounts that cannot be opened count as a balance of 0. The slot has not been touched at
        // this point, so there is nothing to undo.
        if (!accounts) return 0;
        rt::assign(customer, ::names::C_CUMST::Msg::ACCOUNT(), Value(accounts));
        // Read while the account table is both attached and open. An account with ACOPBAL 800
        // gives 800 here, which RCDBILLAMT then shows as -800.
        const double balance = tables::num(rt::access(customer, names::CASHREG::Fld::OPBAL()));
        // The slot is emptied before the table is closed, so the master does not keep a closed
        // table, and the next call again finds the slot empty and opens its own.
        rt::assign(customer, ::names::C_CUMST::Msg::ACCOUNT(), Value());
        tables::close_table(accounts);
        return balance;
    }
    // An account table that the user attached is read as it stands and stays open, since this
    // function did not open it.
    return tables::num(rt::access(customer, names::CASHREG::Fld::OPBAL()));
}

// The master's PARTYNAME after a seek of the code (not tested).
Value party_name(const Value& master, const Value& code) {
    // Without a master the answer is nil, not an empty string.
    if (!master.is_object()) return Value();
    // The seek moves the master and nothing puts it back. After a miss the name is read from where
    // the failed seek leaves the master, which comes out blank for an unknown code.
    rt::send(master, dbf::msg::SEEK(), {code});
    return rt::access(master, names::TTRAN::Fld::PARTYNAME());
}

// Gives null for a value that is no object and also for an object that is not a DBFSERVER, so
// callers test the pointer before use. It takes no reference of its own: the pointer is good while
// something else holds the table.
DBFSERVER* server_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The document key of the current note line: series, entry series, six digits.
std::string note_key(DBFSERVER& lines) {
    // Series "o", entry series "A" and number 1 give "oA000001". The scans below compare this text
    // with a key built from their arguments, so both sides must join the parts in the same order.
    return rt::string_or_empty(lines.get(names::C_CNDTL::Fld::CNSERIES())) +
           rt::string_or_empty(lines.get(names::C_CNDTL::Fld::CDSSR())) +
           tables::six_digits(lines.get(names::C_CNDTL::Fld::CDSEQNO()));
}

// Ends a scan over one note: its lines lie together in note order, so the first line with another
// key closes it. The end of file is tested first, because there is no line to read a key from.
bool in_document(DBFSERVER& lines, const std::string& key) { return !lines.eof() && note_key(lines) == key; }

// Series "B" and invoice 7 give "B000007". The note's own key has three parts, this one two.
std::string invoice_reference(DBFSERVER& lines) {
    return rt::string_or_empty(lines.get(names::C_CNDTL::Fld::CDINVSSR())) +
           tables::six_digits(lines.get(names::C_CNDTL::Fld::CDINVNO()));
}

}  // namespace qx_saleslookups

namespace second_edition {

// The answer is the name if the master knows the patient and otherwise the text that was passed
// in, so a list shows the stored value rather than a blank. The position of the master is not
// restored here.
Value master_patient_name(const Value& patients, const Value& patient) {
    if (!patients.is_object()) return patient;
    // A master whose class answers PATIENTNAME decides by itself; try_send comes back empty when
    // the class has no such method, and the code below takes over.
    if (auto name = rt::try_send(patients, names::C_PATMST::Msg::PATIENTNAME(), {patient})) return *name;
    // A patient master without a look-up of its own: the same rule here.
    const std::string p = rt::string_or_empty(patient);
    core::TableOf<C_PATMST>* master = qx_saleslookups::server_of(patients);
    // The field holds either a patient code or a name typed in. Typed text such as "Walk In" is no
    // code and goes back unchanged without a seek; a code is sought exactly, by its first five
    // characters.
    if (!is_patient_code(p) || !master || !master->seek(Value(p.substr(0, 5)), false)) return patient;
    return master->get(names::C_PATMST::Fld::PTNAME());
}

// The name passed in is the fallback throughout: it is returned when there is no master, when the
// code is not found and when the code says that the doctor was typed.
Value master_doctor_name(const Value& doctors, const Value& code, const Value& name) {
    if (!doctors.is_object()) return name;
    if (auto found = rt::try_send(doctors, names::C_DOCTOR::Msg::SDOCTORNAME(), {code, name})) return *found;
    core::TableOf<C_DOCTOR>* master = qx_saleslookups::server_of(doctors);
    // "ZZZZZZZ" stands for a doctor typed on the document. It is tested before the seek, so the
    // typed name wins even if the master has a record under that code.
    if (rt::alltrim(rt::string_or_empty(code)) == "ZZZZZZZ" || !master || !master->seek(code, false)) return name;
    return master->get(names::C_DOCTOR::Fld::DTNAME());
}

// The document class serves only to pick the PATIENT symbol from its own name list. Unlike
// master_patient_name, this look-up puts the master back and gives an empty string, not the code,
// for a patient who is not found.
template <class Document>
std::string patient_name_of(DBFSERVER& document, const Value& patients, Value& regno) {
    const std::string patient = rt::string_or_empty(document.get(Document::Fld::PATIENT()));
    // Typed text is returned as stored, trailing blanks included, and regno keeps what the caller
    // put in it.
    if (!is_patient_code(patient)) return patient;
    core::TableOf<C_PATMST>* master = qx_saleslookups::server_of(patients);
    if (!master) return std::string();
    // Documents may be listed while the user has the master open on another patient, so its record
    // number is noted and restored after the reading.
    const long at = master->recno();
    // The result of the seek is not tested. After a miss both fields are read blank, so the name
    // is empty and regno is overwritten with a blank as well.
    master->seek(Value(patient.substr(0, 5)), false);
    std::string name = rt::string_or_empty(master->get(names::C_PATMST::Fld::PTNAME()));
    regno = master->get(names::C_PATMST::Fld::REGNO());
    master->go_to(at);
    return name;
}
// The template's body stays in this file, so another file can link only to the instantiations
// named here; a further document class used from outside needs a line of its own.
template std::string patient_name_of<C_SIHDR>(DBFSERVER& document, const Value& patients, Value& regno);
template std::string patient_name_of<C_SRHDR>(DBFSERVER& document, const Value& patients, Value& regno);

}  // namespace second_edition

// ---- Retail invoices and returns

std::string C_SIHDR::PATIENTNAME(const Value& patients, Value& regno) {
    return second_edition::patient_name_of<C_SIHDR>(*this, patients, regno);
}

// The form for calls by name. It hands back the name alone: the regno that was found stays in the
// local variable.
Value C_SIHDR::patient_name_call(rt::Args a) {
    Value regno = a[1];
    return Value(PATIENTNAME(a[0], regno));
}

// Differs from PATIENTNAME of the table in two ways: a code that the master lacks shows as stored,
// and the master is not put back on its former record.
Value SIHDR_PATIENT::VIEW_PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL, get(names::C_SIHDR::Fld::PATIENT()));
}

// The sales person is sought afresh at every reading, so the master needs its code order set. An
// unknown SPCD gives a blank name.
Value SIHDR_PATIENT::SPNAME() {
    return seek_field(SPMSTTBL, get(names::C_SIHDR::Fld::SPCD()), names::SPMAS::Fld::SPNAME());
}

// DTNAME of the invoice goes along as the fallback, so the doctor's name as typed on the invoice
// appears when the master has none for DTCD.
Value SIHDR_PATIENT::SDOCTORNAME() {
    return second_edition::master_doctor_name(ODOCTOR, get(names::C_SIHDR::Fld::DTCD()),
                                              get(names::C_SIHDR::Fld::DTNAME()));
}

std::string C_SRHDR::PATIENTNAME(const Value& patients, Value& regno) {
    return second_edition::patient_name_of<C_SRHDR>(*this, patients, regno);
}

Value C_SRHDR::patient_name_call(rt::Args a) {
    Value regno = a[1];
    return Value(PATIENTNAME(a[0], regno));
}

Value C_SRHDR::SPNAME() { return seek_field(SPMSTTBL, get(names::C_SRHDR::Fld::SPCD()), names::SPMAS::Fld::SPNAME()); }

Value SRHDR_PAT::PTNAME() { return second_edition::master_patient_name(PTMSTTBL, get(names::C_SRHDR::Fld::PATIENT())); }

// A column is a caption, the symbol that fills it and a width. Most symbols are stored fields;
// SPNAME is the method above, so drawing that column seeks the sales person master for the row.
rt::Array C_SRHDR::SRETBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Sr", names::C_SRHDR::Fld::SRSSR(), 4),
                    column("EntryNo.", names::C_SRHDR::Fld::SRNO(), 8),
                    column("Date", names::C_SRHDR::Fld::SRDATE(), 12),
                    column("Posting", names::C_SRHDR::Fld::POSTFLAG(), 10),
                    column("Net Amount", names::C_SRHDR::Fld::NETAMT(), 15),
                    column("SR", names::C_SRHDR::Fld::SRSERIES(), 5),
                    column("Inv Sr", names::C_SRHDR::Fld::SHSSR(), 6),
                    column("Inv No", names::C_SRHDR::Fld::SHINVNO(), 12),
                    column("Ref.No.", names::C_SRHDR::Fld::REFNO(), 8),
                    column("Ref.Date", names::C_SRHDR::Fld::REFDATE(), 12),
                    column("OthAdj", names::C_SRHDR::Fld::OTHADJ(), 9),
                    column("Cash Received", names::C_SRHDR::Fld::CASHRECD(), 14),
                    column("Disc%", names::C_SRHDR::Fld::DISCPR(), 10),
                    column("Discount", names::C_SRHDR::Fld::DISCOUNT(), 12),
                    column("Round Off", names::C_SRHDR::Fld::RNDDIFF(), 10),
                    column("Rcpt.No", names::C_SRHDR::Fld::RCNO(), 8),
                    column("Bill Rate", names::C_SRHDR::Fld::RATEFLAG(), 8),
                    column("Inc.%", names::C_SRHDR::Fld::ADDPER(), 7),
                    column("Sales Person", names::C_SRHDR::Msg::SPNAME(), 12),
                    column("User Id", names::C_SRHDR::Fld::URCD(), 10),
                    column("Time", names::C_SRHDR::Fld::SRTIME(), 7),
                    column("Mod.Date", names::C_SRHDR::Fld::SRMODIFYDT(), 12),
                    column("Mod.Time", names::C_SRHDR::Fld::SRMODIFYTM(), 10)})
        cols.add(c);
    return cols;
}

// ---- Wholesale and purchase invoices, wholesale returns

Value INVHDR_CUMST::PARTYNAME() {
    // The master is asked for PARTYNAME and not for its own name field, which lets one helper
    // serve customers, who keep the name in CUNAME, and suppliers, who keep it in SUNAME.
    return qx_saleslookups::party_name(CUMSTTBL, get(names::C_INVHDR::Fld::CUCD()));
}

Value PIHDR_SUPMST::PARTYNAME() {
    return qx_saleslookups::party_name(SUPMSTTBL, get(names::C_PIHDR::Fld::SUPCD()));
}

Value RETHDR_CUMST::PARTYNAME() { return qx_saleslookups::party_name(CUMSTTBL, get(names::C_RETHDR::Fld::CUCD())); }

// Two choices run side by side: purchase picks the header whose fields fill the first four
// columns, and type picks the caption of the number and the posting columns. Type 1 with the rest
// left out gives 17 columns; type 3 with false for both gives 14.
rt::Array RETURNHDRSERVER::GETBROWSERCOLS(const Value& type, const Value& purchase, const Value& with_name) {
    constexpr auto column = core::browse_column;
    // An argument left out counts as true, both here and for with_name below.
    const bool supplier_side = purchase.is_nil() || rt::is_true(purchase);
    const int kind = static_cast<int>(tables::num(type));
    const bool note = kind == 1 || kind == 2;
    rt::Array cols;
    // The notes (the supplier's side) and the returns name their own first
    // columns; the rest both headers have, under the same names.
    using cn = names::C_CNHDR::Fld;
    using ret = names::C_RETHDR::Fld;
    cols.add(column("Sr.", supplier_side ? cn::CNSSR() : ret::SRETSSR(), 8));
    cols.add(column(note ? "Cr/Dr No." : "Repl.No.", supplier_side ? cn::CNSEQNO() : ret::SRETSEQNO(), 10));
    cols.add(column("Date", supplier_side ? cn::CNDATE() : ret::SRETDATE(), 12));
    cols.add(column("Code", supplier_side ? cn::STOCKIST() : ret::CUCD(), 10));
    if (with_name.is_nil() || rt::is_true(with_name))
        cols.add(column("Name", ::names::tables_second_edition_sales::var::PARTYNAME(), 30));
    // POSTAC and ADJ are listed for types 1 and 2 alone, whichever side the first columns were
    // taken from.
    if (note) {
        cols.add(column("Posting", cn::POSTAC(), 10));
        cols.add(column("Adjust", cn::ADJ(), 8));
    }
    for (Value c :
         {column("Ref.No.", cn::REFNO(), 12), column("Date", cn::REFDATE(), 12), column("Oth.Adj,", cn::OTHADJ(), 10),
          column("Net Amt.", cn::NETAMT(), 12), column("Dif.Amt.", cn::REPLBALAMT(), 12),
          column("Repl.Dt.", cn::REPLDATE(), 12), column("User Id", cn::URCD(), 10), column("Time", cn::RTTIME(), 10),
          column("Modi.Date", cn::RTMODIFYDT(), 10), column("Modi.Time", cn::RTMODIFYTM(), 10)})
        cols.add(c);
    return cols;
}

// ---- Notes and the invoices they name

std::string C_CNDTL::CDINVNODIRECT(const Value& series, const Value& entry_series, const Value& number, Value& mixed) {
    const std::string key =
        rt::string_or_empty(series) + rt::string_or_empty(entry_series) + tables::six_digits(number);
    bool direct = false;
    // The scan moves the table that a list may be showing. Notifications are held back until the
    // record is restored, so the list does not follow each skip.
    SUSPENDNOTIFICATION({});
    const long at = recno();
    std::string list;
    // A soft seek stops at the next higher key if the note has no lines; the loop's key test then
    // fails at once and the list stays empty.
    seek(Value(key), true);
    for (; qx_saleslookups::in_document(*this, key); skip(1)) {
        if (get(names::C_CNDTL::Fld::CDINVNO()).is_empty()) {
            direct = true;
            continue;
        }
        // The comma is part of the text searched for and added, so a second line for the same
        // invoice adds nothing. The last comma is taken off after the scan.
        const std::string ref = qx_saleslookups::invoice_reference(*this) + ",";
        if (list.find(ref) == std::string::npos) list += ref;
    }
    go_to(at);
    RESETNOTIFICATION({});
    if (!list.empty()) list.pop_back();
    // A note with direct lines alone is not mixed: its list is empty, and the caller gets false.
    mixed = Value(!list.empty() && direct);
    return list;
}

Value C_CNDTL::cdinvnodirect_call(rt::Args a) {
    Value mixed = a[3];
    return Value(CDINVNODIRECT(a[0], a[1], a[2], mixed));
}

// The reverse of CDINVNODIRECT: it starts from an invoice and gives the keys of the notes that
// name it, as note_key builds them. Two lines of one note for the same invoice yield one key.
rt::Array C_CNDTL::ALLCRDRNOARRAYOFINVOICE(const Value& type, const Value& series, const Value& number) {
    const std::string ssr = rt::string_or_empty(series), no = tables::six_digits(number);
    rt::Array keys;
    tables::KeysOnce listed(keys);
    // This method changes the order as well as the record, so both are noted before the first
    // move.
    const Value order(indexord());
    const long at = recno();
    SUSPENDNOTIFICATION({});
    lib_setorder(names::C_CNDTL::Tag::CD_SINO());
    // CD_SINO puts the lines of one invoice together, in the parts type, series and six-digit
    // number. The loop stops at the first line of another invoice.
    seek(Value(rt::string_or_empty(type) + ssr + no), false);
    for (; !eof() && rt::string_or_empty(get(names::C_CNDTL::Fld::CDINVSTSR())) == "I" &&
           rt::string_or_empty(get(names::C_CNDTL::Fld::CDINVSSR())) == ssr &&
           tables::six_digits(get(names::C_CNDTL::Fld::CDINVNO())) == no;
         skip(1)) {
        listed.add(qx_saleslookups::note_key(*this));
    }
    RESETNOTIFICATION({});
    // The order comes back first and the record after it, so the table ends on its old line within
    // its old order.
    lib_setorder(order);
    go_to(at);
    return keys;
}

// Tells whether a note has a line that names no invoice. The list differs from that of
// CDINVNODIRECT: repeats are kept and so is the last comma, as in "B000007,B000007,". This method
// sets its own order and gives it back, but not the record.
bool C_CNDTL::ISPENDING(const Value& series, const Value& entry_series, const Value& number, Value* mixed,
                        Value& list) {
    const std::string key =
        rt::string_or_empty(series) + rt::string_or_empty(entry_series) + tables::six_digits(number);
    bool direct = false, invoiced = false;
    SUSPENDNOTIFICATION({});
    const Value order(indexord());
    lib_setorder(names::C_CNDTL::Tag::CD_NO());
    std::string refs;
    seek(Value(key), false);
    for (; qx_saleslookups::in_document(*this, key); skip(1)) {
        if (get(names::C_CNDTL::Fld::CDINVNO()).is_empty()) {
            direct = true;
            // A caller who does not ask for mixed has the answer with the first direct line, so
            // the scan ends there. The list then holds just the invoices met before that line.
            if (!mixed) break;
            continue;
        }
        invoiced = true;
        refs += qx_saleslookups::invoice_reference(*this) + ",";
    }
    list = Value(refs);
    if (mixed) *mixed = Value(direct && invoiced);
    lib_setorder(order);
    RESETNOTIFICATION({});
    return direct;
}

// A fourth argument left out becomes a null pointer and so selects the short scan. The list and
// the mixed flag stay in local variables; the caller gets the yes or no.
Value C_CNDTL::ispending_call(rt::Args a) {
    Value mixed = a[3], list;
    return Value(ISPENDING(a[0], a[1], a[2], a[3].is_nil() ? nullptr : &mixed, list));
}

// ---- Receipts

Value C_RCDTL::PTNAME() {
    // PTCD is cut to the five characters of a patient code before the look-up, and these five are
    // what shows if the master lacks the patient.
    return second_edition::master_patient_name(
        PATMSTTBL, Value(rt::left(rt::string_or_empty(get(names::C_RCDTL::Fld::PTCD())), 5)));
}

// SR decides whose name is shown, and case counts: "O" leads to the patients, "o" to the
// customers. A letter outside both groups is shown as "Advance".
Value C_RCDTL::PTCUNAME() {
    const std::string sr = rt::string_or_empty(get(names::C_RCDTL::Fld::SR()));
    const Value number(rt::string_or_empty(get(names::C_RCDTL::Fld::SRSSR())) +
                       tables::six_digits(get(names::C_RCDTL::Fld::SRNO())));
    if (tables::letter_in(sr, "SRO")) {
        if (sr == "S") {
            // For an "S" line the name comes from the invoice and not from the receipt's PTCD, so
            // a line with an empty PTCD still shows its patient. If the invoice is missing, its
            // PATIENT is read blank.
            rt::send(SHTBL, dbf::msg::SEEK(), {number});
            if (auto* invoices = dynamic_cast<C_SIHDR*>(qx_saleslookups::server_of(SHTBL))) {
                Value regno;
                return Value(invoices->PATIENTNAME(PATMSTTBL, regno));
            }
            // An invoice table of another class is asked by name with the same master.
            return SHTBL.is_object() ? rt::send(SHTBL, names::C_SIHDR::Msg::PATIENTNAME(), {PATMSTTBL}) : Value();
        }
        return seek_field(PATMSTTBL, Value(rt::left(rt::string_or_empty(get(names::C_RCDTL::Fld::PTCD())), 5)),
                          names::C_COUNT::Fld::PTNAME());
    }
    if (tables::letter_in(sr, "Io"))
        return seek_field(CUMSTTBL, get(names::C_RCDTL::Fld::PTCD()), names::CUSTOMER::Fld::CUNAME());
    return Value("Advance");
}

// SR chooses the table and the form of its key: series and number for "S" and "I", the same with
// the letter in front for "R" and "o", the bare SRNO for "A". Line S, B, 42 seeks "B000042". A
// missing table, a missing document or another letter ends in 0.
double C_RCDTL::RCDBILLAMT() {
    const std::string sr = rt::string_or_empty(get(names::C_RCDTL::Fld::SR())),
                      ssr = rt::string_or_empty(get(names::C_RCDTL::Fld::SRSSR()));
    const std::string number = ssr + tables::six_digits(get(names::C_RCDTL::Fld::SRNO()));
    // Gives the table standing on the record, or null when the value is no table or the exact seek
    // fails, so one test covers both.
    auto found = [](const Value& table, const Value& key) {
        DBFSERVER* s = qx_saleslookups::server_of(table);
        return s && s->seek(key, false) ? s : nullptr;
    };
    DBFSERVER* s = nullptr;
    if (sr == "S" && (s = found(SHTBL, Value(number)))) return tables::num(s->get(names::C_CNHDR::Fld::NETAMT()));
    if (sr == "I" && (s = found(INVHDRTBL, Value(number)))) return tables::num(s->get(names::C_CNHDR::Fld::NETAMT()));
    if (sr == "R" && (s = found(SRTBL, Value("R" + number)))) return tables::num(s->get(names::C_CNHDR::Fld::NETAMT()));
    if (sr == "o" && (s = found(RETHDRTBL, Value("o" + number))))
        return tables::num(s->get(names::C_CNHDR::Fld::NETAMT()));
    if (sr == "A" && (s = found(ADVRCHTBL, get(names::C_RCDTL::Fld::SRNO()))))
        return tables::num(s->get(names::C_RCHDR::Fld::ADVAMT()));
    // Under "O" the series tells whose opening balance is meant, "O" for a patient and "C" for a
    // customer. The sign is turned round: a patient's OPBAL of 500 is a bill amount of -500.
    if (sr == "O" && ssr == "O" &&
        (s = found(PATMSTTBL, Value(rt::left(rt::string_or_empty(get(names::C_RCDTL::Fld::PTCD())), 5)))))
        return -tables::num(s->get(names::CASHREG::Fld::OPBAL()));
    if (sr == "O" && ssr == "C" && (s = found(CUMSTTBL, get(names::C_RCDTL::Fld::PTCD()))))
        return -qx_saleslookups::customer_opening_balance(*s);
    return 0;
}

// Adds the AMOUNT of a bill's receipt lines up to and including the date. Receipts of 100, 50 and
// 25 on the 1st, 10th and 20th make 150 as on the 10th. The caller sets an order by SR, SRSSR and
// SRNO, and the table is left where the scan ends.
double C_RCDTL::GETRCPTASON(const Value& type, const Value& series, const Value& number, const Value& date) {
    const std::string sr = rt::string_or_empty(type), ssr = rt::string_or_empty(series);
    const std::string no = tables::six_digits(number);
    // Dates are compared as numbers, with 0 for a value that is no date. A line without a date
    // therefore counts for whatever date is asked, while asking without a date counts just such
    // lines.
    const int32_t until = date.is_date() ? date.date_value() : 0;
    double total = 0;
    go_top();
    seek(Value(sr + ssr + no), false);
    for (; !eof() && rt::string_or_empty(get(names::C_RCDTL::Fld::SR())) == sr &&
           rt::string_or_empty(get(names::C_RCDTL::Fld::SRSSR())) == ssr &&
           tables::six_digits(get(names::C_RCDTL::Fld::SRNO())) == no;
         skip(1)) {
        const Value day = get(names::C_RCDTL::Fld::RCDATE());
        if ((day.is_date() ? day.date_value() : 0) <= until) total += tables::num(get(names::C_RCDTL::Fld::AMOUNT()));
    }
    return total;
}

// ---- Orders, proformas, issues not charged

rt::Array C_ORDHDR::SALESORDERBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Series", names::C_ORDHDR::Fld::ORDSSR(), 10),
                    column("Entry No.", names::C_ORDHDR::Fld::ORDSEQNO(), 10),
                    column("Date", names::C_ORDHDR::Fld::ORDDATE(), 12),
                    column("Code", names::C_ORDHDR::Fld::CUCD(), 10),
                    column("Name", names::ORDHDR_CUMST::Msg::CUNAME(), 30),
                    column("Document Name", names::C_ORDHDR::Fld::DOCNAME(), 18),
                    column("Address1", names::C_ORDHDR::Fld::ADDR1(), 15),
                    column("Address2", names::C_ORDHDR::Fld::ADDR2(), 15),
                    column("Ref.No.", names::C_ORDHDR::Fld::REFNO(), 10),
                    column("Ref.Date", names::C_ORDHDR::Fld::REFDATE(), 12),
                    column("Value by", names::C_ORDHDR::Fld::RATEFLAG(), 12),
                    column("Add/Less", names::C_ORDHDR::Fld::AL1TYPE(), 10),
                    column("Desc.", names::C_ORDHDR::Fld::AL1DESC(), 15),
                    column("Amount", names::C_ORDHDR::Fld::AL1AMT(), 10),
                    column(" %/Rs. ", names::C_ORDHDR::Fld::AL1RSPER(), 8),
                    column("Add/Less", names::C_ORDHDR::Fld::AL2TYPE(), 10),
                    column("Desc.", names::C_ORDHDR::Fld::AL2DESC(), 15),
                    column("Amount", names::C_ORDHDR::Fld::AL2AMT(), 10),
                    column(" %/Rs. ", names::C_ORDHDR::Fld::AL2RSPER(), 8),
                    column("User Id", names::C_ORDHDR::Fld::URCD(), 10)})
        cols.add(c);
    return cols;
}

Value ORDHDR_CUMST::CUNAME() {
    return seek_field(CUMSTTBL, get(names::C_ORDHDR::Fld::CUCD()), names::CUSTOMER::Fld::CUNAME());
}

// These values are read from the record on which the product master stands, without a seek by the
// line's PDCD. Whoever attaches the master has to keep it on the line's product, or the values of
// another product appear.
Value SALESORDERDETAIL_ORDDTL::PDNAME() { return field_of(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }
Value SALESORDERDETAIL_ORDDTL::PACKING() { return field_of(PD1MSTTBL, names::PRODUCT::Fld::PDPACKING()); }
int64_t SALESORDERDETAIL_ORDDTL::CURQTY1() {
    // The cast drops a fraction towards zero, here and in the two levels below.
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, names::PRODUCT::Fld::PDCURQTY())));
}
int64_t SALESORDERDETAIL_ORDDTL::MINLEVEL() {
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, names::PRODUCT::Fld::PDMINSTOCK())));
}
int64_t SALESORDERDETAIL_ORDDTL::MAXLEVEL() {
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, names::PRODUCT::Fld::PDMAXSTOCK())));
}

Value PERFORMAHDR_PATIENT::VIEW_PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL, get(names::C_PERHDR::Fld::PATIENT()));
}

Value PERFORMAHDR_PATIENT::SDOCTORNAME() {
    return second_edition::master_doctor_name(ODOCTOR, get(names::C_PERHDR::Fld::DTCD()),
                                              get(names::C_PERHDR::Fld::DTNAME()));
}

Value PERDETAILBROWSER_STOCK::PDNAME() {
    // Here the product is sought by the line's own PDCD, so the position of the master beforehand
    // does not matter; an unknown code gives a blank.
    return seek_field(PD1MSTTBL, get(names::PERDTL::Fld::PDCD()), names::C_PDMST::Fld::PDNAME());
}

Value NCHDR_PATIENT::PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL, get(names::C_NCHDR::Fld::PATIENT()));
}
Value NCHDR_PATIENT::SPNAME() {
    return seek_field(SPMSTTBL, get(names::C_NCHDR::Fld::SPCD()), names::SPMAS::Fld::SPNAME());
}
// Read without a seek, as in the order lines: the product master must already stand on the line's
// product.
Value NACDETAIL_NCDTL::NACPDNAME() { return field_of(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }
Value NACDETAIL_NCDTL::PACKING() { return field_of(PD1MSTTBL, names::PRODUCT::Fld::PDPACKING()); }

// ---- Counter cash lists

namespace qx_saleslookups {

// The invoice's key in SH_NO form: character 4 of INVNO, then characters 5
// to 10 padded on the left with "0" to six.
std::string cash_invoice_key(DBFSERVER& list) {
    // Positions count from 1. "000A000123" gives "A" and "000123", so the key is "A000123"; a
    // number padded with blanks is trimmed first and then filled with zeros.
    const std::string no = rt::string_or_empty(list.get(names::CASHDTLC::Fld::INVNO()));
    return rt::substr(no, 4, 1) + rt::padl(rt::alltrim(rt::substr(no, 5, 6)), 6, '0');
}

// The token's key: characters 1 to 5 of INVNO and the two-character code of
// the number in characters 6 onwards.
std::string token_key(DBFSERVER& list) {
    const std::string no = rt::string_or_empty(list.get(names::CCASHDTL::Fld::INVNO()));
    // Text that is no number counts as 0. The limit 16383 is 127 * 128 + 127, the largest number
    // for which both characters below stay within one byte.
    const long n = std::clamp(static_cast<long>(std::atol(rt::alltrim(rt::substr(no, 6, 4)).c_str())), 0L, 16383L);
    // The number is written in base 128 with 128 added to both digits. 12 becomes the bytes 128
    // and 140, and 300, which is 2 * 128 + 44, becomes 130 and 172.
    return rt::left(no, 5) + std::string{static_cast<char>(128 + n / 128), static_cast<char>(128 + n % 128)};
}

}  // namespace qx_saleslookups

// The list's invoice columns go through here. The invoice is sought again for each value, so a
// column does not rely on what another one left behind.
Value CASHDTLC::invoice_field(rt::Symbol field) {
    return seek_field(OINVHDR, Value(qx_saleslookups::cash_invoice_key(*this)), field);
}

Value CASHDTLC::PATIENTNAME() {
    if (!OINVHDR.is_object()) return Value();
    rt::send(OINVHDR, dbf::msg::SEEK(), {Value(qx_saleslookups::cash_invoice_key(*this))});
    // Read as an access, without handing over a patient master, so the attached invoice table has
    // to find the patient's name by itself.
    return rt::access(OINVHDR, names::C_SIHDR::Msg::PATIENTNAME());
}

// If the invoice is not found its number counts as 0, and the column shows "000000" instead of a
// blank.
std::string CASHDTLC::SHINVNO() { return tables::six_digits_of_number(invoice_field(names::C_NCHDR::Fld::SHINVNO())); }

// The counter table must be in an order whose key has the form of token_key, five characters and
// the two-byte number; nothing is set here.
Value CCASHDTL::token_field(rt::Symbol field) {
    return seek_field(OCOUNTHDR, Value(qx_saleslookups::token_key(*this)), field);
}
