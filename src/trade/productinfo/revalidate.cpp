/*
 * Recounts the stock of one product and writes the results back to its batch rows and its product
 * master row. revalidate_product first lets recover_revalidation replay any journal left beside
 * the batch table, then locks the product's batches and rebuilds each quantity from opening_qty
 * and ledger_qty. The batch figures are then summed into product totals, and the new values go out
 * through an undo log that can roll them back. A batch or product that can't be locked keeps its
 * stored figures and is named in the result, which revalidation_report turns into text. CALCOPQTY,
 * CALCKNQTY and BALANCEVALIDATION_ONEPD are the entry points registered with the runtime.
 */
#include "trade/productinfo/revalidate.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/turn.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

namespace trade::productinfo {

namespace revalidate_detail {

namespace fs = std::filesystem;
using rt::Value;

// First line of a journal; a file that starts with anything else is treated as incomplete and is
// not replayed.
constexpr const char* kHead = "STOCK-REVALIDATION 1";
// Last line of a journal. Its presence is the only proof that the file was written to the end.
constexpr const char* kEnd = "END";

// One row's fields as they were before the run, in table `table` ("B" the
// batch table, "P" the product master).
struct Saved {
    char table = 'B';
    uint32_t recno = 0;
    std::vector<std::pair<std::string, Value>> fields;
};

// Trims the code and pads it to 12 characters, so "AB1" becomes "AB1" and nine blanks. opening_qty
// compares product codes with their blanks, so the padding matters there.
std::string code12(const Value& v) { return rt::padr(rt::alltrim(rt::string_or_empty(v)), 12); }
std::string rtrim(const std::string& s) { return rt::rtrim(s); }

// The first character of a journal field gives its type. Text is stored as two hex digits per byte
// after the type character, so "C4142" gives "AB"; a tab or line break inside a value therefore
// can't upset the splitting in read_journal.
Value decode(const std::string& s) {
    if (s.empty() || s[0] == 'U') return {};
    if (s[0] == 'N') return Value(std::strtod(s.c_str() + 1, nullptr));
    if (s[0] == 'D') return Value::date(static_cast<int32_t>(std::strtol(s.c_str() + 1, nullptr, 10)));
    if (s[0] == 'L') return Value(s.size() > 1 && s[1] == 'T');
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); i += 2) out += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
    return Value(out);
}

// Throws rather than returning an empty path, because the caller would otherwise look for journals
// in the wrong folder.
std::string path_of(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    if (!a) throw std::runtime_error("a stock table is not open");
    return a->path();
}

// Matches on the full table file name plus a dot, so for "batch.dbf" a file "batch.dbf.7.stk.jnl"
// is taken and "batch2.dbf.7.stk.jnl" is not.
std::vector<fs::path> journals_beside(const std::string& table) {
    std::vector<fs::path> out;
    const fs::path p(table);
    const std::string stem = p.filename().string() + ".";
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path(), ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() > stem.size() && n.compare(0, stem.size(), stem) == 0 && n.ends_with(".stk.jnl"))
            out.push_back(e.path());
    }
    return out;
}

// The rows of a complete journal; complete = false for one cut off while it
// was written (nothing of the tables had been changed then).
std::vector<Saved> read_journal(const fs::path& file, bool& complete) {
    std::ifstream in(file);
    std::vector<Saved> rows;
    std::string line;
    complete = false;
    // This also covers a file that can't be opened, for instance because another station has
    // removed it since the folder was listed.
    if (!std::getline(in, line) || line != kHead) return {};
    while (std::getline(in, line)) {
        if (line == kEnd) {
            complete = true;
            return rows;
        }
        // A row is tab separated: table letter, record number, then name and value in turn. "B",
        // "17", "BHCURQTY", "N5" restores 5 into BHCURQTY of batch record 17. A row without a
        // one-letter table or a record number rejects the whole journal.
        std::istringstream parts(line);
        std::string table, recno, name, value;
        if (!std::getline(parts, table, '\t') || !std::getline(parts, recno, '\t') || table.size() != 1) return {};
        Saved r{table[0], static_cast<uint32_t>(std::strtoul(recno.c_str(), nullptr, 10)), {}};
        while (std::getline(parts, name, '\t') && std::getline(parts, value, '\t'))
            r.fields.emplace_back(name, decode(value));
        rows.push_back(std::move(r));
    }
    // The lines ran out before the end mark, so the rows read so far are dropped and complete
    // stays false.
    return {};
}

// Writes absolute old values by record number, so replaying the same journal twice leaves the same
// result. The caller must hold both tables locked.
void put_back(DBFSERVER& batches, DBFSERVER& products, const std::vector<Saved>& rows) {
    for (const Saved& r : rows) {
        DBFSERVER& t = r.table == 'P' ? products : batches;
        t.go_to(static_cast<long>(r.recno));
        for (const auto& [name, value] : r.fields) t.put(rt::Symbol(name), value);
    }
    // Both tables are committed before returning, because the caller removes the journal next and
    // the old values exist nowhere else.
    batches.commit();
    products.commit();
}

// A pair split by a factor as NCONV_STRIP_TAB does it; the product code
// names the product in its message when the factor is not usable.
void split(const std::string& code, double factor, double& packs, double& loose) {
    // packs and loose are both input and output: the conversion changes the two Values in place
    // and the results are copied back.
    Value p(packs), l(loose);
    NCONV_STRIP_TAB(Value(code), p, l, Value(factor));
    packs = tables::num(p);
    loose = tables::num(l);
}

// The pairs ending in 1 and 2 are the pack and loose parts of one quantity. op and adj are only
// read from the batch row, while cur starts as the stored quantity and is replaced by the recount
// if mine is set.
struct BatchFigures {
    uint32_t recno = 0;
    std::string number;  // BHNO as stored
    bool mine = false;   // locked by this run
    double op1 = 0, op2 = 0, adj1 = 0, adj2 = 0, cur1 = 0, cur2 = 0;
    double old1 = 0, old2 = 0;
};

}  // namespace revalidate_detail

using namespace revalidate_detail;

namespace revalidate_detail {

// CALCOPQTY and CALCKNQTY; with `exact` an empty batch number means the
// blank batch itself rather than every batch of the product.
void opening_qty(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2,
                 const Value& with_adjustments, const Value& batches, const Value& stock, bool exact) {
    // These hold only tables opened here. A table passed in by the caller stays open, but the walk
    // below moves its record position.
    rt::Ref<DBFSERVER> own_batches, own_stock;
    DBFSERVER* bh = tables::table_of(batches);
    if (!bh) {
        own_batches = tables::open_checked(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), true);
        bh = own_batches.get();
    }
    // Anything that is not a C_STOCK gives null here and leads to an own copy being opened, since
    // calc_qty belongs to that class.
    auto* st = dynamic_cast<C_STOCK*>(tables::table_of(stock));
    if (!st) {
        own_stock = tables::open_checked(::names::tables_second_edition_stock::cls::C_STOCK(),
                                         names::C_STOCK::Tag::St_dt(), true);
        st = dynamic_cast<C_STOCK*>(own_stock.get());
    }
    const std::string code = rt::string_or_empty(product);
    const std::string number = rt::string_or_empty(batch);
    const bool one_batch = exact || !rt::alltrim(number).empty();
    const bool adj = rt::is_true(with_adjustments);
    double q1 = 0, q2 = 0;
    if (bh && bh->used()) {
        // The key must follow the BH_PB order: product code, then the batch number right-aligned
        // to the common width. Without a batch the code alone finds the product's first row.
        std::string key = code;
        if (one_batch) key += rt::padl(rt::alltrim(number), tables::bhno_width());
        bh->seek(Value(key), true);
        // Rows of one product are adjacent in this order, so the first mismatch ends the walk. The
        // product code is compared with its blanks, so it must come in padded as stored; for the
        // batch number only trailing blanks are ignored.
        while (!bh->eof() && rt::string_or_empty(bh->get(names::BATCH::Fld::BHPDCODE())) == code &&
               (!one_batch || rtrim(rt::string_or_empty(bh->get(names::BATCH::Fld::BHNO()))) == rtrim(number))) {
            // With an opening of 10 and an adjustment of 2 this adds 12 if adjustments are wanted,
            // otherwise 10.
            q1 += tables::num(bh->get(names::BATCH::Fld::BHOPQTY())) +
                  (adj ? tables::num(bh->get(names::BATCH::Fld::ADJQTY1())) : 0);
            q2 += tables::num(bh->get(names::BATCH::Fld::BHOPQTY2())) +
                  (adj ? tables::num(bh->get(names::BATCH::Fld::ADJQTY2())) : 0);
            bh->skip(1);
        }
    }
    if (st && st->used()) {
        Value s1(0), s2(0);
        st->calc_qty(Value(code), Value(number), date, s1, s2, exact);
        q1 += tables::num(s1);
        q2 += tables::num(s2);
    }
    // Openings and ledger movements are summed separately for packs and loose, so the pair is
    // brought back into proper form only once, at the end.
    Value p(q1), l(q2);
    NCONV_STRIP_TAB(Value(code), p, l, Value());
    // The results replace what qty1 and qty2 held, whereas ledger_qty adds to its argument; a
    // caller combining the two must call this one first.
    qty1 = p;
    qty2 = l;
    tables::close_table(own_batches);
    tables::close_table(own_stock);
}

// Adds the net of receipts and issues to whatever qty already holds, so the caller must set it to
// a starting figure.
void ledger_qty(const Value& product, const Value& batch, const Value& date, Value& qty, bool exact) {
    double n = 0;
    auto stock = tables::open_checked(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_dt(), true);
    if (stock && stock->used()) {
        const std::string code = rt::alltrim(rt::string_or_empty(product));
        const std::string number = rtrim(rt::string_or_empty(batch));
        const bool any_batch = !exact && rt::alltrim(number).empty();
        // An empty date means no limit. Otherwise the date itself is excluded: only rows dated
        // earlier are counted.
        const bool any_date = date.is_empty();
        const int32_t before = rt::date_or_zero(date);
        const std::string receipts = settings::RECEIPTSERIES(), issues = settings::ISSUESERIES();
        stock->seek(Value(rt::padr(code, 12)), true);
        // Stopping at the first row on or after the date relies on the St_dt order running by date
        // within a product.
        while (!stock->eof() && rt::alltrim(rt::string_or_empty(stock->get(names::STOCK::Fld::STPDCODE()))) == code &&
               (any_date || rt::date_or_zero(stock->get(names::STOCK::Fld::STDATE())) < before)) {
            // Another batch's row is passed over without ending the loop, because the batches of a
            // product are mixed in date order.
            if (any_batch || rtrim(rt::string_or_empty(stock->get(names::STOCK::Fld::STBHNO()))) == number) {
                // Only the whole part of the free quantity counts: 5 in, 2 replaced and 1.5 free
                // make 8.
                const double q = tables::num(stock->get(names::STOCK::Fld::STQTYIN())) +
                                 tables::num(stock->get(names::STOCK::Fld::STREPLQTY())) +
                                 std::trunc(tables::num(stock->get(names::STOCK::Fld::STFREEQTY())));
                const std::string sr = rt::string_or_empty(stock->get(names::STOCK::Fld::STSR()));
                // The one-letter series decides the sign. Receipts are tested first, so a letter
                // in both settings adds, and a row whose series is in neither is ignored.
                if (sr.size() == 1 && receipts.find(sr[0]) != std::string::npos)
                    n += q;
                else if (sr.size() == 1 && issues.find(sr[0]) != std::string::npos)
                    n -= q;
            }
            stock->skip(1);
        }
    }
    tables::close_table(stock);
    qty = Value(tables::num(qty) + n);
}

}  // namespace revalidate_detail

// A blank batch number here means all batches of the product together. The return value is always
// true and says nothing about whether rows were found.
bool CALCOPQTY(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2,
               const Value& with_adjustments, const Value& batches, const Value& stock) {
    opening_qty(product, batch, date, qty1, qty2, with_adjustments, batches, stock, false);
    return true;
}

// As in ledger_qty, the net movement is added to the incoming qty; a blank batch number takes in
// every batch.
bool CALCKNQTY(const Value& product, const Value& batch, const Value& date, Value& qty) {
    ledger_qty(product, batch, date, qty, false);
    return true;
}

// Returns an empty string when there is nothing to tell the user. An error stands alone, as the
// lists of locked rows mean little for a run that did not finish.
std::string revalidation_report(const RevalidationResult& r) {
    if (!r.error.empty()) return r.error;
    std::string out;
    if (!r.locked_batches.empty()) {
        out = "These batches are in use on another computer and keep their stock:";
        for (const std::string& b : r.locked_batches) out += "\r\n" + b;
    }
    if (r.product_locked) {
        if (!out.empty()) out += "\r\n";
        out += "The product is in use on another computer: its stock totals were not changed.";
    }
    return out;
}

// Returns false if either table can't be locked, leaving the journal for a later call. With no
// journal present it takes no locks and returns true.
bool recover_revalidation(DBFSERVER& batches, DBFSERVER& products) {
    for (const fs::path& j : journals_beside(path_of(batches))) {
        if (!batches.flock()) return false;
        if (!products.flock()) {
            // The first lock is given back, so a refusal on the products doesn't leave the batch
            // table blocked.
            batches.unlock();
            return false;
        }
        bool complete = false;
        // Read only after both locks are held: if another station has just dealt with this
        // journal, the file is gone, complete is false and nothing is put back.
        const std::vector<Saved> rows = read_journal(j, complete);
        try {
            batches.refresh();
            products.refresh();
            if (complete) put_back(batches, products, rows);
        } catch (...) {
            // The journal is kept on failure, so the next call tries the same restore again.
            batches.unlock();
            products.unlock();
            throw;
        }
        // Removal comes after put_back has committed. If the run stops in between, the next one
        // merely writes the same values again. An incomplete journal is removed too, with nothing
        // restored.
        std::error_code ec;
        fs::remove(j, ec);
        os::sync_folder(j.parent_path().string());
        batches.unlock();
        products.unlock();
    }
    return true;
}

RevalidationResult revalidate_product(const std::string& product_code,
                                      const std::function<void(size_t, size_t)>& progress) {
    RevalidationResult result;
    // The stock's turn alone for the walk and the writes (core/turn.h).
    const std::unique_ptr<core::StockTurn> turn = core::stock_recount_turn();
    // The turn is held until the function returns. It is declared before closer, so the tables are
    // closed before it is given up.
    if (!turn) {
        result.error = core::stock_recount_refused("The recount of the product's stock");
        return result;
    }
    const std::string code = code12(Value(product_code));
    auto products = tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    auto batches = tables::open_checked(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (!products || !products->used() || !batches || !batches->used()) {
        result.error = "The product master or the batch table could not be opened.";
        // closer does not exist yet at this point, so this path has to close the tables itself.
        tables::close_table(products);
        tables::close_table(batches);
        return result;
    }
    // Closes both tables on every way out from here on, exceptions included.
    struct Closer {
        rt::Ref<DBFSERVER> a, b;
        ~Closer() {
            tables::close_table(a);
            tables::close_table(b);
        }
    } closer{products, batches};
    // Must come before any figure is read, because a replay rewrites the very quantities that this
    // run reads below.
    if (!recover_revalidation(*batches, *products)) {
        result.error = "The stock of this product is being recomputed on another computer. Please try again later.";
        return result;
    }
    dbf::WorkArea* bh_area = batches->area();
    dbf::WorkArea* pd_area = products->area();
    // Drops the record locks in both areas. Every return after the first lock has to call it.
    auto release = [&] {
        bh_area->unlock(0);
        pd_area->unlock(0);
    };

    // The product's batches, each locked for the run (one held elsewhere
    // keeps its figures and counts in the totals as it stands).
    tables::status_message("Please wait..");
    std::vector<BatchFigures> list;
    batches->seek(Value(code), true);
    while (!batches->eof() &&
           rt::alltrim(rt::string_or_empty(batches->get(names::BATCH::Fld::BHPDCODE()))) == rt::alltrim(code)) {
        BatchFigures b;
        b.recno = static_cast<uint32_t>(batches->recno());
        b.number = rt::string_or_empty(batches->get(names::BATCH::Fld::BHNO()));
        b.mine = bh_area->rlock(b.recno);
        // A refused lock doesn't stop the run; the batch is reported and still put on the list,
        // because the totals need it.
        if (!b.mine) result.locked_batches.push_back(rt::alltrim(b.number));
        list.push_back(std::move(b));
        // Goes back to the row just listed, so that the skip starts there wherever the lock call
        // left the table.
        batches->go_to(static_cast<long>(list.back().recno));
        batches->skip(1);
    }
    // Figures are read in a second walk, after the locks, so that a change made by another station
    // just before the lock is seen.
    batches->refresh();
    for (BatchFigures& b : list) {
        batches->go_to(static_cast<long>(b.recno));
        b.op1 = tables::num(batches->get(names::BATCH::Fld::BHOPQTY()));
        b.op2 = tables::num(batches->get(names::BATCH::Fld::BHOPQTY2()));
        b.adj1 = tables::num(batches->get(names::BATCH::Fld::ADJQTY1()));
        b.adj2 = tables::num(batches->get(names::BATCH::Fld::ADJQTY2()));
        // Starting from the stored quantity lets a batch locked elsewhere enter the totals
        // unchanged, as the first pass skips it.
        b.old1 = b.cur1 = tables::num(batches->get(names::BATCH::Fld::BHCURQTY()));
        b.old2 = b.cur2 = tables::num(batches->get(names::BATCH::Fld::BHCURQTY2()));
    }

    // First pass: each batch's current quantity from its opening and both
    // ledgers.
    for (BatchFigures& b : list) {
        if (!b.mine) continue;
        Value q1(0), q2(0);
        // A blank batch counts its own lines, not those of the whole product.
        opening_qty(Value(code), Value(b.number), Value(), q1, q2, Value(true), Value(), Value(), true);
        // Adds to q1 only. If opening_qty gave 12 and 3 and the ledger nets -4, the batch ends
        // with 8 and 3.
        ledger_qty(Value(code), Value(b.number), Value(), q1, true);
        b.cur1 = tables::num(q1);
        b.cur2 = tables::num(q2);
    }

    // Second pass: the product's totals.
    uint32_t product_recno = 0;
    double factor = 0;
    if (products->seek(Value(code), false) &&
        rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDCODE()))) == rt::alltrim(code)) {
        result.product_found = true;
        product_recno = static_cast<uint32_t>(products->recno());
        factor = tables::num(products->get(names::PRODUCT::Fld::PDLOWUNIT()));
        // Record number 0 stands for "don't write the product". Its batches are still recounted
        // and written.
        if (!pd_area->rlock(product_recno)) {
            result.product_locked = true;
            product_recno = 0;
        }
    }
    // Second pass: batches whose loose part lies outside one pack are split
    // again (on whole numbers), and the totals are made from the batches.
    double op1 = 0, op2 = 0, cur1 = 0, cur2 = 0, adj1 = 0, adj2 = 0;
    // Without a product row there is no factor to split by, so the batches keep the first-pass
    // figures and no totals are made.
    if (result.product_found) {
        tables::status_message("Please wait..");
        for (BatchFigures& b : list) {
            // With a factor of 10, a pair of 4 and 23.6 is cut to 4 and 23 and split again.
            // Batches locked elsewhere are left as stored, since they won't be written.
            if (b.mine && (b.cur2 < 0 || b.cur2 > factor)) {
                b.cur1 = std::trunc(b.cur1);
                b.cur2 = std::trunc(b.cur2);
                split(code, factor, b.cur1, b.cur2);
            }
            op1 += b.op1;
            op2 += b.op2;
            cur1 += b.cur1;
            cur2 += b.cur2;
            adj1 += b.adj1;
            adj2 += b.adj2;
        }
        // The sums need their own split: loose parts of 7 and 8 are each below a factor of 10, but
        // together make 15.
        split(code, factor, op1, op2);
        split(code, factor, cur1, cur2);
        split(code, factor, adj1, adj2);
    }

    // What changes, noted before the first write.
    struct Write {
        // Same table letters as in Saved, but the fields here hold the new values.
        char table;
        uint32_t recno;
        std::vector<std::pair<rt::Symbol, Value>> fields;
    };
    std::vector<Write> writes;
    for (const BatchFigures& b : list)
        if (b.mine)
            writes.push_back(
                {'B',
                 b.recno,
                 {{names::BATCH::Fld::BHCURQTY(), Value(b.cur1)}, {names::BATCH::Fld::BHCURQTY2(), Value(b.cur2)}}});
    // The product row goes last. The ADJQTY symbols come from the batch names, yet they are
    // written to the product table because the letter is 'P'.
    if (product_recno)
        writes.push_back({'P',
                          product_recno,
                          {{names::PRODUCT::Fld::PDOPQTY(), Value(op1)},
                           {names::PRODUCT::Fld::PDOPQTY2(), Value(op2)},
                           {names::PRODUCT::Fld::PDCURQTY(), Value(cur1)},
                           {names::PRODUCT::Fld::PDCURQTY2(), Value(cur2)},
                           {names::PRODUCT::Fld::PDMODIFYDT(),
                            core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE())},
                           {names::PRODUCT::Fld::PDMODIFYTM(), Value(rt::time_of_day())},
                           {names::BATCH::Fld::ADJQTY1(), Value(adj1)},
                           {names::BATCH::Fld::ADJQTY2(), Value(adj2)}}});
    // Reached when no batch and no product row could be locked or found. It counts as written, and
    // the result still lists what was in use.
    if (writes.empty()) {
        release();
        result.written = true;
        return result;
    }
    // Every write goes through a change log on disk (core/undolog.h): a run
    // that fails is rolled back here, and one cut short (the station
    // killed) by the next writer of stock or recount on any station before
    // it moves or sums anything, or the company's next opening.
    core::UndoLog log;
    // Checked before the first write, so a refusal here leaves both tables as they were.
    if (!log.ok()) {
        release();
        result.error = log.refused("the stock was not recomputed");
        return result;
    }
    try {
        size_t done = 0;
        for (const Write& w : writes) {
            DBFSERVER& t = w.table == 'P' ? *products : *batches;
            t.go_to(static_cast<long>(w.recno));
            log.put_all(t, w.fields);
            // Counts rows, so three batches and the product run from 1 of 4 to 4 of 4. An
            // exception thrown by the callback rolls the whole run back.
            if (progress) progress(++done, writes.size());
        }
        // The tables are committed before the log, so the old values remain available until the
        // new ones have been handed over.
        batches->commit();
        products->commit();
        log.commit();
    } catch (const core::LogRefused&) {
        // Rolling back comes before the release, so no other station can lock a row that still
        // holds a half-finished result.
        log.roll_back();
        release();
        result.error = core::refusal_text("the stock was not recomputed");
        return result;
    } catch (...) {
        // Other failures are undone in the same way but passed on to the caller instead of being
        // turned into an error text.
        log.roll_back();
        release();
        throw;
    }
    release();
    result.written = true;
    return result;
}

// Shows a box only if something went wrong or was in use. It returns true even after an error, so
// a caller that needs the outcome should use revalidate_product.
bool BALANCEVALIDATION_ONEPD(const Value& product_code) {
    const RevalidationResult r = revalidate_product(rt::string_or_empty(product_code));
    const std::string report = revalidation_report(r);
    if (!report.empty()) core::ui().info_box(GOMAINWINDOW, "Product Info", report);
    return true;
}

// Has to run before runtime code can call these functions by name.
void register_revalidation_functions() {
    rt::register_function("CALCOPQTY", [](rt::Args a) {
        // A missing argument is read as an empty Value. The quantities are worked on in locals and
        // stored back into positions 3 and 4, which is how the caller receives them.
        auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
        Value q1 = arg(3), q2 = arg(4);
        CALCOPQTY(arg(0), arg(1), arg(2), q1, q2, arg(5), arg(6), arg(7));
        rt::store(a, 3, q1);
        rt::store(a, 4, q2);
        return Value(true);
    });
    rt::register_function("CALCKNQTY", [](rt::Args a) {
        auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
        // The incoming value matters here, because the net movement is added to it before being
        // stored back.
        Value q = arg(3);
        CALCKNQTY(arg(0), arg(1), arg(2), q);
        rt::store(a, 3, q);
        return Value(true);
    });
    rt::register_function("BALANCEVALIDATION_ONEPD",
                          [](rt::Args a) { return Value(BALANCEVALIDATION_ONEPD(a.size() ? a[0] : Value())); });
}

}  // namespace trade::productinfo
