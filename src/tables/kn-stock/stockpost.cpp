// The stock ledger's writers and readers beyond one row: the note series
// and their pairs of stock letters, the rows written from credit/debit
// notes, packing slips and purchase challans, the new-stock check of a
// document, and the stock position and value of a product or batch on a
// date, the item calculation array and the header discount of a row.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/events.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockcheck.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

// Turns the lines of notes, packing slips and challans into stock-ledger rows, and ledger rows
// into balances, amounts and calculation arrays. For a note, GETSTCDREC lists the record numbers
// of its old rows, UPDATESTCD refills them through a running position and appends when they run
// out, and DELETESTCD removes listed rows from a given position on. A document is found by a key
// of letter, sub-series and six-digit number, and several methods leave it to the caller to put
// the ledger in that order. Both balance methods share one walk, which picks its own order. The
// checked build also reports the batches touched to an open StockPosting.
class CHLNDTL;
// The two classes serve here just as arguments of core::TableOf, so a declaration is enough.
class PACKING;

using rt::Value;

namespace kn_stock_post {

// Note series that move stock and their stock letters: the first holds the
// note's return lines, the second its replacement lines.
struct NotePair {
    char series;
    char returns;
    char replacements;
};
// The series letter is also the return letter except in two pairs: series t uses E and T, and
// series p uses e and t. The lower-case t is thus a series of its own and also the replacement
// letter of series p. The stock letters differ throughout the table, and CDSERIESOFSTSR needs that
// to get from a letter back to one series.
constexpr NotePair kPairs[] = {{'o', 'o', 'r'}, {'m', 'm', 'M'}, {'c', 'c', 'w'}, {'s', 's', 'd'}, {'a', 'a', 'b'},
                               {'k', 'k', 'l'}, {'t', 'E', 'T'}, {'p', 'e', 't'}, {'u', 'u', 'v'}, {'i', 'i', 'j'}};

// The match is exact and case matters. Text that is empty or longer than one character, such as a
// padded "o ", has no pair, and the callers take a null pair as a series that moves no stock.
const NotePair* pair_of(const Value& series) {
    const std::string s = rt::string_or_empty(series);
    if (s.size() != 1) return nullptr;
    for (const NotePair& p : kPairs)
        if (p.series == s[0]) return &p;
    return nullptr;
}

// A sub-series as keys hold it: one character.
std::string ssr_text(const Value& ssr) { return rt::padr(rt::string_or_empty(ssr), 1); }

// A document number as keys write it: padded with "0" to six digits (a
// number without decimals whatever decimals the value carries).
std::string doc_no(const Value& number) {
    return number.is_number() ? tables::six_digits_of_number(number) : tables::six_digits(number);
}

// The "St_no" key of a document: letter + sub-series + number padded to six.
std::string doc_key(const Value& letter, const Value& ssr, const Value& number) {
    // Letter S, sub-series A and number 1 give "SA000001"; an empty sub-series becomes a blank, "S
    // 000001", so the number keeps its place in the key.
    return rt::string_or_empty(letter) + ssr_text(ssr) + doc_no(number);
}

// The current row belongs to the document.
bool in_document(DBFSERVER& t, const std::string& letter, const std::string& ssr, double number) {
    // Compares the fields themselves and not the key, so it also ends a walk whose seek landed
    // elsewhere. The sub-series must come from ssr_text, because the comparison with the stored
    // one-character field is exact.
    return !t.eof() && rt::string_or_empty(t.get(names::STOCK::Fld::STSR())) == letter &&
           tables::num(t.get(names::STOCK::Fld::STSEQNO())) == number &&
           rt::string_or_empty(t.get(names::STOCK::Fld::STSERIES())) == ssr;
}

// The width settings decide whether the optional remark and cargo fields are copied; a width that
// is not set counts as 0, which means unused.
bool remark_used() { return tables::sys_int(names::SYSCONSTCLASS::Msg::INVREMWIDTH(), 0) > 0; }
bool cargo_used() { return tables::sys_int(names::SYSCONSTCLASS::Msg::CARGOWIDTH(), 0) > 0; }
// A line's own discount type counts when the setting is itself R or W, or when editing the type is
// switched on.
bool own_disc_type_used() {
    const std::string dt = tables::sys_text(names::SYSCONSTCLASS::Msg::DISCTYPE());
    return dt == "R" || dt == "W" || tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTDISCTYPE());
}

// The fields of a ledger row that the balances read, by position in the
// open file (looked up once per walk).
class LedgerRow {
public:
    // Keeps a reference to the table, which must outlive this object. The positions belong to the
    // file open now, so a new LedgerRow is needed after another file is opened.
    explicit LedgerRow(DBFSERVER& t)
        : t_(t),
          code_(pos(names::STOCK::Fld::STPDCODE())),
          bhno_(pos(names::STOCK::Fld::STBHNO())),
          date_(pos(names::STOCK::Fld::STDATE())),
          sr_(pos(names::STOCK::Fld::STSR())),
          in_(pos(names::STOCK::Fld::STQTYIN())),
          free_(pos(names::STOCK::Fld::STFREEQTY())),
          repl_(pos(names::STOCK::Fld::STREPLQTY())),
          rate_(pos(names::STOCK::Fld::STRATE())),
          box_(pos(names::STOCK::Fld::STBOXSIZE())) {}

    // The readers fetch from the row the table stands on at the time of the call, so one object
    // serves the whole walk.
    std::string code() const { return rt::string_or_empty(at(code_)); }
    std::string bhno() const { return rt::string_or_empty(at(bhno_)); }
    Value date() const { return at(date_); }
    std::string sr() const { return rt::string_or_empty(at(sr_)); }
    double qty_in() const { return tables::num(at(in_)); }
    Value free_qty() const { return at(free_); }
    double repl_qty() const { return tables::num(at(repl_)); }
    double rate() const { return tables::num(at(rate_)); }
    // The size is raised to at least one because STOCKAMTASON divides by it.
    double box() const { return tables::at_least_one(at(box_)); }

private:
    size_t pos(const rt::Symbol& name) const { return t_.field_pos(Value(name)); }
    // Position 0 stands for a field the file does not have. It reads as NIL, as does a table
    // without a work area.
    Value at(size_t p) const { return p && t_.area() ? t_.area()->get(p) : Value(); }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // pos() already uses t_ while the positions below are being set.
    DBFSERVER& t_;
    size_t code_, bhno_, date_, sr_, in_, free_, repl_, rate_, box_;
};

// The rows of the walk of a balance: a product (order "ST_DT", stopping at
// the first row after the date) or one batch of it (order "ST_PB", passing
// over rows after the date). The body gets each counted row with +1 for a
// receipt and -1 for anything else; hold rows (D) and plain replacements
// received (N) are never counted. A move the walk cannot make (a ledger cut
// short, its index naming rows the file no longer holds) raises an rt::Error
// naming the table and Indexing: a balance read in part is no balance.
template <class Body>
void balance_walk(DBFSERVER& t, const Value& product, const Value& batch, const Value& date, Body&& body) {
    // The code is padded to the 12 characters it has in the key, and the padded form is also what
    // the loop compares with the stored field.
    const std::string code = rt::padr(rt::string_or_empty(product), 12);
    const std::string bhno = rt::alltrim(rt::string_or_empty(batch));
    // Without a date the whole history counts. A row that has no date of its own is never taken as
    // later than the limit.
    const bool limited = date.is_date();
    const int64_t last_day = limited ? date.date_value() : 0;
    const std::string receipts = kn_stock::receipt_series();
    auto after = [&](const Value& d) { return limited && d.is_date() && d.date_value() > last_day; };
    // A blank batch asks for the whole product. The order chosen here decides how the loop may
    // treat late rows, so the two tests on bhno belong together.
    if (bhno.empty()) {
        t.lib_setorder(names::STOCK::Tag::St_dt());
        t.seek(Value(code), true);
    } else {
        t.lib_setorder(names::STOCK::Tag::St_pb());
        t.seek(Value(code + rt::padr(bhno, tables::bhno_width())), true);
    }
    const LedgerRow row(t);
    core::Walk w(t, false);
    for (; w.on(); w.next()) {
        // The soft seek may land on another product when this one has no rows; the walk then ends
        // at once and the balance is zero.
        if (row.code() != code) break;
        if (!bhno.empty() && rt::rtrim(row.bhno()) != bhno) break;
        // In date order the first late row means that the rest of the product is late too. In
        // batch order an earlier row may still follow, so a late one is passed over and the walk
        // goes on.
        if (after(row.date())) {
            if (bhno.empty()) break;
            continue;
        }
        // A sign of 0 marks the letters that do not count, and such a row does not reach the body.
        if (const int sign = kn_stock::balance_sign(row.sr(), receipts)) body(static_cast<double>(sign), row);
        // Long ledgers take time, so window events are let through between rows.
        tables::let_window_events_run();
    }
    // A failed move also ends the loop, and without this test it would look like the normal end of
    // the ledger and give a partial sum.
    if (w.failed()) throw rt::Error::file(0, "", core::unfit_index_text(t));
}

#ifdef VRQ_CHECKED
// The batch of the ledger's current row, when it stands on one.
void add_row_batch(DBFSERVER& st, std::set<kn_stock::BatchRef>& out) {
    // At the end of the file there is no row to name a batch. The set drops repeats, so many rows
    // of one batch give one entry.
    if (st.eof()) return;
    out.emplace(tables::trimmed(st, names::STOCK::Fld::STPDCODE()), tables::trimmed(st, names::STOCK::Fld::STBHNO()));
}

// The batches of the listed rows from a position on.
void add_listed_batches(DBFSERVER& st, const rt::Array& records, size_t from, std::set<kn_stock::BatchRef>& out) {
    // Positions in the list start at 1, so a start of 0 is raised to 1. The ledger is moved from
    // record to record and is not put back.
    for (size_t i = std::max<size_t>(from, 1); i <= records.size(); ++i) {
        st.go_to(static_cast<long>(tables::num(records.get(i))));
        add_row_batch(st, out);
    }
}
#endif

// Both workers are declared ahead of the STOCK methods that call them, each in a plain and a
// logged form. A null log selects direct writes.
bool note_rows(STOCK& st, core::TableOf<CRDRDTLSERVER>& lines, const Value& note_series, const Value& number,
               const rt::Array& records, size_t& position, const Value& ssr, core::UndoLog* log);
bool delete_rows(STOCK& st, const Value& records, const Value& position, core::UndoLog* log);

}  // namespace kn_stock_post

bool kn_stock::remark_used() { return kn_stock_post::remark_used(); }
bool kn_stock::cargo_used() { return kn_stock_post::cargo_used(); }
bool kn_stock::own_disc_type_used() { return kn_stock_post::own_disc_type_used(); }

// ---- Note series and stock letters

rt::Array kn_stock::note_series_letters(const Value& note_series) {
    // The order of the two letters matters: note_rows takes the first for returns and the second
    // for replacements. An empty array tells it that the series moves no stock.
    const kn_stock_post::NotePair* p = kn_stock_post::pair_of(note_series);
    if (!p) return rt::Array();
    return rt::Array{Value(std::string(1, p->returns)), Value(std::string(1, p->replacements))};
}

rt::Array STOCK::STSRARRAYOFCDSERIES(const Value& note_series) { return kn_stock::note_series_letters(note_series); }

std::string STOCK::STSROFCDTYPE(const Value& note_series, const Value& line_type) {
    // Line types M and T take the replacement letter, other types the return letter. For series p,
    // type M gives "t" and type R gives "e".
    const kn_stock_post::NotePair* p = kn_stock_post::pair_of(note_series);
    if (!p) return "";  // callers pass only series that move stock
    const std::string type = rt::string_or_empty(line_type);
    return std::string(1, type == "M" || type == "T" ? p->replacements : p->returns);
}

// The reverse of the pair table, reached from either letter of a pair: "t" gives series "p", while
// "T" gives series "t". Unknown letters give an empty text.
std::string STOCK::CDSERIESOFSTSR(const Value& letter) {
    const std::string l = rt::string_or_empty(letter);
    if (l.size() != 1) return "";
    for (const kn_stock_post::NotePair& p : kn_stock_post::kPairs)
        if (p.returns == l[0] || p.replacements == l[0]) return std::string(1, p.series);
    return "";
}

// ---- Rows of credit and debit notes

bool STOCK::GETSTCDREC(const Value& pair, const Value& number, const Value& records, const Value& ssr) {
    using namespace kn_stock_post;
    if (!pair.is_array() || !records.is_array()) return true;
    // The numbers are added to the caller's own array, behind whatever it already holds. The list
    // is not emptied first.
    rt::Array out = records.array_value();
    const std::string s = ssr_text(ssr);
    const double no = tables::num(number);
    for (const Value& letter : pair.array_value()) {
        const std::string l = rt::string_or_empty(letter);
        // The letter comes first in the key, so the rows of the two letters lie apart and each
        // letter needs its own seek. The ledger must be in the St_no order by then.
        seek(Value(doc_key(letter, ssr, number)), false);
        // Record numbers are kept because they still lead to a row after its letter, number or
        // batch has been rewritten and its place in the index has changed.
        for (; in_document(*this, l, s, no); skip(1)) out.add(Value(static_cast<int64_t>(recno())));
    }
    return true;
}

bool STOCK::UPDATESTCD(DBFSERVER& lines, const Value& note_series, const Value& number, const rt::Array& records,
                       size_t& position, const Value& ssr) {
    // Writes straight to the ledger. On return, position points behind the last old row that was
    // taken, so the listed rows from there on are the ones no line has used.
    return kn_stock_post::note_rows(*this, lines, note_series, number, records, position, ssr, nullptr);
}

bool STOCK::update_note_rows(DBFSERVER& lines, const Value& note_series, const Value& number, const rt::Array& records,
                             size_t& position, const Value& ssr, core::UndoLog& log) {
    // The same work as UPDATESTCD, with appended rows and field values going through the undo log.
    return kn_stock_post::note_rows(*this, lines, note_series, number, records, position, ssr, &log);
}

bool kn_stock_post::note_rows(STOCK& st, core::TableOf<CRDRDTLSERVER>& lines, const Value& note_series,
                              const Value& number, const rt::Array& records, size_t& position, const Value& ssr,
                              core::UndoLog* log) {
    using namespace kn_stock_post;
    rt::Array pair = st.STSRARRAYOFCDSERIES(note_series);
    const std::string series = rt::string_or_empty(note_series);
    const std::string s = ssr_text(ssr);
    const double no = tables::num(number);
    // The same three fields that make the seek key, compared one by one, so the walk stops at the
    // first line of another note.
    auto of_note = [&] {
        return rt::string_or_empty(lines.get(names::CRDRDTLSERVER::Fld::CDSERIES())) == series &&
               tables::num(lines.get(names::CRDRDTLSERVER::Fld::CDSEQNO())) == no &&
               rt::string_or_empty(lines.get(names::CRDRDTLSERVER::Fld::CDSSR())) == s;
    };
    // The checked build: the batches of the rows about to be rewritten and
    // of the note's lines join the posting open.
    VRQ_CHECKED_ONLY(if (kn_stock::StockPosting::open() && !pair.empty()) {
        // This has to run before any row is rewritten, since the old batch of a row can be read
        // only until then.
        std::set<kn_stock::BatchRef> touched;
        add_listed_batches(st, records, position, touched);
        for (lines.seek(Value(series + s + doc_no(number)), true); !lines.eof() && of_note(); lines.skip(1))
            touched.emplace(tables::trimmed(lines, names::CRDRDTLSERVER::Fld::CDPDCODE()),
                            tables::trimmed(lines, names::CRDRDTLSERVER::Fld::CDBHNO()));
        kn_stock::StockPosting::join(touched);
    })
    lines.seek(Value(series + s + doc_no(number)), true);
    for (; !lines.eof(); lines.skip(1)) {
        if (!of_note()) break;
        const std::string type = rt::string_or_empty(lines.get(names::CRDRDTLSERVER::Fld::CDTYPE()));
        const bool replacement = type == "M" || type == "T";
        // Returns (R and N) need a note number above zero; replacements (M and T) do not. With
        // number 0 an R line is passed over and an M line still gets a row.
        const bool moves = ((type == "R" || type == "N") && no > 0) || replacement;
        if (!moves || pair.empty()) continue;
        // The row: the next of the note's old rows, else a new one.
        if (position >= 1 && position <= records.size()) {
            // The position counts from 1 and advances once for each old row taken. With 3 old rows
            // and 5 moving lines the first 3 lines reuse rows and the last 2 append.
            st.go_to(static_cast<long>(tables::num(records.get(position))));
            ++position;
        } else if (!(log ? log->append(st) : st.APPEND(Value()))) {
            VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
            continue;
        }
        if (!st.RECLOCK(Value())) {
            VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
            continue;
        }
        // The fields are collected first so that the logged and the direct way write the same list
        // in the same order.
        std::vector<std::pair<rt::Symbol, Value>> row;
        auto put = [&row](rt::Symbol f, const Value& v) { row.emplace_back(f, v); };

        const double qty = tables::num(lines.get(names::CRDRDTLSERVER::Fld::CDQTY()));
        const double base = tables::num(lines.get(names::CRDRDTLSERVER::Fld::CDBASEQTY()));
        const double free = tables::num(lines.get(names::CRDRDTLSERVER::Fld::CDFREEQTY()));
        // The line's share of free goods in the scheme of base plus free. A quantity of 12 under
        // 10 + 1 gives 12 x 1 / 11 = 1.09, and with no free goods the division is skipped.
        const double free_share =
            free == 0 ? 0.0 : rt::round_half_away(tables::num(ADVDIV(Value(qty * free), Value(base + free))), 2);
        // Whole free units are taken out of the quantity, and the fraction stays in it: 12 with a
        // share of 1.09 moves 11, and the row keeps 1.09 as its free quantity.
        const double moved = free == 0 ? qty : qty - std::trunc(free_share);

        put(names::STOCK::Fld::STSR(), pair.get(replacement ? 2 : 1));
        put(names::STOCK::Fld::STSEQNO(), lines.get(names::CRDRDTLSERVER::Fld::CDSEQNO()));
        put(names::STOCK::Fld::STDATE(), lines.get(names::CRDRDTLSERVER::Fld::CDDATE()));
        put(names::STOCK::Fld::STPDCODE(), lines.get(names::CRDRDTLSERVER::Fld::CDPDCODE()));
        // The batch is stored without outer blanks, because balance_walk builds its key from
        // trimmed text and pads it on the right.
        put(names::STOCK::Fld::STBHNO(),
            Value(rt::alltrim(rt::string_or_empty(lines.get(names::CRDRDTLSERVER::Fld::CDBHNO())))));
        put(names::STOCK::Fld::STRATE(), lines.get(names::CRDRDTLSERVER::Fld::CDPRICE()));
        put(names::STOCK::Fld::STDISCOUNT(), lines.get(names::CRDRDTLSERVER::Fld::CDDISCOUNT()));
        put(names::STOCK::Fld::STDISCTPR(), lines.get(names::CRDRDTLSERVER::Fld::CDDISCOUNT()));
        put(names::STOCK::Fld::STFREEQTY(), Value(free_share));
        // The quantity goes to one of the two fields and the other gets an explicit zero. A reused
        // row may have been of the other kind, and its old quantity would otherwise still count.
        put(names::STOCK::Fld::STQTYIN(), Value(replacement ? 0.0 : moved));
        put(names::STOCK::Fld::STREPLQTY(), Value(replacement ? moved : 0.0));
        put(names::STOCK::Fld::STSCHBASE(), lines.get(names::CRDRDTLSERVER::Fld::CDBASEQTY()));
        put(names::STOCK::Fld::STSCHFREE(), lines.get(names::CRDRDTLSERVER::Fld::CDFREEQTY()));
        // Holds the line's full quantity, before the free units are taken out.
        put(names::STOCK::Fld::STQTYOUT(), lines.get(names::CRDRDTLSERVER::Fld::CDQTY()));
        put(names::STOCK::Fld::STTXSEQNO(), lines.get(names::CRDRDTLSERVER::Fld::CDTXSEQNO()));
        put(names::STOCK::Fld::STBOXSIZE(), lines.get(names::CRDRDTLSERVER::Fld::CDBOXSIZE()));
        if (remark_used()) put(names::STOCK::Fld::STPART(), lines.get(names::CRDRDTLSERVER::Fld::CDPART()));
        put(names::STOCK::Fld::STLOTDISC(), lines.get(names::CRDRDTLSERVER::Fld::CDLOTDISC()));
        // A note line brings no discount type of its own here, so the row is marked as a
        // percentage.
        if (own_disc_type_used()) put(names::STOCK::Fld::STDISCTYPE(), Value("%"));
        put(names::STOCK::Fld::STSDISCOUN(), lines.get(names::CRDRDTLSERVER::Fld::CDSDISCOUN()));
        put(names::STOCK::Fld::STSDISCTYP(), lines.get(names::CRDRDTLSERVER::Fld::CDSDISCTYP()));
        put(names::STOCK::Fld::STSTOCKIST(), lines.get(names::CRDRDTLSERVER::Fld::CDSTOCKIST()));
        put(names::STOCK::Fld::STMRP(), lines.get(names::CRDRDTLSERVER::Fld::CDMRP()));
        put(names::STOCK::Fld::STLOCCODE(), lines.get(names::CRDRDTLSERVER::Fld::CDLOCCODE()));
        put(names::STOCK::Fld::STSERIES(), lines.get(names::CRDRDTLSERVER::Fld::CDSSR()));
        put(names::STOCK::Fld::STLOTNO(), lines.get(names::CRDRDTLSERVER::Fld::CDLOTNO()));
        if (log)
            log->put_all(st, row);
        else
            for (const auto& [f, v] : row) st.put(f, v);
        // Rows are committed and unlocked one at a time, so a lock is held just while its own row
        // is written.
        st.COMMITANDUNLOCK();
    }
    return true;
}

Value STOCK::UPDATESTCD_(rt::Args a) {
    // The form for callers that pass an argument list: lines table, series, number, record list,
    // position, sub-series. Without a lines table or a list it does nothing and still answers
    // true; without a position it starts at the first listed row.
    DBFSERVER* lines = tables::attached(a[0]).get();
    if (!lines || !a[3].is_array()) return Value(true);
    size_t position = a[4].is_number() ? static_cast<size_t>(a[4].as_int()) : 1;
    return Value(UPDATESTCD(*lines, a[1], a[2], a[3].array_value(), position, a[5]));
}

bool STOCK::DELETESTCD(const Value& records, const Value& position) {
    return kn_stock_post::delete_rows(*this, records, position, nullptr);
}

bool STOCK::delete_note_rows(const Value& records, const Value& position, core::UndoLog& log) {
    return kn_stock_post::delete_rows(*this, records, position, &log);
}

bool kn_stock_post::delete_rows(STOCK& st, const Value& records, const Value& position, core::UndoLog* log) {
    if (!records.is_array()) return true;
    rt::Array recs = records.array_value();
    // A position that is missing, zero or negative means the whole list. A position behind the end
    // of the list removes nothing.
    const size_t from = position.is_number() && position.as_int() > 0 ? static_cast<size_t>(position.as_int()) : 1;
    // The checked build: the batches of the rows about to go join the
    // posting open.
    VRQ_CHECKED_ONLY(if (kn_stock::StockPosting::open()) {
        std::set<kn_stock::BatchRef> touched;
        add_listed_batches(st, recs, from, touched);
        kn_stock::StockPosting::join(touched);
    })
    for (size_t i = from; i <= recs.size(); ++i) {
        st.go_to(static_cast<long>(tables::num(recs.get(i))));
        // A listed number that leads to no record is passed over.
        if (st.eof()) continue;
        if (!st.RECLOCK(Value())) {
            VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
            continue;
        }
        // With a log the removal goes through it, which is the one difference between DELETESTCD
        // and delete_note_rows.
        if (log)
            log->remove(st);
        else
            st.delete_record();
        st.COMMITANDUNLOCK();
    }
    return true;
}

// ---- Rows of packing slips and challans

bool STOCK::UPDATEFROMPK(const Value& slip_line, const Value& letter) {
    using namespace kn_stock_post;
    // Fills the ledger row on which this table stands. It neither locks nor commits that row,
    // unlike UPDATEFROMPCHLN, so both are left to the caller. Without a slip table the row is
    // untouched and the answer is still true.
    core::TableOf<PACKING>* pk = tables::attached(slip_line).get();
    if (!pk) return true;
    // The checked build: the row's batch before and after join the posting
    // open.
    VRQ_CHECKED_ONLY(if (kn_stock::StockPosting::open()) {
        // A slip line may have changed its batch, so the batch the row still names is taken before
        // the writes and the slip's batch is added to it.
        std::set<kn_stock::BatchRef> touched;
        add_row_batch(*this, touched);
        touched.emplace(tables::trimmed(*pk, ::names::PACKING::Fld::PKPDCODE()),
                        tables::trimmed(*pk, ::names::PACKING::Fld::PKBHNO()));
        kn_stock::StockPosting::join(touched);
    })
    put(names::STOCK::Fld::STSR(), letter);
    put(names::STOCK::Fld::STSEQNO(), pk->get(::names::PACKING::Fld::PKSEQNO()));
    // The value by which SEEKOSEQNO later finds this row within its document.
    put(names::STOCK::Fld::STOSEQNO(), pk->get(::names::PACKING::Fld::PKISEQNO()));
    put(names::STOCK::Fld::STDATE(), pk->get(::names::PACKING::Fld::PKDATE()));
    put(names::STOCK::Fld::STPDCODE(), pk->get(::names::PACKING::Fld::PKPDCODE()));
    put(names::STOCK::Fld::STBHNO(), Value(tables::trimmed(*pk, ::names::PACKING::Fld::PKBHNO())));
    put(names::STOCK::Fld::STRATE(), pk->get(::names::PACKING::Fld::PKRATE()));
    put(names::STOCK::Fld::STDISCOUNT(), pk->get(::names::PACKING::Fld::PKDISCOUNT()));
    put(names::STOCK::Fld::STDISCTPR(), pk->get(::names::PACKING::Fld::PKDISCTPR()));
    if (own_disc_type_used()) put(names::STOCK::Fld::STDISCTYPE(), pk->get(::names::PACKING::Fld::PKDISCTYPE()));
    // Quantities are copied without a sign; whether a row adds to the balance or takes from it
    // follows from its letter in balance_walk.
    put(names::STOCK::Fld::STQTYIN(), pk->get(::names::PACKING::Fld::PKQTY()));
    put(names::STOCK::Fld::STFREEQTY(), pk->get(::names::PACKING::Fld::PKFREEQTY()));
    put(names::STOCK::Fld::STSCHBASE(), pk->get(::names::PACKING::Fld::PKSCHBASE()));
    put(names::STOCK::Fld::STSCHFREE(), pk->get(::names::PACKING::Fld::PKSCHFREE()));
    put(names::STOCK::Fld::STREPLQTY(), pk->get(::names::PACKING::Fld::PKREPLQTY()));
    put(names::STOCK::Fld::STBOXSIZE(), pk->get(::names::PACKING::Fld::PKBOXSIZE()));
    put(names::STOCK::Fld::STTXSEQNO(), pk->get(::names::PACKING::Fld::PKTXSEQNO()));
    put(names::STOCK::Fld::STSDISCTYP(), pk->get(::names::PACKING::Fld::PKSDISCTYP()));
    put(names::STOCK::Fld::STSDISCOUN(), pk->get(::names::PACKING::Fld::PKSDISCOUN()));
    put(names::STOCK::Fld::STLOTDISC(), pk->get(::names::PACKING::Fld::PKLOTDISC()));
    if (remark_used()) put(names::STOCK::Fld::STPART(), pk->get(::names::PACKING::Fld::PKPART()));
    if (cargo_used()) put(names::STOCK::Fld::STCARGO(), pk->get(::names::PACKING::Fld::PKCARGO()));
    put(names::STOCK::Fld::STMRP(), pk->get(::names::PACKING::Fld::PKMRP()));
    put(names::STOCK::Fld::STSTOCKIST(), pk->get(::names::PACKING::Fld::PKSTOCKIST()));
    put(names::STOCK::Fld::STLOCCODE(), pk->get(::names::PACKING::Fld::PKLOCCODE()));
    put(names::STOCK::Fld::STSERIES(), pk->get(::names::PACKING::Fld::PKSERIES()));
    return true;
}

bool STOCK::UPDATEFROMPCHLN(const Value& challan_line, const Value& letter) {
    using namespace kn_stock_post;
    // Fills the current ledger row from a challan line, and takes the lock and commits by itself.
    core::TableOf<CHLNDTL>* ld = tables::attached(challan_line).get();
    if (!ld) return true;
    // The checked build: the row's batch before and after join the posting
    // open.
    VRQ_CHECKED_ONLY(if (kn_stock::StockPosting::open()) {
        std::set<kn_stock::BatchRef> touched;
        add_row_batch(*this, touched);
        touched.emplace(tables::trimmed(*ld, ::names::CHLNDTL::Fld::LDPDCODE()),
                        tables::trimmed(*ld, ::names::CHLNDTL::Fld::LDBHNO()));
        kn_stock::StockPosting::join(touched);
    })
    if (!RECLOCK(Value())) {
        VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
        return true;
    }
    // Under letter p the row is filed under the challan's own number and series. Under another
    // letter it is filed under LDPSEQNO and LDPSERIES, and the challan's number and series go to
    // STCHSEQNO and STCHSERIES, which keeps the way back to the challan.
    const bool challan = rt::string_or_empty(letter) == "p";
    put(names::STOCK::Fld::STSR(), letter);
    if (challan) {
        put(names::STOCK::Fld::STSEQNO(), ld->get(::names::CHLNDTL::Fld::LDSEQNO()));
        put(names::STOCK::Fld::STSERIES(), ld->get(::names::CHLNDTL::Fld::LDSERIES()));
    } else {
        put(names::STOCK::Fld::STSEQNO(), ld->get(::names::CHLNDTL::Fld::LDPSEQNO()));
        put(names::STOCK::Fld::STSERIES(), ld->get(::names::CHLNDTL::Fld::LDPSERIES()));
        put(names::STOCK::Fld::STCHSEQNO(), ld->get(::names::CHLNDTL::Fld::LDSEQNO()));
        put(names::STOCK::Fld::STCHSERIES(), ld->get(::names::CHLNDTL::Fld::LDSERIES()));
    }
    put(names::STOCK::Fld::STOSEQNO(), ld->get(::names::CHLNDTL::Fld::LDISEQNO()));
    put(names::STOCK::Fld::STDATE(), ld->get(::names::CHLNDTL::Fld::LDDATE()));
    put(names::STOCK::Fld::STPDCODE(), ld->get(::names::CHLNDTL::Fld::LDPDCODE()));
    put(names::STOCK::Fld::STBHNO(), Value(tables::trimmed(*ld, ::names::CHLNDTL::Fld::LDBHNO())));
    // Charged and free units together: a line of 10 with 2 free stores 12 here, next to 10 in
    // STQTYIN and 2 in STFREEQTY. On rows with letter P a filled STQTYOUT also makes CHECKNEWSTOCK
    // pass over the row.
    put(names::STOCK::Fld::STQTYOUT(), Value(tables::num(ld->get(::names::CHLNDTL::Fld::LDQTY())) +
                                             tables::num(ld->get(::names::CHLNDTL::Fld::LDFREEQTY()))));
    put(names::STOCK::Fld::STQTYIN(), ld->get(::names::CHLNDTL::Fld::LDQTY()));
    put(names::STOCK::Fld::STFREEQTY(), ld->get(::names::CHLNDTL::Fld::LDFREEQTY()));
    put(names::STOCK::Fld::STBOXSIZE(), ld->get(::names::CHLNDTL::Fld::LDBOXSIZE()));
    if (remark_used()) put(names::STOCK::Fld::STPART(), ld->get(::names::CHLNDTL::Fld::LDPART()));
    if (cargo_used()) put(names::STOCK::Fld::STCARGO(), ld->get(::names::CHLNDTL::Fld::LDCARGO()));
    put(names::STOCK::Fld::STMRP(), ld->get(::names::CHLNDTL::Fld::LDMRP()));
    put(names::STOCK::Fld::STSTOCKIST(), ld->get(::names::CHLNDTL::Fld::LDSPCODE()));
    put(names::STOCK::Fld::STLOCCODE(), ld->get(::names::CHLNDTL::Fld::LDLOCCODE()));
    COMMITANDUNLOCK();
    return true;
}

bool STOCK::SEEKOSEQNO(const Value& letter, const Value& number, const Value& line, const Value& ssr) {
    using namespace kn_stock_post;
    // On true the ledger stands on the row found, ready to be read or refilled. On false it stands
    // behind the document's rows or at the end of the file. The St_no order must be set
    // beforehand.
    const std::string l = rt::string_or_empty(letter);
    const std::string s = ssr_text(ssr);
    const double no = tables::num(number);
    const double serial = tables::num(line);
    seek(Value(doc_key(letter, ssr, number)), false);
    for (; in_document(*this, l, s, no); skip(1))
        if (tables::num(get(names::STOCK::Fld::STOSEQNO())) == serial) return true;
    return false;
}

bool STOCK::CHECKNEWSTOCK(rt::Args a) {
    using namespace kn_stock_post;
    const std::string mode = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL());
    // These settings switch the check off, and the document passes without its rows being read.
    if (mode == "3" || mode == "4" || tables::sys_flag(names::SYSCONSTCLASS::Msg::STFALLOW())) return true;
    const Value& letter = a[0];
    const Value& number = a[1];
    const Value& product = a[2];
    const Value& batch = a[3];
    const Value& location = a[4];
    const Value& ssr = a[5];
    // Record and order are noted so that the caller finds the ledger as it was, because the check
    // has to walk it in another order.
    const long record = recno();
    const Value order(indexord());
    lib_setorder(names::STOCK::Tag::St_no());
    seek(Value(doc_key(letter, ssr, number)), true);
    const std::string l = rt::string_or_empty(letter);
    const std::string s = ssr_text(ssr);
    const double no = tables::num(number);
    bool ok = true;
    // The walk ends at the first row the product table refuses. A document without rows passes.
    for (; ok && in_document(*this, l, s, no); skip(1)) {
        if (l == "P" && !get(names::STOCK::Fld::STQTYOUT()).is_empty()) continue;
        // The three quantities of a row are brought to one figure by the same function that
        // STOCKASON uses, so check and balance count alike.
        const double qty = kn_stock::physical_qty(tables::num(get(names::STOCK::Fld::STQTYIN())),
                                                  tables::num(get(names::STOCK::Fld::STFREEQTY())),
                                                  tables::num(get(names::STOCK::Fld::STREPLQTY())));
        ok = rt::is_true(rt::send(product, names::PRODUCT::Msg::CHECKNEWSTOCK(),
                                  {batch, get(names::STOCK::Fld::STPDCODE()), Value(""),
                                   get(names::STOCK::Fld::STBHNO()), Value(""), Value(qty), Value(0), location}));
        tables::let_window_events_run();
    }
    // The order goes back first and the record after it, so the ledger ends on the old row within
    // the old order.
    lib_setorder(order);
    go_to(record);
    return ok;
}

// ---- Stock position and line calculations

double STOCK::STOCKASON(const Value& product, const Value& batch, const Value& date) {
    const Value order(indexord());
    const long record = recno();
    double qty = 0;
    kn_stock_post::balance_walk(*this, product, batch, date, [&](double sign, const kn_stock_post::LedgerRow& row) {
        // A receipt adds its physical quantity and other counted rows subtract theirs: 10 in and 4
        // out leave 6.
        qty += sign * kn_stock::physical_qty(row.qty_in(), tables::num(row.free_qty()), row.repl_qty());
    });
    lib_setorder(order);
    go_to(record);
    return qty;
}

double STOCK::STOCKAMTASON(const Value& product, const Value& batch, const Value& date) {
    const Value order(indexord());
    double amount = 0;
    kn_stock_post::balance_walk(*this, product, batch, date, [&](double sign, const kn_stock_post::LedgerRow& row) {
        // The fractional part of the free quantity is not charged. With 10 units, 2.5 free, a rate
        // of 20 and a box of 10 the row is worth (10 - 0.5) x 20 / 10 = 19.
        const double charged = row.qty_in() - tables::num(DECPART(row.free_qty()));
        amount += sign * rt::round_half_away(charged * row.rate() / row.box(), 2);
    });
    lib_setorder(order);
    // The rows are already rounded to two decimals; rounding the sum again removes the binary
    // remainder that adding them leaves.
    return rt::round_half_away(amount, 2);
}

rt::Array STOCK::SICALCARRAY(const Value& sign) {
    // Rate and MRP are held for a box and go out for one unit: 100 with a box of 10 becomes 10.
    // The order of the 14 elements is fixed, and sale_calc_array has to build the same array.
    const double box = tables::at_least_one(get(names::STOCK::Fld::STBOXSIZE()));
    return rt::Array{get(names::STOCK::Fld::STQTYIN()),
                     get(names::STOCK::Fld::STFREEQTY()),
                     Value(tables::num(get(names::STOCK::Fld::STRATE())) / box),
                     get(names::STOCK::Fld::STDISCOUNT()),
                     Value(tables::line_disc_type(get(names::STOCK::Fld::STDISCTYPE()))),
                     get(names::STOCK::Fld::STSDISCOUN()),
                     Value(kn_stock::sdisc_type(get(names::STOCK::Fld::STSDISCTYP()))),
                     get(names::STOCK::Fld::STPDCODE()),
                     get(names::STOCK::Fld::STBHNO()),
                     get(names::STOCK::Fld::STDATE()),
                     get(names::STOCK::Fld::STLOTDISC()),
                     sign,
                     Value(tables::num(get(names::STOCK::Fld::STMRP())) / box),
                     Value(box)};
}

namespace kn_stock_post {

// The fields of the item calculation array, in the array's order (the rate
// and MRP are per box, divided by the box size).
const rt::Symbol& sale_line_field(size_t i) {
    // There are 13 fields for 14 elements, because the sign in the twelfth place comes from the
    // caller and not from the row. MRP and box size therefore have the indexes 11 and 12 here, one
    // lower than in the array. The index is not checked and must stay below 13.
    static const rt::Symbol fields[13] = {
        names::STOCK::Fld::STQTYIN(),    names::STOCK::Fld::STFREEQTY(),  names::STOCK::Fld::STRATE(),
        names::STOCK::Fld::STDISCOUNT(), names::STOCK::Fld::STDISCTYPE(), names::STOCK::Fld::STSDISCOUN(),
        names::STOCK::Fld::STSDISCTYP(), names::STOCK::Fld::STPDCODE(),   names::STOCK::Fld::STBHNO(),
        names::STOCK::Fld::STDATE(),     names::STOCK::Fld::STLOTDISC(),  names::STOCK::Fld::STMRP(),
        names::STOCK::Fld::STBOXSIZE()};
    return fields[i];
}

}  // namespace kn_stock_post

STOCK::SaleLineFields::SaleLineFields(STOCK& lines) : table(&lines), area(lines.area()) {
    // The setting decides alone unless it lets a line's own type count.
    own_disc_type = tables::line_disc_type(Value("R")) == "R";
    // Looking the positions up once saves a search by name for every field of every line. Without
    // a work area they stay 0.
    for (size_t i = 0; i < std::size(pos); ++i)
        pos[i] = area ? lines.field_pos(Value(kn_stock_post::sale_line_field(i))) : 0;
    if (!area) return;
    // Element by element: the numbers (quantity, free, rate, discount,
    // scheme discount, lot discount, MRP, box), the texts (discount types,
    // product, batch) and the date.
    static constexpr char kKind[13] = {'N', 'N', 'N', 'N', 'C', 'N', 'C', 'C', 'C', 'D', 'N', 'N', 'N'};
    // Reading in place is allowed only if the file has all 13 fields with a type the byte readers
    // expect. One missing or different field sends all lines through sale_calc_array instead.
    const std::vector<dbf::Field>& defs = area->table().fields();
    in_place = true;
    for (size_t i = 0; i < std::size(pos) && in_place; ++i) {
        if (!pos[i] || pos[i] > defs.size()) {
            in_place = false;
            break;
        }
        // Field positions count from 1 and the definitions from 0.
        const char t = defs[pos[i] - 1].type;
        if (kKind[i] == 'N')
            in_place = t == 'N' || t == 'F' || t == 'I' || t == 'B' || t == 'Y';
        else
            in_place = t == kKind[i];
    }
}

SaleItemLine STOCK::sale_line(double sign, const SaleLineFields& f, rt::Array& held) {
    dbf::WorkArea* const a = area();
    // The stored positions hold just for the table and work area they were taken from, so another
    // table, a reopened file or the end of the file takes the slower way. The array is handed out
    // through held, which the caller owns and which lives on after this call.
    if (!f.in_place || f.table != this || !a || f.area != a || a->eof()) {
        held = sale_calc_array(Value(sign), f);
        return SaleItemLine::of_array(held);
    }
    // From here the fields are read straight from the record's bytes, without building an array or
    // values. The results must agree with those of sale_calc_array, so a change to one needs the
    // same change in the other.
    const char* const rec = a->record_bytes().data();
    const dbf::Table& table = a->table();
    auto number = [&](size_t i) {
        // Starts at zero, so a field that yields no number counts as 0.
        double n = 0;
        table.number_in(rec, f.pos[i] - 1, n);
        return n;
    };
    auto text = [&](size_t i) { return table.raw(rec, f.pos[i] - 1); };
    SaleItemLine l;
    // The same lower limit as at_least_one sets in the array form, so a box size of 0 does not
    // divide by zero.
    const double box = std::max(number(12), 1.0);
    l.qty = number(0);
    l.free = number(1);
    l.box_rate = number(2);
    l.rate = l.box_rate / box;
    l.disc = number(3);
    // The type on the line has a say only when the setting allows it; otherwise the discount is a
    // percentage, whatever the row holds.
    l.disc_per_unit = f.own_disc_type && SaleItemLine::per_unit(text(4));
    l.sdisc = number(5);
    l.sdisc_per_unit = SaleItemLine::per_unit(text(6));
    l.pdcode = text(7);
    l.bhno = text(8);
    // The date's day, read again only when its bytes differ from the line
    // before (what it reads depends on them alone).
    const std::string_view date = text(9);
    // Lines of one document often share a date, and comparing the bytes is cheaper than decoding
    // them. The remembered day is kept in f, so f changes during the call although it is passed as
    // const.
    if (f.day_known && date.size() == sizeof(f.day_bytes) &&
        std::memcmp(date.data(), f.day_bytes, sizeof(f.day_bytes)) == 0) {
        l.day = f.day;
    } else {
        table.day_in(rec, f.pos[9] - 1, l.day);
        // Bytes of another length would not fit the buffer, so such a date is decoded each time.
        f.day_known = date.size() == sizeof(f.day_bytes);
        if (f.day_known) {
            std::memcpy(f.day_bytes, date.data(), sizeof(f.day_bytes));
            f.day = l.day;
        }
    }
    l.lot = number(10);
    l.sign = sign;
    l.mrp = number(11) / box;
    return l;
}

rt::Array STOCK::sale_calc_array(const Value& sign, const SaleLineFields& f) {
    dbf::WorkArea* const a = area();
    // Positions taken from another table or work area would name the wrong fields, so the row is
    // then read by field name.
    if (f.table != this || !a || f.area != a) return SICALCARRAY(sign);
    // The line's record found once, its fields made from its bytes as get()
    // makes them (at the end of the file, get() itself gives the blanks).
    const char* const rec = a->eof() ? nullptr : a->record_bytes().data();
    const dbf::Table& table = a->table();
    // Three sources: a field without a position is asked for by name, a normal row is read from
    // its bytes, and at the end of the file the work area supplies the blank value.
    auto at = [&](size_t i) {
        if (!f.pos[i]) return get(kn_stock_post::sale_line_field(i));
        return rec ? table.get(rec, f.pos[i] - 1) : a->get(f.pos[i]);
    };
    const double box = tables::at_least_one(at(12));
    const Value own_type = at(4);
    // Only R and W are kept as types of their own. An empty or other type becomes a percentage,
    // and so does every type when the setting rules out own types.
    std::string dtype = "%";
    if (f.own_disc_type) {
        const std::string t = rt::string_or_empty(own_type);
        if (t == "R" || t == "W") dtype = t;
    }
    return rt::Array{at(0),
                     at(1),
                     Value(tables::num(at(2)) / box),
                     at(3),
                     Value(dtype),
                     at(5),
                     Value(kn_stock::sdisc_type(at(6))),
                     at(7),
                     at(8),
                     at(9),
                     at(10),
                     sign,
                     Value(tables::num(at(11)) / box),
                     Value(box)};
}

bool STOCK::CHECKDISC(const Value& letter, const Value& number, const Value& ssr) {
    using namespace kn_stock_post;
    const std::string l = rt::string_or_empty(letter);
    const std::string s = ssr_text(ssr);
    const double no = tables::num(number);
    // Needs the St_no order from the caller. The first line with a discount other than zero ends
    // the walk, and the ledger is left on that line.
    seek(Value(doc_key(letter, ssr, number)), false);
    for (; in_document(*this, l, s, no); skip(1)) {
        if (tables::num(get(names::STOCK::Fld::STDISCOUNT())) != 0) return true;
        tables::let_window_events_run();
    }
    return false;
}

double STOCK::STSIHDRDISC(const Value& s_hdr, const Value& a_hdr, const Value& c_hdr, const Value& o_hdr) {
    const std::string sr = rt::string_or_empty(get(names::STOCK::Fld::STSR()));
    // The letter of the current ledger row picks the header table. Rows with a letter other than
    // S, A, C or O have no header here and give a discount of 0, as does a header argument with no
    // table behind it.
    const Value* header = sr == "S" ? &s_hdr : sr == "A" ? &a_hdr : sr == "C" ? &c_hdr : sr == "O" ? &o_hdr : nullptr;
    if (!header) return 0;
    DBFSERVER* t = tables::attached(*header).get();
    if (!t) return 0;
    // The header key has no letter, since the table already tells the kind of document: series A
    // and number 1 seek "A000001". The seek moves the header table and does not put it back.
    t->seek(Value(rt::string_or_empty(get(names::STOCK::Fld::STSERIES())) +
                  kn_stock_post::doc_no(get(names::STOCK::Fld::STSEQNO()))),
            false);
    return tables::num(rt::access(*t, names::INVHDRSERVER::Msg::SIHDRDISC()));
}
