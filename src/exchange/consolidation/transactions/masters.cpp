#include "exchange/consolidation/transactions/masters.h"

#include <functional>
#include <utility>
#include <vector>

#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"

namespace consolidation {

using rt::Value;

namespace {

namespace xcls = ::names::tables_exchange::cls;

// A source field's value; a text is cut to the work field's width.
Value cut(const Value& v, size_t width) {
    if (!v.is_string() || v.string_value().size() <= width) return v;
    return Value(std::string(v.string_value().substr(0, width)));
}

// One field of the work row from a field of a source row.
struct Copy {
    const char* target;
    std::function<Value()> value;
};

void put_all(DBFSERVER& work, const std::vector<Copy>& copies) {
    for (const Copy& c : copies) work.put(rt::Symbol(c.target), c.value());
}

Value field(DBFSERVER& t, const rt::Symbol& name) { return t.get(name); }

// A field of the customer's or the supplier's table: the two share these
// fields' names, which no declaration holds for both.
Value party_field(DBFSERVER& t, const char* name) { return t.get(rt::Symbol(name)); }

// The common course of an export: the work table emptied, each source row
// that passes `keep` shown and written by `write`.
std::string walk(rt::Symbol work_cls, DBFSERVER& source, const std::function<bool()>& keep,
                 const std::function<std::string()>& progress,
                 const std::function<bool(DBFSERVER& work, std::string& problem)>& write, bool clear_status) {
    std::string problem;
    rt::Ref<DBFSERVER> work = emptied_work_table(work_cls, problem);
    if (!work) return problem;
    tables::ClosedAtEnd closed{&work};
    for (source.go_top(); !source.eof(); source.skip(1)) {
        if (keep && !keep()) continue;
        show_status(progress());
        if (!write(*work, problem)) return problem;
    }
    work->commit();
    if (clear_status) show_status("");
    return {};
}

}  // namespace

bool EXPORT_ACOPBAL(DBFSERVER& schedules, DBFSERVER& accounts, DBFSERVER& t2, const std::string& branch) {
    const Value balance = field(accounts, ACCOUNT::Fld::ACOPBAL());
    if (!balance.is_number() || balance.number_value() == 0) return true;
    std::string problem;
    if (!append_row(t2, rt::rtrim(rt::string_or_text(field(accounts, ACCOUNT::Fld::ACISNO()))), problem)) return true;
    t2.put(T2::Fld::C(), Value("Op00001"));
    t2.put(T2::Fld::D(), opening_date());
    t2.put(T2::Fld::Z(), Value(branch));
    t2.put(T2::Fld::T(), field(accounts, ACCOUNT::Fld::ACISNO()));
    t2.put(T2::Fld::N(), cut(field(accounts, ACCOUNT::Fld::ACNAME()), 30));
    t2.put(T2::Fld::A(), balance);
    t2.put(T2::Fld::S(), field(schedules, SCHEDULE::Fld::SCNAME()));
    commit_row(t2);
    return true;
}

bool INSERTDOB(DBFSERVER& m4, DBFSERVER& doctors) {
    std::string text;
    const Value born = field(doctors, C_DOCTOR::Fld::DATEOFB()), married = field(doctors, C_DOCTOR::Fld::DATEOFMA());
    if (born.is_date() && born.date_value() != 0) text = rt::alltrim("DOB " + rt::dtoc(born.date_value()));
    if (married.is_date() && married.date_value() != 0) text += rt::alltrim("DMA " + rt::dtoc(married.date_value()));
    m4.put(M4::Fld::G(), Value(text));
    return true;
}

std::string EXPORT_ACCOUNT(const Value& last_day) {
    namespace acls = ::names::tables_accounts::cls;
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> t2 = emptied_work_table(xcls::T2(), problem);
    if (!t2) return problem;
    rt::Ref<DBFSERVER> accounts = source_table(acls::ACCOUNT(), problem);
    rt::Ref<DBFSERVER> schedules = accounts ? related_table(acls::SCHEDULE(), "SC_SR", problem) : nullptr;
    rt::Ref<DBFSERVER> addresses = schedules ? related_table(acls::ACADDRES(), "ACADD_SR", problem) : nullptr;
    tables::ClosedAtEnd closed{&t2, &accounts, &schedules, &addresses};
    if (!addresses) return problem;
    DBFSERVER &a = *accounts, &s = *schedules, &ad = *addresses;
    return walk(
        xcls::M1(), a, {}, [&] { return "Generating Account " + rt::string_or_text(field(a, ACCOUNT::Fld::ACISNO())); },
        [&](DBFSERVER& m1, std::string& why) {
            follow(s, field(a, ACCOUNT::Fld::ACSCISNO()));
            follow(ad, field(a, ACCOUNT::Fld::ACISNO()));
            if (!append_row(m1, rt::rtrim(rt::string_or_text(field(a, ACCOUNT::Fld::ACISNO()))), why)) return false;
            put_all(m1, {{"Z", [&] { return Value(branch); }},
                         {"D", [&] { return last_day; }},
                         {"C", [&] { return field(a, ACCOUNT::Fld::ACISNO()); }},
                         {"N", [&] { return field(a, ACCOUNT::Fld::ACNAME()); }},
                         {"G", [&] { return field(s, SCHEDULE::Fld::SCNAME()); }},
                         {"A1", [&] { return field(a, ACCOUNT::Fld::ACSTATION()); }},
                         {"A2", [&] { return field(a, ACCOUNT::Fld::ACOPBAL()); }},
                         {"A3", [&] { return field(a, ACCOUNT::Fld::ACCURBAL()); }},
                         {"A4", [&] { return field(a, ACCOUNT::Fld::ACSCISNO()); }},
                         {"A6", [&] { return field(a, ACCOUNT::Fld::ACCREDITDY()); }},
                         {"A7", [&] { return cut(field(a, ACCOUNT::Fld::ACPNAME()), 30); }},
                         {"A8", [&] { return field(ad, ACADDRES::Fld::ACADDRESS1()); }},
                         {"A9", [&] { return field(ad, ACADDRES::Fld::ACADDRESS2()); }},
                         {"C1", [&] { return field(ad, ACADDRES::Fld::ACADDRESS3()); }},
                         {"C3", [&] { return field(ad, ACADDRES::Fld::ACPINCODE()); }},
                         {"C4", [&] { return field(ad, ACADDRES::Fld::ACLOCNAME()); }},
                         {"C5", [&] { return field(ad, ACADDRES::Fld::ACPHONE1()); }},
                         {"C6", [&] { return field(ad, ACADDRES::Fld::ACPHONE2()); }},
                         {"C7", [&] { return field(ad, ACADDRES::Fld::ACMOBILE()); }},
                         {"C8", [&] { return field(ad, ACADDRES::Fld::ACFAX()); }},
                         {"C9", [&] { return field(ad, ACADDRES::Fld::ACPAGER()); }},
                         {"D1", [&] { return field(ad, ACADDRES::Fld::ACEMAIL()); }},
                         {"D2", [&] { return field(ad, ACADDRES::Fld::ACWEB()); }},
                         {"D3", [&] { return field(ad, ACADDRES::Fld::ACREMARK()); }},
                         {"D4", [&] { return field(ad, ACADDRES::Fld::ACTIN()); }},
                         {"D5", [&] { return field(ad, ACADDRES::Fld::ACTINDT()); }},
                         {"D6", [&] { return field(ad, ACADDRES::Fld::ACCSTNO()); }},
                         {"D7", [&] { return field(ad, ACADDRES::Fld::ACPAN()); }}});
            commit_row(m1);
            EXPORT_ACOPBAL(s, a, *t2, branch);
            return true;
        },
        false);
}

std::string EXPORT_DOCTOR(const Value& last_day) {
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> doctors = source_table(::names::tables_qx_masters::cls::C_DOCTOR(), problem);
    tables::ClosedAtEnd closed{&doctors};
    if (!doctors) return problem;
    DBFSERVER& d = *doctors;
    return walk(
        xcls::M4(), d, {}, [&] { return "Generating Doctor " + rt::string_or_text(field(d, C_DOCTOR::Fld::DTCD())); },
        [&](DBFSERVER& m4, std::string& why) {
            if (!append_row(m4, rt::rtrim(rt::string_or_text(field(d, C_DOCTOR::Fld::DTCD()))), why)) return false;
            m4.put(M4::Fld::Z(), Value(branch));
            m4.put(M4::Fld::C(), field(d, C_DOCTOR::Fld::DTCD()));
            m4.put(M4::Fld::N(), field(d, C_DOCTOR::Fld::DTNAME()));
            m4.put(M4::Fld::D(), last_day);
            INSERTDOB(m4, d);
            commit_row(m4);
            return true;
        },
        false);
}

namespace {

// Customers and vendors: the same columns from fields of two names.
struct PartyFields {
    const char *code, *name, *status, *day, *label;
};

std::string export_parties(rt::Symbol cls, const char* file, const PartyFields& pf, const Value& last_day) {
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> parties = source_table(cls, problem, Value(file));
    tables::ClosedAtEnd closed{&parties};
    if (!parties) return problem;
    DBFSERVER& p = *parties;
    return walk(
        xcls::M6(), p, {},
        [&] { return std::string("Generating ") + pf.label + " " + rt::string_or_text(party_field(p, pf.name)); },
        [&](DBFSERVER& m6, std::string& why) {
            if (!append_row(m6, rt::rtrim(rt::string_or_text(party_field(p, pf.code))), why)) return false;
            put_all(m6, {{"Z", [&] { return Value(branch); }},
                         {"C", [&] { return party_field(p, pf.code); }},
                         {"D", [&] { return last_day; }},
                         {"N", [&] { return cut(party_field(p, pf.name), 35); }},
                         {"A", [&] { return party_field(p, "ADDRESS1"); }},
                         {"B", [&] { return party_field(p, "ADDRESS2"); }},
                         {"F", [&] { return party_field(p, "ADDRESS3"); }},
                         {"S", [&] { return party_field(p, "STATION"); }},
                         {"P", [&] { return party_field(p, "PHONE"); }},
                         {"I", [&] { return party_field(p, "ACISNO"); }},
                         {"T", [&] { return party_field(p, "CREDITDAY"); }},
                         {"L", [&] { return cut(party_field(p, "DLNO"), 25); }},
                         {"O", [&] { return party_field(p, "PAGERNO"); }},
                         {"M", [&] { return cut(party_field(p, "MOBILENO"), 20); }},
                         {"E", [&] { return cut(party_field(p, "EMAIL"), 50); }},
                         {"G", [&] { return party_field(p, pf.status); }},
                         {"H", [&] { return party_field(p, "CSTNO"); }},
                         {"J", [&] { return party_field(p, "STNO"); }},
                         {"K", [&] { return party_field(p, "STDT"); }},
                         {"R", [&] { return flag(party_field(p, "RNDOFF")); }},
                         {"Q", [&] { return party_field(p, pf.day); }}});
            commit_row(m6);
            return true;
        },
        true);
}

}  // namespace

std::string EXPORT_CUSTOMER(const Value& last_day) {
    return export_parties(::names::tables_qx_masters::cls::C_CUMST(), "Customer",
                          {"CUCD", "CUNAME", "CUSTATUS", "CUDAY", "Customer"}, last_day);
}

std::string EXPORT_VENDOR(const Value& last_day) {
    return export_parties(::names::tables_qx_masters::cls::C_SUPMST(), "Supplier",
                          {"SUPCD", "SUNAME", "SUPSTATUS", "SUPDAY", "Vendor"}, last_day);
}

std::string EXPORT_PATIENT(const Value& last_day) {
    namespace q = ::names::tables_qx_masters::cls;
    const std::string branch = branch_id();
    std::string problem;
    // The patients in the order their table opens in.
    rt::Ref<DBFSERVER> patients = source_table(q::C_PATMST(), problem, Value(), Value());
    rt::Ref<DBFSERVER> categories = patients ? related_table(q::C_PATCAT(), "CAT_CD", problem) : nullptr;
    tables::ClosedAtEnd closed{&patients, &categories};
    if (!categories) return problem;
    DBFSERVER &p = *patients, &c = *categories;
    const std::string own = rt::alltrim(branch);
    return walk(
        xcls::M2(), p, [&] { return rt::alltrim(rt::string_or_text(field(p, C_PATMST::Fld::BRANCHID()))) == own; },
        [&] { return "Generating Patient " + rt::string_or_text(field(p, C_PATMST::Fld::PTNAME())); },
        [&](DBFSERVER& m2, std::string& why) {
            follow(c, field(p, C_PATMST::Fld::CATEGORY()));
            if (!append_row(m2, rt::rtrim(rt::string_or_text(field(p, C_PATMST::Fld::REGNO()))), why)) return false;
            const std::string address = rt::alltrim(rt::string_or_text(field(p, C_PATMST::Fld::ADDRESS1()))) + " " +
                                        rt::alltrim(rt::string_or_text(field(p, C_PATMST::Fld::ADDRESS2()))) + " " +
                                        rt::alltrim(rt::string_or_text(field(p, C_PATMST::Fld::ADDRESS3())));
            put_all(m2, {{"Z", [&] { return Value(branch); }},
                         {"C", [&] { return field(p, C_PATMST::Fld::REGNO()); }},
                         {"D", [&] { return last_day; }},
                         {"N", [&] { return field(p, C_PATMST::Fld::PTNAME()); }},
                         {"Y", [&] { return field(c, C_PATCAT::Fld::CATNAME()); }},
                         {"I", [&] { return field(p, C_PATMST::Fld::ISSUEDT()); }},
                         {"E", [&] { return field(p, C_PATMST::Fld::EXPIRYDT()); }},
                         {"O", [&] { return field(p, C_PATMST::Fld::DISCOUNT()); }},
                         {"B", [&] { return field(p, C_PATMST::Fld::OPBAL()); }},
                         {"A", [&] { return cut(Value(address), 90); }},
                         {"H", [&] { return field(p, C_PATMST::Fld::DATEOFB()); }},
                         {"P", [&] { return field(p, C_PATMST::Fld::ACISNO()); }},
                         {"A1", [&] { return field(p, C_PATMST::Fld::PHONE()); }},
                         {"A2", [&] { return field(p, C_PATMST::Fld::DTCD()); }},
                         {"A3", [&] { return field(p, C_PATMST::Fld::CURBAL()); }},
                         {"A4", [&] { return field(p, C_PATMST::Fld::DUEOPBAL()); }},
                         {"A5", [&] { return field(p, C_PATMST::Fld::RATEFLAG()); }},
                         {"A6", [&] { return field(p, C_PATMST::Fld::ADDPER()); }},
                         {"A7", [&] { return field(p, C_PATMST::Fld::PTSTATUS()); }},
                         {"A8", [&] { return cut(field(p, C_PATMST::Fld::MOBILENO()), 12); }},
                         {"A9", [&] { return cut(field(p, C_PATMST::Fld::EMAIL()), 50); }},
                         {"B1", [&] { return field(p, C_PATMST::Fld::CASHCR()); }},
                         {"B2", [&] { return field(p, C_PATMST::Fld::REMARK()); }},
                         {"S", [&] { return field(p, C_PATMST::Fld::DATEOFMA()); }}});
            commit_row(m2);
            return true;
        },
        true);
}

std::string EXPORT_TAX(const Value& last_day) {
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> taxes = source_table(::names::tables_common::cls::TAXTYPE(), problem);
    tables::ClosedAtEnd closed{&taxes};
    if (!taxes) return problem;
    DBFSERVER& t = *taxes;
    return walk(
        xcls::T3(), t, {}, [&] { return "Generating Tax " + rt::string_or_text(field(t, TAXTYPE::Fld::TXSEQNO())); },
        [&](DBFSERVER& t3, std::string& why) {
            if (!append_row(t3, rt::rtrim(rt::string_or_text(field(t, TAXTYPE::Fld::TXSEQNO()))), why)) return false;
            const Value rate = field(t, TAXTYPE::Fld::TXRSTRATE());
            put_all(t3, {{"Z", [&] { return Value(branch); }},
                         {"D", [&] { return last_day; }},
                         {"A1", [&] { return field(t, TAXTYPE::Fld::TXSEQNO()); }},
                         {"A2", [&] { return field(t, TAXTYPE::Fld::TXDESC()); }},
                         {"A3", [&] { return field(t, TAXTYPE::Fld::TXFLAG()); }},
                         {"A4", [&] { return field(t, TAXTYPE::Fld::TXPOSTAC()); }},
                         {"A5", [&] { return field(t, TAXTYPE::Fld::TXTAXAC()); }},
                         {"A6",
                          [&] {
                              return rate.is_number() ? Value::number(rt::round_half_away(rate.number_value(), 2), 2)
                                                      : rate;
                          }},
                         {"A7", [&] { return field(t, TAXTYPE::Fld::TXSCHRG()); }},
                         {"A8", [&] { return field(t, TAXTYPE::Fld::TXSCHAC()); }},
                         {"A9", [&] { return field(t, TAXTYPE::Fld::TXABTRATE()); }},
                         {"B1", [&] { return field(t, TAXTYPE::Fld::TXABTFLAG()); }},
                         {"B2", [&] { return cut(field(t, TAXTYPE::Fld::TXABTDESC()), 10); }},
                         {"B3", [&] { return flag(field(t, TAXTYPE::Fld::TXBEFOREDS())); }},
                         {"B4", [&] { return flag(field(t, TAXTYPE::Fld::TXMRPFLAG())); }},
                         {"B5", [&] { return flag(field(t, TAXTYPE::Fld::TXLTEFLAG())); }},
                         {"B6", [&] { return flag(field(t, TAXTYPE::Fld::TXFQTYFLAG())); }},
                         {"B7", [&] { return flag(field(t, TAXTYPE::Fld::TXICFQFLAG())); }},
                         {"B8", [&] { return flag(field(t, TAXTYPE::Fld::TXFQGVFLAG())); }},
                         {"B9", [&] { return field(t, TAXTYPE::Fld::TXINCL()); }},
                         {"C1", [&] { return flag(field(t, TAXTYPE::Fld::TXINCLLTE())); }},
                         {"C2", [&] { return field(t, TAXTYPE::Fld::ABATERT()); }},
                         {"C3", [&] { return field(t, TAXTYPE::Fld::TXPROMORT()); }},
                         {"C4", [&] { return flag(field(t, TAXTYPE::Fld::TXCSTFLAG())); }},
                         {"C5", [&] { return field(t, TAXTYPE::Fld::TXFORM()); }},
                         {"C6", [&] { return field(t, TAXTYPE::Fld::TXITEMDESC()); }},
                         {"C7", [&] { return field(t, TAXTYPE::Fld::TXSCHNO()); }},
                         {"C8", [&] { return field(t, TAXTYPE::Fld::TXSCHSRNO()); }},
                         {"C9", [&] { return flag(field(t, TAXTYPE::Fld::TXVATINCL())); }}});
            commit_row(t3);
            return true;
        },
        true);
}

}  // namespace consolidation
