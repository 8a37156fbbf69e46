/*
 * Declares the file layouts of the customer and supplier masters and gives both the same set of
 * party accessors, so that callers can work on either. Each accessor maps a common name to the
 * field symbol of its own layout, and the posting account falls back to the party's code through
 * one shared helper. The balance methods start from that account and look it up in other tables.
 * The POSTCHANGE methods fill empty fields on disk after an upgrade. The static_class functions at
 * the end tie layouts, methods and assigns together for the runtime.
 */
#include "tables/qx-masters/party.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/party.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_CUMST_decl {

// A row with two names gives the symbol used by code first and the column in the file second: code
// asks for CUCD, the file stores CUCODE. A row with one name uses it for both. Shared symbols such
// as STATION must stay spelled as in the supplier's layout, because PARTYBROWSERCOLS passes the
// customer's symbols for both kinds of party.
constexpr core::FieldDecl kFields[] = {
    {"CUCD", "CUCODE", &fsc::CHARACTER7, "Code"},
    {"CUNAME", &fsc::CHARACTER40, "Name"},
    {"ADDRESS1", "CUADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADDRESS2", "CUADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"ADDRESS3", "CUADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"CUPERSON", &fsc::CHARACTER30, "Contact Person"},
    {"STATION", "CUSTATION", &fsc::CHARACTER15, "Station"},
    {"CUPINCODE", &fsc::CHARACTER7, "Pin Code"},
    {"PHONE", "CUPHONE", &fsc::CHARACTER20, "Phone No."},
    {"CUSRT", &fsc::CHARACTER1, "Billing Rate"},
    {"DLNO", "CUDLNO", &fsc::CHARACTER30, "Drug License No."},
    {"CUDLNO1", &fsc::CHARACTER30, "Drug License No."},
    {"CURESPHONE", &fsc::CHARACTER20, "Resid. Phone No."},
    {"CUFAX", &fsc::CHARACTER20, "Fax No."},
    {"CUSTATUS", &fsc::CHARACTER1, "Status"},
    {"CREDITDAY", "CUCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"CUCRDISC", &fsc::LOGICALFS, "Cash Disc. on Cr.Sales"},
    {"CUSCISNO", &fsc::NUMERIC3, "A/c Group"},
    {"CUSPCODE", &fsc::CHARACTER5, "Delivery Boy"},
    {"CULOCALITY", &fsc::CHARACTER20, "Locality"},
    {"STNO", "CUSTNO", &fsc::CHARACTER25, "S.T.No."},
    {"STDT", "CUSTDT", &dbfsc::DATEFS, "S.T.Date"},
    {"CSTNO", "CUCSTNO", &fsc::CHARACTER25, "C.S.T. No."},
    {"CUBANK", &fsc::CHARACTER30, "Bank Name"},
    {"CUBADDRESS", &fsc::CHARACTER30, "Bank Address"},
    {"CUTRANS", &fsc::CHARACTER30, "Transport"},
    {"CUCRLIMIT", &fsc::NUMERIC12_2, "Credit Limit"},
    {"CUPNAME", &fsc::CHARACTER40, "Name To Print"},
    {"CUCRLOCKDY", &fsc::NUMERIC3, "Credit Days For Locking"},
    {"CURATEHIKE", &fsc::NUMERIC5_2, "Rate Hike%"},
    {"CUPCODE", &fsc::CHARACTER40, "Principle Series"},
    {"ACISNO", "CUACISNO", &fsc::CHARACTER7, "Posting A/c"},
    {"MOBILENO", "CUMOBILE", &fsc::CHARACTER50, "Mobile No."},
    {"CUDLVALDT", &dbfsc::DATEFS, "DL Date"},
    {"EMAIL", "CUEMAIL", &fsc::CHARACTER100, "Email"},
    {"PAGERNO", &fsc::CHARACTER20, "Pager No."},
    {"RNDOFF", &fsc::LOGICALFS, "Round off"},
    {"CUDAY", &fsc::NUMERIC1, "Week Day"},
    {"ECUST", &fsc::CHARACTER20, "E-Customer"},
};
// Key expressions name the columns of the file, not the symbols, hence CUCODE and CUACISNO rather
// than CUCD and ACISNO. CU_NM and CU_DL index upper-cased text, so a key sought in them must be
// upper-cased too. CU_AC holds the account as stored: a customer without one is not found there
// under its code, although POSTAC would return that code.
constexpr core::TagDecl kTags[] = {
    {"CU_CD", "CUCODE", "", core::kKeyBlock},
    {"CU_NM", "UPPER(CUNAME)", "", core::kKeyBlock},
    {"CU_DL", "UPPER(CUDLNO)", "", core::kKeyBlock},
    {"CU_AC", "CUACISNO", "", core::kKeyBlock},
};
// The four orders live together in one index file.
constexpr core::IndexDecl kIndexes[] = {{"C_CUMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_CUMST_decl

namespace C_SUPMST_decl {

// The same scheme as the customer's, with columns prefixed SU. Code, name, status, week day and
// electronic identifier have symbols of their own here, which is why the accessors below exist.
// SUNAME, SUPPNAME and SUPNAME are three separate columns; PARTYNAME reads the first.
constexpr core::FieldDecl kFields[] = {
    {"SUPCD", "SUCODE", &fsc::CHARACTER7, "Code"},
    {"SUNAME", &fsc::CHARACTER40, "Name"},
    {"ADDRESS1", "SUADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADDRESS2", "SUADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"ADDRESS3", "SUADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"SUPERSON", &fsc::CHARACTER30, "Contact Person"},
    {"STATION", "SUSTATION", &fsc::CHARACTER15, "Station"},
    {"SUPINCODE", &fsc::CHARACTER7, "Pin Code"},
    {"PHONE", "SUPHONE", &fsc::CHARACTER20, "Phone No."},
    {"DLNO", "SUDLNO", &fsc::CHARACTER30, "Drug License No."},
    {"SUDLNO1", &fsc::CHARACTER30, "Drug License No."},
    {"SURESPHONE", &fsc::CHARACTER20, "Resid. Phone No."},
    {"SUFAX", &fsc::CHARACTER20, "Fax No."},
    {"SUPSTATUS", "SUSTATUS", &fsc::CHARACTER1, "Status"},
    {"CREDITDAY", "SUCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"SUSCISNO", &fsc::NUMERIC3, "A/c Group"},
    {"SUSPCODE", &fsc::CHARACTER5, "Delivery Boy"},
    {"SULOCALITY", &fsc::CHARACTER20, "Locality"},
    {"STNO", "SUSTNO", &fsc::CHARACTER25, "S.T.No."},
    {"STDT", "SUSTDT", &dbfsc::DATEFS, "S.T.Date"},
    {"CSTNO", "SUCSTNO", &fsc::CHARACTER25, "C.S.T. No."},
    {"SUPPNAME", &fsc::CHARACTER40, "Name To Print"},
    {"SUPMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"ACISNO", "SUACISNO", &fsc::CHARACTER7, "Posting A/c"},
    {"MOBILENO", "SUMOBILE", &fsc::CHARACTER50, "Mobile No."},
    {"EMAIL", "SUEMAIL", &fsc::CHARACTER100, "Email"},
    {"PAGERNO", &fsc::CHARACTER20, "Pager No."},
    {"RNDOFF", &fsc::LOGICALFS, "Round off"},
    {"SUPDAY", &fsc::NUMERIC1, "Week Day"},
    {"ESUP", &fsc::CHARACTER20, "E-SUPPLIER"},
    {"SUPNAME", &fsc::CHARACTER40, "PrintName"},
    {"SUACNO", &fsc::CHARACTER20, "Accuont No"},
    {"SUBANK", &fsc::CHARACTER30, "Bank Name"},
    {"SUTRANS", &fsc::CHARACTER30, "Transport"},
};
// These mirror the customer's four orders, again written with column names: SU_AC is built on
// SUACISNO, the column behind the symbol ACISNO.
constexpr core::TagDecl kTags[] = {
    {"SU_CD", "SUCODE", "", core::kKeyBlock},
    {"SU_NM", "UPPER(SUNAME)", "", core::kKeyBlock},
    {"SU_DL", "UPPER(SUDLNO)", "", core::kKeyBlock},
    {"SU_AC", "SUACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SUPMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SUPMST_decl

namespace qx_party {

// The posting account, or the party's code when the account is empty.
Value posting(DBFSERVER& t, rt::Symbol account, rt::Symbol code) {
    // Blanks are trimmed only for the test, so an account of seven spaces counts as empty and the
    // code is returned, while a filled account is returned as read, with its padding. A caller
    // that needs a fixed width must pad the result itself, as DUEOPBAL does.
    Value ac = t.get(account);
    return rt::alltrim(rt::string_or_empty(ac)).empty() ? t.get(code) : ac;
}

}  // namespace qx_party

namespace qx_masters {

// The record is created by class name and filled through symbols, so this function needs no
// knowledge of either the record's type or the party's layout.
Value import_record(DBFSERVER& row, std::initializer_list<std::pair<rt::Symbol, rt::Symbol>> members) {
    Value record(rt::create(names::tables_common::cls::PAIMPORT()));
    // Each value is converted to text, and one that gives no string arrives as an empty string.
    // Only the listed members are assigned; the others keep what the new record started with.
    for (const auto& [member, field] : members) rt::assign(record, member, Value(rt::string_or_empty(row.get(field))));
    return record;
}

}  // namespace qx_masters

// The key is POSTAC, not the raw field, so a customer with a blank posting account gets the
// balance kept under its own code. ACCOUNT must have been assigned and be in account-code order
// for the lookup.
Value C_CUMST::OPBAL() { return tables::attached_field(ACCOUNT, POSTAC(), names::ACCOUNT::Fld::ACOPBAL()); }

Value C_CUMST::DUEOPBAL() {
    // Seven characters is the width of the account field. The padding matters because the type
    // letters follow directly in the search key: account "A12" must give "A12", four blanks and
    // then "OC".
    const std::string account = rt::padr(rt::string_or_empty(POSTAC()), 7);
    double sum = tables::num(tables::attached_field(ACCOUNT, Value(account), names::ACCOUNT::Fld::ACOPBAL()));
    // The receipt lines are opened here by class name. If that gives no usable table, the result
    // is the opening balance alone.
    rt::Ref<DBFSERVER> lines = tables::table_by_name(names::tables_second_edition_sales::cls::C_RCDTL());
    if (lines && lines->used()) {
        lines->SUSPENDNOTIFICATION({});
        // The order has to be chosen before the seek, since the key of account plus "OC" only fits
        // this one.
        lines->SETORDER(names::C_RCDTL::Tag::RCD_PT(), Value());
        lines->seek(Value(account + "OC"), true);
        for (; !lines->eof(); lines->skip(1)) {
            // The seek only positions the table, so every line is checked against all three parts
            // of the key, the first included. The lines wanted are adjacent in this order, and the
            // first mismatch ends the run.
            if (rt::padr(rt::string_or_empty(lines->get(names::C_RCDTL::Fld::PTCD())), 7) != account ||
                rt::string_or_empty(lines->get(names::C_RCDTL::Fld::SR())) != "O" ||
                rt::string_or_empty(lines->get(names::C_RCDTL::Fld::SRSSR())) != "C")
                break;
            // Amounts are added with the sign they are stored with: an opening balance of 1000
            // with lines of -200 and -50 gives 750.
            sum += tables::num(lines->get(names::C_RCDTL::Fld::AMOUNT()));
        }
    }
    // Reached whether or not the table could be used, so the lines opened above do not stay open
    // after the call.
    tables::close_table(lines);
    return Value(sum);
}

// Several members carry something other than their names suggest: CSPNAME takes the posting
// account, CSADDR4 the drug licence number, CSPHONE2 the C.S.T. number and CSFAX the S.T. number.
// The account is the raw field here, so a blank one stays blank instead of falling back to the
// code.
Value C_CUMST::PAIMPORT() {
    return qx_masters::import_record(*this, {{names::PAIMPORT::Msg::CSCD(), ::names::C_CUMST::Fld::CUCD()},
                                             {names::PAIMPORT::Msg::CSNAME(), ::names::C_CUMST::Fld::CUNAME()},
                                             {names::PAIMPORT::Msg::CSPNAME(), ::names::C_CUMST::Fld::ACISNO()},
                                             {names::PAIMPORT::Msg::CSADDR1(), ::names::C_CUMST::Fld::ADDRESS1()},
                                             {names::PAIMPORT::Msg::CSADDR2(), ::names::C_CUMST::Fld::ADDRESS2()},
                                             {names::PAIMPORT::Msg::CSADDR3(), ::names::C_CUMST::Fld::ADDRESS3()},
                                             {names::PAIMPORT::Msg::CSADDR4(), ::names::C_CUMST::Fld::DLNO()},
                                             {names::PAIMPORT::Msg::CSSTATION(), ::names::C_CUMST::Fld::STATION()},
                                             {names::PAIMPORT::Msg::CSPHONE1(), ::names::C_CUMST::Fld::PHONE()},
                                             {names::PAIMPORT::Msg::CSPHONE2(), ::names::C_CUMST::Fld::CSTNO()},
                                             {names::PAIMPORT::Msg::CSFAX(), ::names::C_CUMST::Fld::STNO()},
                                             {names::PAIMPORT::Msg::CSPAGER(), ::names::C_CUMST::Fld::PAGERNO()},
                                             {names::PAIMPORT::Msg::CSMOBILE(), ::names::C_CUMST::Fld::MOBILENO()},
                                             {names::PAIMPORT::Msg::CSEMAIL(), ::names::C_CUMST::Fld::EMAIL()}});
}

// Follows the customer's mapping member for member; only the code and name symbols differ. A
// change to one list usually belongs in the other, or the two kinds of party will fill the import
// differently.
Value C_SUPMST::PAIMPORT() {
    return qx_masters::import_record(*this, {{names::PAIMPORT::Msg::CSCD(), ::names::C_SUPMST::Fld::SUPCD()},
                                             {names::PAIMPORT::Msg::CSNAME(), ::names::C_SUPMST::Fld::SUNAME()},
                                             {names::PAIMPORT::Msg::CSPNAME(), ::names::C_SUPMST::Fld::ACISNO()},
                                             {names::PAIMPORT::Msg::CSADDR1(), ::names::C_SUPMST::Fld::ADDRESS1()},
                                             {names::PAIMPORT::Msg::CSADDR2(), ::names::C_SUPMST::Fld::ADDRESS2()},
                                             {names::PAIMPORT::Msg::CSADDR3(), ::names::C_SUPMST::Fld::ADDRESS3()},
                                             {names::PAIMPORT::Msg::CSADDR4(), ::names::C_SUPMST::Fld::DLNO()},
                                             {names::PAIMPORT::Msg::CSSTATION(), ::names::C_SUPMST::Fld::STATION()},
                                             {names::PAIMPORT::Msg::CSPHONE1(), ::names::C_SUPMST::Fld::PHONE()},
                                             {names::PAIMPORT::Msg::CSPHONE2(), ::names::C_SUPMST::Fld::CSTNO()},
                                             {names::PAIMPORT::Msg::CSFAX(), ::names::C_SUPMST::Fld::STNO()},
                                             {names::PAIMPORT::Msg::CSPAGER(), ::names::C_SUPMST::Fld::PAGERNO()},
                                             {names::PAIMPORT::Msg::CSMOBILE(), ::names::C_SUPMST::Fld::MOBILENO()},
                                             {names::PAIMPORT::Msg::CSEMAIL(), ::names::C_SUPMST::Fld::EMAIL()}});
}

Value C_CUMST::PARTYCD() { return get(::names::C_CUMST::Fld::CUCD()); }
// The assigns write through FIELDPUT to the current record and return its result. They use the
// same symbol as the matching access.
Value C_CUMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_CUMST::Fld::CUCD()), v); }
Value C_CUMST::PARTYNAME() { return get(::names::C_CUMST::Fld::CUNAME()); }
Value C_CUMST::SET_PARTYNAME(const Value& v) { return FIELDPUT(Value(::names::C_CUMST::Fld::CUNAME()), v); }
Value C_CUMST::POSTAC() {
    return qx_party::posting(*this, ::names::C_CUMST::Fld::ACISNO(), ::names::C_CUMST::Fld::CUCD());
}
// Writes the account field alone and never the code. Storing a blank therefore does not read back
// as a blank: POSTAC then answers with the customer's code.
Value C_CUMST::SET_POSTAC(const Value& v) { return FIELDPUT(Value(::names::C_CUMST::Fld::ACISNO()), v); }
Value C_CUMST::WEEKDAY() { return get(::names::C_CUMST::Fld::CUDAY()); }
Value C_CUMST::SET_WEEKDAY(const Value& v) { return FIELDPUT(Value(::names::C_CUMST::Fld::CUDAY()), v); }
Value C_CUMST::AISTATUS() { return get(::names::C_CUMST::Fld::CUSTATUS()); }
Value C_CUMST::SET_AISTATUS(const Value& v) { return FIELDPUT(Value(::names::C_CUMST::Fld::CUSTATUS()), v); }

// The arguments are ignored and the result is true on every path, also when the table cannot be
// opened and nothing is filled.
Value C_CUMST::POSTCHANGE(rt::Args) {
    if (!tables::open_self_ordered(*this, false)) return Value(true);
    // The walk goes in natural order because it writes ACISNO, the key of CU_AC. In that order a
    // changed key would move the record during the walk, and records could be missed or met twice.
    tables::each_record_natural(*this, [this] {
        if (get(::names::C_CUMST::Fld::ACISNO()).is_empty())
            put(::names::C_CUMST::Fld::ACISNO(), get(::names::C_CUMST::Fld::CUCD()));
    });
    tables::fill_empty(*this, ::names::C_CUMST::Fld::CUDAY(), Value(0));
    CLOSE();
    return Value(true);
}

Value C_SUPMST::PARTYCD() { return get(::names::C_SUPMST::Fld::SUPCD()); }
Value C_SUPMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_SUPMST::Fld::SUPCD()), v); }
Value C_SUPMST::PARTYNAME() { return get(::names::C_SUPMST::Fld::SUNAME()); }
Value C_SUPMST::SET_PARTYNAME(const Value& v) { return FIELDPUT(Value(::names::C_SUPMST::Fld::SUNAME()), v); }
Value C_SUPMST::POSTAC() {
    return qx_party::posting(*this, ::names::C_SUPMST::Fld::ACISNO(), ::names::C_SUPMST::Fld::SUPCD());
}
Value C_SUPMST::SET_POSTAC(const Value& v) { return FIELDPUT(Value(::names::C_SUPMST::Fld::ACISNO()), v); }
Value C_SUPMST::WEEKDAY() { return get(::names::C_SUPMST::Fld::SUPDAY()); }
Value C_SUPMST::SET_WEEKDAY(const Value& v) { return FIELDPUT(Value(::names::C_SUPMST::Fld::SUPDAY()), v); }
Value C_SUPMST::AISTATUS() { return get(::names::C_SUPMST::Fld::SUPSTATUS()); }
Value C_SUPMST::SET_AISTATUS(const Value& v) { return FIELDPUT(Value(::names::C_SUPMST::Fld::SUPSTATUS()), v); }

// Works as the customer's does, with one step more: the status.
Value C_SUPMST::POSTCHANGE(rt::Args) {
    if (!tables::open_self_ordered(*this, false)) return Value(true);
    // Only suppliers get a default status; the customer's version leaves an empty CUSTATUS as it
    // is.
    tables::fill_empty(*this, ::names::C_SUPMST::Fld::SUPSTATUS(), Value("A"));
    tables::each_record_natural(*this, [this] {
        // After this the account is stored in the record itself, so the SU_AC order finds the
        // supplier by it without the fallback in POSTAC.
        if (get(::names::C_SUPMST::Fld::ACISNO()).is_empty())
            put(::names::C_SUPMST::Fld::ACISNO(), get(::names::C_SUPMST::Fld::SUPCD()));
    });
    tables::fill_empty(*this, ::names::C_SUPMST::Fld::SUPDAY(), Value(0));
    CLOSE();
    return Value(true);
}

// Works from the flag alone and reads no record, so the caller has to pass the supplier flag that
// matches the table being browsed.
rt::Array PARTYMAST::PARTYBROWSERCOLS(const rt::Value& name_first, const rt::Value& supplier) {
    const bool sup = rt::is_true(supplier);
    // Customer symbols serve for both parties wherever the two layouts share them; the flag
    // chooses only where they differ. The food licence symbols come from SUPPLIER and CUSTOMER
    // because neither layout in this file declares such a field. The size is explicit: a
    // nineteenth row will not compile until it is raised, and removing a row without lowering it
    // leaves a blank entry at the end.
    const PartyColumn rest[18] = {
        {"D.L.No.", ::names::C_CUMST::Fld::DLNO(), 20, 2},
        {"Food Lic No.", sup ? names::SUPPLIER::Fld::SUFOODLIC() : names::CUSTOMER::Fld::CUFOODLIC(), 20, 2},
        {"Address1", ::names::C_CUMST::Fld::ADDRESS1(), 20, 1},
        {"Address2", ::names::C_CUMST::Fld::ADDRESS2(), 20, 1},
        {"Address3", ::names::C_CUMST::Fld::ADDRESS3(), 20, 1},
        {"Station", ::names::C_CUMST::Fld::STATION(), 15, 1},
        {"Phone", ::names::C_CUMST::Fld::PHONE(), 15, 2},
        {"Mobile No.", ::names::C_CUMST::Fld::MOBILENO(), 18, 2},
        {"Pager No", ::names::C_CUMST::Fld::PAGERNO(), 18, 2},
        {"Email", ::names::C_CUMST::Fld::EMAIL(), 30, 2},
        {"Posting A/c", ::names::C_CUMST::Fld::ACISNO(), 12, 1},
        {"CreditDay", ::names::C_CUMST::Fld::CREDITDAY(), 10, 2},
        {"Status", sup ? ::names::C_SUPMST::Fld::SUPSTATUS() : ::names::C_CUMST::Fld::CUSTATUS(), 10, 2},
        {"CST.No.", ::names::C_CUMST::Fld::CSTNO(), 20, 2},
        {"TIN No.", ::names::C_CUMST::Fld::STNO(), 20, 2},
        {"TIN Date", ::names::C_CUMST::Fld::STDT(), 12, 1},
        {"Round Off", ::names::C_CUMST::Fld::RNDOFF(), 12, 3},
        {"Ombrel ID", sup ? ::names::C_SUPMST::Fld::ESUP() : ::names::C_CUMST::Fld::ECUST(), 20, 2},
    };
    // Name and code are passed separately because their order depends on the first argument. With
    // the 18 above they make 20 columns.
    return party_browser_cols(rt::is_true(name_first),
                              sup ? ::names::C_SUPMST::Fld::SUNAME() : ::names::C_CUMST::Fld::CUNAME(),
                              sup ? ::names::C_SUPMST::Fld::SUPCD() : ::names::C_CUMST::Fld::CUCD(), rest);
}

// The base is defined without a table declaration, as it has no layout of its own; the two derived
// classes bring theirs.
const rt::Class& PARTYMAST::static_class() {
    static const rt::Class& c = rt::ClassDef<PARTYMAST>("PARTYMAST", DBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_CUMST::static_class() {
    using T = C_CUMST;
    // Built once, on the first call, and asking for PARTYMAST's class here makes sure the base
    // exists before the derived one. The five assigns carry the names of the accesses they pair
    // with, so reading and writing use one name. OPBAL and DUEOPBAL get none, being computed.
    static const rt::Class& c = core::table_class<T>("C_CUMST", PARTYMAST::static_class(), C_CUMST_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .assign("PARTYNAME", &T::SET_PARTYNAME)
                                    .assign("POSTAC", &T::SET_POSTAC)
                                    .assign("WEEKDAY", &T::SET_WEEKDAY)
                                    .assign("AISTATUS", &T::SET_AISTATUS)
                                    .build();
    return c;
}

const rt::Class& C_SUPMST::static_class() {
    using T = C_SUPMST;
    // The same five names as the customer's are registered, which is what lets code set a party's
    // fields by name without knowing which master it holds.
    static const rt::Class& c = core::table_class<T>("C_SUPMST", PARTYMAST::static_class(), C_SUPMST_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .assign("PARTYNAME", &T::SET_PARTYNAME)
                                    .assign("POSTAC", &T::SET_POSTAC)
                                    .assign("WEEKDAY", &T::SET_WEEKDAY)
                                    .assign("AISTATUS", &T::SET_AISTATUS)
                                    .build();
    return c;
}
