/*
 * Measures how far batch and product balances stand from the records beneath them, and words the
 * differences between two such readings as faults. One reader, read_drift, serves the public
 * stock_drift and, in the checked build, both ends of a StockPosting. The outermost posting on a
 * thread is reached through a thread-local pointer, and join adds each batch and product to its
 * first reading as routines name them. A routine must therefore join before it changes a balance.
 * The destructor reads the same rows again and compares.
 */
#include "tables/kn-stock/stockcheck.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/quantities.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "util/context.h"

using rt::Value;

namespace kn_stock {

namespace stockcheck_cpp {

using st = names::STOCK::Fld;
using bh = names::BATCH::Fld;
using pd = names::PRODUCT::Fld;

// The days whose lines count, as the balances' rebuild counts them: those
// of the financial year, unless the company keeps every year's lines (the
// agent variant) or no year is set.
struct Counted {
    bool every = true;
    int32_t first = 0, last = 0;
    bool counts(const Value& day) const {
        if (every) return true;
        // A value that is not a date becomes 0 and falls before a positive first day. Both ends
        // are inclusive: for a year from 1 April 2024 to 31 March 2025, a line of 31 March 2024 is
        // left out.
        const int32_t d = day.is_date() ? day.date_value() : 0;
        return d >= first && d <= last;
    }
};

Counted counted_days() {
    Counted c;
    const Value first = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    const Value last = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG()) || !first.is_date() || !last.is_date() ||
        first.date_value() == 0 || last.date_value() == 0)
        return c;
    c.every = false;
    c.first = first.date_value();
    c.last = last.date_value();
    return c;
}

// A step of the watch's walks: a move that fails ends the walk; the run
// watched names the table, not the server.
bool watched_step(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;
    return t.skip(1);
}

// The lines of one batch: receipts less issues (order St_dt: the
// product's lines by date). The watch's walks end at a move that fails (a
// table cut short): the run watched names the table, the watch reads what it
// can.
double lines_of(DBFSERVER& stock, const BatchRef& b, const std::string& receipts, const std::string& issues,
                const Counted& days) {
    double n = 0;
    stock.lib_setorder(names::STOCK::Tag::St_dt());
    stock.seek(Value(tables::product_key(b.first)), true);
    // The seek's result is not needed, since this test of the whole trimmed code ends the walk at
    // once if the product has no line, and stops P1 from running on into P10.
    for (bool moved = true; moved && !stock.eof() && tables::trimmed(stock, st::STPDCODE()) == b.first;
         moved = watched_step(stock)) {
        // The order is by product and date, so other batches' lines lie in between: they are
        // passed over, not taken as the end.
        if (tables::trimmed(stock, st::STBHNO()) != b.second || !days.counts(stock.get(st::STDATE()))) continue;
        const std::string sr = tables::field_text(stock, st::STSR());
        if (sr.size() != 1) continue;
        // Only the free quantity is cut to whole units: a sale of 3 with 2.25 free takes out 5.
        const double q = tables::num(stock.get(st::STQTYIN())) + std::trunc(tables::num(stock.get(st::STFREEQTY()))) +
                         tables::num(stock.get(st::STREPLQTY()));
        // A letter found in neither series changes nothing, and one found in both would count as a
        // receipt.
        if (receipts.find(sr[0]) != std::string::npos)
            n += q;
        else if (issues.find(sr[0]) != std::string::npos)
            n -= q;
    }
    return n;
}

// A quantity in thousandths as the faults show it: "-4", "2.5".
std::string qty_text(long long t) {
    const long long whole = t / 1000, part = std::llabs(t % 1000);
    // Integer division loses the sign when the whole part is 0, so it is put back by hand: -250
    // gives "-0.25", while -2500 already has its sign in -2.
    std::string s = (t < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (part) {
        // Adding 1000 keeps the leading zeros: 50 becomes "1050", then "050", then "05". A part
        // other than 0 holds a nonzero digit, so the trimming loop stops.
        std::string p = std::to_string(1000 + part).substr(1);
        while (p.back() == '0') p.pop_back();
        s += "." + p;
    }
    return s;
}

void compare(const std::map<std::string, long long>& before, const std::map<std::string, long long>& after,
             const char* what, const char* against, std::string& out) {
    for (const auto& [key, drift] : after) {
        const auto was = before.find(key);
        const long long old = was == before.end() ? 0 : was->second;
        // A key missing from the first reading counts as 0 there. The text gives the change, not
        // the drift: 3000 to 3500 is reported as 0.5, while 4000 to 0 passes.
        if (drift == 0 || drift == old) continue;
        out += std::string(what) + " " + key + " balance moved " + qty_text(drift - old) + " apart from its " +
               against + "\n";
    }
}

}  // namespace stockcheck_cpp

namespace stockcheck_cpp {

// The reading of stock_drift; without a stock table the batches are not
// read, their products are.
StockDrift read_drift(DBFSERVER* stock, DBFSERVER& batches, DBFSERVER& products, const std::set<BatchRef>& touched,
                      const std::set<std::string>& also_products) {
    StockDrift d;
    std::optional<tables::accounts::KeepOrder> keep_stock;
    if (stock) keep_stock.emplace(*stock, true);
    tables::accounts::KeepOrder keep_batches(batches, true), keep_products(products, true);
    const std::string receipts = receipt_series(), issues = issue_series();
    const Counted days = counted_days();
    std::set<std::string> codes;
    for (const std::string& code : also_products) codes.insert(rt::alltrim(code));
    for (const BatchRef& given : touched) {
        // Trimmed like the table fields they are compared with, so " P1 " and "P1" also share one
        // key.
        const BatchRef b{rt::alltrim(given.first), rt::alltrim(given.second)};
        codes.insert(b.first);
        if (!stock) continue;
        // Both stay 0 for a batch that is not found, so receipts of 2 give a drift of -2000.
        double current = 0, opening = 0;
        batches.lib_setorder(names::BATCH::Tag::BH_PB());
        batches.seek(Value(tables::product_key(b.first)), true);
        for (bool moved = true; moved && !batches.eof() && tables::trimmed(batches, bh::BHPDCODE()) == b.first;
             moved = watched_step(batches))
            if (tables::trimmed(batches, bh::BHNO()) == b.second) {
                current = tables::num(batches.get(bh::BHCURQTY()));
                opening = tables::num(batches.get(bh::BHOPQTY()));
                break;
            }
        // Kept as whole thousandths, so that compare can test two drifts for exact equality.
        d.batches[b.first + "/" + b.second] =
            tables::thousandths(current - opening - lines_of(*stock, b, receipts, issues, days));
    }
    for (const std::string& code : codes) {
        if (code.empty()) continue;
        products.lib_setorder(names::PRODUCT::Tag::PD_CD());
        if (!products.seek(Value(tables::product_key(code)), false) || tables::trimmed(products, pd::PDCODE()) != code)
            continue;
        // Sums all the product's batches, not just the touched ones, because the product's balance
        // covers them all: 11 - 7 + 11 is held against 15.
        double sum = 0;
        batches.lib_setorder(names::BATCH::Tag::BH_PB());
        batches.seek(Value(tables::product_key(code)), true);
        for (bool moved = true; moved && !batches.eof() && tables::trimmed(batches, bh::BHPDCODE()) == code;
             moved = watched_step(batches))
            sum += tables::num(batches.get(bh::BHCURQTY()));
        d.products[code] = tables::thousandths(tables::num(products.get(pd::PDCURQTY())) - sum);
    }
    return d;
}

#ifdef VRQ_CHECKED
thread_local StockPosting* t_open_posting = nullptr;
#endif

}  // namespace stockcheck_cpp

StockDrift stock_drift(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products, const std::set<BatchRef>& touched,
                       const std::set<std::string>& also_products) {
    return stockcheck_cpp::read_drift(&stock, batches, products, touched, also_products);
}

std::string stock_post_faults(const StockDrift& before, const StockDrift& after) {
    using namespace stockcheck_cpp;
    std::string out;
    compare(before.batches, after.batches, "batch", "lines", out);
    compare(before.products, after.products, "product", "batches", out);
    return out;
}

#ifdef VRQ_CHECKED
// Reads no balances yet; join fills before_. The exception and error counts are noted here so that
// the destructor can tell whether either has changed since.
StockPosting::StockPosting(DBFSERVER* stock, DBFSERVER& batches, DBFSERVER& products)
    : stock_(stock),
      batches_(batches),
      products_(products),
      outer_(stockcheck_cpp::t_open_posting),
      exceptions_(std::uncaught_exceptions()),
      errors_(rt::errors_handled()) {
    // A nested posting leaves the pointer alone, so its routines join the outermost one, which
    // alone does the check.
    if (!outer_) stockcheck_cpp::t_open_posting = this;
}

StockPosting::~StockPosting() {
    if (outer_ || stockcheck_cpp::t_open_posting != this) return;
    // Cleared before any check, so the pointer cannot outlive the object on any path.
    stockcheck_cpp::t_open_posting = nullptr;
    if (whole_ && std::uncaught_exceptions() == exceptions_ && rt::errors_handled() == errors_ &&
        !rt::checked::other_writers())
        VRQ_INVARIANT("stock", stock_post_faults(
                                   before_, stockcheck_cpp::read_drift(stock_, batches_, products_, touched_, codes_)));
}

bool StockPosting::open() noexcept { return stockcheck_cpp::t_open_posting != nullptr; }

void StockPosting::row_left_out() noexcept {
    // Nothing sets the flag back, so one row left out drops the check for the whole outermost
    // posting.
    if (stockcheck_cpp::t_open_posting) stockcheck_cpp::t_open_posting->whole_ = false;
}

void StockPosting::balance_step(std::optional<StockPosting>& alone, DBFSERVER& batches, DBFSERVER* products) {
    using namespace stockcheck_cpp;
    if (batches.eof()) {
        row_left_out();
        return;
    }
    if (!products) return;
    // Must come before join, which does nothing when no posting is open. The caller owns the
    // optional, so the check runs when that is destroyed or reset, after the move if it outlives
    // it.
    if (!open()) alone.emplace(nullptr, batches, *products);
    // The product row's own code joins beside the batch's, so a product table standing on P2 while
    // a batch of P1 moves shows both out of step. At end of file the code is empty and join drops
    // it.
    join({{tables::trimmed(batches, bh::BHPDCODE()), tables::trimmed(batches, bh::BHNO())}},
         {products->eof() ? std::string() : tables::trimmed(*products, pd::PDCODE())});
}

void StockPosting::join(const std::set<BatchRef>& batches, const std::set<std::string>& products) {
    StockPosting* p = stockcheck_cpp::t_open_posting;
    if (!p) return;
    // Only what the posting has not read yet: what it read is as it stood
    // before the posting's first change of it.
    std::set<BatchRef> new_batches;
    std::set<std::string> new_codes;
    for (const BatchRef& given : batches) {
        BatchRef b{rt::alltrim(given.first), rt::alltrim(given.second)};
        if (b.first.empty()) continue;
        if (p->codes_.insert(b.first).second) new_codes.insert(b.first);
        if (p->touched_.insert(b).second) new_batches.insert(std::move(b));
    }
    for (const std::string& given : products) {
        std::string code = rt::alltrim(given);
        if (!code.empty() && p->codes_.insert(code).second) new_codes.insert(std::move(code));
    }
    if (new_batches.empty() && new_codes.empty()) return;
    // A batch's product already read keeps its first reading.
    const StockDrift d = stockcheck_cpp::read_drift(p->stock_, p->batches_, p->products_, new_batches, new_codes);
    // Inserting into a map leaves existing keys alone. If B1 of P1 has moved and B2 then joins, P1
    // is read again, but its earlier figure stays.
    p->before_.batches.insert(d.batches.begin(), d.batches.end());
    p->before_.products.insert(d.products.begin(), d.products.end());
}
#endif

}  // namespace kn_stock
