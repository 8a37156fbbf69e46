#include "tables/second-edition-stock/stockcheck.h"

#include <exception>
#include <map>
#include <utility>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/quantities.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "util/context.h"

using rt::Value;

namespace second_edition {

namespace qx_stockcheck_cpp {

using bh = names::BATCH::Fld;
using pd = names::PRODUCT::Fld;
using cs = names::C_STOCK::Fld;

std::string trimmed(DBFSERVER& t, const rt::Symbol& f) { return rt::alltrim(rt::string_or_empty(t.get(f))); }

// A batch number as the batch table and the ledger store it: trimmed and
// padded on the left to the batch-number width. Rows are compared with it
// as C_STOCK:CALCQTY compares them (trailing blanks aside), so a line that
// names its batch in another form is no line of that batch.
std::string stored_batch(const std::string& number) { return rt::padl(rt::alltrim(number), tables::bhno_width()); }

bool same_batch(DBFSERVER& t, const rt::Symbol& f, const std::string& stored) {
    return rt::rtrim(rt::string_or_empty(t.get(f))) == rt::rtrim(stored);
}

std::string key_of(const kn_stock::BatchRef& b) { return b.first + "/" + rt::alltrim(b.second); }

// A pair of whole packs and loose units.
struct Pair {
    double packs = 0, loose = 0;
};

// A step of the watch's walks: a move that fails ends the walk; the run
// watched names the table, not the server.
bool watched_step(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;
    return t.skip(1);
}

// The lines of one batch, each unit apart (order St_dt: the product's
// lines by date).
Pair lines_of(DBFSERVER& stock, const kn_stock::BatchRef& b) {
    Pair p;
    stock.lib_setorder(names::C_STOCK::Tag::St_dt());
    stock.seek(Value(tables::product_key(b.first)), true);
    for (bool moved = true; moved && !stock.eof() && trimmed(stock, cs::PDCD()) == b.first; moved = watched_step(stock)) {
        if (!same_batch(stock, cs::BHNO(), b.second)) continue;
        const int sign =
            stock_sign(rt::string_or_empty(stock.get(cs::STSR())), rt::string_or_empty(stock.get(cs::STSEQSR())),
                       rt::string_or_empty(stock.get(cs::STISEQSR())), rt::string_or_empty(stock.get(cs::STOSEQNO())));
        p.packs += sign * tables::num(stock.get(cs::TOTQTY1()));
        p.loose += sign * tables::num(stock.get(cs::TOTQTY2()));
    }
    return p;
}

// A product's strip size; found FALSE when it is not in the master.
double strip_size(DBFSERVER& products, const std::string& code, bool& found) {
    products.lib_setorder(names::PRODUCT::Tag::PD_CD());
    found = products.seek(Value(tables::product_key(code)), false) && trimmed(products, pd::PDCODE()) == code;
    return found ? tables::num(products.get(pd::PDLOWUNIT())) : 0;
}

// A pair apart, in loose units through the strip size; without one, each
// unit apart.
void put(std::map<std::string, long long>& m, const std::string& key, const Pair& apart, double strip) {
    if (strip > 0) {
        m[key] = tables::thousandths(apart.packs * strip + apart.loose);
    } else {
        m[key + " packs"] = tables::thousandths(apart.packs);
        m[key + " loose"] = tables::thousandths(apart.loose);
    }
}

}  // namespace qx_stockcheck_cpp

kn_stock::StockDrift pair_drift(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products,
                                const std::set<kn_stock::BatchRef>& touched) {
    using namespace qx_stockcheck_cpp;
    kn_stock::StockDrift d;
    tables::accounts::KeepOrder keep_stock(stock, true), keep_batches(batches, true), keep_products(products, true);
    std::map<std::string, std::pair<bool, double>> strips;  // code -> found, strip size
    auto strip_of = [&](const std::string& code) -> const std::pair<bool, double>& {
        auto it = strips.find(code);
        if (it == strips.end()) {
            bool found = false;
            const double s = strip_size(products, code, found);
            it = strips.emplace(code, std::make_pair(found, s)).first;
        }
        return it->second;
    };
    for (const kn_stock::BatchRef& given : touched) {
        const kn_stock::BatchRef b{rt::alltrim(given.first), stored_batch(given.second)};
        if (b.first.empty()) continue;
        Pair apart;
        batches.lib_setorder(names::BATCH::Tag::BH_PB());
        batches.seek(Value(tables::product_key(b.first)), true);
        for (bool moved = true; moved && !batches.eof() && trimmed(batches, bh::BHPDCODE()) == b.first;
             moved = watched_step(batches))
            if (same_batch(batches, bh::BHNO(), b.second)) {
                apart.packs = tables::num(batches.get(bh::BHCURQTY())) - tables::num(batches.get(bh::BHOPQTY())) -
                              tables::num(batches.get(bh::ADJQTY1()));
                apart.loose = tables::num(batches.get(bh::BHCURQTY2())) - tables::num(batches.get(bh::BHOPQTY2())) -
                              tables::num(batches.get(bh::ADJQTY2()));
                break;
            }
        const Pair lines = lines_of(stock, b);
        apart.packs -= lines.packs;
        apart.loose -= lines.loose;
        put(d.batches, key_of(b), apart, strip_of(b.first).second);
    }
    for (const kn_stock::BatchRef& given : touched) {
        const std::string code = rt::alltrim(given.first);
        if (code.empty() || d.products.count(code) || d.products.count(code + " packs")) continue;
        const auto [found, strip] = strip_of(code);
        if (!found) continue;
        products.lib_setorder(names::PRODUCT::Tag::PD_CD());
        products.seek(Value(tables::product_key(code)), false);
        Pair apart{tables::num(products.get(pd::PDCURQTY())), tables::num(products.get(pd::PDCURQTY2()))};
        batches.lib_setorder(names::BATCH::Tag::BH_PB());
        batches.seek(Value(tables::product_key(code)), true);
        for (bool moved = true; moved && !batches.eof() && trimmed(batches, bh::BHPDCODE()) == code;
             moved = watched_step(batches)) {
            apart.packs -= tables::num(batches.get(bh::BHCURQTY()));
            apart.loose -= tables::num(batches.get(bh::BHCURQTY2()));
        }
        put(d.products, code, apart, strip);
    }
    return d;
}

struct StockPosting::Watch {
    DBFSERVER& stock;
    DBFSERVER& batches;
    DBFSERVER& products;
    std::set<kn_stock::BatchRef> touched;
    kn_stock::StockDrift before;
    int exceptions = std::uncaught_exceptions();
    unsigned long errors = rt::errors_handled();
    bool whole = true;
};

namespace qx_stockcheck_cpp {

#ifdef VRQ_CHECKED
thread_local StockPosting* t_open_posting = nullptr;
#endif

}  // namespace qx_stockcheck_cpp

StockPosting::StockPosting(DBFSERVER& stock, DBFSERVER& batches, DBFSERVER& products) {
#ifdef VRQ_CHECKED
    if (qx_stockcheck_cpp::t_open_posting) return;
    watch_.reset(new Watch{stock, batches, products, {}, {}});
    qx_stockcheck_cpp::t_open_posting = this;
#else
    (void)stock;
    (void)batches;
    (void)products;
#endif
}

StockPosting::~StockPosting() {
#ifdef VRQ_CHECKED
    if (!watch_ || qx_stockcheck_cpp::t_open_posting != this) return;
    qx_stockcheck_cpp::t_open_posting = nullptr;
    const Watch& w = *watch_;
    if (w.whole && std::uncaught_exceptions() == w.exceptions && rt::errors_handled() == w.errors &&
        !rt::checked::other_writers())
        VRQ_INVARIANT("stock",
                      kn_stock::stock_post_faults(w.before, pair_drift(w.stock, w.batches, w.products, w.touched)));
#endif
}

bool StockPosting::open() noexcept {
#ifdef VRQ_CHECKED
    return qx_stockcheck_cpp::t_open_posting != nullptr;
#else
    return false;
#endif
}

void StockPosting::join(const std::string& code, const std::string& batch_no, const Value& factor) {
#ifdef VRQ_CHECKED
    using namespace qx_stockcheck_cpp;
    if (!t_open_posting) return;
    Watch* w = t_open_posting->watch_.get();
    kn_stock::BatchRef b{rt::alltrim(code), stored_batch(batch_no)};
    if (b.first.empty()) return;
    if (!factor.is_nil() && tables::num(factor) > 0) {
        // A pair split by another strip size than its product's moves off
        // what the product's size counts.
        tables::accounts::KeepOrder keep(w->products, true);
        bool found = false;
        if (tables::num(factor) != strip_size(w->products, b.first, found)) w->whole = false;
    }
    if (w->touched.count(b)) return;
    // What the posting read is as it stood before the posting's first
    // change of it; a product read with an earlier batch keeps that reading.
    const kn_stock::StockDrift d = pair_drift(w->stock, w->batches, w->products, {b});
    w->touched.insert(std::move(b));
    w->before.batches.insert(d.batches.begin(), d.batches.end());
    w->before.products.insert(d.products.begin(), d.products.end());
#else
    (void)code;
    (void)batch_no;
    (void)factor;
#endif
}

}  // namespace second_edition
