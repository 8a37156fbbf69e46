/*
 * Runs the chosen stock repairs one after another under one maintenance lock, and checks the
 * batches that credit and debit note lines name. validate_items first opens the tables once as a
 * trial, then passes each repair to a small runner that remembers a failure and goes on to the
 * next. Duplicates are merged before the balance steps, which work out the quantities a merge
 * leaves open. check_note_batches is the second half of the batch step and has an undo log of its
 * own, so its changes stand or fall together. No table set is carried from one step to the next.
 */
#include "trade/validation/itemchecks.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/balances.h"
#include "trade/validation/batchchecks.h"
#include "trade/validation/crnotes.h"
#include "trade/validation/stockdates.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"

using trade::validation::checked_move;

using rt::Value;

namespace itemchecks_cpp {

// Looked up again on each call, and trimmed so that it can stand inside a sentence.
std::string batch_word() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME(), "Batch No.")); }

// The tables a run opens, closed however it ends.
struct ItemTables {
    rt::Ref<DBFSERVER> products, batches, expired, stock;
    std::string missing;
    // Opens the tables as a chain: one that fails leaves those after it empty, and the caller
    // names `missing` in its message. The expired batches can be open only when products and
    // batches are, so testing them, and the stock if it was asked for, covers the whole set.
    bool open(bool with_stock) {
        products =
            tables::open_as_it_stands(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), missing);
        if (products)
            batches =
                tables::open_as_it_stands(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), missing);
        if (batches)
            expired =
                tables::open_as_it_stands(names::tables_common::cls::EXBATCH(), names::EXBATCH::Tag::BH_PB(), missing);
        if (expired && with_stock)
            stock =
                tables::open_as_it_stands(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb(), missing);
        return expired && (stock || !with_stock);
    }
    // Also runs after a failed open, so references that are still empty reach close_table too. The
    // order is the reverse of the opening.
    ~ItemTables() {
        for (auto* t : {&stock, &expired, &batches, &products}) tables::close_table(*t);
    }
};

}  // namespace itemchecks_cpp

namespace trade {

using namespace itemchecks_cpp;

// Walks the two note detail tables in turn under a single undo log; an rt::Error in either one
// takes back the work on both. True also covers a run that found nothing to change.
bool check_note_batches(const std::function<void(const std::string&)>& show) {
    show("Checking " + batch_word() + " in CrDrnotes");
    ItemTables t;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the batches of the credit notes were not checked"));
        return false;
    }
    // This check does not use the stock ledger, so it is not opened.
    if (!t.open(false)) return false;
    std::string file;
    try {
        for (const auto& [cls, order] :
             {std::pair<rt::Symbol, core::Order>{names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_NO()},
              std::pair<rt::Symbol, core::Order>{names::tables_kn_stock::cls::CR2DTL(),
                                                 names::CR2DTL::Tag::CD2_NO()}}) {
            rt::Ref<DBFSERVER> notes = tables::open_as_it_stands(cls, order, file);
            if (!notes) continue;
            for (checked_move(*notes, notes->go_top()); !notes->eof(); checked_move(*notes, notes->skip(1))) {
                // The type's field is asked of the table at hand; the other fields go by the same
                // names in both tables.
                const std::string type = tables::field_text(*notes, note_type_field(*notes));
                if (tables::num(notes->get(names::CRDRDTLSERVER::Fld::CDQTY())) <= 0 || (type != "E" && type != "B"))
                    continue;
                const Value no = notes->get(names::CRDRDTLSERVER::Fld::CDBHNO());
                const std::string given = rt::string_or_empty(no);
                // Only a number that begins with a blank is rewritten: "  B12" becomes "B12",
                // while "B12  " stays. If the record lock is not won, the line keeps its blanks
                // and is still checked below.
                if (!given.empty() && given[0] == ' ' && notes->RECLOCK(Value())) {
                    log.put(*notes, names::CRDRDTLSERVER::Fld::CDBHNO(), Value(rt::alltrim(given)));
                    notes->COMMITANDUNLOCK();
                }
                const std::string document = tables::field_text(*notes, names::CRDRDTLSERVER::Fld::CDSERIES()) +
                                             tables::six_digits(notes->get(names::CRDRDTLSERVER::Fld::CDSEQNO()));
                const Value code = notes->get(names::CRDRDTLSERVER::Fld::CDPDCODE());
                // The batch number is read from the record again, because `no` still holds the
                // text from before the trim.
                if (check_line_batch(log, *t.products, *t.expired, *t.batches, code,
                                     notes->get(names::CRDRDTLSERVER::Fld::CDBHNO()),
                                     notes->get(names::CRDRDTLSERVER::Fld::CDBOXSIZE()),
                                     notes->get(names::CRDRDTLSERVER::Fld::CDEXPIRY()), document,
                                     notes->get(names::CRDRDTLSERVER::Fld::CDMRP())))
                    show("Added in " + batch_word() +
                         " table: " + rt::alltrim(tables::field_text(*notes, names::CRDRDTLSERVER::Fld::CDBHNO())) +
                         " of " + rt::alltrim(rt::string_or_empty(code)) + " found in " + document);
            }
            notes->commit();
            tables::close_table(notes);
        }
        t.expired->commit();
        // The log is committed last, after the note tables and the expired batches, so an
        // rt::Error from any of those commits can still be rolled back.
        log.commit();
    } catch (const rt::Error& e) {
        // Rolling back comes before the box, whose text says that the batches are as they were.
        log.roll_back();
        core::ui().error_box(GOMAINWINDOW, "The batches of the credit notes were not checked: " + e.text() +
                                               ". The batches are as they were.");
        return false;
    }
    return true;
}

// A lock not won or a failed trial open returns false before any repair has run. After that a
// failed repair only turns the result false, and the later ones still run.
bool validate_items(const ItemChecks& checks, const std::function<void(const std::string&)>& show) {
    // One lock over every step: no document is entered between two of them.
    core::MaintenanceLock lock("Item Balance Validation");
    if (!lock.held_or_said()) return false;
    {
        // The inner block closes these tables again before the first repair, since the steps below
        // open their own.
        ItemTables t;
        if (!t.open(true)) {
            core::ui().error_box(GOMAINWINDOW, "The balances were not validated: " + t.missing + " could not be opened.");
            return false;
        }
    }
    bool all_done = true;
    // A repair that was not chosen does not count as failed, so with nothing chosen the result is
    // true.
    auto step = [&](bool chosen, const std::function<bool()>& run) {
        if (chosen && !run()) all_done = false;
    };
    step(checks.repost_notes, [&] { return repost_credit_notes(show); });
    // When CHECKBHNO fails, the && leaves the notes check out and the step counts as failed.
    step(checks.batch_numbers, [&] {
        show("Checking " + batch_word());
        return CHECKBHNO() && check_note_batches(show);
    });
    step(checks.duplicates, [&] {
        show("Please Wait ... Checking Duplicate " + batch_word());
        // The two counts decide the advice below: 2 merged batches with the balances step not
        // chosen bring up the box, while with it chosen the step further down does the work. A
        // failed merge returns before either box.
        int merged = 0, merged_expired = 0;
        if (!CHECKDUPLICATEBH(&merged, &merged_expired)) return false;
        // Merged openings leave the current quantities to the balance steps.
        if (merged > 0 && !checks.balances)
            core::ui().info_box(GOMAINWINDOW, "Balance Validation",
                                "Please Run validation again with 'Item Balance validation' option Checked.");
        if (merged_expired > 0 && !checks.expired)
            core::ui().info_box(GOMAINWINDOW, "Balance Validation",
                                "Please Run validation again with 'Exp.Breakage Balance validation' option Checked.");
        return true;
    });
    // `shortages` is used only here, so choosing it without `balances` has no effect.
    step(checks.balances, [&] {
        show("Please Wait... Validating Balances");
        return VALIDATEBALANCES(Value(checks.shortages), Value(false), Value(""), show);
    });
    step(checks.dates, [&] {
        // The stock is lent as a plain pointer; the set closes only after the check has returned
        // and its `done` has been read.
        ItemTables t;
        return t.open(true) && check_stock_dates(t.stock.get(), show).done;
    });
    step(checks.expired, [&] {
        // Opened afresh, so this step does not depend on the dates step having been chosen.
        ItemTables t;
        return t.open(true) && validate_expired_balances(*t.products, *t.expired, *t.stock, show);
    });
    step(checks.locations, [&] { return tables::STKLOCBALVALID(); });
    show("");
    return all_done;
}

}  // namespace trade
