// The sales tables' look-ups of related tables: names of patients, parties,
// doctors and sales persons through the masters their users assign, the
// links between notes and invoices, the bills that receipts settle, and the
// column sets of their lists.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/browsecolumn.h"
#include "names/admin/field.h"
#include "names/tables_common/CASHREG.h"
#include "names/tables_common/CUSTOMER.h"
#include "names/tables_common/C_PDMST.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_kn_documents/SPMAS.h"
#include "names/tables_kn_documents/TTRAN.h"
#include "names/tables_qx_masters/cls.h"
#include "names/tables_second_edition_sales/CASHDTLC.h"
#include "names/tables_second_edition_sales/C_CNDTL.h"
#include "names/tables_second_edition_sales/C_CNHDR.h"
#include "names/tables_second_edition_sales/C_COUNT.h"
#include "names/tables_second_edition_sales/C_INVHDR.h"
#include "names/tables_second_edition_sales/C_NCDTL.h"
#include "names/tables_second_edition_sales/C_NCHDR.h"
#include "names/tables_second_edition_sales/C_ORDHDR.h"
#include "names/tables_second_edition_sales/C_RCDTL.h"
#include "names/tables_second_edition_sales/C_RCHDR.h"
#include "names/tables_second_edition_sales/C_RETHDR.h"
#include "names/tables_second_edition_sales/C_SRHDR.h"
#include "names/tables_second_edition_sales/ORDHDR_CUMST.h"
#include "names/tables_second_edition_sales/msg.h"
#include "names/tables_second_edition_sales/var.h"
#include "names/util/upper.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.h"
#include "tables/second-edition-sales/nac.h"
#include "tables/second-edition-sales/orders.h"
#include "tables/second-edition-sales/proforma.h"
#include "tables/second-edition-sales/receipt.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/second-edition-stock/cstock.h"

using rt::Value;
using second_edition::field_of;
using second_edition::seek_field;

namespace qx_saleslookups {

// The opening balance of the customer a master stands on: that of its
// posting account. A master whose user attached no account table reads it
// from the company's accounts, opened for this reading only.
double customer_opening_balance(DBFSERVER& customer) {
    if (!rt::is_access(customer, ::names::tables_common::CASHREG::field::OPBAL()))
        return tables::num(customer.get(::names::tables_common::CASHREG::field::OPBAL()));
    if (rt::is_instance_of(customer, ::names::tables_qx_masters::cls::C_CUMST()) &&
        !tables::attached(rt::access(customer, ::names::util::upper::ACCOUNT()))) {
        rt::Ref<DBFSERVER> accounts = tables::open_checked(::names::util::upper::ACCOUNT(), Value("AC_SR"), true);
        if (!accounts) return 0;
        rt::assign(customer, ::names::util::upper::ACCOUNT(), Value(accounts));
        const double balance = tables::num(rt::access(customer, ::names::tables_common::CASHREG::field::OPBAL()));
        rt::assign(customer, ::names::util::upper::ACCOUNT(), Value());
        tables::close_table(accounts);
        return balance;
    }
    return tables::num(rt::access(customer, ::names::tables_common::CASHREG::field::OPBAL()));
}

// The master's PARTYNAME after a seek of the code (not tested).
Value party_name(const Value& master, const Value& code) {
    if (!master.is_object()) return Value();
    rt::send(master, dbf::msg::SEEK(), {code});
    return rt::access(master, ::names::tables_kn_documents::TTRAN::field::PARTYNAME());
}

DBFSERVER* server_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The document key of the current note line: series, entry series, six digits.
std::string note_key(DBFSERVER& lines) {
    return rt::string_or_empty(lines.get(::names::tables_second_edition_sales::C_CNDTL::field::CNSERIES())) +
           rt::string_or_empty(lines.get(::names::tables_second_edition_sales::C_CNDTL::field::CDSSR())) +
           tables::six_digits(lines.get(::names::tables_second_edition_sales::C_CNDTL::field::CDSEQNO()));
}

bool in_document(DBFSERVER& lines, const std::string& key) { return !lines.eof() && note_key(lines) == key; }

std::string invoice_reference(DBFSERVER& lines) {
    return rt::string_or_empty(lines.get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVSSR())) +
           tables::six_digits(lines.get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVNO()));
}

}  // namespace qx_saleslookups

namespace second_edition {

Value master_patient_name(const Value& patients, const Value& patient) {
    if (!patients.is_object()) return patient;
    if (auto name = rt::try_send(patients, ::names::tables_second_edition_sales::msg::PATIENTNAME(), {patient}))
        return *name;
    // A patient master without a look-up of its own: the same rule here.
    const std::string p = rt::string_or_empty(patient);
    DBFSERVER* master = qx_saleslookups::server_of(patients);
    if (!is_patient_code(p) || !master || !master->seek(Value(p.substr(0, 5)), false)) return patient;
    return master->get(::names::tables_second_edition_sales::C_COUNT::field::PTNAME());
}

Value master_doctor_name(const Value& doctors, const Value& code, const Value& name) {
    if (!doctors.is_object()) return name;
    if (auto found = rt::try_send(doctors, ::names::tables_second_edition_sales::msg::SDOCTORNAME(), {code, name}))
        return *found;
    DBFSERVER* master = qx_saleslookups::server_of(doctors);
    if (rt::alltrim(rt::string_or_empty(code)) == "ZZZZZZZ" || !master || !master->seek(code, false)) return name;
    return master->get(::names::tables_second_edition_sales::C_NCHDR::field::DTNAME());
}

std::string patient_name_of(DBFSERVER& document, const Value& patients, Value& regno) {
    const std::string patient =
        rt::string_or_empty(document.get(::names::tables_second_edition_sales::C_NCHDR::field::PATIENT()));
    if (!is_patient_code(patient)) return patient;
    DBFSERVER* master = qx_saleslookups::server_of(patients);
    if (!master) return std::string();
    const long at = master->recno();
    master->seek(Value(patient.substr(0, 5)), false);
    std::string name = rt::string_or_empty(master->get(::names::tables_second_edition_sales::C_COUNT::field::PTNAME()));
    regno = master->get(::names::tables_second_edition_sales::C_NCHDR::field::REGNO());
    master->go_to(at);
    return name;
}

}  // namespace second_edition

// ---- Retail invoices and returns

std::string C_SIHDR::PATIENTNAME(const Value& patients, Value& regno) {
    return second_edition::patient_name_of(*this, patients, regno);
}

Value C_SIHDR::patient_name_call(rt::Args a) {
    Value regno = a[1];
    return Value(PATIENTNAME(a[0], regno));
}

Value SIHDR_PATIENT::VIEW_PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL,
                                               get(::names::tables_second_edition_sales::C_NCHDR::field::PATIENT()));
}

Value SIHDR_PATIENT::SPNAME() {
    return seek_field(SPMSTTBL, get(::names::tables_second_edition_sales::C_NCHDR::field::SPCD()),
                      ::names::tables_kn_documents::SPMAS::field::SPNAME());
}

Value SIHDR_PATIENT::SDOCTORNAME() {
    return second_edition::master_doctor_name(ODOCTOR,
                                              get(::names::tables_second_edition_sales::C_NCHDR::field::DTCD()),
                                              get(::names::tables_second_edition_sales::C_NCHDR::field::DTNAME()));
}

std::string C_SRHDR::PATIENTNAME(const Value& patients, Value& regno) {
    return second_edition::patient_name_of(*this, patients, regno);
}

Value C_SRHDR::patient_name_call(rt::Args a) {
    Value regno = a[1];
    return Value(PATIENTNAME(a[0], regno));
}

Value C_SRHDR::SPNAME() {
    return seek_field(SPMSTTBL, get(::names::tables_second_edition_sales::C_NCHDR::field::SPCD()),
                      ::names::tables_kn_documents::SPMAS::field::SPNAME());
}

Value SRHDR_PAT::PTNAME() {
    return second_edition::master_patient_name(PTMSTTBL,
                                               get(::names::tables_second_edition_sales::C_NCHDR::field::PATIENT()));
}

rt::Array C_SRHDR::SRETBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Sr", ::names::tables_second_edition_sales::C_SRHDR::field::SRSSR(), 4),
                    column("EntryNo.", ::names::tables_second_edition_sales::C_SRHDR::field::SRNO(), 8),
                    column("Date", ::names::tables_second_edition_sales::C_SRHDR::field::SRDATE(), 12),
                    column("Posting", ::names::tables_second_edition_sales::C_SRHDR::field::POSTFLAG(), 10),
                    column("Net Amount", ::names::tables_second_edition_sales::C_SRHDR::field::NETAMT(), 15),
                    column("SR", ::names::admin::field::SRSERIES(), 5),
                    column("Inv Sr", ::names::tables_second_edition_sales::C_SRHDR::field::SHSSR(), 6),
                    column("Inv No", ::names::tables_second_edition_sales::C_SRHDR::field::SHINVNO(), 12),
                    column("Ref.No.", ::names::tables_second_edition_sales::C_SRHDR::field::REFNO(), 8),
                    column("Ref.Date", ::names::tables_second_edition_sales::C_SRHDR::field::REFDATE(), 12),
                    column("OthAdj", ::names::tables_second_edition_sales::C_SRHDR::field::OTHADJ(), 9),
                    column("Cash Received", ::names::tables_second_edition_sales::C_SRHDR::field::CASHRECD(), 14),
                    column("Disc%", ::names::tables_second_edition_sales::C_SRHDR::field::DISCPR(), 10),
                    column("Discount", ::names::tables_second_edition_sales::C_SRHDR::field::DISCOUNT(), 12),
                    column("Round Off", ::names::tables_second_edition_sales::C_SRHDR::field::RNDDIFF(), 10),
                    column("Rcpt.No", ::names::tables_second_edition_sales::C_SRHDR::field::RCNO(), 8),
                    column("Bill Rate", ::names::tables_second_edition_sales::C_SRHDR::field::RATEFLAG(), 8),
                    column("Inc.%", ::names::tables_second_edition_sales::C_SRHDR::field::ADDPER(), 7),
                    column("Sales Person", ::names::tables_second_edition_sales::C_SRHDR::SPNAME(), 12),
                    column("User Id", ::names::tables_second_edition_sales::C_SRHDR::field::URCD(), 10),
                    column("Time", ::names::tables_second_edition_sales::C_SRHDR::field::SRTIME(), 7),
                    column("Mod.Date", ::names::tables_second_edition_sales::C_SRHDR::field::SRMODIFYDT(), 12),
                    column("Mod.Time", ::names::tables_second_edition_sales::C_SRHDR::field::SRMODIFYTM(), 10)})
        cols.add(c);
    return cols;
}

// ---- Wholesale and purchase invoices, wholesale returns

Value INVHDR_CUMST::PARTYNAME() {
    return qx_saleslookups::party_name(CUMSTTBL,
                                       rt::access(*this, ::names::tables_kn_documents::TTRAN::field::PARTYCD()));
}

Value PIHDR_SUPMST::PARTYNAME() {
    return qx_saleslookups::party_name(SUPMSTTBL,
                                       rt::access(*this, ::names::tables_kn_documents::TTRAN::field::PARTYCD()));
}

Value RETHDR_CUMST::PARTYNAME() {
    return qx_saleslookups::party_name(CUMSTTBL, get(::names::tables_second_edition_sales::C_INVHDR::field::CUCD()));
}

rt::Array RETURNHDRSERVER::GETBROWSERCOLS(const Value& type, const Value& purchase, const Value& with_name) {
    constexpr auto column = core::browse_column;
    const bool supplier_side = purchase.is_nil() || rt::is_true(purchase);
    const int kind = static_cast<int>(tables::num(type));
    const bool note = kind == 1 || kind == 2;
    rt::Array cols;
    // The notes (the supplier's side) and the returns name their own first
    // columns; the rest both headers have, under the same names.
    namespace cn = ::names::tables_second_edition_sales::C_CNHDR::field;
    namespace ret = ::names::tables_second_edition_sales::C_RETHDR::field;
    cols.add(column("Sr.", supplier_side ? cn::CNSSR() : ret::SRETSSR(), 8));
    cols.add(column(note ? "Cr/Dr No." : "Repl.No.", supplier_side ? cn::CNSEQNO() : ret::SRETSEQNO(), 10));
    cols.add(column("Date", supplier_side ? cn::CNDATE() : ret::SRETDATE(), 12));
    cols.add(column("Code", supplier_side ? cn::STOCKIST() : ret::CUCD(), 10));
    if (with_name.is_nil() || rt::is_true(with_name))
        cols.add(column("Name", ::names::tables_second_edition_sales::var::PARTYNAME(), 30));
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
    rt::send(*this, dbf::msg::SUSPENDNOTIFICATION());
    const long at = recno();
    std::string list;
    seek(Value(key), true);
    for (; qx_saleslookups::in_document(*this, key); skip(1)) {
        if (get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVNO()).is_empty()) {
            direct = true;
            continue;
        }
        const std::string ref = qx_saleslookups::invoice_reference(*this) + ",";
        if (list.find(ref) == std::string::npos) list += ref;
    }
    go_to(at);
    rt::send(*this, dbf::msg::RESETNOTIFICATION());
    if (!list.empty()) list.pop_back();
    mixed = Value(!list.empty() && direct);
    return list;
}

Value C_CNDTL::cdinvnodirect_call(rt::Args a) {
    Value mixed = a[3];
    return Value(CDINVNODIRECT(a[0], a[1], a[2], mixed));
}

rt::Array C_CNDTL::ALLCRDRNOARRAYOFINVOICE(const Value& type, const Value& series, const Value& number) {
    const std::string ssr = rt::string_or_empty(series), no = tables::six_digits(number);
    rt::Array keys;
    const Value order = rt::send(*this, dbf::msg::INDEXORD());
    const long at = recno();
    rt::send(*this, dbf::msg::SUSPENDNOTIFICATION());
    lib_setorder(Value("CD_SINO"));
    seek(Value(rt::string_or_empty(type) + ssr + no), false);
    for (;
         !eof() && rt::string_or_empty(get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVSTSR())) == "I" &&
         rt::string_or_empty(get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVSSR())) == ssr &&
         tables::six_digits(get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVNO())) == no;
         skip(1)) {
        const std::string key = qx_saleslookups::note_key(*this);
        bool held = false;
        for (size_t i = 1; i <= keys.size(); ++i) held = held || rt::string_or_empty(keys.get(i)) == key;
        if (!held) keys.add(Value(key));
    }
    rt::send(*this, dbf::msg::RESETNOTIFICATION());
    lib_setorder(order);
    go_to(at);
    return keys;
}

bool C_CNDTL::ISPENDING(const Value& series, const Value& entry_series, const Value& number, Value* mixed,
                        Value& list) {
    const std::string key =
        rt::string_or_empty(series) + rt::string_or_empty(entry_series) + tables::six_digits(number);
    bool direct = false, invoiced = false;
    rt::send(*this, dbf::msg::SUSPENDNOTIFICATION());
    const Value order = rt::send(*this, dbf::msg::INDEXORD());
    lib_setorder(Value("CD_NO"));
    std::string refs;
    seek(Value(key), false);
    for (; qx_saleslookups::in_document(*this, key); skip(1)) {
        if (get(::names::tables_second_edition_sales::C_CNDTL::field::CDINVNO()).is_empty()) {
            direct = true;
            if (!mixed) break;
            continue;
        }
        invoiced = true;
        refs += qx_saleslookups::invoice_reference(*this) + ",";
    }
    list = Value(refs);
    if (mixed) *mixed = Value(direct && invoiced);
    lib_setorder(order);
    rt::send(*this, dbf::msg::RESETNOTIFICATION());
    return direct;
}

Value C_CNDTL::ispending_call(rt::Args a) {
    Value mixed = a[3], list;
    return Value(ISPENDING(a[0], a[1], a[2], a[3].is_nil() ? nullptr : &mixed, list));
}

// ---- Receipts

Value C_RCDTL::PTNAME() {
    return second_edition::master_patient_name(
        PATMSTTBL,
        Value(rt::left(rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::PTCD())), 5)));
}

Value C_RCDTL::PTCUNAME() {
    const std::string sr = rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::SR()));
    const Value number(rt::string_or_empty(get(::names::tables_second_edition_sales::C_NCHDR::field::SRSSR())) +
                       tables::six_digits(get(::names::tables_second_edition_sales::C_NCHDR::field::SRNO())));
    if (tables::letter_in(sr, "SRO")) {
        if (sr == "S") {
            rt::send(SHTBL, dbf::msg::SEEK(), {number});
            if (auto* invoices = dynamic_cast<C_SIHDR*>(qx_saleslookups::server_of(SHTBL))) {
                Value regno;
                return Value(invoices->PATIENTNAME(PATMSTTBL, regno));
            }
            return SHTBL.is_object()
                       ? rt::send(SHTBL, ::names::tables_second_edition_sales::msg::PATIENTNAME(), {PATMSTTBL})
                       : Value();
        }
        return seek_field(
            PATMSTTBL,
            Value(rt::left(rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::PTCD())), 5)),
            ::names::tables_second_edition_sales::C_COUNT::field::PTNAME());
    }
    if (tables::letter_in(sr, "Io"))
        return seek_field(CUMSTTBL, get(::names::tables_second_edition_sales::C_RCDTL::field::PTCD()),
                          ::names::tables_common::CUSTOMER::field::CUNAME());
    return Value("Advance");
}

double C_RCDTL::RCDBILLAMT() {
    const std::string sr = rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::SR())),
                      ssr = rt::string_or_empty(get(::names::tables_second_edition_sales::C_NCHDR::field::SRSSR()));
    const std::string number =
        ssr + tables::six_digits(get(::names::tables_second_edition_sales::C_NCHDR::field::SRNO()));
    auto found = [](const Value& table, const Value& key) {
        DBFSERVER* s = qx_saleslookups::server_of(table);
        return s && s->seek(key, false) ? s : nullptr;
    };
    DBFSERVER* s = nullptr;
    if (sr == "S" && (s = found(SHTBL, Value(number))))
        return tables::num(s->get(::names::tables_second_edition_sales::C_CNHDR::field::NETAMT()));
    if (sr == "I" && (s = found(INVHDRTBL, Value(number))))
        return tables::num(s->get(::names::tables_second_edition_sales::C_CNHDR::field::NETAMT()));
    if (sr == "R" && (s = found(SRTBL, Value("R" + number))))
        return tables::num(s->get(::names::tables_second_edition_sales::C_CNHDR::field::NETAMT()));
    if (sr == "o" && (s = found(RETHDRTBL, Value("o" + number))))
        return tables::num(s->get(::names::tables_second_edition_sales::C_CNHDR::field::NETAMT()));
    if (sr == "A" && (s = found(ADVRCHTBL, get(::names::tables_second_edition_sales::C_NCHDR::field::SRNO()))))
        return tables::num(s->get(::names::tables_second_edition_sales::C_RCHDR::field::ADVAMT()));
    if (sr == "O" && ssr == "O" &&
        (s = found(PATMSTTBL,
                   Value(rt::left(
                       rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::PTCD())), 5)))))
        return -tables::num(s->get(::names::tables_common::CASHREG::field::OPBAL()));
    if (sr == "O" && ssr == "C" &&
        (s = found(CUMSTTBL, get(::names::tables_second_edition_sales::C_RCDTL::field::PTCD()))))
        return -qx_saleslookups::customer_opening_balance(*s);
    return 0;
}

double C_RCDTL::GETRCPTASON(const Value& type, const Value& series, const Value& number, const Value& date) {
    const std::string sr = rt::string_or_empty(type), ssr = rt::string_or_empty(series);
    const std::string no = tables::six_digits(number);
    const int32_t until = date.is_date() ? date.date_value() : 0;
    double total = 0;
    go_top();
    seek(Value(sr + ssr + no), false);
    for (; !eof() && rt::string_or_empty(get(::names::tables_second_edition_sales::C_RCDTL::field::SR())) == sr &&
           rt::string_or_empty(get(::names::tables_second_edition_sales::C_NCHDR::field::SRSSR())) == ssr &&
           tables::six_digits(get(::names::tables_second_edition_sales::C_NCHDR::field::SRNO())) == no;
         skip(1)) {
        const Value day = get(::names::tables_second_edition_sales::C_RCDTL::field::RCDATE());
        if ((day.is_date() ? day.date_value() : 0) <= until)
            total += tables::num(get(::names::tables_second_edition_sales::C_CNDTL::field::AMOUNT()));
    }
    return total;
}

// ---- Orders, proformas, issues not charged

rt::Array C_ORDHDR::SALESORDERBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Series", ::names::tables_second_edition_sales::C_ORDHDR::field::ORDSSR(), 10),
                    column("Entry No.", ::names::tables_second_edition_sales::C_ORDHDR::field::ORDSEQNO(), 10),
                    column("Date", ::names::tables_second_edition_sales::C_ORDHDR::field::ORDDATE(), 12),
                    column("Code", ::names::tables_second_edition_sales::C_ORDHDR::field::CUCD(), 10),
                    column("Name", ::names::tables_second_edition_sales::ORDHDR_CUMST::CUNAME(), 30),
                    column("Document Name", ::names::tables_second_edition_sales::C_ORDHDR::field::DOCNAME(), 18),
                    column("Address1", ::names::tables_second_edition_sales::C_ORDHDR::field::ADDR1(), 15),
                    column("Address2", ::names::tables_second_edition_sales::C_ORDHDR::field::ADDR2(), 15),
                    column("Ref.No.", ::names::tables_second_edition_sales::C_ORDHDR::field::REFNO(), 10),
                    column("Ref.Date", ::names::tables_second_edition_sales::C_ORDHDR::field::REFDATE(), 12),
                    column("Value by", ::names::tables_second_edition_sales::C_ORDHDR::field::RATEFLAG(), 12),
                    column("Add/Less", ::names::tables_second_edition_sales::C_ORDHDR::field::AL1TYPE(), 10),
                    column("Desc.", ::names::tables_second_edition_sales::C_ORDHDR::field::AL1DESC(), 15),
                    column("Amount", ::names::tables_second_edition_sales::C_ORDHDR::field::AL1AMT(), 10),
                    column(" %/Rs. ", ::names::tables_second_edition_sales::C_ORDHDR::field::AL1RSPER(), 8),
                    column("Add/Less", ::names::tables_second_edition_sales::C_ORDHDR::field::AL2TYPE(), 10),
                    column("Desc.", ::names::tables_second_edition_sales::C_ORDHDR::field::AL2DESC(), 15),
                    column("Amount", ::names::tables_second_edition_sales::C_ORDHDR::field::AL2AMT(), 10),
                    column(" %/Rs. ", ::names::tables_second_edition_sales::C_ORDHDR::field::AL2RSPER(), 8),
                    column("User Id", ::names::tables_second_edition_sales::C_ORDHDR::field::URCD(), 10)})
        cols.add(c);
    return cols;
}

Value ORDHDR_CUMST::CUNAME() {
    return seek_field(CUMSTTBL, get(::names::tables_second_edition_sales::C_INVHDR::field::CUCD()),
                      ::names::tables_common::CUSTOMER::field::CUNAME());
}

Value SALESORDERDETAIL_ORDDTL::PDNAME() {
    return field_of(PD1MSTTBL, ::names::tables_common::C_PDMST::field::PDNAME());
}
Value SALESORDERDETAIL_ORDDTL::PACKING() {
    return field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDPACKING());
}
int64_t SALESORDERDETAIL_ORDDTL::CURQTY1() {
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDCURQTY())));
}
int64_t SALESORDERDETAIL_ORDDTL::MINLEVEL() {
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDMINSTOCK())));
}
int64_t SALESORDERDETAIL_ORDDTL::MAXLEVEL() {
    return static_cast<int64_t>(tables::num(field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDMAXSTOCK())));
}

Value PERFORMAHDR_PATIENT::VIEW_PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL,
                                               get(::names::tables_second_edition_sales::C_NCHDR::field::PATIENT()));
}

Value PERFORMAHDR_PATIENT::SDOCTORNAME() {
    return second_edition::master_doctor_name(ODOCTOR,
                                              get(::names::tables_second_edition_sales::C_NCHDR::field::DTCD()),
                                              get(::names::tables_second_edition_sales::C_NCHDR::field::DTNAME()));
}

Value PERDETAILBROWSER_STOCK::PDNAME() {
    return seek_field(PD1MSTTBL, get(::names::tables_second_edition_sales::C_NCDTL::field::PDCD()),
                      ::names::tables_common::C_PDMST::field::PDNAME());
}

Value NCHDR_PATIENT::PATIENTNAME() {
    return second_edition::master_patient_name(PATMSTTBL,
                                               get(::names::tables_second_edition_sales::C_NCHDR::field::PATIENT()));
}
Value NCHDR_PATIENT::SPNAME() {
    return seek_field(SPMSTTBL, get(::names::tables_second_edition_sales::C_NCHDR::field::SPCD()),
                      ::names::tables_kn_documents::SPMAS::field::SPNAME());
}
Value NACDETAIL_NCDTL::NACPDNAME() { return field_of(PD1MSTTBL, ::names::tables_common::C_PDMST::field::PDNAME()); }
Value NACDETAIL_NCDTL::PACKING() { return field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDPACKING()); }

// ---- Counter cash lists

namespace qx_saleslookups {

// The invoice's key in SH_NO form: character 4 of INVNO, then characters 5
// to 10 padded on the left with "0" to six.
std::string cash_invoice_key(DBFSERVER& list) {
    const std::string no =
        rt::string_or_empty(list.get(::names::tables_second_edition_sales::CASHDTLC::field::INVNO()));
    return rt::substr(no, 4, 1) + rt::padl(rt::alltrim(rt::substr(no, 5, 6)), 6, '0');
}

// The token's key: characters 1 to 5 of INVNO and the two-character code of
// the number in characters 6 onwards.
std::string token_key(DBFSERVER& list) {
    const std::string no =
        rt::string_or_empty(list.get(::names::tables_second_edition_sales::CASHDTLC::field::INVNO()));
    const long n = std::clamp(static_cast<long>(std::atol(rt::alltrim(rt::substr(no, 6, 4)).c_str())), 0L, 16383L);
    return rt::left(no, 5) + std::string{static_cast<char>(128 + n / 128), static_cast<char>(128 + n % 128)};
}

}  // namespace qx_saleslookups

Value CASHDTLC::invoice_field(rt::Symbol field) {
    return seek_field(OINVHDR, Value(qx_saleslookups::cash_invoice_key(*this)), field);
}

Value CASHDTLC::PATIENTNAME() {
    if (!OINVHDR.is_object()) return Value();
    rt::send(OINVHDR, dbf::msg::SEEK(), {Value(qx_saleslookups::cash_invoice_key(*this))});
    return rt::access(OINVHDR, ::names::tables_second_edition_sales::msg::PATIENTNAME());
}

std::string CASHDTLC::SHINVNO() {
    return tables::six_digits_of_number(invoice_field(::names::tables_second_edition_sales::C_NCHDR::field::SHINVNO()));
}

Value CCASHDTL::token_field(rt::Symbol field) {
    return seek_field(OCOUNTHDR, Value(qx_saleslookups::token_key(*this)), field);
}
