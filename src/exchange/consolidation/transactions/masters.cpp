#include "exchange/consolidation/transactions/masters.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/tabletools.h"
#include "core/walk.h"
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
#include "tables/qx-masters/party.names.h"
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
    rt::Symbol target;
    std::function<Value()> value;
};

void put_all(DBFSERVER& work, const std::vector<Copy>& copies) {
    for (const Copy& c : copies) work.put(c.target, c.value());
}

Value field(DBFSERVER& t, const rt::Symbol& name) { return t.get(name); }

// A field of the customer's or the supplier's table: the two share these
// fields' names (written by the customer's constants).
Value party_field(DBFSERVER& t, const rt::Symbol& name) { return t.get(name); }

// The common course of an export: the work table emptied, each source row
// that passes `keep` shown and written by `write`.
std::string walk(rt::Symbol work_cls, DBFSERVER& source, const std::function<bool()>& keep,
                 const std::function<std::string()>& progress,
                 const std::function<bool(DBFSERVER& work, std::string& problem)>& write, bool clear_status) {
    std::string problem;
    rt::Ref<DBFSERVER> work = emptied_work_table(work_cls, problem);
    if (!work) return problem;
    tables::ClosedAtEnd closed{&work};
    core::Walk w(source);
    for (; w.on(); w.next()) {
        if (keep && !keep()) continue;
        show_status(progress());
        if (!write(*work, problem)) return problem;
    }
    if (w.failed()) return core::unfit_index_text(source);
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
    rt::Ref<DBFSERVER> schedules =
        accounts ? related_table(acls::SCHEDULE(), SCHEDULE::Tag::SC_SR(), problem) : nullptr;
    rt::Ref<DBFSERVER> addresses =
        schedules ? related_table(acls::ACADDRES(), ACADDRES::Tag::ACADD_SR(), problem) : nullptr;
    tables::ClosedAtEnd closed{&t2, &accounts, &schedules, &addresses};
    if (!addresses) return problem;
    DBFSERVER &a = *accounts, &s = *schedules, &ad = *addresses;
    return walk(
        xcls::M1(), a, {}, [&] { return "Generating Account " + rt::string_or_text(field(a, ACCOUNT::Fld::ACISNO())); },
        [&](DBFSERVER& m1, std::string& why) {
            follow(s, field(a, ACCOUNT::Fld::ACSCISNO()));
            follow(ad, field(a, ACCOUNT::Fld::ACISNO()));
            if (!append_row(m1, rt::rtrim(rt::string_or_text(field(a, ACCOUNT::Fld::ACISNO()))), why)) return false;
            put_all(m1, {{M1::Fld::Z(), [&] { return Value(branch); }},
                         {M1::Fld::D(), [&] { return last_day; }},
                         {M1::Fld::C(), [&] { return field(a, ACCOUNT::Fld::ACISNO()); }},
                         {M1::Fld::N(), [&] { return field(a, ACCOUNT::Fld::ACNAME()); }},
                         {M1::Fld::G(), [&] { return field(s, SCHEDULE::Fld::SCNAME()); }},
                         {M1::Fld::A1(), [&] { return field(a, ACCOUNT::Fld::ACSTATION()); }},
                         {M1::Fld::A2(), [&] { return field(a, ACCOUNT::Fld::ACOPBAL()); }},
                         {M1::Fld::A3(), [&] { return field(a, ACCOUNT::Fld::ACCURBAL()); }},
                         {M1::Fld::A4(), [&] { return field(a, ACCOUNT::Fld::ACSCISNO()); }},
                         {M1::Fld::A6(), [&] { return field(a, ACCOUNT::Fld::ACCREDITDY()); }},
                         {M1::Fld::A7(), [&] { return cut(field(a, ACCOUNT::Fld::ACPNAME()), 30); }},
                         {M1::Fld::A8(), [&] { return field(ad, ACADDRES::Fld::ACADDRESS1()); }},
                         {M1::Fld::A9(), [&] { return field(ad, ACADDRES::Fld::ACADDRESS2()); }},
                         {M1::Fld::C1(), [&] { return field(ad, ACADDRES::Fld::ACADDRESS3()); }},
                         {M1::Fld::C3(), [&] { return field(ad, ACADDRES::Fld::ACPINCODE()); }},
                         {M1::Fld::C4(), [&] { return field(ad, ACADDRES::Fld::ACLOCNAME()); }},
                         {M1::Fld::C5(), [&] { return field(ad, ACADDRES::Fld::ACPHONE1()); }},
                         {M1::Fld::C6(), [&] { return field(ad, ACADDRES::Fld::ACPHONE2()); }},
                         {M1::Fld::C7(), [&] { return field(ad, ACADDRES::Fld::ACMOBILE()); }},
                         {M1::Fld::C8(), [&] { return field(ad, ACADDRES::Fld::ACFAX()); }},
                         {M1::Fld::C9(), [&] { return field(ad, ACADDRES::Fld::ACPAGER()); }},
                         {M1::Fld::D1(), [&] { return field(ad, ACADDRES::Fld::ACEMAIL()); }},
                         {M1::Fld::D2(), [&] { return field(ad, ACADDRES::Fld::ACWEB()); }},
                         {M1::Fld::D3(), [&] { return field(ad, ACADDRES::Fld::ACREMARK()); }},
                         {M1::Fld::D4(), [&] { return field(ad, ACADDRES::Fld::ACTIN()); }},
                         {M1::Fld::D5(), [&] { return field(ad, ACADDRES::Fld::ACTINDT()); }},
                         {M1::Fld::D6(), [&] { return field(ad, ACADDRES::Fld::ACCSTNO()); }},
                         {M1::Fld::D7(), [&] { return field(ad, ACADDRES::Fld::ACPAN()); }}});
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
    const rt::Symbol &code, &name, &status, &day;
    const char* label;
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
            put_all(m6, {{M6::Fld::Z(), [&] { return Value(branch); }},
                         {M6::Fld::C(), [&] { return party_field(p, pf.code); }},
                         {M6::Fld::D(), [&] { return last_day; }},
                         {M6::Fld::N(), [&] { return cut(party_field(p, pf.name), 35); }},
                         {M6::Fld::A(), [&] { return party_field(p, PARTYMAST::Fld::ADDRESS1()); }},
                         {M6::Fld::B(), [&] { return party_field(p, PARTYMAST::Fld::ADDRESS2()); }},
                         {M6::Fld::F(), [&] { return party_field(p, PARTYMAST::Fld::ADDRESS3()); }},
                         {M6::Fld::S(), [&] { return party_field(p, PARTYMAST::Fld::STATION()); }},
                         {M6::Fld::P(), [&] { return party_field(p, PARTYMAST::Fld::PHONE()); }},
                         {M6::Fld::I(), [&] { return party_field(p, PARTYMAST::Fld::ACISNO()); }},
                         {M6::Fld::T(), [&] { return party_field(p, PARTYMAST::Fld::CREDITDAY()); }},
                         {M6::Fld::L(), [&] { return cut(party_field(p, PARTYMAST::Fld::DLNO()), 25); }},
                         {M6::Fld::O(), [&] { return party_field(p, PARTYMAST::Fld::PAGERNO()); }},
                         {M6::Fld::M(), [&] { return cut(party_field(p, PARTYMAST::Fld::MOBILENO()), 20); }},
                         {M6::Fld::E(), [&] { return cut(party_field(p, PARTYMAST::Fld::EMAIL()), 50); }},
                         {M6::Fld::G(), [&] { return party_field(p, pf.status); }},
                         {M6::Fld::H(), [&] { return party_field(p, PARTYMAST::Fld::CSTNO()); }},
                         {M6::Fld::J(), [&] { return party_field(p, PARTYMAST::Fld::STNO()); }},
                         {M6::Fld::K(), [&] { return party_field(p, PARTYMAST::Fld::STDT()); }},
                         {M6::Fld::R(), [&] { return flag(party_field(p, PARTYMAST::Fld::RNDOFF())); }},
                         {M6::Fld::Q(), [&] { return party_field(p, pf.day); }}});
            commit_row(m6);
            return true;
        },
        true);
}

}  // namespace

std::string EXPORT_CUSTOMER(const Value& last_day) {
    return export_parties(
        ::names::tables_qx_masters::cls::C_CUMST(), "Customer",
        {C_CUMST::Fld::CUCD(), C_CUMST::Fld::CUNAME(), C_CUMST::Fld::CUSTATUS(), C_CUMST::Fld::CUDAY(), "Customer"},
        last_day);
}

std::string EXPORT_VENDOR(const Value& last_day) {
    return export_parties(::names::tables_qx_masters::cls::C_SUPMST(), "Supplier",
                          {C_SUPMST::Fld::SUPCD(), C_SUPMST::Fld::SUNAME(), C_SUPMST::Fld::SUPSTATUS(),
                           C_SUPMST::Fld::SUPDAY(), "Vendor"},
                          last_day);
}

std::string EXPORT_PATIENT(const Value& last_day) {
    namespace q = ::names::tables_qx_masters::cls;
    const std::string branch = branch_id();
    std::string problem;
    // The patients in the order their table opens in.
    rt::Ref<DBFSERVER> patients = source_table(q::C_PATMST(), problem, Value(), Value());
    rt::Ref<DBFSERVER> categories = patients ? related_table(q::C_PATCAT(), C_PATCAT::Tag::CAT_CD(), problem) : nullptr;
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
            put_all(m2, {{M2::Fld::Z(), [&] { return Value(branch); }},
                         {M2::Fld::C(), [&] { return field(p, C_PATMST::Fld::REGNO()); }},
                         {M2::Fld::D(), [&] { return last_day; }},
                         {M2::Fld::N(), [&] { return field(p, C_PATMST::Fld::PTNAME()); }},
                         {M2::Fld::Y(), [&] { return field(c, C_PATCAT::Fld::CATNAME()); }},
                         {M2::Fld::I(), [&] { return field(p, C_PATMST::Fld::ISSUEDT()); }},
                         {M2::Fld::E(), [&] { return field(p, C_PATMST::Fld::EXPIRYDT()); }},
                         {M2::Fld::O(), [&] { return field(p, C_PATMST::Fld::DISCOUNT()); }},
                         {M2::Fld::B(), [&] { return field(p, C_PATMST::Fld::OPBAL()); }},
                         {M2::Fld::A(), [&] { return cut(Value(address), 90); }},
                         {M2::Fld::H(), [&] { return field(p, C_PATMST::Fld::DATEOFB()); }},
                         {M2::Fld::P(), [&] { return field(p, C_PATMST::Fld::ACISNO()); }},
                         {M2::Fld::A1(), [&] { return field(p, C_PATMST::Fld::PHONE()); }},
                         {M2::Fld::A2(), [&] { return field(p, C_PATMST::Fld::DTCD()); }},
                         {M2::Fld::A3(), [&] { return field(p, C_PATMST::Fld::CURBAL()); }},
                         {M2::Fld::A4(), [&] { return field(p, C_PATMST::Fld::DUEOPBAL()); }},
                         {M2::Fld::A5(), [&] { return field(p, C_PATMST::Fld::RATEFLAG()); }},
                         {M2::Fld::A6(), [&] { return field(p, C_PATMST::Fld::ADDPER()); }},
                         {M2::Fld::A7(), [&] { return field(p, C_PATMST::Fld::PTSTATUS()); }},
                         {M2::Fld::A8(), [&] { return cut(field(p, C_PATMST::Fld::MOBILENO()), 12); }},
                         {M2::Fld::A9(), [&] { return cut(field(p, C_PATMST::Fld::EMAIL()), 50); }},
                         {M2::Fld::B1(), [&] { return field(p, C_PATMST::Fld::CASHCR()); }},
                         {M2::Fld::B2(), [&] { return field(p, C_PATMST::Fld::REMARK()); }},
                         {M2::Fld::S(), [&] { return field(p, C_PATMST::Fld::DATEOFMA()); }}});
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
            put_all(t3, {{T3::Fld::Z(), [&] { return Value(branch); }},
                         {T3::Fld::D(), [&] { return last_day; }},
                         {T3::Fld::A1(), [&] { return field(t, TAXTYPE::Fld::TXSEQNO()); }},
                         {T3::Fld::A2(), [&] { return field(t, TAXTYPE::Fld::TXDESC()); }},
                         {T3::Fld::A3(), [&] { return field(t, TAXTYPE::Fld::TXFLAG()); }},
                         {T3::Fld::A4(), [&] { return field(t, TAXTYPE::Fld::TXPOSTAC()); }},
                         {T3::Fld::A5(), [&] { return field(t, TAXTYPE::Fld::TXTAXAC()); }},
                         {T3::Fld::A6(),
                          [&] {
                              return rate.is_number() ? Value::number(rt::round_half_away(rate.number_value(), 2), 2)
                                                      : rate;
                          }},
                         {T3::Fld::A7(), [&] { return field(t, TAXTYPE::Fld::TXSCHRG()); }},
                         {T3::Fld::A8(), [&] { return field(t, TAXTYPE::Fld::TXSCHAC()); }},
                         {T3::Fld::A9(), [&] { return field(t, TAXTYPE::Fld::TXABTRATE()); }},
                         {T3::Fld::B1(), [&] { return field(t, TAXTYPE::Fld::TXABTFLAG()); }},
                         {T3::Fld::B2(), [&] { return cut(field(t, TAXTYPE::Fld::TXABTDESC()), 10); }},
                         {T3::Fld::B3(), [&] { return flag(field(t, TAXTYPE::Fld::TXBEFOREDS())); }},
                         {T3::Fld::B4(), [&] { return flag(field(t, TAXTYPE::Fld::TXMRPFLAG())); }},
                         {T3::Fld::B5(), [&] { return flag(field(t, TAXTYPE::Fld::TXLTEFLAG())); }},
                         {T3::Fld::B6(), [&] { return flag(field(t, TAXTYPE::Fld::TXFQTYFLAG())); }},
                         {T3::Fld::B7(), [&] { return flag(field(t, TAXTYPE::Fld::TXICFQFLAG())); }},
                         {T3::Fld::B8(), [&] { return flag(field(t, TAXTYPE::Fld::TXFQGVFLAG())); }},
                         {T3::Fld::B9(), [&] { return field(t, TAXTYPE::Fld::TXINCL()); }},
                         {T3::Fld::C1(), [&] { return flag(field(t, TAXTYPE::Fld::TXINCLLTE())); }},
                         {T3::Fld::C2(), [&] { return field(t, TAXTYPE::Fld::ABATERT()); }},
                         {T3::Fld::C3(), [&] { return field(t, TAXTYPE::Fld::TXPROMORT()); }},
                         {T3::Fld::C4(), [&] { return flag(field(t, TAXTYPE::Fld::TXCSTFLAG())); }},
                         {T3::Fld::C5(), [&] { return field(t, TAXTYPE::Fld::TXFORM()); }},
                         {T3::Fld::C6(), [&] { return field(t, TAXTYPE::Fld::TXITEMDESC()); }},
                         {T3::Fld::C7(), [&] { return field(t, TAXTYPE::Fld::TXSCHNO()); }},
                         {T3::Fld::C8(), [&] { return field(t, TAXTYPE::Fld::TXSCHSRNO()); }},
                         {T3::Fld::C9(), [&] { return flag(field(t, TAXTYPE::Fld::TXVATINCL())); }}});
            commit_row(t3);
            return true;
        },
        true);
}

}  // namespace consolidation
