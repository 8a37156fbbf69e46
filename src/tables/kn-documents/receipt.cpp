/*
 * Describes the tables for receipt entries, receipts and bill rows, and turns one receipt into a
 * ledger voucher. The receipt's fields, its bill rows and the ledger lines of those bills are
 * first gathered into a Voucher in memory, then handed to the ledger posting function, and only
 * then are links and linked totals written back for the bills. The tables come in as arguments and
 * share their record positions with the caller, so seeking and skipping here moves them. The bill
 * rows must be in an order keyed by series and five-digit receipt number, because the gathering
 * walks neighbouring rows.
 */
#include "tables/kn-documents/receipt.h"

#include <vector>

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.fn.h"
#include "tables/kn-documents/receipt.names.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace RCHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"RHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"RHDATE", &dbfsc::DATEFS, "Date"},
    {"RHSPCODE", &fsc::CHARACTER5, "Sales Person"},
    {"RHCASHAC", &fsc::CHARACTER7, "Cash A/c"},
    {"RHREBATEAC", &fsc::CHARACTER7, "Rebate A/c"},
    {"RHINTRAC", &fsc::CHARACTER7, "Interest A/c"},
    {"RHTOTAMT", &fsc::NUMERIC10_2, "Total Amount"},
    {"RHREBATAMT", &fsc::NUMERIC10_2, "Rebate Amt."},
    {"RHINTRAMT", &fsc::NUMERIC10_2, "Interest Amt."},
    {"RHSTATION", &fsc::CHARACTER15, "Station"},
    {"RHURCODE", &fsc::CHARACTER5, "User Code"},
    {"RHTIME", &fsc::CHARACTER5, "Time"},
    {"RHPRINTED", &fsc::LOGICALFS, "Printed"},
    {"RHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"RHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// DTOS writes year, month, day, so RH_DT sorts by calendar, and STR to width 6 right-aligns the
// entry number so that 9 comes before 10 within a day. Entry 42 of 5 March 2024 has the key
// "20240305" followed by four blanks and "42".
constexpr core::TagDecl kTags[] = {
    {"RH_NO", "RHSEQNO"},
    {"RH_DT", "DTOS(RHDATE)+STR(RHSEQNO,6)"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCHDR_decl

namespace RCDTL1_decl {

// RD1TYPE steers the posting: "B" names single bills in the narration, "O" is a receipt on
// account, and other values get the statement wording.
constexpr core::FieldDecl kFields[] = {
    {"RD1SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"RD1TYPE", &fsc::CHARACTER1, "Category"},
    {"RD1SR", &fsc::CHARACTER1, "Series"},
    {"RD1RCPTNO", &fsc::NUMERIC5, "Rcpt. No."},
    {"RD1CUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"RD1AMTRECD", &fsc::NUMERIC10_2, "Amt. Recd."},
    {"RD1REBATE", &fsc::NUMERIC8_2, "Rebate"},
    {"RD1INTR", &fsc::NUMERIC8_2, "Interest"},
    {"RD1CHQNO", &fsc::CHARACTER10, "Cheque No."},
    {"RD1CHQDT", &dbfsc::DATEFS, "Cheque Date"},
    {"RD1BANK", &fsc::CHARACTER30, "Bank Name"},
    {"RD1REMARK", &fsc::CHARACTER255, "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"RD1_NO", "RD1SEQNO"},
    {"RD1_SR", "RD1SR+PADL(RD1RCPTNO,5,\"0\")"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCDTL1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCDTL1_decl

namespace RCDTL2_decl {

// Bill series, voucher number and sequence number, joined in that order, are the key by which
// receipt_voucher and POSTVOUCHER find a bill's ledger line, so their widths must stay in step
// with the ledger's.
constexpr core::FieldDecl kFields[] = {
    {"RD2SEQNO", &fsc::NUMERIC6, "Entry No."},
    {"RD2SR", &fsc::CHARACTER1, "Series"},
    {"RD2RCPTNO", &fsc::NUMERIC5, "Rcpt. No."},
    {"RD2BILLSR", &fsc::CHARACTER3, "Bill Series"},
    {"RD2BILLNO", &fsc::NUMERIC6, "Bill No."},
    {"RD2GLVHNO", &fsc::CHARACTER6, "Voucher No."},
    {"RD2GLISNO", &fsc::CHARACTER2, "Seq. No."},
    {"RD2DUEAMT", &fsc::NUMERIC10_2, "Due Amount"},
    {"RD2AMTRECD", &fsc::NUMERIC10_2, "Recd. Amount"},
    {"RD2REBATE", &fsc::NUMERIC8_2, "Rebate"},
    {"RD2INTR", &fsc::NUMERIC8_2, "Interest"},
};
// Series "A" and receipt 17 give the key "A00017", the same text receipt_voucher builds for its
// seek. The bill rows of one receipt share this key and so stand next to each other.
constexpr core::TagDecl kTags[] = {
    {"Rd2_sr", "RD2SR+padl(RD2RCPTNO,5,\"0\")"},
};
constexpr core::IndexDecl kIndexes[] = {{"RCDTL2.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace RCDTL2_decl

// The modify date and time that an older layout lacked, the time from the
// entry time (HH:MM) with ":00".
Value RCHDR::POSTCHANGE(rt::Args a) {
    // Each field is checked against the old structure by itself, so a table that lacked just one
    // of them keeps the values of the other.
    if (!tables::had_field(a[0], names::RCHDR::Fld::RHMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [this] {
            tables::replace_all(*this, names::RCHDR::Fld::RHMODIFYDT(),
                                [this] { return get(names::RCHDR::Fld::RHDATE()); });
        });
    if (!tables::had_field(a[0], names::RCHDR::Fld::RHMODIFYTM()))
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [this] {
            // The five characters of HH:MM plus ":00" fill the eight of RHMODIFYTM: 14:35 becomes
            // 14:35:00. An empty entry time gives ":00" alone.
            tables::replace_all(*this, names::RCHDR::Fld::RHMODIFYTM(),
                                [this] { return Value(tables::trimmed(*this, names::RCHDR::Fld::RHTIME()) + ":00"); });
        });
    return Value(true);
}

double RCDTL1::AMTCREDIT() {
    return tables::num(get(names::RCDTL1::Fld::RD1AMTRECD())) - tables::num(get(names::RCDTL1::Fld::RD1INTR())) +
           tables::num(get(names::RCDTL1::Fld::RD1REBATE()));
}
// The same sum as AMTCREDIT with its terms in another order: 1000 received, 50 rebate and 20
// interest give 1030. receipt_voucher works it out once more as its credited amount, so a change
// of the rule concerns all three places.
double RCDTL1::CRAMTTOAC() {
    return tables::num(get(names::RCDTL1::Fld::RD1AMTRECD())) + tables::num(get(names::RCDTL1::Fld::RD1REBATE())) -
           tables::num(get(names::RCDTL1::Fld::RD1INTR()));
}
// Six digits here, for showing to the user; the keys and the voucher number use five digits and no
// hyphen, so this text can't serve for a seek.
std::string RCDTL1::RCPTNO() {
    return tables::field_text(*this, names::RCDTL1::Fld::RD1SR()) + "-" +
           rt::padl(tables::number_text(get(names::RCDTL1::Fld::RD1RCPTNO())), 6, '0');
}

// Without a bill number the trimmed voucher number takes its place and is padded the same way:
// series 1SS with voucher "45" gives "1SS-000045".
std::string RCDTL2::BILLNO() {
    const Value bill = get(names::RCDTL2::Fld::RD2BILLNO());
    const std::string number =
        bill.is_empty() ? tables::trimmed(*this, names::RCDTL2::Fld::RD2GLVHNO()) : tables::number_text(bill);
    return tables::field_text(*this, names::RCDTL2::Fld::RD2BILLSR()) + "-" + rt::padl(number, 6, '0');
}

// Bill series of two characters become three: an invoice series doubles its
// letter (1S becomes 1SS), a return series (or, for the agent principal, a
// sale series of the fixed list) takes "A".
Value RCDTL2::POSTCHANGE(rt::Args a) {
    // The old width decides whether anything is rewritten. A table whose series was already three
    // wide is left alone, so no series is lengthened twice.
    const bool convert = tables::old_length(a[0], names::RCDTL2::Fld::RD2BILLSR()) == 2;
    const std::string sales = tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANSERIES());
    const std::string returns = tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANRETSR());
    const bool agent = tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG());
    tables::upgrade_step(*this, "Updating Receipt Please Wait....", 4, [&] {
        if (!convert) return;
        tables::each_record(*this, [&] {
            const std::string s = tables::trimmed(*this, names::RCDTL2::Fld::RD2BILLSR());
            // The series lists end their entries with a backslash, so the search text carries one
            // too and matches only at the end of an entry.
            const std::string listed = s + "\\";
            // The length test keeps a one-letter series from matching the tail of a longer entry
            // ("S\" lies within "1S\") and makes s[1] valid. The invoice list is asked first, so a
            // series in both lists gets its letter doubled rather than an "A".
            if (s.size() == 2 && sales.find(listed) != std::string::npos)
                put(names::RCDTL2::Fld::RD2BILLSR(), Value(s + s[1]));
            else if ((returns.find(listed) != std::string::npos && s.size() == 2) ||
                     (agent && std::string("1S\\1C\\1A\\1O").find(listed) != std::string::npos))
                put(names::RCDTL2::Fld::RD2BILLSR(), Value(s + "A"));
        });
    });
    return Value(true);
}

namespace receipt_cpp {

// The first line of a voucher: the characters of codes 128 and 129.
const std::string kFirstItem = "\x80\x81";

// An amount as the narrations write it: two decimals, trimmed.
std::string amount_text(const Value& n) { return rt::alltrim(rt::str(n, 12, 2)); }

// A value that isn't a date is written as date 0, so the narration can be built from an unset
// field.
std::string date_text(const Value& d) { return rt::dtoc(d.is_date() ? d.date_value() : 0); }

// The receipt's category occurs in the text (an empty category occurs in every text).
bool category_in(const std::string& category, const std::string& text) {
    return text.find(category) != std::string::npos;
}

}  // namespace receipt_cpp

// Works on the current receipt record and changes no data, but leaves the accounts, ledger and
// bill tables on other records than before. A table that is null is passed over: without accounts
// the name stays empty, without bill rows there are no bills, without the ledger the bill dates
// are date 0.
RCDTL1::Voucher RCDTL1::receipt_voucher(rt::Args a) {
    using namespace receipt_cpp;
    Voucher v;
    core::TableOf<ACCOUNT>* accounts = tables::table_of(a[0]);
    core::TableOf<GRLEDGER>* ledger = tables::table_of(a[1]);
    core::TableOf<RCDTL2>* bills = tables::table_of(a[3]);
    const std::string category = tables::field_text(*this, names::RCDTL1::Fld::RD1TYPE());
    const std::string series = tables::field_text(*this, names::RCDTL1::Fld::RD1SR());
    const Value number = get(names::RCDTL1::Fld::RD1RCPTNO());
    // Serves twice, as the seek key into the bill rows and as the voucher number in the ledger, so
    // its five-digit padding must agree with the Rd2_sr tag.
    v.voucher = series + rt::padl(tables::number_text(number), 5, '0');
    v.against_bills = category_in(category, "B/S");
    const Value received = get(names::RCDTL1::Fld::RD1AMTRECD()), rebate = get(names::RCDTL1::Fld::RD1REBATE()),
                interest = get(names::RCDTL1::Fld::RD1INTR());
    const double credited = tables::num(received) + tables::num(rebate) - tables::num(interest);

    // The account name used in the rebate and interest texts further down is read from the record
    // this seek lands on.
    if (accounts) accounts->seek(a[11], false);

    // The bills: their total, their text and what each pays.
    double bills_total = 0;
    std::string bill_text;
    if (v.against_bills && bills) {
        // True while the bill table stands on a row of this receipt. The end of the table is
        // tested first, and the receipt number is compared as a number, so padding plays no part.
        auto of_receipt = [&] {
            return !bills->eof() && tables::field_text(*bills, names::RCDTL2::Fld::RD2SR()) == series &&
                   tables::num(bills->get(names::RCDTL2::Fld::RD2RCPTNO())) == tables::num(number);
        };
        bills->seek(Value(v.voucher), false);
        while (of_receipt()) {
            const Value bill_rebate = bills->get(names::RCDTL2::Fld::RD2REBATE()),
                        bill_interest = bills->get(names::RCDTL2::Fld::RD2INTR());
            // Only the received amounts are summed. Rebate and interest come in once, from the
            // receipt itself, when v.applied is set; adding the rows' own here would count them
            // twice.
            bills_total += tables::num(bills->get(names::RCDTL2::Fld::RD2AMTRECD()));
            // What the row pays on its bill is received plus rebate less interest: 500, 20 and 5
            // make 515. The values are taken now, so POSTVOUCHER needs no bill rows when it writes
            // the links.
            Bill b{tables::field_text(*bills, names::RCDTL2::Fld::RD2BILLSR()) +
                       tables::field_text(*bills, names::RCDTL2::Fld::RD2GLVHNO()) +
                       tables::field_text(*bills, names::RCDTL2::Fld::RD2GLISNO()),
                   bills->get(names::RCDTL2::Fld::RD2BILLSR()), bills->get(names::RCDTL2::Fld::RD2GLVHNO()),
                   bills->get(names::RCDTL2::Fld::RD2GLISNO()),
                   tables::num(bills->get(names::RCDTL2::Fld::RD2AMTRECD())) + tables::num(bill_rebate) -
                       tables::num(bill_interest)};
            // Puts the ledger on the bill's line, whose GLDATE ends this bill's text.
            if (ledger) ledger->seek(Value(b.key), false);
            bill_text += rt::string_or_empty(b.series) + "-" +
                         tables::six_digits_of_number(bills->get(names::RCDTL2::Fld::RD2BILLNO()));
            if (tables::num(bill_rebate) > 0) bill_text += "(Re. " + amount_text(bill_rebate) + ")";
            if (tables::num(bill_interest) > 0) bill_text += "(Int. " + amount_text(bill_interest) + ")";
            bill_text += " Dt. " + DTOC2(ledger ? ledger->get(names::GRLEDGER::Fld::GLDATE()) : Value::date(0));
            v.bills.push_back(b);
            bills->skip(1);
            // Asked after the skip, so the comma goes only between two bills and not after the
            // last.
            if (of_receipt()) bill_text += ", ";
        }
    }
    // A statement receipt applies its whole credited amount. Otherwise bills of 600 and 400 with a
    // receipt rebate of 50 and interest of 20 apply 1030. On account the figure leaves out the
    // received amount, but POSTVOUCHER uses it only when against_bills is set.
    v.applied = category_in(category, "S") ? credited : bills_total + tables::num(rebate) - tables::num(interest);

    // The narration.
    std::string narration;
    // Any account other than the cash account gets the bank wording: the cheque with its date if
    // there is a cheque number, else "Bank " if a bank is named, else just " recd against ".
    if (rt::string_or_empty(a[5]) != tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH())) {
        const std::string cheque = tables::trimmed(*this, names::RCDTL1::Fld::RD1CHQNO()),
                          bank = tables::trimmed(*this, names::RCDTL1::Fld::RD1BANK());
        if (!cheque.empty())
            narration = "Cheque No. " + cheque + " Dt." + date_text(get(names::RCDTL1::Fld::RD1CHQDT())) + " of ";
        else if (!bank.empty())
            narration = "Bank ";
        narration += bank + " recd against ";
    } else {
        narration = "Cash Received Against.";
    }
    if (category == "B")
        narration += " Bill Nos. " + bill_text;
    else if (category == "O")
        narration += " on A/c.";
    else
        narration += " Statement Dated " + date_text(a[9]) + " to " + date_text(a[10]);

    // The lines: customer, rebate, interest, cash or bank.
    auto line = [&](const Value& account, double amount, const std::string& text) {
        // The three arrays grow together, so the same position in each describes one ledger line;
        // LEDGERPOST gets them side by side.
        v.codes.add(account);
        v.amounts.add(Value(amount));
        v.narrations.add(Value(text));
    };
    // Copied once the narration is complete: rebate, interest and remark are added to the
    // customer's line alone, and the cash or bank line keeps the plain text.
    std::string customer_text = narration;
    if (tables::num(rebate) != 0) customer_text += "(Rebate Allowed " + amount_text(rebate) + ")";
    if (tables::num(interest) != 0) customer_text += "(Interest Charged " + amount_text(interest) + ")";
    if (!tables::trimmed(*this, names::RCDTL1::Fld::RD1REMARK()).empty())
        customer_text += " " + tables::trimmed(*this, names::RCDTL1::Fld::RD1REMARK());
    const std::string account_name =
        accounts ? tables::field_text(*accounts, names::ACCOUNT::Fld::ACNAME()) : std::string();
    // The lines add up to zero: with 1000 received, 50 rebate and 20 interest they are 1030, -50,
    // 20 and -1000. The customer comes first because POSTVOUCHER later looks for the voucher's
    // first line to record what was applied.
    line(a[11], credited, customer_text);
    if (tables::num(rebate) != 0) line(a[6], -tables::num(rebate), "Rebate Allowed to " + account_name);
    if (tables::num(interest) != 0) line(a[7], tables::num(interest), "Interest charged from " + account_name);
    line(a[5], -tables::num(received), narration);
    return v;
}

// FALSE comes back only before any bill or link is touched. Once the voucher stands the result is
// TRUE, even if a bill's line was not found or could not be locked.
bool RCDTL1::POSTVOUCHER(rt::Args a) {
    using namespace receipt_cpp;
    core::TableOf<GRLEDGER>* ledger = tables::table_of(a[1]);
    core::TableOf<LINK>* links = tables::table_of(a[2]);
    const Voucher v = receipt_voucher(a);

    if (!rt::is_function(names::tables_kn_documents::fn::LEDGERPOST())) {
        core::ui().error_box(GOMAINWINDOW, "Receipt " + RCPTNO() + " not posted: the ledger posting is not available");
        return false;
    }
    const Value posted =
        rt::call_function(names::tables_kn_documents::fn::LEDGERPOST(),
                          {Value("Rc "), Value(v.voucher), a[4], Value(v.codes), Value(v.amounts), Value(),
                           Value(tables::six_digits_of_number(get(names::RCDTL1::Fld::RD1SEQNO()))),
                           get(names::RCDTL1::Fld::RD1CHQDT()), Value(v.narrations)});
    // Only a logical FALSE counts as a failed posting; a result of another type is taken as
    // success.
    if (posted.is_logical() && !posted.logical_value()) return false;

    // The bills, now that the voucher stands.
    if (rt::is_true(a[8]) && ledger) {
        // The link switch governs only this loop. The customer's own line is still updated below
        // when the switch is off.
        for (const Bill& b : v.bills) {
            // A bill whose ledger line is gone gets neither the payment nor a link.
            if (!ledger->seek(Value(b.key), false)) continue;
            // The bill is held from its link's writing to its reserved
            // total's change, so that the two never disagree while it is free.
            const bool held = ledger->RECLOCK(Value());
            if (links && links->APPEND(Value())) {
                links->put(names::LINK::Fld::LINKGLSR(), Value("Rc "));
                links->put(names::LINK::Fld::LINKGLVN(), Value(v.voucher));
                links->put(names::LINK::Fld::LINKGLIS(), Value(kFirstItem));
                links->put(names::LINK::Fld::LINKEDGLSR(), b.series);
                links->put(names::LINK::Fld::LINKEDGLVN(), b.voucher);
                links->put(names::LINK::Fld::LINKEDGLIS(), b.item);
                // The link carries the payment as a negative amount while the bill's GLLINKED
                // rises by the same sum: 515 paid gives a link of -515 and adds 515 to the total.
                links->put(names::LINK::Fld::LINKAMOUNT(), Value(-b.paid));
                links->COMMITANDUNLOCK();
            }
            if (held) {
                // The old total is read while the record is locked, so a payment added by another
                // user in between is not overwritten.
                ledger->put(names::GRLEDGER::Fld::GLLINKED(),
                            Value(tables::num(ledger->get(names::GRLEDGER::Fld::GLLINKED())) + b.paid));
                ledger->COMMITANDUNLOCK();
            }
        }
    }
    // The seek has to come before the lock, which takes the record found. GLLINK is set and not
    // added to, so it holds this voucher's applied amount alone, negative like the links: -1030 in
    // the example above.
    if (v.against_bills && ledger && ledger->seek(Value("Rc " + v.voucher + kFirstItem), false) &&
        ledger->RECLOCK(Value())) {
        ledger->put(names::GRLEDGER::Fld::GLLINK(), Value(-v.applied));
        ledger->COMMITANDUNLOCK();
    }
    return true;
}

// The class is built on the first call and kept in a local static, so later calls return the same
// object.
const rt::Class& RCHDR::static_class() {
    static const rt::Class& c = core::table_class<RCHDR>("RCHDR", DBFSERVER::static_class(), RCHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& RCDTL1::static_class() {
    static const rt::Class& c = core::table_class<RCDTL1>("RCDTL1", DBFSERVER::static_class(), RCDTL1_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& RCDTL2::static_class() {
    static const rt::Class& c = core::table_class<RCDTL2>("RCDTL2", DBFSERVER::static_class(), RCDTL2_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
