// The second edition's closing: the new year's batches rebuilt product by
// product ("Update Product Balances"). A product whose batches hold a
// negative quantity while its total is above zero has the total given back
// to the batches its latest receipts name, then to its other batches; every
// product's totals are then the sum of its kept batches.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "admin/closing/qxclosing.h"
#include "admin/closing/rows.h"
#include "core/globalconst.names.h"
#include "platform/dbf/table.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

using closing::rows::Rows;
using closing::rows::table_in;
using rt::Value;

namespace qxbatches_cpp {

double amount(const Value& v) { return tables::num(v); }

// A batch of the new year in the order of product code and batch number
// (the number right-aligned to the batch-number width).
struct Batch {
    // Stored right-trimmed, the same form the product codes are trimmed to before a lookup; the
    // number beside it is the padded form, used for sorting only.
    std::string product, number;
    // Names the row in the batch table until the closing pack, which may renumber the rows.
    uint32_t recno;
};

// A receipt line of the old year's stock ledger: a purchase, a purchase
// challan, a cash purchase or a production output.
struct Receipt {
    // Holds 0 when the ledger field is not a date, which puts such a line behind lines with a
    // positive date value.
    int32_t date;
    // Quantities are not kept here; the line is read again from the stock table through this
    // number when its turn comes.
    uint32_t recno;
};

// Matches the whole code, so the caller has to trim the field's trailing blanks first.
bool is_receipt(const std::string& kind) { return kind == "P" || kind == "K" || kind == "Q" || kind == "Z"; }

}  // namespace qxbatches_cpp

namespace closing {

using namespace qxbatches_cpp;

// Sorts the batch rows in memory, finds the products to re-allot, gathers their receipts, then
// walks the products and rewrites batches and totals together. Rows to add or remove are only
// collected during the walk and applied after it. Returns false with error_ set when an rt::Error
// is caught; the steps after the error are then skipped, so the appends and the pack may not have
// run.
bool CCLOSEDATA::UPDATEPDBATCHES(const std::string& new_folder, const std::string& old_folder) {
    const int width = static_cast<int>(tables::global_int(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), 10));
    const std::string prompt = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch"));
    // Pads on the left so that text order follows numeric order: at width 10, "9" becomes nine
    // blanks and a 9, and sorts before "10" with its eight blanks. A number already as long as the
    // width is left as it is.
    auto aligned = [&](const Value& no) {
        std::string s = rt::trimmed_string(no);
        return static_cast<int>(s.size()) < width ? std::string(width - s.size(), ' ') + s : s;
    };
    try {
        Rows products, batches, stock;
        // A table that does not open here ends the step as done, with true and no error text,
        // rather than as a failure.
        if (!products.open(table_in(new_folder, names::tables_common::cls::PRODUCT()), true)) return true;
        if (!batches.open(table_in(new_folder, names::tables_common::cls::BATCH()), true)) return true;
        // The result is not checked because the ledger is optional: used() is asked before the
        // walk below, and without receipts a re-allotted product falls back on its own batches.
        stock.open(table_in(old_folder, names::tables_second_edition_stock::cls::C_STOCK()));

        std::vector<Batch> order;
        batches.each([&](uint32_t r, const char* rec) {
            order.push_back({rt::rtrim(rt::string_or_empty(batches.get(rec, names::BATCH::Fld::BHPDCODE()))),
                             aligned(batches.get(rec, names::BATCH::Fld::BHNO())), r});
        });
        // Product comes first because range() searches by it. Rows equal in both keys keep the
        // order in which they were collected.
        std::stable_sort(order.begin(), order.end(), [](const Batch& a, const Batch& b) {
            return a.product != b.product ? a.product < b.product : a.number < b.number;
        });
        // Gives the run of one product's batches as a half-open pair. It relies on the sort above
        // and on order staying unchanged afterwards. A code without batches gives two equal
        // iterators, so the loops over it do nothing.
        auto range = [&](const std::string& code) {
            auto lo = std::lower_bound(order.begin(), order.end(), code,
                                       [](const Batch& b, const std::string& c) { return b.product < c; });
            auto hi = lo;
            while (hi != order.end() && hi->product == code) ++hi;
            return std::pair{lo, hi};
        };
        // Brings a quantity to tabs so that batches can be compared and summed: 3 strips and 4
        // tabs at 10 to the strip are 34.
        auto tabs_of = [&](const char* rec, double strip) {
            return amount(batches.get(rec, names::BATCH::Fld::BHCURQTY())) * strip +
                   amount(batches.get(rec, names::BATCH::Fld::BHCURQTY2()));
        };
        // Whole tabs per strip, at least 1, since the quantities are later divided by it. A blank
        // or 0.5 gives 1, and 10.5 gives 10.
        auto strip_of = [&](const char* rec) {
            const double n = std::trunc(amount(products.get(rec, names::PRODUCT::Fld::PDLOWUNIT())));
            return n < 1 ? 1.0 : n;
        };

        // The survey: the products whose total is above zero while one of
        // their batches is below it (only those are re-allotted).
        std::set<std::string> reallotted;
        // When negative balances are allowed the set stays empty, so the ledger is not walked and
        // each product takes the plain branch below.
        if (!NEGATIVEBAL)
            products.each([&](uint32_t, const char* rec) {
                const std::string code =
                    rt::rtrim(rt::string_or_empty(products.get(rec, names::PRODUCT::Fld::PDCODE())));
                const double n = strip_of(rec);
                double total = 0;
                bool negative = false;
                auto [lo, hi] = range(code);
                for (auto it = lo; it != hi; ++it) {
                    const std::string b = batches.record(it->recno);
                    const double q = tabs_of(b.data(), n);
                    total += q;
                    negative = negative || q < 0;
                }
                // Batches of 50 and -20 tabs total 30 and are re-allotted; 20 and -20 total 0 and
                // are not, as there is nothing to give out.
                if (negative && total > 0) reallotted.insert(code);
            });
        // Their receipts, latest first (and, within a day, the last entered
        // first).
        std::unordered_map<std::string, std::vector<Receipt>> receipts;
        // The ledger is walked once for the whole set instead of once per product, and not at all
        // when no product needs it.
        if (!reallotted.empty() && stock.used()) {
            stock.each([&](uint32_t r, const char* rec) {
                if (!is_receipt(rt::rtrim(rt::string_or_empty(stock.get(rec, names::C_STOCK::Fld::STSR()))))) return;
                const std::string code = rt::rtrim(rt::string_or_empty(stock.get(rec, names::C_STOCK::Fld::PDCD())));
                if (!reallotted.count(code)) return;
                const Value d = stock.get(rec, names::C_STOCK::Fld::STDATE());
                receipts[code].push_back({d.is_date() ? d.date_value() : 0, r});
            });
            // The record number settles equal dates, so the order is fully determined and a plain
            // sort is enough.
            for (auto& [code, lines] : receipts)
                std::sort(lines.begin(), lines.end(), [](const Receipt& a, const Receipt& b) {
                    return a.date != b.date ? a.date > b.date : a.recno > b.recno;
                });
        }

        const long count = static_cast<long>(products.table().count());
        const Value today = Value::date(util::current_date());
        // Removal waits until the walk is over, because the record numbers in order must keep
        // naming the same rows while products are still being rebuilt.
        std::vector<uint32_t> gone;
        std::vector<std::string> made;  // batches appended for receipts the new year had no row for
        auto show = [&](uint32_t r, const std::string& sub) {
            tick(static_cast<long>(r), count, "Updating Product Balances...  " + sub);
        };
        products.each([&](uint32_t pr, const char* prec) {
            const std::string code = rt::rtrim(rt::string_or_empty(products.get(prec, names::PRODUCT::Fld::PDCODE())));
            const double n = strip_of(prec);
            // A product without batches gets an empty run here, takes the plain branch and ends
            // with sums of 0.
            auto [lo, hi] = range(code);
            Value strips(0), tabs(0);
            // Both branches add the strips and tabs of the batches they keep to these two sums,
            // from which the product's totals are written.
            double s = 0, u = 0;
            if (reallotted.count(code)) {
                // The tabs still to be given out. It starts as the product's total with the
                // negative batches already netted off: 50 and -20 start it at 30.
                double rest = 0;
                for (auto it = lo; it != hi; ++it) rest += tabs_of(batches.record(it->recno).data(), n);
                // {batch number as received, tabs, free}
                struct Share {
                    std::string number;
                    double tabs, free;
                    // Empty for a share that came from an existing batch, which is how the later
                    // loop tells the two kinds apart.
                    std::string line;  // the receipt line, for a batch the new year lacks
                };
                std::vector<Share> shares;
                // The pointer is into the vector and lasts only until the next push_back, so it is
                // used at once and not kept.
                auto share_of = [&](const std::string& no) -> Share* {
                    for (Share& sh : shares)
                        if (sh.number == no) return &sh;
                    return nullptr;
                };
                for (const Receipt& line : receipts[code]) {
                    // Older receipts get nothing once the total is used up. With 30 to give and
                    // receipts of 20, 25 and 40, latest first, the shares are 20, 10 and none.
                    if (rest <= 0) break;
                    const std::string rec = stock.record(line.recno);
                    // The receipt is turned into tabs with the factor on its own line, not with
                    // the product's present strip size.
                    const double q = amount(stock.get(rec.data(), names::C_STOCK::Fld::TOTQTY1())) *
                                         amount(stock.get(rec.data(), names::C_STOCK::Fld::CONVFACTOR())) +
                                     amount(stock.get(rec.data(), names::C_STOCK::Fld::TOTQTY2()));
                    const double take = std::min(rest, q);
                    rest -= take;
                    const std::string no = rt::trimmed_string(stock.get(rec.data(), names::C_STOCK::Fld::BHNO()));
                    // Several receipts of one batch number add up in one share, which keeps the
                    // line of the latest of them.
                    if (Share* sh = share_of(no))
                        sh->tabs += take;
                    else
                        shares.push_back({no, take, 0, rec});
                }
                // Takes what the receipts did not cover, in batch-number order, each batch up to
                // its present quantity. The batches above zero together hold at least the
                // product's total, since negative ones only lower it. A batch that a receipt
                // already named can gain more here.
                for (auto it = lo; it != hi && rest > 0; ++it) {
                    const std::string rec = batches.record(it->recno);
                    const double q = tabs_of(rec.data(), n);
                    // An empty or negative batch gains nothing in this pass, so it survives only
                    // if a receipt named it.
                    if (q <= 0) continue;
                    const double take = std::min(rest, q);
                    rest -= take;
                    const std::string no = rt::trimmed_string(batches.get(rec.data(), names::BATCH::Fld::BHNO()));
                    if (Share* sh = share_of(no))
                        sh->tabs += take;
                    else
                        shares.push_back(
                            {no, take, amount(batches.get(rec.data(), names::BATCH::Fld::BHCURFRQTY())), ""});
                }
                // Fills the record buffer with a share as both opening and current quantity and
                // adds it to the product's sums; storing the buffer is left to the caller. 37 tabs
                // at 10 to the strip give 3 strips, with ADVMOD supplying the tabs part. Without
                // TRANSFERSTOCK zeros are written and the sums do not grow.
                auto write = [&](std::string& rec, const Share& sh) {
                    double st = 0, tb = 0, fr = 0;
                    if (TRANSFERSTOCK) {
                        st = std::trunc(sh.tabs / n);
                        tb = amount(ADVMOD(Value(sh.tabs), Value(n)));
                        fr = sh.free;
                        s += st;
                        u += tb;
                    }
                    batches.put(rec, names::BATCH::Fld::BHOPQTY(), Value(st));
                    batches.put(rec, names::BATCH::Fld::BHCURQTY(), Value(st));
                    batches.put(rec, names::BATCH::Fld::BHOPQTY2(), Value(tb));
                    batches.put(rec, names::BATCH::Fld::BHCURQTY2(), Value(tb));
                    batches.put(rec, names::BATCH::Fld::BHOPFRQTY(), Value(fr));
                    batches.put(rec, names::BATCH::Fld::BHCURFRQTY(), Value(fr));
                    batches.put(rec, names::BATCH::Fld::ADJQTY1(), Value(0));
                    batches.put(rec, names::BATCH::Fld::ADJQTY2(), Value(0));
                };
                // Marks by position which shares found a row. The list of shares must be complete
                // by now, as the positions are worked out from pointers into it.
                std::vector<bool> used(shares.size(), false);
                for (auto it = lo; it != hi; ++it) {
                    std::string rec = batches.record(it->recno);
                    const std::string no = rt::trimmed_string(batches.get(rec.data(), names::BATCH::Fld::BHNO()));
                    // The old quantity no longer matters here: a batch that was negative stays if
                    // it has a share, and one without a share goes even if it held stock.
                    Share* sh = share_of(no);
                    if (!sh) {
                        gone.push_back(it->recno);
                        continue;
                    }
                    used[static_cast<size_t>(sh - shares.data())] = true;
                    write(rec, *sh);
                    batches.write(it->recno, rec);
                    ++balanced;
                }
                // A receipt whose batch the new year has no row for keeps
                // its share: the batch is made from the receipt line.
                for (size_t i = 0; i < shares.size(); ++i) {
                    // Shares taken from existing batches have no receipt line to build from, so
                    // just the receipt shares without a row get past this test.
                    if (used[i] || shares[i].line.empty()) continue;
                    const char* line = shares[i].line.data();
                    std::string rec(batches.table().record_length(), ' ');
                    // The buffer has to be a full blank record first, because only some of the
                    // fields are filled in below.
                    batches.table().blank_record(rec.data());
                    batches.put(rec, names::BATCH::Fld::BHPDCODE(), products.get(prec, names::PRODUCT::Fld::PDCODE()));
                    batches.put(rec, names::BATCH::Fld::BHNO(), stock.get(line, names::C_STOCK::Fld::BHNO()));
                    batches.put(rec, names::BATCH::Fld::BHEXPIRY(), stock.get(line, names::C_STOCK::Fld::EXPIRY()));
                    batches.put(rec, names::BATCH::Fld::BHMRP(), stock.get(line, names::C_STOCK::Fld::STMRP()));
                    batches.put(rec, names::BATCH::Fld::BHPPRICE(), stock.get(line, names::C_STOCK::Fld::RATE()));
                    // These fields go by the same names in both tables, so one symbol serves for
                    // reading the line and for filling the batch.
                    for (const rt::Symbol& f :
                         {names::BATCH::Fld::LT(), names::BATCH::Fld::LTRT(), names::BATCH::Fld::LOTNO()})
                        batches.put(rec, f, stock.get(line, f));
                    // Also adds the share to the sums, so the product's total counts this batch
                    // although its row is appended only after the walk.
                    write(rec, shares[i]);
                    made.push_back(rec);
                    ++balanced;
                    notices.push_back("Product " + code + ": " + prompt + " " + shares[i].number +
                                      " of its receipts had no row in the new year; it is made with its share of " +
                                      tables::number_text(Value(shares[i].tabs)) + " tabs");
                }
            } else {
                // Without re-allotment a product with a negative batch has a
                // total of zero or less: its kept batches open at 0.
                bool negative_found = false;
                // Looks through the whole run before anything is rewritten, since one negative
                // batch decides how its sister batches open, including those that sort ahead of
                // it.
                if (!NEGATIVEBAL)
                    for (auto it = lo; it != hi; ++it)
                        negative_found = negative_found || tabs_of(batches.record(it->recno).data(), n) < 0;
                for (auto it = lo; it != hi; ++it) {
                    std::string rec = batches.record(it->recno);
                    const double q1 = amount(batches.get(rec.data(), names::BATCH::Fld::BHCURQTY())),
                                 q2 = amount(batches.get(rec.data(), names::BATCH::Fld::BHCURQTY2()));
                    // Judged on the quantities brought over, before any zeroing: with
                    // TRANSFERSTOCK off, a batch of 5 strips is kept and opens at 0, while a batch
                    // already at 0 goes unless ZEROBALANCE is set.
                    const bool nil = !ZEROBALANCE && q1 == 0 && q2 == 0;
                    const bool negative = !NEGATIVEBAL && (q1 < 0 || q2 < 0);
                    if (nil || negative) {
                        gone.push_back(it->recno);
                        continue;
                    }
                    // The current quantities already stand in the record, so only the opening ones
                    // are copied from them; the other branch has to clear both sets.
                    if (TRANSFERSTOCK && !negative_found) {
                        batches.put(rec, names::BATCH::Fld::BHOPQTY(), Value(q1));
                        batches.put(rec, names::BATCH::Fld::BHOPQTY2(), Value(q2));
                        batches.put(rec, names::BATCH::Fld::BHOPFRQTY(),
                                    batches.get(rec.data(), names::BATCH::Fld::BHCURFRQTY()));
                        s += q1;
                        u += q2;
                    } else {
                        for (const rt::Symbol& f : {names::BATCH::Fld::BHOPQTY(), names::BATCH::Fld::BHOPQTY2(),
                                                    names::BATCH::Fld::BHOPFRQTY(), names::BATCH::Fld::BHCURQTY(),
                                                    names::BATCH::Fld::BHCURQTY2(), names::BATCH::Fld::BHCURFRQTY()})
                            batches.put(rec, f, Value(0));
                    }
                    batches.put(rec, names::BATCH::Fld::ADJQTY1(), Value(0));
                    batches.put(rec, names::BATCH::Fld::ADJQTY2(), Value(0));
                    batches.write(it->recno, rec);
                    ++balanced;
                }
            }
            strips = Value(s);
            tabs = Value(u);
            // Strips and tabs were summed apart, so the tabs can exceed a strip: 7 and 8 at 10 to
            // the strip make 15. The conversion therefore stands between the sums and the
            // product's fields.
            NCONV_STRIP_TAB(Value(code), strips, tabs, Value(n));
            show(pr, "Updating Product " + rt::trimmed_string(products.get(prec, names::PRODUCT::Fld::PDNAME())));
            // Starts from a copy of the visited record so that the fields not set below keep their
            // values.
            std::string rec(prec, products.table().record_length());
            products.put(rec, names::PRODUCT::Fld::PDOPQTY(), strips);
            products.put(rec, names::PRODUCT::Fld::PDCURQTY(), strips);
            products.put(rec, names::PRODUCT::Fld::PDOPQTY2(), tabs);
            products.put(rec, names::PRODUCT::Fld::PDCURQTY2(), tabs);
            products.put(rec, names::PRODUCT::Fld::PDMODIFYDT(), today);
            // The time is taken anew for each product, while the date was fixed once before the
            // walk.
            products.put(rec, names::PRODUCT::Fld::PDMODIFYTM(), Value(tables::time_hhmmss()));
            products.put(rec, names::PRODUCT::Fld::ADJQTY1(), Value(0));
            products.put(rec, names::PRODUCT::Fld::ADJQTY2(), Value(0));
            // Written as it is visited (the walk has read this record's
            // chunk already): memory stays flat in the number of products.
            products.write(pr, rec);
            // The same counter takes in rewritten batches, batches made from receipts and
            // products.
            ++balanced;
        });
        // Appended before the pack: new rows go to the end, so the numbers collected in gone still
        // name the rows meant.
        for (const std::string& rec : made) batches.append(rec);
        // The batches left behind, taken out in one pack.
        for (uint32_t r : gone) {
            std::string rec = batches.record(r);
            // The first byte of a dBASE record is its deletion flag; the row stays in place until
            // the pack drops it.
            rec[0] = dbf::Table::kDeleted;
            batches.write(r, rec);
        }
        removed += static_cast<long>(gone.size());
        // Comes last because packing closes the gaps and shifts later rows, after which the record
        // numbers held in order and gone no longer apply.
        if (!gone.empty()) batches.table().pack();
    } catch (const rt::Error& e) {
        error_ = "The new year's batches could not be rebuilt: " + e.text();
        return false;
    }
    return true;
}

}  // namespace closing
