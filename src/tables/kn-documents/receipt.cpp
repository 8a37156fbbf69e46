#include "tables/kn-documents/receipt.h"

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/tablekit.h"

using rt::Value;

namespace RCHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"RHSEQNO", "RHSEQNO", "NUMERIC6", "Entry No."},
    {"RHDATE", "RHDATE", "DATEFS", "Date"},
    {"RHSPCODE", "RHSPCODE", "CHARACTER5", "Sales Person"},
    {"RHCASHAC", "RHCASHAC", "CHARACTER7", "Cash A/c"},
    {"RHREBATEAC", "RHREBATEAC", "CHARACTER7", "Rebate A/c"},
    {"RHINTRAC", "RHINTRAC", "CHARACTER7", "Interest A/c"},
    {"RHTOTAMT", "RHTOTAMT", "NUMERIC10_2", "Total Amount"},
    {"RHREBATAMT", "RHREBATAMT", "NUMERIC10_2", "Rebate Amt."},
    {"RHINTRAMT", "RHINTRAMT", "NUMERIC10_2", "Interest Amt."},
    {"RHSTATION", "RHSTATION", "CHARACTER15", "Station"},
    {"RHURCODE", "RHURCODE", "CHARACTER5", "User Code"},
    {"RHTIME", "RHTIME", "CHARACTER5", "Time"},
    {"RHPRINTED", "RHPRINTED", "LOGICALFS", "Printed"},
    {"RHMODIFYDT", "RHMODIFYDT", "DATEFS", "Modified Date"},
    {"RHMODIFYTM", "RHMODIFYTM", "CHARACTER8", "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"RH_NO", "RHSEQNO"},
    {"RH_DT", "DTOS(RHDATE)+STR(RHSEQNO,6)"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCHDR_decl

namespace RCDTL1_decl {

constexpr core::FieldDecl kFields[] = {
    {"RD1SEQNO", "RD1SEQNO", "NUMERIC6", "Entry No."},
    {"RD1TYPE", "RD1TYPE", "CHARACTER1", "Category"},
    {"RD1SR", "RD1SR", "CHARACTER1", "Series"},
    {"RD1RCPTNO", "RD1RCPTNO", "NUMERIC5", "Rcpt. No."},
    {"RD1CUCODE", "RD1CUCODE", "CHARACTER7", "Customer Code"},
    {"RD1AMTRECD", "RD1AMTRECD", "NUMERIC10_2", "Amt. Recd."},
    {"RD1REBATE", "RD1REBATE", "NUMERIC8_2", "Rebate"},
    {"RD1INTR", "RD1INTR", "NUMERIC8_2", "Interest"},
    {"RD1CHQNO", "RD1CHQNO", "CHARACTER10", "Cheque No."},
    {"RD1CHQDT", "RD1CHQDT", "DATEFS", "Cheque Date"},
    {"RD1BANK", "RD1BANK", "CHARACTER30", "Bank Name"},
    {"RD1REMARK", "RD1REMARK", "CHARACTER255", "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"RD1_NO", "RD1SEQNO"},
    {"RD1_SR", "RD1SR+PADL(RD1RCPTNO,5,\"0\")"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCDTL1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCDTL1_decl

namespace RCDTL2_decl {

constexpr core::FieldDecl kFields[] = {
    {"RD2SEQNO", "RD2SEQNO", "NUMERIC6", "Entry No."},
    {"RD2SR", "RD2SR", "CHARACTER1", "Series"},
    {"RD2RCPTNO", "RD2RCPTNO", "NUMERIC5", "Rcpt. No."},
    {"RD2BILLSR", "RD2BILLSR", "CHARACTER3", "Bill Series"},
    {"RD2BILLNO", "RD2BILLNO", "NUMERIC6", "Bill No."},
    {"RD2GLVHNO", "RD2GLVHNO", "CHARACTER6", "Voucher No."},
    {"RD2GLISNO", "RD2GLISNO", "CHARACTER2", "Seq. No."},
    {"RD2DUEAMT", "RD2DUEAMT", "NUMERIC10_2", "Due Amount"},
    {"RD2AMTRECD", "RD2AMTRECD", "NUMERIC10_2", "Recd. Amount"},
    {"RD2REBATE", "RD2REBATE", "NUMERIC8_2", "Rebate"},
    {"RD2INTR", "RD2INTR", "NUMERIC8_2", "Interest"},
};
constexpr core::TagDecl kTags[] = {
    {"Rd2_sr", "RD2SR+padl(RD2RCPTNO,5,\"0\")"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCDTL2.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCDTL2_decl

// The modify date and time that an older layout lacked, the time from the
// entry time (HH:MM) with ":00".
Value RCHDR::POSTCHANGE(rt::Args a) {
    if (!tables::had_field(a[0], "RHMODIFYDT"))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [this] {
            tables::replace_all(*this, "RHMODIFYDT"_sym, [this] { return get("RHDATE"_sym); });
        });
    if (!tables::had_field(a[0], "RHMODIFYTM"))
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [this] {
            tables::replace_all(*this, "RHMODIFYTM"_sym,
                                [this] { return Value(tables::trimmed(*this, "RHTIME"_sym) + ":00"); });
        });
    return Value(true);
}

double RCDTL1::AMTCREDIT() {
    return tables::num(get("RD1AMTRECD"_sym)) - tables::num(get("RD1INTR"_sym)) + tables::num(get("RD1REBATE"_sym));
}
double RCDTL1::CRAMTTOAC() {
    return tables::num(get("RD1AMTRECD"_sym)) + tables::num(get("RD1REBATE"_sym)) - tables::num(get("RD1INTR"_sym));
}
std::string RCDTL1::RCPTNO() {
    return tables::text_of(*this, "RD1SR"_sym) + "-" + rt::padl(tables::number_text(get("RD1RCPTNO"_sym)), 6, '0');
}

std::string RCDTL2::BILLNO() {
    const Value bill = get("RD2BILLNO"_sym);
    const std::string number = bill.is_empty() ? tables::trimmed(*this, "RD2GLVHNO"_sym) : tables::number_text(bill);
    return tables::text_of(*this, "RD2BILLSR"_sym) + "-" + rt::padl(number, 6, '0');
}

// Bill series of two characters become three: an invoice series doubles its
// letter (1S becomes 1SS), a return series (or, for the agent principal, a
// sale series of the fixed list) takes "A".
Value RCDTL2::POSTCHANGE(rt::Args a) {
    const bool convert = tables::old_length(a[0], "RD2BILLSR") == 2;
    const std::string sales = tables::global_text("TRANSERIES"_sym);
    const std::string returns = tables::global_text("TRANRETSR"_sym);
    const bool agent = tables::kn_flag("YOMFLAG"_sym);
    tables::upgrade_step(*this, "Updating Receipt Please Wait....", 4, [&] {
        if (!convert) return;
        tables::each_record(*this, [&] {
            const std::string s = tables::trimmed(*this, "RD2BILLSR"_sym);
            const std::string listed = s + "\\";
            if (s.size() == 2 && sales.find(listed) != std::string::npos)
                put("RD2BILLSR"_sym, Value(s + s[1]));
            else if ((returns.find(listed) != std::string::npos && s.size() == 2) ||
                     (agent && std::string("1S\\1C\\1A\\1O").find(listed) != std::string::npos))
                put("RD2BILLSR"_sym, Value(s + "A"));
        });
    });
    return Value(true);
}

const rt::Class& RCHDR::static_class() {
    static const rt::Class& c = core::table_class<RCHDR>("RCHDR", DBFSERVER::static_class(), RCHDR_decl::kTable)
                                    .method("POSTCHANGE", &RCHDR::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& RCDTL1::static_class() {
    static const rt::Class& c = core::table_class<RCDTL1>("RCDTL1", DBFSERVER::static_class(), RCDTL1_decl::kTable)
                                    .access("AMTCREDIT", &RCDTL1::AMTCREDIT)
                                    .access("CRAMTTOAC", &RCDTL1::CRAMTTOAC)
                                    .access("RCPTNO", &RCDTL1::RCPTNO)
                                    .build();
    return c;
}

const rt::Class& RCDTL2::static_class() {
    static const rt::Class& c = core::table_class<RCDTL2>("RCDTL2", DBFSERVER::static_class(), RCDTL2_decl::kTable)
                                    .access("BILLNO", &RCDTL2::BILLNO)
                                    .method("POSTCHANGE", &RCDTL2::POSTCHANGE)
                                    .build();
    return c;
}
