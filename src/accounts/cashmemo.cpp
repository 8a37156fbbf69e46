/*
 * Posts cash memos to the accounts as one voucher per date and series. cash_memo_post settles the
 * dates and series, opens the tables into a CashMemoRun and, for each date, has build_day add the
 * memos up into DayLine entries before it replaces that date's voucher in the ledger. Both share
 * the position in the memo table: build_day starts on a date's first memo and leaves the table on
 * the series' next one. NetCheck compares each memo's stored net with its items and, in a
 * re-posting run, corrects the memo. The remaining code proposes the dates, greys the menu during
 * a run and registers the commands.
 */
#include "accounts/cashmemo.h"

#include <cmath>

#include "accounts/histupdate.h"
#include "accounts/ledgerpost.h"
#include "accounts/names.msg.h"
#include "accounts/postingrange.h"
#include "accounts/salesposting.h"
#include "accounts/salesrepost.h"
#include "accounts/serieslist.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/postdue.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/cashdtl.names.h"
#include "tables/kn-documents/invoice.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "util/context.h"
#include "util/params.h"
#include "util/windowhooks.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace cashmemo_cpp {

// One holder for the whole program. It starts empty, and NetCheck then asks through the combo box;
// NetQuestionScope puts another question in its place for a while.
NetQuestion& question_hook() {
    static NetQuestion q;
    return q;
}

// Day 0 stands for no date throughout this code, and compares as earlier than any real day.
int32_t cm_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double cm_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string cm_text(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
// Account fields come padded with blanks, so an account of blanks only counts as not set.
bool cm_has(const std::string& account) { return !rt::alltrim(account).empty(); }
std::string cm_str(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
std::string cm_date_text(int32_t d) { return rt::dtoc(d, rt::settings().date_format); }

rt::Ref<DBFSERVER> open_cm_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// The combo box over the main window; its answer, or the preset.
std::string ask_with_box(const std::string& caption, const std::vector<NetChoice>& choices, const std::string& preset) {
    // The preset is the answer wherever the user gives none: no combo box at hand, or a blank
    // reply. Callers therefore never get an empty code unless the preset is empty.
    if (!util::has_combo_box()) return preset;
    rt::Array rows;
    for (const NetChoice& c : choices) rows.add(Value(rt::Array{Value(c.text), Value(c.code)}));
    const Value answer = util::ask_combo(GOMAINWINDOW, {.caption = caption,
                                                        .preset = Value(preset),
                                                        .choices = rows,
                                                        .exit_button = true,
                                                        .label = "Wants To : "});
    const std::string code = rt::alltrim(cm_str(answer));
    return code.empty() ? preset : code;
}

// A memo still at the cash counter: "000C" and its six-digit number listed.
bool at_counter(DBFSERVER* counter, int64_t number) {
    // The counter table is opened only when CASHCOUNTER is set, so a null table means that no memo
    // is held back. Memo 45 is sought as 000C000045.
    if (!counter || !counter->used() || !tables::sys_flag(names::SYSCONSTCLASS::Msg::CASHCOUNTER())) return false;
    return counter->seek(Value(rt::padl("C", 4, '0') + rt::padl(std::to_string(number), 6, '0')), false);
}

// One line of a day's voucher.
struct DayLine {
    // Amounts are signed: sales and taxes are positive, cash received and customers' dues
    // negative, so the lines of a day should add up to zero. The serial is two characters that
    // tell the lines of one voucher apart.
    std::string account;
    double amount = 0;
    std::string narration, ref;
    Value due;
    std::string serial;
};

// Held only for salespersons with an account of their own; credit_days is added to the memo date
// to give the due date of their line.
struct Salesperson {
    std::string code, account;
    int credit_days = 0;
};

// The open tables and objects of one posting run.
struct CashMemoRun {
    // counter and vat stay null when their settings are off, and other tables may fail to open, so
    // test a table before using it. The series, repost and single_date must be set before
    // build_day is called.
    rt::Ref<DBFSERVER> counter, memos, due, note_headers, note_lines, stock, taxes, customers, batches, vat;
    rt::Ref<SITAXSYSTEM> ts;
    rt::Ref<rt::Object> info;
    std::vector<Salesperson> people;
    std::string bill_prefix, series;
    bool repost = false, single_date = true;
    // Lives as long as the run, so that an answer given for a date holds for the later memos of
    // that date.
    NetCheck net;
    util::Progress* progress = nullptr;

    void say(const std::string& text) {
        if (progress) progress->update(0, 0, text, true);
        core::ui().status_text(text);
    }
    // Both marks do nothing when the POSTDUE table is not open; the posting itself goes on without
    // it.
    void mark_done(int32_t day) {
        if (due && due->used()) rt::send(*due, names::POSTDUE::Msg::UPDATESTATUS(), {Value::date(day), Value("F")});
    }
    void mark_pending(int32_t day) {
        if (due && due->used()) rt::send(*due, names::POSTDUE::Msg::UPDATESTATUS(), {Value::date(day), Value("P")});
    }
    // The next memo of the run's series from the current row on.
    void settle() {
        while (!memos->eof() && cm_text(*memos, names::INVHDRSERVER::Fld::SISERIES()) != series) memos->skip(1);
    }
    // The skip comes first because settle stays on the current row when that row already belongs
    // to the series.
    void next() {
        memos->skip(1);
        settle();
    }
    bool build_day(int32_t day, std::vector<DayLine>& lines);
};

std::string day_text(int32_t day) { return "Sales Invoice Dated " + DTWORDS(Value::date(day)); }

// Expects the memo table on a memo of `day` in the run's series. It returns false only when a memo
// has a cash discount and no account is set for it; the table then stands in the middle of the
// date and the lines are incomplete, so the caller must end the run. Besides collecting lines it
// may correct dates in the stock table and, through NetCheck, amounts in the memo.
bool CashMemoRun::build_day(int32_t day, std::vector<DayLine>& lines) {
    const double eps = util::epsilon();
    const std::string text = day_text(day);
    lines.clear();
    int counter_no = 129;
    // Reserves a line for an account, at zero, so that the voucher keeps a steady order whichever
    // memos come first. An account named twice keeps its first line, with that line's narration
    // and due date.
    auto fixed = [&](const std::string& account, const std::string& narration, const Value& due = Value()) {
        for (const DayLine& l : lines)
            if (l.account == account) return;
        DayLine l;
        l.account = account, l.narration = narration, l.due = due;
        // The first line is 128,129; each further one the next number (a
        // day of more than 126 fixed lines shares the last serial).
        const int code = lines.empty() ? 129 : std::min(++counter_no, 254);
        l.serial = std::string{static_cast<char>(128), static_cast<char>(code)};
        lines.push_back(std::move(l));
    };
    // The pointer leads into the vector, so it is good only until a line is next added or
    // inserted.
    auto find = [&](const std::string& account) -> DayLine* {
        for (DayLine& l : lines)
            if (l.account == account) return &l;
        return nullptr;
    };
    // ARRAYADD: into the account's line, or a line of its own.
    auto add = [&](const std::string& account, double amount) {
        // A zero amount makes no line, which lets the callers pass optional taxes and surcharges
        // without testing them.
        if (amount == 0) return;
        if (DayLine* l = find(account)) {
            l->amount = round2(l->amount + amount);
            return;
        }
        // find has just missed the account, so fixed is sure to append, and back() is the new
        // line.
        fixed(account, text);
        lines.back().amount = round2(amount);
    };
    // The fixed lines.
    fixed(tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH()), "Cash Sales");
    // Tax items are numbered from 1, and a number may have no sale item, hence the null test in
    // each_item.
    const size_t items = ts->ATAXTYPE.size();
    auto each_item = [&](auto&& fn) {
        for (size_t k = 1; k <= items; ++k)
            if (const SITAXSYSITEM* it = ts->sale_item(k)) fn(*it);
    };
    // One pass per kind of account, not one per item, puts all sales accounts ahead of all tax
    // accounts, and so on. If a tax and a surcharge share an account, the tax pass comes first and
    // its narration stays.
    each_item([&](const SITAXSYSITEM& it) { fixed(cm_str(it.SALEAC), text); });
    each_item([&](const SITAXSYSITEM& it) {
        if (cm_has(cm_str(it.TAXAC))) fixed(cm_str(it.TAXAC), text);
    });
    each_item([&](const SITAXSYSITEM& it) {
        if (cm_has(cm_str(it.SCAC))) fixed(cm_str(it.SCAC), "Surcharge on Tax");
    });
    each_item([&](const SITAXSYSITEM& it) {
        if (cm_has(cm_str(it.ADSCAC))) fixed(cm_str(it.ADSCAC), "Additional Surcharge on Tax");
    });
    each_item([&](const SITAXSYSITEM& it) {
        if (cm_has(cm_str(it.ABTAC))) fixed(cm_str(it.ABTAC), "I.C.");
    });
    each_item([&](const SITAXSYSITEM& it) {
        // The return accounts are read from the row this seek finds; an item whose tax type is
        // missing gets no return lines.
        if (!taxes->seek(it.TAXCD, false)) return;
        const std::pair<rt::Symbol, const char*> returns[] = {{names::TAXTYPE::Fld::TXRPOSTAC(), "Sales Return"},
                                                              {names::TAXTYPE::Fld::TXEPOSTAC(), "Expiry Return"},
                                                              {names::TAXTYPE::Fld::TXBPOSTAC(), "Breakage Return"}};
        for (const auto& [field, narration] : returns) {
            const std::string ac = cm_text(*taxes, field);
            if (cm_has(ac)) fixed(ac, narration);
        }
    });
    const std::string disc_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::DISC_AC()),
                      oth_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::OTH_AC()),
                      round_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::ROUND_AC()),
                      freight_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::FREIGHT_AC()),
                      oct_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::OCT_AC()),
                      cdisc_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::CDISC_AC());
    for (const std::string* ac : {&disc_ac, &oth_ac, &round_ac})
        if (cm_has(*ac)) fixed(*ac, text);
    // The narration is left open on purpose of its use: each cash memo of the salesperson adds its
    // bill number to it further down. With 7 credit days a voucher of the 10th falls due on the
    // 17th.
    for (const Salesperson& p : people) fixed(p.account, "Bill Nos:", Value::date(day + p.credit_days));
    for (const std::string* ac : {&freight_ac, &oct_ac, &cdisc_ac})
        if (cm_has(*ac)) fixed(*ac, text);
    // Note lines go in here, behind the fixed lines and ahead of the customers' lines. Each new
    // one takes the same place and pushes the earlier ones back, which matches their falling
    // serials.
    size_t insert_at = lines.size();
    int note_serial = 254;
    // Taken from the date's first memo, before the loop moves the table. Number 12345 is padded to
    // six places, so its prefix is a blank and 1. The customers' serials are worked out against
    // it.
    const std::string day_prefix =
        rt::padl(std::to_string(static_cast<int64_t>(cm_num(*memos, names::INVHDRSERVER::Fld::SINO()))), 6)
            .substr(0, 2);

    // With this set, the discount account is used only for items that carry no tax; taxed items go
    // to the sales account net of discount.
    const bool only_taxed = tables::sys_int(names::SYSCONSTCLASS::Msg::ONLYTPDISC(), 0) == 1;
    const bool octroi_in = tables::kn_flag(names::KNCONSTCLASS::Msg::PACKINGOCTROI());
    const Value round_from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT(), Value::empty_date());
    const bool rounding = tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) && day >= cm_day(round_from);
    auto* header = dynamic_cast<INVHDRSERVER*>(memos.get());
    // The loop ends at the first memo of another series, so the order must keep a date's memos of
    // one series together.
    for (; !memos->eof() && cm_day(memos->get(names::INVHDRSERVER::Fld::SIDATE())) == day &&
           cm_text(*memos, names::INVHDRSERVER::Fld::SISERIES()) == series;
         memos->skip(1)) {
        const int64_t no = static_cast<int64_t>(cm_num(*memos, names::INVHDRSERVER::Fld::SINO()));
        // The code is compared with its trailing blanks, as the field holds it. Memos skipped here
        // add nothing to any line.
        if (at_counter(counter.get(), no) || cm_text(*memos, names::INVHDRSERVER::Fld::SISTOCKIST()) == "CANCL  ")
            continue;
        say("Posting Cash Memo No. " + series + rt::padr(std::to_string(no), 6));
        // The tax system is shared by all memos of the run, so the sums of the memo before must be
        // cleared first.
        ts->INITWITHZERO();
        const double header_discount =
            header ? header->SIHDRDISC() : cm_num(*memos, names::INVHDRSERVER::Msg::SIHDRDISC());
        double discounts = 0;
        // The salesperson's account and the customer's.
        std::string person;
        // person stays empty when no salesperson matches, and the cash then goes to the general
        // cash account.
        const std::string sp_code = cm_text(*memos, names::INVHDRSERVER::Fld::SISPCODE());
        for (const Salesperson& p : people)
            if (p.code == sp_code) {
                person = p.account;
                break;
            }
        // A customer without an account in the customer table, or not found there, is posted under
        // the memo's own customer code.
        std::string customer = cm_text(*memos, names::INVHDRSERVER::Fld::SISTOCKIST());
        if (customers->used() && customers->seek(memos->get(names::INVHDRSERVER::Fld::SISTOCKIST()), false) &&
            cm_has(cm_text(*customers, names::CUSTOMER::Fld::CUACISNO())))
            customer = cm_text(*customers, names::CUSTOMER::Fld::CUACISNO());
        // The stock lines into the tax items; each line takes the memo's date.
        const Value date = memos->get(names::INVHDRSERVER::Fld::SIDATE());
        const std::string key = "C" + series + rt::padl(std::to_string(no), 6, '0');
        // The seek may land on a later row when the memo has no stock lines, so the loop tests the
        // whole key again. For series A and memo 45 the key is CA000045.
        for (stock->seek(Value(key), true); !stock->eof() && cm_text(*stock, names::STOCK::Fld::STSR()) == "C" &&
                                            static_cast<int64_t>(cm_num(*stock, names::STOCK::Fld::STSEQNO())) == no &&
                                            cm_text(*stock, names::STOCK::Fld::STSERIES()) == series;
             stock->skip(1)) {
            rt::send(*stock, names::PACKING::Msg::CALCITVALUE(), {Value(ts), Value(taxes), Value(batches), Value(1)});
            // Only a line with a differing date and a zero STOSEQNO is rewritten. If the row
            // cannot be locked the old date stays and the posting goes on, since the amounts are
            // already taken in.
            if (cm_day(stock->get(names::STOCK::Fld::STDATE())) != day &&
                cm_num(*stock, names::STOCK::Fld::STOSEQNO()) == 0 && stock->RECLOCK(Value())) {
                stock->put(names::STOCK::Fld::STDATE(), date);
                stock->COMMITANDUNLOCK();
            }
        }
        // tax_feed works on the tax items and also fills note_rows with pairs of account and
        // amount. It has to run before finish, which draws the totals.
        rt::Array note_rows;
        if (auto* notes = dynamic_cast<CRDRDTLSERVER*>(note_lines.get()); notes && notes->used())
            notes->tax_feed({Value(ts), Value(note_headers), Value(taxes), Value(batches), Value("C"), Value(no),
                             Value(info), Value(2), Value(), Value(series)},
                            note_rows);
        const SaleDocumentTotals totals = ts->finish(header_discount);
        const double invoice_discount = round2(totals.gross - totals.after_discount);
        // The tax items.
        for (size_t k = 1; k <= items; ++k) {
            ts->set_curitemno(static_cast<int64_t>(k));
            const SITAXSYSITEM* it = ts->sale_item(k);
            if (!it) continue;
            taxes->seek(it->TAXCD, false);
            const std::string abt_ac = cm_str(it->ABTAC);
            // Without an account for it the abatement is zero here, and the amount simply stays in
            // the sales account.
            const double abatement = cm_has(abt_ac) ? round2(it->ABTAMT - it->CDABTAMT) : 0;
            // With a discount account, sales are credited before discount and the difference is
            // gathered in `discounts`. For WODISCVAL 100 and DISTDISC 90, with the rest zero,
            // sales get 100 and discounts 10; once the 10 is debited the result is the same 90
            // that the other branch posts directly.
            if (cm_has(disc_ac) && !(only_taxed && it->TAXVAL != 0)) {
                const double before_ds = it->TXBEFOREDS ? it->CDDISC : 0;
                add(cm_str(it->SALEAC), round2(it->WODISCVAL - it->CDVAL - abatement - before_ds));
                discounts += it->WODISCVAL - it->DISTDISC - it->CDVAL - before_ds;
                // The return lines below are posted at the notes' amount when there is a discount
                // account, so the gap between value and amount is carried by the discount.
                discounts += it->ITXCDNOTVAL() - it->ITXCDNOTAMT();
            } else {
                add(cm_str(it->SALEAC), round2(it->DISTDISC - abatement));
            }
            if (std::fabs(abatement) >= eps) add(abt_ac, abatement);
            add(cm_str(it->TAXAC), it->TAXVAL);
            add(cm_str(it->SCAC), it->SCVAL);
            add(cm_str(it->ADSCAC), it->ADSCVAL);
            const double notes[][2] = {{it->CDRVAL, it->CDRAMT}, {it->CDEVAL, it->CDEAMT}, {it->CDBVAL, it->CDBAMT}};
            const char* kinds[] = {"R", "E", "B"};
            for (int n = 0; n < 3; ++n) {
                // Index 1 is the amount and index 0 the value of each kind of note. Returns reduce
                // sales, so they are posted as negative.
                const double value = round2(cm_has(disc_ac) ? notes[n][1] : notes[n][0]);
                if (value == 0) continue;
                add(cm_str(rt::send(*taxes, names::TAXTYPE::Msg::CDPOSTAC(), {Value(kinds[n]), Value("R")})), -value);
            }
        }
        // The credit and debit notes adjusted in the memo.
        for (const Value& r : note_rows) {
            if (!r.is_array()) continue;
            const std::string ac = cm_str(r.array_value().get(1));
            const double amount = tables::num(r.array_value().get(2));
            if (std::fabs(amount) <= eps) continue;
            // The search covers all lines, so a note on an account that already has one is netted
            // into it, whatever kind of line it is.
            if (DayLine* l = find(ac)) {
                l->amount = round2(l->amount - amount);
                continue;
            }
            DayLine l;
            l.account = ac, l.amount = round2(-amount), l.narration = text;
            // Lines are told apart by serial: the first note line of the
            // day is 128,254, each further one the serial below.
            l.serial = std::string{static_cast<char>(128), static_cast<char>(std::max(note_serial--, counter_no + 1))};
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(std::min(insert_at, lines.size())), l);
        }
        // The stored net checked (and, re-posting, corrected) against the items.
        const double round_off = net.check(*memos, totals, repost, single_date);
        const double net_amt = cm_num(*memos, names::INVHDRSERVER::Fld::SINETAMT()),
                     other = cm_num(*memos, names::INVHDRSERVER::Fld::SIOTHADJ());
        const double cash = cm_num(*memos, names::INVHDRSERVER::Fld::SICASHAMT());
        const std::string number_text = rt::padl(std::to_string(no), 6, '0');
        if (cash != 0) {
            if (person.empty()) {
                add(tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH()), -cash);
            } else {
                add(person, -cash);
                // A non-zero cash amount has just been added, so the line is there to be found.
                // Memo numbers are appended unpadded, each followed by a comma.
                find(person)->narration += bill_prefix + "C" + series + std::to_string(no) + ",";
            }
        }
        // This closes the memo: what is not paid in cash goes to the customer. The other
        // adjustment counts only if it has an account to be posted to. A net of 500 with 200 in
        // cash leaves 300, posted to the customer as -300.
        const double outstanding = round2(net_amt + (cm_has(oth_ac) ? other : 0) - cash);
        const std::string bill = bill_prefix + "C" + series + number_text;
        // Only a warning; the memo is posted all the same.
        if (cash - (net_amt + other) >= eps)
            core::ui().error_box(GOMAINWINDOW, "Please Check Invoice No. " + bill_prefix + series +
                                                   rt::padl(std::to_string(no), 6) + " Or You will face problems");
        if (std::fabs(outstanding) >= eps) {
            // An unpaid memo, and also cash taken above the bill: the
            // excess stays on the customer's account as a credit so that
            // the day's voucher still balances.
            DayLine l;
            // Each unpaid memo gets a line of its own and does not go through add, because its
            // bill reference and due date belong to that bill alone.
            l.account = customer, l.amount = -outstanding, l.ref = bill,
            l.due = memos->get(names::INVHDRSERVER::Fld::SIDUEDATE());
            l.narration = "Sales Invoice No. " + bill;
            if (tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT()) && vat && vat->used() &&
                vat->seek(
                    Value(rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP())) + "C" + series + number_text),
                    false)) {
                std::string parts;
                auto part = [&](const char* title, const char* mark, const rt::Symbol& no_f,
                                const rt::Symbol& amount_f) {
                    const double n = cm_num(*vat, no_f), a = cm_num(*vat, amount_f);
                    // An invoice is named only if it has both a number and an amount; with neither
                    // of the two named, the plain narration stands.
                    if (n != 0 && a != 0)
                        parts += std::string(title) + mark + series +
                                 rt::padl(std::to_string(static_cast<int64_t>(n)), 6, '0') +
                                 " Amount: " + rt::alltrim(rt::transform(Value(a), "9999999.99")) + " ";
                };
                part("VAT Invoice No. ", "V", names::VINVHDR::Fld::VIHVATNO(), names::VINVHDR::Fld::VIHVATAMT());
                part("MRP Invoice No. ", "M", names::VINVHDR::Fld::VIHMRPNO(), names::VINVHDR::Fld::VIHMRPAMT());
                if (!parts.empty()) l.narration = parts + "Under Vouhcer No. " + bill;
            }
            if (invoice_discount != 0)
                l.narration += std::string(1, static_cast<char>(26)) + "Inv.Disc.Amt:" +
                               rt::alltrim(rt::transform(Value(round2(invoice_discount)), "9999999.99"));
            // Splits the six-place number into pairs for the serial; a blank pair counts as 0.
            // Memo 12345 gives 23 and 45, so the serial is 152,174. The first character is at
            // least 129, which keeps these serials clear of the fixed and note lines, whose first
            // is 128.
            const std::string six = rt::padl(std::to_string(no), 6);
            auto digits = [&](size_t at) {
                const std::string d = rt::alltrim(six.substr(at, 2));
                return d.empty() ? 0 : std::atoi(d.c_str());
            };
            // A memo whose first two places differ from the day's prefix is moved up by 100. The
            // limit of 254 is then passed once the middle pair exceeds 25, and from there on the
            // first character stays at 254.
            int high = 129 + digits(2) + (six.substr(0, 2) != day_prefix ? 100 : 0);
            if (high > 254) {
                core::ui().error_box(GOMAINWINDOW,
                                     "Please Note Change in invoice series is out of limit.You will face problems");
                high = 254;
            }
            l.serial = std::string{static_cast<char>(high), static_cast<char>(129 + digits(4))};
            lines.push_back(std::move(l));
        }
        // The counterpart of the sales credited before discount: posted negative, it brings the
        // memo back to its discounted value.
        if (cm_has(disc_ac) && std::fabs(discounts) >= eps) add(disc_ac, -round2(discounts));
        if (cm_has(oth_ac) && other != 0) add(oth_ac, other);
        const double freight = cm_num(*memos, names::INVHDRSERVER::Fld::SIFREIGHT()),
                     octroi = cm_num(*memos, names::INVHDRSERVER::Fld::SIOCTROI());
        // Freight is deducted in the memo's net, so it is posted as a negative amount here.
        if (cm_has(freight_ac) && freight != 0) add(freight_ac, -freight);
        if (cm_has(oct_ac) && octroi != 0) add(oct_ac, octroi_in ? octroi : -octroi);
        const double cash_discount =
            header ? header->SICASHDISCAMT() : cm_num(*memos, names::INVHDRSERVER::Msg::SICASHDISCAMT());
        if (std::fabs(cash_discount) >= eps) {
            // Leaving the discount out would put the voucher out of balance, so the whole day is
            // given up.
            if (!cm_has(cdisc_ac)) {
                core::ui().error_box(GOMAINWINDOW, "Please Define Posting A/c of Cash Discount in SYSTEM PARAMETER");
                return false;
            }
            add(cdisc_ac, -cash_discount);
        }
        if (rounding && std::fabs(round_off) >= eps) {
            if (cm_has(round_ac)) {
                add(round_ac, round_off);
            } else {
                // With no rounding account the difference is put on the first line with a positive
                // amount, in the order of the voucher.
                for (DayLine& l : lines)
                    if (l.amount > 0) {
                        l.amount = round2(l.amount + round_off);
                        break;
                    }
            }
        }
    }
    // The caller reads the next date to post from here, so the table must stand on a memo of the
    // series or at the end.
    settle();
    return true;
}

}  // namespace cashmemo_cpp

using namespace cashmemo_cpp;

// The question in force is kept and comes back in the destructor, so scopes may be nested as long
// as the inner one ends first.
NetQuestionScope::NetQuestionScope(NetQuestion q) : previous_(std::move(question_hook())) {
    question_hook() = std::move(q);
}
NetQuestionScope::~NetQuestionScope() { question_hook() = std::move(previous_); }

// Returns the rounding difference on every path, since build_day posts it whether or not the memo
// was corrected. The memo is written only in a re-posting run.
double NetCheck::check(core::TableOf<INVHDRSERVER>& memo, const SaleDocumentTotals& t, bool repost, bool single_date) {
    const double eps = util::epsilon();
    auto* header = dynamic_cast<INVHDRSERVER*>(&memo);
    const double cash_discount =
        header ? header->SICASHDISCAMT() : cm_num(memo, names::INVHDRSERVER::Msg::SICASHDISCAMT());
    // With PACKINGOCTROI set the octroi is not deducted from the net.
    const double octroi = tables::kn_flag(names::KNCONSTCLASS::Msg::PACKINGOCTROI())
                              ? 0
                              : cm_num(memo, names::INVHDRSERVER::Fld::SIOCTROI());
    const double items = round2(t.after_discount + t.tax + t.surcharge + t.additional);
    double net = round2(items - cash_discount - (cm_num(memo, names::INVHDRSERVER::Fld::SIFREIGHT()) + octroi));
    double round_off = 0;
    const int32_t day = cm_day(memo.get(names::INVHDRSERVER::Fld::SIDATE()));
    const Value round_from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT(), Value::empty_date());
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) && day >= cm_day(round_from)) {
        // The sum of net and other adjustment is what becomes a whole amount, not the net alone. A
        // net of 99.35 with 0.25 adjustment is 99.60, so the rounding is 0.40 and the net 99.75,
        // which with the 0.25 makes 100.
        const double s = net + cm_num(memo, names::INVHDRSERVER::Fld::SIOTHADJ());
        round_off = round2(tables::accounts::round0(s) - round2(s));
        net = round2(net + round_off);
    }
    const double stored = cm_num(memo, names::INVHDRSERVER::Fld::SINETAMT());
    const double diff = round2(stored - net);
    if (std::fabs(diff) <= eps) return round_off;
    const std::string caption = "Diff. in bill amount of Invoice(s) dated " + cm_date_text(day);
    // An ordinary posting reports the difference and leaves the memo alone; the voucher then uses
    // the stored net.
    if (!repost) {
        core::ui().warning_box(GOMAINWINDOW, "Diff.in Bill Amount",
                               caption + "\r\nPlease Run Repost Wholesale Invoice Option");
        return round_off;
    }
    // Asked once per date; later memos of the same date follow the first answer without a
    // question.
    if (day != asked_day_) {
        std::vector<NetChoice> choices;
        const NetChoice net_only{"N", "Revise Net Amt Only"}, other{"O", "Update Oth.Adj. With Diff"},
            with_cash{"C", "Revise Net Amt & Cash Received"};
        // Over several dates only the other adjustment may take the difference, which leaves the
        // sum of net and adjustment as it was.
        if (single_date)
            choices = {net_only, other, with_cash};
        else
            choices = {other};
        const std::string preset = single_date ? "N" : "O";
        std::string answer =
            question_hook() ? question_hook()(caption, choices, preset) : ask_with_box(caption, choices, preset);
        // An answer that was not among the choices is replaced by the preset, so answer_ is always
        // one of the offered codes.
        bool offered = false;
        for (const NetChoice& c : choices) offered = offered || c.code == answer;
        answer_ = offered ? answer : preset;
        asked_day_ = day;
    }
    // A memo that cannot be locked keeps its stored amounts, and the posting goes on with them.
    if (!memo.RECLOCK(Value())) return round_off;
    // With 105 stored and 100 worked out, the difference of 5 is added to the adjustment and the
    // net becomes 100, so the bill still comes to 105.
    if (answer_ == "O") {
        memo.put(names::INVHDRSERVER::Fld::SIOTHADJ(),
                 Value(round2(cm_num(memo, names::INVHDRSERVER::Fld::SIOTHADJ()) + diff)));
    } else if (answer_ == "C") {
        const double other = cm_num(memo, names::INVHDRSERVER::Fld::SIOTHADJ());
        // Cash follows the new net only if the memo was paid in full before; a part payment stays
        // as received.
        if (std::fabs(stored + other - cm_num(memo, names::INVHDRSERVER::Fld::SICASHAMT())) < eps)
            memo.put(names::INVHDRSERVER::Fld::SICASHAMT(), Value(round2(net + other)));
    }
    memo.put(names::INVHDRSERVER::Fld::SINETAMT(), Value(net));
    memo.COMMITANDUNLOCK();
    return round_off;
}

// Inserts a value at a position counted from 1. Putting x at 2 in a, b, c first appends it, then
// shifts c and b up by one and writes x, giving a, x, b, c. A position that is not a number or out
// of range leaves the value at the end.
rt::Array AADDAT(rt::Array a, const Value& value, const Value& position) {
    a.add(value);
    if (!position.is_number()) return a;
    const auto at = static_cast<int64_t>(tables::num(position));
    if (at < 1 || at > static_cast<int64_t>(a.size())) return a;
    // Runs from the end downwards so that no element is overwritten before it has been moved.
    for (auto i = static_cast<int64_t>(a.size()); i > at; --i)
        a.at(static_cast<size_t>(i)) = a.get(static_cast<size_t>(i - 1));
    a.at(static_cast<size_t>(at)) = value;
    return a;
}

// Fills in the range to propose and returns the last posted date, or today when none is saved. The
// range starts the day after that date or after the lock date, whichever is later: posted to the
// 10th and locked to the 12th, it begins on the 13th.
int32_t cash_memo_proposed_range(Value& first, Value& last) {
    const Value today =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    int32_t remembered = cm_day(today);
    Value saved;
    RESTPARAMSREP(Value("WMPOSTDT.REP"), {&saved});
    if (cm_day(saved) != 0) remembered = cm_day(saved);
    const int32_t lock =
        cm_day(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE(), Value::empty_date()));
    const int32_t from = std::max(remembered + 1, lock + 1);
    first = Value::date(from);
    // The end is never before the start, even when the start lies after today.
    last = Value::date(std::max(from, cm_day(today)));
    return remembered;
}

namespace cashmemo_cpp {

// Keeps the main window's menu out of reach while a run posts, so no other
// company work starts in the middle of it: every item that was enabled is
// greyed, and exactly those come back when the run ends, however it ends
// (items greyed by the user's rights stay grey).
class CompanyMenuHold {
public:
    CompanyMenuHold() {
        // Each early return leaves menu_ empty, and the destructor then has nothing to restore.
        if (!GOMAINWINDOW.is_object() || !rt::is_access(*GOMAINWINDOW.as_object(), gui::msg::MENU())) return;
        const Value m = rt::access(GOMAINWINDOW, gui::msg::MENU());
        if (!m.is_object()) return;
        rt::Ref<rt::Object> o = m.as_object();
        auto* menu = dynamic_cast<gui::MENU*>(o.get());
        if (!menu) return;
        menu_ = rt::Ref<gui::MENU>(menu);
        std::vector<size_t> path;
        grey(menu_->items(), path);
        ++menu_->revision;
    }
    ~CompanyMenuHold() {
        if (!menu_) return;
        // Items are found again by their path of indexes, since a pointer would dangle if a level
        // were rebuilt meanwhile. A path that no longer fits the menu is passed over.
        for (const auto& path : greyed_) {
            std::vector<gui::MenuItem>* level = &menu_->items();
            gui::MenuItem* it = nullptr;
            for (size_t i : path) {
                if (!level || i >= level->size()) {
                    it = nullptr;
                    break;
                }
                it = &(*level)[i];
                level = &it->items;
            }
            if (it) it->enabled = true;
        }
        ++menu_->revision;
    }
    CompanyMenuHold(const CompanyMenuHold&) = delete;
    CompanyMenuHold& operator=(const CompanyMenuHold&) = delete;

private:
    // Goes through the menu depth first and notes the path of each item it greys: 2, 0 is the
    // first entry under the third item. Items already grey are not noted, but their submenus are
    // still visited.
    void grey(std::vector<gui::MenuItem>& items, std::vector<size_t>& path) {
        for (size_t i = 0; i < items.size(); ++i) {
            path.push_back(i);
            if (!items[i].separator && items[i].enabled) {
                items[i].enabled = false;
                greyed_.push_back(path);
            }
            grey(items[i].items, path);
            path.pop_back();
        }
    }
    rt::Ref<gui::MENU> menu_;
    std::vector<std::vector<size_t>> greyed_;
};

}  // namespace cashmemo_cpp

// Takes first date, last date, show, repost and series, all optional; a missing show counts as
// true. It returns true only when the whole range was posted.
bool cash_memo_post(rt::Args a) {
    const CompanyMenuHold company_menu;
    Value first = a[0], last = a[1];
    const bool show = a[2].is_nil() || rt::is_true(a[2]);
    const bool repost = rt::is_true(a[3]);
    const std::string given_series = rt::alltrim(cm_str(a[4]));
    std::string prefix = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()));
    const std::string series_prefix = prefix;
    // Prefix 1 is left out of the bill numbers in references and narrations, while series_prefix
    // keeps it for the voucher series in the ledger.
    if (prefix == "1") prefix.clear();
    rt::Array ranges;
    const Value today =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
    int32_t remembered = cm_day(today);
    // If either date is missing both are replaced by the proposal, and the user is asked; an empty
    // answer ends the call with nothing posted.
    if (cm_day(first) == 0 || cm_day(last) == 0) {
        remembered = cash_memo_proposed_range(first, last);
        ranges = accounts::ask_series_range(first, last, gui::make_point({0, 0}), Value("Invoice Posting"),
                                            Value(false));
        if (ranges.empty()) return false;
    } else if (!given_series.empty()) {
        // Rows are built in the shape the posting loop reads: a range is from, chosen, upto and
        // its series, and a series is its code and chosen.
        rt::Array rows{Value(rt::Array{Value(given_series), Value(true), Value("01")})};
        ranges.add(Value(rt::Array{first, Value(true), last, Value(rows)}));
    } else {
        rt::Array shown, rows;
        SeriesListOptions o;
        o.show_picker = false;
        o.caption = "";
        series_list(shown, rows, o);
        ranges.add(Value(rt::Array{first, Value(true), last, Value(rows)}));
    }
    int32_t history_end = 0;
    // Checked before any table is opened, so a refusal leaves nothing to undo. Re-posting skips
    // the history altogether.
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::HISTORY()) && !repost) {
        history_end = cm_day(last) - tables::sys_int(names::SYSCONSTCLASS::Msg::HISTNODAYS(), 0);
        bool refused = false;
        if (cm_day(last) < cm_day(first)) {
            core::ui().info_box(GOMAINWINDOW, "Error", "Last Date Should Be Greater Than First Date");
            refused = true;
        } else if (!HISTLOCK(first, Value(true))) {
            refused = true;
        }
        if (refused) {
            // The main window asks the user for the dates again.
            if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, names::accounts::msg::CMPOST());
            return false;
        }
    }

    CashMemoRun run;
    run.repost = repost;
    run.bill_prefix = prefix;
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::CASHCOUNTER()))
        run.counter = open_cm_table(names::tables_kn_documents::cls::CASHDTL(), names::CASHDTL::Tag::CI_DT());
    run.memos = open_cm_table(names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_DT());
    run.due = open_cm_table(names::tables_common::cls::POSTDUE(), names::POSTDUE::Tag::Pp_sr());
    run.note_headers = open_cm_table(names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO());
    run.note_lines = open_cm_table(names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_SINO());
    run.stock = open_cm_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
    run.taxes = open_cm_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    run.customers = open_cm_table(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    run.batches = open_cm_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT()))
        run.vat = open_cm_table(names::tables_kn_documents::cls::VINVHDR(), {});
    run.info = rt::create(names::tables_kn_documents::cls::PMINFO());
    bool finished = true;
    auto close_all = [&] {
        for (auto* t : {&run.counter, &run.note_headers, &run.note_lines, &run.stock, &run.memos, &run.taxes,
                        &run.customers, &run.batches, &run.due, &run.vat})
            if (*t && (*t)->used()) (*t)->CLOSE();
    };
    // No voucher can be built without these three. Other tables, such as customers, notes and
    // POSTDUE, are tested where they are used.
    if (!run.memos->used() || !run.stock->used() || !run.taxes->used()) {
        close_all();
        core::ui().error_box(GOMAINWINDOW, "The cash memos, stock lines or tax types could not be opened.");
        return false;
    }
    run.ts = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(run.taxes)}));
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTINSPAC())) {
        auto people = open_cm_table(names::tables_kn_documents::cls::SPMAS(), {});
        if (people->used()) {
            // Salespersons without an account are left out, so cash on their memos goes to the
            // general cash account.
            for (people->go_top(); !people->eof(); people->skip(1))
                if (cm_has(cm_text(*people, names::SPMAS::Fld::SPACISNO())))
                    run.people.push_back({cm_text(*people, names::SPMAS::Fld::SPCODE()),
                                          cm_text(*people, names::SPMAS::Fld::SPACISNO()),
                                          static_cast<int>(cm_num(*people, names::SPMAS::Fld::SPCREDITDY()))});
            people->CLOSE();
        }
    }
    rt::Array series_rows;
    // The series are taken from the first range and used for all the ranges.
    if (const Value& r = ranges.get(1); r.is_array() && r.array_value().get(4).is_array())
        series_rows = r.array_value().get(4).array_value();
    if (series_rows.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "Unable to Collect Series from master.We are able to post Only C Series in Account");
        series_rows.add(Value(rt::Array{Value("C"), Value(true)}));
    }

    auto work = [&] {
        RunScope ledger;
        const int32_t keep_from = remembered;
        for (const Value& r : ranges) {
            if (!finished) break;
            if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
            for (const Value& s : series_rows) {
                if (!finished) break;
                if (!s.is_array() || !rt::is_true(s.array_value().get(2))) continue;
                run.series = cm_str(s.array_value().get(1));
                int32_t from = cm_day(r.array_value().get(1));
                const int32_t upto = cm_day(r.array_value().get(3));
                run.single_date = from == upto;
                int32_t current = from;
                // The seek finds the first memo on or after the date, and settle moves on to the
                // run's series.
                run.memos->seek(Value(rt::dtos(from)), true);
                run.settle();
                int32_t next = run.memos->eof() ? 0 : cm_day(run.memos->get(names::INVHDRSERVER::Fld::SIDATE()));
                // Dates ahead of the first memo have nothing to post and are marked done. For a
                // range from the 1st with the first memo on the 3rd, the 1st and 2nd are marked.
                // With no memo left, next is 0 and the whole range is marked.
                while (next != from && from <= upto) {
                    run.say("Deleting Posting Date " + cm_date_text(from));
                    run.mark_done(from);
                    current = ++from;
                }
                while (!run.memos->eof() && cm_day(run.memos->get(names::INVHDRSERVER::Fld::SIDATE())) <= upto) {
                    // Skipped before a date is taken up, so a date with all its memos still at the
                    // counter gets no voucher.
                    if (at_counter(run.counter.get(),
                                   static_cast<int64_t>(cm_num(*run.memos, names::INVHDRSERVER::Fld::SINO())))) {
                        run.next();
                        continue;
                    }
                    current = cm_day(run.memos->get(names::INVHDRSERVER::Fld::SIDATE()));
                    std::vector<DayLine> lines;
                    // The lines are complete before anything in the ledger is touched, so a
                    // failure here leaves the date's existing voucher in place.
                    if (!run.build_day(current, lines)) {
                        finished = false;
                        break;
                    }
                    // Six arrays in step: the same index in each belongs to one line, so every
                    // line must add to all of them.
                    rt::Array codes, amounts, narrations, refs, dues, serials;
                    for (const DayLine& l : lines) {
                        codes.add(Value(l.account));
                        amounts.add(Value(l.amount));
                        narrations.add(Value(l.narration));
                        refs.add(Value(l.ref));
                        dues.add(l.due.is_date() ? l.due : Value::empty_date());
                        serials.add(Value(l.serial));
                    }
                    // The day is pending from here until its voucher is
                    // written (a run cut short leaves it listed), and
                    // another station's posting or removal of it is let
                    // finish first.
                    PostingDay turn(current);
                    if (!turn.held()) {
                        core::ui().error_box(GOMAINWINDOW, "The posting was not completed: " + cm_date_text(current) +
                                                               " is being posted at another station. Run the "
                                                               "posting again from that day to finish it.");
                        finished = false;
                        break;
                    }
                    run.mark_pending(current);
                    // The memos of a date posted bill by bill before are in
                    // this voucher now: their own vouchers go, every time, so
                    // that nothing is counted twice. A removal or the day's
                    // voucher refused (each said as it was) ends the run with
                    // the day left pending.
                    const bool posted =
                        CDELPOSTING(Value(series_prefix + "C" + run.series), Value::date(current)) &&
                        LEDGERPOST({Value(series_prefix + "C" + run.series), Value(rt::dtos(current).substr(2)),
                                    Value::date(current), Value(codes), Value(amounts), Value(day_text(current)),
                                    Value(), Value(), Value(narrations), Value(refs), Value(dues), Value(serials)});
                    if (!posted) {
                        core::ui().error_box(GOMAINWINDOW, "The posting was not completed: " + cm_date_text(current) +
                                                               " could not be posted. Run the posting again from "
                                                               "that day to finish it.");
                        finished = false;
                        break;
                    }
                    run.mark_done(current);
                    // With MULTISERIES set, the saved date never passes the one the run began
                    // with, so the next proposal does not start later because of this series.
                    // Beginning at the 10th and posting the 14th saves the 10th; otherwise the
                    // 14th is saved.
                    const int32_t saved = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES())
                                              ? std::min(keep_from, current)
                                              : current;
                    SAVEPARAMSREP(Value("WMPOSTDT.REP"), {Value::date(saved)});
                    // build_day has left the table on the series' next memo. After the 10th, with
                    // that memo on the 13th, the 11th and 12th are marked done; with none left,
                    // all dates to the end of the range are.
                    next = run.memos->eof() ? 0 : cm_day(run.memos->get(names::INVHDRSERVER::Fld::SIDATE()));
                    ++current;
                    while (current != next && current <= upto && current > from) {
                        run.say("Deleting Posting Date " + cm_date_text(current));
                        run.mark_done(current);
                        ++current;
                    }
                }
            }
        }
    };
    if (show) {
        core::ui().run_progress(GOMAINWINDOW, "Invoice Posting", false, [&](util::Progress& p) {
            // The pointer is valid only inside this call, so it is cleared before the progress
            // display goes away.
            run.progress = &p;
            work();
            run.progress = nullptr;
        });
    } else {
        work();
    }
    // The tax system was created with the tax table, so it is let go before that table is closed.
    run.ts = nullptr;
    close_all();
    // Runs only after a complete posting and with the tables closed. It starts at the later of
    // STARTFY and the day after HISTORYDT.
    if (finished && tables::kn_flag(names::KNCONSTCLASS::Msg::HISTORY()) && !repost) {
        const int32_t start = std::max(
            cm_day(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value::empty_date())),
            cm_day(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTORYDT(), Value::empty_date())) + 1);
        HISTORYWINDOW({Value(true), Value::date(start), Value::date(history_end)});
    }
    core::ui().status_text("");
    if (!finished) return false;
    if (show) core::ui().info_box(GOMAINWINDOW, "Posting In A/c", "Completed !");
    return true;
}

// Method B hands over to SALEPOST, with the same arguments for posting and re-posting. Otherwise
// no dates are passed on, so cash_memo_post asks for them.
void cash_memo_post_by_method(bool repost) {
    if (rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::WPOSTMETHOD())) == "B") {
        SALEPOST({Value("C"), Value(false)});
        return;
    }
    if (repost)
        cash_memo_post({Value(), Value(), Value(), Value(true)});
    else
        cash_memo_post({});
}

// Gives the command class the methods that do the work, and the main window methods of the same
// names that pass the call on. The latter are what a refused history check sends CMPOST to.
void add_cash_memo_commands(const rt::Class& command_class, const rt::Class& main_window) {
    auto& c = const_cast<rt::Class&>(command_class);
    c.add_method(names::accounts::msg::CMPOST(), [](rt::Object&, rt::Args a) { return Value(cash_memo_post(a)); });
    c.add_method(names::accounts::msg::CMPOSTWSALE(), [](rt::Object&, rt::Args) {
        cash_memo_post_by_method(false);
        return Value();
    });
    c.add_method(names::accounts::msg::WHREPOST(), [](rt::Object&, rt::Args) {
        cash_memo_post_by_method(true);
        return Value();
    });
    auto& w = const_cast<rt::Class&>(main_window);
    const rt::Symbol name = command_class.name();
    for (rt::NameConstant command :
         {&names::accounts::msg::CMPOST, &names::accounts::msg::CMPOSTWSALE, &names::accounts::msg::WHREPOST}) {
        const rt::Symbol selector = command();
        // The name and selector are captured by value because the method outlives this function.
        // Each call creates a new command object, and the window answers true whatever the
        // outcome, even when the class is not registered.
        w.add_method(selector, [name, selector](rt::Object&, rt::Args a) {
            if (!rt::is_class(name)) return Value(true);
            rt::Ref<rt::Object> target = rt::create(name);
            rt::send(*target, selector, a);
            return Value(true);
        });
    }
}

}  // namespace accounts
