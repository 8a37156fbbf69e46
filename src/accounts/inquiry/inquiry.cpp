/*
 * Walks the ledger for the lines a Query lets through and makes of them totals, a list in date
 * order, month totals or the flow by contra account; daily balances go by account code and dates
 * alone. INQUIRETRANFILTERCONDITION tests a line by terms that term_block_text writes and that are
 * compiled once per text. for_each_line opens its own ledger, narrows the walk by account and
 * date, and hands the passing lines to a callback. A callback may move the ledger but has to
 * return it to its line and order, as the walk skips on from there. Amounts are signed, below zero
 * a debit.
 */
#include "accounts/inquiry/inquiry.h"

#include <algorithm>
#include <cmath>

#include "accounts/names.fn.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/words.h"

using rt::Value;

namespace accounts::inquiry {

namespace inquiry_cpp {

double number_of(DBFSERVER& t, rt::Symbol field) {
    Value v = t.get(field);
    return v.is_number() ? v.number_value() : 0.0;
}

int32_t date_of(DBFSERVER& t, rt::Symbol field) { return rt::date_or_zero(t.get(field)); }

// A voucher number that starts with a character after a blank: opening
// bills and blank numbers are left out of the balances and flows.
bool numbered(const std::string& vhno) { return !vhno.empty() && static_cast<unsigned char>(vhno[0]) > ' '; }

int area_of(DBFSERVER& s) {
    return s.area() ? s.area()->number() : 0;
}

std::string pic(double v, const char* picture) { return rt::transform(Value(v), picture); }

// The value as its text under the picture, read back: what the footers add.
double shown(double v) { return tables::accounts::round2(v); }

// Gives a handle of its own at each call, so a walk does not move the ledger that the condition
// holds. It can come back empty; callers test it and close it.
rt::Ref<GRLEDGER> open_ledger() {
    return rt::ref_cast<GRLEDGER>(
        core::open_table(names::tables_accounts::cls::GRLEDGER(), {.shared = true, .readonly = true}));
}

rt::Ref<DBFSERVER> open_read(const rt::Symbol& cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = core::open_table(cls, {.shared = true, .readonly = true});
    if (t) t->lib_setorder(order.value());
    return t;
}

// A lower bound on the first value: lines before it cannot pass.
bool lower_bound(const std::string& op) {
    const std::string o = rt::alltrim(op);
    return o == ">=" || o == "==" || o == ">" || o == "=" || o == "$";
}
bool upper_bound(const std::string& op) {
    const std::string o = rt::alltrim(op);
    return o == "<=" || o == "==" || o == "<" || o == "=" || o == "$";
}

// An account code as the ledger keeps it (seven places), empty for all.
std::string code_key(const std::string& code) {
    if (rt::alltrim(code).empty()) return {};
    return code.size() < 7 ? rt::padr(code, 7) : code;
}

}  // namespace inquiry_cpp

using namespace inquiry_cpp;

// Writes the source of a block that takes the value as V and the narration area as A. For op "<="
// and type D the term is (field<=V). For "!$" and type C it is ( .NOT. (V $ field)): the "!"
// becomes a blank and the negation goes round the whole term, which also covers "!=". An unknown
// type gives an empty text, which EVALONEFIELD takes as no condition.
std::string term_block_text(const std::string& op_in, const std::string& field, char type) {
    const std::string op = rt::alltrim(op_in);
    const bool negated = op.find('!') != std::string::npos;
    const bool contains = op.find('$') != std::string::npos;
    std::string shown_op = op;
    for (char& c : shown_op)
        if (c == '!') c = ' ';
    std::string term;
    switch (type) {
        case 'C':
            term = contains ? "(V" + shown_op + " " + field + ")" : "(" + field + shown_op + "V)";
            break;
        case 'N':
        case 'D':
        case 'L':
            // Numbers, dates and logicals cannot contain one another, so "contains" is read as
            // equality for them.
            if (contains) shown_op = negated ? " =" : "=";
            term = "(" + field + shown_op + "V)";
            break;
        default:
            return {};
    }
    if (negated) term = "( .NOT. " + term + ")";
    return "{|V,A| " + term + "}";
}

INQUIRETRANFILTERCONDITION::INQUIRETRANFILTERCONDITION(std::string account, GRLEDGER& ledger, Source source)
    : MACISNO(code_key(account)), OGRLEDGER(&ledger), source_(std::move(source)) {
    ledger.GLNARRATIONOPEN(Value(), Value(), Value(false));
}

bool INQUIRETRANFILTERCONDITION::EVALONEFIELD(const std::string& op, const Value& value, const std::string& field,
                                              char type) {
    // An edit left empty sets no condition. This is why EVAL can name every field of the query
    // without asking which ones were filled in.
    if (value.is_empty()) return true;
    const std::string text = term_block_text(op, field, type);
    if (text.empty()) return true;
    // The text holds operator and field but never the value, which is passed in as V. A new date
    // or amount therefore reuses the compiled block; a new operator makes another entry.
    auto it = compiled_.find(text);
    if (it == compiled_.end()) it = compiled_.emplace(text, rt::compile(text)).first;
    return rt::is_true(it->second->eval({value, Value(alias_)}));
}

bool INQUIRETRANFILTERCONDITION::EVAL(DBFSERVER* on) {
    core::TableOf<GRLEDGER>& line = on ? *on : static_cast<DBFSERVER&>(*OGRLEDGER);
    ++asked_;
    alias_ = rt::string_or_empty(rt::access(OGRLEDGER->GLNARTBL, dbf::msg::ALIAS()));
    // The account is compared before the query is fetched, so lines of other accounts cost neither
    // a call of source_ nor a block.
    if (!MACISNO.empty() && tables::field_text(line, names::GRLEDGER::Fld::GLACISNO()) != MACISNO) return false;
    const Query q = source_();
    const int n = area_of(line);
    // The terms name their fields through _FIELD, which means the selected area, so the line's own
    // area has to be selected while they run. Without an area number the current selection stays.
    dbf::SelectScope selected(n > 0 ? n : dbf::Areas::current().selected());
    static const std::string kDate = "_FIELD->GLDATE", kSeries = "_FIELD->GLVTSERIES", kNumber = "_FIELD->GLVHNO",
                             kRef = "Upper(Alltrim(_FIELD->GLREFVNO))",
                             kDebit = "_FIELD->Glamount<0  .and. abs(_FIELD->GLAMOUNT)",
                             kCredit = "_FIELD->Glamount>=0  .and. _FIELD->GLAMOUNT",
                             kNarration =
                                 "Upper(AllTrim(GetNarration(A,_FIELD->GLVTSERIES,_FIELD->GLVHNO,_FIELD->GLISNO)))";
    auto date = [](int32_t d) { return Value::date(d); };
    auto up = [](const std::string& s) { return Value(rt::upper(rt::alltrim(s))); };
    // The same two operators serve dates, series, numbers, references and amounts alike. The chain
    // stops at the first term that fails, and the narration stands last because it needs a lookup
    // for each line.
    return EVALONEFIELD(q.op1, date(q.date1), kDate, 'D') && EVALONEFIELD(q.op2, date(q.date2), kDate, 'D') &&
           EVALONEFIELD(q.op1, Value(q.vtype1), kSeries, 'C') && EVALONEFIELD(q.op2, Value(q.vtype2), kSeries, 'C') &&
           EVALONEFIELD(q.op1, Value(q.vno1), kNumber, 'C') && EVALONEFIELD(q.op2, Value(q.vno2), kNumber, 'C') &&
           EVALONEFIELD(q.op1, up(q.refvno1), kRef, 'C') && EVALONEFIELD(q.op2, up(q.refvno2), kRef, 'C') &&
           EVALONEFIELD(q.op1, Value(q.debit1), kDebit, 'N') && EVALONEFIELD(q.op2, Value(q.debit2), kDebit, 'N') &&
           EVALONEFIELD(q.op1, Value(q.credit1), kCredit, 'N') && EVALONEFIELD(q.op2, Value(q.credit2), kCredit, 'N') &&
           EVALONEFIELD(q.op_narration, up(q.narration), kNarration, 'C');
}

rt::Ref<rt::Block> INQUIRETRANFILTERCONDITION::filter_block() {
    // The block keeps a plain pointer to this condition, so the condition must outlive every
    // server that has the block as its filter. Called without an argument, EVAL tests the line on
    // which OGRLEDGER stands.
    return rt::make_block([this](rt::Args) { return Value(EVAL()); }, "{|| INQUIRETRANFILTERCONDITION:EVAL()}");
}

// Called by name from the narration term in EVAL, with the area's alias as A. A ledger object
// answers for itself; otherwise the alias is resolved to an area and its records are read
// directly. An area that is not open or lacks one of the four fields gives an empty text.
std::string GETNARRATION(const Value& area, const Value& series, const Value& number, const Value& item) {
    if (area.is_object())
        return rt::string_or_empty(
            rt::send(area, names::GRLEDGER::Msg::GETNARRATION(), {series, number, item, Value(true)}));
    const Value n = rt::call_function(names::accounts::fn::SELECT(), {area});
    const int no = n.is_number() ? static_cast<int>(n.number_value()) : 0;
    if (no <= 0) return {};
    dbf::SelectScope selected(no);
    dbf::WorkArea* w = dbf::Areas::current().selected_area();
    if (!w || !w->is_open()) return {};
    const size_t fs = w->field_pos(names::GLPART::Fld::GPVTSERIES()), fn = w->field_pos(names::GLPART::Fld::GPVHNO()),
                 fi = w->field_pos(names::GLPART::Fld::GPISNO()), fp = w->field_pos(names::GLPART::Fld::GPPART());
    if (!fs || !fn || !fi || !fp) return {};
    const std::string s = rt::string_or_empty(series), v = rt::string_or_empty(number);
    // Joins the parts stored under one series, number and item. The area's order has to keep these
    // together, as reading stops at the first record that differs in one of the three.
    auto collect = [&](const std::string& i) {
        std::string out;
        w->seek(Value(s + v + i), true);
        while (!w->eof() && rt::string_or_empty(w->get(fs)) == s && rt::string_or_empty(w->get(fn)) == v &&
               rt::string_or_empty(w->get(fi)) == i) {
            out += rt::string_or_empty(w->get(fp));
            w->skip(1);
        }
        return out;
    };
    std::string text = collect(rt::string_or_empty(item));
    // With nothing stored for the item itself, the text under a blank item of the same voucher is
    // used.
    if (text.empty()) text = collect("  ");
    return text;
}

void for_each_line(INQUIRETRANFILTERCONDITION& condition, const std::function<void(GRLEDGER&)>& each) {
    rt::Ref<GRLEDGER> l = open_ledger();
    if (!l) return;
    const Query q = condition.query();
    const std::string& account = condition.account();
    // The dates narrow the walk only where the operators allow it; EVAL still tests each line, so
    // a missing bound costs time but changes no result. Op1 ">=" with 1 April 2024 starts the walk
    // at key 20240401, after the account code if there is one.
    const int32_t first = lower_bound(q.op1) ? q.date1 : 0;
    const int32_t last = upper_bound(q.op2) ? q.date2 : 0;
    // Eight blanks sort before every written date, so the seek lands on the account's first line,
    // undated lines included.
    const std::string first_key = first ? rt::dtos(first) : std::string(8, ' ');
    if (!account.empty()) {
        l->lib_setorder(names::GRLEDGER::Tag::GL_AC());
        l->seek(Value(account + first_key), true);
    } else {
        l->lib_setorder(names::GRLEDGER::Tag::GL_DV());
        if (first)
            l->seek(Value(first_key), true);
        else
            l->go_top();
    }
    for (; !l->eof(); l->skip(1)) {
        if (!account.empty() && tables::field_text(*l, names::GRLEDGER::Fld::GLACISNO()) != account) break;
        // Both orders run by date here, GL_AC within the one account, so no later line can fall
        // back within the bound.
        if (last && date_of(*l, names::GRLEDGER::Fld::GLDATE()) > last) break;
        // Passes the ledger opened here; without it EVAL would test the line of the condition's
        // own ledger.
        if (!condition.EVAL(l.get())) continue;
        each(*l);
    }
    l->CLOSE();
}

namespace inquiry_cpp {

void count_line(Totals& t, GRLEDGER& l) {
    ++t.count;
    const double a = number_of(l, names::GRLEDGER::Fld::GLAMOUNT());
    if (a < 0)
        t.debit += -a;
    else
        t.credit += a;
}

void round_totals(Totals& t) {
    t.debit = shown(t.debit);
    t.credit = shown(t.credit);
}

}  // namespace inquiry_cpp

Totals query_totals(INQUIRETRANFILTERCONDITION& condition) {
    Totals t;
    for_each_line(condition, [&](GRLEDGER& l) { count_line(t, l); });
    round_totals(t);
    return t;
}

// The walk for one account follows GL_AC, so the lines are collected first and then sorted by
// date, series and number. records and rows stay parallel: entry n of both is the same line.
// Without a row function the rows are empty Values.
DatedLines lines_in_date_order(INQUIRETRANFILTERCONDITION& condition, const std::function<Value(GRLEDGER&)>& row) {
    struct Line {
        std::string key;
        long recno;
        Value row;
    };
    std::vector<Line> lines;
    DatedLines out;
    for_each_line(condition, [&](GRLEDGER& l) {
        count_line(out.totals, l);
        const int32_t d = date_of(l, names::GRLEDGER::Fld::GLDATE());
        // Eight blanks keep the key's length for an undated line and place it before the dated
        // ones.
        std::string key = d ? rt::dtos(d) : std::string(8, ' ');
        key += tables::field_text(l, names::GRLEDGER::Fld::GLVTSERIES());
        key += tables::field_text(l, names::GRLEDGER::Fld::GLVHNO());
        lines.push_back({std::move(key), l.recno(), row ? row(l) : Value()});
    });
    round_totals(out.totals);
    // Equal keys stand in record order in the date order's index as well.
    std::sort(lines.begin(), lines.end(),
              [](const Line& a, const Line& b) { return a.key != b.key ? a.key < b.key : a.recno < b.recno; });
    out.records.reserve(lines.size());
    out.rows.reserve(lines.size());
    for (Line& x : lines) {
        out.records.push_back(x.recno);
        out.rows.push_back(std::move(x.row));
    }
    return out;
}

View daily_balances(const std::string& code, int32_t from, int32_t upto, Side side) {
    using tables::accounts::paise, tables::accounts::rupees;
    View v;
    const std::string account = code_key(code);
    if (account.empty()) return v;
    // The balances run in paise: a day that brings the account to nothing
    // closes at 0.00 Cr and stands on neither side.
    long long running = 0;
    if (rt::Ref<DBFSERVER> a = open_read(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR())) {
        // An account that is not in the chart starts from zero.
        if (a->seek(Value(account), false)) running = paise(number_of(*a, names::ACCOUNT::Fld::ACOPBAL()));
        a->CLOSE();
    }
    rt::Ref<GRLEDGER> l = open_ledger();
    if (!l) return v;
    l->lib_setorder(names::GRLEDGER::Tag::GL_AC());
    // Starts at the account's first line even when from is later, because the earlier days are
    // needed to carry the balance up to it.
    l->seek(Value(account), true);
    const char* kPic = "9999999999.99";
    while (!l->eof() && tables::field_text(*l, names::GRLEDGER::Fld::GLACISNO()) == account &&
           (!upto || date_of(*l, names::GRLEDGER::Fld::GLDATE()) <= upto)) {
        const int32_t day = date_of(*l, names::GRLEDGER::Fld::GLDATE());
        long long dr = 0, cr = 0;
        // Takes in the whole day. The day was read from the current line, so at least that line is
        // passed and the outer loop moves on.
        while (!l->eof() && tables::field_text(*l, names::GRLEDGER::Fld::GLACISNO()) == account &&
               date_of(*l, names::GRLEDGER::Fld::GLDATE()) == day) {
            if (numbered(tables::field_text(*l, names::GRLEDGER::Fld::GLVHNO()))) {
                const double amt = number_of(*l, names::GRLEDGER::Fld::GLAMOUNT());
                if (amt < 0)
                    dr += paise(-amt);
                else
                    cr += paise(amt);
            }
            l->skip(1);
        }
        // Debits lower the balance: 100.00 Cr is 10000, and a debit of 150.00 leaves -5000, shown
        // as 50.00 Dr.
        const long long closing = running - dr + cr;
        bool row = !(from && day < from);
        if (row && side == Side::debit) row = closing < 0;
        if (row && side == Side::credit) row = closing > 0;
        if (row) {
            const Value d = day ? Value::date(day) : Value::date(0);
            // Marked where the balance crosses or touches nothing.
            const bool crosses = (running <= 0 && closing >= 0) || (running >= 0 && closing <= 0);
            const std::string mark = crosses ? "  *  " : "     ";
            v.rows.push_back({DTWORDS(d), mark + ACTTRANS(Value(rupees(running)), Value(kPic)),
                              pic(rupees(dr), kPic), pic(rupees(cr), kPic),
                              ACTTRANS(Value(rupees(closing)), Value(kPic))});
            // Adds only the days that make a row, and goes through paise so that the sums stay
            // exact to the hundredth.
            v.debit = rupees(paise(v.debit) + dr);
            v.credit = rupees(paise(v.credit) + cr);
        }
        // Outside the row test: a day left out by date or side must still move the balance, or the
        // next row would open wrongly.
        running = closing;
    }
    l->CLOSE();
    return v;
}

std::string month_name(int month) {
    static const char* const kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

View monthly_totals(INQUIRETRANFILTERCONDITION& condition, int32_t since, int32_t year_start) {
    View v;
    // Indexed by month number 1 to 12; entry 0 stays unused.
    double dr[13] = {}, cr[13] = {};
    for_each_line(condition, [&](GRLEDGER& l) {
        const int32_t d = date_of(l, names::GRLEDGER::Fld::GLDATE());
        // Undated lines belong to no month and are left out of the totals as well.
        if (d == 0 || d < since) return;
        const int m = rt::day_to_ymd(d).month;
        const double amt = number_of(l, names::GRLEDGER::Fld::GLAMOUNT());
        if (amt < 0) {
            dr[m] += -amt;
            v.debit += shown(-amt);
        } else {
            cr[m] += amt;
            v.credit += shown(amt);
        }
    });
    const int start = year_start ? rt::day_to_ymd(year_start).month : 4;
    const char* kPic = "99999999999999.99";
    for (int j = 0; j < 12; ++j) {
        // Wraps round the year: from start 4, j = 0 gives April, j = 8 December, j = 9 January and
        // j = 11 March. All twelve months get a row, with or without amounts.
        const int m = (start - 1 + j) % 12 + 1;
        v.rows.push_back({rt::padr(month_name(m), 40), pic(dr[m], kPic), pic(cr[m], kPic)});
    }
    return v;
}

namespace inquiry_cpp {

// The contra accounts in the order they first receive an amount, entry 0
// the cash account.
struct Contras {
    std::vector<std::string> codes;
    std::vector<double> dr, cr;
    // Adds an unknown code with zero amounts, so even a lookup makes an entry. flow relies on this
    // to give the cash account entry 0. The three vectors grow together and share one index.
    size_t at(const std::string& code) {
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) return i;
        codes.push_back(code);
        dr.push_back(0);
        cr.push_back(0);
        return codes.size() - 1;
    }
    void book(const std::string& code, double signed_share) {
        const size_t i = at(code);
        if (signed_share < 0)
            dr[i] += -signed_share;
        else
            cr[i] += signed_share;
    }
};

// Shares the line's amount over its voucher's lines of the other side, in
// item order; what no line of the other side takes stays unbooked.
void share_out(GRLEDGER& l, Contras& c) {
    const long here = l.recno();
    tables::accounts::KeepOrder kept(l);
    const std::string series = tables::field_text(l, names::GRLEDGER::Fld::GLVTSERIES()),
                      number = tables::field_text(l, names::GRLEDGER::Fld::GLVHNO());
    double left = number_of(l, names::GRLEDGER::Fld::GLAMOUNT());
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(series + number), true);
    while (!l.eof() && left != 0 && tables::field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           tables::field_text(l, names::GRLEDGER::Fld::GLVHNO()) == number) {
        const double amt = number_of(l, names::GRLEDGER::Fld::GLAMOUNT());
        // A product of zero or more means the same side or no amount; this passes over the
        // inquired line itself too.
        if (amt * left >= 0) {
            l.skip(1);
            continue;
        }
        const double share = std::copysign(std::min(std::fabs(left), std::fabs(amt)), left);
        // Rounding lets left reach exactly 0, which the loop tests for; a tiny binary remainder
        // would go on being shared out.
        left = tables::accounts::round2(left - share);
        c.book(tables::field_text(l, names::GRLEDGER::Fld::GLACISNO()), share);
        l.skip(1);
    }
    // The caller's walk goes on from this line, so the record is restored here and the order by
    // kept on leaving.
    l.go_to(here);
}

}  // namespace inquiry_cpp

View flow(INQUIRETRANFILTERCONDITION& condition, const std::string& cash, bool by_account, View* account_rows) {
    View v;
    if (cash.size() > 7) return v;
    const std::string cash_code = rt::padr(cash, 7);
    Contras c;
    // Must come before the walk, so that the cash account takes entry 0, where it is looked for
    // afterwards.
    c.at(cash_code);
    for_each_line(condition, [&](GRLEDGER& l) {
        if (!numbered(tables::field_text(l, names::GRLEDGER::Fld::GLVHNO()))) return;
        if (tables::field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) != "CB ") {
            share_out(l, c);
            return;
        }
        if (tables::field_text(l, names::GRLEDGER::Fld::GLACISNO()) != cash_code) {
            c.book(cash_code, number_of(l, names::GRLEDGER::Fld::GLAMOUNT()));
            return;
        }
        // The cash account's own line: its contra is the line stored before it.
        const long here = l.recno();
        // The first record has none before it.
        if (here <= 1) return;
        l.go_to(here - 1);
        const std::string other = tables::field_text(l, names::GRLEDGER::Fld::GLACISNO());
        const double amt = number_of(l, names::GRLEDGER::Fld::GLAMOUNT());
        l.go_to(here);
        // The amount was read from the other line, so its sign is turned to that of the cash line:
        // a party line of 500 books -500, a debit of 500.
        c.book(other, -amt);
    });

    rt::Ref<DBFSERVER> accounts = open_read(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    int inquired_schedule = 0;
    auto schedule_of = [](DBFSERVER& a) {
        const double s = number_of(a, names::ACCOUNT::Fld::ACSCISNO());
        return static_cast<int>(s);
    };
    if (accounts && !condition.account().empty() && accounts->seek(Value(condition.account()), false))
        inquired_schedule = schedule_of(*accounts);

    struct Group {
        int schedule = 0;
        std::string name;  // an account of the inquired schedule: its own row
        double dr = 0, cr = 0;
    };
    std::vector<Group> groups;
    const char* kPic = "99999999999999.99";
    std::vector<std::vector<std::string>> ac_rows;
    // The cash entry was made in advance, so it is passed over when nothing was booked to it.
    // Neither side is ever negative, so a sum of 0 means that both are 0.
    const size_t start = c.dr[0] + c.cr[0] == 0 ? 1 : 0;
    for (size_t i = start; i < c.codes.size(); ++i) {
        std::string name;
        int schedule = 0;
        if (accounts && accounts->seek(Value(c.codes[i]), false)) {
            name = tables::field_text(*accounts, names::ACCOUNT::Fld::ACNAME());
            schedule = schedule_of(*accounts);
        }
        ac_rows.push_back({rt::padr(name, 40), pic(c.dr[i], kPic), pic(c.cr[i], kPic)});
        // Contras of other schedules are added up in one row per schedule, while those of the
        // inquired account's own schedule keep a row each. A code that is not in the chart counts
        // as schedule 0.
        if (schedule != inquired_schedule) {
            auto g = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& x) { return x.name.empty() && x.schedule == schedule; });
            if (g == groups.end()) g = groups.insert(groups.end(), Group{schedule, {}, 0, 0});
            g->dr += c.dr[i];
            g->cr += c.cr[i];
        } else {
            // An empty name marks a schedule's group, so a nameless account gets one blank;
            // otherwise amounts of schedule 0 could be added to its row.
            groups.push_back(Group{0, name.empty() ? std::string(1, ' ') : name, c.dr[i], c.cr[i]});
        }
    }
    if (accounts) accounts->CLOSE();

    auto by_name = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return rt::upper(a[0]) < rt::upper(b[0]);
    };
    // Sorted without regard to case; rows with equal names keep the order in which they were
    // booked.
    std::stable_sort(ac_rows.begin(), ac_rows.end(), by_name);

    std::vector<std::vector<std::string>> group_rows;
    rt::Ref<DBFSERVER> schedules = open_read(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    for (const Group& g : groups) {
        std::string name = g.name;
        // Only schedule groups come here without a name and take it from the schedule table. One
        // that is not found prints as blanks.
        if (name.empty() && schedules && schedules->seek(Value(static_cast<int64_t>(g.schedule)), false))
            name = tables::field_text(*schedules, names::SCHEDULE::Fld::SCNAME());
        group_rows.push_back({rt::padr(name, 40), pic(g.dr, kPic), pic(g.cr, kPic)});
        v.debit += g.dr;
        v.credit += g.cr;
    }
    if (schedules) schedules->CLOSE();
    std::stable_sort(group_rows.begin(), group_rows.end(), by_name);
    v.debit = shown(v.debit);
    v.credit = shown(v.credit);
    // Copied before the next line may move ac_rows away. Only the rows are set; the totals are in
    // the returned View.
    if (account_rows) account_rows->rows = ac_rows;
    v.rows = by_account ? std::move(ac_rows) : std::move(group_rows);
    return v;
}

}  // namespace accounts::inquiry
