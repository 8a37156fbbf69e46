#include "transfer/productlines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/batchkey.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "transfer/walkend.h"
#include "util/context.h"

namespace transfer {

namespace {

// A code the balance walks seek as it stands: twelve characters, no blank
// before it (they seek it padded to twelve, the second edition trimmed
// first).
bool sought_as_given(const std::string& pd, bool trimmed_first) {
    return rt::padr(trimmed_first ? rt::alltrim(pd) : pd, 12) == pd;
}

std::string_view cut_blanks_after(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Whole numbers well inside a double's exact range: their sum is the same
// in any order.
constexpr double kExactTerm = 2147483648.0, kExactSum = 4503599627370496.0;
bool whole_term(double t) { return t == std::trunc(t) && std::fabs(t) < kExactTerm; }

template <class Batch>
Batch& batch_of(std::vector<Batch>& batches, std::string_view no) {
    auto b = std::find_if(batches.begin(), batches.end(), [&](const Batch& x) { return x.no == no; });
    if (b == batches.end()) b = batches.insert(batches.end(), Batch{std::string(no)});
    return *b;
}

// The lines before `from` of the codes, read in the file's order: `line`
// gets each with the record's bytes and its code's entry. Whether the
// ledger could be read so (its order and fields as the pass needs them).
template <class Entries, class Line>
bool read_in_file_order(DBFSERVER& t, SourceRow& row, const FieldRef& code, std::initializer_list<FieldRef> texts,
                        int32_t from, Entries& entries, Line&& line) {
    dbf::WorkArea* a = t.area();
    if (!a || code.type != 'C') return false;
    for (const FieldRef& f : texts)
        if (f.pos && f.type != 'C') return false;
    std::vector<std::pair<std::string, std::string>> ranges;
    ranges.reserve(entries.size());
    for (const auto& [pd, entry] : entries) ranges.emplace_back(pd, pd + rt::dtos(from));
    std::sort(ranges.begin(), ranges.end());
    const dbf::Table& table = a->table();
    const int read = a->records_in_key_ranges(ranges, [&](uint32_t, const char* rec) {
        const SourceRow::Record r{rec, &table};
        auto it = entries.find(std::string(row.text(r, code)));
        if (it != entries.end()) line(r, it->second);
    });
    if (read < 0) throw UnfitIndexError(rt::Error::file(0, "", core::unfit_index_text(t)));
    return read > 0;
}

}  // namespace

// ---- The first edition

KnProductLines::KnProductLines(STOCK& stock, int32_t from, int32_t upto)
    : stock_(stock),
      from_(from),
      upto_(upto),
      row_(stock),
      code_(row_.field(names::STOCK::Fld::STPDCODE())),
      date_(row_.field(names::STOCK::Fld::STDATE())),
      bhno_(row_.field(names::STOCK::Fld::STBHNO())),
      sr_(row_.field(names::STOCK::Fld::STSR())),
      in_(row_.field(names::STOCK::Fld::STQTYIN())),
      free_(row_.field(names::STOCK::Fld::STFREEQTY())),
      repl_(row_.field(names::STOCK::Fld::STREPLQTY())),
      receipts_(kn_stock::receipt_series()) {}

// As the balances count a line: receipts less the rest, the hold rows and
// plain replacements received left out; to the period's end into its
// batch's sum and the product's.
double KnProductLines::term(const SourceRow::Record& r, int32_t day, std::vector<Batch>& batches, double& total,
                            double& magnitude, bool& whole) {
    const int sign = kn_stock::balance_sign(row_.text(r, sr_), receipts_);
    if (!sign) return 0;
    const double t = sign * kn_stock::physical_qty(row_.number(r, in_), row_.number(r, free_), row_.number(r, repl_));
    magnitude += std::fabs(t);
    const bool exact = whole_term(t);
    whole = whole && exact && magnitude < kExactSum;
    if (day <= upto_) {
        total += t;
        Batch& b = batch_of(batches, cut_blanks_after(row_.text(r, bhno_)));
        b.sum += t;
        b.magnitude += std::fabs(t);
        b.exact = b.exact && exact && b.magnitude < kExactSum;
    }
    return t;
}

void KnProductLines::read_before(const std::vector<std::string>& codes) {
    before_.clear();
    for (const std::string& pd : codes)
        if (sought_as_given(pd, false)) before_.emplace(pd, Before{});
    if (before_.empty()) return;
    const bool read = read_in_file_order(stock_, row_, code_, {sr_, bhno_}, from_, before_,
                                         [&](const SourceRow::Record& r, Before& b) {
                                             const int32_t day = row_.day(r, date_);
                                             if (day >= from_) return;
                                             b.opening += term(r, day, b.batches, b.total, b.magnitude, b.whole);
                                         });
    if (!read) before_.clear();
}

void KnProductLines::walk(const std::string& pd, Num& opening, Num& closing, const std::function<void()>& line) {
    pd_ = pd;
    batches_.clear();
    opening_ = total_ = 0;
    total_exact_ = true;
    one_walk_ = sought_as_given(pd, false);
    // The lines before the period read already, as whole quantities.
    auto known = before_.find(pd);
    const bool read = one_walk_ && known != before_.end() && known->second.whole;
    double magnitude = 0;
    bool whole = true;
    if (read) {
        opening_ = known->second.opening;
        total_ = known->second.total;
        magnitude = known->second.magnitude;
        batches_ = std::move(known->second.batches);
        before_.erase(known);
    }
    if (!one_walk_) opening_ = stock_.STOCKASON(rt::Value(pd), rt::Value(), rt::Value::date(from_ - 1));
    stock_.seek(rt::Value(one_walk_ && !read ? pd : pd + rt::dtos(from_)), true);
    // The balance before the period reaches its day before, which may lie
    // after its end.
    const int32_t last = one_walk_ && !read ? std::max(upto_, from_ - 1) : upto_;
    // The lines before the period come first in the order: the balance is
    // whole at the period's first line.
    bool opened = false;
    auto open = [&] {
        if (opened) return;
        opened = true;
        opening.value += opening_;
        closing = opening;
    };
    core::Walk w(stock_, false);
    for (; w.on(); w.next()) {
        const SourceRow::Record r = row_.record();
        if (row_.text(r, code_) != pd) break;
        const int32_t day = row_.day(r, date_);
        if (day > last) break;
        if (one_walk_) {
            const double t = term(r, day, batches_, total_, magnitude, whole);
            if (day < from_) opening_ += t;
            if (day < from_ || day > upto_) continue;
        }
        open();
        line();
    }
    transfer::walk_ended(w, stock_);
    open();
    // The product's sum to the end, of lines read in two orders.
    total_exact_ = !read || whole;
}

double KnProductLines::batch_balance(const rt::Value& bh) {
    const std::string no = rt::alltrim(rt::string_or_empty(bh));
    if (one_walk_) {
        // No batch: the product's every line to the end, in the date order.
        if (no.empty() && total_exact_) return total_;
        // A batch: its lines in the batch order, sought by the number padded
        // to the settings' width; whole quantities add up alike in any order.
        if (!no.empty() && no.size() <= static_cast<size_t>(std::max(0, tables::bhno_width()))) {
            auto b = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& x) { return x.no == no; });
            if (b == batches_.end()) return 0;
            if (b->exact) return b->sum;
        }
    }
    return stock_.STOCKASON(rt::Value(pd_), bh, rt::Value::date(upto_));
}

// ---- The second edition

QxProductLines::QxProductLines(C_STOCK& stock, int32_t from, int32_t upto, int32_t year_from)
    : stock_(stock),
      from_(from),
      upto_(upto),
      year_from_(year_from),
      fy_start_(rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()))),
      fy_end_(rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()))),
      row_(stock),
      code_(row_.field(names::C_STOCK::Fld::PDCD())),
      date_(row_.field(names::C_STOCK::Fld::STDATE())),
      bhno_(row_.field(names::C_STOCK::Fld::BHNO())),
      sr_(row_.field(names::C_STOCK::Fld::STSR())),
      entry_sr_(row_.field(names::C_STOCK::Fld::STSEQSR())),
      seq_sr_(row_.field(names::C_STOCK::Fld::STISEQSR())),
      made_from_(row_.field(names::C_STOCK::Fld::STOSEQNO())),
      qty1_(row_.field(names::C_STOCK::Fld::TOTQTY1())),
      qty2_(row_.field(names::C_STOCK::Fld::TOTQTY2())),
      factor_(row_.field(names::C_STOCK::Fld::CONVFACTOR())) {}

QxProductLines::Move QxProductLines::move_of(const SourceRow::Record& r) {
    Move m;
    const std::string sr(row_.text(r, sr_));
    const double factor = row_.number(r, factor_);
    m.qty = row_.number(r, qty1_) + (factor != 0 ? row_.number(r, qty2_) / factor : 0);
    m.dec = factor != 0 ? 2 : 0;
    if (sr != "D" && sr != "N")
        m.sign = second_edition::stock_kind(sr, std::string(row_.text(r, seq_sr_))).receipt ? 1 : -1;
    return m;
}

QxProductLines::Move QxProductLines::move_here() { return move_of(row_.record()); }

// As CALCQTY counts a line of the financial year to the period's end.
void QxProductLines::count(const SourceRow::Record& r, int32_t day, Sums& sums) {
    if (day > upto_ || day < fy_start_ || day > fy_end_) return;
    const int sign =
        second_edition::stock_sign(std::string(row_.text(r, sr_)), std::string(row_.text(r, entry_sr_)),
                                   std::string(row_.text(r, seq_sr_)), std::string(row_.text(r, made_from_)));
    if (!sign) return;
    const double q1 = sign * row_.number(r, qty1_), q2 = sign * row_.number(r, qty2_);
    sums.whole = sums.whole && whole_term(q1) && whole_term(q2);
    sums.qty1 += q1;
    sums.qty2 += q2;
    Batch& b = batch_of(sums.batches, row_.text(r, bhno_));
    b.qty1 += q1;
    b.qty2 += q2;
}

void QxProductLines::read_before(const std::vector<std::string>& codes) {
    before_.clear();
    for (const std::string& pd : codes)
        if (sought_as_given(pd, true)) before_.emplace(pd, Before{});
    if (before_.empty()) return;
    const bool read = read_in_file_order(stock_, row_, code_, {sr_, bhno_, entry_sr_, seq_sr_, made_from_}, from_,
                                         before_, [&](const SourceRow::Record& r, Before& b) {
                                             const int32_t day = row_.day(r, date_);
                                             if (day >= from_) return;
                                             count(r, day, b.sums);
                                             if (!year_from_ || day < year_from_) return;
                                             const Move m = move_of(r);
                                             if (!m.sign) return;
                                             b.moves += m.sign * m.qty;
                                             b.dec = std::max(b.dec, m.dec);
                                             b.sums.whole =
                                                 b.sums.whole && whole_term(m.qty) && std::fabs(b.moves) < kExactSum;
                                         });
    if (!read) before_.clear();
}

void QxProductLines::walk(const std::string& pd, Num& opening, Num& closing, const std::function<void()>& line) {
    sums_ = Sums{};
    one_walk_ = sought_as_given(pd, true);
    auto same_product = [&](const SourceRow::Record& r) { return row_.text(r, code_) == pd; };
    auto add_move = [&](const SourceRow::Record& r) {
        const Move m = move_of(r);
        if (m.sign) opening.add(m.sign > 0 ? m.qty : -m.qty, m.dec);
    };
    // The year's movements come first in the order: the opening is whole
    // at the period's first line.
    bool opened = false;
    auto open = [&] {
        if (opened) return;
        opened = true;
        closing = opening;
    };
    auto period_line = [&] {
        open();
        line();
    };
    if (!one_walk_) {
        if (year_from_) {
            stock_.seek(rt::Value(pd + rt::dtos(year_from_)), true);
            core::Walk w(stock_, false);
            for (; w.on(); w.next()) {
                const SourceRow::Record r = row_.record();
                if (!same_product(r) || row_.day(r, date_) >= from_) break;
                add_move(r);
            }
            transfer::walk_ended(w, stock_);
        }
        stock_.seek(rt::Value(pd + rt::dtos(from_)), true);
        core::Walk w(stock_, false);
        for (; w.on(); w.next()) {
            const SourceRow::Record r = row_.record();
            if (!same_product(r) || row_.day(r, date_) > upto_) break;
            period_line();
        }
        transfer::walk_ended(w, stock_);
        open();
        return;
    }
    // The lines before the period read already, as whole quantities added
    // to a whole opening: the same sum in any order.
    auto known = before_.find(pd);
    const bool read = known != before_.end() && known->second.sums.whole && whole_term(opening.value);
    if (read) {
        if (known->second.dec || known->second.moves != 0) opening.add(known->second.moves, known->second.dec);
        sums_ = std::move(known->second.sums);
        before_.erase(known);
    }
    // The year's movements before the period reach its day before, which
    // may lie after its end.
    const int32_t last = year_from_ && !read ? std::max(upto_, from_ - 1) : upto_;
    stock_.seek(rt::Value(read ? pd + rt::dtos(from_) : pd), true);
    core::Walk w(stock_, false);
    for (; w.on(); w.next()) {
        const SourceRow::Record r = row_.record();
        if (!same_product(r)) break;
        const int32_t day = row_.day(r, date_);
        if (day > last) break;
        count(r, day, sums_);
        if (day < from_) {
            if (year_from_ && day >= year_from_) add_move(r);
        } else if (day <= upto_) {
            period_line();
        }
    }
    transfer::walk_ended(w, stock_);
    open();
    // Sums of lines read in two orders hold only for whole quantities.
    if (!read) sums_.whole = true;
}

bool QxProductLines::batch_sums(const std::string& bh, double& qty1, double& qty2) const {
    if (!one_walk_ || !sums_.whole) return false;
    if (rt::alltrim(bh).empty()) {
        qty1 = sums_.qty1;
        qty2 = sums_.qty2;
        return true;
    }
    auto b = std::find_if(sums_.batches.begin(), sums_.batches.end(), [&](const Batch& x) { return x.no == bh; });
    qty1 = b == sums_.batches.end() ? 0 : b->qty1;
    qty2 = b == sums_.batches.end() ? 0 : b->qty2;
    return true;
}

}  // namespace transfer
