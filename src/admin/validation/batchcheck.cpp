/*
 * Walks the tables that carry a batch number and trims the blanks off it, then reads the stock
 * ledger group by group and collects the products and batches the batch master has no record of.
 * The collected rows travel as plain values to the caller's window, which may hand them back to be
 * appended to the master. The run strings these steps together under one maintenance lock,
 * cleaning first, then comparing, then repairing duplicates and balances. Both writing functions
 * go through an undo log, which is committed at the end or rolled back whole.
 */
#include "admin/validation/batchcheck.h"

#include "admin/validation/fields.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "trade/validation/balances.h"
#include "trade/validation/batchchecks.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace validation {

namespace batchcheck_cpp {

using namespace fields;

// The installation's own word for a batch, taken from the system constants and used in captions.
// The setting is padded, so it is trimmed: "Batch     " gives "Checking Batch in Stock...". A
// value that is not a string gives an empty word.
std::string batch_word() {
    return rt::alltrim(rt::string_or_empty(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHPRMPT())));
}

// One table and its batch column, each held as a function that the loop calls to get the symbol.
// The column is not named alike everywhere (STBHNO in STOCK, PKBHNO in PACKING), so it is paired
// with its table here. A further table is cleaned only once it has a row in the list below.
struct Field {
    rt::NameConstant cls;
    rt::NameConstant field;
};
// The tables whose batch numbers are cleared, in their order.
constexpr Field kBatchFields[] = {{&names::tables_common::cls::BATCH, &names::BATCH::Fld::BHNO},
                                  {&names::tables_common::cls::EXBATCH, &names::BATCH::Fld::BHNO},
                                  {&names::tables_second_edition_stock::cls::C_STOCK, &names::C_STOCK::Fld::BHNO},
                                  {&names::tables_kn_stock::cls::STOCK, &names::STOCK::Fld::STBHNO},
                                  {&names::tables_second_edition_stock::cls::C_SVDTL2, &names::C_SVDTL2::Fld::BHNO},
                                  {&names::tables_second_edition_stock::cls::C_PKDTL, &names::C_PKDTL::Fld::BHNO},
                                  {&names::tables_kn_stock::cls::PACKING, &names::PACKING::Fld::PKBHNO},
                                  {&names::tables_second_edition_sales::cls::PERDTL, &names::PERDTL::Fld::BHNO},
                                  {&names::tables_second_edition_stock::cls::C_OPSTK, &names::C_OPSTK::Fld::BHNO},
                                  {&names::tables_second_edition_sales::cls::C_NCDTL, &names::C_NCDTL::Fld::BHNO}};

}  // namespace batchcheck_cpp
using namespace batchcheck_cpp;

// One undo log spans all the tables, so a failure in a late table also takes back the rows
// rewritten in the earlier ones. The lock is declared before the log and is therefore released
// after the log is destroyed.
bool REMOVELEDINGSPACE(long* changed) try {
    core::MaintenanceLock lock("Balance Validation");
    if (!lock.held_or_said()) return false;
    core::UndoLog log;
    if (!log.ok()) {
        util::ui().error_box(GOMAINWINDOW, log.refused("the batch numbers were not updated"));
        return false;
    }
    long n = 0;
    // Made ahead of the first write, because it is asked after the loop whether any write failed
    // meanwhile.
    const WriteFailures writes;
    for (const Field& f : kBatchFields) {
        Open t(f.cls(), core::natural_order);
        if (!t) continue;  // a table the company does not have
        tables::send_status("Updating Batch Please Wait ", 4);
        const rt::Symbol& field = f.field();
        // Order 0 is record order. The loop rewrites a column that index keys are built on, and a
        // walk through such an index could lose its place when a changed row moves to another
        // position.
        for (t->lib_setorder(Value(0)), t->go_top(); !t->eof(); t->skip(1)) {
            const std::string stored = tables::field_text(*t.t, field);
            // Only a leading blank selects a row: " Q1" is rewritten as "Q1", while "B1" followed
            // by padding is left alone and not counted.
            if (stored.empty() || stored[0] != ' ') continue;
            // A row held by another station ends the whole run, since skipping it would leave the
            // same batch spelt in two ways across the tables.
            if (!t->RECLOCK(Value())) {
                log.roll_back();
                tables::send_status("", 4);
                util::ui().error_box(GOMAINWINDOW, "A row of " + t.file +
                                                       " is in use on another computer: no batch number was changed.");
                return false;
            }
            // The change goes through the log while the row is still locked, which is what lets
            // roll_back restore it. The row is unlocked only afterwards.
            log.put(*t.t, field, Value(rt::alltrim(stored)));
            t->COMMITANDUNLOCK();
            ++n;
            if (n % 256 == 0) tables::let_window_events_run();
        }
        t->commit();
    }
    tables::send_status("", 4);
    // A write that failed on the way gives every batch number back.
    if (writes.failed()) {
        log.roll_back();
        util::ui().error_box(GOMAINWINDOW, "A row could not be written (the disk may be full): no batch number was "
                                           "changed.");
        return false;
    }
    log.commit();
    // Reached only on success, so on any failure the caller's variable keeps the value it had.
    if (changed) *changed = n;
    return true;
} catch (const core::LogRefused&) {
    // By the time this handler of the function's try block runs, the log and the lock have already
    // been destroyed. That is why the text comes from core::refusal_text and not from the log.
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, core::refusal_text("no batch number was changed"));
    return false;
}

// Makes one pass over C_STOCK in product and batch order, with one lookup in BATCH per group and
// not per line.
std::vector<MissingBatch> missing_batches(const std::string& start, util::Progress* progress, bool* opened) {
    std::vector<MissingBatch> out;
    Open stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_pb());
    if (opened) *opened = bool(stock);
    if (!stock) return out;
    Open batches(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()),
        products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    const long total = static_cast<long>(stock.t->reccount());
    const std::string word = batch_word();
    DBFSERVER& s = *stock.t;
    // The soft seek stops at the first key at or after the start code: with products "AB 2", "P1"
    // and "ZZ", a start of "Q" lands on "ZZ". Leading blanks of the code are kept because they are
    // part of the key.
    if (rt::alltrim(start).empty())
        s.go_top();
    else
        s.seek(Value(rt::rtrim(start)), true);
    // The lines of one product and batch follow each other in this order
    // (product, batch, series letter, date): the group is read once, its
    // first line giving the six values and the last line of each series
    // its latest rate.
    while (!s.eof()) {
        const std::string code = tables::field_text(s, names::C_STOCK::Fld::PDCD()),
                          batch = tables::field_text(s, names::C_STOCK::Fld::BHNO());
        if (progress)
            progress->update_titled(s.recno(), total, "Checking Stock...",
                                    "Checking " + word + " " + batch + " of Product " + code);
        tables::let_window_events_run();
        const bool known = batches && batches->seek(Value(tables::batch_key(code, Value(batch))), false);
        if (known) {
            // Steps past the rest of the group, so the outer loop resumes on the first line of the
            // next one. Both branches must move the ledger on, or the outer loop would not end.
            while (!s.eof() && tables::field_text(s, names::C_STOCK::Fld::PDCD()) == code &&
                   tables::field_text(s, names::C_STOCK::Fld::BHNO()) == batch)
                s.skip(1);
            continue;
        }
        MissingBatch m;
        m.code = code;
        m.batch = batch;
        m.record = s.recno();
        // These values must be read before the loop below moves off the first line. First means
        // first in the index: for P1 and B2 the "I" line of day 5 sorts ahead of the "P" line of
        // day 2, so the lot number is 222 and not 111.
        m.expiry = s.get(names::C_STOCK::Fld::EXPIRY());
        m.lt = s.get(names::C_STOCK::Fld::LT());
        m.ltrt = s.get(names::C_STOCK::Fld::LTRT());
        m.netrt = s.get(names::C_STOCK::Fld::NETRT());
        m.tpr = s.get(names::C_STOCK::Fld::TPR());
        m.lotno = s.get(names::C_STOCK::Fld::LOTNO());
        // Each later line of a series overwrites the rate of the one before: "P" at 18 on day 2,
        // then at 20 on day 9, leaves 20. A series without lines stays at 0, and other series
        // letters are passed over.
        for (; !s.eof() && tables::field_text(s, names::C_STOCK::Fld::PDCD()) == code &&
               tables::field_text(s, names::C_STOCK::Fld::BHNO()) == batch;
             s.skip(1)) {
            const std::string sr = tables::field_text(s, names::C_STOCK::Fld::STSR());
            const double rate = tables::num(s.get(names::C_STOCK::Fld::RATE()));
            if (sr == "S") m.sale_rate = rate;
            else if (sr == "P") m.purchase_rate = rate;
            else if (sr == "I") m.i_rate = rate;
        }
        if (products && products->seek(Value(code), false))
            m.name = tables::field_text(*products.t, names::PRODUCT::Fld::PDNAME());
        out.push_back(std::move(m));
    }
    return out;
}

// Appends without looking for an existing record, so the rows must come from a missing_batches
// result that still holds. An empty list returns 0, not -1.
long recreate_batches(const std::vector<MissingBatch>& rows) try {
    core::MaintenanceLock lock("Balance Validation");
    if (!lock.held_or_said()) return -1;
    core::UndoLog log;
    Open batches(names::tables_common::cls::BATCH(), core::natural_order);
    if (!log.ok() || !batches) {
        util::ui().error_box(GOMAINWINDOW, !log.ok() ? log.refused("no batch was added")
                                                     : "The batch master could not be opened: no batch was added.");
        return -1;
    }
    long added = 0;
    const WriteFailures writes;
    for (const MissingBatch& m : rows) {
        // A row passed over here is not counted, so the result can be smaller than the number of
        // rows.
        if (!log.append(*batches.t)) continue;  // given up after the retries: the next row
        // The three rates are written as numbers even when the ledger had no such line: ZZ, with a
        // sale line only, gets 40, 0 and 0. The other values go in as they were read.
        log.put_all(*batches.t, {{names::BATCH::Fld::BHPDCODE(), Value(m.code)},
                                 {names::BATCH::Fld::BHNO(), Value(m.batch)},
                                 {names::BATCH::Fld::BHMRP(), Value(m.sale_rate)},
                                 {names::BATCH::Fld::BHPPRICE(), Value(m.purchase_rate)},
                                 {names::BATCH::Fld::BHIPRICE(), Value(m.i_rate)},
                                 {names::BATCH::Fld::BHEXPIRY(), m.expiry},
                                 {names::BATCH::Fld::LT(), m.lt},
                                 {names::BATCH::Fld::LTRT(), m.ltrt},
                                 {names::BATCH::Fld::BHNPRICE(), m.netrt},
                                 {names::BATCH::Fld::BHTPR(), m.tpr},
                                 {names::BATCH::Fld::LOTNO(), m.lotno}});
        batches->COMMITANDUNLOCK();
        ++added;
        // The tests stop the process at this step by its name, so the text must stay the same as
        // theirs. It follows the row's commit, so a run killed here leaves a written row for the
        // recovery to take out.
        rt::fault_step("batch re-created");
    }
    batches->commit();
    // A write that failed on the way gives every batch added back.
    if (writes.failed()) {
        log.roll_back();
        util::ui().error_box(GOMAINWINDOW, "A batch could not be written (the disk may be full): no batch was added.");
        return -1;
    }
    log.commit();
    return added;
} catch (const core::LogRefused&) {
    util::ui().error_box(GOMAINWINDOW, core::refusal_text("no batch was added"));
    return -1;
}

// The options are taken by value because the run may switch the balance step on in its own copy.
bool run_balance_validation(BalanceOptions o, const std::function<void(const std::vector<MissingBatch>&)>& show) {
    // One lock over every step: no document is entered between two of them
    // (the steps share it).
    core::MaintenanceLock lock("Balance Validation");
    if (!lock.held_or_said()) return false;
    {
        // Probes the ledger before anything is written. The handle lives only in this block, so
        // the steps open the table for themselves.
        Open stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_pb());
        if (!stock) {
            util::ui().error_box(Value(), "Close all entries at each node && again run this option");
            return false;
        }
    }
    // Fixed before the run starts. With the batch check alone it is 1 + 1 = 2, which leaves room
    // for the balance step that missing batches bring in.
    const int steps = 1 + o.check_batches + o.duplicates + (o.balances || o.adjustment);
    // Stays true when the batch check is not chosen, as only missing_batches sets it.
    bool opened = true;
    // The upper bar counts the steps, the lower one the step's rows.
    util::ui().run_steps_progress(GOMAINWINDOW, "Updating Product Balances . . .", false, [&](util::Progress& p) {
        int step = 0;
        if (o.check_batches) {
            ++step;
            // Must come before the comparison: a master record stored as "  X 9" would not match
            // the ledger's "X 9", and the batch would be listed as missing.
            REMOVELEDINGSPACE();
            p.main_update(step, steps, "Checking " + batch_word() + " in Stock...");
            const std::vector<MissingBatch> missing = missing_batches(o.start, &p, &opened);
            if (!missing.empty()) {
                // Set here, ahead of the test further down, so the balance step runs in this same
                // pass. No warning is given when the user had already chosen it.
                if (!o.balances) {
                    util::ui().warning_box(GOMAINWINDOW, "Warning", "Validate Product Balances Option will also run.");
                    o.balances = true;
                }
                show(missing);
            }
        }
        if (o.duplicates) {
            ++step;
            trade::CHECKDUPLICATEBH();
        }
        // Comes after the window has returned, so batches re-created there are already in the
        // master when the balances are worked out.
        if (o.balances || o.adjustment) {
            ++step;
            p.main_update(step, steps, "Updating Balances...");
            p.update(0, 0, "Updating balances from Stock Table", true);
            // With a start code the balance step covers that product.
            trade::VALIDATEBALANCES(Value(false), Value(o.adjustment), Value(rt::alltrim(o.start)));
            p.main_update(step, steps, "Updating Balances Completed...");
        }
    });
    return opened;
}

}  // namespace validation
