/*
 * Rewrites prices, tax types and scheme texts on batch rows in bulk, as four separate updates that
 * share one frame. An entry point at the end calls its `_run` function through `guarded`, which
 * turns a failed walk or a refused log write into a message and an empty result. The run takes the
 * maintenance lock, starts the undo log, opens its tables, walks the rows and commits the log as
 * its last change, so an exception on the way leaves it uncommitted. The two rate updates share
 * `RateTables`, whose methods pass results on through table positions: `last_purchase` places the
 * stock table, `line_purchase_type` the header and tax tables, and `line_rate` reads all three.
 * The walks likewise step on from the current record, so a callback that moves the walked table
 * has to put it back.
 */
#include "trade/validation/batchupdates.h"

#include <algorithm>
#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/existingtable.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-masters/attribs.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/discounts.h"
#include "trade/netrates.h"
#include "trade/taxline.h"
#include "util/context.h"

class BATCH;

using rt::Value;

namespace batchupdates_cpp {

using tables::num;

double number(DBFSERVER& t, rt::Symbol f) { return num(t.get(f)); }

// Owns the tables of one run. The raw pointers handed out stay valid only while this object lives,
// because its references keep the tables open.
struct Opened {
    std::vector<rt::Ref<DBFSERVER>> tables;
    // Filled by `open_as_it_stands` and put into the messages before "could not be opened".
    std::string missing;
    DBFSERVER* open(const rt::Symbol& cls, const core::Order& order) {
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(cls, order, missing);
        tables.push_back(t);
        return t.get();
    }
    // A table made when the company lacks it (the product attributes).
    DBFSERVER* open_made(const rt::Symbol& cls, const core::Order& order) {
        rt::Ref<DBFSERVER> t = tables::open_checked(cls, order);
        // A table object that is not in use counts as no table, so the caller has only null to
        // test for.
        if (t && !t->used()) t = {};
        tables.push_back(t);
        return t.get();
    }
    // Closes the tables on each way out of the scope, also when an exception ends a walk half way.
    ~Opened() {
        for (auto& t : tables) tables::close_table(t);
    }
};

// The run's lock and log, or the refusal said (FALSE).
bool started(const core::MaintenanceLock& lock, const core::UndoLog& log, const std::string& what) {
    // The lock tells the user of its refusal itself, so a message is made here only for the log.
    if (!lock.held_or_said()) return false;
    if (log.ok()) return true;
    // The caller's text ends in "was", which makes the message read "The scheme update was not
    // done".
    core::ui().error_box(GOMAINWINDOW, log.refused(what + " not done"));
    return false;
}

// The six tables of the rate updates.
struct RateTables {
    Opened opened;
    DBFSERVER *headers, *products, *batches, *taxes, *stock, *purmas, *groups;
    // A failed open does not stop the later ones; the pointer is left null for `ok` to find.
    RateTables() {
        headers = opened.open(names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_NO());
        products = opened.open(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP());
        batches = opened.open(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        taxes = opened.open(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        stock = opened.open(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb());
        purmas = opened.open(names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
        groups = opened.open(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    }
    // Has to answer TRUE before the other methods are called, since they use the pointers without
    // a test.
    bool ok() const { return headers && products && batches && taxes && stock && purmas && groups; }

    // Asks the purchase type table for the entry of this name. Callers read the flags MTDFLAG and
    // MIPFLAG from the answer.
    Value purchase_type(const Value& name) { return rt::send(Value(purmas), names::PURMAS::Msg::GETPMINFO(), {name}); }

    // The batch's latest purchase line, the stock table left on it: the line
    // just before the first key above the batch's "P" lines.
    bool last_purchase(const std::string& code, const std::string& batch_no) {
        // "Q" is the letter after "P", so the soft seek lands on the first key past the batch's
        // "P" lines. With keys ending in P1, P2 and S1 for one batch it stops at S1, and one step
        // back gives P2. Code and batch number go in as the field text holds them, because the key
        // is joined from them without separators.
        stock->seek(Value(code + batch_no + "Q"), true);
        // At the end of the table no key lies above the sought one, so the last row is the
        // candidate.
        if (stock->eof())
            stock->go_bottom();
        else
            stock->skip(-1);
        // An empty table, or a step back from its first row, leaves no line to look at.
        if (stock->eof() || stock->bof()) return false;
        // The row before the sought key can belong to another batch, product or series when this
        // batch has no purchase, so all three are compared.
        return tables::trimmed(*stock, names::STOCK::Fld::STSR()) == "P" &&
               rt::rtrim(tables::field_text(*stock, names::STOCK::Fld::STPDCODE())) == rt::rtrim(code) &&
               rt::rtrim(tables::field_text(*stock, names::STOCK::Fld::STBHNO())) == rt::rtrim(batch_no);
    }

    // The purchase invoice of the stock line: its header sought (left at its
    // end when missing), its purchase type and the line's tax type.
    Value line_purchase_type() {
        // Works on the stock row that `last_purchase` left, so it may follow only a TRUE answer
        // from it. The number is filled with zeros to six places to match the header key: 123
        // becomes 000123 after the series.
        const std::string no = rt::padl(tables::number_text(stock->get(names::STOCK::Fld::STSEQNO())), 6, '0');
        headers->seek(Value(tables::field_text(*stock, names::STOCK::Fld::STSERIES()) + no), false);
        const Value pm = purchase_type(headers->get(names::PINVHDRSERVER::Fld::PIPMNAME()));
        // Leaves the tax table on the line's tax type, since `line_rate` hands that table to the
        // calculation.
        taxes->seek(stock->get(names::STOCK::Fld::STTXSEQNO()), false);
        return pm;
    }

    // CALCBHNETRT of the stock line; `for_net` the net-rate form (the
    // batch's box size, the line's scheme discount, divided by the charged
    // and whole free quantity). The batch table is left on its record.
    double line_rate(const Value& pm, bool for_net) {
        // The batch table itself is passed to the calculation, so its record is noted here and
        // restored afterwards; the caller writes to this row and walks on from it.
        const long at = batches->recno();
        // Kept at 1 or more, so a zero box size cannot divide by zero. A rate of 120 with box size
        // 10 goes in as 12, with box size 0 as 120.
        const double box = std::max(number(*stock, names::STOCK::Fld::STBOXSIZE()), 1.0);
        const double qty_in = number(*stock, names::STOCK::Fld::STQTYIN());
        // Flag "A" takes STEXTDON whole, anything else takes it per piece: 50 with a box size of
        // 10 goes in as 50 or as 5.
        const bool td_whole = rt::alltrim(rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MTDFLAG()))) == "A";
        const Value line(stock);
        // A line without a box size divides its per-pack discount by 1, as
        // the rate and the excise do.
        const std::vector<Value> a{
            Value(taxes),
            Value(batches),
            stock->get(names::STOCK::Fld::STTXSEQNO()),
            Value(qty_in != 0 ? qty_in : number(*stock, names::STOCK::Fld::STREPLQTY())),
            stock->get(names::STOCK::Fld::STFREEQTY()),
            Value(number(*stock, names::STOCK::Fld::STRATE()) / box),
            for_net ? batches->get(::names::BATCH::Fld::BHBOXSIZE()) : stock->get(names::STOCK::Fld::STBOXSIZE()),
            Value(td_whole ? number(*stock, names::STOCK::Fld::STEXTDON())
                           : number(*stock, names::STOCK::Fld::STEXTDON()) / box),
            stock->get(names::STOCK::Fld::STDISCOUNT()),
            Value("%"),
            for_net ? Value(trade::GETSCHDISC(line)) : Value(0),
            for_net ? Value(trade::GETSDISCTYPE(line)) : Value("%"),
            Value(0),
            Value(number(*stock, names::STOCK::Fld::STDISCTPR()) / box),
            headers->get(names::PINVHDRSERVER::Fld::PIDISCOUNT()),
            stock->get(names::STOCK::Fld::STPDCODE()),
            stock->get(names::STOCK::Fld::STBHNO()),
            Value(),
            Value(),
            pm,
            Value(true),
            Value(!for_net),
            Value(1)};
        const double rate = trade::CALCBHNETRT(rt::Args(a.data(), a.size()));
        batches->go_to(at);
        return rate;
    }
};

// A move of a walk that cannot be made (a table cut short, its index
// naming rows the file no longer holds) ends the update, whose log then
// gives every row back, instead of leaving the walk on one row.
using Unreadable = core::UnfitIndex;
using core::first_row;
using core::next_row;

// The update run whole, or refused with the table a walk could not read.
template <class F>
trade::BatchUpdate guarded(const std::string& what, F&& run) {
    // When a handler starts, the locals of the run are already destroyed, in reverse order of
    // their declaration: the tables, then the log, then the lock. The message therefore appears
    // after the log has been dropped uncommitted.
    try {
        return run();
    } catch (const Unreadable& u) {
        // Removes the progress text that the broken-off run may have left in the status bar.
        tables::send_status("");
        core::ui().error_box(GOMAINWINDOW, what + " not done: " + u.text + ". Nothing was changed.");
        // An empty result has `done` FALSE and counts of zero, so rows written before the failure
        // are not reported as changed.
        return {};
    } catch (const core::LogRefused&) {
        tables::send_status("");
        core::ui().error_box(GOMAINWINDOW,
                             what + " not done: a write failed (the disk may be full). Nothing was changed.");
        return {};
    }
}

// The products of a group (PRODUCT in order "PD_GP"), each in turn.
template <class F>
void each_product(core::TableOf<PRODUCT>& products, const std::string& group, F&& f) {
    const std::string g = rt::alltrim(group);
    // The soft seek stops at the first product at or above the group, and the comparison ends the
    // walk. A group without products fails it at once, so `f` is not called. `f` must leave the
    // product table on its record, as `next_row` goes on from there.
    for (products.seek(Value(group), true);
         !products.eof() && tables::trimmed(products, names::PRODUCT::Fld::PDGPCODE()) == g; next_row(products))
        f();
}

// The batches of a product (BATCH in order "BH_PB"), each in turn, while
// `f` answers TRUE.
template <class F>
void each_batch(core::TableOf<BATCH>& batches, const std::string& code, F&& f) {
    const std::string c = rt::rtrim(code);
    // Works in any order whose key begins with the product code; the callers use both BH_PB and
    // BH_PX. `f` must leave the batch table on the row it was given. A walk nested in another
    // moves the same table, so the outer callback restores the record itself.
    for (batches.seek(Value(code), true);
         !batches.eof() && rt::rtrim(tables::field_text(batches, ::names::BATCH::Fld::BHPDCODE())) == c;
         next_row(batches))
        if (!f()) return;
}

// One field of the batch written through the log; FALSE when the row is
// held elsewhere.
bool write_rate(core::UndoLog& log, core::TableOf<BATCH>& batches, rt::Symbol field, double rate,
                trade::BatchUpdate& out, const char* step) {
    // A row that cannot be locked is counted and passed over, so one busy station does not stop
    // the run.
    if (!batches.RECLOCK(Value())) {
        ++out.held;
        return false;
    }
    // The value goes through the log and not straight into the table, so that an uncommitted run
    // can give the old one back.
    log.put(batches, field, Value(trade::round2(rate)));
    // The lock is released row by row; other stations wait for one row at most, not for the whole
    // run.
    batches.COMMITANDUNLOCK();
    ++out.written;
    rt::fault_step(step);
    return true;
}

}  // namespace batchupdates_cpp

namespace trade {

using namespace batchupdates_cpp;

// Prices each batch in up to three steps, each tried only while the rate is still 0: its latest
// purchase line if it has stock, then its own opening figures under the group's purchase type,
// then the prices of the product's other batches.
static BatchUpdate update_institution_rates_run(const std::vector<std::string>& groups, const Progress& progress) {
    BatchUpdate out;
    const std::string other = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::OTHPRICE(), "Inst."));
    // Lock, log and tables are declared in this order so that they are destroyed in the opposite
    // one: the tables close first and the lock goes last, after the log is finished with the rows.
    core::MaintenanceLock lock("Update " + other + " Rate");
    core::UndoLog log;
    if (!started(lock, log, "The " + other + " rate update was")) return out;
    RateTables t;
    if (!t.ok()) {
        core::ui().error_box(GOMAINWINDOW, "The " + other + " rate update was not done: " + t.opened.missing +
                                               " could not be opened. No rate was changed.");
        return out;
    }
    core::TableOf<PRODUCT>& products = *t.products;
    core::TableOf<BATCH>& batches = *t.batches;
    for (const std::string& group : groups) {
        if (progress) progress("Updating " + other + " Rate FOR " + group);
        each_product(products, group, [&] {
            const std::string code = tables::field_text(products, names::PRODUCT::Fld::PDCODE());
            each_batch(batches, code, [&] {
                // A rate of 0 means none found yet, while `write` says whether the result may be
                // stored. A negative rate from the purchase line is not stored and does not lead
                // to the next step either.
                double rate = 0;
                bool write = false;
                // The quantity is tested first, so the purchase lines are searched only for
                // batches in stock.
                if (number(batches, ::names::BATCH::Fld::BHCURQTY()) > 0 &&
                    t.last_purchase(code, tables::field_text(batches, ::names::BATCH::Fld::BHNO()))) {
                    const Value pm = t.line_purchase_type();
                    if (rt::is_true(rt::access(pm, names::PMINFO::Msg::MIPFLAG()))) {
                        rate = t.line_rate(pm, false);
                        write = rate > 0;
                    }
                }
                // Reached by batches without stock, without a purchase line, with MIPFLAG not set
                // on the line's purchase type, or with a calculated rate of exactly 0.
                if (rate == 0) {
                    // Both seeks place tables for what follows: the group gives the name of the
                    // purchase type, and the tax table is passed to the calculation on its current
                    // row.
                    t.groups->seek(products.get(names::PRODUCT::Fld::PDGPCODE()), false);
                    t.taxes->seek(batches.get(::names::BATCH::Fld::BHPTXSEQNO()), false);
                    const Value pm = t.purchase_type(t.groups->get(names::GROUP::Fld::GPPMNAME()));
                    if (rt::is_true(rt::access(pm, names::PMINFO::Msg::MIPFLAG()))) {
                        // From here the row is written whatever the search yields. If nothing
                        // gives a price, 0 replaces the old one.
                        write = true;
                        const long at = batches.recno();
                        // The charged quantity is BHOPQTY less BHOPFRQTY, which also goes in by
                        // itself: 110 and 10 are passed as 100 and 10.
                        const std::vector<Value> a{Value(t.taxes),
                                                   Value(&batches),
                                                   batches.get(::names::BATCH::Fld::BHPTXSEQNO()),
                                                   Value(number(batches, ::names::BATCH::Fld::BHOPQTY()) -
                                                         number(batches, ::names::BATCH::Fld::BHOPFRQTY())),
                                                   batches.get(::names::BATCH::Fld::BHOPFRQTY()),
                                                   batches.get(::names::BATCH::Fld::BHPPRICE()),
                                                   batches.get(::names::BATCH::Fld::BHEXDUTY()),
                                                   products.get(names::PRODUCT::Fld::PDPDISC()),
                                                   batches.get(::names::BATCH::Fld::BHTPR()),
                                                   Value(0),
                                                   batches.get(::names::BATCH::Fld::BHBOXSIZE()),
                                                   batches.get(::names::BATCH::Fld::BHMRP()),
                                                   batches.get(::names::BATCH::Fld::BHLTI()),
                                                   pm,
                                                   Value(true),
                                                   Value(1)};
                        rate = trade::GETBHNETRT(rt::Args(a.data(), a.size()));
                        batches.go_to(at);
                        if (rate == 0) {
                            // Another batch of the product: one of the same
                            // MRP with a price ends the search; until then
                            // the first priced one, scaled by the MRPs.
                            const double mrp = number(batches, ::names::BATCH::Fld::BHMRP());
                            // This walk also meets the batch being priced, so its own present
                            // price counts as one of the same MRP. Batches earlier in the outer
                            // walk already show the prices this run gave them.
                            each_batch(batches, code, [&] {
                                const double price = number(batches, ::names::BATCH::Fld::BHIPRICE());
                                if (number(batches, ::names::BATCH::Fld::BHMRP()) == mrp && price != 0) {
                                    rate = price;
                                    return false;
                                }
                                // Only the first usable price is scaled; later ones can replace it
                                // only through an equal MRP. For an MRP of 100, a batch with MRP
                                // 80 and price 60 gives 60 * 100 / 80 = 75. A batch with MRP 0
                                // gives 0, so the search goes on.
                                if (rate == 0) {
                                    const double their = number(batches, ::names::BATCH::Fld::BHMRP());
                                    rate = price * (their == 0 ? 0 : mrp / their);
                                }
                                tables::let_window_events_run();
                                return true;
                            });
                            // The inner walk has moved the table; without this the price would be
                            // written to another batch and the outer walk would go on from there.
                            batches.go_to(at);
                        }
                    }
                }
                if (write) write_rate(log, batches, ::names::BATCH::Fld::BHIPRICE(), rate, out, "institution rate");
                return true;
            });
        });
    }
    // Reached only when all groups were walked. An exception before it skips both the commit and
    // `done`.
    log.commit();
    out.done = true;
    return out;
}

// Looks for the link between attribute and product first; an existing link is removed or left
// alone, a missing one is added unless removal was asked for. The tables are opened for this call
// alone and closed when it returns.
bool UPDPDATTRIB(core::UndoLog& log, const std::string& product, const std::string& code, const std::string& name,
                 const std::string& description, bool remove) {
    Opened opened;
    DBFSERVER* list = opened.open_made(names::tables_kn_masters::cls::ATLIST(), names::ATLIST::Tag::AL_ATPD());
    // Without the link table there is nothing to attach to, and the caller's run goes on.
    if (!list) return true;
    DBFSERVER* definitions = nullptr;
    // The code is padded to three characters because the product code follows it directly in the
    // key: "AB" is sought as "AB " and then the product.
    const bool found = list->seek(Value(rt::padr(code, 3) + product), false);
    if (found) {
        // A link whose row is held elsewhere stays in place, and the answer is still TRUE.
        if (remove && list->RECLOCK(Value())) {
            log.remove(*list);
            list->COMMITANDUNLOCK();
        }
        return true;
    }
    if (remove) return true;
    // Opened only when a link is to be added, the one case that may need a definition.
    definitions = opened.open_made(names::tables_kn_masters::cls::ATTRIBS(), names::ATTRIBS::Tag::AT_CD());
    // An existing definition is not touched, so a name or description changed by the user
    // survives. A new one takes the name as its description when none is given.
    if (definitions && !definitions->seek(Value(code), false) && log.append(*definitions)) {
        log.put_all(*definitions, {{names::ATTRIBS::Fld::ATCODE(), Value(code)},
                                   {names::ATTRIBS::Fld::ATNAME(), Value(name)},
                                   {names::ATTRIBS::Fld::ATDESC(), Value(description.empty() ? name : description)}});
        definitions->COMMITANDUNLOCK();
    }
    // The link is added even if the definition could not be opened or appended.
    if (log.append(*list)) {
        log.put_all(*list,
                    {{names::ATLIST::Fld::ALATCODE(), Value(code)}, {names::ATLIST::Fld::ALPDCODE(), Value(product)}});
        list->COMMITANDUNLOCK();
    }
    return true;
}

// Goes over each product up to twice. The first walk rates batches from their own purchase lines
// and collects them; the second gives the remaining ones a rate in proportion to their MRP. The
// attribute "BNR" is settled after both.
static BatchUpdate update_batch_net_rates_run(const std::vector<std::string>& groups, const Progress& progress) {
    BatchUpdate out;
    core::MaintenanceLock lock("Update Net Rate");
    core::UndoLog log;
    if (!started(lock, log, "The net rate update was")) return out;
    RateTables t;
    if (!t.ok()) {
        core::ui().error_box(GOMAINWINDOW, "The net rate update was not done: " + t.opened.missing +
                                               " could not be opened. No rate was changed.");
        return out;
    }
    core::TableOf<PRODUCT>& products = *t.products;
    core::TableOf<BATCH>& batches = *t.batches;
    // A batch rated from its own purchase, kept for the second walk. `rate` is rounded as it was
    // stored, `box` is at least 1, and `day` is 0 when the invoice has no date, which sorts it
    // behind the dated ones.
    struct Rated {
        std::string no;
        double mrp, rate, box;
        int32_t day;
    };
    for (const std::string& group : groups) {
        if (progress) progress("Updating Net Rate for " + group);
        each_product(products, group, [&] {
            const std::string code = tables::field_text(products, names::PRODUCT::Fld::PDCODE());
            std::vector<Rated> rated;
            bool missing = false;
            each_batch(batches, code, [&] {
                const std::string no = tables::field_text(batches, ::names::BATCH::Fld::BHNO());
                bool added = false;
                if (t.last_purchase(code, no)) {
                    const Value pm = t.line_purchase_type();
                    const double rate = t.line_rate(pm, true);
                    // A row held elsewhere does not enter `rated`, so it counts as missing and the
                    // second walk tries it again.
                    if (rate > 0 &&
                        write_rate(log, batches, ::names::BATCH::Fld::BHNPRICE(), rate, out, "batch net rate")) {
                        // Read from the header row that `line_purchase_type` sought for this
                        // batch, so it must be taken before the next batch moves that table.
                        const Value day = t.headers->get(names::PINVHDRSERVER::Fld::PIDATE());
                        rated.push_back({no, number(batches, ::names::BATCH::Fld::BHMRP()), trade::round2(rate),
                                         std::max(number(batches, ::names::BATCH::Fld::BHBOXSIZE()), 1.0),
                                         day.is_date() ? day.date_value() : 0});
                        added = true;
                    }
                }
                if (!added) missing = true;
                return true;
            });
            // The second walk needs both a batch to fill and a rated one to take the ratio from.
            if (missing && !rated.empty()) {
                // Latest invoice first; the stable sort leaves batches of the same day in the
                // order of the walk.
                std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) { return a.day > b.day; });
                const Rated& latest = rated.front();
                // MRP 120 and rate 90 with box size 10 become 12 and 9 a piece, a ratio of 0.75; a
                // batch with MRP 200 then gets 150.
                const double unit_mrp = latest.box == 0 ? 0 : latest.mrp / latest.box;
                const double unit_rate = latest.box == 0 ? 0 : latest.rate / latest.box;
                const double ratio = unit_mrp == 0 ? 0 : unit_rate / unit_mrp;
                // An MRP of zero on the latest batch makes the ratio 0, and the remaining batches
                // keep their old net price.
                if (ratio > 0)
                    each_batch(batches, code, [&] {
                        // Rated batches are recognised by number, compared as the same untrimmed
                        // field text in both walks.
                        const std::string no = tables::field_text(batches, ::names::BATCH::Fld::BHNO());
                        if (std::none_of(rated.begin(), rated.end(), [&](const Rated& r) { return r.no == no; }))
                            write_rate(log, batches, ::names::BATCH::Fld::BHNPRICE(),
                                       number(batches, ::names::BATCH::Fld::BHMRP()) * ratio, out, "batch net rate");
                        return true;
                    });
            }
            // The last argument is `remove`. The mark is attached only when nothing was rated and
            // some batch was missing; a product without batches has neither and loses it. The
            // change goes through the run's log, so it is undone together with the prices.
            UPDPDATTRIB(log, code, "BNR", "Net Rate Not Updated", "", !rated.empty() || !missing);
        });
    }
    log.commit();
    out.done = true;
    return out;
}

// Walks all products and, for each, its batches in both batch tables, writing only rows where a
// tax type really differs.
static BatchUpdate update_batch_tax_types_run(bool all, bool blank) {
    BatchUpdate out;
    core::MaintenanceLock lock("Update Batch Tax Type");
    core::UndoLog log;
    if (!started(lock, log, "The batch tax type update was")) return out;
    Opened opened;
    DBFSERVER* products = opened.open(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    DBFSERVER* batches = opened.open(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PX());
    DBFSERVER* expired = opened.open(names::tables_common::cls::EXBATCH(), names::EXBATCH::Tag::BH_PX());
    if (!products || !batches || !expired) {
        core::ui().error_box(GOMAINWINDOW, "The batch tax type update was not done: " + opened.missing +
                                               " could not be opened. No tax type was changed.");
        return out;
    }
    for (first_row(*products); !products->eof(); next_row(*products)) {
        const std::string code = tables::field_text(*products, names::PRODUCT::Fld::PDCODE());
        tables::send_status("Please Wait.....Checking Product: " + code);
        // Both values are read once here, as they are the same for all the product's batches.
        const Value purchase = products->get(names::PRODUCT::Fld::PDPTXSEQNO()),
                    sale = products->get(names::PRODUCT::Fld::PDSTXSEQNO());
        // The field names of BATCH serve for both tables, so one callback handles them in turn.
        for (DBFSERVER* t : {batches, expired})
            each_batch(*t, code, [&] {
                std::vector<std::pair<rt::Symbol, Value>> changes;
                // Notes a change only if the trimmed texts differ. With the product at "7", `all`
                // changes "5" to "7", while `blank` leaves "5" and fills only an empty field. With
                // neither set nothing is collected.
                auto take = [&](rt::Symbol f, const Value& v) {
                    const std::string now = rt::alltrim(rt::string_or_empty(t->get(f)));
                    if ((all || (blank && now.empty())) && now != rt::alltrim(rt::string_or_empty(v)))
                        changes.push_back({f, v});
                };
                take(::names::BATCH::Fld::BHPTXSEQNO(), purchase);
                take(::names::BATCH::Fld::BHSTXSEQNO(), sale);
                // Rows already right are left before the lock is asked for, so they are never
                // counted as held.
                if (changes.empty()) return true;
                if (!t->RECLOCK(Value())) {
                    ++out.held;
                    return true;
                }
                // Both fields go into the log as one write under one lock, and the row counts once
                // in `written`.
                log.put_all(*t, changes);
                t->COMMITANDUNLOCK();
                ++out.written;
                rt::fault_step("batch tax type");
                return true;
            });
    }
    log.commit();
    tables::send_status("");
    out.done = true;
    return out;
}

namespace {

// A purchase line with free goods, as the scheme update orders them.
struct FreeLine {
    std::string key, code, batch_no;
    double qty, free;
};

// The lines of series "P" and "p" with free goods of one year's stock
// table, in the order product, batch, date (lines of one key in record
// order).
std::vector<FreeLine> free_lines(core::TableOf<STOCK>& stock) {
    std::vector<FreeLine> lines;
    for (first_row(stock); !stock.eof(); next_row(stock)) {
        const std::string sr = tables::field_text(stock, names::STOCK::Fld::STSR());
        if (sr != "P" && sr != "p") continue;
        const double free = number(stock, names::STOCK::Fld::STFREEQTY());
        if (!(free > 0)) continue;
        const std::string code = tables::field_text(stock, names::STOCK::Fld::STPDCODE()),
                          no = tables::field_text(stock, names::STOCK::Fld::STBHNO());
        const Value day = stock.get(names::STOCK::Fld::STDATE());
        // A line without a date gets eight blanks, as wide as a written date. Blanks sort before
        // digits, so a dated line of the same batch comes later and wins.
        const std::string dtos = day.is_date() && day.date_value() != 0 ? rt::dtos(day.date_value()) : "        ";
        lines.push_back(
            {tables::batch_key(code, Value(no)) + dtos, code, no, number(stock, names::STOCK::Fld::STQTYIN()), free});
    }
    // The caller lets later lines overwrite earlier ones, so this order decides which text a batch
    // gets. Being stable, the sort lets the higher record win among lines of one day.
    std::stable_sort(lines.begin(), lines.end(), [](const FreeLine& a, const FreeLine& b) { return a.key < b.key; });
    return lines;
}

// Opens an earlier year's stock table read-only, as that year is only read. No order is set, since
// `free_lines` sorts the lines itself. Null when the table cannot be used.
rt::Ref<DBFSERVER> stock_of_year(const std::string& folder) {
    rt::Ref<DBFSERVER> t =
        core::open_table(names::tables_kn_stock::cls::STOCK(), {.shared = true, .readonly = true, .folder = folder});
    if (t && !t->used()) t = {};
    return t;
}

}  // namespace

// Works in two stages: the lines of all the years are reduced to one text for each batch record,
// then the batch table is walked once and the differing rows are written.
static BatchUpdate update_batch_schemes_run(bool last_years) {
    BatchUpdate out;
    core::MaintenanceLock lock("Update Scheme");
    core::UndoLog log;
    if (!started(lock, log, "The scheme update was")) return out;
    // The folders oldest first, the current company's last (empty: the
    // company open).
    std::vector<std::string> folders;
    if (last_years)
        for (rt::Symbol s :
             {names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS(),
              names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS(),
              names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS()}) {
            // Years without a folder in the settings are left out. The list must stay oldest
            // first, because a later folder's text replaces an earlier one's.
            const std::string f = rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, s)));
            if (!f.empty()) folders.push_back(f);
        }
    folders.push_back("");
    Opened opened;
    DBFSERVER* batches = opened.open(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (!batches) {
        core::ui().error_box(GOMAINWINDOW, "The scheme update was not done: " + opened.missing +
                                               " could not be opened. No scheme was changed.");
        return out;
    }
    // Every year read before anything is written: the text of the latest
    // line of each batch, by record.
    std::map<long, std::string> scheme;
    for (const std::string& folder : folders) {
        rt::Ref<DBFSERVER> stock = folder.empty()
                                       ? tables::open_as_it_stands(names::tables_kn_stock::cls::STOCK(),
                                                                   names::STOCK::Tag::St_no(), opened.missing)
                                       : stock_of_year(folder);
        // A year that cannot be read ends the run instead of being passed over, as a batch could
        // otherwise take the text of an older year. No batch has been written at this point.
        if (!stock) {
            core::ui().error_box(GOMAINWINDOW, "The scheme update was not done: the stock lines of " +
                                                   (folder.empty() ? std::string("this year") : folder) +
                                                   " could not be opened. No scheme was changed.");
            return out;
        }
        for (const FreeLine& l : free_lines(*stock)) {
            tables::send_status("Generating BhPart For Product: " + l.code + " Batch:" + l.batch_no);
            // Earlier years can name batches that the present batch table lacks; their lines are
            // passed over.
            if (!batches->seek(Value(tables::batch_key(l.code, Value(l.batch_no))), false)) continue;
            // Each assignment replaces the text of an earlier line, so the last one in year and
            // date order remains.
            scheme[batches->recno()] =
                GETSCHEMESTRING(Value(l.qty - trade::decpart(l.free)), Value(l.free), Value(0), Value("%"));
        }
        // Closed before the next folder, so one year's stock table is open at a time.
        tables::close_table(stock);
    }
    for (first_row(*batches); !batches->eof(); next_row(*batches)) {
        const std::string now = rt::alltrim(tables::field_text(*batches, ::names::BATCH::Fld::BHPART()));
        // Starts as the present text, so a batch without a free-goods line keeps it: "10+1" stays,
        // while "0+0" is emptied.
        std::string then = now;
        if (auto it = scheme.find(batches->recno()); it != scheme.end())
            then = it->second;
        else if (now == "00" || now == "0+0" || now == "00+00")
            then.clear();
        // Only trailing blanks are ignored here, so the padding of the field is no change. Leading
        // blanks do count, and such a text is written again without them.
        if (rt::rtrim(tables::field_text(*batches, ::names::BATCH::Fld::BHPART())) == rt::rtrim(then)) continue;
        // The walk goes on past a held row, which keeps its old text.
        if (!batches->RECLOCK(Value())) {
            ++out.held;
            continue;
        }
        log.put(*batches, ::names::BATCH::Fld::BHPART(), Value(then));
        batches->COMMITANDUNLOCK();
        ++out.written;
        rt::fault_step("batch scheme");
    }
    log.commit();
    tables::send_status("");
    out.done = true;
    return out;
}

// The callback takes the arguments by reference, which holds because `guarded` runs it before
// returning.
BatchUpdate update_institution_rates(const std::vector<std::string>& groups, const Progress& progress) {
    return guarded(
        "The " + rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::OTHPRICE(), "Inst.")) + " rate update was",
        [&] { return update_institution_rates_run(groups, progress); });
}

BatchUpdate update_batch_net_rates(const std::vector<std::string>& groups, const Progress& progress) {
    return guarded("The net rate update was", [&] { return update_batch_net_rates_run(groups, progress); });
}

BatchUpdate update_batch_tax_types(bool all, bool blank) {
    return guarded("The batch tax type update was", [&] { return update_batch_tax_types_run(all, blank); });
}

BatchUpdate update_batch_schemes(bool last_years) {
    return guarded("The scheme update was", [&] { return update_batch_schemes_run(last_years); });
}

}  // namespace trade
