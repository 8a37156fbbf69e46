#include "tables/accounts/books.h"

#include <cmath>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/names.file.h"
#include "tables/accounts/series.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/files.h"
#include "util/seqno.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace BKTYPE_decl {

constexpr core::FieldDecl kFields[] = {
    {"BKISNO", &fsc::CHARACTER2, "BkIsNo"},
    {"BKNAME", &fsc::CHARACTER30, "Name"},
    {"BKTYPE", &fsc::CHARACTER1, "Type"},
    {"BKACISNO", &fsc::CHARACTER7, "Account Isno"},
    {"BKVTSERIES", &fsc::CHARACTER255, "Voucher Series"},
    {"BKDRAMT", &fsc::CHARACTER12, "Debit Amount"},
    {"BKCRAMT", &fsc::CHARACTER12, "Credit Amount"},
    {"BKPAGESKIP", &fsc::LOGICALFS, "Page Skip"},
    {"BKBLOCK", &fsc::CHARACTER255, "Block"},
    {"BKPRNDATE", &fsc::LOGICALFS, "Prn Date"},
    {"BKPRNVNO", &fsc::LOGICALFS, "Prn Voucher No."},
    {"BKPRNREFNO", &fsc::LOGICALFS, "Prn Ref. No."},
    {"BKPRNREFDT", &fsc::LOGICALFS, "Prn Ref. Date"},
    {"BKPRNDREF", &fsc::LOGICALFS, "Prnd Ref"},
    {"BKPRNACNM", &fsc::LOGICALFS, "Prn Account Name"},
    {"BKPRNACST", &fsc::LOGICALFS, "Prn Account St"},
    {"BKPRNSTLEN", &fsc::NUMERIC2, "Prn St Length"},
    {"BKPRNACLEN", &fsc::NUMERIC2, "Prn Account Length"},
    {"BKPRNPART", &fsc::LOGICALFS, "Prn Part"},
    {"BKPRNNET", &fsc::LOGICALFS, "Prn Net"},
    {"BKPRNNETFL", &fsc::LOGICALFS, "Prn Net Flag"},
    {"BKPRNNETCW", &fsc::NUMERIC2, "Prn Net CW"},
    {"BKDTCD", &fsc::CHARACTER6, "Dt Cd"},
    {"BKVNOCD", &fsc::CHARACTER6, "VNo Cd"},
    {"BKREFCD", &fsc::CHARACTER10, "Ref Cd"},
    {"BKDREFCD", &fsc::CHARACTER10, "Dref Cd"},
    {"BKREFDTCD", &fsc::CHARACTER6, "Ref DtCd"},
    {"BKACCD", &fsc::CHARACTER30, "Ac Cd"},
    {"BKSTCD", &fsc::CHARACTER20, "St Cd"},
    {"BKPARTCD", &fsc::CHARACTER40, "Part Cd"},
    {"BKPARTFL", &fsc::LOGICALFS, "Part Flag"},
    {"BKNETCD", &fsc::CHARACTER20, "Net Cd"},
    {"BKPREBLOCK", &fsc::CHARACTER255, "Pre Block"},
    {"BKENDBLOCK", &fsc::CHARACTER255, "End Block"},
    {"BKRECBLOCK", &fsc::CHARACTER255, "Rec Block"},
    {"BKWBLOCK", &fsc::CHARACTER255, "W Block"},
    {"BKWPREBLOC", &fsc::CHARACTER255, "WPre Block"},
    {"BKWENDBLOC", &fsc::CHARACTER255, "WEnd Block"},
    {"BKWRECBLOC", &fsc::CHARACTER255, "WRec Block"},
    {"BKPRNCODE", &fsc::LOGICALFS, "Prn Code"},
};
constexpr core::TagDecl kTags[] = {
    {"BK_NM", "UPPER(BKNAME)", "", core::kKeyBlock},
    {"BK_SR", "BKISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"BKTYPE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BKTYPE_decl

namespace BKDETAIL_decl {

constexpr core::FieldDecl kFields[] = {
    {"BDBKISNO", &fsc::CHARACTER2, "IsNo"},
    {"BDISNO", &fsc::CHARACTER2, "BDisno"},
    {"BDTYPE", &fsc::CHARACTER1, "Type"},
    {"BDACISNO", &fsc::CHARACTER7, "Account Isno"},
    {"BDSCISNO", &fsc::NUMERIC3, "Schedule Isno"},
    {"BDDRFLAG", &fsc::CHARACTER1, "DR Flag"},
    {"BDCRFLAG", &fsc::CHARACTER1, "CR Flag"},
    {"BDCOLDESC", &fsc::CHARACTER20, "Column Description"},
    {"BDCOLWIDTH", &fsc::NUMERIC2, "Column Width "},
    {"BDCOND", &fsc::CHARACTER255, "Condition"},
    {"BDWCOND", &fsc::CHARACTER255, "WCondition"},
};
constexpr core::TagDecl kTags[] = {{"BD_SR", "BDBKISNO+BDISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"BKDETAIL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BKDETAIL_decl

namespace BLEDGER_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLISNO", &fsc::CHARACTER2, "IsNo"},
    {"GLDATE", &dbfsc::DATEFS, "Date"},
    {"GLACISNO", &fsc::CHARACTER7, "Acisno"},
    {"GLPART", &fsc::CHARACTER80, "Part"},
    {"GLAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"GLREFVNO", &fsc::CHARACTER12, "Ref. Voucher No"},
    {"GLLINK", &fsc::NUMERIC13_2, "Link"},
    {"GLLINKED", &fsc::NUMERIC13_2, "Linked"},
    {"GLDUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"GLEXPORTED", &fsc::CHARACTER1, "Exported"},
    {"GLBDATE", &dbfsc::DATEFS, "BDate"},
};
constexpr core::TagDecl kTags[] = {
    {"BGL_SR", "GLVTSERIES+GLVHNO+GLISNO", "", core::kKeyBlock},
    {"BGL_AC", "GLACISNO+DTOS(GLDATE)", "", core::kKeyBlock},
    {"BGL_DT", "GLVTSERIES+DTOS(GLDATE)+GLVHNO", "", core::kKeyBlock},
    {"BGL_DV", "DTOS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"BGL_ACB", "GLACISNO+DTOS(GLBDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"BLEDGER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BLEDGER_decl

namespace CHQISSUE_decl {

constexpr core::FieldDecl kFields[] = {
    {"CHQSEQNO", &fsc::NUMERIC6, "Seq No."},
    {"CHQRECDDT", &fsc::DATEFSYY, "Cheque Date"},
    {"CHQNO", &fsc::CHARACTER10, "Cheque No."},
    {"CHQDATE", &fsc::DATEFSYY, "Cheque Date"},
    {"CHQBACISNO", &fsc::CHARACTER7, "Bank Acisno"},
    {"CHQPACISNO", &fsc::CHARACTER7, "Acisno"},
    {"CHQAMOUNT", &fsc::NUMERIC15_2, "Amount"},
    {"CHQFORPDC", &dbfsc::LOGICFS, "Cheque For Pdc"},
    {"CHQREMARK", &fsc::CHARACTER80, "Remarks"},
    {"CHQVHSR", &fsc::CHARACTER3, "VhSr"},
    {"CHQVHNO", &fsc::CHARACTER6, "VhNo"},
    {"CHQPAYEE", &fsc::CHARACTER80, "Payee Name"},
};
constexpr core::TagDecl kTags[] = {
    {"CH_SQ", "CHQSEQNO", "", core::kKeyBlock},
    {"CH_NO", "CHQNO", "", core::kKeyBlock},
};
// The index file the table declares; with the compound-index driver the
// tags live in the file named after the table (CHQISSUE.CDX).
constexpr core::IndexDecl kIndexes[] = {{"CHEQUE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CHQISSUE_decl

namespace PDCHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCSR", &fsc::CHARACTER3, "Sr"},
    {"PDCSEQNO", &fsc::NUMERIC6, "Entry No"},
    {"PDCDATE", &dbfsc::DATEFS, "Entry Date"},
    {"PDCACISNO", &fsc::CHARACTER7, "Account Code"},
    {"PDCAMTRECD", &fsc::NUMERIC10_2, "Amt. Recd."},
    {"PDCREBATE", &fsc::NUMERIC8_2, "Rebate"},
    {"PDCINTR", &fsc::NUMERIC8_2, "Interest"},
    {"PDCCHQNO", &fsc::CHARACTER10, "Cheque No."},
    {"PDCCHQDT", &dbfsc::DATEFS, "Cheque Date"},
    {"PDCBANK", &fsc::CHARACTER40, "Bank Name"},
    {"PDCPRESENT", &fsc::LOGICALFS, "Presented"},
    {"PDCTYPE", &fsc::CHARACTER1, "Category"},
    {"PDCGLVTSR", &fsc::CHARACTER3, "GLVTSERIES"},
    {"PDCGLVHNO", &fsc::CHARACTER6, "GLVHNO"},
    {"PDCGLISNO", &fsc::CHARACTER2, "GLISNO"},
};
constexpr core::TagDecl kTags[] = {
    {"PDC_NO", "PDCSR+PadL(PDCSEQNO,6,'0')", "", core::kKeyBlock},
    {"PDC_DT", "DToS(PDCDATE)", "", core::kKeyBlock},
    {"PDC_CHDT", "DToS(PDCCHQDT)", "", core::kKeyBlock},
    {"PDC_SR", "PDCGLVTSR+PDCGLVHNO+PDCGLISNO", "", core::kKeyBlock},
    {"PDC_AC", "PDCACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PDCHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDCHDR_decl

namespace PDCDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"PD2SR", &fsc::CHARACTER3, "Sr"},
    {"PD2SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PD2BILLSR", &fsc::CHARACTER3, "Bill Series"},
    {"PD2BILLNO", &fsc::NUMERIC6, "Bill No."},
    {"PD2BILLAMT", &fsc::NUMERIC10_2, "Bill Amount"},
    {"PD2DUEAMT", &fsc::NUMERIC10_2, "Due Amount"},
    {"PD2AMTRECD", &fsc::NUMERIC10_2, "Recd. Amount"},
    {"PD2REBATE", &fsc::NUMERIC8_2, "Rebate"},
    {"PD2INTR", &fsc::NUMERIC8_2, "Interest"},
    {"PD2GLVHNO", &fsc::CHARACTER6, "Voucher No."},
    {"PD2GLISNO", &fsc::CHARACTER2, "Seq. No."},
    {"PD2SHSSR", &fsc::CHARACTER1, "Series"},
    {"PD2BILLDT", &dbfsc::DATEFS, "BillDate"},
    {"PD2ISNO", &fsc::CHARACTER2, "PDCISNO"},
};
constexpr core::TagDecl kTags[] = {
    {"PD2_NO", "PD2SR+PadL(PD2SEQNO,6,'0')+PD2ISNO", "", core::kKeyBlock},
    {"PD2_SR", "PD2BILLSR+PD2GLVHNO+PD2GLISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PDCDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDCDTL_decl

// ---- BKTYPE and BKDETAIL -------------------------------------------------------------------

// Books of files older than the account-name width print the name 40 wide.
Value BKTYPE::POSTCHANGE(rt::Args a) {
    DBFSERVER::OPEN({});
    SETORDER(Value(0), Value());
    if (!tables::had_field(a[0], names::BKTYPE::Fld::BKPRNACLEN())) {
        go_top();
        while (!eof()) {
            if (tables::num(get(names::BKTYPE::Fld::BKPRNACLEN())) == 0)
                put(names::BKTYPE::Fld::BKPRNACLEN(), Value(40));
            skip(1);
        }
    }
    tables::close_self(*this);
    return Value(true);
}

// ---- BKTYPE: reading a book ----------------------------------------------------------------

bool BKTYPE::find_book(const Value& code) {
    lib_setorder(names::BKTYPE::Tag::BK_SR());
    seek(code, false);
    return !eof() && tables::accounts::field_text(*this, names::BKTYPE::Fld::BKISNO()) == rt::string_or_empty(code);
}

bool BKTYPE::BKTYPEINFO(const Value& code, rt::Array* out) {
    tables::accounts::KeepOrder keep(*this);
    if (!find_book(code)) return false;
    const std::string kind = tables::accounts::field_text(*this, names::BKTYPE::Fld::BKTYPE());
    const bool account_book =
        !rt::alltrim(kind).empty() && std::string("AC").find(rt::alltrim(kind)) != std::string::npos;
    if (out) {
        *out = rt::Array{get(names::BKTYPE::Fld::BKNAME()),
                         get(names::BKTYPE::Fld::BKTYPE()),
                         get(account_book ? names::BKTYPE::Fld::BKACISNO() : names::BKTYPE::Fld::BKVTSERIES()),
                         get(names::BKTYPE::Fld::BKDRAMT()),
                         get(names::BKTYPE::Fld::BKCRAMT()),
                         kind == "C" ? Value(true) : get(names::BKTYPE::Fld::BKPAGESKIP()),
                         get(names::BKTYPE::Fld::BKWBLOCK())};
    }
    return true;
}

bool BKTYPE::BKTYPECOLINFO(const Value& code, rt::Array* out) {
    using B = names::BKTYPE::Fld;
    static const rt::Symbol layout[] = {
        B::BKPRNDATE(),  B::BKPRNVNO(),  B::BKPRNREFNO(), B::BKPRNDREF(),  B::BKDREFCD(),   B::BKPRNACNM(),
        B::BKPRNACST(),  B::BKPRNPART(), B::BKPRNNET(),   B::BKPRNNETFL(), B::BKPRNNETCW(), B::BKNETCD(),
        B::BKDTCD(),     B::BKVNOCD(),   B::BKPRNSTLEN(), B::BKREFCD(),    B::BKACCD(),     B::BKSTCD(),
        B::BKPARTCD(),   B::BKREFDTCD(), B::BKPRNREFDT(), B::BKPARTFL(),   B::BKWPREBLOC(), B::BKWENDBLOC(),
        B::BKWRECBLOC(), B::BKPRNACLEN()};
    tables::accounts::KeepOrder keep(*this);
    if (!find_book(code)) return false;
    if (out) {
        out->clear();
        for (const rt::Symbol& f : layout) out->add(get(f));
    }
    return true;
}

namespace books_cpp {

Value given_back(rt::Args a, bool found, const rt::Array& out) {
    if (!found) return Value(false);
    for (size_t k = 0; k < out.size(); ++k) rt::store(a, k + 1, out.get(k + 1));
    return Value(true);
}

}  // namespace books_cpp

Value BKTYPE::BKTYPEINFO_(rt::Args a) {
    rt::Array out;
    const bool found = BKTYPEINFO(a[0], &out);
    return books_cpp::given_back(a, found, out);
}

Value BKTYPE::BKTYPECOLINFO_(rt::Args a) {
    rt::Array out;
    const bool found = BKTYPECOLINFO(a[0], &out);
    return books_cpp::given_back(a, found, out);
}

bool BKDETAIL::APPENDRECORD(rt::Args a) {
    if (!APPEND(Value())) return true;
    const rt::Symbol fields[] = {names::BKDETAIL::Fld::BDBKISNO(),   names::BKDETAIL::Fld::BDISNO(),
                                 names::BKDETAIL::Fld::BDTYPE(),     names::BKDETAIL::Fld::BDACISNO(),
                                 names::BKDETAIL::Fld::BDSCISNO(),   names::BKDETAIL::Fld::BDDRFLAG(),
                                 names::BKDETAIL::Fld::BDCRFLAG(),   names::BKDETAIL::Fld::BDCOLDESC(),
                                 names::BKDETAIL::Fld::BDCOLWIDTH(), names::BKDETAIL::Fld::BDWCOND()};
    for (size_t k = 0; k < 10; ++k)
        if (!a[k].is_nil()) put(fields[k], a[k]);
    return true;
}

const rt::Class& BKTYPE::static_class() {
    static const rt::Class& c = core::table_class<BKTYPE>("BKTYPE", DBFSERVER::static_class(), BKTYPE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BKDETAIL::static_class() {
    static const rt::Class& c =
        core::table_class<BKDETAIL>("BKDETAIL", DBFSERVER::static_class(), BKDETAIL_decl::kTable)
            .declared()
            .build();
    return c;
}

// ---- BLEDGER -------------------------------------------------------------------------------

std::string BLEDGER::GLNARRATION() { return tables::field_text(*this, ::names::BLEDGER::Fld::GLPART()); }

Value BLEDGER::SET_GLNARRATION(const Value& v) { return FIELDPUT(Value(::names::BLEDGER::Fld::GLPART()), v); }

std::string BLEDGER::VOUCHERNUMBER() {
    return tables::field_text(*this, ::names::BLEDGER::Fld::GLVTSERIES()) +
           tables::field_text(*this, ::names::BLEDGER::Fld::GLVHNO());
}

std::string BLEDGER::VOUCHERNUMBERTOPRINT() {
    const bool own_number = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO());
    std::string ref = tables::field_text(*this, ::names::BLEDGER::Fld::GLREFVNO());
    const std::string series = tables::field_text(*this, ::names::BLEDGER::Fld::GLVTSERIES());
    std::string no = own_number ? tables::field_text(*this, ::names::BLEDGER::Fld::GLVHNO()) : ref;
    if (series.size() > 1 && series[1] == 'C') {
        const Value date = get(::names::BLEDGER::Fld::GLDATE());
        const std::string ymd = rt::right(rt::dtos(date.is_date() ? date.date_value() : 0), 6);
        if (!(own_number && no != ymd)) {
            const std::string part = tables::field_text(*this, ::names::BLEDGER::Fld::GLPART());
            if (part.rfind("Sales Invoice No. C", 0) == 0 ||
                rt::alltrim(part) == "Sales Invoice Dated " + DTWORDS(date) || part.rfind("Cash Sales", 0) == 0) {
                if (rt::alltrim(ref).empty()) ref = rt::padr(no, 10);
                no = ref.size() > 6 && ref[6] != ' ' ? rt::substr(ref, 2, 6) : rt::substr(ref, 1, 6);
            }
        }
    }
    if (rt::alltrim(no).size() > 6) return rt::padr(no, 10);
    const bool blank = rt::alltrim(series).empty() || rt::alltrim(no).empty();
    return series + (blank ? " " : "-") + rt::padr(rt::alltrim(no), 6);
}

std::string BLEDGER::GLDRCRAMOUNT() { return ACTTRANS(get(::names::BLEDGER::Fld::GLAMOUNT()), Value("999999999.99")); }

std::string BLEDGER::GLPREFIX(const Value& amount) {
    double n = amount.is_number() ? amount.number_value() : tables::num(get(::names::BLEDGER::Fld::GLAMOUNT()));
    return n < 0 ? "To" : "By";
}

double BLEDGER::GETREPBAL(const Value& account, const Value& date, const Value& field_given) {
    using tables::accounts::field_text;
    const rt::Symbol field = field_given.is_symbol()   ? field_given.symbol_value()
                             : field_given.is_string() ? rt::Symbol(rt::upper(rt::alltrim(field_given.string_value())))
                                                       : ::names::BLEDGER::Fld::GLBDATE();
    const std::string code = rt::string_or_empty(account);
    const int32_t end = date.is_date() ? date.date_value() : 0;
    double total = 0;
    tables::accounts::Quiet quiet(*this);
    seek(account, true);
    for (; !eof() && tables::accounts::same(field_text(*this, ::names::BLEDGER::Fld::GLACISNO()), code); skip(1)) {
        const Value d = get(field);
        const int32_t day = d.is_date() ? d.date_value() : 0;
        if (day > end) break;
        if (day == 0) continue;
        const std::string no = field_text(*this, ::names::BLEDGER::Fld::GLVHNO());
        if ((!no.empty() && static_cast<unsigned char>(no[0]) > ' ') ||
            field_text(*this, ::names::BLEDGER::Fld::GLVTSERIES()) == "CB ")
            total += tables::num(get(::names::BLEDGER::Fld::GLAMOUNT()));
    }
    return total;
}

bool BLEDGER::TRANSFERDATATONEWTBL(const Value& target_given, const Value& date) {
    auto target = rt::Conv<rt::Ref<BLEDGER>>::from(target_given);
    const int32_t cut = date.is_date() ? date.date_value() : 0;
    const std::string sentinel("\x80\x80");
    for (target->go_top(); !target->eof(); target->skip(1)) {
        const Value d = target->get(::names::BLEDGER::Fld::GLDATE());
        if ((d.is_date() ? d.date_value() : 0) > cut) continue;
        if (tables::accounts::same(tables::accounts::field_text(*target, ::names::BLEDGER::Fld::GLVTSERIES()),
                                   sentinel))
            continue;
        if (target->RECLOCK(Value())) target->delete_record();
    }
    Value buffer(target->FIELDCOPYARRAY());
    for (go_top(); !eof(); skip(1)) {
        const Value b = get(::names::BLEDGER::Fld::GLBDATE());
        const int32_t bank = b.is_date() ? b.date_value() : 0;
        if (bank != 0 && bank <= cut) continue;
        COPYTOFIELDARRAY(buffer);
        if (!target->APPEND(Value(5))) continue;
        target->COPYFROMFIELDARRAY(buffer);
        const std::string no = tables::accounts::field_text(*this, ::names::BLEDGER::Fld::GLVHNO());
        target->put(::names::BLEDGER::Fld::GLVHNO(), Value(" " + rt::right(no, 5)));
    }
    return true;
}

const rt::Class& BLEDGER::static_class() {
    using B = BLEDGER;
    static const rt::Class& c = core::table_class<B>("BLEDGER", DBFSERVER::static_class(), BLEDGER_decl::kTable)
                                    .declared()
                                    .assign("GLNARRATION", &B::SET_GLNARRATION)
                                    .build();
    return c;
}

// ---- CHQISSUE ------------------------------------------------------------------------------

const rt::Class& CHQISSUE::static_class() {
    static const rt::Class& c =
        core::table_class<CHQISSUE>("CHQISSUE", DBFSERVER::static_class(), CHQISSUE_decl::kTable).build();
    return c;
}

// ---- PDCHDR --------------------------------------------------------------------------------

double PDCHDR::AMTCREDIT() {
    return tables::num(get(names::PDCHDR::Fld::PDCAMTRECD())) - tables::num(get(names::PDCHDR::Fld::PDCINTR())) +
           tables::num(get(names::PDCHDR::Fld::PDCREBATE()));
}

// Entries of files older than the series field were all cheques received.
Value PDCHDR::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], names::PDCHDR::Fld::PDCSR())) return Value(true);
    tables::open_self_natural(*this);
    while (!eof()) {
        put(names::PDCHDR::Fld::PDCSR(), Value("Rp"));
        skip(1);
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& PDCHDR::static_class() {
    static const rt::Class& c = core::table_class<PDCHDR>("PDCHDR", DBFSERVER::static_class(), PDCHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- PDCDTL --------------------------------------------------------------------------------

std::string PDCDTL::BILLNO() {
    return tables::field_text(*this, names::PDCDTL::Fld::PD2BILLSR()) + "-" +
           tables::six_digits_of_number(get(names::PDCDTL::Fld::PD2BILLNO()));
}

namespace PDCDTL_decl {

// Files whose rebate and interest had other names (PD2IREBATE, PD2NTR).
bool renamed_amounts(const Value& old) {
    return tables::had_field(old, ::names::tables_accounts::file::OLDPDCDTL::PD2IREBATE()) &&
           !tables::had_field(old, names::PDCDTL::Fld::PD2REBATE());
}

}  // namespace PDCDTL_decl

// The old file loses its deleted rows first, so that its record numbers are
// those of the rows the upgrade carries over (the rebate and interest are
// then read back by record number).
Value PDCDTL::PRECHANGE(rt::Args a) {
    if (!PDCDTL_decl::renamed_amounts(a[0])) return Value(true);
    tables::OldFile old(pcomp_file(DBFPATH() + rt::string_or_name(CNAME)), true);
    old.pack();
    old.close();
    return Value(true);
}

// The bills of each cheque entry get item numbers in their record order, and
// the links of cheques not yet presented are removed.
void PDCDTL::number_items() {
    rt::Ref<DBFSERVER> entries = tables::table_by_name(::names::tables_accounts::cls::PDCHDR());
    rt::Ref<DBFSERVER> links = tables::table_by_name(::names::tables_accounts::cls::LINK());
    if (!entries || !entries->used()) return;
    entries->SETORDER(Value(0), Value());
    if (links && links->used()) links->SETORDER(names::LINK::Tag::LINK_SR(), Value());
    DBFSERVER::OPEN({names::PDCDTL::Tag::PD2_NO(), Value(false)});
    entries->go_top();
    while (!entries->eof()) {
        const std::string sr = tables::field_text(*entries, names::PDCHDR::Fld::PDCSR());
        const Value seqno = entries->get(names::PDCHDR::Fld::PDCSEQNO());
        const std::string key = sr + tables::six_digits_of_number(seqno);
        std::string item = NEXTISNO(Value("  "));
        seek(Value(key), true);
        while (!eof() && rt::rtrim(tables::field_text(*this, names::PDCDTL::Fld::PD2SR())) == rt::rtrim(sr) &&
               tables::num(get(names::PDCDTL::Fld::PD2SEQNO())) == seqno.number_value()) {
            if (!rt::alltrim(tables::field_text(*this, names::PDCDTL::Fld::PD2ISNO())).empty()) {
                skip(1);
                continue;
            }
            // A row that cannot be locked keeps its empty number; the walk
            // goes on past it.
            if (!RECLOCK(Value())) {
                skip(1);
                continue;
            }
            put(names::PDCDTL::Fld::PD2ISNO(), Value(item));
            COMMITANDUNLOCK();
            seek(Value(key + "  "), true);
            item = NEXTISNO(Value(item));
        }
        if (!rt::is_true(entries->get(names::PDCHDR::Fld::PDCPRESENT())) && links && links->used()) {
            const std::string number = tables::six_digits_of_number(seqno);
            links->seek(Value(sr + number), false);
            while (!links->eof() &&
                   rt::rtrim(tables::field_text(*links, names::LINK::Fld::LINKGLSR())) == rt::rtrim(sr) &&
                   rt::rtrim(tables::field_text(*links, names::LINK::Fld::LINKGLVN())) == number) {
                if (!links->RECLOCK(Value())) break;
                links->delete_record();
                links->COMMITANDUNLOCK();
                links->seek(Value(sr + number), false);
            }
        }
        entries->skip(1);
    }
    if (links) links->CLOSE();
    entries->CLOSE();
    tables::close_self(*this);
}

// The bill's amount and date come from its ledger line.
void PDCDTL::fill_bills() {
    rt::Ref<DBFSERVER> ledger = tables::table_by_name(::names::tables_accounts::cls::GRLEDGER());
    if (!ledger || !ledger->used()) return;
    ledger->SETORDER(names::GRLEDGER::Tag::GL_SR(), Value());
    tables::open_self_natural(*this);
    while (!eof()) {
        ledger->seek(Value(tables::field_text(*this, names::PDCDTL::Fld::PD2BILLSR()) +
                           tables::field_text(*this, names::PDCDTL::Fld::PD2GLVHNO()) +
                           tables::field_text(*this, names::PDCDTL::Fld::PD2GLISNO())),
                     false);
        if (RECLOCK(Value())) {
            put(names::PDCDTL::Fld::PD2BILLAMT(),
                Value(std::fabs(tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT())))));
            put(names::PDCDTL::Fld::PD2BILLDT(), ledger->get(names::GRLEDGER::Fld::GLDATE()));
            COMMITANDUNLOCK();
        }
        skip(1);
    }
    tables::close_self(*this);
    ledger->CLOSE();
}

// Bill series of two characters become three.
void PDCDTL::widen_bill_series() {
    using namespace tables::series;
    const bool second = tables::second_edition_running();
    const std::string transactions = transaction_list(), returns = return_list();
    tables::open_self_natural(*this);
    while (!eof()) {
        const std::string series = rt::alltrim(tables::field_text(*this, names::PDCDTL::Fld::PD2BILLSR()));
        if (series.size() == 2) {
            if (second) {
                if (in_list(series, transactions)) {
                    const std::string no = tables::field_text(*this, names::PDCDTL::Fld::PD2GLVHNO());
                    put(names::PDCDTL::Fld::PD2BILLSR(), Value(series + rt::left(rt::alltrim(no), 1)));
                    put(names::PDCDTL::Fld::PD2GLVHNO(), Value("0" + rt::substr(no, 2, 5)));
                }
            } else if (in_list(series, transactions)) {
                put(names::PDCDTL::Fld::PD2BILLSR(), Value(series + series.substr(1, 1)));
            } else if (in_list(series, returns)) {
                put(names::PDCDTL::Fld::PD2BILLSR(), Value(series + "A"));
            }
        }
        skip(1);
    }
    tables::close_self(*this);
}

Value PDCDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (PDCDTL_decl::renamed_amounts(old)) {
        tables::OldFile previous(DEFAULTDIR(core::CompanyFiles::PDCDTL_IMP));
        tables::open_self_natural(*this);
        while (!eof()) {
            if (previous.go_to(static_cast<uint32_t>(recno()))) {
                put(names::PDCDTL::Fld::PD2REBATE(),
                    previous.get(names::tables_accounts::file::OLDPDCDTL::PD2IREBATE()));
                put(names::PDCDTL::Fld::PD2INTR(), previous.get(names::tables_accounts::file::OLDPDCDTL::PD2NTR()));
            }
            skip(1);
        }
        tables::close_self(*this);
    }
    if (!tables::had_field(old, names::PDCDTL::Fld::PD2SR())) {
        tables::open_self_natural(*this);
        while (!eof()) {
            put(names::PDCDTL::Fld::PD2SR(), Value("Rp"));
            skip(1);
        }
        tables::close_self(*this);
    }
    if (!tables::had_field(old, names::PDCDTL::Fld::PD2ISNO())) number_items();
    if (!tables::had_field(old, names::PDCDTL::Fld::PD2BILLDT())) fill_bills();
    if (tables::old_length(old, names::PDCDTL::Fld::PD2BILLSR()) == 2) widen_bill_series();
    return Value(true);
}

const rt::Class& PDCDTL::static_class() {
    static const rt::Class& c = core::table_class<PDCDTL>("PDCDTL", DBFSERVER::static_class(), PDCDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- PDCHDRDETAIL --------------------------------------------------------------------------

Value PDCHDRDETAIL::PREINIT(rt::Args a) {
    CNAME = Value("PDCHDR.DBF");
    return PDCHDR::PREINIT(a);
}

Value PDCHDRDETAIL::PDCACNAME() {
    return tables::accounts::held_account_field(ACCOUNT_, nullptr, names::ACCOUNT::Fld::ACNAME());
}

const rt::Class& PDCHDRDETAIL::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCHDRDETAIL>("PDCHDRDETAIL", PDCHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
