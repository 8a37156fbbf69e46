/*
 * Prints a day book with one report column for each account, schedule or condition set up for it.
 * BK_PRINTCOLLINK does the work: DEFINECOLUMNS turns the stored layout into a report declaration
 * and remembers where each column landed, and START walks the ledger voucher by voucher, filling
 * those positions and adding up day, month and grand totals. MULTICOLUMNREPORT is the report the
 * engine sees; it owns the worker and forwards to it. The order is take, DEFINECOLUMNS, START,
 * since START relies on the settings from the first and the positions from the second.
 */
#include "accounts/daybooks/multicolumn.h"

#include <climits>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "accounts/daybooks/names.cls.h"
#include "accounts/interest/fields.h"
#include "accounts/names.value.h"
#include "accounts/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/books.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace accounts::daybooks {

// Splits a heading too long for its column in two, the last place of the first line going to a
// hyphen. With width 8, Electricity becomes Electri- and city. Blanks beyond the width do not
// cause a split, a width below 1 turns splitting off, and the second line is not cut to the width.
std::array<std::string, 2> caption_lines(const std::string& caption, int width) {
    if (width < 1 || rt::alltrim(rt::substr(caption, width + 1)).empty()) return {caption, ""};
    return {rt::substr(caption, 1, width - 1) + "-", rt::substr(caption, width)};
}

// The sign picks the flag, negative for debit and otherwise credit, and the flag picks the form: Y
// plain, B in brackets, anything else blanks. The sign itself is not printed, so -250.5 with debit
// flag B and width 10 gives (250.50) with two blanks before it.
std::string amount_text(double value, int width, const std::string& dr_flag, const std::string& cr_flag,
                        bool zero_as_dash) {
    const std::string& flag = value < 0 ? dr_flag : cr_flag;
    const char shown = flag.size() == 1 ? flag[0] : '\0';
    if (shown != 'Y' && shown != 'B') return std::string(static_cast<size_t>(std::max(width, 0)), ' ');
    // Zero counts as a credit, and the flag was tested first, so a column that hides credits shows
    // blanks here and not dashes.
    if (zero_as_dash && value == 0) return rt::padl("--", width);
    const double a = std::fabs(value);
    if (shown == 'Y') return rt::format_number(a, width, 2);
    return rt::padl("(" + rt::alltrim(rt::format_number(a, 0, 2)) + ")", width);
}

}  // namespace accounts::daybooks

namespace multicolumn_cpp {

using accounts::daybooks::BookColumn;
using accounts::interest::date_of;
using accounts::interest::number_of;

// Marks a column position that is not set; it can't be a real index.
constexpr size_t kNone = SIZE_MAX;

// This reader and the two after it count positions from 1, and a position past the end reads as
// false, empty or 0. An empty layout therefore still gives DEFINECOLUMNS values it can work with.
bool flag_at(const rt::Array& a, size_t i) { return i <= a.size() && rt::is_true(a.get(i)); }
std::string text_at(const rt::Array& a, size_t i) {
    return i <= a.size() && a.get(i).is_string() ? std::string(a.get(i).string_value()) : std::string();
}
int number_at(const rt::Array& a, size_t i) {
    return i <= a.size() && a.get(i).is_number() ? static_cast<int>(a.get(i).number_value()) : 0;
}

// Trims first, so centring a text twice does not pile up blanks. A text that fills the width is
// cut to it, and an odd spare blank goes to the right: Sales in 30 gets 12 before and 13 after.
std::string centred(const std::string& s, int width) {
    const std::string t = rt::alltrim(s);
    if (static_cast<int>(t.size()) >= width) return t.substr(0, width);
    const int left = (width - static_cast<int>(t.size())) / 2;
    return std::string(left, ' ') + t + std::string(width - left - t.size(), ' ');
}

std::string book_month_of(int32_t d) { return rt::month_name(rt::day_to_ymd(d).month); }

// "Apr 05": the month's first three letters and the first two characters of
// the date as text.
std::string date_cell(int32_t d) {
    // Day 0 means no date, as for a voucher whose header is not found, and prints as nothing.
    if (d == 0) return "";
    return book_month_of(d).substr(0, 3) + " " + rt::dtoc(d).substr(0, 2);
}

// The day is padded with a blank, so 5 April takes as much room as 15 April.
std::string day_label(int32_t d) {
    return book_month_of(d).substr(0, 3) + " " + rt::padl(std::to_string(rt::day_to_ymd(d).day), 2);
}

// The two digits here are the year, zero-filled: any day of April 2005 gives Apr 05.
std::string month_label(int32_t d) {
    return book_month_of(d).substr(0, 3) + " " + rt::padl(std::to_string(rt::day_to_ymd(d).year % 100), 2, '0');
}

// The year counts too, so April of two different years is not one month.
bool same_month(int32_t a, int32_t b) {
    const auto x = rt::day_to_ymd(a), y = rt::day_to_ymd(b);
    return x.year == y.year && x.month == y.month;
}

// A book's blocks and column conditions are stored texts (the restricted set).
Value compiled(const std::string& text, const std::string& book) {
    rt::CompileOptions options;
    options.stored = rt::stored_origin("day book " + rt::alltrim(book));
    return rt::macro(text, options);
}

// The result can be empty when the table does not open, so callers test it before use.
rt::Ref<DBFSERVER> shared(const rt::Symbol& cls, const core::Order& order) {
    return core::open_table(cls, {.shared = true, .readonly = true, .order = order});
}

// A table's field found once a run by its position: a character field's
// text read where the record holds it, a date's day and a number's value
// without a value made. A field of another type, or of a table that is not
// open or no longer has the area it had (a book's code block may close it),
// is read by name as before.
class InPlace {
public:
    // Keeps a reference to the table, which must outlive this object, and notes the area open at
    // this moment. field_pos counts from 1 and gives 0 for no field, hence the step back by one
    // into the field list and the zero type when there is nothing to read in place.
    InPlace(DBFSERVER& t, rt::Symbol field) : table_(t), field_(field), area_(t.area()) {
        pos_ = area_ ? t.field_pos(Value(field)) : 0;
        type_ = pos_ ? area_->table().fields()[pos_ - 1].type : '\0';
    }
    // Valid until the table moves.
    std::string_view text() {
        if (type_ == 'C' && in_place()) return area_->field_bytes(pos_);
        // The text read by name needs an owner while the caller holds a view of it. room_ is that
        // owner, so a second call on the same object can replace what the first one returned.
        room_ = tables::field_text(table_, field_);
        return room_;
    }
    int32_t day() {
        if ((type_ == 'D' || type_ == 'T') && in_place()) return area_->field_day(pos_);
        return date_of(table_, field_);
    }
    double number() {
        // The area is tested ahead of the type, because a noted type and position mean nothing
        // once the table has another area.
        if (!in_place()) return number_of(table_, field_);
        switch (type_) {
            case 'N':
            case 'F':
            case 'I':
            case 'B':
            case 'Y':
                return area_->field_number(pos_);
            // A field that was not found has type zero and ends here as well, so it too is read by
            // name.
            default:
                return number_of(table_, field_);
        }
    }

private:
    // Asked at each read and not just once, since a code block may run between two reads.
    bool in_place() const { return area_ && table_.area() == area_; }
    DBFSERVER& table_;
    rt::Symbol field_;
    dbf::WorkArea* area_;
    size_t pos_ = 0;
    char type_ = '\0';
    std::string room_;
};

// The last date's cell text, made again only when the date changes (a day's
// vouchers follow one another).
class DateCells {
public:
    // The reference leads to the one stored text, which the next different date overwrites.
    const std::string& of(int32_t d) {
        if (!made_ || d != day_) {
            text_ = date_cell(d);
            day_ = d;
            made_ = true;
        }
        return text_;
    }

private:
    bool made_ = false;
    int32_t day_ = 0;
    std::string text_;
};

// What START needs of an account. The defaults, blank texts and schedule 0, also stand for a code
// that has no account record.
struct Account {
    std::string name, station;
    double schedule = 0;
};

// One printed row of a voucher. Its amount can be the sum of several ledger lines, while account,
// narration and reference are those of the first.
struct Listed {
    std::string account;
    double amount = 0;
    std::string narration, ref;
};

// Net amounts kept in two heaps, so that a detailed book can total its bracketed amounts on a line
// of their own; the daily and monthly forms print both() instead.
struct Split {
    double plain = 0, bracketed = 0;
    double both() const { return plain + bracketed; }
};

}  // namespace multicolumn_cpp

using namespace multicolumn_cpp;

// ---- BK_PRINTCOLLINK ---------------------------------------------------------------------------

bool BK_PRINTCOLLINK::UPDATEVARS(rt::Args a) {
    // The arguments are read by position, so this order must match the list that
    // MULTICOLUMNREPORT::take builds.
    MBKISNO = rt::string_or_empty(a[0]);
    MBKNAME = centred(rt::string_or_empty(a[1]), 30);
    MBKTYPE = rt::string_or_empty(a[2]);
    MBKLINK = rt::alltrim(rt::string_or_empty(a[3]));
    // Trimming can take off a closing blank, and an odd length gets one back. A series of one
    // letter thus has length 2, which is the length START tests for when it decides whether to
    // print the voucher number without its series.
    if (MBKLINK.size() % 2 == 1) MBKLINK += ' ';
    MBKDRAMT = rt::string_or_empty(a[4]);
    MBKCRAMT = rt::string_or_empty(a[5]);
    LINCLUDEOTHERS = rt::is_true(a[6]);
    LASKQUESTION = rt::is_true(a[7]);
    OBOOKREPORT = a[8];
    return true;
}

// A width that is not a number counts as 0, which leaves the caption whole in the first element
// and the second one empty.
rt::Array BK_PRINTCOLLINK::CAPTIONSTRARR(const Value& caption, const Value& width) {
    const auto l = accounts::daybooks::caption_lines(rt::string_or_empty(caption),
                                                     width.is_number() ? static_cast<int>(width.number_value()) : 0);
    return rt::Array{Value(l[0]), Value(l[1])};
}

// The declared column keeps bare character pointers into texts_. Those strings must neither move
// when more are pushed, since c is used after the second push, nor go away while decl_ is in use.
void BK_PRINTCOLLINK::add_column(rt::NameConstant name, const std::string& heading, const std::string& heading2,
                                 int width, bool printable, int alignment, rt::Symbol made) {
    texts_.push_back(heading + ";" + heading2);
    const char* c = texts_.back().c_str();
    texts_.push_back(std::to_string(width));
    const core::SpecDecl s{&names::core::cls::CHARACTERFS, texts_.back().c_str()};
    reports::ColumnDecl column{name, c, s, width, nullptr, false, reports::ColumnKind::Plain, alignment, printable};
    // Fixed columns bring a name constant; the book's own columns pass a null one and are known by
    // this made name.
    column.made_name = made;
    decl_.columns.push_back(column);
}

// Builds the declaration afresh on each call. Columns that the layout or the mode leaves out are
// still added, marked not printable, so START can write to its stored positions without asking
// which of them exist.
bool BK_PRINTCOLLINK::DEFINECOLUMNS() {
    // Emptied before texts_, because the old columns point into those strings.
    decl_ = reports::ReportDecl{"", {}, true, false, false};
    texts_.clear();
    ABKCOLUMNS.clear();
    LSCHEDULEBOOK = false;
    rt::Array layout;
    // If the table does not open, the layout stays empty and the flags below read as false.
    if (rt::Ref<DBFSERVER> books = shared(names::tables_accounts::cls::BKTYPE(), names::BKTYPE::Tag::BK_SR())) {
        static_cast<BKTYPE&>(*books).BKTYPECOLINFO(Value(MBKISNO), &layout);
        books->CLOSE();
    }
    // The layout in the order BKTYPECOLINFO gives it.
    const bool prn_date = flag_at(layout, 1), prn_vno = flag_at(layout, 2), prn_refno = flag_at(layout, 3),
               prn_dref = flag_at(layout, 4), prn_acnm = flag_at(layout, 6), prn_acst = flag_at(layout, 7),
               prn_part = flag_at(layout, 8), prn_net = flag_at(layout, 9), net_fl = flag_at(layout, 10),
               prn_refdt = flag_at(layout, 21), part_fl = flag_at(layout, 22);
    const std::string dref_cd = text_at(layout, 5), net_cd = text_at(layout, 12), dt_cd = text_at(layout, 13),
                      vno_cd = text_at(layout, 14), ref_cd = text_at(layout, 16), ac_cd = text_at(layout, 17),
                      st_cd = text_at(layout, 18), part_cd = text_at(layout, 19), refdt_cd = text_at(layout, 20);
    // The lower limits, 1 here and 3 for the net amount, cover a width that is missing or zero in
    // the layout.
    const int station_width = std::max(number_at(layout, 15), 1);
    net_width_ = std::max(number_at(layout, 11), 3);
    LPRNPART = prn_part;
    LPRNNET = prn_net;
    LPRNACNAME = prn_acnm;
    LPRNSTATION = prn_acst;
    LPARTSEPARATE = part_fl;
    LNETINBRACKETS = net_fl;
    // The block texts are trimmed so that START can tell by empty() whether there is a block to
    // run.
    CPREBLOCK = rt::alltrim(text_at(layout, 23));
    CENDBLOCK = rt::alltrim(text_at(layout, 24));
    CRECBLOCK = rt::alltrim(text_at(layout, 25));

    // Mode 1 lists vouchers; the other modes print totals only, so the voucher columns below are
    // printable only in mode 1.
    const bool detail = MBKMODE == 1;
    // True when the narration has a column of its own, placed ahead of the account name; otherwise
    // its column is added after the station.
    const bool own_part = prn_part && part_fl;
    auto place = [&] { return decl_.columns.size(); };
    // Just one of the two own_part branches below sets this, so it holds a real position by the
    // time START uses it.
    part_ = kNone;
    date_ = place();
    date_printable_ = prn_date;
    add_column(&names::accounts::value::DATECOL, detail ? dt_cd : "Period", "", 7, prn_date, 1);
    vhno_ = place();
    add_column(&names::accounts::value::VHNOCOL, vno_cd, "", 9, detail && prn_vno, 1);
    refvhno_ = place();
    add_column(&names::accounts::value::REFVHNOCOL, ref_cd, "", 10, detail && prn_refno, 1);
    refdt_ = place();
    add_column(&names::accounts::value::REFDTCOL, refdt_cd, "", 7, detail && prn_refdt, 1);
    if (own_part) {
        part_ = place();
        add_column(&names::accounts::value::PARTCOL, part_cd, "", 38, detail, 1);
    }
    dref_ = place();
    add_column(&names::accounts::value::DREFNOCOL, dref_cd, "", 10, detail && prn_dref, 1);
    acname_ = place();
    // The name gives up 10 characters when a station or a separate narration is laid out beside
    // it. Narration that goes under the name is wrapped to this same width.
    const int acname_width = prn_acst ? 30 : own_part ? 30 : 40;
    add_column(&names::accounts::value::ACNAMECOL, ac_cd, "", acname_width, detail && prn_acnm, 1);
    station_ = place();
    add_column(&names::accounts::value::STATIONCOL, st_cd, "", station_width, detail && prn_acst, 1);
    if (!own_part) {
        part_ = place();
        // Not printable when account names are shown, because START then puts the narration under
        // the name, in the name's column.
        add_column(&names::accounts::value::PARTCOL, part_cd, "", 38, detail && prn_part && !prn_acnm, 1);
    }
    net_ = place();
    const auto net_caption = accounts::daybooks::caption_lines(net_cd, net_width_);
    add_column(&names::accounts::value::NETAMTCOL, net_caption[0], net_caption[1], net_width_, prn_net, 2);
    NPARTWIDTH = own_part ? 40 : acname_width;

    if (rt::Ref<DBFSERVER> rows = shared(names::tables_accounts::cls::BKDETAIL(), names::BKDETAIL::Tag::BD_SR())) {
        const std::string book = rt::padr(MBKISNO, 2);
        for (rows->seek(Value(book), true); !rows->eof(); rows->skip(1)) {
            // The seek may land on another book's row when this one has none, and the walk runs on
            // past this book's last row, so each row is checked.
            if (tables::field_text(*rows, names::BKDETAIL::Fld::BDBKISNO()) != book) break;
            BookColumn c;
            c.type = rt::alltrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDTYPE()));
            c.account = rt::alltrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDACISNO()));
            c.schedule = number_of(*rows, names::BKDETAIL::Fld::BDSCISNO());
            const std::string cond = rt::alltrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDWCOND()));
            // A row with no account, schedule or condition has nothing to collect or show and gets
            // no column.
            if (c.account.empty() && c.schedule == 0 && cond.empty()) continue;
            c.dr_flag = rt::alltrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDDRFLAG()));
            c.cr_flag = rt::alltrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDCRFLAG()));
            c.heading = rt::rtrim(tables::field_text(*rows, names::BKDETAIL::Fld::BDCOLDESC()));
            c.width = std::max(static_cast<int>(number_of(*rows, names::BKDETAIL::Fld::BDCOLWIDTH())), 1);
            if (!cond.empty()) c.condition = compiled(cond, MBKISNO);
            // Without a condition the column holds amounts, shown by its two flags; with one it
            // holds the block's result as text.
            c.amount = c.condition.is_nil();
            // Taken before add_column, while the count still equals the index the new column is
            // about to get.
            c.column = place();
            // The engine's special row is the first column of the report.
            const auto cap = accounts::daybooks::caption_lines(c.heading, c.width);
            // Nine fixed columns come first, so the book's first column has index 9 and is named
            // Col11: one step for counting from 1 and one for the special column.
            add_column(nullptr, cap[0], cap[1], c.width, true, c.amount ? 2 : 1,
                       rt::Symbol("Col" + std::to_string(place() + 2)));
            // Each row can overwrite the answer, so the last one that decides it counts: S
            // followed by A leaves false. An R column with an account leaves it as it was. START
            // lists ledger lines that no column took only when this is false.
            if (c.type == "S" || (c.type == "R" && c.account.empty()))
                LSCHEDULEBOOK = true;
            else if (c.type == "A" || c.type == "C")
                LSCHEDULEBOOK = false;
            ABKCOLUMNS.push_back(c);
        }
        rows->CLOSE();
    }
    int width = 0;
    first_ = kNone;
    for (size_t i = 0; i < decl_.columns.size(); ++i)
        if (decl_.columns[i].printable) {
            // The extra 1 is the gap after each column. Widths 7, 9, 30 and 12 make 62, which fits
            // in 80; two more of 10 make 84, and the report is compressed.
            width += decl_.columns[i].width + 1;
            // The first printable column is where START writes the labels of its total rows.
            if (first_ == kNone) first_ = i;
        }
    decl_.compressed = width > 80;
    return true;
}

// Three nested loops follow months, dates and vouchers, and share the flag more, which says
// whether the ledger stands on a line still to be printed. Vouchers are read the same way in each
// mode; the mode decides which rows are sent out. Returns false if one of the tables does not
// open.
bool BK_PRINTCOLLINK::START(reports::Rows& rows) {
    TBWINREPORT& report = rows.report();
    DATEFROM = report.DATEFROM;
    DATEUPTO = report.DATEUPTO;
    // With no printable column, first_ is no index at all, and writing a label through it would go
    // outside the row.
    if (first_ == kNone) return rt::is_true(rt::send(report, names::TBWINREPORT::Msg::STOPREPORT()));
    // A bound that is not a date becomes 0; for the upper bound this means that the walk has no
    // last date.
    const int32_t from = DATEFROM.is_date() ? DATEFROM.date_value() : 0;
    const int32_t upto = DATEUPTO.is_date() ? DATEUPTO.date_value() : 0;
    const double eps = util::epsilon();
    const bool detail = MBKMODE == 1, daily = MBKMODE == 2, monthly = MBKMODE == 3;
    const size_t ncols = decl_.columns.size();
    // Gives the net column flags like those of the other columns. With LNETINBRACKETS a net of
    // -500 prints plain and 500 in brackets; without it the two change places.
    const std::string net_dr = LNETINBRACKETS ? "Y" : "B", net_cr = LNETINBRACKETS ? "B" : "Y";

    rt::Ref<DBFSERVER> headers = shared(::names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    rt::Ref<DBFSERVER> accounts = shared(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    rt::Ref<DBFSERVER> ledger = shared(::names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DV());
    // Closes the tables on every way out, including the early return and an exception from a code
    // block. It is declared after the three references, so it runs before they are released.
    struct Close {
        std::vector<rt::Ref<DBFSERVER>*> t;
        ~Close() {
            for (auto* x : t) tables::close_table(*x);
        }
    } close{{&headers, &accounts, &ledger}};
    if (!headers || !accounts || !ledger) return false;
    // The book's code blocks reach the tables by these names.
    rt::dyn::set(::names::accounts::var::VHTBL(), Value(headers));
    rt::dyn::set(::names::accounts::var::ACCTBL(), Value(accounts));
    rt::dyn::set(::names::accounts::var::GRTBL(), Value(ledger));

    using GL = names::GRLEDGER::Fld;
    // These are made once the tables are open, since each notes its table's area and field
    // position now.
    InPlace gl_series(*ledger, GL::GLVTSERIES()), gl_number(*ledger, GL::GLVHNO()), gl_date(*ledger, GL::GLDATE()),
        gl_account(*ledger, GL::GLACISNO()), gl_amount(*ledger, GL::GLAMOUNT()), gl_ref(*ledger, GL::GLREFVNO());
    InPlace vh_ref(*headers, names::VHEADER::Fld::VHREFVNO()), vh_ref_date(*headers, names::VHEADER::Fld::VHREFDATE());
    InPlace ac_name(*accounts, names::ACCOUNT::Fld::ACPNAME()), ac_station(*accounts, names::ACCOUNT::Fld::ACSTATION()),
        ac_schedule(*accounts, names::ACCOUNT::Fld::ACSCISNO());

    // A series list of one series walks that series by date; a longer list
    // (or none) walks every series by date and keeps the listed ones.
    const bool one_series = !MBKLINK.empty() && MBKLINK.size() <= 2;
    const std::string series_key = rt::padr(rt::alltrim(MBKLINK), 3);
    if (one_series) {
        ledger->lib_setorder(names::GRLEDGER::Tag::GL_DT());
        // In this order the key is the series, padded to 3, then the date: JV from 1 April 2005 is
        // sought as JV, a blank and 20050401. If that day has no line, the walk begins at the next
        // one in order.
        ledger->seek(Value(series_key + rt::dtos(from)), true);
    } else {
        // The order the ledger was opened with begins with the date, so the date alone is enough
        // to find the start.
        ledger->seek(Value(rt::dtos(from)), true);
    }
    auto listed_series = [&](std::string_view s) { return MBKLINK.empty() || one_series || rt::at(s, MBKLINK) > 0; };
    // Skips to the next line of the book; false once the walk is over.
    auto on_book = [&]() {
        for (; !ledger->eof(); ledger->skip(1)) {
            // When CONTINUED goes false the walk ends as it would at the end of the book, and the
            // totals gathered so far are still printed.
            if (!report.CONTINUED) return false;
            const std::string_view series = gl_series.text();
            // Lines come sorted by series and then date, so the first one of another series, or
            // past the last date, means that nothing more can follow.
            if (one_series && series != series_key) return false;
            if (upto && gl_date.day() > upto) return false;
            if (listed_series(series)) return true;
        }
        return false;
    };

    // Each account is sought once a run: a book names the same accounts on
    // many lines.
    std::unordered_map<std::string, Account> known;
    // A code without an account is remembered as well, with a blank name, so it is not sought
    // again. The returned reference stays good as the map grows, because unordered_map does not
    // move its elements.
    auto account_of = [&](const std::string& code) -> const Account& {
        auto it = known.find(code);
        if (it != known.end()) return it->second;
        Account a;
        if (accounts->seek(Value(rt::padr(code, 7)), false)) {
            a.name = rt::rtrim(ac_name.text());
            a.station = rt::rtrim(ac_station.text());
            a.schedule = ac_schedule.number();
        }
        return known.emplace(code, a).first->second;
    };

    MBKNAME = centred(MBKNAME, 30);
    // Runs once, before the first row. The ledger already stands on its first line and the block
    // reaches that same table, so a block that moves it moves the walk.
    if (!CPREBLOCK.empty()) rt::eval(compiled(CPREBLOCK, MBKISNO), {Value(MBKNAME), Value(MBKISNO)});

    // One nil value for each declared column, printable or not, so the stored positions fit.
    auto row = [&] { return std::vector<Value>(ncols); };
    // The member pointer chooses which of a column's totals to print: day, month or grand.
    // Condition columns stay nil in total rows.
    auto put_columns = [&](std::vector<Value>& r, double BookColumn::*which) {
        for (const BookColumn& c : ABKCOLUMNS)
            if (c.amount)
                r[c.column] = Value(accounts::daybooks::amount_text(c.*which, c.width, c.dr_flag, c.cr_flag, true));
    };
    // Unlike the book's columns, the net prints a zero as a number and not as dashes.
    auto net_text = [&](double v) {
        return Value(accounts::daybooks::amount_text(v, net_width_, net_dr, net_cr, false));
    };
    auto rule = [&] { rt::send(report, names::TBWINREPORT::Msg::QOUTHZLINE()); };
    // When the whole range lies in one month, the month total is also the total of the report, so
    // the closing total and some of the rules are dropped.
    const bool range_in_one_month = same_month(from, upto);
    // Two caches, because voucher and reference dates take turns within a row, and a single one
    // would be made again at nearly each call.
    DateCells day_cells, ref_cells;

    Split grand;
    int32_t last_date = from;
    bool more = on_book();
    while (more) {
        const std::string month = book_month_of(gl_date.day());
        Split month_total;
        // Only the month figures are cleared here, and the day figures further down. The grand
        // figures are not reset in this method: they start with the columns that DEFINECOLUMNS
        // makes.
        for (BookColumn& c : ABKCOLUMNS) c.month = 0;
        while (more && book_month_of(gl_date.day()) == month) {
            const int32_t day = gl_date.day();
            // Kept for the month's label: when that is printed, the ledger has already moved on to
            // the next month's line.
            last_date = day;
            Split day_total;
            for (BookColumn& c : ABKCOLUMNS) c.day = 0;
            while (more && gl_date.day() == day) {
                if (MPAGEBREAK && report.LINECOUNT == 0)
                    rt::send(report, names::TBWINREPORT::Msg::PRINTHEADING(), {Value(true)});
                // Copied out of the record, because the loop below moves the ledger and compares
                // each new line with them.
                const std::string series(gl_series.text()), number(gl_number.text());
                std::string ref_no;
                int32_t ref_date = 0;
                // Without a header the reference number stays blank and the reference date 0, and
                // both cells print empty.
                if (headers->seek(Value(series + number), false)) {
                    ref_no = rt::rtrim(vh_ref.text());
                    ref_date = vh_ref_date.day();
                }
                for (BookColumn& c : ABKCOLUMNS) c.voucher = Value(0.0);
                // Runs after the columns are cleared and before any line of the voucher is read,
                // so the column conditions can use what this block has stored. It runs for each
                // voucher, even one that no column takes.
                if (!CRECBLOCK.empty()) rt::eval(compiled(CRECBLOCK, MBKISNO), {Value(series), Value(number)});
                std::vector<Listed> listed;
                bool taken_any = false;
                // Takes in the whole voucher, which works because the order keeps the lines of one
                // series and number together.
                for (; !ledger->eof() && gl_series.text() == series && gl_number.text() == number; ledger->skip(1)) {
                    const std::string code(gl_account.text());
                    const std::string_view trimmed_code = rt::rtrim_view(code);
                    const double amount = gl_amount.number();
                    const Account& acc = account_of(code);
                    const BookColumn* last_taker = nullptr;
                    for (BookColumn& c : ABKCOLUMNS) {
                        if (c.type == "C") {
                            // The block runs on each line and the last result stays. This does not
                            // count as taking the line, so C columns alone do not bring a voucher
                            // into print.
                            c.voucher = rt::eval(c.condition);
                            continue;
                        }
                        // A and R columns that name an account match by its code; the rest match
                        // by the schedule the account belongs to.
                        const bool matches = ((c.type == "A" || c.type == "R") && !c.account.empty())
                                                 ? c.account == trimmed_code
                                                 : c.schedule == acc.schedule;
                        // Only N on the line's own side refuses it. A flag that is not Y, B or N
                        // still adds the amount, though amount_text prints blanks for it.
                        if (!matches || (amount < 0 ? c.dr_flag : c.cr_flag) == "N") continue;
                        // An R column adds up the number at the start of the line's reference and
                        // not the amount: 12 BAGS counts as 12, and a text without a leading
                        // number as 0.
                        const double add = c.type == "R" ? std::atof(rt::alltrim(gl_ref.text()).c_str()) : amount;
                        c.voucher = Value((c.voucher.is_number() ? c.voucher.number_value() : 0) + add);
                        // Several columns may take the same line; the last of them decides below
                        // whether the line is listed.
                        last_taker = &c;
                        taken_any = true;
                    }
                    // A line's narration and reference are read only when it
                    // is listed: a line that joins the first one adds its
                    // amount alone, and its narration (a seek in the narration
                    // store, two when it falls back to the voucher's) would
                    // never print.
                    auto list_line = [&] {
                        listed.push_back(
                            {code, amount, static_cast<GRLEDGER&>(*ledger).GLNARRATION(), rt::rtrim(gl_ref.text())});
                    };
                    if (last_taker) {
                        const bool by_name = LPRNACNAME && (last_taker->type == "S" ||
                                                            (last_taker->type == "R" && last_taker->schedule != 0));
                        const bool by_book = (last_taker->type == "S" || last_taker->type == "A") && LSCHEDULEBOOK;
                        // A line that a column took is listed only as the voucher's first row, and
                        // only when its account tells the reader something: in a schedule column
                        // with names shown, or in a schedule book.
                        if (listed.empty() && (by_name || by_book)) list_line();
                    } else if (!LSCHEDULEBOOK) {
                        // These are the other side of the voucher. If an account column takes
                        // -1000 and lines of 600 and 400 remain, the book prints two rows when
                        // names and other accounts are both wanted, and otherwise one row of 1000
                        // under the first account.
                        if ((LPRNACNAME && LINCLUDEOTHERS) || listed.empty())
                            list_line();
                        else
                            listed.front().amount += amount;
                    }
                }
                // Moves on before anything is printed, and before the continue below, which would
                // otherwise test an outdated flag. From here on the ledger no longer stands on
                // this voucher, so the rows use the copies taken above.
                more = on_book();
                if (!taken_any) continue;
                // The columns took something but no line was listed, so a blank row with a net of
                // 0 is made to carry the column amounts.
                if (listed.empty()) listed.push_back({});
                const size_t k = listed.size();
                for (size_t j = 0; j < k; ++j) {
                    const Listed& l = listed[j];
                    std::vector<Value> r = row();
                    if (detail) {
                        // Date, numbers and reference date appear on the voucher's first row only.
                        if (j == 0) {
                            r[date_] = Value(day_cells.of(day));
                            // With a single series the number stands alone. Otherwise the series
                            // comes first, with the last six characters of the number: 00001234 in
                            // series JV prints as JV 001234, which fills the column's 9 places.
                            r[vhno_] = Value(MBKLINK.size() == 2
                                                 ? number
                                                 : series + number.substr(number.size() > 6 ? number.size() - 6 : 0));
                            r[refvhno_] = Value(ref_no);
                            r[refdt_] = Value(ref_cells.of(ref_date));
                        }
                        r[part_] = Value(rt::rtrim(rt::memoline(l.narration, NPARTWIDTH, 1)));
                        r[dref_] = Value(l.ref);
                        if (LPRNACNAME) {
                            const Account& a = account_of(l.account);
                            r[acname_] = Value(a.name);
                            r[station_] = Value(a.station);
                        }
                        r[net_] = net_text(l.amount);
                    }
                    // Only a voucher of several rows has its amounts split, by the sign that puts
                    // them in brackets. Rows of 600 and -100 with LNETINBRACKETS off give 600
                    // plain and -100 bracketed; a single row goes to plain whatever its sign.
                    const bool bracketed =
                        k > 1 && ((l.amount > 0 && LNETINBRACKETS) || (l.amount < 0 && !LNETINBRACKETS));
                    for (Split* s : {&day_total, &month_total, &grand})
                        (bracketed ? s->bracketed : s->plain) += l.amount;
                    // The columns belong to the voucher as a whole, so they are printed and added
                    // to the totals once, on its last row. Doing this on each row would count them
                    // k times.
                    if (j + 1 == k) {
                        for (BookColumn& c : ABKCOLUMNS) {
                            if (detail) {
                                if (c.amount)
                                    r[c.column] = Value(accounts::daybooks::amount_text(
                                        c.voucher.is_number() ? c.voucher.number_value() : 0, c.width, c.dr_flag,
                                        c.cr_flag, true));
                                else
                                    r[c.column] = Value(rt::padr(rt::string_or_text(c.voucher), c.width));
                            }
                            // Results of C columns stay out of the totals even when they are
                            // numbers.
                            if (c.type != "C" && c.voucher.is_number()) {
                                c.grand += c.voucher.number_value();
                                c.month += c.voucher.number_value();
                                c.day += c.voucher.number_value();
                            }
                        }
                    }
                    // The daily and monthly forms need only the sums made above and print no
                    // voucher rows.
                    if (!detail) continue;
                    rows.add(r);
                    if (LPRNPART) {
                        const int64_t n = rt::mlcount(l.narration, NPARTWIDTH);
                        const size_t into = LPARTSEPARATE || !LPRNACNAME ? part_ : acname_;
                        for (int64_t line = (!LPARTSEPARATE && LPRNACNAME) ? 1 : 2; line <= n; ++line) {
                            const std::string t = rt::rtrim(rt::memoline(l.narration, NPARTWIDTH, line));
                            // Blank lines inside a narration take no row on the page.
                            if (rt::alltrim(t).empty()) continue;
                            std::vector<Value> nr = row();
                            nr[into] = Value(t);
                            rows.add(nr);
                        }
                    }
                }
            }
            // End of a date.
            if (daily && std::fabs(day_total.both()) > eps) {
                // A date whose net comes to zero within eps gets no row here, but its amounts
                // still count towards the month.
                std::vector<Value> r = row();
                r[date_] = Value(day_label(day));
                r[net_] = net_text(day_total.both());
                put_columns(r, &BookColumn::day);
                rows.add(r);
            } else if (detail && MPAGEBREAK) {
                rule();
                // The test asks for the grand figure, so once a bracketed amount has turned up in
                // the run, later dates show this line too.
                if (grand.bracketed != 0 && LPRNNET) {
                    std::vector<Value> r = row();
                    r[first_] = Value("Total");
                    r[net_] = net_text(day_total.bracketed);
                    rows.add(r);
                }
                if (day_total.plain != 0) {
                    std::vector<Value> r = row();
                    r[net_] = net_text(day_total.plain);
                    put_columns(r, &BookColumn::day);
                    rows.add(r);
                    if (!range_in_one_month) rule();
                    rt::send(report, names::TBWINREPORT::Msg::PAGEBREAK());
                }
            }
        }
        // End of a month.
        const std::string label = month_label(last_date);
        if (detail && !MPAGEBREAK) {
            // Month totals in the detailed form are printed only when dates run on from page to
            // page; with a page for each date, the day totals close the page.
            rule();
            if (grand.bracketed != 0 && LPRNNET) {
                std::vector<Value> r = row();
                r[first_] = Value("Total");
                r[net_] = net_text(month_total.bracketed);
                rows.add(r);
            }
            std::vector<Value> r = row();
            r[first_] = Value(label);
            // Plain amounts only, since the bracketed ones have just had their own row.
            r[net_] = net_text(month_total.plain);
            put_columns(r, &BookColumn::month);
            rows.add(r);
            if (!range_in_one_month) rule();
        } else if (!detail) {
            // Sets the month's total off from the daily rows above it. In the monthly form the
            // rows follow one another without rules until the closing total.
            if (daily) rule();
            std::vector<Value> r = row();
            r[first_] = Value(label);
            r[net_] = net_text(month_total.both());
            put_columns(r, &BookColumn::month);
            rows.add(r);
            if (daily && !range_in_one_month) rule();
        }
    }
    // End of the walk.
    if (!MPAGEBREAK && !range_in_one_month) {
        // This closing total is left out with a page for each date, and for a range inside one
        // month, whose month total would only be repeated.
        if (monthly) rule();
        if (detail && grand.bracketed != 0 && LPRNNET) {
            std::vector<Value> r = row();
            r[first_] = Value("Grand");
            r[net_] = net_text(grand.bracketed);
            rows.add(r);
        }
        std::vector<Value> r = row();
        r[first_] = Value("Total");
        // The detailed form gave the bracketed sum a row of its own; the other forms have no such
        // row and print the two together.
        r[net_] = net_text(detail ? grand.plain : grand.both());
        put_columns(r, &BookColumn::grand);
        rows.add(r);
    }
    rule();
    // Gets the same arguments as the opening block and runs after the last row. The tables are
    // still open, because close does its work as the method returns.
    if (!CENDBLOCK.empty()) rt::eval(compiled(CENDBLOCK, MBKISNO), {Value(MBKNAME), Value(MBKISNO)});
    return true;
}

const rt::Class& BK_PRINTCOLLINK::static_class() {
    using W = BK_PRINTCOLLINK;
    static const rt::Class& c = rt::ClassDef<W>("BK_PRINTCOLLINK")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- MULTICOLUMNREPORT ----------------------------------------------------------------------------

BK_PRINTCOLLINK* MULTICOLUMNREPORT::worker() const {
    // Null until take has made the worker, so the callers below test the result.
    return BK_PRINTCOLLINK_.is_object() ? dynamic_cast<BK_PRINTCOLLINK*>(BK_PRINTCOLLINK_.object_value()) : nullptr;
}

void MULTICOLUMNREPORT::take(const accounts::daybooks::MultiColumnRequest& q) {
    // One worker serves repeated requests; UPDATEVARS overwrites the settings of the last one.
    if (!worker()) BK_PRINTCOLLINK_ = rt::create(::names::accounts_daybooks::cls::BK_PRINTCOLLINK());
    BK_PRINTCOLLINK* w = worker();
    if (!w) return;
    w->UPDATEVARS({Value(q.code), Value(q.name), Value(q.type), Value(q.series), Value(q.debit_heading),
                   Value(q.credit_heading), Value(q.include_others), Value(q.own_window), Value(this)});
    // A form outside 1 to 3 leaves the mode as it was.
    if (q.form >= 1 && q.form <= 3) w->MBKMODE = q.form;
    // Worked out after the mode, which it reads. A page for each date makes sense only in the
    // voucher list, and in the other modes a true value would make START drop its closing total.
    w->MPAGEBREAK = w->MBKMODE == 1 && q.page_break;
    DATEFROM = q.from;
    DATEUPTO = q.upto;
}

const reports::ReportDecl* MULTICOLUMNREPORT::declared_report() const {
    // The address is that of the worker's own declaration, so it is good only as long as the
    // worker is, and its contents change when DEFINECOLUMNS runs again.
    BK_PRINTCOLLINK* w = worker();
    return w ? &w->declared() : nullptr;
}

Value MULTICOLUMNREPORT::DEFINECOLUMNS(rt::Args a) {
    // The worker goes first, so its columns are ready when the base method runs.
    if (BK_PRINTCOLLINK* w = worker()) w->DEFINECOLUMNS();
    return TBWINREPORT::DEFINECOLUMNS(a);
}

Value MULTICOLUMNREPORT::START(rt::Args a) {
    BK_PRINTCOLLINK* w = worker();
    if (!w) return Value(false);
    // What the book's code blocks keep during the run, gone after it.
    rt::dyn::PrivateFrame run_variables;
    namespace var = names::accounts::var;
    // Declared before the report starts, so that the table names the worker sets later belong to
    // this frame and go with it. The frame lasts until this method returns.
    for (const rt::Symbol& name :
         {var::CARGO1(), var::CARGO2(), var::CARGO3(), var::CARGO4(), var::CARGO5(), var::CARGO6(), var::CARGO7(),
          var::CARGO8(), var::CARGO9(), var::CARGO10(), var::VHTBL(), var::ACCTBL(), var::GRTBL()})
        run_variables.declare(name);
    LPRINTLINE = false;
    const auto shown = [](const Value& d) { return d.is_date() ? rt::dtoc(d.date_value()) : std::string(); };
    // The name was centred to 30 characters and is trimmed again here. A bound that is not a date
    // leaves its place in the title empty.
    REPONAME = rt::alltrim(w->MBKNAME) + " (From " + shown(DATEFROM) + " Upto " + shown(DATEUPTO) + ")";
    reports::start(*this, w->declared());
    return Value(true);
}

void MULTICOLUMNREPORT::produce(reports::Rows& rows) {
    // The worker's result is not passed on: if a table does not open, the report simply gets no
    // rows.
    if (BK_PRINTCOLLINK* w = worker()) w->START(rows);
}

const rt::Class& MULTICOLUMNREPORT::static_class() {
    using R = MULTICOLUMNREPORT;
    static const rt::Class& c =
        rt::ClassDef<R>("MULTICOLUMNREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
