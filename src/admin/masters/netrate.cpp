/*
 * Walks the batch table once and, for each batch taken, goes through its lines in the stock table
 * to find the one its rate is computed from. The pass starts only when the lock, the undo log and
 * all four tables are there, taken in that order. Rates are written one record at a time, but the
 * log is committed once, after the last batch, so a return or a refused write before that leaves
 * the run uncommitted.
 */
#include "admin/masters/netrate.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/netrates.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace {

// Holds a table open for as long as the object lives; t is null when the table could not be
// opened. The tables are declared after the log and the lock, so they close first, then the log
// goes, and the lock last.
struct Table {
    rt::Ref<DBFSERVER> t;
    Table(const rt::Symbol& cls, const core::Order& order) : t(tables::open_checked(cls, order)) {
        if (t && !t->used()) t = {};
    }
    ~Table() { tables::close_table(t); }
    // A copy would close the same table a second time.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

// The decimals the file keeps of a numeric field (what a write rounds to).
int decimals_of(DBFSERVER& t, rt::Symbol f) {
    if (dbf::WorkArea* area = t.area())
        for (const dbf::Field& d : area->table().fields())
            if (d.name == f.name()) return d.dec;
    // Four decimals are assumed when the table has no work area or no field of that name.
    return 4;
}

}  // namespace

NetRates update_net_rates(bool all, bool zero) try {
    NetRates out;
    core::MaintenanceLock lock("Update Net Rate");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("no net rate was changed");
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    Table taxes(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()),
        products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()),
        stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_pb()),
        batches(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    // The cast gives null for a table that did not open as well as for one of another class, so
    // the one test below covers both.
    auto* lines = dynamic_cast<C_STOCK*>(stock.t.get());
    if (!taxes.t || !products.t || !lines || !batches.t) {
        out.error = "The tax, product, stock or batch table could not be opened: no net rate was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    DBFSERVER& b = *batches.t;
    const int places = decimals_of(b, names::BATCH::Fld::BHNPRICE());
    for (b.go_top(); !b.eof(); b.skip(1)) {
        // With both flags false no batch is taken, and the run still ends as written with all
        // counts at 0.
        const bool taken = all || (zero && b.get(names::BATCH::Fld::BHNPRICE()).number_value() == 0);
        if (!taken) continue;
        const std::string code = tables::field_text(b, names::BATCH::Fld::BHPDCODE()),
                          batch = tables::field_text(b, names::BATCH::Fld::BHNO());
        tables::send_status("Checking Net Rate of Product: " + rt::alltrim(code) + " Batch: " + rt::alltrim(batch), 4);
        tables::let_window_events_run();
        // The latest purchase line of the batch: the last line of series
        // "P" among its lines in date order.
        long last = 0;
        // Code and batch go into the key as stored, padding included. The loop compares both
        // fields itself, so a batch without lines leaves last at 0, a number no record has.
        lines->seek(Value(code + batch), false);
        for (; !lines->eof() && tables::field_text(*lines, names::C_STOCK::Fld::PDCD()) == code &&
               tables::field_text(*lines, names::C_STOCK::Fld::BHNO()) == batch;
             lines->skip(1))
            if (rt::alltrim(tables::field_text(*lines, names::C_STOCK::Fld::STSR())) == "P") last = lines->recno();
        if (last == 0) {
            ++out.unpurchased;
            continue;
        }
        // The walk has moved past the batch, so the line found is made current again before its
        // rate is worked out. With purchases at 18 and then 20 and a later sale at 99, this is the
        // line at 20.
        lines->go_to(last);
        products.t->seek(Value(code), false);
        const double rate = trade::stock_line_net_rate(*lines, Value(taxes.t), Value(batches.t));
        // A batch whose rate is the one it holds, as the file keeps it, is
        // left as it is (and not counted).
        const double now = tables::num(b.get(names::BATCH::Fld::BHNPRICE()));
        // Both sides are rounded to the field's decimals: if it keeps two, a computed 11.004
        // equals a stored 11.00 and the record is neither locked nor written.
        if (rt::round_half_away(rate, places) == rt::round_half_away(now, places)) {
            ++out.kept;
            continue;
        }
        if (!b.RECLOCK(Value())) {
            out.error = "The batch " + rt::alltrim(batch) + " of " + rt::alltrim(code) +
                        " is in use on another computer: no net rate was changed.";
            util::ui().error_box(GOMAINWINDOW, out.error);
            return out;  // the log puts back what was written
        }
        log.put(b, names::BATCH::Fld::BHNPRICE(), Value(rate));
        b.COMMITANDUNLOCK();
        ++out.changed;
        // Sent only once the record is written: the test that kills the run at this message
        // expects a changed rate in the file.
        tables::send_status("Updating Net Rate of Product: " + rt::alltrim(code) + " Batch: " + rt::alltrim(batch), 4);
    }
    log.commit();
    tables::send_status("", 4);
    out.written = true;
    return out;
} catch (const core::LogRefused&) {
    // The handler belongs to the whole function, so the tables, log and lock are already gone here
    // and the counts start again from 0.
    NetRates out;
    out.error = core::refusal_text("no net rate was changed");
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

}  // namespace masters
