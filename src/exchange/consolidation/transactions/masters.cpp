/*
 * Copies a branch's master tables into the consolidation's work tables, one exported function to a
 * master. Each export opens its source table and any related tables, then hands walk() a callback
 * that builds one work row: append the row, put its fields, commit it. walk() owns the work table,
 * empties it first, drives the source cursor and turns the outcome into a text, where an empty
 * string means success. The callbacks read whatever row the source cursor stands on, so related
 * tables have to be positioned with follow() before their fields are read.
 */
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
    // A column of the work table and the call that yields its value. The call is run by put_all(),
    // not when the list is built, so it sees the source rows as they stand at that moment.
    rt::Symbol target;
    std::function<Value()> value;
};

// Puts the columns in list order into the row the work table stands on, so append_row() must have
// succeeded first. It does not commit; the callers follow it with commit_row().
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
    // A null result means the work table could not be made ready, with the reason already in
    // `problem`; no source row has been read by then.
    rt::Ref<DBFSERVER> work = emptied_work_table(work_cls, problem);
    if (!work) return problem;
    // Holds the address of the reference, not a copy, so `work` has to be declared first and
    // outlive it. It covers the early returns below as well as the normal end.
    tables::ClosedAtEnd closed{&work};
    core::Walk w(source);
    for (; w.on(); w.next()) {
        // The filter comes before the status line, so skipped rows are never announced. The
        // continue still runs w.next(), so the walk moves on.
        if (keep && !keep()) continue;
        show_status(progress());
        // A refused row ends the whole export at once: the rows after it are not tried and the
        // table-wide commit below is not reached.
        if (!write(*work, problem)) return problem;
    }
    // The loop ends the same way when the rows run out and when the walk breaks off, so only this
    // check tells a complete copy from a partial one. It has to come before the commit and the ""
    // result.
    if (w.failed()) return core::unfit_index_text(source);
    work->commit();
    // With clear_status false the last "Generating ..." line stays on show after the export; with
    // true it is replaced by an empty one. A failed export returns earlier and leaves its last
    // line in either case.
    if (clear_status) show_status("");
    return {};
}

}  // namespace

// Reads both cursors as they stand and moves neither, so the caller must already have placed the
// schedule table on the account's group. It answers true on each path, including the one where the
// append fails and no row is written.
bool EXPORT_ACOPBAL(DBFSERVER& schedules, DBFSERVER& accounts, DBFSERVER& t2, const std::string& branch) {
    const Value balance = field(accounts, names::ACCOUNT::Fld::ACOPBAL());
    // A negative balance counts as an opening balance, so -2500 gets a row; only zero, or a value
    // that is not a number, leaves T2 untouched.
    if (!balance.is_number() || balance.number_value() == 0) return true;
    std::string problem;
    if (!append_row(t2, rt::rtrim(rt::string_or_text(field(accounts, names::ACCOUNT::Fld::ACISNO()))), problem))
        return true;
    t2.put(names::T2::Fld::C(), Value("Op00001"));
    // The date comes from opening_date(), not from the last day that the M1 rows carry, so the two
    // tables' rows for one account can bear different dates.
    t2.put(names::T2::Fld::D(), opening_date());
    t2.put(names::T2::Fld::Z(), Value(branch));
    t2.put(names::T2::Fld::T(), field(accounts, names::ACCOUNT::Fld::ACISNO()));
    // The name is cut to 30 here, while EXPORT_ACCOUNT passes the same field to M1 uncut: "Ram &
    // Shyam's Pharma Distributors, Pune" arrives in T2 as "Ram & Shyam's Pharma Distribut".
    t2.put(names::T2::Fld::N(), cut(field(accounts, names::ACCOUNT::Fld::ACNAME()), 30));
    t2.put(names::T2::Fld::A(), balance);
    t2.put(names::T2::Fld::S(), field(schedules, names::SCHEDULE::Fld::SCNAME()));
    commit_row(t2);
    return true;
}

// Works on the row M4 stands on, so it belongs between the append and the commit of that row,
// where EXPORT_DOCTOR calls it. The doctors' table is only read.
bool INSERTDOB(DBFSERVER& m4, DBFSERVER& doctors) {
    std::string text;
    const Value born = field(doctors, names::C_DOCTOR::Fld::DATEOFB()),
                married = field(doctors, names::C_DOCTOR::Fld::DATEOFMA());
    // A date counts as set when the value is of date type and not the zero date, so an empty date
    // adds no bare "DOB" label. The look of the date follows dtoc() and the runtime's date
    // settings, so the text's length can vary with them.
    if (born.is_date() && born.date_value() != 0) text = rt::alltrim("DOB " + rt::dtoc(born.date_value()));
    // Appended straight after the first part with no separator: 5 March 1960 and 12 December 1990
    // give "DOB 05/03/1960DMA 12/12/1990" under day-first dates with the century on. With no birth
    // date the text starts at "DMA".
    if (married.is_date() && married.date_value() != 0) text += rt::alltrim("DMA " + rt::dtoc(married.date_value()));
    // Put even when neither date is set, so G is then written as an empty text.
    m4.put(names::M4::Fld::G(), Value(text));
    return true;
}

// Fills two work tables in one pass: walk() looks after M1, while T2 is emptied, held and closed
// here. Both are emptied before the first account is read, so a repeated run replaces the rows
// instead of doubling them.
std::string EXPORT_ACCOUNT(const Value& last_day) {
    namespace acls = ::names::tables_accounts::cls;
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> t2 = emptied_work_table(xcls::T2(), problem);
    if (!t2) return problem;
    // The tables open as a chain: each is tried only if the one before it opened. Testing the last
    // one, `addresses`, therefore covers all three, and `problem` still holds the message of the
    // one that failed.
    rt::Ref<DBFSERVER> accounts = source_table(acls::ACCOUNT(), problem);
    rt::Ref<DBFSERVER> schedules =
        accounts ? related_table(acls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), problem) : nullptr;
    rt::Ref<DBFSERVER> addresses =
        schedules ? related_table(acls::ACADDRES(), names::ACADDRES::Tag::ACADD_SR(), problem) : nullptr;
    // Set up before the null check, so that tables already opened are closed when a later one in
    // the chain fails.
    tables::ClosedAtEnd closed{&t2, &accounts, &schedules, &addresses};
    if (!addresses) return problem;
    DBFSERVER &a = *accounts, &s = *schedules, &ad = *addresses;
    return walk(
        xcls::M1(), a, {},
        [&] { return "Generating Account " + rt::string_or_text(field(a, names::ACCOUNT::Fld::ACISNO())); },
        [&](DBFSERVER& m1, std::string& why) {
            // The account's group and address are looked up for each account before anything is
            // put, since the list below reads `s` and `ad` at their current rows. An account whose
            // group number has no schedule gets an empty G and is still exported.
            follow(s, field(a, names::ACCOUNT::Fld::ACSCISNO()));
            follow(ad, field(a, names::ACCOUNT::Fld::ACISNO()));
            if (!append_row(m1, rt::rtrim(rt::string_or_text(field(a, names::ACCOUNT::Fld::ACISNO()))), why))
                return false;
            // The account name goes in whole, but ACPNAME is cut to 30. Columns A8 to D7 come from
            // the address row, the earlier ones from the account itself, save G, which is the
            // group's name, and the branch and date.
            put_all(m1, {{names::M1::Fld::Z(), [&] { return Value(branch); }},
                         {names::M1::Fld::D(), [&] { return last_day; }},
                         {names::M1::Fld::C(), [&] { return field(a, names::ACCOUNT::Fld::ACISNO()); }},
                         {names::M1::Fld::N(), [&] { return field(a, names::ACCOUNT::Fld::ACNAME()); }},
                         {names::M1::Fld::G(), [&] { return field(s, names::SCHEDULE::Fld::SCNAME()); }},
                         {names::M1::Fld::A1(), [&] { return field(a, names::ACCOUNT::Fld::ACSTATION()); }},
                         {names::M1::Fld::A2(), [&] { return field(a, names::ACCOUNT::Fld::ACOPBAL()); }},
                         {names::M1::Fld::A3(), [&] { return field(a, names::ACCOUNT::Fld::ACCURBAL()); }},
                         {names::M1::Fld::A4(), [&] { return field(a, names::ACCOUNT::Fld::ACSCISNO()); }},
                         {names::M1::Fld::A6(), [&] { return field(a, names::ACCOUNT::Fld::ACCREDITDY()); }},
                         {names::M1::Fld::A7(), [&] { return cut(field(a, names::ACCOUNT::Fld::ACPNAME()), 30); }},
                         {names::M1::Fld::A8(), [&] { return field(ad, names::ACADDRES::Fld::ACADDRESS1()); }},
                         {names::M1::Fld::A9(), [&] { return field(ad, names::ACADDRES::Fld::ACADDRESS2()); }},
                         {names::M1::Fld::C1(), [&] { return field(ad, names::ACADDRES::Fld::ACADDRESS3()); }},
                         {names::M1::Fld::C3(), [&] { return field(ad, names::ACADDRES::Fld::ACPINCODE()); }},
                         {names::M1::Fld::C4(), [&] { return field(ad, names::ACADDRES::Fld::ACLOCNAME()); }},
                         {names::M1::Fld::C5(), [&] { return field(ad, names::ACADDRES::Fld::ACPHONE1()); }},
                         {names::M1::Fld::C6(), [&] { return field(ad, names::ACADDRES::Fld::ACPHONE2()); }},
                         {names::M1::Fld::C7(), [&] { return field(ad, names::ACADDRES::Fld::ACMOBILE()); }},
                         {names::M1::Fld::C8(), [&] { return field(ad, names::ACADDRES::Fld::ACFAX()); }},
                         {names::M1::Fld::C9(), [&] { return field(ad, names::ACADDRES::Fld::ACPAGER()); }},
                         {names::M1::Fld::D1(), [&] { return field(ad, names::ACADDRES::Fld::ACEMAIL()); }},
                         {names::M1::Fld::D2(), [&] { return field(ad, names::ACADDRES::Fld::ACWEB()); }},
                         {names::M1::Fld::D3(), [&] { return field(ad, names::ACADDRES::Fld::ACREMARK()); }},
                         {names::M1::Fld::D4(), [&] { return field(ad, names::ACADDRES::Fld::ACTIN()); }},
                         {names::M1::Fld::D5(), [&] { return field(ad, names::ACADDRES::Fld::ACTINDT()); }},
                         {names::M1::Fld::D6(), [&] { return field(ad, names::ACADDRES::Fld::ACCSTNO()); }},
                         {names::M1::Fld::D7(), [&] { return field(ad, names::ACADDRES::Fld::ACPAN()); }}});
            commit_row(m1);
            // Has to run inside the callback, while the account and its group are still the
            // current rows; once the walk steps on, the balance would be read from the next
            // account. The result is not tested because it is true on each path.
            EXPORT_ACOPBAL(s, a, *t2, branch);
            return true;
        },
        false);
}

// Needs no related table, so it opens one source and lets walk() do the rest. The final status
// line is left showing.
std::string EXPORT_DOCTOR(const Value& last_day) {
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> doctors = source_table(::names::tables_qx_masters::cls::C_DOCTOR(), problem);
    tables::ClosedAtEnd closed{&doctors};
    if (!doctors) return problem;
    DBFSERVER& d = *doctors;
    return walk(
        xcls::M4(), d, {},
        [&] { return "Generating Doctor " + rt::string_or_text(field(d, names::C_DOCTOR::Fld::DTCD())); },
        [&](DBFSERVER& m4, std::string& why) {
            if (!append_row(m4, rt::rtrim(rt::string_or_text(field(d, names::C_DOCTOR::Fld::DTCD()))), why))
                return false;
            m4.put(names::M4::Fld::Z(), Value(branch));
            m4.put(names::M4::Fld::C(), field(d, names::C_DOCTOR::Fld::DTCD()));
            m4.put(names::M4::Fld::N(), field(d, names::C_DOCTOR::Fld::DTNAME()));
            m4.put(names::M4::Fld::D(), last_day);
            // Adds G to the row appended above; after commit_row() it would be too late to belong
            // to the same write.
            INSERTDOB(m4, d);
            commit_row(m4);
            return true;
        },
        false);
}

namespace {

// Customers and vendors: the same columns from fields of two names.
struct PartyFields {
    // References, not copies: the symbols must live as long as the struct is in use. The callers
    // build it within the call to export_parties(), which is done with it before that expression
    // ends.
    const rt::Symbol &code, &name, &status, &day;
    const char* label;
};

// Shared by the customer and vendor exports. The fields named differently in the two tables (code,
// name, status, day) come through `pf`; the rest are read by the customer table's constants from
// either table. `file` is passed on to source_table() to say which file to open, and `label`
// appears only in the status line.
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
            // Cuts apply to the name (35), DLNO (25), MOBILENO (20) and EMAIL (50); the other
            // texts are passed at their own length. RNDOFF goes through flag(), so a logical true
            // arrives as 1 and false as 0.
            put_all(m6,
                    {{names::M6::Fld::Z(), [&] { return Value(branch); }},
                     {names::M6::Fld::C(), [&] { return party_field(p, pf.code); }},
                     {names::M6::Fld::D(), [&] { return last_day; }},
                     {names::M6::Fld::N(), [&] { return cut(party_field(p, pf.name), 35); }},
                     {names::M6::Fld::A(), [&] { return party_field(p, names::PARTYMAST::Fld::ADDRESS1()); }},
                     {names::M6::Fld::B(), [&] { return party_field(p, names::PARTYMAST::Fld::ADDRESS2()); }},
                     {names::M6::Fld::F(), [&] { return party_field(p, names::PARTYMAST::Fld::ADDRESS3()); }},
                     {names::M6::Fld::S(), [&] { return party_field(p, names::PARTYMAST::Fld::STATION()); }},
                     {names::M6::Fld::P(), [&] { return party_field(p, names::PARTYMAST::Fld::PHONE()); }},
                     {names::M6::Fld::I(), [&] { return party_field(p, names::PARTYMAST::Fld::ACISNO()); }},
                     {names::M6::Fld::T(), [&] { return party_field(p, names::PARTYMAST::Fld::CREDITDAY()); }},
                     {names::M6::Fld::L(), [&] { return cut(party_field(p, names::PARTYMAST::Fld::DLNO()), 25); }},
                     {names::M6::Fld::O(), [&] { return party_field(p, names::PARTYMAST::Fld::PAGERNO()); }},
                     {names::M6::Fld::M(), [&] { return cut(party_field(p, names::PARTYMAST::Fld::MOBILENO()), 20); }},
                     {names::M6::Fld::E(), [&] { return cut(party_field(p, names::PARTYMAST::Fld::EMAIL()), 50); }},
                     {names::M6::Fld::G(), [&] { return party_field(p, pf.status); }},
                     {names::M6::Fld::H(), [&] { return party_field(p, names::PARTYMAST::Fld::CSTNO()); }},
                     {names::M6::Fld::J(), [&] { return party_field(p, names::PARTYMAST::Fld::STNO()); }},
                     {names::M6::Fld::K(), [&] { return party_field(p, names::PARTYMAST::Fld::STDT()); }},
                     {names::M6::Fld::R(), [&] { return flag(party_field(p, names::PARTYMAST::Fld::RNDOFF())); }},
                     {names::M6::Fld::Q(), [&] { return party_field(p, pf.day); }}});
            commit_row(m6);
            return true;
        },
        true);
}

}  // namespace

std::string EXPORT_CUSTOMER(const Value& last_day) {
    return export_parties(::names::tables_qx_masters::cls::C_CUMST(), "Customer",
                          {names::C_CUMST::Fld::CUCD(), names::C_CUMST::Fld::CUNAME(), names::C_CUMST::Fld::CUSTATUS(),
                           names::C_CUMST::Fld::CUDAY(), "Customer"},
                          last_day);
}

// Fills the same M6 as EXPORT_CUSTOMER and empties it first, so whoever needs the customers' rows
// must have taken them out of M6 before calling this.
std::string EXPORT_VENDOR(const Value& last_day) {
    return export_parties(::names::tables_qx_masters::cls::C_SUPMST(), "Supplier",
                          {names::C_SUPMST::Fld::SUPCD(), names::C_SUPMST::Fld::SUNAME(),
                           names::C_SUPMST::Fld::SUPSTATUS(), names::C_SUPMST::Fld::SUPDAY(), "Vendor"},
                          last_day);
}

// Unlike the other exports it passes walk() a filter, so only patients of the current branch are
// copied. Categories are opened as a related table, and failing to open them stops the export
// before M2 is emptied.
std::string EXPORT_PATIENT(const Value& last_day) {
    namespace q = ::names::tables_qx_masters::cls;
    const std::string branch = branch_id();
    std::string problem;
    // The patients in the order their table opens in.
    rt::Ref<DBFSERVER> patients = source_table(q::C_PATMST(), problem, Value(), Value());
    rt::Ref<DBFSERVER> categories =
        patients ? related_table(q::C_PATCAT(), names::C_PATCAT::Tag::CAT_CD(), problem) : nullptr;
    tables::ClosedAtEnd closed{&patients, &categories};
    if (!categories) return problem;
    DBFSERVER &p = *patients, &c = *categories;
    // Trimmed once, outside the loop, for comparison with each patient's trimmed branch. The
    // comparison is on text, not number: with branch "01", a patient marked " 01 " is kept and one
    // marked "1" is not.
    const std::string own = rt::alltrim(branch);
    return walk(
        xcls::M2(), p,
        [&] { return rt::alltrim(rt::string_or_text(field(p, names::C_PATMST::Fld::BRANCHID()))) == own; },
        [&] { return "Generating Patient " + rt::string_or_text(field(p, names::C_PATMST::Fld::PTNAME())); },
        [&](DBFSERVER& m2, std::string& why) {
            // Places the category table on this patient's category before CATNAME is read from it;
            // with no matching category, Y is not to be relied on as a name from a previous
            // patient.
            follow(c, field(p, names::C_PATMST::Fld::CATEGORY()));
            if (!append_row(m2, rt::rtrim(rt::string_or_text(field(p, names::C_PATMST::Fld::REGNO()))), why))
                return false;
            // Each part is trimmed but the two joining spaces are always there, so "12 Main Rd",
            // an empty second line and "Pune" give "12 Main Rd  Pune" with two spaces. Three parts
            // of 30 make 92, and the cut to 90 below leaves 28 of the last.
            const std::string address =
                rt::alltrim(rt::string_or_text(field(p, names::C_PATMST::Fld::ADDRESS1()))) + " " +
                rt::alltrim(rt::string_or_text(field(p, names::C_PATMST::Fld::ADDRESS2()))) + " " +
                rt::alltrim(rt::string_or_text(field(p, names::C_PATMST::Fld::ADDRESS3())));
            put_all(m2, {{names::M2::Fld::Z(), [&] { return Value(branch); }},
                         {names::M2::Fld::C(), [&] { return field(p, names::C_PATMST::Fld::REGNO()); }},
                         {names::M2::Fld::D(), [&] { return last_day; }},
                         {names::M2::Fld::N(), [&] { return field(p, names::C_PATMST::Fld::PTNAME()); }},
                         {names::M2::Fld::Y(), [&] { return field(c, names::C_PATCAT::Fld::CATNAME()); }},
                         {names::M2::Fld::I(), [&] { return field(p, names::C_PATMST::Fld::ISSUEDT()); }},
                         {names::M2::Fld::E(), [&] { return field(p, names::C_PATMST::Fld::EXPIRYDT()); }},
                         {names::M2::Fld::O(), [&] { return field(p, names::C_PATMST::Fld::DISCOUNT()); }},
                         {names::M2::Fld::B(), [&] { return field(p, names::C_PATMST::Fld::OPBAL()); }},
                         {names::M2::Fld::A(), [&] { return cut(Value(address), 90); }},
                         {names::M2::Fld::H(), [&] { return field(p, names::C_PATMST::Fld::DATEOFB()); }},
                         {names::M2::Fld::P(), [&] { return field(p, names::C_PATMST::Fld::ACISNO()); }},
                         {names::M2::Fld::A1(), [&] { return field(p, names::C_PATMST::Fld::PHONE()); }},
                         {names::M2::Fld::A2(), [&] { return field(p, names::C_PATMST::Fld::DTCD()); }},
                         {names::M2::Fld::A3(), [&] { return field(p, names::C_PATMST::Fld::CURBAL()); }},
                         {names::M2::Fld::A4(), [&] { return field(p, names::C_PATMST::Fld::DUEOPBAL()); }},
                         {names::M2::Fld::A5(), [&] { return field(p, names::C_PATMST::Fld::RATEFLAG()); }},
                         {names::M2::Fld::A6(), [&] { return field(p, names::C_PATMST::Fld::ADDPER()); }},
                         {names::M2::Fld::A7(), [&] { return field(p, names::C_PATMST::Fld::PTSTATUS()); }},
                         {names::M2::Fld::A8(), [&] { return cut(field(p, names::C_PATMST::Fld::MOBILENO()), 12); }},
                         {names::M2::Fld::A9(), [&] { return cut(field(p, names::C_PATMST::Fld::EMAIL()), 50); }},
                         {names::M2::Fld::B1(), [&] { return field(p, names::C_PATMST::Fld::CASHCR()); }},
                         {names::M2::Fld::B2(), [&] { return field(p, names::C_PATMST::Fld::REMARK()); }},
                         {names::M2::Fld::S(), [&] { return field(p, names::C_PATMST::Fld::DATEOFMA()); }}});
            commit_row(m2);
            return true;
        },
        true);
}

// The same course as the doctors' export, with one source table and no filter. An empty tax table
// is no error: the loop does not run and T3 is left empty.
std::string EXPORT_TAX(const Value& last_day) {
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> taxes = source_table(::names::tables_common::cls::TAXTYPE(), problem);
    tables::ClosedAtEnd closed{&taxes};
    if (!taxes) return problem;
    DBFSERVER& t = *taxes;
    return walk(
        xcls::T3(), t, {},
        [&] { return "Generating Tax " + rt::string_or_text(field(t, names::TAXTYPE::Fld::TXSEQNO())); },
        [&](DBFSERVER& t3, std::string& why) {
            if (!append_row(t3, rt::rtrim(rt::string_or_text(field(t, names::TAXTYPE::Fld::TXSEQNO()))), why))
                return false;
            // Read once per tax type, because the A6 entry uses it twice: to test its type and to
            // round it. A numeric rate is rounded half away from zero to two decimals, so 0.125
            // becomes 0.13 and 12.5 is shown as 12.50; anything else is passed on as it is.
            const Value rate = field(t, names::TAXTYPE::Fld::TXRSTRATE());
            // Only the columns wrapped in flag() are turned into 1 or 0. TXFLAG, TXABTFLAG and
            // TXINCL are copied with the type they have in the source, so a new column needs the
            // right choice between the two.
            put_all(t3, {{names::T3::Fld::Z(), [&] { return Value(branch); }},
                         {names::T3::Fld::D(), [&] { return last_day; }},
                         {names::T3::Fld::A1(), [&] { return field(t, names::TAXTYPE::Fld::TXSEQNO()); }},
                         {names::T3::Fld::A2(), [&] { return field(t, names::TAXTYPE::Fld::TXDESC()); }},
                         {names::T3::Fld::A3(), [&] { return field(t, names::TAXTYPE::Fld::TXFLAG()); }},
                         {names::T3::Fld::A4(), [&] { return field(t, names::TAXTYPE::Fld::TXPOSTAC()); }},
                         {names::T3::Fld::A5(), [&] { return field(t, names::TAXTYPE::Fld::TXTAXAC()); }},
                         {names::T3::Fld::A6(),
                          [&] {
                              return rate.is_number() ? Value::number(rt::round_half_away(rate.number_value(), 2), 2)
                                                      : rate;
                          }},
                         {names::T3::Fld::A7(), [&] { return field(t, names::TAXTYPE::Fld::TXSCHRG()); }},
                         {names::T3::Fld::A8(), [&] { return field(t, names::TAXTYPE::Fld::TXSCHAC()); }},
                         {names::T3::Fld::A9(), [&] { return field(t, names::TAXTYPE::Fld::TXABTRATE()); }},
                         {names::T3::Fld::B1(), [&] { return field(t, names::TAXTYPE::Fld::TXABTFLAG()); }},
                         {names::T3::Fld::B2(), [&] { return cut(field(t, names::TAXTYPE::Fld::TXABTDESC()), 10); }},
                         {names::T3::Fld::B3(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXBEFOREDS())); }},
                         {names::T3::Fld::B4(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXMRPFLAG())); }},
                         {names::T3::Fld::B5(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXLTEFLAG())); }},
                         {names::T3::Fld::B6(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXFQTYFLAG())); }},
                         {names::T3::Fld::B7(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXICFQFLAG())); }},
                         {names::T3::Fld::B8(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXFQGVFLAG())); }},
                         {names::T3::Fld::B9(), [&] { return field(t, names::TAXTYPE::Fld::TXINCL()); }},
                         {names::T3::Fld::C1(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXINCLLTE())); }},
                         {names::T3::Fld::C2(), [&] { return field(t, names::TAXTYPE::Fld::ABATERT()); }},
                         {names::T3::Fld::C3(), [&] { return field(t, names::TAXTYPE::Fld::TXPROMORT()); }},
                         {names::T3::Fld::C4(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXCSTFLAG())); }},
                         {names::T3::Fld::C5(), [&] { return field(t, names::TAXTYPE::Fld::TXFORM()); }},
                         {names::T3::Fld::C6(), [&] { return field(t, names::TAXTYPE::Fld::TXITEMDESC()); }},
                         {names::T3::Fld::C7(), [&] { return field(t, names::TAXTYPE::Fld::TXSCHNO()); }},
                         {names::T3::Fld::C8(), [&] { return field(t, names::TAXTYPE::Fld::TXSCHSRNO()); }},
                         {names::T3::Fld::C9(), [&] { return flag(field(t, names::TAXTYPE::Fld::TXVATINCL())); }}});
            commit_row(t3);
            return true;
        },
        true);
}

}  // namespace consolidation
