#include "tables/qx-masters/party.h"

#include "core/tabledecl.h"
#include "names/tables_accounts/ACCOUNT.h"
#include "names/tables_common/CUSTOMER.h"
#include "names/tables_common/SUPPLIER.h"
#include "names/tables_common/cls.h"
#include "names/tables_qx_masters/C_CUMST.h"
#include "names/tables_qx_masters/C_SUPMST.h"
#include "names/tables_second_edition_sales/C_RCDTL.h"
#include "names/tables_second_edition_sales/cls.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/party.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"

using rt::Value;

namespace C_CUMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCD", "CUCODE", "CHARACTER7", "Code"},
    {"CUNAME", "CUNAME", "CHARACTER40", "Name"},
    {"ADDRESS1", "CUADDRESS1", "CHARACTER30", "Address1"},
    {"ADDRESS2", "CUADDRESS2", "CHARACTER30", "Address2"},
    {"ADDRESS3", "CUADDRESS3", "CHARACTER30", "Address3"},
    {"CUPERSON", "CUPERSON", "CHARACTER30", "Contact Person"},
    {"STATION", "CUSTATION", "CHARACTER15", "Station"},
    {"CUPINCODE", "CUPINCODE", "CHARACTER7", "Pin Code"},
    {"PHONE", "CUPHONE", "CHARACTER20", "Phone No."},
    {"CUSRT", "CUSRT", "CHARACTER1", "Billing Rate"},
    {"DLNO", "CUDLNO", "CHARACTER30", "Drug License No."},
    {"CUDLNO1", "CUDLNO1", "CHARACTER30", "Drug License No."},
    {"CURESPHONE", "CURESPHONE", "CHARACTER20", "Resid. Phone No."},
    {"CUFAX", "CUFAX", "CHARACTER20", "Fax No."},
    {"CUSTATUS", "CUSTATUS", "CHARACTER1", "Status"},
    {"CREDITDAY", "CUCREDITDY", "NUMERIC3", "Credit Days"},
    {"CUCRDISC", "CUCRDISC", "LOGICALFS", "Cash Disc. on Cr.Sales"},
    {"CUSCISNO", "CUSCISNO", "NUMERIC3", "A/c Group"},
    {"CUSPCODE", "CUSPCODE", "CHARACTER5", "Delivery Boy"},
    {"CULOCALITY", "CULOCALITY", "CHARACTER20", "Locality"},
    {"STNO", "CUSTNO", "CHARACTER25", "S.T.No."},
    {"STDT", "CUSTDT", "DATEFS", "S.T.Date"},
    {"CSTNO", "CUCSTNO", "CHARACTER25", "C.S.T. No."},
    {"CUBANK", "CUBANK", "CHARACTER30", "Bank Name"},
    {"CUBADDRESS", "CUBADDRESS", "CHARACTER30", "Bank Address"},
    {"CUTRANS", "CUTRANS", "CHARACTER30", "Transport"},
    {"CUCRLIMIT", "CUCRLIMIT", "NUMERIC12_2", "Credit Limit"},
    {"CUPNAME", "CUPNAME", "CHARACTER40", "Name To Print"},
    {"CUCRLOCKDY", "CUCRLOCKDY", "NUMERIC3", "Credit Days For Locking"},
    {"CURATEHIKE", "CURATEHIKE", "NUMERIC5_2", "Rate Hike%"},
    {"CUPCODE", "CUPCODE", "CHARACTER40", "Principle Series"},
    {"ACISNO", "CUACISNO", "CHARACTER7", "Posting A/c"},
    {"MOBILENO", "CUMOBILE", "CHARACTER50", "Mobile No."},
    {"CUDLVALDT", "CUDLVALDT", "DATEFS", "DL Date"},
    {"EMAIL", "CUEMAIL", "CHARACTER100", "Email"},
    {"PAGERNO", "PAGERNO", "CHARACTER20", "Pager No."},
    {"RNDOFF", "RNDOFF", "LOGICALFS", "Round off"},
    {"CUDAY", "CUDAY", "NUMERIC1", "Week Day"},
    {"ECUST", "ECUST", "CHARACTER20", "E-Customer"},
};
constexpr core::TagDecl kTags[] = {
    {"CU_CD", "CUCODE", "", core::kKeyBlock},
    {"CU_NM", "UPPER(CUNAME)", "", core::kKeyBlock},
    {"CU_DL", "UPPER(CUDLNO)", "", core::kKeyBlock},
    {"CU_AC", "CUACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_CUMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_CUMST_decl

namespace C_SUPMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"SUPCD", "SUCODE", "CHARACTER7", "Code"},
    {"SUNAME", "SUNAME", "CHARACTER40", "Name"},
    {"ADDRESS1", "SUADDRESS1", "CHARACTER30", "Address1"},
    {"ADDRESS2", "SUADDRESS2", "CHARACTER30", "Address2"},
    {"ADDRESS3", "SUADDRESS3", "CHARACTER30", "Address3"},
    {"SUPERSON", "SUPERSON", "CHARACTER30", "Contact Person"},
    {"STATION", "SUSTATION", "CHARACTER15", "Station"},
    {"SUPINCODE", "SUPINCODE", "CHARACTER7", "Pin Code"},
    {"PHONE", "SUPHONE", "CHARACTER20", "Phone No."},
    {"DLNO", "SUDLNO", "CHARACTER30", "Drug License No."},
    {"SUDLNO1", "SUDLNO1", "CHARACTER30", "Drug License No."},
    {"SURESPHONE", "SURESPHONE", "CHARACTER20", "Resid. Phone No."},
    {"SUFAX", "SUFAX", "CHARACTER20", "Fax No."},
    {"SUPSTATUS", "SUSTATUS", "CHARACTER1", "Status"},
    {"CREDITDAY", "SUCREDITDY", "NUMERIC3", "Credit Days"},
    {"SUSCISNO", "SUSCISNO", "NUMERIC3", "A/c Group"},
    {"SUSPCODE", "SUSPCODE", "CHARACTER5", "Delivery Boy"},
    {"SULOCALITY", "SULOCALITY", "CHARACTER20", "Locality"},
    {"STNO", "SUSTNO", "CHARACTER25", "S.T.No."},
    {"STDT", "SUSTDT", "DATEFS", "S.T.Date"},
    {"CSTNO", "SUCSTNO", "CHARACTER25", "C.S.T. No."},
    {"SUPPNAME", "SUPPNAME", "CHARACTER40", "Name To Print"},
    {"SUPMNAME", "SUPMNAME", "CHARACTER10", "Purchase Method"},
    {"ACISNO", "SUACISNO", "CHARACTER7", "Posting A/c"},
    {"MOBILENO", "SUMOBILE", "CHARACTER50", "Mobile No."},
    {"EMAIL", "SUEMAIL", "CHARACTER100", "Email"},
    {"PAGERNO", "PAGERNO", "CHARACTER20", "Pager No."},
    {"RNDOFF", "RNDOFF", "LOGICALFS", "Round off"},
    {"SUPDAY", "SUPDAY", "NUMERIC1", "Week Day"},
    {"ESUP", "ESUP", "CHARACTER20", "E-SUPPLIER"},
    {"SUPNAME", "SUPNAME", "CHARACTER40", "PrintName"},
    {"SUACNO", "SUACNO", "CHARACTER20", "Accuont No"},
    {"SUBANK", "SUBANK", "CHARACTER30", "Bank Name"},
    {"SUTRANS", "SUTRANS", "CHARACTER30", "Transport"},
};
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
    Value ac = t.get(account);
    return rt::alltrim(rt::string_or_empty(ac)).empty() ? t.get(code) : ac;
}

}  // namespace qx_party

namespace qx_masters {

Value import_record(DBFSERVER& row, std::initializer_list<std::pair<const char*, const char*>> members) {
    Value record(rt::create(names::tables_common::cls::PAIMPORT()));
    for (const auto& [member, field] : members)
        rt::assign(record, rt::Symbol(member), Value(rt::string_or_empty(row.get(rt::Symbol(field)))));
    return record;
}

}  // namespace qx_masters

Value C_CUMST::OPBAL() {
    return tables::attached_field(ACCOUNT, POSTAC(), names::tables_accounts::ACCOUNT::field::ACOPBAL());
}

Value C_CUMST::DUEOPBAL() {
    const std::string account = rt::padr(rt::string_or_empty(POSTAC()), 7);
    double sum =
        tables::num(tables::attached_field(ACCOUNT, Value(account), names::tables_accounts::ACCOUNT::field::ACOPBAL()));
    rt::Ref<DBFSERVER> lines = tables::table_by_name(names::tables_second_edition_sales::cls::C_RCDTL());
    if (lines && lines->used()) {
        rt::send(*lines, dbf::msg::SUSPENDNOTIFICATION());
        lines->SETORDER(Value("RCD_PT"), Value());
        lines->seek(Value(account + "OC"), true);
        for (; !lines->eof(); lines->skip(1)) {
            if (rt::padr(rt::string_or_empty(lines->get(names::tables_second_edition_sales::C_RCDTL::field::PTCD())),
                         7) != account ||
                rt::string_or_empty(lines->get(names::tables_second_edition_sales::C_RCDTL::field::SR())) != "O" ||
                rt::string_or_empty(lines->get(names::tables_second_edition_sales::C_RCDTL::field::SRSSR())) != "C")
                break;
            sum += tables::num(lines->get(names::tables_second_edition_sales::C_RCDTL::field::AMOUNT()));
        }
    }
    tables::close_table(lines);
    return Value(sum);
}

Value C_CUMST::PAIMPORT() {
    return qx_masters::import_record(*this, {{"CSCD", "CUCD"},
                                             {"CSNAME", "CUNAME"},
                                             {"CSPNAME", "ACISNO"},
                                             {"CSADDR1", "ADDRESS1"},
                                             {"CSADDR2", "ADDRESS2"},
                                             {"CSADDR3", "ADDRESS3"},
                                             {"CSADDR4", "DLNO"},
                                             {"CSSTATION", "STATION"},
                                             {"CSPHONE1", "PHONE"},
                                             {"CSPHONE2", "CSTNO"},
                                             {"CSFAX", "STNO"},
                                             {"CSPAGER", "PAGERNO"},
                                             {"CSMOBILE", "MOBILENO"},
                                             {"CSEMAIL", "EMAIL"}});
}

Value C_SUPMST::PAIMPORT() {
    return qx_masters::import_record(*this, {{"CSCD", "SUPCD"},
                                             {"CSNAME", "SUNAME"},
                                             {"CSPNAME", "ACISNO"},
                                             {"CSADDR1", "ADDRESS1"},
                                             {"CSADDR2", "ADDRESS2"},
                                             {"CSADDR3", "ADDRESS3"},
                                             {"CSADDR4", "DLNO"},
                                             {"CSSTATION", "STATION"},
                                             {"CSPHONE1", "PHONE"},
                                             {"CSPHONE2", "CSTNO"},
                                             {"CSFAX", "STNO"},
                                             {"CSPAGER", "PAGERNO"},
                                             {"CSMOBILE", "MOBILENO"},
                                             {"CSEMAIL", "EMAIL"}});
}

Value C_CUMST::PARTYCD() { return get(names::tables_qx_masters::C_CUMST::field::CUCD()); }
Value C_CUMST::SET_PARTYCD(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_CUMST::field::CUCD()), v);
}
Value C_CUMST::PARTYNAME() { return get(names::tables_qx_masters::C_CUMST::field::CUNAME()); }
Value C_CUMST::SET_PARTYNAME(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_CUMST::field::CUNAME()), v);
}
Value C_CUMST::POSTAC() {
    return qx_party::posting(*this, names::tables_qx_masters::C_CUMST::field::ACISNO(),
                             names::tables_qx_masters::C_CUMST::field::CUCD());
}
Value C_CUMST::SET_POSTAC(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_CUMST::field::ACISNO()), v);
}
Value C_CUMST::WEEKDAY() { return get(names::tables_qx_masters::C_CUMST::field::CUDAY()); }
Value C_CUMST::SET_WEEKDAY(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_CUMST::field::CUDAY()), v);
}
Value C_CUMST::AISTATUS() { return get(names::tables_qx_masters::C_CUMST::field::CUSTATUS()); }
Value C_CUMST::SET_AISTATUS(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_CUMST::field::CUSTATUS()), v);
}

Value C_CUMST::POSTCHANGE(rt::Args) {
    if (!tables::open_self_ordered(*this, false)) return Value(true);
    tables::each_record_natural(*this, [this] {
        if (get(names::tables_qx_masters::C_CUMST::field::ACISNO()).is_empty())
            put(names::tables_qx_masters::C_CUMST::field::ACISNO(),
                get(names::tables_qx_masters::C_CUMST::field::CUCD()));
    });
    tables::fill_empty(*this, names::tables_qx_masters::C_CUMST::field::CUDAY(), Value(0));
    CLOSE();
    return Value(true);
}

Value C_SUPMST::PARTYCD() { return get(names::tables_qx_masters::C_SUPMST::field::SUPCD()); }
Value C_SUPMST::SET_PARTYCD(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_SUPMST::field::SUPCD()), v);
}
Value C_SUPMST::PARTYNAME() { return get(names::tables_qx_masters::C_SUPMST::field::SUNAME()); }
Value C_SUPMST::SET_PARTYNAME(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_SUPMST::field::SUNAME()), v);
}
Value C_SUPMST::POSTAC() {
    return qx_party::posting(*this, names::tables_qx_masters::C_SUPMST::field::ACISNO(),
                             names::tables_qx_masters::C_SUPMST::field::SUPCD());
}
Value C_SUPMST::SET_POSTAC(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_SUPMST::field::ACISNO()), v);
}
Value C_SUPMST::WEEKDAY() { return get(names::tables_qx_masters::C_SUPMST::field::SUPDAY()); }
Value C_SUPMST::SET_WEEKDAY(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_SUPMST::field::SUPDAY()), v);
}
Value C_SUPMST::AISTATUS() { return get(names::tables_qx_masters::C_SUPMST::field::SUPSTATUS()); }
Value C_SUPMST::SET_AISTATUS(const Value& v) {
    return FIELDPUT(Value(names::tables_qx_masters::C_SUPMST::field::SUPSTATUS()), v);
}

Value C_SUPMST::POSTCHANGE(rt::Args) {
    if (!tables::open_self_ordered(*this, false)) return Value(true);
    tables::fill_empty(*this, names::tables_qx_masters::C_SUPMST::field::SUPSTATUS(), Value("A"));
    tables::each_record_natural(*this, [this] {
        if (get(names::tables_qx_masters::C_SUPMST::field::ACISNO()).is_empty())
            put(names::tables_qx_masters::C_SUPMST::field::ACISNO(),
                get(names::tables_qx_masters::C_SUPMST::field::SUPCD()));
    });
    tables::fill_empty(*this, names::tables_qx_masters::C_SUPMST::field::SUPDAY(), Value(0));
    CLOSE();
    return Value(true);
}

rt::Array PARTYMAST::PARTYBROWSERCOLS(const rt::Value& name_first, const rt::Value& supplier) {
    const bool sup = rt::is_true(supplier);
    const PartyColumn rest[18] = {
        {"D.L.No.", names::tables_qx_masters::C_CUMST::field::DLNO(), 20, 2},
        {"Food Lic No.",
         sup ? names::tables_common::SUPPLIER::field::SUFOODLIC() : names::tables_common::CUSTOMER::field::CUFOODLIC(),
         20, 2},
        {"Address1", names::tables_qx_masters::C_CUMST::field::ADDRESS1(), 20, 1},
        {"Address2", names::tables_qx_masters::C_CUMST::field::ADDRESS2(), 20, 1},
        {"Address3", names::tables_qx_masters::C_CUMST::field::ADDRESS3(), 20, 1},
        {"Station", names::tables_qx_masters::C_CUMST::field::STATION(), 15, 1},
        {"Phone", names::tables_qx_masters::C_CUMST::field::PHONE(), 15, 2},
        {"Mobile No.", names::tables_qx_masters::C_CUMST::field::MOBILENO(), 18, 2},
        {"Pager No", names::tables_qx_masters::C_CUMST::field::PAGERNO(), 18, 2},
        {"Email", names::tables_qx_masters::C_CUMST::field::EMAIL(), 30, 2},
        {"Posting A/c", names::tables_qx_masters::C_CUMST::field::ACISNO(), 12, 1},
        {"CreditDay", names::tables_qx_masters::C_CUMST::field::CREDITDAY(), 10, 2},
        {"Status",
         sup ? names::tables_qx_masters::C_SUPMST::field::SUPSTATUS()
             : names::tables_qx_masters::C_CUMST::field::CUSTATUS(),
         10, 2},
        {"CST.No.", names::tables_qx_masters::C_CUMST::field::CSTNO(), 20, 2},
        {"TIN No.", names::tables_qx_masters::C_CUMST::field::STNO(), 20, 2},
        {"TIN Date", names::tables_qx_masters::C_CUMST::field::STDT(), 12, 1},
        {"Round Off", names::tables_qx_masters::C_CUMST::field::RNDOFF(), 12, 3},
        {"Ombrel ID",
         sup ? names::tables_qx_masters::C_SUPMST::field::ESUP() : names::tables_qx_masters::C_CUMST::field::ECUST(),
         20, 2},
    };
    return party_browser_cols(
        rt::is_true(name_first),
        sup ? names::tables_qx_masters::C_SUPMST::field::SUNAME() : names::tables_qx_masters::C_CUMST::field::CUNAME(),
        sup ? names::tables_qx_masters::C_SUPMST::field::SUPCD() : names::tables_qx_masters::C_CUMST::field::CUCD(),
        rest);
}

const rt::Class& PARTYMAST::static_class() {
    static const rt::Class& c = rt::ClassDef<PARTYMAST>("PARTYMAST", DBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_CUMST::static_class() {
    using T = C_CUMST;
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
