#include "tables/second-edition-sales/receipt.h"

#include <cmath>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-stock/entrynumbers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_RCHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"RCNO", &fsc::NUMERIC6, "Entry No."},
    {"RCDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CASHBANKAC", &fsc::CHARACTER7, "Cash/Bank A/c"},
    {"ACISNO", &fsc::CHARACTER7, "A/c Code"},
    {"PTCD", &fsc::CHARACTER7, "Patient Code"},
    {"TOTAMT", &fsc::NUMERIC10_2, "Total Amount"},
    {"CASHRECD", &fsc::NUMERIC10_2, "Cash Received"},
    {"AMTREFUND", &fsc::NUMERIC9_2, "Amount Refund"},
    {"REBATE", &fsc::NUMERIC9_2, "Rebate"},
    {"INTEREST", &fsc::NUMERIC9_2, "Interest"},
    {"ADVAMT", &fsc::NUMERIC9_2, "Advance Amount"},
    {"ADVADJAMT", &fsc::NUMERIC9_2, "Advance Adjusted Amt"},
    {"CHEQUENO", &fsc::CHARACTER6, "Cheque No."},
    {"CHEQUEDT", &dbfsc::DATEFS, "Cheque Date"},
    {"BANKNM", &fsc::CHARACTER30, "Bank Name"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"RCTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"RCMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"RCMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"RCH_NO", "RCNO", "", core::kKeyBlock},
    {"RCH_AC", "ACISNO+DTOS(RCDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_RCHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQRCH.DBF",
                                    {::names::C_RCHDR::Fld::RCNO()},
                                    "Appending C_RCHDR Invoice No Please Wait ",
                                    "Updating C_RCHDR Invoice No Please Wait.... "};

}  // namespace C_RCHDR_decl

namespace C_RCDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"RCNO", &fsc::NUMERIC6, "Entry No."},
    {"RCDATE", &dbfsc::DATEFS, "Entry Date"},
    {"SR", &fsc::CHARACTER1, "Type"},
    {"SRSSR", &fsc::CHARACTER1, "Inv. Series"},
    {"SRNO", &fsc::NUMERIC6, "Invoice No."},
    {"SRDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"PTCD", &fsc::CHARACTER7, "Patient Code"},
    {"AMOUNT", &fsc::NUMERIC10_2, "Amount"},
};
constexpr core::TagDecl kTags[] = {
    {"RCD_NO", "RCNO", "", core::kKeyBlock},
    {"RCD_PT", "PTCD+SR+SRSSR+PadL(SRNO,6,'0')", "", core::kKeyBlock},
    {"RCD_SR", "SR+SRSSR+PadL(SRNO,6,'0')", "", core::kKeyBlock},
    {"RCD_DT", "DTOS(RCDATE)+PadL(RCNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_RCDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQRCD.DBF",
                                    {::names::C_RCDTL::Fld::RCNO(), ::names::C_RCDTL::Fld::SRNO()},
                                    "Appending C_RCDTL Invoice No Please Wait ",
                                    "Updating C_RCDTL Invoice No Please Wait.... "};

}  // namespace C_RCDTL_decl

Value C_RCHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_RCHDR(), C_RCHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_RCHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_RCHDR::Fld::URCD(), Value("ADMIN"));
        // Without an advance, what the bills exceed the cash by is a rebate, what the cash exceeds them by interest.
        tables::each_record_natural(*this, [this] {
            if (tables::num(get(::names::C_RCHDR::Fld::ADVAMT())) != 0) return;
            double diff =
                tables::num(get(::names::C_RCHDR::Fld::TOTAMT())) - tables::num(get(::names::C_RCHDR::Fld::CASHRECD()));
            if (diff >= 0)
                put(::names::C_RCHDR::Fld::REBATE(), Value(diff));
            else
                put(::names::C_RCHDR::Fld::INTEREST(), Value(std::fabs(diff)));
        });
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_RCHDR_decl::kNumbers, old);
    const Value now(tables::time_hhmm());
    tables::fill_new_field(*this, old, ::names::C_RCHDR::Fld::RCTIME(), "Updating Receipt time Please Wait....",
                           [&] { put(::names::C_RCHDR::Fld::RCTIME(), now); });
    tables::fill_new_field(*this, old, ::names::C_RCHDR::Fld::RCMODIFYDT(),
                           "Updating Receipt modify date Please Wait....",
                           [this] { put(::names::C_RCHDR::Fld::RCMODIFYDT(), get(::names::C_RCHDR::Fld::RCDATE())); });
    tables::fill_new_field(
        *this, old, ::names::C_RCHDR::Fld::RCMODIFYTM(), "Updating Receipt modify time Please Wait....", [this] {
            put(::names::C_RCHDR::Fld::RCMODIFYTM(),
                Value(rt::alltrim(rt::string_or_empty(get(::names::C_RCHDR::Fld::RCTIME()))) + ":00"));
        });
    return Value(true);
}

std::string C_RCDTL::SRINVNO() {
    return rt::string_or_empty(get(::names::C_RCDTL::Fld::SRSSR())) +
           tables::six_digits(get(::names::C_RCDTL::Fld::SRNO()));
}

std::string C_RCDTL::RCDREFNO() {
    const std::string sr = rt::string_or_empty(get(::names::C_RCDTL::Fld::SR())),
                      ssr = rt::string_or_empty(get(::names::C_RCDTL::Fld::SRSSR()));
    const std::string number = tables::six_digits(get(::names::C_RCDTL::Fld::SRNO()));
    if (sr == "A") return "Rcpt.No." + number;
    const char* label = sr == "S"   ? "InvNo. "
                        : sr == "R" ? "RtnNo. "
                        : sr == "I" ? "WS.InvNo. "
                        : sr == "o" ? "WS.RetNo. "
                                    : "Op.Bal ";
    return label + ssr + "-" + number;
}

Value C_RCDTL::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_RCDTL(), C_RCDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_RCDTL::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_RCDTL_decl::kNumbers, a[0]);
    return Value(true);
}

const rt::Class& C_RCHDR::static_class() {
    using T = C_RCHDR;
    static const rt::Class& c = core::table_class<T>("C_RCHDR", DBFSERVER::static_class(), C_RCHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_RCDTL::static_class() {
    using T = C_RCDTL;
    static const rt::Class& c = core::table_class<T>("C_RCDTL", DBFSERVER::static_class(), C_RCDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
