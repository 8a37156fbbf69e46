/*
 * Turns sales invoices and sale returns into general ledger vouchers, either one voucher for each
 * document or one for each day's sales and one for its returns, as the POSTBILLBYBILL setting
 * says. START opens the tables, lends them to the object as bare pointers and hands each day to
 * post_day, which works through the invoices first and the returns after them. For a document,
 * feed runs its stock lines through a TAXSYSTEM, add_items and header_accounts spread the sums
 * over the lines of cr_, and main_ takes the cash and party side. Credits are positive and debits
 * negative, so a voucher balances when main_ and cr_ together add up to nought. By day the two
 * arrays go on growing from document to document until POSTLEDGERDATEWISE writes them, so they
 * have to be reset between sales and returns.
 */
#include "accounts/salesposting.h"

#include <cmath>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/postingrange.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/postdue.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/names.cls.h"
#include "trade/taxline.h"
#include "trade/taxsysitem.h"
#include "trade/taxsystem.h"
#include "util/context.h"
#include "util/params.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace salesposting_cpp {

// The table may come back unopened; callers test used() before they rely on it.
rt::Ref<DBFSERVER> open_sales_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// Document numbers are stored in keys with leading zeros, so 42 has to be sought as "000042".
std::string sp_pad6(int64_t n) { return rt::padl(std::to_string(n), 6, '0'); }
// Anything that is not a date counts as day 0, which START reads as "no date given".
int32_t sp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
// This is the number of a day's voucher: 5 March 2024 gives "20240305", and without the century
// "240305".
std::string sp_yymmdd(const Value& d) { return rt::dtos(sp_day(d)).substr(2); }
std::string sp_dmy(const Value& d) { return rt::dtoc(sp_day(d), "DD/MM/YYYY"); }
// Amounts and rates smaller than this are taken as nought throughout the posting.
double sp_eps() { return util::epsilon(); }
bool sp_bill_by_bill() { return tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTBILLBYBILL()); }
std::string sp_text(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
double sp_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }

// Rounded to four decimals, then raised to the next paisa unless the last
// two of them are nought.
double sp_raise(double t) {
    // Rounding to four decimals first keeps a stray binary fraction from costing a whole paisa.
    // 12.3401 becomes 123401, whose last two digits are not nought, so the result is 12.34 + 0.01
    // = 12.35; 12.34 becomes 123400 and stays 12.34.
    const long long n = std::llround(trade::round_to(t, 4) * 10000);
    if (n % 100 == 0) return static_cast<double>(n) / 10000;
    return static_cast<double>(n / 100) / 100 + 0.01;
}

// The document's key in the stock ledger.
std::string sp_line_key(DBFSERVER& s) {
    // feed compares this text with the keys post_invoice and post_return build, so the order of
    // the parts and the six-digit number must stay the same in all of them.
    return sp_text(s, names::C_STOCK::Fld::STSR()) + sp_text(s, names::C_STOCK::Fld::STSEQSR()) +
           sp_pad6(static_cast<int64_t>(sp_num(s, names::C_STOCK::Fld::STSEQNO())));
}

// The range window's place: the point (0, 0).
Value gui_origin() { return gui::make_point({0, 0}); }

}  // namespace salesposting_cpp

using namespace salesposting_cpp;

// ---- Arrays ----------------------------------------------------------------------------------

size_t SHPOSTING::find_or_add(const std::string& account) {
    // The search starts at 1 because slot 0 is the line with the blank account that carries the
    // day's narration. Position 0 can therefore stand for "no account" in cargo_ and in the
    // discount, round-off and adjustment positions.
    for (size_t i = 1; i < cr_.size(); ++i)
        if (cr_[i].account == account) return i;
    // The new line takes PART as its narration, so set_up fills PART before it calls
    // create_arrays.
    cr_.push_back({account, 0, PART});
    return cr_.size() - 1;
}

// Lays out an empty voucher: cash in main_[0], the blank line in cr_[0], then one line for each
// different account among the tax items and system settings. Positions are kept rather than
// accounts, which works because later code appends to cr_ and never removes or reorders its lines.
void SHPOSTING::create_arrays() {
    disc_pos_ = round_pos_ = othadj_pos_ = 0;
    main_ = {{tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH()), 0, PART}};
    cr_ = {{"", 0, ""}};
    cargo_.clear();
    for (long k = 1; k <= taxsys_->ITEMCOUNT(); ++k) {
        TAXSYSITEM& it = *taxsys_->item(k);
        // The three positions are the sales, tax and surcharge accounts of item k. A tax or
        // surcharge position stays 0 when its rate is nought. Items that share an account share a
        // line, so their amounts add up there.
        std::array<size_t, 3> at{find_or_add(rt::string_or_empty(it.PURCHAC)), 0, 0};
        if (std::fabs(it.TAXRT()) >= sp_eps()) at[1] = find_or_add(rt::string_or_empty(it.TAXAC));
        if (std::fabs(it.SCRATE) >= sp_eps()) at[2] = find_or_add(rt::string_or_empty(it.SCAC));
        it.CARGO = Value(rt::Array{Value(static_cast<int64_t>(at[0])), Value(static_cast<int64_t>(at[1])),
                                   Value(static_cast<int64_t>(at[2]))});
        cargo_.push_back(at);
    }
    // A system account left blank keeps position 0. header_accounts therefore checks the setting
    // before it uses the position; otherwise the amount would land on the blank line.
    auto system_account = [&](const rt::Symbol& name, size_t& pos) {
        const std::string ac = tables::sys_text(name);
        if (!rt::alltrim(ac).empty()) pos = find_or_add(ac);
    };
    system_account(names::SYSCONSTCLASS::Msg::DISCAC(), disc_pos_);
    system_account(names::SYSCONSTCLASS::Msg::ROUNDOFFAC(), round_pos_);
    system_account(names::SYSCONSTCLASS::Msg::OTHADJAC(), othadj_pos_);
}

// Bill by bill this starts a fresh voucher for every document. By day it does its work for the
// first document after LINITCODEARRAY was set and returns at once for the rest, so that they add
// to the same lines.
void SHPOSTING::set_up(bool invoice) {
    if (!sp_bill_by_bill() && !LINITCODEARRAY) return;
    std::string series;
    int64_t no = 0;
    Value date;
    if (invoice) {
        series = sp_text(*invoices_, names::C_SIHDR::Fld::SHSSR());
        no = static_cast<int64_t>(sp_num(*invoices_, names::C_SIHDR::Fld::SHINVNO()));
        date = invoices_->get(names::C_SIHDR::Fld::SHDATE());
    } else {
        series = sp_text(*returns_, names::C_SRHDR::Fld::SRSSR());
        no = static_cast<int64_t>(sp_num(*returns_, names::C_SRHDR::Fld::SRNO()));
        date = returns_->get(names::C_SRHDR::Fld::SRDATE());
    }
    if (sp_bill_by_bill()) {
        PART = std::string(invoice ? "Sales Inv.No. " : "Sales Rtn.No. ") + series + sp_pad6(no) + " Dated " +
               sp_dmy(date);
        CPART = PART;
        reference_ = series + sp_pad6(no);
    } else {
        PART = std::string(invoice ? "Sales Invoice Dated " : "Cash Sales Return Dated ") + DTWORDS(POSTDATE);
        CPART = std::string(invoice ? "Cash Sale Dated " : "Cash Sale Return Dated ") + DTWORDS(POSTDATE);
        reference_.clear();
    }
    CURNO = sp_pad6(no);
    CINVRANGEPART = ", Nos. ";
    // Starting one below the document's number lets cash_run take that document as the
    // continuation of the run: for number 101 PREVNO is 100, and 101 follows it.
    PREVNO = no - 1;
    PSR = series;
    create_arrays();
    main_[0].narration = CPART;
    // Cleared last, so that by day the next document keeps the arrays just built; post_day sets it
    // again before the sales and before the returns.
    LINITCODEARRAY = false;
}

void SHPOSTING::close_run(bool last) {
    // A run of one number is written alone, a longer one as a span: series A from 101 to 105 gives
    // "A000101-A000105", and 101 by itself gives "A000101".
    if (CURNO == sp_pad6(PREVNO))
        CINVRANGEPART += PSR + sp_pad6(PREVNO);
    else
        CINVRANGEPART += PSR + CURNO + "-" + PSR + sp_pad6(PREVNO);
    if (!last) CINVRANGEPART += ",";
}

// Gathers consecutive numbers of one series for the day's narration. Numbers 101, 102 and 105 of
// series A end up as ", Nos. A000101-A000102,A000105", the last run being closed by
// POSTLEDGERDATEWISE.
void SHPOSTING::cash_run(const std::string& series, int64_t number) {
    if (!(number == PREVNO + 1 && series == PSR)) {
        // The old run has to be written before CURNO, PREVNO and PSR move on, since close_run
        // reads all three.
        close_run(false);
        CURNO = sp_pad6(number);
    }
    PREVNO = number;
    PSR = series;
}

// Adds every stock line of one document to the tax system and sums the line values. The soft seek
// lands on the first row at or after the key, so a document without lines simply ends the loop and
// returns true with the total unchanged. Passing `found` marks the lines as those of a return set
// against an invoice.
bool SHPOSTING::feed(TAXSYSTEM& ts, const std::string& key, bool skip_marked, double& total, bool* found) {
    DBFSERVER& s = *stock_;
    for (s.seek(Value(key), true); !s.eof() && sp_line_key(s) == key; s.skip(1)) {
        if (skip_marked && sp_text(s, names::C_STOCK::Fld::STISEQSR()) == "x") continue;
        const Value code = s.get(names::C_STOCK::Fld::TXCD());
        // The tax row must be current before TXVATINCL is read, as that flag decides whether the
        // line's LT value is passed on or left empty.
        taxes_->seek(code, false);
        const bool included = rt::is_true(taxes_->get(names::TAXTYPE::Fld::TXVATINCL()));
        SaleLineValues v;
        const long n = ts.sale_line(
            {Value(taxes_), Value(batches_), code, Value(1), s.get(names::C_STOCK::Fld::TOTQTY1()),
             s.get(names::C_STOCK::Fld::TOTQTY2()), s.get(names::C_STOCK::Fld::CONVFACTOR()),
             s.get(names::C_STOCK::Fld::NETRT()), s.get(names::C_STOCK::Fld::PDCD()),
             s.get(names::C_STOCK::Fld::BHNO()), Value(), included ? s.get(names::C_STOCK::Fld::LT()) : Value(),
             Value(), s.get(names::C_STOCK::Fld::NETDISCRT())},
            included, &v);
        // A refused line leaves the tax system and the total partly filled. Both callers then give
        // the document up before anything of it has reached main_ or cr_.
        if (n <= 0) return false;
        // A return's lines are summed by size, whatever their sign, because post_invoice subtracts
        // the total from the sale itself.
        total = round2(total + (found ? std::fabs(v.value) : v.value));
        if (found) *found = true;
    }
    return true;
}

// Spreads the items gathered by feed over the account lines and adds up what the caller needs for
// the document's total. Take an item of 1000 with a discount of 50 and 12% tax, not included in
// the price: the sales account gets 950 and the tax account 114. With POSTDTLDISC set the sales
// account gets the full 1000 and the 50 is posted to the discount account by header_accounts.
void SHPOSTING::add_items(TAXSYSTEM& ts, double sign, double& discounts, double& taxes, double& surcharges) {
    // A return's own items come off the credits; an invoice's (and, with
    // their sign turned, the lines of the return it adjusts) go on them.
    const bool own_return = SR == "R";
    // The direction turns the ledger amounts alone. The three sums handed back keep the plain
    // sign, so a return's total is worked out as a positive figure just like an invoice's.
    const double direction = own_return ? -1 : 1;
    const bool detail = tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTDTLDISC());
    // cargo_ gives item k its accounts at index k - 1; an item beyond its end has no account line
    // and is passed over.
    for (long k = 1; k <= ts.ITEMCOUNT() && static_cast<size_t>(k) <= cargo_.size(); ++k) {
        const TAXSYSITEM& it = *ts.item(k);
        const std::array<size_t, 3>& at = cargo_[static_cast<size_t>(k - 1)];
        // Both values must be nought to skip an item, because one without a sale value can still
        // bear tax on its MRP value.
        if (std::fabs(it.TOTVAL) < sp_eps() && std::fabs(it.MRPTAXABLE) < sp_eps()) continue;
        discounts += sign * it.DISCVAL;
        const double sales = sign * round2(detail ? it.TOTVAL : it.TOTVAL - it.DISCVAL);
        cr_[at[0]].amount = round2(cr_[at[0]].amount + direction * sales);
        double tax = 0;
        const bool taxed = std::fabs(it.TAXRT()) >= sp_eps();
        if (taxed) {
            taxes_->seek(it.TXCD, false);
            const bool included = rt::is_true(taxes_->get(names::TAXTYPE::Fld::TXVATINCL()));
            // There are three ways to the tax. On an MRP item with tax not included it is worked
            // out from the MRP value and raised to the next paisa: 5% of 246.81 is 12.3405, posted
            // as 12.35. Other items with tax not included use the discounted value, on an invoice
            // only while that is above nought. The rest take the tax the item already holds.
            if (it.TXMRPFLAG && !included)
                tax = sign * sp_raise(it.MRPTAXABLE * it.TAXRT() / 100);
            else if (!it.TXMRPFLAG && !included && (own_return || it.TOTVAL - it.DISCVAL > 0))
                tax = sign * round2((it.TOTVAL - it.DISCVAL) * it.TAXRT() / 100);
            else
                tax = sign * it.TAXVAL;
            if (at[1]) cr_[at[1]].amount = round2(cr_[at[1]].amount + direction * tax);
            taxes = round2(taxes + tax);
        }
        if (std::fabs(it.SCRATE) >= sp_eps()) {
            // The surcharge is a percentage of the tax when the item is taxed, and of the sale
            // value when it is not: 10% on a tax of 114 is 11.40.
            const double sc = round2((taxed ? tax : sales) * it.SCRATE / 100);
            if (at[2]) cr_[at[2]].amount = round2(cr_[at[2]].amount + direction * sc);
            surcharges = round2(surcharges + sc);
        }
    }
}

// The caption is used by the information box alone; an error box shows just the text.
void SHPOSTING::refuse(const std::string& caption, const std::string& text_shown, bool error_box) {
    if (error_box)
        core::ui().error_box(GOMAINWINDOW, text_shown);
    else
        core::ui().info_box(GOMAINWINDOW, caption, text_shown);
}

// Adds the discount, the round-off and the other adjustment of the document header to cr_. It can
// return false after some of them have been added, so a caller must then restore the arrays, as
// post_invoice does, or leave them unwritten, as post_return does by setting broken_.
bool SHPOSTING::header_accounts(double discount, double round_off, double other, const std::string& own_disc_ac,
                                bool invoice) {
    // On an invoice a discount of 20 goes in as -20, a round-off of 0.30 as +0.30 and an
    // adjustment of 5 as +5. On a return all three signs are turned.
    const double d = invoice ? -1 : 1;  // the discount is a debit on a sale
    // The system discount account has to be set even when the invoice names an account of its own,
    // as this check comes before that choice.
    if (std::fabs(discount) >= sp_eps()) {
        if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::DISCAC())).empty()) {
            refuse("Message", "Discount A/c is not specified in System Parameters.");
            return false;
        }
        if (own_disc_ac.empty() || !invoice) {
            cr_[disc_pos_].amount = round2(cr_[disc_pos_].amount + d * discount);
        } else {
            size_t at = 0;
            // By day, invoices with the same discount account share one line. Bill by bill the
            // line is simply appended, which leaves the positions noted by create_arrays valid.
            if (!sp_bill_by_bill())
                for (size_t i = 1; i < cr_.size(); ++i)
                    if (cr_[i].account == own_disc_ac) at = i;
            if (at)
                cr_[at].amount = round2(cr_[at].amount - discount);
            else
                cr_.push_back({own_disc_ac, -discount, PART});
        }
    }
    if (std::fabs(round_off) >= sp_eps()) {
        if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::ROUNDOFFAC())).empty()) {
            refuse("Message", "Round off A/c is not specified in System Parameters.");
            return false;
        }
        cr_[round_pos_].amount = round2(cr_[round_pos_].amount - d * round_off);
    }
    if (std::fabs(other) >= sp_eps()) {
        if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::OTHADJAC())).empty()) {
            refuse("Message", invoice ? "Other Adjustment A/c is not specified in System Parameters."
                                      : "Other Adjustment A/c is not specified in System Parameters");
            return false;
        }
        cr_[othadj_pos_].amount = round2(cr_[othadj_pos_].amount - d * other);
    }
    return true;
}

void SHPOSTING::post_lines(const std::string& series, const std::string& number, const Value& date,
                           const Value& reference) {
    // The three arrays run in parallel: element i of each belongs to the same line, so a line must
    // add to all three. The lines of main_ come first.
    rt::Array codes, amounts, parts;
    for (const auto* block : {&main_, &cr_})
        for (const Line& l : *block) {
            codes.add(Value(l.account));
            amounts.add(Value(l.amount));
            parts.add(Value(l.narration));
        }
    LEDGERPOST({Value(series), Value(number), date, Value(codes), Value(amounts), Value(PART), reference, Value(),
                Value(parts)});
}

void SHPOSTING::write_bill(const std::string& series, const std::string& number, const Value& date) {
    post_lines(series, number, date, Value(reference_));
}

// ---- One invoice -----------------------------------------------------------------------------

bool SHPOSTING::post_invoice(bool& new_series) {
    // Works the invoice's net out again from its stock lines, corrects the stored header where it
    // differs, and posts cash and unpaid balance against sales, tax and header amounts. It returns
    // false when the invoice is refused, with the arrays as they were before it.
    DBFSERVER& h = *invoices_;
    const std::string series = sp_text(h, names::C_SIHDR::Fld::SHSSR());
    const int64_t no = static_cast<int64_t>(sp_num(h, names::C_SIHDR::Fld::SHINVNO()));
    const std::string N = sp_pad6(no);
    const Value date = h.get(names::C_SIHDR::Fld::SHDATE());
    // A blank account, or one equal to the system's, is cleared so that header_accounts books the
    // discount on the system's own line.
    std::string own_disc = sp_text(h, names::C_SIHDR::Fld::DISCAC());
    if (own_disc == tables::sys_text(names::SYSCONSTCLASS::Msg::DISCAC()) || rt::alltrim(own_disc).empty())
        own_disc.clear();
    // This must come before the copies below. By day the first invoice builds the arrays here and
    // later ones do not, so if that first one were refused and older copies restored, the next
    // would find no cash line in main_[0].
    set_up(true);
    // What the day's arrays held before this invoice: a refused invoice
    // leaves them so, and the day voucher still balances.
    const std::vector<Line> main_before = main_, cr_before = cr_;
    const std::string run_before = CINVRANGEPART, curno_before = CURNO, psr_before = PSR;
    const int64_t prev_before = PREVNO;
    // Restores the arrays and the number run and lists the invoice for the closing message.
    // Corrections already committed to the invoice header stay.
    auto fail = [&] {
        main_ = main_before, cr_ = cr_before;
        CINVRANGEPART = run_before, CURNO = curno_before, PSR = psr_before, PREVNO = prev_before;
        refused_document("Invoice", series, N, date);
        return false;
    };
    // The code is compared with its trailing blanks, as it fills the field. A series counts as
    // excluded when it occurs anywhere in the text of the setting; the blank series is tested
    // first because an all-blank one could match spaces there.
    const bool skipped = sp_text(h, names::C_SIHDR::Fld::DTCD()) == "CANCL  " ||
                         (!rt::alltrim(series).empty() &&
                          tables::sys_text(names::SYSCONSTCLASS::Msg::SECRETESR()).find(series) != std::string::npos);
    if (!skipped) {
        // Both tax systems add up from call to call, so they are emptied for each invoice, even
        // when no return is set against it.
        taxsys_->INITWITHZERO();
        return_taxsys_->INITWITHZERO();
        double lines = 0, returned = 0;
        if (!feed(*taxsys_, "S" + series + N, true, lines, nullptr)) return fail();
        bool adjusts = false;
        const std::string rsr = sp_text(h, names::C_SIHDR::Fld::SRSR()),
                          rssr = sp_text(h, names::C_SIHDR::Fld::SRSSR());
        const int64_t rno = static_cast<int64_t>(sp_num(h, names::C_SIHDR::Fld::SRNO()));
        // `adjusts` becomes true only when the return has at least one stock line, and its items
        // are added only then.
        if (!rt::alltrim(rsr).empty() && !feed(*return_taxsys_, rsr + rssr + sp_pad6(rno), false, returned, &adjusts))
            return fail();
        const double cash = sp_num(h, names::C_SIHDR::Fld::CASHRECD());
        // Cash is a debit and is taken off the cash line. By day, only invoices with cash enter
        // the number run, as it narrates the cash sales.
        if (cash != 0) {
            main_[0].amount = round2(main_[0].amount - cash);
            if (!sp_bill_by_bill()) cash_run(series, no);
        }
        double discounts = 0, taxes = 0, surcharges = 0;
        add_items(*taxsys_, 1, discounts, taxes, surcharges);
        if (adjusts) add_items(*return_taxsys_, -1, discounts, taxes, surcharges);
        const bool detail = tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTDTLDISC());
        // The two ways of booking discounts lead to the same net. With lines of 1000, item
        // discounts of 50 and tax of 114, sales are 1064 with no separate discount, or 1114 with a
        // discount of 50 taken off below.
        double sales = round2(lines - (detail ? 0 : discounts) + taxes + surcharges);
        double discount = round2(sp_num(h, names::C_SIHDR::Fld::DISCOUNT())) + (detail ? discounts : 0);
        double other = sp_num(h, names::C_SIHDR::Fld::OTHADJ());
        // A return set against the invoice lowers its net: the return's line values come off here
        // along with its header discount and adjustment, while its taxes already came off through
        // the sign passed to add_items.
        if (!rt::alltrim(rsr).empty() && !rt::alltrim(rssr).empty() && rno != 0) {
            returns_->lib_setorder(names::C_SRHDR::Tag::SR_NO());
            if (returns_->seek(Value(rsr + rssr + sp_pad6(rno)), false)) {
                sales = round2(sales - returned);
                discount = round2(discount - sp_num(*returns_, names::C_SRHDR::Fld::DISCOUNT()));
                other = round2(other - sp_num(*returns_, names::C_SRHDR::Fld::OTHADJ()));
            }
        }
        const double x = sales - discount + other;
        const Value from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::RNDEFFDATE(), Value::empty_date());
        // Whole rounding needs both the setting and an invoice dated on or after the day it takes
        // effect; earlier invoices keep two decimals.
        const bool whole = tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDOFF()) && sp_day(date) >= sp_day(from);
        const int dec = whole ? 0 : 2;
        const double rnet = trade::round_to(x, dec);
        // The round-off is what rounding added: 1064.40 rounded to 1064 gives -0.40, which goes to
        // the round-off account so that the voucher still balances.
        const double roff = round2(rnet - round2(x));
        double net = sp_num(h, names::C_SIHDR::Fld::NETAMT());
        const double stored_round = sp_num(h, names::C_SIHDR::Fld::RNDDIFF());
        // A gap between cash and net is taken into the other adjustment only if, with the stored
        // rounding counted in, it is above nought and at most 0.10. A net of 500.00 with cash of
        // 500.05 and no stored rounding gives an adjustment of 0.05.
        if (cash != 0 && cash != rnet && std::fabs(stored_round + cash - rnet) > 0 &&
            std::fabs(stored_round + cash - rnet) <= 0.1) {
            const double adj = round2(cash - rnet);
            other += adj;
            if (h.RECLOCK(Value())) {
                if (whole) {
                    h.put(names::C_SIHDR::Fld::OTHADJ(),
                          Value(sp_num(h, names::C_SIHDR::Fld::OTHADJ()) + stored_round + adj));
                    h.put(names::C_SIHDR::Fld::RNDDIFF(), Value(-adj));
                } else {
                    h.put(names::C_SIHDR::Fld::OTHADJ(), Value(sp_num(h, names::C_SIHDR::Fld::OTHADJ()) + adj));
                    h.put(names::C_SIHDR::Fld::NETAMT(), Value(sp_num(h, names::C_SIHDR::Fld::NETAMT()) + adj));
                }
                h.COMMITANDUNLOCK();
                tables::accounts::step_done("document corrected");
            }
        }
        if (std::fabs(net - rnet) >= sp_eps()) {
            const double new_net = trade::round_to(sales - discount + other, dec);
            if (h.RECLOCK(Value())) {
                if (cash != 0 && std::fabs(cash - rnet) >= sp_eps() && sp_day(date) <= rt::ymd_to_day(1999, 6, 30))
                    h.put(names::C_SIHDR::Fld::DISCOUNT(),
                          Value(round2(sp_num(h, names::C_SIHDR::Fld::DISCOUNT()) + rnet - cash)));
                h.put(names::C_SIHDR::Fld::NETAMT(), Value(new_net));
                h.put(names::C_SIHDR::Fld::RNDDIFF(), Value(roff));
                h.COMMITANDUNLOCK();
                tables::accounts::step_done("document corrected");
            }
            net = new_net;
        }
        if (!header_accounts(discount, roff, other, own_disc, true)) return fail();
        // The party owes what cash did not cover: a net of 1064 with 500 in cash puts -500 on the
        // cash line and -564 on the party's. Cash above the net turns the sign and credits the
        // party.
        const double unpaid = net - cash;
        if (std::fabs(unpaid) >= sp_eps()) {
            std::string account = sp_text(h, names::C_SIHDR::Fld::POSTAC());
            std::string name = rt::alltrim(sp_text(h, names::C_SIHDR::Fld::PATIENT()));
            // The invoice's own posting account comes first. Without one, the first five
            // characters of the PATIENT field are sought in the patient table, whose pointer is
            // null when that table did not open.
            if (rt::alltrim(account).empty() && patients_ &&
                patients_->seek(Value(sp_text(h, names::C_SIHDR::Fld::PATIENT()).substr(0, 5)), false)) {
                account = sp_text(*patients_, names::C_PATMST::Fld::ACISNO());
                name = rt::alltrim(sp_text(*patients_, names::C_PATMST::Fld::PTNAME()));
            }
            if (rt::alltrim(account).empty()) {
                refuse("",
                       "Wrong Posting ! " +
                           rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT(), "Patient")) + " " + name +
                           "in Invoice No. " + series + "-" + N + " doesn't have Posting Account. Specify it.",
                       true);
                return fail();
            }
            // By day a party's invoices share one line and their numbers are strung together in
            // its narration. The search starts at 1, so the cash line is never taken for a party,
            // even if the accounts are the same.
            size_t at = 0;
            if (!sp_bill_by_bill())
                for (size_t i = 1; i < main_.size(); ++i)
                    if (main_[i].account == account) at = i;
            if (at) {
                main_[at].amount = round2(main_[at].amount - unpaid);
                main_[at].narration += " " + series + "-" + N;
            } else {
                main_.push_back({account, round2(-unpaid), "Invoice No. " + series + "-" + N});
            }
        }
    }
    const std::string bill_series = "rS" + series;
    if (sp_bill_by_bill()) {
        // Two lines in all are just the cash line and the blank one, so there is nothing to post
        // and a voucher left by an earlier posting is removed.
        if (main_.size() + cr_.size() == 2)
            DELETEGLVOUCHER(Value(bill_series), Value(N));
        else
            write_bill(bill_series, N, date);
    }
    // By day, the bill vouchers of the day's series have gone before its
    // first invoice (post_day).
    new_series = false;
    return true;
}

// ---- One return ------------------------------------------------------------------------------

bool SHPOSTING::post_return() {
    // Every path returns true; a refusal shows in broken_ instead, on which post_day leaves the
    // returns voucher unwritten and the run stops. That is why, unlike for an invoice, the arrays
    // are not restored.
    DBFSERVER& h = *returns_;
    const std::string series = sp_text(h, names::C_SRHDR::Fld::SRSSR());
    const int64_t no = static_cast<int64_t>(sp_num(h, names::C_SRHDR::Fld::SRNO()));
    const std::string N = sp_pad6(no);
    const Value date = h.get(names::C_SRHDR::Fld::SRDATE());
    const std::string flag = rt::alltrim(sp_text(h, names::C_SRHDR::Fld::POSTFLAG()));
    set_up(false);
    auto fail = [&] {
        broken_ = true;
        refused_document("Sale Return", series, N, date);
        return true;
    };
    // The emptiness test is needed because find reports an empty text as present at position 0.
    if (sp_text(h, names::C_SRHDR::Fld::SRSERIES()) == "R" && !flag.empty() &&
        std::string("CA").find(flag) != std::string::npos) {
        taxsys_->INITWITHZERO();
        double lines = 0;
        if (!feed(*taxsys_, SR + series + N, false, lines, nullptr)) return fail();
        // By day each return posted enters the number run, whether it was paid in cash or set to
        // an account; invoices enter it only with cash.
        if (!sp_bill_by_bill()) cash_run(series, no);
        double discounts = 0, taxes = 0, surcharges = 0;
        // The sign stays 1 here because add_items itself turns the ledger amounts while SR is "R".
        add_items(*taxsys_, 1, discounts, taxes, surcharges);
        const bool detail = tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTDTLDISC());
        const double sales = round2(lines - (detail ? 0 : discounts) + taxes + surcharges);
        const double discount = round2(sp_num(h, names::C_SRHDR::Fld::DISCOUNT())) + (detail ? discounts : 0);
        const double other = sp_num(h, names::C_SRHDR::Fld::OTHADJ());
        const double x = sales - discount + other;
        const Value from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::RNDEFFDATE(), Value::empty_date());
        const int dec = tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDOFF()) && sp_day(date) >= sp_day(from) ? 0 : 2;
        const double rnet = trade::round_to(x, dec);
        // A return of 200.60 rounded to 201 has a round-off of 0.40. The credits then hold -200.60
        // and -0.40 against +201 on the cash or party side, which balances.
        const double roff = round2(rnet - round2(x));
        double cash = sp_num(h, names::C_SRHDR::Fld::CASHRECD());
        if (std::fabs(sp_num(h, names::C_SRHDR::Fld::NETAMT()) - rnet) >= sp_eps() && h.RECLOCK(Value())) {
            // A return with flag "C" is refunded in cash in full, so its stored cash follows the
            // corrected net.
            if (flag == "C") {
                h.put(names::C_SRHDR::Fld::CASHRECD(), Value(rnet));
                cash = rnet;
            }
            h.put(names::C_SRHDR::Fld::NETAMT(), Value(rnet));
            h.put(names::C_SRHDR::Fld::RNDDIFF(), Value(roff));
            h.COMMITANDUNLOCK();
            tables::accounts::step_done("document corrected");
        }
        if (!header_accounts(discount, roff, other, "", false)) return fail();
        if (flag == "C") {
            main_[0].amount = round2(main_[0].amount + rnet);
        } else {
            // Otherwise the refund is split: with a net of 201 and cash of 50, the cash line gets
            // +50 and the patient's account +151. The account comes from the patient record alone,
            // and without one the return is refused.
            main_[0].amount = round2(main_[0].amount + cash);
            std::string account, name = rt::alltrim(sp_text(h, names::C_SRHDR::Fld::PATIENT()));
            if (patients_ && patients_->seek(Value(sp_text(h, names::C_SRHDR::Fld::PATIENT()).substr(0, 5)), false)) {
                account = sp_text(*patients_, names::C_PATMST::Fld::ACISNO());
                name = rt::alltrim(sp_text(*patients_, names::C_PATMST::Fld::PTNAME()));
            }
            const std::string prompt = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT(), "Patient"));
            if (rt::alltrim(account).empty()) {
                refuse("",
                       "Wrong Posting !" + prompt + " " + name + "in Sale Return No. " + series + "-" + N +
                           " doesn't have Posting Account. Specify it.",
                       true);
                return fail();
            }
            size_t at = 0;
            if (!sp_bill_by_bill())
                for (size_t i = 1; i < main_.size(); ++i)
                    if (main_[i].account == account) at = i;
            if (at) {
                main_[at].amount = round2(main_[at].amount + rnet - cash);
                main_[at].narration += " " + series + "-" + N;
            } else {
                main_.push_back({account, round2(rnet - cash),
                                 "S.Rtn No. " + series + "-" + N +
                                     (sp_bill_by_bill() ? ", " + prompt + ": " + name : std::string())});
            }
        }
    }
    const std::string bill_series = "r" + SR + series;
    if (sp_bill_by_bill()) {
        if (main_.size() + cr_.size() < 3)
            DELETEGLVOUCHER(Value(bill_series), Value(N));
        else
            write_bill(bill_series, N, date);
    } else {
        // By day a return's own bill voucher is removed here one at a time, whereas those of the
        // invoices go series by series through CDELPOSTING. A removal refused here is noticed by
        // day_cut_short, which post_day calls straight afterwards.
        DELETEGLVOUCHER(Value(bill_series), Value(N));
    }
    return true;
}

// ---- The day and the run --------------------------------------------------------------------

bool SHPOSTING::POSTLEDGERDATEWISE() {
    // Just the first character counts. With "A" the sales of a day are posted in series "rSA" and
    // its returns in "rRA".
    const std::string posting_series =
        rt::padr(tables::sys_text(names::SYSCONSTCLASS::Msg::POSTSERIES(), "A"), 1).substr(0, 1);
    const std::string series = "r" + SR + posting_series;
    if (sp_bill_by_bill()) {
        // The day voucher an earlier posting by day left: the day's
        // documents are in their bill vouchers now. A document of the
        // posting series whose number is the day's yymmdd keeps its own.
        const std::string day = sp_yymmdd(POSTDATE);
        DELETEGLVOUCHER(Value("r" + SR), Value(day));
        // Day vouchers and the bills of the posting series share one series in the ledger. With
        // posting series A, invoice A 240305 has voucher rSA 240305, the very name of the day
        // voucher of 5 March 2024, so it must be looked up before that voucher is deleted.
        DBFSERVER* docs = SR == "S" ? invoices_ : returns_;
        bool own = false;
        if (docs && docs->used()) {
            tables::accounts::KeepOrder keep(*docs, true);
            docs->lib_setorder(SR == "S" ? names::C_SIHDR::Tag::SH_NO() : names::C_SRHDR::Tag::SR_NO());
            own = docs->seek(Value((SR == "S" ? "" : SR) + posting_series + day), false);
        }
        if (!own) DELETEGLVOUCHER(Value(series), Value(day));
        return true;
    }
    // On a day without documents set_up never ran and both arrays are empty, so this must return
    // before cr_[0] is touched. An older voucher of the day is removed, as nothing stands behind
    // it any more.
    if (main_.size() + cr_.size() <= 2) {
        DELETEGLVOUCHER(Value(series), Value(sp_yymmdd(POSTDATE)));
        return true;
    }
    // The last run of numbers is still open and has to be closed before the narration is put
    // together; it goes on the blank line of cr_.
    close_run(true);
    cr_[0].narration = CPART + CINVRANGEPART;
    post_lines(series, sp_yymmdd(POSTDATE), POSTDATE, Value());
    return true;
}

void SHPOSTING::refused_document(const char* kind, const std::string& series, const std::string& number,
                                 const Value& date) {
    not_posted_.push_back(std::string(kind) + " No. " + series + "-" + number + " of " + sp_dmy(date));
}

// Tells whether anything was refused or any error was handled since the day began, by comparing
// the counters with the values post_day noted. When it returns true it has also set broken_, so
// the loops in START end as well. Bill by bill it is false whatever happened, and post_day makes
// its own check at the end.
bool SHPOSTING::day_cut_short(bool refused) {
    if (sp_bill_by_bill()) return false;
    if (!refused && (!session_ || session_->refused() == refused_at_day_) && rt::errors_handled() == errors_at_day_)
        return false;
    stopped_day_ = sp_dmy(POSTDATE);
    broken_ = true;
    return true;
}

void SHPOSTING::post_day(Value day) {
    // Another station's posting or removal of the day is let finish first:
    // the day is pending from here until both its vouchers are written,
    // and no other run marks it posted between.
    accounts::PostingDay turn(sp_day(day));
    // Without the turn nothing of the day has been touched or marked. Setting broken_ ends the
    // run, so the days after this one are not posted ahead of it.
    if (!turn.held()) {
        busy_day_ = sp_dmy(day);
        broken_ = true;
        return;
    }
    // These starting values tell at the end whether something went wrong within this day; refusals
    // on earlier days of the run must not keep this one pending.
    const long refused_before = session_ ? session_->refused() : 0;
    const size_t documents_refused_before = not_posted_.size();
    refused_at_day_ = refused_before, errors_at_day_ = rt::errors_handled();
    POSTDATE = day;
    days_begun.push_back(sp_day(day));
    SR = "S";
    invoices_->lib_setorder(names::C_SIHDR::Tag::SH_DT());
    // The soft seek stops at the next later date when the day has no invoice, and the loop below
    // is then not entered.
    invoices_->seek(Value(rt::dtos(sp_day(day))), true);
    // The day is pending while it is posted: a posting cut short leaves it
    // listed, and it is done once both its vouchers are written.
    mark_day(day, "P");
    // By day, a step refused (each said as it was) or a write failed stops
    // the day where it is: a day voucher written over a bill voucher whose
    // removal was refused, or over a half-removed one, would count the bill
    // twice. The day stays pending, and the journal of a removal cut short
    // is finished when the company is next opened.
    if (day_cut_short()) return;
    // Makes the first invoice build the arrays afresh, so that nothing of the day before is
    // carried into this voucher.
    LINITCODEARRAY = true;
    main_.clear(), cr_.clear();
    bool new_series = true;
    while (!invoices_->eof() && sp_day(invoices_->get(names::C_SIHDR::Fld::SHDATE())) == sp_day(day)) {
        const std::string series = sp_text(*invoices_, names::C_SIHDR::Fld::SHSSR());
        // By day, the bill vouchers of the series on this day go before
        // its first invoice is added: every time, so that a removal cut
        // short is done whole by the next posting.
        if (new_series && !sp_bill_by_bill()) {
            tables::accounts::KeepOrder keep(*invoices_, true);
            if (day_cut_short(!CDELPOSTING(Value("rS" + series), day))) return;
        }
        // The result is not needed here: a refused invoice leaves the arrays as they were and is
        // listed in not_posted_, the loop goes on with the next one, and the longer list keeps the
        // day pending.
        if (!at_cash_counter(series, static_cast<int64_t>(sp_num(*invoices_, names::C_SIHDR::Fld::SHINVNO()))))
            post_invoice(new_series);
        if (day_cut_short()) return;
        invoices_->skip(1);
        // Worked out after the skip by comparing with the series just handled, so that the next
        // pass clears the bill vouchers of a new series first. The end of the table is tested
        // before the field is read.
        new_series = invoices_->eof() || sp_text(*invoices_, names::C_SIHDR::Fld::SHSSR()) != series;
    }
    // The sales voucher is written before the first return is read, so a return refused later does
    // not take the day's sales with it.
    POSTLEDGERDATEWISE();
    if (day_cut_short()) return;
    SR = "R";
    returns_->lib_setorder(names::C_SRHDR::Tag::SR_DT());
    returns_->seek(Value(rt::dtos(sp_day(day))), true);
    LINITCODEARRAY = true;
    // Without clearing, a day that has sales but no returns would still hold the sales lines here,
    // and POSTLEDGERDATEWISE would write them a second time as the returns voucher.
    main_.clear(), cr_.clear();
    while (!broken_ && !returns_->eof() && sp_day(returns_->get(names::C_SRHDR::Fld::SRDATE())) == sp_day(day)) {
        post_return();
        if (day_cut_short()) return;
        returns_->skip(1);
    }
    // A refused return ends the run here: the day's returns voucher and the
    // days after it are not written.
    if (broken_) {
        stopped_day_ = sp_dmy(day);
        return;
    }
    POSTLEDGERDATEWISE();
    if (day_cut_short()) return;
    // Bill by bill, a voucher or removal refused on the way (said as it
    // was) may leave a bill's voucher beside the day's: the day is posted
    // again.
    if (session_ && session_->refused() != refused_before) return;
    // A document refused (said in its own box) is not in the day's
    // vouchers: the day stays pending, to be posted again once what the
    // document lacks is set.
    if (not_posted_.size() != documents_refused_before) return;
    // Reached only when both parts of the day went through; each early return above leaves the
    // mark at "P".
    mark_day(day, "F");
    days_finished.push_back(sp_day(day));
}

// The table is opened and closed for each mark, so no handle is held while the day is posted. If
// it does not open, the day goes unmarked and the posting carries on.
void SHPOSTING::mark_day(const Value& day, const char* status) {
    const rt::Value by_series = names::POSTDUE::Tag::Pp_sr();
    auto due = open_sales_table(names::tables_common::cls::POSTDUE(), by_series);
    if (!due->used()) return;
    accounts::drop_unkeyed_rows(*due, by_series, std::string(9, ' '),
                                {names::POSTDUE::Fld::PPSR(), names::POSTDUE::Fld::PPDATE()});
    rt::send(*due, names::POSTDUE::Msg::UPDATESTATUS(), {day, Value(status)});
    due->CLOSE();
    tables::accounts::step_done("day marked");
}

bool SHPOSTING::at_cash_counter(const std::string& series, int64_t number) {
    if (!counter_ || !counter_->used() || !tables::sys_flag(names::SYSCONSTCLASS::Msg::CASHCOUNTER())) return false;
    // The key is the series without its blanks, filled with zeros to four places, and then the
    // number: series A, number 101 is sought as "000A000101". This relies on the order START chose
    // when it opened the table.
    return counter_->seek(Value(rt::padl(rt::alltrim(series), 4, '0') + sp_pad6(number)), false);
}

// Takes the two dates, whether to show the closing message (yes when not given), and optionally
// the letter, series and number of a single document. It returns false when no range was chosen,
// when a day was busy at another station or when a day was stopped. An invoice refused for want of
// an account shows in the message but does not make the result false.
bool SHPOSTING::START(rt::Args a) {
    const Value today =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    POSTDATE = today;
    const bool show = a[3].is_nil() || rt::is_true(a[3]);
    Value first = a[1], last = a[2];
    rt::Array ranges;
    if (sp_day(first) == 0 || sp_day(last) == 0) {
        first = last = today;
        // The resume point of the last run, when one was kept.
        Value saved_first, saved_last;
        RESTPARAMSREP(Value("WPOST.REP"), {&saved_first, &saved_last});
        if (saved_first.is_date() && saved_last.is_date()) first = saved_first, last = saved_last;
        // The saved date is the day before the one being posted, hence the step forward. The end
        // offered is today, or the first day itself if that is later; the saved end is not used
        // for it.
        first = Value::date(sp_day(first) + 1);
        last = Value::date(std::max(sp_day(first), sp_day(today)));
        ranges = accounts::ask_date_range(first, last, gui_origin(), Value("Invoice Posting"));
    } else {
        // A range is three values: first day, whether it is chosen, last day. The loop below
        // passes over those whose middle value is not true.
        ranges = rt::Array{Value(rt::Array{first, Value(true), last})};
    }
    if (ranges.empty()) return false;
    days_begun.clear(), days_finished.clear();
    not_posted_.clear();

    // A write that fails on the way (a full disk, answered so that the run
    // goes on) keeps the run from saying it is complete.
    const unsigned long errors = rt::errors_handled();
    // The run scope lives until START returns, so its session can still be asked for refusals when
    // the closing message is put together.
    accounts::RunScope run;
    session_ = &run.session();
    rt::Ref<DBFSERVER> counter;
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::CASHCOUNTER()))
        counter = open_sales_table(names::tables_second_edition_sales::cls::CASHDTLC(), names::CASHDTLC::Tag::CI_DT());
    counter_ = counter.get();
    auto due = open_sales_table(names::tables_common::cls::POSTDUE(), names::POSTDUE::Tag::Pp_sr());
    auto batches = open_sales_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto patients = open_sales_table(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    auto invoices = open_sales_table(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO());
    auto returns = open_sales_table(names::tables_second_edition_sales::cls::C_SRHDR(), names::C_SRHDR::Tag::SR_NO());
    auto stock = open_sales_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    auto taxes = open_sales_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (due->used()) due->CLOSE();
    // These pointers are borrowed from the references above, which own the tables, and hold good
    // only until START returns. A patient table that did not open is passed on as null, and the
    // posting then does without it; the four tables tested next are required.
    invoices_ = invoices.get(), returns_ = returns.get(), stock_ = stock.get(), taxes_ = taxes.get();
    batches_ = batches.get(), patients_ = patients->used() ? patients.get() : nullptr;
    if (invoices->used() && returns->used() && stock->used() && taxes->used()) {
        // Both tax systems must be made alike, from the same table and letter: create_arrays lays
        // cargo_ out from the items of the first, and add_items applies it by item number to the
        // second.
        auto ts = rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {Value(taxes), Value("S")}));
        auto rts = rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {Value(taxes), Value("S")}));
        taxsys_ = ts.get(), return_taxsys_ = rts.get();
        const std::string letter = rt::string_or_empty(a[4]), series = rt::string_or_empty(a[5]);
        const int64_t number = static_cast<int64_t>(tables::num(a[6]));
        // A single document can be posted only bill by bill, where it has a voucher to itself.
        // This way goes past post_day, so the day is neither claimed nor marked. By day the same
        // call posts the whole range of dates instead.
        if (sp_bill_by_bill() && !letter.empty() && !series.empty() && number != 0) {
            SR = letter;
            LINITCODEARRAY = true;
            POSTDATE = first;
            bool new_series = true;
            if (letter == "S") {
                invoices_->lib_setorder(names::C_SIHDR::Tag::SH_NO());
                if (invoices_->seek(Value(series + sp_pad6(number)), false) && !at_cash_counter(series, number))
                    post_invoice(new_series);
            } else {
                returns_->lib_setorder(names::C_SRHDR::Tag::SR_NO());
                if (returns_->seek(Value(letter + series + sp_pad6(number)), false)) post_return();
            }
        } else {
            core::ui().run_progress(GOMAINWINDOW, "Invoice Posting", true, [&](core::Progress& p) {
                for (const Value& r : ranges) {
                    if (!CONTINUE || broken_) break;
                    if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
                    const Value from = r.array_value().get(1), upto = r.array_value().get(3);
                    for (int32_t d = sp_day(from); d <= sp_day(upto) && CONTINUE && !broken_; ++d) {
                        // The resume point is saved before the day is posted and names the day
                        // before it. If the run breaks off while posting 5 March, 4 March is on
                        // file and the next run offers to begin at 5 March.
                        const Value resume[] = {Value::date(d - 1), upto};
                        SAVEPARAMSREP(Value("WPost.Rep"), rt::Args(resume, 2));
                        p.update(d - sp_day(from) + 1, sp_day(upto) - sp_day(from) + 1,
                                 "DATE: " + sp_dmy(Value::date(d)), false);
                        post_day(Value::date(d));
                        // A cancel is looked at between days, so the day in hand is finished
                        // first.
                        if (!p.ok()) CONTINUE = false;
                    }
                }
            });
        }
        ts->release();
        rts->release();
    }
    // Cleared before the tables are closed and their references go, so that no pointer in the
    // object outlives what it points to.
    taxsys_ = return_taxsys_ = nullptr;
    session_ = nullptr;
    invoices_ = returns_ = stock_ = taxes_ = batches_ = patients_ = nullptr;
    counter_ = nullptr;
    for (auto* t : {&counter, &batches, &patients, &invoices, &returns, &stock, &taxes})
        if (*t && (*t)->used()) (*t)->CLOSE();
    if (show) {
        // One reason is given, the most telling first: a day busy at another station, then a day
        // that was stopped, then what the error and refusal counts say. An empty text means the
        // run was whole. Documents refused are added to it, or make up the message by themselves.
        std::string short_of;
        if (!busy_day_.empty())
            short_of = "The posting was not completed: " + busy_day_ +
                       " is being posted at another station. The days before it stand; run the posting again from "
                       "that day to finish it.";
        else if (!stopped_day_.empty())
            short_of = "The posting was not completed: " + stopped_day_ +
                       " could not be posted. Run the posting again from that day to finish it.";
        else
            short_of = accounts::run_not_whole("posting", errors, run.session().refused());
        std::string documents;
        for (const std::string& d : not_posted_) documents += (documents.empty() ? "" : ", ") + d;
        const bool one = not_posted_.size() == 1;
        if (!documents.empty() && short_of.empty())
            short_of = "The posting was not completed: " + documents +
                       (one ? " was not posted, as its box said. Its day stays pending: once what was asked for is "
                              "set, run the posting again from that day to post it."
                            : " were not posted, as each box said. Their days stay pending: once what was asked for "
                              "is set, run the posting again from the first of them to post them.");
        else if (!documents.empty())
            short_of += std::string(one ? " Not posted, as its box said: " : " Not posted, as each box said: ") +
                        documents + ".";
        if (!short_of.empty())
            core::ui().error_box(GOMAINWINDOW, short_of);
        else
            core::ui().info_box(GOMAINWINDOW, "Posting In A/c", "Completed... !");
    }
    // A day left to the station posting it, or stopped, is not posted by
    // this run.
    return busy_day_.empty() && stopped_day_.empty();
}

Value SHPOSTING::WAITQUIT() {
    // Read by the loops in START before each range and each day, so the run ends after the day in
    // hand.
    CONTINUE = false;
    return Value();
}

const rt::Class& SHPOSTING::static_class() {
    using S = SHPOSTING;
    static const rt::Class& c = rt::ClassDef<S>("SHPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- Ledger helpers --------------------------------------------------------------------------

bool EXISTPOSTING(const Value& series, const Value& date, const Value& number) {
    // False is also the answer when the ledger cannot be opened, so it does not prove that the
    // voucher is absent.
    auto l = open_sales_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DT());
    if (!l->used()) return false;
    const bool found = l->seek(Value(rt::string_or_empty(series) + rt::dtos(sp_day(date))), false) &&
                       field_text(*l, names::GRLEDGER::Fld::GLVHNO()) == rt::string_or_empty(number);
    l->CLOSE();
    return found;
}

bool CDELPOSTING(const Value& series, const Value& date) {
    // The series is brought to three characters because it is compared with the whole ledger
    // field, and a shorter text would never equal it.
    const std::string s = rt::padr(rt::string_or_empty(series), 3).substr(0, 3);
    std::vector<std::string> numbers;
    {
        auto l = open_sales_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DT());
        // Its vouchers unknown, none is removed: the day is not cleared.
        if (!l->used()) return false;
        // The numbers are collected first and the vouchers deleted once the ledger is closed
        // again, so that no removal disturbs the walk.
        for (l->seek(Value(s + rt::dtos(sp_day(date))), true);
             !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) == s &&
             sp_day(l->get(names::GRLEDGER::Fld::GLDATE())) == sp_day(date);
             l->skip(1)) {
            const std::string no = field_text(*l, names::GRLEDGER::Fld::GLVHNO());
            // The number equal to the day's yymmdd is left alone, since it is the name of the day
            // voucher, which the posting writes over or removes itself. Comparing with the last
            // number collected is enough to take neighbouring rows of one voucher once.
            if (no != sp_yymmdd(date) && (numbers.empty() || numbers.back() != no)) numbers.push_back(no);
        }
        l->CLOSE();
    }
    // A removal refused stops there: its day is posted again, and nothing
    // more of it is written meanwhile.
    for (const std::string& no : numbers)
        if (!DELETEGLVOUCHER(Value(s), Value(no))) return false;
    return true;
}
