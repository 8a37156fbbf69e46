/*
 * Rebuilds the ledger vouchers of the receipts dated within a range from the receipt tables. Each
 * header leads to its receipt lines, and a receipt that is not on account leads on to the bills it
 * settles. The bills yield links, totals and narration text, which then go into one voucher
 * through LEDGERPOST, after which the linked total is written on the voucher's first ledger row.
 * Links come before the voucher, and the voucher before that total. A last pass removes receipt
 * vouchers of the range that no longer have a receipt line. One ledger key, series "Rc " plus
 * receipt series and number, ties all the steps together.
 */
#include "accounts/fereceipts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/locktable.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace fereceipts_cpp {

// Callers test used() on the returned table before working with it. The order given here is the
// one the first seeks rely on, and a table needed under another key must have its order changed
// first.
rt::Ref<DBFSERVER> open_receipt_server(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}
std::string fr_text(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
double fr_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
// A value that is not a date becomes 0, which the bill date range below treats as no day at all.
int32_t fr_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string fr_date(int32_t d) { return rt::dtoc(d, rt::settings().date_format); }
// Two decimals with the left padding removed, so 1234.5 reads as "1234.50" inside a narration.
std::string amount12(double v) { return rt::alltrim(rt::str(Value(v), 12, 2)); }
// The fraction is dropped and zeros fill the left, so 42 becomes "00042". Voucher numbers and the
// bill lookup are both built with this width, so changing it would stop existing rows from
// matching.
std::string five(double n) { return rt::padl(std::to_string(static_cast<long>(n)), 5, '0'); }
std::string six_z(double n) { return rt::padl(std::to_string(static_cast<long>(n)), 6, '0'); }

}  // namespace fereceipts_cpp

using namespace fereceipts_cpp;

// Both dates are inclusive. The result is false when at least one receipt was passed over because
// its row or the balances' turn could not be had; the other receipts of the range are still posted
// in that case.
bool accounts::repost_dated_receipts(const Value& IDATE, const Value& LDATE, const Value& owner) {
    core::ui().status_text("Please Wait ...");
    auto links = open_receipt_server(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    auto ledger = open_receipt_server(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    auto accounts = open_receipt_server(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    auto headers = open_receipt_server(names::tables_kn_documents::cls::RCHDR(), names::RCHDR::Tag::RH_DT());
    auto lines = open_receipt_server(names::tables_kn_documents::cls::RCDTL1(), names::RCDTL1::Tag::RD1_NO());
    auto bills = open_receipt_server(names::tables_kn_documents::cls::RCDTL2(), names::RCDTL2::Tag::Rd2_sr());
    auto customers = open_receipt_server(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    // Line serial of a voucher's first ledger row. It completes the key used both for the links
    // and for the final GLLINK update, so both refer to the same row.
    const std::string first_serial = accounts::first_serial();
    const std::string cash = tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    const int32_t from = fr_day(IDATE), to = fr_day(LDATE);
    std::vector<std::string> held;  // the receipts another station held, passed over
    // These three tables are required for the whole run. The links, accounts, bills and customers
    // are optional, and each is tested again where it is used.
    if (headers->used() && lines->used() && ledger->used()) {
        accounts::RunScope run;
        // A link an earlier run added but was killed before it keyed.
        if (links->used())
            accounts::drop_unkeyed_rows(
                *links, names::LINK::Tag::LINK_SR(), std::string(11, ' '),
                {names::LINK::Fld::LINKGLSR(), names::LINK::Fld::LINKGLVN(), names::LINK::Fld::LINKGLIS()});
        core::ui().run_progress(GOMAINWINDOW, "Update receipt Please Wait..", false, [&](core::Progress& p) {
            // The inexact seek stops at the first header on or after the start date when none has
            // that date itself. The header order is by date, so the loop can end at the first
            // header past the last day.
            for (headers->seek(Value(rt::dtos(from)), true);
                 !headers->eof() && fr_day(headers->get(names::RCHDR::Fld::RHDATE())) <= to; headers->skip(1)) {
                const double entry = fr_num(*headers, names::RCHDR::Fld::RHSEQNO());
                const std::string cash_ac = fr_text(*headers, names::RCHDR::Fld::RHCASHAC());
                // The receipt lines are in entry number order here, so the lines of one entry are
                // adjacent and the walk stops at the first different number.
                for (lines->seek(headers->get(names::RCHDR::Fld::RHSEQNO()), false);
                     !lines->eof() && fr_num(*lines, names::RCDTL1::Fld::RD1SEQNO()) == entry; lines->skip(1)) {
                    const std::string sr = fr_text(*lines, names::RCDTL1::Fld::RD1SR());
                    // V is the receipt's voucher number in the ledger: series "AB" and receipt 42
                    // give "AB00042". The same text finds the receipt's bills and, in the last
                    // pass, the receipt line itself.
                    const std::string V = sr + five(fr_num(*lines, names::RCDTL1::Fld::RD1RCPTNO()));
                    // Readable name of the receipt for the progress text and the message at the
                    // end; it is not used as a key.
                    const std::string which = six_z(entry) + "/" + sr + six_z(fr_num(*lines, names::RCDTL1::Fld::RD1RCPTNO()));
                    p.update(0, 0, "Posting Receipt No. " + which, true);
                    // The receipt's row is held while its links are looked
                    // for and added and its voucher written: a second
                    // station re-posting it meanwhile waits, and then finds
                    // the links keyed rather than adding them again.
                    if (!lines->RECLOCK(Value())) {
                        held.push_back(which);
                        continue;
                    }
                    // The row is the run's claim on the receipt, taken
                    // before the balances' turn and the voucher's key (an
                    // exception to the order, core/locktable.h).
                    const core::locks::RowsFirst claim("the receipts' re-posting");
                    const std::string type = rt::alltrim(fr_text(*lines, names::RCDTL1::Fld::RD1TYPE()));
                    // For type "O" the stored code is used directly as the ledger account. For
                    // other types it is looked up as a customer code and replaced by that
                    // customer's account, or kept when no customer is found.
                    std::string party = fr_text(*lines, names::RCDTL1::Fld::RD1CUCODE());
                    if (type != "O" && customers->used() &&
                        customers->seek(lines->get(names::RCDTL1::Fld::RD1CUCODE()), false))
                        party = fr_text(*customers, names::CUSTOMER::Fld::CUACISNO());
                    std::string name;
                    // The code is padded to seven characters to match the account key. When there
                    // is no match the name stays empty, which affects only the rebate and interest
                    // texts.
                    if (accounts->used() && accounts->seek(Value(rt::padr(party, 7)), false))
                        name = rt::alltrim(fr_text(*accounts, names::ACCOUNT::Fld::ACNAME()));
                    // Summed over the receipt's bills. They stay zero for type "O", which has no
                    // bill walk.
                    double got = 0, rebates = 0, interests = 0;
                    int32_t first_bill = 0, last_bill = 0;
                    std::string list;
                    {
                        // The links added inside the balances' turn
                        // (accounts/ledgerpost.h): no recount sums them half
                        // written.
                        const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
                        // Without the turn nothing has been written for this receipt yet, so it
                        // can be skipped whole. The row lock must be given back here because the
                        // continue bypasses the unlock at the end of the loop.
                        if (!turn.held()) {
                            held.push_back(which);
                            lines->unlock();
                            continue;
                        }
                        if ((type == "B" || type == "S") && bills->used()) {
                            // The walk compares the receipt's series and number, not the bill's,
                            // so the changes made to the bill fields below do not affect where it
                            // ends.
                            for (bills->seek(Value(V), false);
                                 !bills->eof() && fr_text(*bills, names::RCDTL2::Fld::RD2SR()) +
                                                          five(fr_num(*bills, names::RCDTL2::Fld::RD2RCPTNO())) ==
                                                      V;
                                 bills->skip(1)) {
                                std::string bill_sr = fr_text(*bills, names::RCDTL2::Fld::RD2BILLSR());
                                const std::string two = rt::alltrim(bill_sr);
                                // With multiple series switched off, a two-character bill series
                                // may be widened to three. A series "AB" listed in TRANSERIES
                                // becomes "ABB"; listed only in TRANRETSR it becomes "ABA"; in
                                // neither list it stays. This must precede the ledger key, which
                                // is built from the new series. If the row cannot be locked, the
                                // old series is kept for this pass.
                                if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()) && two.size() == 2) {
                                    std::string changed;
                                    if (tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANSERIES()).find(two + "\\") !=
                                        std::string::npos)
                                        changed = two + two.substr(1);
                                    else if (tables::global_text(names::GLOBALCONSTCLASS::Msg::TRANRETSR())
                                                 .find(two + "\\") != std::string::npos)
                                        changed = two + "A";
                                    if (!changed.empty() && bills->RECLOCK(Value())) {
                                        bills->put(names::RCDTL2::Fld::RD2BILLSR(), Value(changed));
                                        bills->COMMITANDUNLOCK();
                                        bill_sr = changed;
                                    }
                                }
                                // Full key of the bill's ledger row: series, voucher number and
                                // line serial. The fields are joined untrimmed, because their
                                // widths are part of the key.
                                const std::string bill_line = bill_sr + fr_text(*bills, names::RCDTL2::Fld::RD2GLVHNO()) +
                                                              fr_text(*bills, names::RCDTL2::Fld::RD2GLISNO());
                                const bool found = ledger->seek(Value(bill_line), false);
                                // For bills whose series has a lower-case "o" or "m" in second
                                // place, the received amount is taken from the ledger row. It is
                                // stored before the amounts are read below, so the totals, the
                                // link and the narration use the refreshed figure.
                                if (found && bill_sr.size() > 1 && (bill_sr[1] == 'o' || bill_sr[1] == 'm') &&
                                    bills->RECLOCK(Value())) {
                                    bills->put(names::RCDTL2::Fld::RD2AMTRECD(),
                                               ledger->get(names::GRLEDGER::Fld::GLLINKED()));
                                    bills->COMMITANDUNLOCK();
                                }
                                const double amt = fr_num(*bills, names::RCDTL2::Fld::RD2AMTRECD()),
                                             reb = fr_num(*bills, names::RCDTL2::Fld::RD2REBATE()),
                                             intr = fr_num(*bills, names::RCDTL2::Fld::RD2INTR());
                                got += amt, rebates += reb, interests += intr;
                                const int32_t day = found ? fr_day(ledger->get(names::GRLEDGER::Fld::GLDATE())) : 0;
                                // A bill with no ledger row has day 0 and must not become the
                                // earliest date, hence the test on day. The latest date needs no
                                // such test, since 0 never exceeds it.
                                if (day && (!first_bill || day < first_bill)) first_bill = day;
                                if (day > last_bill) last_bill = day;
                                // The number shown falls back in steps: the bill's own number,
                                // then the ledger row's reference number, then its voucher number.
                                // If none of them gives a value, it prints as 000000.
                                double number = fr_num(*bills, names::RCDTL2::Fld::RD2BILLNO());
                                if (number == 0 && found) {
                                    if (!rt::alltrim(fr_text(*ledger, names::GRLEDGER::Fld::GLREFVNO())).empty())
                                        number = tables::num(RVAL(ledger->get(names::GRLEDGER::Fld::GLREFVNO())));
                                    if (number == 0)
                                        number = tables::num(RVAL(ledger->get(names::GRLEDGER::Fld::GLVHNO())));
                                }
                                if (!list.empty()) list += ", ";
                                // Bill 123 of series "ABA" with a rebate of 50 adds
                                // "ABA-000123(Re. 50.00) Dt. " and the date. Rebate and interest
                                // appear only when positive.
                                list += bill_sr + "-" + six_z(number) + (reb > 0 ? "(Re. " + amount12(reb) + ")" : "") +
                                        (intr > 0 ? "(Int. " + amount12(intr) + ")" : "") + " Dt. " +
                                        DTOC2(Value::date(day));
                                // The link of the receipt's first line to this bill, once.
                                bool linked = false;
                                // The payer side is the first row of the receipt's voucher,
                                // addressed by key. The voucher need not be written yet, since
                                // LEDGERPOST runs later with the same "Rc " and V.
                                const std::string payer = "Rc " + V + first_serial;
                                if (links->used()) {
                                    for (links->seek(Value(payer), false);
                                         !links->eof() && fr_text(*links, names::LINK::Fld::LINKGLSR()) +
                                                                  fr_text(*links, names::LINK::Fld::LINKGLVN()) +
                                                                  fr_text(*links, names::LINK::Fld::LINKGLIS()) ==
                                                              payer;
                                         links->skip(1))
                                        linked = linked || fr_text(*links, names::LINK::Fld::LINKEDGLSR()) +
                                                                   fr_text(*links, names::LINK::Fld::LINKEDGLVN()) +
                                                                   fr_text(*links, names::LINK::Fld::LINKEDGLIS()) ==
                                                               bill_line;
                                    if (!linked && links->APPEND(Value())) {
                                        // At this point the row exists but has no key. A run
                                        // stopped here leaves the blank row that drop_unkeyed_rows
                                        // clears at the start of a later run.
                                        tables::accounts::step_done("link added");
                                        links->put(names::LINK::Fld::LINKGLSR(), Value("Rc "));
                                        links->put(names::LINK::Fld::LINKGLVN(), Value(V));
                                        links->put(names::LINK::Fld::LINKGLIS(), Value(first_serial));
                                        links->put(names::LINK::Fld::LINKEDGLSR(), Value(bill_sr));
                                        links->put(names::LINK::Fld::LINKEDGLVN(),
                                                   bills->get(names::RCDTL2::Fld::RD2GLVHNO()));
                                        links->put(names::LINK::Fld::LINKEDGLIS(),
                                                   bills->get(names::RCDTL2::Fld::RD2GLISNO()));
                                        // Negative, and covering what the bill was settled by: 900
                                        // received, 100 rebate and 20 interest give -(900 + 100 -
                                        // 20) = -980.
                                        links->put(names::LINK::Fld::LINKAMOUNT(), Value(-(amt + reb - intr)));
                                        links->COMMITANDUNLOCK();
                                    }
                                }
                            }
                        }
                    }
                    std::string said;
                    // Cash receipts get a fixed phrase. Others name the cheque with its date and
                    // bank, or only the bank when there is no cheque number.
                    if (rt::alltrim(cash_ac) == rt::alltrim(cash)) {
                        said = "Cash received against ";
                    } else {
                        const std::string cheque = rt::alltrim(fr_text(*lines, names::RCDTL1::Fld::RD1CHQNO()));
                        const std::string bank = rt::alltrim(fr_text(*lines, names::RCDTL1::Fld::RD1BANK()));
                        said = cheque.empty()
                                   ? (bank.empty() ? "" : "Bank ")
                                   : "Cheque No. " + cheque + " Dt." +
                                         fr_date(fr_day(lines->get(names::RCDTL1::Fld::RD1CHQDT()))) + " of ";
                        said += bank + " recd against ";
                    }
                    if (type == "B") said += " Bill Nos. " + list;
                    if (type == "O") said += " on A/c.";
                    // The span runs from the earliest to the latest ledger date among the bills
                    // walked above.
                    if (type == "S") said += " Statement Dated " + fr_date(first_bill) + " to " + fr_date(last_bill);
                    const double recd = fr_num(*lines, names::RCDTL1::Fld::RD1AMTRECD()),
                                 reb = fr_num(*lines, names::RCDTL1::Fld::RD1REBATE()),
                                 intr = fr_num(*lines, names::RCDTL1::Fld::RD1INTR());
                    // The party's line carries extra detail on rebate, interest and remark, while
                    // the cash or bank line keeps the plain phrase in said.
                    std::string party_text = said;
                    if (reb != 0) party_text += "(Rebate Allowed " + amount12(reb) + ")";
                    if (intr != 0) party_text += "(Interest Charged " + amount12(intr) + ")";
                    const std::string remark = rt::alltrim(fr_text(*lines, names::RCDTL1::Fld::RD1REMARK()));
                    if (!remark.empty()) party_text += " " + remark;
                    // Codes, amounts and texts are matched by position, so every entry must be
                    // added to all three. The party comes first because the links and GLLINK
                    // address the voucher's first row. The amounts sum to zero: with 900 received,
                    // 100 rebate and 20 interest they are 980, -100, 20 and -900.
                    rt::Array codes{Value(party)}, amounts{Value(recd + reb - intr)}, texts{Value(party_text)};
                    if (reb != 0) {
                        codes.add(headers->get(names::RCHDR::Fld::RHREBATEAC()));
                        amounts.add(Value(-reb));
                        texts.add(Value("Rebate allowed to " + name));
                    }
                    if (intr != 0) {
                        codes.add(headers->get(names::RCHDR::Fld::RHINTRAC()));
                        amounts.add(Value(intr));
                        texts.add(Value("Interest charged from " + name));
                    }
                    codes.add(Value(cash_ac));
                    amounts.add(Value(-recd));
                    texts.add(Value(said));
                    // The series and number are the same on every run, which keeps links from an
                    // earlier run pointing at this voucher. The entry number goes along as six
                    // digits.
                    LEDGERPOST({Value("Rc "), Value(V), headers->get(names::RCHDR::Fld::RHDATE()), Value(codes),
                                Value(amounts), Value(), Value(six_z(entry)), Value(), Value(texts)});
                    if (type == "B" || type == "S") {
                        // A statement receipt uses the amounts on its own line; a bill receipt
                        // uses the sums of its bills, each rounded before they are combined. Type
                        // "O" has no linked total.
                        const double linked_total =
                            type == "S" ? -(recd + reb - intr) : -(round2(got) + round2(rebates) - round2(interests));
                        // This is the run session's ledger table, not the one opened above for
                        // finding bills, so its order has to be set before the seek by voucher
                        // key.
                        GRLEDGER& gl = run.session().ledger();
                        gl.lib_setorder(names::GRLEDGER::Tag::GL_SR());
                        // A fresh turn is taken because the earlier one ended with its block,
                        // before the voucher was posted.
                        const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
                        if (!turn.held()) {
                            held.push_back(which);
                        } else if (gl.seek(Value("Rc " + V + first_serial), false) && gl.RECLOCK(Value())) {
                            gl.put(names::GRLEDGER::Fld::GLLINK(), Value(round2(linked_total)));
                            gl.COMMITANDUNLOCK();
                        }
                    }
                    // Released only now, so the receipt row stays locked through the links, the
                    // voucher and the linked total.
                    lines->unlock();
                }
            }
            // Receipt-voucher lines of the range whose receipt is gone.
            lines->lib_setorder(names::RCDTL1::Tag::RD1_SR());
            GRLEDGER& gl = run.session().ledger();
            gl.lib_setorder(names::GRLEDGER::Tag::GL_DT());
            std::vector<std::string> gone;
            // The key is the series followed by the date, so the walk covers the "Rc" vouchers
            // from the first day and ends at another series or a later date.
            for (gl.seek(Value("Rc " + rt::dtos(from)), true);
                 !gl.eof() && rt::alltrim(field_text(gl, names::GRLEDGER::Fld::GLVTSERIES())) == "Rc" &&
                 fr_day(gl.get(names::GRLEDGER::Fld::GLDATE())) <= to;
                 gl.skip(1)) {
                const std::string no = field_text(gl, names::GRLEDGER::Fld::GLVHNO());
                // A voucher has several ledger rows, so a number equal to the last one collected
                // is not added again.
                if (!lines->seek(Value(no), false) && (gone.empty() || gone.back() != no)) gone.push_back(no);
            }
            // Removal waits until the walk is over, so the rows being read are not deleted in the
            // middle of it.
            for (const std::string& no : gone) run.session().remove("Rc ", no);
        });
    }
    // The tables are closed before a message box opens, so none of them stays open while it waits
    // for the user.
    for (auto* t : {&links, &ledger, &accounts, &headers, &lines, &bills, &customers})
        if (*t && (*t)->used()) (*t)->CLOSE();
    core::ui().status_text("");
    if (!held.empty()) {
        std::string list;
        for (const std::string& r : held) list += "\n" + r;
        core::ui().error_box(owner, "Receipts in use at another station were not re-posted:" + list);
        return false;
    }
    core::ui().info_box(owner, "Information", "Completed");
    return true;
}
