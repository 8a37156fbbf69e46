/*
 * Rebuilds derived figures from the documents behind them: ledger vouchers from receipts, and
 * patients' balances from openings, invoices, returns and receipt lines. repost_receipts walks a
 * range of numbers and either has RCPOST write the voucher or has the old one deleted. RCPOST
 * gathers accounts, amounts and narrations in three parallel arrays and hands them to LEDGERPOST
 * in one call, debits negative and credits positive. POSTPTCURBAL::run works apart from these: it
 * takes the maintenance lock, stages each patient's new figures in an undo log, then writes them
 * together and commits or rolls back.
 */
#include "accounts/receipts.h"

#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace receipts_cpp {

rt::Ref<DBFSERVER> open_receipt_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// Voucher numbers are text with leading zeros: 42 becomes "000042". Posting and deleting both
// build the number here, so that they name the same voucher.
std::string six_of(long n) { return rt::padl(std::to_string(n), 6, '0'); }

// Closes the tables that are still open when the scope ends, early returns included. It holds
// plain pointers and owns nothing, so declare it after the references it watches: it is then
// destroyed before them.
class Closer {
public:
    explicit Closer(std::initializer_list<DBFSERVER*> t) : t_(t) {}
    ~Closer() {
        for (DBFSERVER* t : t_)
            if (t && t->used()) t->CLOSE();
    }

private:
    std::vector<DBFSERVER*> t_;
};

}  // namespace receipts_cpp

using namespace receipts_cpp;

long repost_receipts(long first, long last, const std::string& voucher_series, const std::string& series) {
    if (first > last) {
        core::ui().info_box(GOMAINWINDOW, "Receipt Posting", "Receipt Posting Data does't Exist");
        return 0;
    }
    RunScope run;
    auto headers =
        open_receipt_table(names::tables_second_edition_sales::cls::C_RCHDR(), names::C_RCHDR::Tag::RCH_NO());
    Closer close{headers.get()};
    long handled = 0;
    core::ui().run_progress(GOMAINWINDOW, "Reposting of Receipts . . .", true, [&](core::Progress& p) {
        // handled counts numbers, not receipts found: 1 to 3 gives 3 even when receipt 3 is
        // missing. If p.ok() turns false the loop ends early and the count falls short of the
        // range, which is how a caller can tell.
        for (long i = first; i <= last && p.ok(); ++i, ++handled) {
            const std::string shown = rt::padr(std::to_string(i), 5);
            if (headers->used() && headers->seek(Value(i), false)) {
                p.update(i - first + 1, last - first + 1, "Posting of Receipt No. " + shown + " is in Progress", false);
                RCPOST(Value(i));
            } else {
                p.update(i - first + 1, last - first + 1, "Delete Posting of Receipt No. " + shown, false);
                DELETEGLVOUCHER(Value(voucher_series + series), Value(six_of(i)));
            }
        }
    });
    return handled;
}

}  // namespace accounts

using namespace accounts;

// Turns one receipt into a voucher whose lines should cancel out. With 400 received in cash and a
// return of 100 set off, the lines are -100 returns, -400 cash and +500 party. A number without a
// receipt writes nothing and still gives TRUE.
bool RCPOST(const Value& number) {
    auto headers =
        open_receipt_table(names::tables_second_edition_sales::cls::C_RCHDR(), names::C_RCHDR::Tag::RCH_NO());
    auto lines = open_receipt_table(names::tables_second_edition_sales::cls::C_RCDTL(), names::C_RCDTL::Tag::RCD_NO());
    Closer close{headers.get(), lines.get()};
    const long n = static_cast<long>(tables::num(number));
    if (!headers->used() || !headers->seek(Value(n), false)) return true;
    const std::string R = six_of(n);
    double returned = 0;
    // The walk starts at the receipt's first line and stops at the first line of another number,
    // so it relies on the RCD_NO order chosen above.
    if (lines->used())
        for (lines->seek(Value(n), false);
             !lines->eof() && six_of(static_cast<long>(tables::num(lines->get(names::C_RCDTL::Fld::RCNO())))) == R;
             lines->skip(1)) {
            const std::string sr = rt::alltrim(field_text(*lines, names::C_RCDTL::Fld::SR()));
            // This is a substring test, so "R" and "o" match and "S" doesn't. The check for empty
            // is needed because find returns 0 for an empty string, which would count a blank SR
            // as a return.
            if (!sr.empty() && std::string("R/o").find(sr) != std::string::npos)
                returned += tables::num(lines->get(names::C_RCDTL::Fld::AMOUNT()));
        }
    // Rounded before the test against zero below, so that a leftover fraction from the adding
    // can't produce a returns line.
    returned = round2(returned);
    auto num = [&](const rt::Symbol& f) { return tables::num(headers->get(f)); };
    const Value day = headers->get(names::C_RCHDR::Fld::RCDATE());
    // Two texts for two places: this one, in the full date format, is the voucher's own narration,
    // and line_text, with the DTOC2 date, goes on the single lines.
    const std::string dated =
        "Receipt No. " + R + " Dated " + (day.is_date() ? rt::dtoc(day.date_value(), rt::settings().date_format) : "");
    const std::string line_text = "Receipt No. " + R + " Dated " + DTOC2(day);
    rt::Array codes, amounts, narrations;
    // The only place that adds to the three arrays, which keeps account, amount and narration at
    // the same index.
    auto line = [&](const Value& ac, double amount, const std::string& text) {
        codes.add(ac);
        amounts.add(Value(round2(amount)));
        narrations.add(Value(text));
    };
    const std::string returns_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::SRTNAC());
    const std::string rebate_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::REBATEAC()),
                      interest_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::INTRAC());
    if (returned != 0) line(Value(returns_ac), -returned, "S.Rtn. Adjusted with Rcpt No." + R);
    line(headers->get(names::C_RCHDR::Fld::CASHBANKAC()),
         -(num(names::C_RCHDR::Fld::CASHRECD()) - num(names::C_RCHDR::Fld::AMTREFUND())), line_text);
    // The party is credited with the returns as well as the total and the advance, which balances
    // the returns debit above.
    line(headers->get(names::C_RCHDR::Fld::ACISNO()),
         num(names::C_RCHDR::Fld::TOTAMT()) + returned + num(names::C_RCHDR::Fld::ADVAMT()), line_text);
    // With both accounts set, rebate and interest get a line each, -10 and 4 for example. With
    // only the rebate account set, it takes the net: 4 - 10 = -6.
    const bool both = !rt::alltrim(rebate_ac).empty() && !rt::alltrim(interest_ac).empty();
    if (both) {
        if (num(names::C_RCHDR::Fld::REBATE()) != 0)
            line(Value(rebate_ac), -num(names::C_RCHDR::Fld::REBATE()), line_text);
        if (num(names::C_RCHDR::Fld::INTEREST()) != 0)
            line(Value(interest_ac), num(names::C_RCHDR::Fld::INTEREST()), line_text);
    } else if (!rt::alltrim(rebate_ac).empty() &&
               round2(num(names::C_RCHDR::Fld::INTEREST()) - num(names::C_RCHDR::Fld::REBATE())) != 0) {
        line(Value(rebate_ac), num(names::C_RCHDR::Fld::INTEREST()) - num(names::C_RCHDR::Fld::REBATE()), line_text);
    }
    LEDGERPOST({Value("rC "), Value(R), day, Value(codes), Value(amounts), Value(dated), Value(""), Value(),
                Value(narrations)});
    return true;
}


// ---- Patients' balances ----------------------------------------------------------------------

bool POSTPTCURBAL::run() {
    // The documents' entry windows move a patient's balance with its
    // documents, and other tools write balances too: none runs beside the
    // recount (core/maintlock.h), which is whole or not at all.
    core::MaintenanceLock lock("Re-Calculate Balances");
    // The lock has already told the user why it was refused, so there is no message here.
    if (!lock.held_or_said()) return false;
    // Declared after the lock and before the tables, so on leaving the tables close first and the
    // lock goes last.
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the balances were not recalculated"));
        return false;
    }
    auto patients = open_receipt_table(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    auto invoices =
        open_receipt_table(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_PD());
    auto returns = open_receipt_table(names::tables_second_edition_sales::cls::C_SRHDR(), names::C_SRHDR::Tag::SR_PD());
    auto lines = open_receipt_table(names::tables_second_edition_sales::cls::C_RCDTL(), names::C_RCDTL::Tag::RCD_PT());
    Closer close{patients.get(), invoices.get(), returns.get(), lines.get()};
    if (!patients->used()) return true;
    long held = 0;
    const std::string prompt = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT()));
    const long count = static_cast<long>(patients->reccount());
    // Unlike repost_receipts, this loop doesn't ask p.ok(), so it isn't broken off between two
    // patients.
    core::ui().run_progress(GOMAINWINDOW, "Updating " + prompt + " Balances . . .", false, [&](core::Progress& p) {
        long done = 0;
        for (patients->go_top(); !patients->eof(); patients->skip(1)) {
            const std::string code = field_text(*patients, names::C_PATMST::Fld::PTCD());
            // Both figures start from the opening balance, where a negative amount is money the
            // patient owes. Invoices, returns and receipts move current; only opening lines move
            // due.
            double current = tables::num(patients->get(names::C_PATMST::Fld::OPBAL())), due = current;
            p.update(++done, count, "Name: " + rt::padr(field_text(*patients, names::C_PATMST::Fld::PTNAME()), 30),
                     false);
            // Compares over the length of the patient's code only, so whatever follows it in the
            // document's field doesn't matter.
            auto of_patient = [&](DBFSERVER& t, rt::Symbol field) {
                return !t.eof() && field_text(t, field).compare(0, code.size(), code) == 0;
            };
            // Only the unpaid part of an invoice counts, and one with a POSTAC is left out. From
            // -500, a bill of 300 with 100 paid gives -700.
            if (invoices->used())
                for (invoices->seek(Value(code), true); of_patient(*invoices, names::C_SIHDR::Fld::PATIENT());
                     invoices->skip(1))
                    if (rt::alltrim(field_text(*invoices, names::C_SIHDR::Fld::POSTAC())).empty())
                        current = round2(current - (tables::num(invoices->get(names::C_SIHDR::Fld::NETAMT())) -
                                                    tables::num(invoices->get(names::C_SIHDR::Fld::CASHRECD()))));
            if (returns->used())
                for (returns->seek(Value(code), true); of_patient(*returns, names::C_SRHDR::Fld::PATIENT());
                     returns->skip(1)) {
                    const std::string sr = field_text(*returns, names::C_SRHDR::Fld::SRSSR());
                    // The cast matters: where char is signed, a byte of 128 or more would compare
                    // as negative and never be skipped.
                    if (sr.empty() || static_cast<unsigned char>(sr[0]) >= 128) continue;
                    const std::string flag = rt::alltrim(field_text(*returns, names::C_SRHDR::Fld::POSTFLAG()));
                    const double net = tables::num(returns->get(names::C_SRHDR::Fld::NETAMT()));
                    // An "I" return counts only without an invoice number, and less the cash given
                    // back: 30 net with 10 in cash adds 20. An "A" return adds its whole net
                    // amount.
                    if (flag == "I" && tables::num(returns->get(names::C_SRHDR::Fld::SHINVNO())) == 0)
                        current = round2(current + net - tables::num(returns->get(names::C_SRHDR::Fld::CASHRECD())));
                    else if (flag == "A")
                        current = round2(current + net);
                }
            if (lines->used())
                for (lines->seek(Value(rt::padr(code, 7)), true); of_patient(*lines, names::C_RCDTL::Fld::PTCD());
                     lines->skip(1)) {
                    const std::string sr = rt::alltrim(field_text(*lines, names::C_RCDTL::Fld::SR()));
                    const std::string ssr = rt::alltrim(field_text(*lines, names::C_RCDTL::Fld::SRSSR()));
                    const double amount = tables::num(lines->get(names::C_RCDTL::Fld::AMOUNT()));
                    // An opening line needs "O" in both fields and raises both figures: 200 takes
                    // due from -500 to -300. "S" raises and "R" lowers current alone, and lines
                    // with other codes change nothing.
                    const bool opening = sr == "O" && ssr == "O";
                    if (sr == "S" || opening)
                        current = round2(current + amount);
                    else if (sr == "R")
                        current = round2(current - amount);
                    if (opening) due = round2(due + amount);
                }
            // Only staged here; the patients' rows are written together after the loop, once every
            // balance is known.
            log.stage(*patients,
                      {{names::C_PATMST::Fld::CURBAL(), Value(current)}, {names::C_PATMST::Fld::DUEOPBAL(), Value(due)}});
        }
        // The tests stop the run at this point by its text, so a change to the wording must be
        // made there too.
        rt::stop_point("patients' balances worked out");
        log.write_staged();
        held = log.staged_rows_left();
    });
    patients->commit();
    // A patient held on another station would keep its old balance beside
    // the new ones: the run is given back whole instead, and said.
    if (held) {
        log.roll_back();
        core::ui().error_box(GOMAINWINDOW, "The balances were not recalculated: " + std::to_string(held) +
                                               (held == 1 ? " patient is" : " patients are") +
                                               " in use on another station. The balances are as they were.");
        return false;
    }
    // Comes last: until here the new balances can still be taken back as a whole.
    log.commit();
    return true;
}

// The method is registered under the class's own name, so callers create a POSTPTCURBAL and send
// it POSTPTCURBAL to reach run.
const rt::Class& POSTPTCURBAL::static_class() {
    static const rt::Class& c =
        rt::ClassDef<POSTPTCURBAL>("POSTPTCURBAL").creatable().method("POSTPTCURBAL", &POSTPTCURBAL::run).build();
    return c;
}
