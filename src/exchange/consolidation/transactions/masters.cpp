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
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"
#include "tables/qx-masters/names.cls.h"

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

Value field(DBFSERVER& t, const char* name) { return t.get(rt::Symbol(name)); }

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
    const Value balance = field(accounts, "ACOPBAL");
    if (!balance.is_number() || balance.number_value() == 0) return true;
    std::string problem;
    if (!append_row(t2, rt::rtrim(rt::string_or_text(field(accounts, "ACISNO"))), problem)) return true;
    t2.put(T2::Fld::C(), Value("Op00001"));
    t2.put(T2::Fld::D(), opening_date());
    t2.put(T2::Fld::Z(), Value(branch));
    t2.put(T2::Fld::T(), field(accounts, "ACISNO"));
    t2.put(T2::Fld::N(), cut(field(accounts, "ACNAME"), 30));
    t2.put(T2::Fld::A(), balance);
    t2.put(T2::Fld::S(), field(schedules, "SCNAME"));
    commit_row(t2);
    return true;
}

bool INSERTDOB(DBFSERVER& m4, DBFSERVER& doctors) {
    std::string text;
    const Value born = field(doctors, "DATEOFB"), married = field(doctors, "DATEOFMA");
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
        xcls::M1(), a, {}, [&] { return "Generating Account " + rt::string_or_text(field(a, "ACISNO")); },
        [&](DBFSERVER& m1, std::string& why) {
            follow(s, field(a, "ACSCISNO"));
            follow(ad, field(a, "ACISNO"));
            if (!append_row(m1, rt::rtrim(rt::string_or_text(field(a, "ACISNO"))), why)) return false;
            put_all(m1, {{"Z", [&] { return Value(branch); }},
                         {"D", [&] { return last_day; }},
                         {"C", [&] { return field(a, "ACISNO"); }},
                         {"N", [&] { return field(a, "ACNAME"); }},
                         {"G", [&] { return field(s, "SCNAME"); }},
                         {"A1", [&] { return field(a, "ACSTATION"); }},
                         {"A2", [&] { return field(a, "ACOPBAL"); }},
                         {"A3", [&] { return field(a, "ACCURBAL"); }},
                         {"A4", [&] { return field(a, "ACSCISNO"); }},
                         {"A6", [&] { return field(a, "ACCREDITDY"); }},
                         {"A7", [&] { return cut(field(a, "ACPNAME"), 30); }},
                         {"A8", [&] { return field(ad, "ACADDRESS1"); }},
                         {"A9", [&] { return field(ad, "ACADDRESS2"); }},
                         {"C1", [&] { return field(ad, "ACADDRESS3"); }},
                         {"C3", [&] { return field(ad, "ACPINCODE"); }},
                         {"C4", [&] { return field(ad, "ACLOCNAME"); }},
                         {"C5", [&] { return field(ad, "ACPHONE1"); }},
                         {"C6", [&] { return field(ad, "ACPHONE2"); }},
                         {"C7", [&] { return field(ad, "ACMOBILE"); }},
                         {"C8", [&] { return field(ad, "ACFAX"); }},
                         {"C9", [&] { return field(ad, "ACPAGER"); }},
                         {"D1", [&] { return field(ad, "ACEMAIL"); }},
                         {"D2", [&] { return field(ad, "ACWEB"); }},
                         {"D3", [&] { return field(ad, "ACREMARK"); }},
                         {"D4", [&] { return field(ad, "ACTIN"); }},
                         {"D5", [&] { return field(ad, "ACTINDT"); }},
                         {"D6", [&] { return field(ad, "ACCSTNO"); }},
                         {"D7", [&] { return field(ad, "ACPAN"); }}});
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
        xcls::M4(), d, {}, [&] { return "Generating Doctor " + rt::string_or_text(field(d, "DTCD")); },
        [&](DBFSERVER& m4, std::string& why) {
            if (!append_row(m4, rt::rtrim(rt::string_or_text(field(d, "DTCD"))), why)) return false;
            m4.put(M4::Fld::Z(), Value(branch));
            m4.put(M4::Fld::C(), field(d, "DTCD"));
            m4.put(M4::Fld::N(), field(d, "DTNAME"));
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
        [&] { return std::string("Generating ") + pf.label + " " + rt::string_or_text(field(p, pf.name)); },
        [&](DBFSERVER& m6, std::string& why) {
            if (!append_row(m6, rt::rtrim(rt::string_or_text(field(p, pf.code))), why)) return false;
            put_all(m6, {{"Z", [&] { return Value(branch); }},
                         {"C", [&] { return field(p, pf.code); }},
                         {"D", [&] { return last_day; }},
                         {"N", [&] { return cut(field(p, pf.name), 35); }},
                         {"A", [&] { return field(p, "ADDRESS1"); }},
                         {"B", [&] { return field(p, "ADDRESS2"); }},
                         {"F", [&] { return field(p, "ADDRESS3"); }},
                         {"S", [&] { return field(p, "STATION"); }},
                         {"P", [&] { return field(p, "PHONE"); }},
                         {"I", [&] { return field(p, "ACISNO"); }},
                         {"T", [&] { return field(p, "CREDITDAY"); }},
                         {"L", [&] { return cut(field(p, "DLNO"), 25); }},
                         {"O", [&] { return field(p, "PAGERNO"); }},
                         {"M", [&] { return cut(field(p, "MOBILENO"), 20); }},
                         {"E", [&] { return cut(field(p, "EMAIL"), 50); }},
                         {"G", [&] { return field(p, pf.status); }},
                         {"H", [&] { return field(p, "CSTNO"); }},
                         {"J", [&] { return field(p, "STNO"); }},
                         {"K", [&] { return field(p, "STDT"); }},
                         {"R", [&] { return flag(field(p, "RNDOFF")); }},
                         {"Q", [&] { return field(p, pf.day); }}});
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
        xcls::M2(), p, [&] { return rt::alltrim(rt::string_or_text(field(p, "BRANCHID"))) == own; },
        [&] { return "Generating Patient " + rt::string_or_text(field(p, "PTNAME")); },
        [&](DBFSERVER& m2, std::string& why) {
            follow(c, field(p, "CATEGORY"));
            if (!append_row(m2, rt::rtrim(rt::string_or_text(field(p, "REGNO"))), why)) return false;
            const std::string address = rt::alltrim(rt::string_or_text(field(p, "ADDRESS1"))) + " " +
                                        rt::alltrim(rt::string_or_text(field(p, "ADDRESS2"))) + " " +
                                        rt::alltrim(rt::string_or_text(field(p, "ADDRESS3")));
            put_all(m2, {{"Z", [&] { return Value(branch); }},
                         {"C", [&] { return field(p, "REGNO"); }},
                         {"D", [&] { return last_day; }},
                         {"N", [&] { return field(p, "PTNAME"); }},
                         {"Y", [&] { return field(c, "CATNAME"); }},
                         {"I", [&] { return field(p, "ISSUEDT"); }},
                         {"E", [&] { return field(p, "EXPIRYDT"); }},
                         {"O", [&] { return field(p, "DISCOUNT"); }},
                         {"B", [&] { return field(p, "OPBAL"); }},
                         {"A", [&] { return cut(Value(address), 90); }},
                         {"H", [&] { return field(p, "DATEOFB"); }},
                         {"P", [&] { return field(p, "ACISNO"); }},
                         {"A1", [&] { return field(p, "PHONE"); }},
                         {"A2", [&] { return field(p, "DTCD"); }},
                         {"A3", [&] { return field(p, "CURBAL"); }},
                         {"A4", [&] { return field(p, "DUEOPBAL"); }},
                         {"A5", [&] { return field(p, "RATEFLAG"); }},
                         {"A6", [&] { return field(p, "ADDPER"); }},
                         {"A7", [&] { return field(p, "PTSTATUS"); }},
                         {"A8", [&] { return cut(field(p, "MOBILENO"), 12); }},
                         {"A9", [&] { return cut(field(p, "EMAIL"), 50); }},
                         {"B1", [&] { return field(p, "CASHCR"); }},
                         {"B2", [&] { return field(p, "REMARK"); }},
                         {"S", [&] { return field(p, "DATEOFMA"); }}});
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
        xcls::T3(), t, {}, [&] { return "Generating Tax " + rt::string_or_text(field(t, "TXSEQNO")); },
        [&](DBFSERVER& t3, std::string& why) {
            if (!append_row(t3, rt::rtrim(rt::string_or_text(field(t, "TXSEQNO"))), why)) return false;
            const Value rate = field(t, "TXRSTRATE");
            put_all(t3, {{"Z", [&] { return Value(branch); }},
                         {"D", [&] { return last_day; }},
                         {"A1", [&] { return field(t, "TXSEQNO"); }},
                         {"A2", [&] { return field(t, "TXDESC"); }},
                         {"A3", [&] { return field(t, "TXFLAG"); }},
                         {"A4", [&] { return field(t, "TXPOSTAC"); }},
                         {"A5", [&] { return field(t, "TXTAXAC"); }},
                         {"A6", [&] { return rate.is_number() ? Value::number(rt::round_half_away(rate.number_value(), 2), 2)
                                                              : rate; }},
                         {"A7", [&] { return field(t, "TXSCHRG"); }},
                         {"A8", [&] { return field(t, "TXSCHAC"); }},
                         {"A9", [&] { return field(t, "TXABTRATE"); }},
                         {"B1", [&] { return field(t, "TXABTFLAG"); }},
                         {"B2", [&] { return cut(field(t, "TXABTDESC"), 10); }},
                         {"B3", [&] { return flag(field(t, "TXBEFOREDS")); }},
                         {"B4", [&] { return flag(field(t, "TXMRPFLAG")); }},
                         {"B5", [&] { return flag(field(t, "TXLTEFLAG")); }},
                         {"B6", [&] { return flag(field(t, "TXFQTYFLAG")); }},
                         {"B7", [&] { return flag(field(t, "TXICFQFLAG")); }},
                         {"B8", [&] { return flag(field(t, "TXFQGVFLAG")); }},
                         {"B9", [&] { return field(t, "TXINCL"); }},
                         {"C1", [&] { return flag(field(t, "TXINCLLTE")); }},
                         {"C2", [&] { return field(t, "ABATERT"); }},
                         {"C3", [&] { return field(t, "TXPROMORT"); }},
                         {"C4", [&] { return flag(field(t, "TXCSTFLAG")); }},
                         {"C5", [&] { return field(t, "TXFORM"); }},
                         {"C6", [&] { return field(t, "TXITEMDESC"); }},
                         {"C7", [&] { return field(t, "TXSCHNO"); }},
                         {"C8", [&] { return field(t, "TXSCHSRNO"); }},
                         {"C9", [&] { return flag(field(t, "TXVATINCL")); }}});
            commit_row(t3);
            return true;
        },
        true);
}

}  // namespace consolidation
