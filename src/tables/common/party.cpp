#include "tables/common/party.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/cashreg.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace CUSTOMER_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCODE", &fsc::CHARACTER7, "Code"},
    {"CUNAME", &fsc::CHARACTER40, "Name"},
    {"CUADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"CUADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"CUADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"CUPERSON", &fsc::CHARACTER30, "Contact Person"},
    {"CUSTATION", &fsc::CHARACTER15, "Station"},
    {"CUPINCODE", &fsc::CHARACTER7, "Pin Code"},
    {"CUPHONE", &fsc::CHARACTER20, "Phone No."},
    {"CUSRT", &fsc::CHARACTER1, "Billing Rate"},
    {"CUDLNO", &fsc::CHARACTER30, "Drug License No."},
    {"CUDLNO1", &fsc::CHARACTER30, "Drug License No."},
    {"CURESPHONE", &fsc::CHARACTER20, "Resid. Phone No."},
    {"CUFAX", &fsc::CHARACTER20, "Fax No."},
    {"CUSTATUS", &fsc::CHARACTER1, "Status"},
    {"CUCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"CUCRDISC", &fsc::LOGICALFS, "Cash Disc. on Cr.Sales"},
    {"CUSCISNO", &fsc::NUMERIC3, "A/c Group"},
    {"CUSPCODE", &fsc::CHARACTER5, "Delivery Boy"},
    {"CULOCALITY", &fsc::CHARACTER20, "Locality"},
    {"CUSTNO", &fsc::CHARACTER25, "S.T.No."},
    {"CUSTDT", &dbfsc::DATEFS, "S.T.Date"},
    {"CUCSTNO", &fsc::CHARACTER25, "C.S.T. No."},
    {"CUBANK", &fsc::CHARACTER30, "Bank Name"},
    {"CUBADDRESS", &fsc::CHARACTER30, "Bank Address"},
    {"CUTRANS", &fsc::CHARACTER30, "Transport"},
    {"CUCRLIMIT", &fsc::NUMERIC12_2, "Credit Limit"},
    {"CUPNAME", &fsc::CHARACTER40, "Name To Print"},
    {"CUCRLOCKDY", &fsc::NUMERIC3, "Credit Days For Locking"},
    {"CURATEHIKE", &fsc::NUMERIC5_2, "Rate Hike%"},
    {"CUPCODE", &fsc::CHARACTER40, "Principle Series"},
    {"CUACISNO", &fsc::CHARACTER7, "Posting A/c"},
    {"CUMOBILE", &fsc::CHARACTER50, "Mobile No."},
    {"CUDLVALDT", &dbfsc::DATEFS, "DL Date"},
    {"CUEMAIL", &fsc::CHARACTER100, "Email"},
    {"PAGERNO", &fsc::CHARACTER20, "Pager No."},
    {"RNDOFF", &fsc::LOGICALFS, "Round off"},
    {"CUDAY", &fsc::NUMERIC1, "Week Day"},
    {"ECUST", &fsc::CHARACTER20, "E-Customer"},
    {"CUFOODLIC", &fsc::CHARACTER30, "Food License No."},
    {"CUCATEGORY", &fsc::CHARACTER1, "Category"},
    {"CUDCID", &fsc::NUMERIC6, "Tamsel DCID"},
    {"CUCCMAIL", &fsc::CHARACTER255, "CC Email"},
    {"CUPANNO", &fsc::CHARACTER10, "Pan No"},
};
constexpr core::TagDecl kTags[] = {
    {"CU_CD", "CUCODE"},   {"CU_NM", "UPPER(CUNAME)"}, {"CU_DL", "UPPER(CUDLNO)"},
    {"CU_AC", "CUACISNO"}, {"CU_OM", "ECUST"},
};
constexpr core::IndexDecl kIndexes[] = {{"CUSTOMER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CUSTOMER_decl

namespace CUEXPORT_decl {

// The customer's tags in the export copy's own index file.
constexpr core::IndexDecl kIndexes[] = {{"CUEXPORT.CDX", CUSTOMER_decl::kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace CUEXPORT_decl

namespace CUDLTBL_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCODE", &fsc::CHARACTER7, "Code"},
    {"CUDLNO", &fsc::CHARACTER30, "Drug License No."},
    {"CUDLNO1", &fsc::CHARACTER30, "Drug License No."},
    {"CULOCKFRDT", &dbfsc::DATEFS, "Dl Date"},
    {"CULOCKTODT", &dbfsc::DATEFS, "Dl Date1"},
};
constexpr core::TagDecl kTags[] = {{"CUDL_DT", "CUCODE+CUDLNO+CUDLNO1+Dtos(CULOCKFRDT)"}};
constexpr core::IndexDecl kIndexes[] = {{"CUDLTBL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CUDLTBL_decl

namespace SUPPLIER_decl {

constexpr core::FieldDecl kFields[] = {
    {"SUCODE", &fsc::CHARACTER7, "Code"},
    {"SUNAME", &fsc::CHARACTER40, "Name"},
    {"SUADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"SUADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"SUADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"SUPERSON", &fsc::CHARACTER30, "Contact Person"},
    {"SUSTATION", &fsc::CHARACTER15, "Station"},
    {"SUPINCODE", &fsc::CHARACTER7, "Pin Code"},
    {"SUPHONE", &fsc::CHARACTER20, "Phone No."},
    {"SUDLNO", &fsc::CHARACTER30, "Drug License No."},
    {"SUDLNO1", &fsc::CHARACTER30, "Drug License No."},
    {"SURESPHONE", &fsc::CHARACTER20, "Resid. Phone No."},
    {"SUFAX", &fsc::CHARACTER20, "Fax No."},
    {"SUSTATUS", &fsc::CHARACTER1, "Status"},
    {"SUCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"SUSCISNO", &fsc::NUMERIC3, "A/c Group"},
    {"SUSPCODE", &fsc::CHARACTER5, "Delivery Boy"},
    {"SULOCALITY", &fsc::CHARACTER20, "Locality"},
    {"SUSTNO", &fsc::CHARACTER25, "S.T.No."},
    {"SUSTDT", &dbfsc::DATEFS, "S.T.Date"},
    {"SUCSTNO", &fsc::CHARACTER25, "C.S.T. No."},
    {"SUPPNAME", &fsc::CHARACTER40, "Name To Print"},
    {"SUPMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"SUACISNO", &fsc::CHARACTER7, "Posting A/c"},
    {"SUMOBILE", &fsc::CHARACTER50, "Mobile No."},
    {"SUEMAIL", &fsc::CHARACTER100, "Email"},
    {"PAGERNO", &fsc::CHARACTER20, "Pager No."},
    {"RNDOFF", &fsc::LOGICALFS, "Round off"},
    {"SUPDAY", &fsc::NUMERIC1, "Week Day"},
    {"ESUP", &fsc::CHARACTER20, "E-SUPPLIER"},
    {"SUPNAME", &fsc::CHARACTER40, "PrintName"},
    {"SUACNO", &fsc::CHARACTER20, "Accuont No"},
    {"SUBANK", &fsc::CHARACTER30, "Bank Name"},
    {"SUTRANS", &fsc::CHARACTER30, "Transport"},
    {"SUFOODLIC", &fsc::CHARACTER30, "Food License No."},
    {"SUCCMAIL", &fsc::CHARACTER255, "CC Email"},
    {"SUPANNO", &fsc::CHARACTER10, "Pan No"},
};
constexpr core::TagDecl kTags[] = {
    {"SU_CD", "SUCODE"},   {"SU_NM", "UPPER(SUNAME)"}, {"SU_DL", "UPPER(SUDLNO)"},
    {"SU_AC", "SUACISNO"}, {"SU_EM", "ESUP"},
};
constexpr core::IndexDecl kIndexes[] = {{"SUPPLIER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SUPPLIER_decl

namespace party_cpp {

rt::Ref<DBFSERVER> server_of(const Value& v) {
    return v.is_object() ? rt::ref_cast<DBFSERVER>(v.as_object()) : rt::Ref<DBFSERVER>();
}


}  // namespace party_cpp

// ---- CUSTOMER ------------------------------------------------------------------------------

Value CUSTOMER::RATEHIKE() {
    const double hike = tables::num(get(::names::CUSTOMER::Fld::CURATEHIKE()));
    if (hike == 0) return Value(1);
    return Value((100 + hike) / 100);
}

// Print names are filled from the names on every upgrade; the posting
// account and the category when the upgrade adds them.
Value CUSTOMER::POSTCHANGE(rt::Args a) {
    if (!tables::open_self_natural(*this)) return Value(true);
    tables::replace_all(
        *this, ::names::CUSTOMER::Fld::CUPNAME(), [this] { return get(::names::CUSTOMER::Fld::CUNAME()); },
        [this] { return tables::trimmed(*this, ::names::CUSTOMER::Fld::CUPNAME()).empty(); });
    if (!tables::had_field(a[0], ::names::CUSTOMER::Fld::CUACISNO()))
        tables::replace_all(
            *this, ::names::CUSTOMER::Fld::CUACISNO(), [this] { return get(::names::CUSTOMER::Fld::CUCODE()); },
            [this] { return tables::trimmed(*this, ::names::CUSTOMER::Fld::CUACISNO()).empty(); });
    if (!tables::had_field(a[0], ::names::CUSTOMER::Fld::CUCATEGORY()))
        tables::replace_all(*this, ::names::CUSTOMER::Fld::CUCATEGORY(), [] { return Value("C"); });
    tables::close_self(*this);
    return Value(true);
}

// ---- SUPPLIER ------------------------------------------------------------------------------

Value SUPPLIER::PARTYNAME() { return get(::names::SUPPLIER::Fld::SUNAME()); }
Value SUPPLIER::SET_PARTYNAME(const Value& v) { return FIELDPUT(Value(::names::SUPPLIER::Fld::SUNAME()), v); }
Value SUPPLIER::PARTYCD() { return get(::names::SUPPLIER::Fld::SUCODE()); }
Value SUPPLIER::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::SUPPLIER::Fld::SUCODE()), v); }
Value SUPPLIER::AISTATUS() { return get(::names::SUPPLIER::Fld::SUSTATUS()); }
Value SUPPLIER::SET_AISTATUS(const Value& v) { return FIELDPUT(Value(::names::SUPPLIER::Fld::SUSTATUS()), v); }
Value SUPPLIER::POSTAC() {
    Value ac = get(::names::SUPPLIER::Fld::SUACISNO());
    return ac.is_empty() ? get(::names::SUPPLIER::Fld::SUCODE()) : ac;
}
Value SUPPLIER::SET_POSTAC(const Value& v) { return FIELDPUT(Value(::names::SUPPLIER::Fld::SUACISNO()), v); }
Value SUPPLIER::WEEKDAY() { return get(::names::SUPPLIER::Fld::SUPDAY()); }
Value SUPPLIER::SET_WEEKDAY(const Value& v) { return FIELDPUT(Value(::names::SUPPLIER::Fld::SUPDAY()), v); }

// Both print names are filled on every upgrade: SUPPNAME from the name,
// then SUPNAME from SUPPNAME.
Value SUPPLIER::POSTCHANGE(rt::Args) {
    if (!tables::open_self_natural(*this)) return Value(true);
    tables::replace_all(
        *this, ::names::SUPPLIER::Fld::SUPPNAME(), [this] { return get(::names::SUPPLIER::Fld::SUNAME()); },
        [this] { return tables::trimmed(*this, ::names::SUPPLIER::Fld::SUPPNAME()).empty(); });
    tables::replace_all(
        *this, ::names::SUPPLIER::Fld::SUPNAME(), [this] { return get(::names::SUPPLIER::Fld::SUPPNAME()); },
        [this] { return tables::trimmed(*this, ::names::SUPPLIER::Fld::SUPNAME()).empty(); });
    tables::close_self(*this);
    return Value(true);
}

// A new supplier table takes the accounts of the supplier schedule (and its
// direct sub-schedules) and every supplier the purchase invoices, transfers
// in and purchase challans of each principal name.
Value SUPPLIER::POSTCHANGENEWDBF(rt::Args) {
    DBFSERVER::OPEN({::names::SUPPLIER::Tag::SU_CD()});
    if (!used()) return Value(true);
    rt::Ref<DBFSERVER> account =
        tables::open_foreign(::names::tables_accounts::cls::ACCOUNT(), false,
                             {.readonly = true, .order = names::ACCOUNT::Tag::AC_SR(), .open = core::Opening::Checked});
    rt::Ref<DBFSERVER> address = tables::open_foreign(
        ::names::tables_accounts::cls::ACADDRES(), false,
        {.readonly = true, .order = names::ACADDRES::Tag::ACADD_SR(), .open = core::Opening::Checked});
    if (account && address) {
        const int schedule_no = tables::sys_int(names::SYSCONSTCLASS::Msg::SUPSCISNO(), 0);
        if (schedule_no != 0) {
            std::vector<double> schedules;
            if (rt::Ref<DBFSERVER> sc = tables::open_foreign(
                    ::names::tables_accounts::cls::SCHEDULE(), false,
                    {.readonly = true, .order = names::SCHEDULE::Tag::SC_SR(), .open = core::Opening::Checked})) {
                tables::each_record(*sc, [&] {
                    if (tables::num(sc->get(names::SCHEDULE::Fld::SCISNO())) == schedule_no ||
                        tables::num(sc->get(names::SCHEDULE::Fld::SCMISNO())) == schedule_no)
                        schedules.push_back(tables::num(sc->get(names::SCHEDULE::Fld::SCISNO())));
                });
                sc->CLOSE();
            }
            tables::each_record(*account, [&] {
                const double group = tables::num(account->get(names::ACCOUNT::Fld::ACSCISNO()));
                if (std::find(schedules.begin(), schedules.end(), group) == schedules.end()) return;
                const Value code = account->get(names::ACCOUNT::Fld::ACISNO());
                address->seek(code, false);
                if (!seek(code, false)) UPDATEFROMAC(Value(account), Value(address));
            });
        }
        account->lib_setorder(names::ACCOUNT::Tag::AC_SR());
        for (const Value& p : util::principal_rows()) {
            const Value prefix(GETPCODE(p.is_array() ? p.array_value().get(1) : Value()));
            struct Source {
                rt::Symbol cls;
                core::Order order;
                rt::Symbol field;
            };
            for (const Source& src : {Source{::names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_NO(),
                                             names::PINVHDRSERVER::Fld::PISPCD()},
                                      Source{::names::tables_kn_documents::cls::TIHDR(), names::TIHDR::Tag::TI_NO(),
                                             names::PINVHDRSERVER::Fld::PISPCD()},
                                      Source{::names::tables_kn_stock::cls::CHLNHDR(), names::CHLNHDR::Tag::LH_NO(),
                                             names::CHLNHDR::Fld::LHSPCD()}}) {
                rt::Ref<DBFSERVER> doc = core::open_table(
                    src.cls,
                    {.readonly = true, .order = src.order, .principal = prefix, .open = core::Opening::Checked});
                if (!doc) continue;
                APPENDFROMPURCHASE(Value(doc), Value(src.field), Value(account), Value(address));
                doc->CLOSE();
            }
        }
    }
    if (account) account->CLOSE();
    if (address) address->CLOSE();
    CLOSE();
    return Value(true);
}

bool SUPPLIER::APPENDFROMPURCHASE(const Value& source, const Value& code_field, const Value& account,
                                  const Value& address) {
    rt::Ref<DBFSERVER> doc = party_cpp::server_of(source);
    rt::Ref<DBFSERVER> ac = party_cpp::server_of(account);
    rt::Ref<DBFSERVER> addr = party_cpp::server_of(address);
    if (!doc || !ac || !addr) return true;
    core::TableOf<ACCOUNT>& accounts = *ac;
    const rt::Symbol field =
        code_field.is_symbol() ? code_field.symbol_value() : rt::Symbol(rt::string_or_name(code_field));
    tables::each_record(*doc, [&] {
        const Value code = doc->get(field);
        // A document whose supplier has no account gives no supplier row.
        if (!accounts.seek(code, false)) return;
        addr->seek(accounts.get(names::ACCOUNT::Fld::ACISNO()), false);
        if (!seek(code, false)) UPDATEFROMAC(Value(ac), Value(addr));
    });
    return true;
}

bool SUPPLIER::UPDATEFROMAC(const Value& account, const Value& address) {
    rt::Ref<DBFSERVER> ac = party_cpp::server_of(account);
    rt::Ref<DBFSERVER> addr = party_cpp::server_of(address);
    if (!ac || !addr || !APPEND(Value())) return true;
    struct Copy {
        rt::Symbol to;
        bool from_account;
        rt::Symbol from;
    };
    static const Copy copies[] = {
        {::names::SUPPLIER::Fld::SUCODE(), true, names::CASHREG::Fld::ACISNO()},
        {::names::SUPPLIER::Fld::SUNAME(), true, names::ACCOUNT::Fld::ACNAME()},
        {::names::SUPPLIER::Fld::SUADDRESS1(), false, names::ACADDRES::Fld::ACADDRESS1()},
        {::names::SUPPLIER::Fld::SUADDRESS2(), false, names::ACADDRES::Fld::ACADDRESS2()},
        {::names::SUPPLIER::Fld::SUADDRESS3(), false, names::ACADDRES::Fld::ACADDRESS3()},
        {::names::SUPPLIER::Fld::SUPERSON(), false, names::ACADDRES::Fld::ACPERSON()},
        {::names::SUPPLIER::Fld::SUSTATION(), true, names::ACADDRES::Fld::ACSTATION()},
        {::names::SUPPLIER::Fld::SUPINCODE(), false, names::ACADDRES::Fld::ACPINCODE()},
        {::names::SUPPLIER::Fld::SUPHONE(), false, names::ACADDRES::Fld::ACPHONE1()},
        {::names::SUPPLIER::Fld::SURESPHONE(), false, names::ACADDRES::Fld::ACPHONE2()},
        {::names::SUPPLIER::Fld::SUFAX(), false, names::ACADDRES::Fld::ACFAX()},
        {::names::SUPPLIER::Fld::SULOCALITY(), false, names::ACADDRES::Fld::ACLOCNAME()},
        {::names::SUPPLIER::Fld::SUSCISNO(), true, names::ACCOUNT::Fld::ACSCISNO()},
        {::names::SUPPLIER::Fld::SUCREDITDY(), true, names::ACCOUNT::Fld::ACCREDITDY()},
        {::names::SUPPLIER::Fld::SUPNAME(), true, names::ACCOUNT::Fld::ACPNAME()},
        {::names::SUPPLIER::Fld::SUACISNO(), true, names::CASHREG::Fld::ACISNO()},
        {::names::SUPPLIER::Fld::SUSTNO(), false, names::ACADDRES::Fld::ACTIN()},
        {::names::SUPPLIER::Fld::SUSTDT(), false, names::ACADDRES::Fld::ACTINDT()},
    };
    for (const Copy& c : copies) {
        // A field an older account layout lacks leaves the supplier's empty.
        const Value v = (c.from_account ? *ac : *addr).get(c.from);
        if (!v.is_nil()) put(c.to, v);
    }
    COMMITANDUNLOCK();
    return true;
}

// ---- Registration --------------------------------------------------------------------------

// ---- Import record, status warning, pick-list columns ---------------------------------------

Value party_import_record(DBFSERVER& row, const char* const (*fields)[2], size_t count, rt::Symbol group_field) {
    rt::Ref<::PAIMPORT> rec = rt::ref_cast<::PAIMPORT>(rt::create(::names::tables_common::cls::PAIMPORT()));
    rt::Ref<DBFSERVER> schedules = tables::open_foreign(::names::tables_accounts::cls::SCHEDULE(), false,
                                                        {.order = names::SCHEDULE::Tag::SC_SR()});
    for (size_t i = 0; i < count; ++i)
        rt::assign(Value(rec), rt::Symbol(fields[i][0]), Value(tables::field_text(row, rt::Symbol(fields[i][1]))));
    const Value group = row.get(group_field);
    rec->CSPFCD = Value(rt::padl(tables::number_text(group), 5, '0'));
    if (schedules && schedules->used()) {
        schedules->seek(group, false);
        rec->CSPFNAME = Value(tables::field_text(*schedules, names::SCHEDULE::Fld::SCNAME()));
    }
    tables::close_table(schedules);
    return Value(rec);
}

Value CUSTOMER::PAIMPORT() {
    static const char* const fields[][2] = {
        {"CSCD", "CUCODE"},         {"CSNAME", "CUNAME"},      {"CSPNAME", "CUPNAME"},     {"CSADDR1", "CUADDRESS1"},
        {"CSADDR2", "CUADDRESS2"},  {"CSADDR3", "CUADDRESS3"}, {"CSADDR4", "CUPERSON"},    {"CSSTATION", "CUSTATION"},
        {"CSPINCODE", "CUPINCODE"}, {"CSPHONE1", "CUPHONE"},   {"CSPHONE2", "CURESPHONE"}, {"CSFAX", "CUFAX"},
    };
    return party_import_record(*this, fields, std::size(fields), ::names::CUSTOMER::Fld::CUSCISNO());
}

Value SUPPLIER::PAIMPORT() {
    static const char* const fields[][2] = {
        {"CSCD", "SUCODE"},         {"CSNAME", "SUPNAME"},     {"CSPNAME", "SUPPNAME"},    {"CSADDR1", "SUADDRESS1"},
        {"CSADDR2", "SUADDRESS2"},  {"CSADDR3", "SUADDRESS3"}, {"CSADDR4", "SUPERSON"},    {"CSSTATION", "SUSTATION"},
        {"CSPINCODE", "SUPINCODE"}, {"CSPHONE1", "SUPHONE"},   {"CSPHONE2", "SURESPHONE"}, {"CSFAX", "SUFAX"},
    };
    return party_import_record(*this, fields, std::size(fields), ::names::SUPPLIER::Fld::SUSCISNO());
}

bool CUSTOMER::CHKSTATUS(const Value& status) {
    const std::string s =
        status.is_nil() ? tables::field_text(*this, ::names::CUSTOMER::Fld::CUSTATUS()) : rt::string_or_empty(status);
    if (s == "D") core::ui().warning_box(GOMAINWINDOW, "Warning", "Customer is Discontinued, Check for Billing");
    return true;
}

bool SUPPLIER::CHKSTATUS(const Value& status) {
    const std::string s =
        status.is_nil() ? tables::field_text(*this, ::names::SUPPLIER::Fld::SUSTATUS()) : rt::string_or_empty(status);
    if (s == "D") core::ui().warning_box(GOMAINWINDOW, "Warning", "Supplier is Discontinued");
    return true;
}

rt::Array party_browser_cols(bool name_first, const rt::Symbol& name_field, const rt::Symbol& code_field,
                             const PartyColumn (&rest)[18]) {
    auto entry = [](const char* caption, const rt::Symbol& field, int width, int align) {
        return Value(rt::Array{Value(caption), Value(field), Value(width), Value(align)});
    };
    rt::Array cols;
    const Value name = entry("Name", name_field, 30, 1), code = entry("Code", code_field, 8, 1);
    cols.add(name_first ? name : code);
    cols.add(name_first ? code : name);
    for (const PartyColumn& c : rest) cols.add(entry(c.caption, c.field, c.width, c.align));
    return cols;
}

rt::Array SUPPLIER::PARTYBROWSERCOLS(const Value& name_first) {
    static const PartyColumn rest[18] = {
        {"D.L.No.", ::names::SUPPLIER::Fld::SUDLNO(), 20, 2},
        {"Food Lic No.", ::names::SUPPLIER::Fld::SUFOODLIC(), 20, 2},
        {"Address1", ::names::SUPPLIER::Fld::SUADDRESS1(), 20, 1},
        {"Address2", ::names::SUPPLIER::Fld::SUADDRESS2(), 20, 1},
        {"Address3", ::names::SUPPLIER::Fld::SUADDRESS3(), 20, 1},
        {"Station", ::names::SUPPLIER::Fld::SUSTATION(), 15, 1},
        {"Phone", ::names::SUPPLIER::Fld::SUPHONE(), 15, 2},
        {"Mobile No.", ::names::SUPPLIER::Fld::SUMOBILE(), 18, 2},
        {"Pager No", ::names::SUPPLIER::Fld::PAGERNO(), 18, 2},
        {"Email", ::names::SUPPLIER::Fld::SUEMAIL(), 30, 2},
        {"Posting A/c", ::names::SUPPLIER::Fld::SUACISNO(), 12, 1},
        {"CreditDay", ::names::SUPPLIER::Fld::SUCREDITDY(), 10, 2},
        {"Status", ::names::SUPPLIER::Fld::SUSTATUS(), 10, 2},
        {"CST.No.", ::names::SUPPLIER::Fld::SUCSTNO(), 20, 2},
        {"TIN No.", ::names::SUPPLIER::Fld::SUSTNO(), 20, 2},
        {"TIN Date", ::names::SUPPLIER::Fld::SUSTDT(), 12, 1},
        {"Round Off", ::names::SUPPLIER::Fld::RNDOFF(), 12, 3},
        {"Ombrel ID", ::names::SUPPLIER::Fld::ESUP(), 20, 2},
    };
    return party_browser_cols(rt::is_true(name_first), ::names::SUPPLIER::Fld::SUNAME(),
                              ::names::SUPPLIER::Fld::SUCODE(), rest);
}

std::string CUSTOMER::CUSTDCODE() {
    const Value station(rt::upper(rt::string_or_empty(get(::names::CUSTOMER::Fld::CUSTATION()))));
    if (tables::attached(OSTATION))
        return rt::string_or_empty(tables::attached_field(OSTATION, station, names::STATION::Fld::SNSTDCODE()));
    rt::Ref<DBFSERVER> stations =
        tables::open_checked(::names::tables_accounts::cls::STATION(), names::STATION::Tag::Sn_nm(), true);
    if (!stations) return std::string();
    const std::string code = stations->seek(station, false)
                                 ? rt::string_or_empty(stations->get(names::STATION::Fld::SNSTDCODE()))
                                 : std::string();
    stations->CLOSE();
    return code;
}

const rt::Class& CUSTOMER::static_class() {
    using T = CUSTOMER;
    static const rt::Class& c = core::table_class<T>("CUSTOMER", DBFSERVER::static_class(), CUSTOMER_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CUEXPORT::static_class() {
    static const rt::Class& c =
        core::table_class<CUEXPORT>("CUEXPORT", CUSTOMER::static_class(), CUEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& CUDLTBL::static_class() {
    static const rt::Class& c =
        core::table_class<CUDLTBL>("CUDLTBL", DBFSERVER::static_class(), CUDLTBL_decl::kTable).build();
    return c;
}

const rt::Class& SUPPLIER::static_class() {
    using T = SUPPLIER;
    static const rt::Class& c = core::table_class<T>("SUPPLIER", DBFSERVER::static_class(), SUPPLIER_decl::kTable)
                                    .declared()
                                    .assign("PARTYNAME", &T::SET_PARTYNAME)
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .assign("AISTATUS", &T::SET_AISTATUS)
                                    .assign("POSTAC", &T::SET_POSTAC)
                                    .assign("WEEKDAY", &T::SET_WEEKDAY)
                                    .build();
    return c;
}

const rt::Class& PAIMPORT::static_class() {
    using T = PAIMPORT;
    static const rt::Class& c = rt::ClassDef<T>("PAIMPORT")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
