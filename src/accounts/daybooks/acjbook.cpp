/*
 * Prints a day book for a range of dates by walking the ledger by month, day and entry. A request
 * is copied into the report's fields first, and the columns and the walk then read them. START
 * runs one Walk, which opens the tables, picks an index order and start point from the kind of
 * book, and sends its rows through CBDETAILLINE, BKDETAILLINE or plain text rows. Account books
 * carry a running balance and show the other side of an entry; series books print whole vouchers.
 * The walk's methods share the ledger's current record, so where each one leaves it matters to the
 * next.
 */
#include "accounts/daybooks/acjbook.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "accounts/daybooks/acjbook.names.h"
#include "accounts/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace acjbook_cpp {

// Only the parameter rows are declared; the columns differ by book type and
// the walk prints its own headings, so DEFINECOLUMNS and START are the
// report's.
const reports::ReportDecl kDecl{"Day Book", {}, true, false, true};

// A value that is not a number counts as zero, so a missing field adds nothing to a sum.
double number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
// Zero stands for no date; month_of and weekday_of turn it into empty text.
int32_t date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
bool blank(const std::string& s) { return rt::alltrim(s).empty(); }

// Gives empty text when the report has no font object or the object lacks that code, so a heading
// can be joined together without testing for either.
std::string font_code(TBWINREPORT& r, const rt::Symbol& code) {
    if (!r.FONT.is_object() || !rt::is_access(*r.FONT.object_value(), code)) return {};
    return rt::string_or_empty(rt::access(r.FONT, code));
}

std::string month_of(int32_t day) {
    if (day == 0) return {};
    return rt::month_name(rt::day_to_ymd(day).month);
}

std::string weekday_of(int32_t day) { return day == 0 ? std::string() : rt::day_name(rt::day_of_week(day)); }

// One contra line of an account-book entry.
struct Contra {
    std::string name;
    // Signed as in the ledger; entry_account compares the sign with that of the book's own line.
    double amount;
    std::string narration;
    // Stays nil when stations are not to be printed, the account is not found or its station is
    // blank.
    Value station;
};

// The walk of one run over the ledger (the body of START).
class Walk {
public:
    explicit Walk(ACJBOOKREPORT& r) : r_(r), rows_(r), eps_(util::epsilon()) {}
    // Each table is tested because run() gives up early when the ledger does not open, and a walk
    // that has not run holds none of them.
    ~Walk() {
        if (ledger_) ledger_->CLOSE();
        if (accounts_) accounts_->CLOSE();
        if (headers_) headers_->CLOSE();
    }
    bool pending() const { return pending_; }
    void run();

private:
    ACJBOOKREPORT& r_;
    reports::Rows rows_;
    // Rows and balances whose size is not above this are left unprinted, though an entry's amount
    // is still added to the totals.
    const double eps_;
    rt::Ref<GRLEDGER> ledger_;
    rt::Ref<ACCOUNT> accounts_;
    rt::Ref<VHEADER> headers_;
    // True while a page heading is owed. It starts true so that the first line found prints one,
    // and it is still true after a run that found no line, which START passes on to PRINTOFF.
    bool pending_ = true;
    bool account_ = false, cash_ = false;
    // The account code padded to 7, or the series text, depending on select_. series_list_ is
    // filled just for a link longer than two characters.
    std::string link_, series_list_;
    enum class Select { Account, OneSeries, Series } select_ = Select::Account;
    int32_t upto_ = 0;
    // running_ is the signed balance of an account book. The other three add up absolute amounts
    // and are halved before use, since both sides go into them.
    double running_ = 0, grand_ = 0, month_acc_ = 0, day_acc_ = 0;
    int32_t current_ = 0;
    std::string month_;
    std::string credit_prefix_, credit_suffix_;

    // The ledger's fields by their positions, each name looked up once a run
    // (the table stays open, its fields where they are, while the walk runs).
    // A character field's text is read where the record holds it.
    struct Position {
        rt::Symbol name;
        // Counted from 1, with 0 for a name the table does not have; hence the pos - 1 when the
        // field list is indexed.
        size_t pos;
        bool chars;
    };
    std::vector<Position> positions_;
    // Returns a reference into a vector that grows, so it holds only until a name not yet known is
    // looked up. In field() the second lookup is of the same name, which adds nothing.
    const Position& position(rt::Symbol f) {
        for (const Position& p : positions_)
            if (p.name == f) return p;
        const size_t pos = ledger_->field_pos(Value(f));
        return positions_.emplace_back(
            Position{f, pos, pos > 0 && ledger_->area()->table().fields()[pos - 1].type == 'C'});
    }
    // A field the table lacks reads as nil, which amount() and line_date() then turn into zero.
    Value get(rt::Symbol f) {
        const size_t pos = position(f).pos;
        return pos ? ledger_->area()->get(pos) : Value();
    }
    std::string field(rt::Symbol f) {
        const Position& p = position(f);
        return p.chars ? std::string(ledger_->area()->field_bytes(p.pos)) : rt::string_or_empty(get(f));
    }
    double amount() { return number_of(get(names::GRLEDGER::Fld::GLAMOUNT())); }
    // The current line's voucher number as the ledger prints it, from the
    // fields read in place and PRINTVNO read once a run.
    bool own_number_ = false;
    std::string voucher_number() {
        return ledger_->voucher_number_to_print(own_number_, field(names::GRLEDGER::Fld::GLVTSERIES()),
                                                field(names::GRLEDGER::Fld::GLVHNO()),
                                                field(names::GRLEDGER::Fld::GLREFVNO()));
    }
    int32_t line_date() { return date_of(get(names::GRLEDGER::Fld::GLDATE())); }
    bool holds();
    bool countable();
    bool account_at(const std::string& code);
    // An account's print name, sought once a run: the book names the same
    // accounts on many lines.
    std::string print_name(const std::string& code);
    std::unordered_map<std::string, std::string> print_names_;
    void page_start(bool first_of_month);
    void entry_journal();
    void entry_account();
    void contra_summary(const std::vector<Contra>& contras, bool only_summary);
    void contra_separate(double entry, const std::string& entry_narration, const VoucherNarrations& texts,
                         const std::string& series, const std::string& number);
    void cash_voucher(double entry, const std::string& entry_narration);
    // The order of the array is the contract with CBDETAILLINE, which reads its arguments by
    // index: 0 is the date, 4 and 5 the two amounts, 8 the cash flag. Change both together.
    void cb(const Value& date, const Value& vno, const std::string& prefix, const std::string& text, double dr,
            double cr, const std::string& narration, const Value& station) {
        const Value args[] = {date,    vno,         Value(prefix), Value(text), Value(dr), Value(cr), Value(narration),
                              station, Value(cash_)};
        r_.CBDETAILLINE(rt::Args(args, 9));
    }
    // Same contract with BKDETAILLINE, with ten arguments. Here index 5 says whether the date and
    // voucher number show, and 6 and 7 are the texts put around a credited name.
    void bk(const Value& date, const Value& vno, const std::string& text, double dr, double cr, bool show,
            const std::string& prefix, const std::string& suffix, const Value& narration, bool cash) {
        const Value args[] = {date,        vno,           Value(text),   Value(dr), Value(cr),
                              Value(show), Value(prefix), Value(suffix), narration, Value(cash)};
        r_.BKDETAILLINE(rt::Args(args, 10));
    }
    // The same figure goes into both amount columns, because the two sides of an account book
    // agree once the balance is carried. As a credit above zero it takes the blank prefix and
    // empty suffix, not the "Dr." ending.
    void total_row(const std::string& text, double total) {
        bk(Value(), Value(), text, total, total, false, "   ", "", Value(), cash_);
    }
    void rule() { rt::send(r_, names::TBWINREPORT::Msg::QOUTHZLINE()); }
    void empty_row() { rt::send(r_, names::TBWINREPORT::Msg::QOUTROW()); }
    // A cash book has no date column, so its particulars are the second cell and not the third.
    void text_row(const std::string& particulars) {
        if (cash_)
            rows_.add({Value(), Value(particulars)});
        else
            rows_.add({Value(), Value(), Value(particulars)});
    }
};

// Tells whether the current line still belongs to the run. The nested loops in run() all stop on
// it, which works because the walk moves forward by date within its selection. End of file is
// tested first, before a field is read.
bool Walk::holds() {
    if (ledger_->eof() || line_date() > upto_) return false;
    switch (select_) {
        case Select::Account:
            return field(names::GRLEDGER::Fld::GLACISNO()) == link_;
        case Select::OneSeries:
            return field(names::GRLEDGER::Fld::GLVTSERIES()) == link_;
        case Select::Series:
            // A list of series is not tested here; settle() in run() has already passed over the
            // lines of other series.
            return true;
    }
    return true;
}

// Decides whether a line may start an entry: its amount is not zero and its voucher number does
// not begin with a blank, or its series is "CB ", which may go without a number.
bool Walk::countable() {
    if (amount() == 0) return false;
    const std::string no = field(names::GRLEDGER::Fld::GLVHNO());
    // An empty number is treated as a blank one. The unsigned type keeps bytes above 127 greater
    // than a blank, where a signed char could make them negative.
    const unsigned char first = no.empty() ? ' ' : static_cast<unsigned char>(no[0]);
    return first > ' ' || field(names::GRLEDGER::Fld::GLVTSERIES()) == "CB ";
}

// Moves the account table to the code's record, and callers read that record after a true result.
// Without an account table it answers false, so names and stations come out empty.
bool Walk::account_at(const std::string& code) { return accounts_ && accounts_->seek(Value(rt::padr(code, 7)), false); }

// A code not found is remembered too, as an empty name. A remembered name does not move the
// account table, so a caller that also needs the account's record must call account_at itself.
std::string Walk::print_name(const std::string& code) {
    if (const auto known = print_names_.find(code); known != print_names_.end()) return known->second;
    std::string name =
        account_at(code) ? rt::string_or_empty(accounts_->get(names::ACCOUNT::Fld::ACPNAME())) : std::string();
    return print_names_.emplace(code, std::move(name)).first->second;
}

// Prints the heading if one is owed. The title with the weekday is used when days get their own
// pages or the run covers one day; otherwise the title with the period, set in run(), stays.
void Walk::page_start(bool first_of_month) {
    if (!pending_) return;
    const int32_t d = line_date();
    if (r_.LPAGESKIP || date_of(r_.DATEFROM) == date_of(r_.DATEUPTO)) {
        const std::string name = rt::rtrim(r_.MBKNAME);
        r_.REPONAME = first_of_month ? name + " for " + weekday_of(d) + ", " + DTWORDS(Value::date(d))
                                     : name + " " + weekday_of(d) + "," + DTWORDS(Value::date(d));
    }
    rt::send(r_, names::TBWINREPORT::Msg::PRINTHEADING(), {Value(true)});
    r_.FOOTLINE = rt::Array{};
    pending_ = false;
}

void Walk::run() {
    account_ = r_.account_book();
    cash_ = r_.cash_book();
    own_number_ = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO());
    r_.LPRINTLINE = false;
    const int32_t from = date_of(r_.DATEFROM);
    upto_ = date_of(r_.DATEUPTO);
    if (account_) {
        // A cash account gets a page for each day, as its rows carry no date column and the day
        // stands in the page title.
        if (cash_) r_.LPAGESKIP = true;
        r_.HEADLINE.add(Value(r_.MACNAME));
    }
    r_.REPONAME = rt::rtrim(r_.MBKNAME) + " (From " + rt::dtoc(from) + " Upto " + rt::dtoc(upto_) + ")";
    // A headline of one entry is replaced by the account name centred between two blank cells.
    // With a page width of 80 and a name of 20, each side gets (80 - 20) / 2 = 30; a name wider
    // than the page gets 0.
    if (r_.HEADLINE.size() == 1) {
        const int n = std::max<int>(0, (r_.PAGEWIDTH - static_cast<int>(r_.MACNAME.size())) / 2);
        const std::string name = font_code(r_, names::core::FONTCONSTCLASS::Msg::UL()) +
                                 font_code(r_, names::core::FONTCONSTCLASS::Msg::DS()) + r_.MACNAME +
                                 font_code(r_, names::core::FONTCONSTCLASS::Msg::DS_OFF()) +
                                 font_code(r_, names::core::FONTCONSTCLASS::Msg::UL_OFF());
        // The width given for the middle cell counts the name's own characters, without the font
        // codes wrapped around it.
        r_.HEADLINE = rt::Array{Value(rt::Array{Value(rt::Array{Value(std::string(n, ' ')), Value(n)}),
                                                Value(rt::Array{Value(name), Value(static_cast<int>(r_.MACNAME.size())),
                                                                Value(), Value(names::reports::value::FONTNORMALUL())}),
                                                Value(rt::Array{Value(std::string(n, ' ')), Value(n)})})};
    }
    // This order serves the lookup by series and number in entry_journal.
    headers_ = rt::ref_cast<VHEADER>(
        core::open_table(names::tables_accounts::cls::VHEADER(),
                         {.shared = true, .readonly = true, .order = names::VHEADER::Tag::VH_SR()}));
    accounts_ = rt::ref_cast<ACCOUNT>(
        core::open_table(names::tables_accounts::cls::ACCOUNT(),
                         {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()}));
    ledger_ = rt::ref_cast<GRLEDGER>(
        core::open_table(names::tables_accounts::cls::GRLEDGER(),
                         {.shared = true, .readonly = true, .order = names::GRLEDGER::Tag::GL_DT()}));
    // Nothing can print without the ledger. The other two tables may be missing: account_at and
    // entry_journal test for them and do without names or the voucher's own narration.
    if (!ledger_) return;
    if (account_) {
        // Padded because it is compared with the code as the record holds it and also begins the
        // index key, ahead of the date.
        link_ = rt::padr(r_.MBKLINK, 7);
        ledger_->lib_setorder(names::GRLEDGER::Tag::GL_AC());
        const double opening = account_at(link_) ? number_of(accounts_->get(names::ACCOUNT::Fld::ACOPBAL())) : 0.0;
        // The balance on the morning of the first day: the account's opening balance plus the
        // movement up to the day before.
        running_ = opening + ledger_->GETREPBAL(Value(link_), Value::date(from - 1), Value());
        // The second argument asks for a soft seek, so when the first day has no line the walk
        // starts at the next key, and holds() judges whether that line still belongs.
        ledger_->seek(Value(link_ + rt::dtos(from)), true);
        // The opening balance is printed as one side of the book, so it counts towards the total
        // like an entry.
        grand_ = std::fabs(running_);
        select_ = Select::Account;
    } else {
        link_ = rt::rtrim(r_.MBKLINK);
        // An empty link becomes two blanks and so takes the branch for every series, while "J"
        // becomes "J " and selects one series. A link such as "JVPV" has four characters and is
        // kept as a list.
        if (link_.size() < 2) link_ = rt::padr(link_, 2);
        if (!blank(link_) && link_.size() <= 2) {
            select_ = Select::OneSeries;
            ledger_->lib_setorder(names::GRLEDGER::Tag::GL_DT());
            ledger_->seek(Value(link_ + rt::dtos(from)), true);
        } else {
            select_ = Select::Series;
            // A line belongs to a list of several series when its series
            // occurs in the list; a blank link takes every series.
            if (link_.size() > 2) series_list_ = link_;
            ledger_->lib_setorder(names::GRLEDGER::Tag::GL_DV());
            ledger_->seek(Value(rt::dtos(from)), true);
        }
        // Credited names read "To name" in a journal and "name Cr." in other series books;
        // BKDETAILLINE adds "Dr." to the remaining rows itself.
        credit_prefix_ = r_.MBKTYPE == "J" ? "To " : "";
        credit_suffix_ = r_.MBKTYPE == "J" ? "" : "Cr.";
        running_ = grand_ = 0;
    }
    // The lines of other series than those of the list are passed over
    // where the walk stands, as a filter on the ledger would.
    auto settle = [this] {
        if (series_list_.empty()) return;
        while (!ledger_->eof() && line_date() <= upto_ &&
               series_list_.find(field(names::GRLEDGER::Fld::GLVTSERIES())) == std::string::npos)
            ledger_->skip(1);
    };
    auto next = [this, &settle] {
        ledger_->skip(1);
        settle();
    };
    settle();
    current_ = from;
    while (holds() && rows_.going()) {
        // Called before the day loop so that the first heading of a month takes the longer
        // wording. The call inside the loop then finds nothing owed, until a page break between
        // days sets pending_ again.
        page_start(true);
        month_ = month_of(line_date());
        month_acc_ = std::fabs(running_);
        while (holds() && month_of(line_date()) == month_ && rows_.going()) {
            page_start(false);
            current_ = line_date();
            // The day's total starts from the balance brought forward, which is printed as the
            // day's first row.
            day_acc_ = std::fabs(running_);
            if (account_ && std::fabs(running_) > eps_)
                cb(Value::date(current_), Value(), ledger_->GLPREFIX(Value(running_)), "Balance b/f",
                   number_of(ABSIFNEGATIVE(Value(running_))), number_of(ABSIFPOSITIVE(Value(running_))), "", Value());
            while (holds() && line_date() == current_ && rows_.going()) {
                // Such a line is passed over singly and adds nothing to the balance or the totals.
                if (!countable()) {
                    next();
                    continue;
                }
                if (account_) {
                    entry_account();
                    // entry_account puts the ledger back on the line it was called on, so the walk
                    // must step off it here.
                    next();
                } else {
                    entry_journal();
                    // entry_journal already stands on the first line after its voucher; another
                    // skip would lose that line, so only the list of series is applied.
                    settle();
                }
            }
            // The sign is turned so that the balance falls in the column opposite to the
            // brought-forward one and evens out the two sides.
            if (account_ && std::fabs(running_) > eps_)
                cb(Value::date(current_), Value(), ledger_->GLPREFIX(Value(-running_)), "Balance c/f",
                   number_of(ABSIFNEGATIVE(Value(-running_))), number_of(ABSIFPOSITIVE(Value(-running_))), "", Value());
            empty_row();
            // Brought forward 100, entries +50 and -30: the sum is 180 and the new balance 120, so
            // (180 + 120) / 2 = 150. That is each column's total, 100 + 50 on one side and 30 +
            // 120 on the other. In series books the balance stays zero, and halving undoes
            // counting both sides of a voucher.
            day_acc_ = account_ ? (day_acc_ + std::fabs(running_)) / 2 : day_acc_ / 2;
            if (account_) total_row("Total for date " + rt::dtoc(current_), day_acc_);
            rule();
            // Breaks the page between two days of one month. After a month's last day an account
            // book leaves the break to the code below, so the month's total stays on the same page
            // as that day.
            if (r_.LPAGESKIP && holds() && month_of(line_date()) == month_) {
                rt::send(r_, names::TBWINREPORT::Msg::PAGEBREAK());
                pending_ = true;
            } else {
                pending_ = false;
            }
        }
        month_acc_ = account_ ? (month_acc_ + std::fabs(running_)) / 2 : month_acc_ / 2;
        // A run over a single day prints no month total, as it would repeat the day's.
        if (month_acc_ != 0 && date_of(r_.DATEFROM) != date_of(r_.DATEUPTO) && account_) {
            total_row("Total for Month " + month_, month_acc_);
            rule();
            if (r_.LPAGESKIP && holds()) {
                rt::send(r_, names::TBWINREPORT::Msg::PAGEBREAK());
                pending_ = true;
            } else {
                pending_ = false;
            }
        }
        month_acc_ = std::fabs(running_);
    }
    // Formed like the day's total, with the opening and closing balances of the whole run.
    grand_ = account_ ? (grand_ + std::fabs(running_)) / 2 : grand_ / 2;
    if (grand_ != 0 && rt::day_to_ymd(from).month != rt::day_to_ymd(upto_).month && account_) {
        rule();
        total_row("Grand Total", grand_);
        rule();
        if (std::fabs(running_) > eps_)
            cb(Value::date(current_ + 1), Value(""), "", "Balance c/f", number_of(ABSIFNEGATIVE(Value(running_))),
               number_of(ABSIFPOSITIVE(Value(running_))), "", Value());
    }
}

// Prints the voucher the ledger stands on and leaves the ledger on the first line after it. It
// relies on the index order keeping the lines of a voucher together, since it stops at the first
// change of series or number.
void Walk::entry_journal() {
    const std::string series = field(names::GRLEDGER::Fld::GLVTSERIES()),
                      number = field(names::GRLEDGER::Fld::GLVHNO());
    // The voucher's narrations, its lines' and its own, in one read.
    const VoucherNarrations texts = ledger_->voucher_narrations(series, number);
    const std::string line_narration = texts.line(field(names::GRLEDGER::Fld::GLISNO()));
    std::string voucher_narration;
    if (headers_ && headers_->seek(Value(series + number), false)) voucher_narration = texts.voucher();
    // Outside mode "S", a voucher without a narration of its own borrows that of its first line,
    // which is then printed once below the voucher.
    if (blank(voucher_narration) && r_.PRINTMODE != "S") voucher_narration = line_narration;
    bool first = true;
    while (!ledger_->eof() && field(names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field(names::GRLEDGER::Fld::GLVHNO()) == number) {
        const double a = amount();
        grand_ += std::fabs(a);
        month_acc_ += std::fabs(a);
        day_acc_ += std::fabs(a);
        if (std::fabs(a) > eps_) {
            const std::string own = texts.line(field(names::GRLEDGER::Fld::GLISNO()));
            // A line's own narration is passed on only when it differs from the voucher's, so the
            // same text is not printed twice. BKDETAILLINE prints it in mode "S" alone.
            bk(get(names::GRLEDGER::Fld::GLDATE()), Value(voucher_number()),
               print_name(field(names::GRLEDGER::Fld::GLACISNO())), number_of(ABSIFNEGATIVE(Value(a))),
               number_of(ABSIFPOSITIVE(Value(a))), first, credit_prefix_, credit_suffix_,
               own != voucher_narration ? Value(own) : Value(), false);
        }
        // The date and voucher number belong to the first line, so the later rows leave those
        // cells empty.
        first = false;
        ledger_->skip(1);
    }
    if (!blank(voucher_narration)) {
        const std::vector<std::string> parts = rt::memolines(voucher_narration, 51, 2);
        for (size_t l = 0; l < parts.size(); ++l) {
            // The first part is printed as it is; a blank second part ends the text without an
            // empty pair of brackets.
            if (l == 1 && blank(parts[l])) break;
            text_row("[ " + parts[l] + "]");
        }
        if (r_.PRINTMODE == "S") empty_row();
    }
}

// Books one line of the account and shows where it came from or went. It reads the whole voucher
// through another index order, chooses between a summary and separate rows, and returns the ledger
// to the order and record it started with.
void Walk::entry_account() {
    const double entry = amount();
    grand_ += std::fabs(entry);
    month_acc_ += std::fabs(entry);
    day_acc_ += std::fabs(entry);
    running_ += entry;
    const std::string series = field(names::GRLEDGER::Fld::GLVTSERIES()),
                      number = field(names::GRLEDGER::Fld::GLVHNO());
    const VoucherNarrations texts = ledger_->voucher_narrations(series, number);
    const std::string narration = texts.line(field(names::GRLEDGER::Fld::GLISNO()));
    // Settled before the order is changed, since cash_voucher works by record number and restores
    // just the record.
    if (series == "CB ") {
        cash_voucher(entry, narration);
        return;
    }
    const long saved = ledger_->recno();
    // This order brings the voucher's lines together; in the account order they are spread among
    // other accounts.
    ledger_->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    ledger_->seek(Value(series + number), true);
    std::vector<Contra> contras;
    bool same_sign = false;
    int opposite = 0;
    while (!ledger_->eof() && field(names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field(names::GRLEDGER::Fld::GLVHNO()) == number && rows_.going()) {
        const std::string code = field(names::GRLEDGER::Fld::GLACISNO());
        // Lines on the book's own account are not contra lines, so they take no part in the choice
        // of form.
        if (code != link_) {
            const double a = amount();
            Value station;
            const std::string name = rt::padr(print_name(code), 30);
            // print_name may have answered from memory without moving the account table, so the
            // record is sought again before its station is read.
            if (account_at(code)) station = r_.GETSTATION(Value(accounts_.get()), Value());
            contras.push_back({name, a, rt::alltrim(texts.line(field(names::GRLEDGER::Fld::GLISNO()))), station});
            if (entry * a > 0)
                same_sign = true;
            else
                ++opposite;
        }
        ledger_->skip(1);
    }
    // The loop above ended past the voucher. Both forms need the ledger back on it: the summary
    // row reads the voucher number from the current line, and contra_separate walks the voucher
    // from its start.
    ledger_->seek(Value(series + number), true);
    // An entry of -500 against a single line of +500 is plain and becomes one row with that
    // account's name. Against +300 and +200 there are two opposite lines, so it is summarised, or
    // split into two rows when PRINTSEPARATE is set.
    const bool plain = !same_sign && opposite == 1;
    if (!plain && !r_.PRINTSEPARATE) {
        if (std::fabs(entry) > eps_)
            cb(Value::date(current_), Value(voucher_number()), ledger_->GLPREFIX(Value(entry)), narration,
               number_of(ABSIFNEGATIVE(Value(entry))), number_of(ABSIFPOSITIVE(Value(entry))), "", Value());
        // The contra lines are left out when another account stands on the entry's side and the
        // voucher number is the day itself: for 15 March 2024 dtos gives "20240315", and from its
        // third character that is "240315".
        contra_summary(contras, same_sign && number == rt::dtos(current_).substr(2));
    } else {
        contra_separate(entry, narration, texts, series, number);
    }
    // The order goes back before the record, so that the caller's next skip follows the account
    // order from the line just booked.
    ledger_->lib_setorder(names::GRLEDGER::Tag::GL_AC());
    ledger_->go_to(saved);
}

// Lists the contra lines as text under the entry's row. Their amounts are part of the text, not of
// the amount columns, because the entry's row already carries the full sum.
void Walk::contra_summary(const std::vector<Contra>& contras, bool only_summary) {
    if (only_summary) return;
    for (const Contra& c : contras) {
        std::string name = c.name;
        const std::string station = rt::string_or_empty(c.station);
        // In a cash book the station is joined to the name and the whole padded to 53 so the
        // amounts line up; in other books it gets a row of its own.
        if (cash_) name = rt::padr(rt::rtrim(c.name) + (blank(station) ? "" : "," + rt::alltrim(station)), 53);
        text_row(name + ACTTRANS(Value(c.amount), Value("999999999.99")));
        if (!cash_ && !blank(station)) text_row(station);
        text_row("[" + c.narration + "]");
    }
    empty_row();
}

// Spreads the entry over the voucher's opposite lines in their order. An entry of -500 against
// +300 and +400 gives rows of -300 and -200: the second line offers 400 but only 200 remain, and
// the loop ends at zero. Expects the ledger on the voucher's first line, in the order that
// entry_account sets.
void Walk::contra_separate(double entry, const std::string& entry_narration, const VoucherNarrations& texts,
                           const std::string& series, const std::string& number) {
    double remaining = entry;
    while (!ledger_->eof() && remaining != 0 && field(names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field(names::GRLEDGER::Fld::GLVHNO()) == number && rows_.going()) {
        const double a = amount();
        // Passes over lines on the entry's own side, the book's own line among them, and lines
        // without an amount.
        if (remaining * a >= 0) {
            ledger_->skip(1);
            continue;
        }
        double part = std::min(std::fabs(remaining), std::fabs(a));
        // The part takes the entry's sign and not the contra line's, so the row falls in the
        // column where the entry belongs.
        if (remaining < 0) part = -part;
        if (std::fabs(part) > eps_) {
            const std::string code = field(names::GRLEDGER::Fld::GLACISNO());
            Value station;
            const std::string name = print_name(code);
            if (account_at(code)) station = r_.GETSTATION(Value(accounts_.get()), Value());
            // A contra line larger than the entry covers more than this entry, so the entry's own
            // narration is used; otherwise the contra line's is.
            cb(get(names::GRLEDGER::Fld::GLDATE()), Value(voucher_number()), ledger_->GLPREFIX(Value(part)), name,
               number_of(ABSIFNEGATIVE(Value(part))), number_of(ABSIFPOSITIVE(Value(part))),
               std::fabs(a) <= std::fabs(entry) ? texts.line(field(names::GRLEDGER::Fld::GLISNO())) : entry_narration,
               station);
        }
        remaining -= part;
        // Amounts are kept to the paisa; what is left below it is nothing.
        if (std::fabs(remaining) < 0.005) remaining = 0;
        ledger_->skip(1);
    }
}

// Finds the other side of a "CB " entry in the neighbouring record of the file instead of through
// an index: the record before when the book is the cash account itself, the one after for another
// account.
void Walk::cash_voucher(double entry, const std::string& entry_narration) {
    const long saved = ledger_->recno();
    const bool from_cash =
        rt::alltrim(link_) ==
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH())));
    const long neighbour = from_cash ? saved - 1 : saved + 1;
    if (std::fabs(entry) > eps_) {
        Value date = get(names::GRLEDGER::Fld::GLDATE()), vno(voucher_number());
        Value station;
        std::string name;
        // Record numbers start at 1, so the first record has none before it. Going past the last
        // one is caught by the end-of-file test.
        if (neighbour >= 1) {
            ledger_->go_to(neighbour);
            if (!ledger_->eof() && !ledger_->bof()) {
                // Besides returning the name, the call fills in the station, which GETSTATION
                // below keeps or drops according to the report's option.
                name = ACCOUNTNAME(get(names::GRLEDGER::Fld::GLACISNO()), &station);
                date = get(names::GRLEDGER::Fld::GLDATE());
                vno = Value(voucher_number());
            }
        }
        // Without a neighbour (the voucher's line at either end of the
        // file) the entry still prints, on its own date and number.
        cb(date, vno, ledger_->GLPREFIX(Value(entry)), name, number_of(ABSIFNEGATIVE(Value(entry))),
           number_of(ABSIFPOSITIVE(Value(entry))), entry_narration, r_.GETSTATION(Value(), station));
    }
    // Done even when nothing was printed, as the caller steps on from this record.
    ledger_->go_to(saved);
}

}  // namespace acjbook_cpp

using namespace acjbook_cpp;

const reports::ReportDecl* ACJBOOKREPORT::declared_report() const { return &acjbook_cpp::kDecl; }

// Has to run before DEFINECOLUMNS and START: the amount captions, the dates and the choice of book
// come from these fields. LPAGESKIP is what the walk tests for its page breaks between days.
void ACJBOOKREPORT::take(const accounts::daybooks::DayBookRequest& q) {
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    MBKISNO = q.code;
    MBKNAME = q.name;
    MBKTYPE = q.type;
    MBKLINK = q.link;
    MBKDRAMT = q.debit_heading;
    MBKCRAMT = q.credit_heading;
    LPAGESKIP = q.page_skip;
    MACNAME = q.account_name;
    PRINTSEPARATE = q.separate;
    PRINTCODESTATION = q.code_station;
    LPRINTBLANKLINE = q.blank_line;
    if (account_book()) PAGESKIP = true;
}

// The columns must match the cells of the detail rows: four in a cash book, five with the date
// column in the others.
Value ACJBOOKREPORT::DEFINECOLUMNS(rt::Args) {
    SET_COLCOMPRESS(Value(true));
    auto add = [this](const rt::Symbol& name, const Value& caption, const Value& spec, int alignment,
                      const rt::Symbol& font, const Value& picture, bool total, const Value& role, int extra) {
        // ADDCOLUMN takes its arguments by position, so the nil places must stay. An extra of zero
        // is passed as nil.
        const Value args[] = {Value(name),      caption,     spec,    Value(),
                              Value(alignment), Value(font), picture, Value(true),
                              Value(total),     Value(),     role,    extra > 0 ? Value(extra) : Value()};
        return ADDCOLUMN(rt::Args(args, 12));
    };
    // The Z function prints a zero as blanks, which leaves the unused side of a row empty.
    const Value amount_picture("@Z #########.##");
    if (!cash_book())
        DATECOL = add(names::ACJBOOKREPORT::Msg::DATECOL(), Value("Date"),
                      core::make_field_spec(names::core::cls::CHARACTERFS(), {Value(6)}), 1,
                      names::reports::value::FONTSMALL(), Value(), false, Value(names::accounts::value::CAP()), 3);
    VHNOCOL = add(names::ACJBOOKREPORT::Msg::VHNOCOL(), Value("V.No."),
                  core::make_field_spec(names::core::cls::CHARACTERFS(), {Value(15)}), 1,
                  names::reports::value::FONTSMALL(), Value(), false, Value(names::reports::value::COL()), 0);
    // Wide enough for the texts of the detail rows: 68 characters and three for brackets or "Dr."
    // make 71 of 72 in a cash book, and 51 and three make 54 of 56 in the others.
    DESCCOL = add(names::ACJBOOKREPORT::Msg::DESCCOL(), Value("Particulars"),
                  cash_book() ? core::make_field_spec(names::core::cls::CHARACTERFS(), {Value(72)})
                              : core::make_field_spec(names::core::cls::CHARACTERFS(), {Value(56)}),
                  1, names::reports::value::FONTCONTINUE(), Value(), false, Value(names::GLOBALTABLE::Fld::NO()), 0);
    DRAMTCOL = add(names::ACJBOOKREPORT::Msg::DRAMTCOL(), Value(MBKDRAMT),
                   core::make_field_spec(names::core::cls::NUMERICFS(), {Value(20), Value(2)}), 2,
                   names::reports::value::FONTCONTINUE(), amount_picture, true, Value(61), 0);
    CRAMTCOL = add(names::ACJBOOKREPORT::Msg::CRAMTCOL(), Value(MBKCRAMT),
                   core::make_field_spec(names::core::cls::NUMERICFS(), {Value(20), Value(2)}), 2,
                   names::reports::value::FONTCONTINUE(), amount_picture, true, Value(61), 0);
    return Value(true);
}

// Takes either an account object, whose current record it reads, or a station text. The caller
// must have put the account on the right record first. A blank station becomes nil, so callers
// have one case to test.
Value ACJBOOKREPORT::GETSTATION(const Value& account, const Value& station) {
    if (!PRINTCODESTATION) return Value();
    if (account.is_object()) {
        const std::string s =
            rt::string_or_empty(rt::send(account, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACSTATION())}));
        return blank(s) ? Value() : Value(s);
    }
    const std::string s = rt::string_or_empty(station);
    return blank(s) ? Value() : Value(s);
}

Value ACJBOOKREPORT::BKDETAILLINE(rt::Args a) {
    const bool cash = rt::is_true(a[9]);
    const bool show = rt::is_true(a[5]);
    const int width = cash ? 68 : 51;
    const double credit = acjbook_cpp::number_of(a[4]);
    // The name is padded before the ending so that "Dr." and "Cr." stand in line. A credit above
    // zero decides the wording; other rows count as debits.
    const std::string text = (credit > 0 ? rt::string_or_empty(a[6]) : std::string()) +
                             rt::padr(rt::string_or_empty(a[2]), width) +
                             (credit > 0 ? rt::string_or_empty(a[7]) : std::string("Dr."));
    const std::string day = a[0].is_date() && show ? DTWORDS(a[0]).substr(0, 6) : std::string();
    reports::Rows rows(*this);
    if (cash)
        rows.add({show ? a[1] : Value(), Value(text), a[3], a[4]});
    else
        rows.add({show ? Value(day) : Value(), show ? a[1] : Value(), Value(text), a[3], a[4]});
    const std::string narration = rt::string_or_empty(a[8]);
    // Up to two lines of the narration go under the row; the second is dropped when blank.
    if (!blank(narration) && PRINTMODE == "S") {
        for (int l = 1; l <= 2; ++l) {
            const std::string part = rt::memoline(narration, width, l);
            if (l == 2 && blank(part)) break;
            const Value line("[ " + part + "]");
            if (cash)
                rows.add({Value(), line});
            else
                rows.add({Value(), Value(), line});
        }
    }
    return Value(true);
}

// Prints a row of an account book, with the balance prefix ahead of the name. Unlike BKDETAILLINE
// it prints a narration in whatever print mode is set.
Value ACJBOOKREPORT::CBDETAILLINE(rt::Args a) {
    const bool cash = rt::is_true(a[8]);
    const std::string prefix = rt::string_or_empty(a[2]), station = rt::string_or_empty(a[7]);
    std::string text = prefix + " " + rt::string_or_empty(a[3]);
    // The name is trimmed here because the station follows it directly after a comma.
    if (cash)
        text =
            prefix + " " + rt::alltrim(rt::string_or_empty(a[3])) + (blank(station) ? "" : "," + rt::alltrim(station));
    reports::Rows rows(*this);
    const std::string day = a[0].is_date() ? DTWORDS(a[0]).substr(0, 6) : std::string();
    if (cash)
        rows.add({a[1], Value(text), a[4], a[5]});
    else
        rows.add({day.empty() ? Value() : Value(day), a[1], Value(text), a[4], a[5]});
    if (!cash && !blank(station)) rows.add({Value(), Value(), Value(station)});
    const std::string narration = rt::string_or_empty(a[6]);
    if (!blank(narration)) {
        const int width = cash ? 68 : 51;
        for (int l = 1; l <= 2; ++l) {
            const std::string part = rt::memoline(narration, width, l);
            if (l == 2 && blank(part)) break;
            const Value line("[ " + part + "]");
            if (cash)
                rows.add({Value(), line});
            else
                rows.add({Value(), Value(), line});
        }
    }
    if (LPRINTBLANKLINE) QOUTROW({});
    return Value(true);
}

Value ACJBOOKREPORT::START(rt::Args) {
    bool pending = true;
    {
        // The inner block ends the walk, and so closes its tables, before PRINTOFF runs. The
        // pending flag is copied out first because the walk no longer exists after it.
        Walk walk(*this);
        walk.run();
        pending = walk.pending();
    }
    PRINTOFF({Value(pending), Value(true), Value(false)});
    return Value(true);
}

const rt::Class& ACJBOOKREPORT::static_class() {
    using R = ACJBOOKREPORT;
    // Built once, on the first call, and shared from then on. GETSTATION is registered by name
    // with its two arguments taken by position.
    static const rt::Class& c = rt::ClassDef<R>("ACJBOOKREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .method("GETSTATION", [](R& r, rt::Args a) { return r.GETSTATION(a[0], a[1]); })
                                    .build();
    return c;
}
