// The account's references in the masters and documents of either edition,
// and the account as a party of the mailing-list import.
#include <functional>

#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/orderform.names.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/kn-masters/curates.names.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "util/helpers.h"

using rt::Value;

namespace account_references {

using tables::accounts::field_text;
using tables::accounts::same;

// A table of another group by class, opened in the order given; null when
// its file is not there (a table that does not exist names no account).
rt::Ref<DBFSERVER> open_if_present(const rt::Symbol& name, const Value& order, const Value& file = Value()) {
    // A name the runtime knows no class for is left to open_foreign, with the same file, order and
    // read-only setting. The file test below is not made on that path.
    if (!rt::is_class(name))
        return tables::open_foreign(name, true, {.file = rt::string_or_empty(file), .readonly = true, .order = order});
    // The table object is made closed so that its path and file name can be asked for before
    // anything is opened. Opening it at once would come too early for the existence test.
    auto s = core::make_table(
        name, {.file = rt::string_or_empty(file), .readonly = true, .order = order, .open = core::Opening::Closed});
    if (!s || !core::file_exists(s->pcomp_file(s->DBFPATH() + rt::string_or_name(s->CNAME)))) return {};
    // OPEN is followed by a test of used(), so a reference that is returned is always an open
    // table. Null stands both for a missing file and for a table not in use after OPEN.
    s->OPEN({order});
    if (!s->used()) return {};
    return s;
}

// Seek trusts an exact match of the key. SoftCompare takes the row a soft seek stops at and then
// compares a field, since that row may belong to another code. Search needs no order and reads
// rows from the top, so its cost grows with the table.
enum class Test { Seek, SoftCompare, Search };

// One place where an account may be named. Table, tag, field and text are held as functions, so
// nothing is opened or read from the settings until the check runs, and the text is only asked for
// after a hit. The test decides which pointers must be set: Seek needs a tag, Search a field,
// SoftCompare both.
struct Check {
    rt::NameConstant table;
    Test test;
    rt::Value (*tag)();            // the order sought (seek); nullptr: none (search)
    rt::NameConstant field;        // the field searched, or compared after a soft seek; nullptr: none (seek)
    std::function<std::string()> text;
};

// Runs one check and tells whether the table names the code. The code must already be padded to
// the width of the account code, as both callers do. A given `file` replaces the file the class
// would use by default; a table that yields null counts as no hit.
bool hits(const Check& c, const std::string& code, const Value& file = Value()) {
    const bool searched = c.test == Test::Search;
    // The tag of a Search is null, so it may only be called behind this condition; order 0 is
    // passed instead.
    rt::Ref<DBFSERVER> t = open_if_present(c.table(), searched ? Value(0) : c.tag(), file);
    if (!t) return false;
    bool hit = false;
    switch (c.test) {
        case Test::Seek:
            hit = t->seek(Value(code), false);
            break;
        case Test::SoftCompare:
            // With codes A09 and A12 in the order, a soft seek for A10 stops at A12. The
            // comparison then rejects it. A code beyond the last key ends at eof, which is tested
            // before the field is read.
            t->seek(Value(code), true);
            hit = !t->eof() && same(field_text(*t, c.field()), code);
            break;
        case Test::Search:
            // The loop ends at the first match, but skip(1) still runs once after it, so the table
            // no longer stands on the matching row afterwards. Only `hit` may be used from here
            // on.
            for (t->go_top(); !t->eof() && !hit; t->skip(1)) hit = same(field_text(*t, c.field()), code);
            break;
    }
    t->CLOSE();
    return hit;
}

// Adds a line centred in 50 columns unless the same line is already there. CURATES, with 7
// characters, gets 43 spaces around it. The comparison is made on the centred form, so two checks
// whose settings give the same text produce one line.
void add_text(rt::Array& list, const std::string& text) {
    const Value centred(NPADC(Value(text), Value(50), Value(" ")));
    for (const Value& v : list)
        if (rt::string_or_empty(v) == centred.string_value()) return;
    list.add(centred);
}

std::string setting(const rt::Symbol& name) { return tables::sys_text(name); }

}  // namespace account_references

// Lists the places that still name an account, starting from an empty list. Only a PACKAGE setting
// of QX, once trimmed, selects the QX checks; any other value, blank included, selects the KN
// ones.
rt::Array ACCOUNT::CHECKEXTRATABLES(const Value& code) {
    rt::Array list;
    if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX")
        return QXCHECKEXTRATABLES(code, Value(list));
    return KNCHECKEXTRATABLES(code, Value(list));
}

// Runs the KN checks and returns one text for each kind of table that names the account. Texts are
// added to `list_v` when it is an array, otherwise to a new one; callers should use the returned
// array. If nothing is found, the list comes back without additions.
rt::Array ACCOUNT::KNCHECKEXTRATABLES(const Value& code_v, const Value& list_v) {
    using namespace account_references;
    rt::Array list = list_v.is_array() ? list_v.array_value() : rt::Array();
    // The code is padded to seven characters to match the stored key: TAX becomes TAX and four
    // spaces. An unpadded code could make an exact seek miss.
    const std::string code = rt::padr(rt::string_or_empty(code_v), 7);
    // The order of these entries is the order of the resulting texts. A new entry needs the
    // pointers its test uses; tables checked by Search are read row by row, so an entry with a
    // fitting tag is cheaper.
    const Check checks[] = {
        {&names::tables_kn_masters::cls::DISCMAS, Test::Seek, &names::DISCMAS::Tag::MD_CD, nullptr,
         [] { return std::string("DISCOUNT MASTER"); }},
        {&names::tables_kn_masters::cls::CURATES, Test::Seek, &names::CURATES::Tag::CU_RT, nullptr,
         [] { return std::string("CURATES"); }},
        {&names::tables_kn_masters::cls::MS, Test::Seek, &names::MS::Tag::MS_CU, nullptr,
         [] { return setting(names::SYSCONSTCLASS::Msg::MSRPRMPT()) + " MASTER"; }},
        {&names::tables_kn_documents::cls::SIHDR, Test::SoftCompare, &names::SIHDR::Tag::SI_ST,
         &names::INVHDRSERVER::Fld::SISTOCKIST, [] { return setting(names::SYSCONSTCLASS::Msg::DISTPRMPT()); }},
        {&names::tables_kn_documents::cls::SI2HDR, Test::SoftCompare, &names::SI2HDR::Tag::S2_ST,
         &names::INVHDRSERVER::Fld::SISTOCKIST, [] { return setting(names::SYSCONSTCLASS::Msg::PKINVNAME()); }},
        {&names::tables_kn_documents::cls::TOHDR, Test::SoftCompare, &names::TOHDR::Tag::TO_ST,
         &names::INVHDRSERVER::Fld::SISTOCKIST,
         [] {
             // A blank setting would put a line of 50 spaces into the list, so a fixed text takes
             // its place.
             const std::string name = setting(names::SYSCONSTCLASS::Msg::TOINVNAME());
             return rt::alltrim(name).empty() ? std::string("Transfer Out") : name;
         }},
        {&names::tables_kn_documents::cls::CMHDR, Test::SoftCompare, &names::CMHDR::Tag::CM_ST,
         &names::INVHDRSERVER::Fld::SISTOCKIST, [] { return setting(names::SYSCONSTCLASS::Msg::WSALEPRMPT()); }},
        {&names::tables_kn_stock::cls::PKHDR, Test::Search, nullptr, &names::PKHDR::Fld::PHSTOCKIST,
         [] { return std::string("PACKING SLIP/CHALLAN"); }},
        {&names::tables_kn_documents::cls::PIHDR, Test::Search, nullptr, &names::PINVHDRSERVER::Fld::PISPCD,
         [] { return std::string("PURCHASE INVOICE"); }},
        {&names::tables_kn_documents::cls::TIHDR, Test::Search, nullptr, &names::PINVHDRSERVER::Fld::PISPCD,
         [] { return std::string("TRANSFER IN"); }},
        {&names::tables_kn_stock::cls::CHLNDTL, Test::SoftCompare, &names::CHLNDTL::Tag::LD_ST,
         &names::CHLNDTL::Fld::LDSPCODE, [] { return std::string("PURCHASE CHALLAN"); }},
        {&names::tables_kn_documents::cls::FRFMHDR, Test::Search, nullptr, &names::FRFMHDR::Fld::FHSPCD,
         [] { return std::string("Order Form"); }},
        {&names::tables_kn_documents::cls::ADJHDR, Test::Search, nullptr, &names::ADJHDR::Fld::ADACCD,
         [] { return std::string("ADJUSTMENT"); }},
        {&names::tables_kn_stock::cls::CRDRHDR, Test::SoftCompare, &names::CRDRHDR::Tag::CH_ST,
         &names::CRDRHDR::Fld::CHSTOCKIST, [] { return std::string("Credit/Debit Note"); }},
        {&names::tables_kn_documents::cls::RCDTL1, Test::Search, nullptr, &names::RCDTL1::Fld::RD1CUCODE,
         [] { return std::string("Receipt"); }},
        {&names::tables_accounts::cls::GRLEDGER, Test::SoftCompare, &names::GRLEDGER::Tag::GL_AC,
         &names::GRLEDGER::Fld::GLACISNO, [] { return std::string("Accounts"); }},
    };
    // The loop does not stop at a hit, because the caller gets every kind of reference and not
    // just the first.
    for (const Check& c : checks) {
        // The MS table is consulted only when the MEDICAL flag is set. The test comes before
        // hits(), so otherwise the table is not even opened.
        if (c.table() == names::tables_kn_masters::cls::MS() && !tables::sys_flag(names::SYSCONSTCLASS::Msg::MEDICAL()))
            continue;
        if (hits(c, code)) add_text(list, c.text());
    }
    return list;
}

// The QX counterpart of KNCHECKEXTRATABLES, with the same treatment of `list_v`, the same padding
// and the same result.
rt::Array ACCOUNT::QXCHECKEXTRATABLES(const Value& code_v, const Value& list_v) {
    using namespace account_references;
    rt::Array list = list_v.is_array() ? list_v.array_value() : rt::Array();
    const std::string code = rt::padr(rt::string_or_empty(code_v), 7);
    // Wraps a constant text as the function Check expects. Only the pointer is captured, so the
    // argument must outlive the check; string literals do.
    auto fixed = [](const char* t) { return [t] { return std::string(t); }; };
    // This check stands outside the array because it alone passes a file name, Customer, to
    // hits(). Its text therefore comes before the others.
    if (hits({&names::tables_qx_masters::cls::C_CUMST, Test::Seek, &names::C_CUMST::Tag::CU_AC, nullptr,
              fixed("Customer Master")},
             code, Value("Customer")))
        add_text(list, "Customer Master");
    // C_SIHDR is listed twice since an invoice can name the account in either of two fields. Each
    // entry opens and scans the table separately, and an account found in both gives two lines.
    const Check checks[] = {
        {&names::tables_common::cls::SUPPLIER, Test::Seek, &names::SUPPLIER::Tag::SU_AC, nullptr,
         fixed("Supplier Master")},
        {&names::tables_second_edition_sales::cls::C_SIHDR, Test::Search, nullptr, &names::C_SIHDR::Fld::DISCAC,
         fixed("Discount A/c in Sales Invoice")},
        {&names::tables_second_edition_sales::cls::C_SIHDR, Test::Search, nullptr, &names::C_SIHDR::Fld::POSTAC,
         fixed("Posting A/c in Sales Invoice")},
        {&names::tables_second_edition_sales::cls::C_RCHDR, Test::Seek, &names::C_RCHDR::Tag::RCH_AC, nullptr,
         fixed("Receipt Entry")},
        // The patients' accounts are named after their own master.
        {&names::tables_qx_masters::cls::C_PATMST, Test::Seek, &names::C_PATMST::Tag::PT_AC, nullptr,
         fixed("Patient Master")},
    };
    for (const Check& c : checks)
        if (hits(c, code)) add_text(list, c.text());
    return list;
}

// Builds a PAIMPORT record from the account row the table now stands on, so the caller must
// position it first. Address details and the schedule's name are looked up in two further tables
// and left as empty strings when no row is found.
Value ACCOUNT::PAIMPORT() {
    using tables::accounts::field_text;
    rt::Ref<rt::Object> record = rt::create(::names::tables_common::cls::PAIMPORT());
    // Both tables are opened in the order of their code, which the seeks further down rely on.
    rt::Ref<DBFSERVER> addresses =
        core::open_table(::names::tables_accounts::cls::ACADDRES(), {.order = names::ACADDRES::Tag::ACADD_SR()});
    rt::Ref<DBFSERVER> schedules =
        core::open_table(::names::tables_accounts::cls::SCHEDULE(), {.order = names::SCHEDULE::Tag::SC_SR()});
    auto set = [&](const rt::Symbol& field, const Value& v) { rt::assign(*record, field, v); };
    set(names::PAIMPORT::Msg::CSCD(), get(names::ACCOUNT::Fld::ACISNO()));
    set(names::PAIMPORT::Msg::CSPFCD(), Value(tables::accounts::zero_padded(get(names::ACCOUNT::Fld::ACSCISNO()), 5)));
    set(names::PAIMPORT::Msg::CSNAME(), get(names::ACCOUNT::Fld::ACNAME()));
    set(names::PAIMPORT::Msg::CSPNAME(), get(names::ACCOUNT::Fld::ACPNAME()));
    // Pairs of target member and source field. The person's name goes into the fourth address
    // line. All sources are read from the address row, including ACSTATION, which is written with
    // the ACCOUNT scope but is also a field of ACADDRES.
    const std::pair<rt::Symbol, rt::Symbol> from_address[] = {
        {names::PAIMPORT::Msg::CSADDR1(), names::ACADDRES::Fld::ACADDRESS1()},
        {names::PAIMPORT::Msg::CSADDR2(), names::ACADDRES::Fld::ACADDRESS2()},
        {names::PAIMPORT::Msg::CSADDR3(), names::ACADDRES::Fld::ACADDRESS3()},
        {names::PAIMPORT::Msg::CSADDR4(), names::ACADDRES::Fld::ACPERSON()},
        {names::PAIMPORT::Msg::CSSTATION(), names::ACCOUNT::Fld::ACSTATION()},
        {names::PAIMPORT::Msg::CSPINCODE(), names::ACADDRES::Fld::ACPINCODE()},
        {names::PAIMPORT::Msg::CSPHONE1(), names::ACADDRES::Fld::ACPHONE1()},
        {names::PAIMPORT::Msg::CSPHONE2(), names::ACADDRES::Fld::ACPHONE2()},
        {names::PAIMPORT::Msg::CSFAX(), names::ACADDRES::Fld::ACFAX()},
        {names::PAIMPORT::Msg::CSPAGER(), names::ACADDRES::Fld::ACPAGER()},
        {names::PAIMPORT::Msg::CSMOBILE(), names::ACADDRES::Fld::ACMOBILE()},
        {names::PAIMPORT::Msg::CSEMAIL(), names::ACADDRES::Fld::ACEMAIL()},
        {names::PAIMPORT::Msg::CSWEB(), names::ACADDRES::Fld::ACWEB()}};
    // The null test must stay first: without an open address table there is nothing to seek in. An
    // account without an address row gives false as well.
    const bool has_address = addresses && addresses->seek(get(names::ACCOUNT::Fld::ACISNO()), false);
    // Every target is assigned even without an address, and a value that is not a string becomes
    // an empty one, so these thirteen members always hold strings.
    for (const auto& [to, from] : from_address) {
        Value v = has_address ? addresses->get(from) : Value("");
        set(to, v.is_string() ? v : Value(""));
    }
    // The seek uses the schedule code as the account stores it, not the padded form given to
    // CSPFCD above.
    const bool has_schedule = schedules && schedules->seek(get(names::ACCOUNT::Fld::ACSCISNO()), false);
    set(names::PAIMPORT::Msg::CSPFNAME(), has_schedule ? schedules->get(names::SCHEDULE::Fld::SCNAME()) : Value(""));
    // Closing comes after the last get() on either table; by then the record holds all it needs.
    tables::close_table(addresses);
    tables::close_table(schedules);
    return Value(record);
}
