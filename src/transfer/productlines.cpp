#include "transfer/productlines.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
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

}  // namespace

// ---- The first edition

KnProductLines::KnProductLines(STOCK& stock, int32_t from, int32_t upto)
    : stock_(stock),
      from_(from),
      upto_(upto),
      row_(stock),
      code_(row_.field(STOCK::Fld::STPDCODE())),
      date_(row_.field(STOCK::Fld::STDATE())),
      bhno_(row_.field(STOCK::Fld::STBHNO())),
      sr_(row_.field(STOCK::Fld::STSR())),
      in_(row_.field(STOCK::Fld::STQTYIN())),
      free_(row_.field(STOCK::Fld::STFREEQTY())),
      repl_(row_.field(STOCK::Fld::STREPLQTY())),
      receipts_(kn_stock::receipt_series()) {}

void KnProductLines::walk(const std::string& pd, const std::function<void()>& line) {
    pd_ = pd;
    batches_.clear();
    opening_ = total_ = 0;
    one_walk_ = sought_as_given(pd, false);
    if (!one_walk_) {
        opening_ = stock_.STOCKASON(rt::Value(pd), rt::Value(), rt::Value::date(from_ - 1));
        stock_.seek(rt::Value(pd + rt::dtos(from_)), true);
    } else {
        stock_.seek(rt::Value(pd), true);
    }
    // The balance before the period reaches its day before, which may lie
    // after its end.
    const int32_t last = one_walk_ ? std::max(upto_, from_ - 1) : upto_;
    core::Walk w(stock_, false);
    for (; w.on(); w.next()) {
        const SourceRow::Record r = row_.record();
        if (row_.text(r, code_) != pd) break;
        const int32_t day = row_.day(r, date_);
        if (day > last) break;
        if (one_walk_) {
            // As the balances count it: receipts less the rest, the hold
            // rows and plain replacements received left out.
            if (const int sign = kn_stock::balance_sign(row_.text(r, sr_), receipts_)) {
                const double term = sign * kn_stock::physical_qty(row_.number(r, in_), row_.number(r, free_),
                                                                  row_.number(r, repl_));
                if (day < from_) opening_ += term;
                if (day <= upto_) {
                    total_ += term;
                    const std::string_view no = cut_blanks_after(row_.text(r, bhno_));
                    auto b = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& x) { return x.no == no; });
                    if (b == batches_.end()) b = batches_.insert(batches_.end(), Batch{std::string(no)});
                    b->sum += term;
                    b->magnitude += std::fabs(term);
                    b->exact = b->exact && term == std::trunc(term) && std::fabs(term) < kExactTerm &&
                               b->magnitude < kExactSum;
                }
            }
            if (day < from_ || day > upto_) continue;
        }
        line();
    }
    transfer::walk_ended(w, stock_);
}

double KnProductLines::batch_balance(const rt::Value& bh) {
    const std::string no = rt::alltrim(rt::string_or_empty(bh));
    if (one_walk_) {
        // No batch: the product's every line to the end, in the date order.
        if (no.empty()) return total_;
        // A batch: its lines in the batch order, sought by the number padded
        // to the settings' width; whole quantities add up alike in any order.
        if (no.size() <= static_cast<size_t>(std::max(0, tables::bhno_width()))) {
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
      fy_start_(rt::date_or_zero(core::setting(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::STARTFY()))),
      fy_end_(rt::date_or_zero(core::setting(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::ENDFY()))),
      row_(stock),
      code_(row_.field(C_STOCK::Fld::PDCD())),
      date_(row_.field(C_STOCK::Fld::STDATE())),
      bhno_(row_.field(C_STOCK::Fld::BHNO())),
      sr_(row_.field(C_STOCK::Fld::STSR())),
      entry_sr_(row_.field(C_STOCK::Fld::STSEQSR())),
      seq_sr_(row_.field(C_STOCK::Fld::STISEQSR())),
      made_from_(row_.field(C_STOCK::Fld::STOSEQNO())),
      qty1_(row_.field(C_STOCK::Fld::TOTQTY1())),
      qty2_(row_.field(C_STOCK::Fld::TOTQTY2())) {}

void QxProductLines::walk(const std::string& pd, const std::function<void()>& before,
                          const std::function<void()>& line) {
    batches_.clear();
    all_qty1_ = all_qty2_ = 0;
    one_walk_ = sought_as_given(pd, true);
    auto same_product = [&](const SourceRow::Record& r) { return row_.text(r, code_) == pd; };
    if (!one_walk_) {
        if (year_from_) {
            stock_.seek(rt::Value(pd + rt::dtos(year_from_)), true);
            core::Walk w(stock_, false);
            for (; w.on(); w.next()) {
                const SourceRow::Record r = row_.record();
                if (!same_product(r) || row_.day(r, date_) >= from_) break;
                before();
            }
            transfer::walk_ended(w, stock_);
        }
        stock_.seek(rt::Value(pd + rt::dtos(from_)), true);
        core::Walk w(stock_, false);
        for (; w.on(); w.next()) {
            const SourceRow::Record r = row_.record();
            if (!same_product(r) || row_.day(r, date_) > upto_) break;
            line();
        }
        transfer::walk_ended(w, stock_);
        return;
    }
    // The year's movements before the period reach its day before, which
    // may lie after its end.
    const int32_t last = year_from_ ? std::max(upto_, from_ - 1) : upto_;
    stock_.seek(rt::Value(pd), true);
    core::Walk w(stock_, false);
    for (; w.on(); w.next()) {
        const SourceRow::Record r = row_.record();
        if (!same_product(r)) break;
        const int32_t day = row_.day(r, date_);
        if (day > last) break;
        if (day <= upto_ && day >= fy_start_ && day <= fy_end_) {
            // As CALCQTY counts a line of the financial year.
            const int sign = second_edition::stock_sign(
                std::string(row_.text(r, sr_)), std::string(row_.text(r, entry_sr_)), std::string(row_.text(r, seq_sr_)),
                std::string(row_.text(r, made_from_)));
            if (sign) {
                const double q1 = sign * row_.number(r, qty1_), q2 = sign * row_.number(r, qty2_);
                all_qty1_ += q1;
                all_qty2_ += q2;
                const std::string_view no = row_.text(r, bhno_);
                auto b = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& x) { return x.no == no; });
                if (b == batches_.end()) b = batches_.insert(batches_.end(), Batch{std::string(no)});
                b->qty1 += q1;
                b->qty2 += q2;
            }
        }
        if (year_from_ && day >= year_from_ && day < from_)
            before();
        else if (day >= from_ && day <= upto_)
            line();
    }
    transfer::walk_ended(w, stock_);
}

bool QxProductLines::batch_sums(const std::string& bh, double& qty1, double& qty2) const {
    if (!one_walk_) return false;
    if (rt::alltrim(bh).empty()) {
        qty1 = all_qty1_;
        qty2 = all_qty2_;
        return true;
    }
    auto b = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& x) { return x.no == bh; });
    qty1 = b == batches_.end() ? 0 : b->qty1;
    qty2 = b == batches_.end() ? 0 : b->qty2;
    return true;
}

}  // namespace transfer
