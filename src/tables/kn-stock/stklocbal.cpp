// The rebuild of the stock of every batch per location (STKLOC) from the
// batch openings, the stock ledger and the transfers between locations.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/quietsharing.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/turn.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/helpers.h"

class STOCK;

using rt::Value;

namespace kn_stklocbal {

// One location's figures while one batch is rebuilt.
struct Working {
    // The code as it stands in LOCATION, not trimmed, because it begins the key sought in STKLOC;
    // the match with ledger lines trims both sides.
    std::string location;
    // The current figures start at the openings and take the ledger's movements; the openings stay
    // unchanged for a row that has to be made.
    double current = 0, current_free = 0, opening = 0, opening_free = 0;
};

bool same_quantity(double a, double b) { return std::fabs(a - b) < 0.00005; }

// The threshold before which stock lines without an entry number are
// opening lines already counted in the batch's opening.
Value threshold_date() {
    return rt::access(GOGLOBALCONST, tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG())
                                         ? names::GLOBALCONSTCLASS::Msg::SDATE()
                                         : names::GLOBALCONSTCLASS::Msg::STARTFY());
}

// Decides whether a ledger line adds to the rebuilt stock. With a threshold of 1 April, a line of
// 31 March without an entry number is left out, one of 31 March with entry number 12 counts, and
// so does one of 1 April without a number.
bool counted(DBFSERVER& stock, const Value& threshold) {
    for (rt::Symbol f : {::names::STOCK::Fld::STSERIES(), ::names::STOCK::Fld::STCHSERIES()}) {
        const std::string s = tables::field_text(stock, f);
        // Just the first character is tested: a series "1A" leaves the line out, "A1" does not,
        // and an empty series passes.
        if (!s.empty() && s[0] >= '0' && s[0] <= '9') return false;
    }
    const Value date = stock.get(::names::STOCK::Fld::STDATE());
    if (date.is_date() && threshold.is_date() && date.date_value() < threshold.date_value() &&
        tables::num(stock.get(::names::STOCK::Fld::STSEQNO())) <= 0)
        return false;
    return true;
}

// MRP per unit of the batch's box (0 for a box size of 0).
double unit_mrp(DBFSERVER& batch) {
    return tables::num(ADVDIV(batch.get(names::BATCH::Fld::BHMRP()), batch.get(names::BATCH::Fld::BHBOXSIZE())));
}

// Everything the rebuild of one batch needs.
struct Run {
    // The references point at what STKLOCBALVALID has opened or built, so a Run must not outlive
    // those tables, the log and the list of locations.
    core::UndoLog& log;
    core::TableOf<BATCH>& batches;
    core::TableOf<STOCK>& stock;
    core::TableOf<STKLOC>& rows;
    core::TableOf<STTFDTL>& transfers;
    const std::vector<std::string>& locations;
    std::string default_location;
    Value threshold;
    std::string issues, receipts;
};

// Rebuilds the rows of the batch the batch table stands on; FALSE when a
// row could not be written (the caller takes the run back).
bool rebuild_batch(Run& run, const Value& product_code, const std::string& product_name) {
    DBFSERVER& batch = run.batches;
    const Value batch_no = batch.get(names::BATCH::Fld::BHNO());
    // Filled to twelve characters, so that the batch number begins at the same place in a key:
    // "P1" gets ten blanks.
    const std::string code = rt::padr(rt::string_or_empty(product_code), 12);
    tables::status_message("Please Wait...Updating Product - " + product_name + "-" + rt::trimmed_string(batch_no));

    // Openings of each location, written into the rows that are there.
    std::vector<Working> work;
    for (const std::string& loc : run.locations) {
        const tables::LocationOpening o = tables::GETLOCOPSTK(loc, run.rows, batch, Value(code), batch_no);
        work.push_back({loc, o.quantity, o.free, o.quantity, o.free});
        if (run.rows.seek(Value(loc + tables::batch_key(code, batch_no)), false)) {
            // FALSE here leaves rows already changed behind; they are in the log, and
            // STKLOCBALVALID rolls them back.
            if (!run.rows.RECLOCK(Value())) return false;
            run.log.put_all(run.rows, {{names::STKLOC::Fld::OPQTY(), Value(o.quantity)},
                                       {names::STKLOC::Fld::OPFRQTY(), Value(o.free)}});
        }
    }
    run.rows.commit();

    // Issues and receipts of the stock ledger at each location.
    const std::string product = rt::alltrim(code), number = rt::trimmed_string(batch_no);
    // Wherever the seek lands, the loop tests the record before using it, so a batch without
    // ledger lines ends at once.
    run.stock.seek(Value(code + rt::string_or_empty(batch_no)), true);
    for (; !run.stock.eof(); run.stock.skip(1)) {
        // The St_pb order keeps a batch's lines together, so the first line of another batch is
        // the end of them.
        if (tables::trimmed(run.stock, ::names::STOCK::Fld::STPDCODE()) != product ||
            tables::trimmed(run.stock, ::names::STOCK::Fld::STBHNO()) != number)
            break;
        if (!counted(run.stock, run.threshold)) continue;
        const std::string sr = tables::field_text(run.stock, ::names::STOCK::Fld::STSR());
        // Issues are looked at first: a letter found in both sets counts as an issue, one found in
        // neither leaves the line out.
        const double sign = tables::letter_in(sr, run.issues) ? -1 : tables::letter_in(sr, run.receipts) ? 1 : 0;
        if (sign == 0) continue;
        const double free = tables::num(run.stock.get(::names::STOCK::Fld::STFREEQTY()));
        // The free quantity goes in twice: its whole part joins the main quantity, the full figure
        // goes to current_free. With 10 in STQTYIN, 2.5 free and 1 in STREPLQTY, a receipt adds 13
        // to current and 2.5 to current_free; an issue takes the same off.
        const double qty = tables::num(run.stock.get(::names::STOCK::Fld::STQTYIN())) + std::trunc(free) +
                           tables::num(run.stock.get(::names::STOCK::Fld::STREPLQTY()));
        // A line whose location is not in LOCATION matches no entry of work and changes no row.
        const std::string at = rt::rtrim(tables::field_text(run.stock, ::names::STOCK::Fld::STLOCCODE()));
        for (Working& w : work)
            if (rt::rtrim(w.location) == at) {
                w.current += sign * qty;
                w.current_free += sign * free;
            }
    }

    // The rows of every location.
    for (const Working& w : work) {
        const bool found = run.rows.seek(Value(w.location + tables::batch_key(code, batch_no)), false);
        std::vector<std::pair<rt::Symbol, Value>> fields;
        if (found) {
            if (!run.rows.RECLOCK(Value())) return false;
        } else {
            if (!run.log.append(run.rows)) return false;
            fields = {{names::STKLOC::Fld::LCLOCCODE(), Value(w.location)},
                      {names::STKLOC::Fld::LCPDCODE(), product_code},
                      {names::STKLOC::Fld::LCBHNO(), batch_no}};
            // Of the new rows, this one gets the opening columns; rows already there had theirs
            // written in the first loop.
            if (w.location == run.default_location) {
                fields.emplace_back(names::STKLOC::Fld::OPQTY(), Value(w.opening));
                fields.emplace_back(names::STKLOC::Fld::OPFRQTY(), Value(w.opening_free));
            }
        }
        fields.emplace_back(names::STKLOC::Fld::LCBHEXPIRY(), batch.get(names::BATCH::Fld::BHEXPIRY()));
        fields.emplace_back(names::STKLOC::Fld::LCBBOXSIZE(), batch.get(names::BATCH::Fld::BHBOXSIZE()));
        fields.emplace_back(names::STKLOC::Fld::LCBHMRP(), Value(unit_mrp(batch)));
        fields.emplace_back(names::STKLOC::Fld::CURQTY(), Value(w.current));
        fields.emplace_back(names::STKLOC::Fld::CURFRQTY(), Value(w.current_free));
        run.log.put_all(run.rows, fields);
        if (!run.rows.COMMITANDUNLOCK()) return false;
    }

    // Transfers between locations, whatever their date.
    const long batch_record = batch.recno();
    // Read before the first transfer, so every transfer of the batch is given the same two
    // figures.
    const Value opening_free = batch.get(names::BATCH::Fld::BHOPFRQTY()),
                current_free = batch.get(names::BATCH::Fld::BHCURFRQTY());
    bool ok = true;
    // This has to follow the loop above: the transfers are applied to the STKLOC rows it has just
    // made or refilled.
    run.transfers.seek(Value(tables::batch_key(code, batch_no)), false);
    for (; ok && !run.transfers.eof(); run.transfers.skip(1)) {
        if (tables::trimmed(run.transfers, names::STTFDTL::Fld::STKPDCODE()) != product ||
            tables::trimmed(run.transfers, names::STTFDTL::Fld::STKBHNO()) != number)
            break;
        ok = tables::move_location_stock(
            run.rows, &batch, tables::field_text(run.transfers, names::STTFDTL::Fld::STKFRLOCCD()),
            tables::field_text(run.transfers, names::STTFDTL::Fld::STKLOCCODE()), product_code, batch_no,
            tables::num(run.transfers.get(names::STTFDTL::Fld::STKTRNQTY())), false, tables::num(opening_free),
            tables::num(current_free), &run.log);
    }
    batch.go_to(batch_record);
    return ok;
}

}  // namespace kn_stklocbal

namespace tables {

// Gives the opening of one batch at one location by walking the batch's rows in STKLOC. The batch
// table must stand on the batch, since its opening is read from there. With a batch opening of 100
// and rows of 60 at the default location and 30 elsewhere, the difference is 10: the default
// location gets 70, the other keeps 30.
LocationOpening GETLOCOPSTK(const std::string& location, core::TableOf<STKLOC>& rows, core::TableOf<BATCH>& batch,
                            const Value& code, const Value& batch_no) {
    LocationOpening out;
    // Order and record are noted and put back at the end, as the caller uses the same table object
    // in another order.
    const Value order = Value(rows.indexord());
    const long record = rows.recno();
    rows.lib_setorder(names::STKLOC::Tag::STK_PD());
    const std::string product = rt::string_or_empty(code), number = rt::alltrim(rt::string_or_empty(batch_no));
    const std::string where = rt::rtrim(location);
    double total = 0;
    bool any = false, own = false;
    double own_qty = 0, own_free = 0;
    rows.seek(Value(batch_key(rt::padr(product, 12), batch_no)), false);
    for (; !rows.eof(); rows.skip(1)) {
        if (rt::rtrim(tables::field_text(rows, names::STKLOC::Fld::LCPDCODE())) != rt::rtrim(product) ||
            trimmed(rows, names::STKLOC::Fld::LCBHNO()) != number)
            break;
        any = true;
        total += num(rows.get(names::STKLOC::Fld::OPQTY()));
        if (rt::rtrim(tables::field_text(rows, names::STKLOC::Fld::LCLOCCODE())) == where) {
            own = true;
            own_qty = num(rows.get(names::STKLOC::Fld::OPQTY()));
            own_free = num(rows.get(names::STKLOC::Fld::OPFRQTY()));
        }
    }
    const bool is_default = where == rt::rtrim(sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()));
    const double batch_opening = num(batch.get(names::BATCH::Fld::BHOPQTY()));
    // With no row at all, the whole opening of the batch, free quantity included, falls to the
    // default location.
    if (!any) {
        if (is_default) out = {batch_opening, num(batch.get(names::BATCH::Fld::BHOPFRQTY()))};
    } else if (own) {
        // The rows' openings should add up to the batch's: the default
        // location takes up any difference, the others keep their own.
        out = {own_qty, own_free};
        const double difference = batch_opening - total;
        if (is_default && !kn_stklocbal::same_quantity(difference, 0)) {
            out.quantity = own_qty + difference;
            // The result is not let below zero: rows of 10 here and 170 elsewhere against a batch
            // opening of 100 give 10 - 80 = -70, and both quantity and free become 0.
            if (out.quantity < 0) out = {0, 0};
        }
    }
    rows.lib_setorder(order);
    rows.go_to(record);
    return out;
}

// The answer is TRUE when the rebuild is done, or when MULTIGODOWN is off and there is nothing to
// do, and FALSE when it was refused or rolled back. What it needs is taken in a fixed order:
// maintenance lock, stock turn, tables, change log, then the lock on STKLOC.
bool STKLOCBALVALID() {
    if (!sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) return true;
    using namespace kn_stklocbal;
    // No entry window moves a location's stock with its documents while the
    // table is rebuilt (core/maintlock.h), and the stock's turn is held alone
    // for the walk and the writes (core/turn.h): no transfer or other writer
    // of stock stands half way meanwhile, and what dead ones left is put
    // back first.
    core::MaintenanceLock lock("Stock Location Balance");
    if (!lock.held_or_said()) return false;
    // Held by this pointer until the function returns; being made after the maintenance lock, it
    // is given up before it.
    const std::unique_ptr<core::StockTurn> turn = core::stock_recount_turn();
    if (!turn) {
        core::ui().error_box(GOMAINWINDOW, core::stock_recount_refused("The rebuild of stock by location"));
        return false;
    }
    struct Need {
        rt::Symbol cls;
        core::Order order;
        rt::Ref<DBFSERVER> table;
    };
    // The code below picks tables by position (0 products, 1 batches, 2 ledger, 3 locations), so
    // the order of these entries matters.
    Need need[] = {{names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), {}},
                   {names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), {}},
                   {names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb(), {}},
                   {names::tables_kn_stock::cls::LOCATION(), names::LOCATION::Tag::LC_CD(), {}}};
    auto close_all = [&] {
        for (Need& n : need) close_table(n.table);
    };
    for (Need& n : need) {
        std::string file;
        n.table = tables::open_as_it_stands(n.cls, n.order, file);
        if (!n.table) {
            core::ui().error_box(GOMAINWINDOW, "Stock by location was not rebuilt: " + file + " could not be opened.");
            close_all();
            return false;
        }
    }
    // The table rebuilt and the transfers are made when the company has none yet.
    rt::Ref<DBFSERVER> rows = open_checked(names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_LC());
    rt::Ref<DBFSERVER> transfers = open_checked(names::tables_kn_stock::cls::STTFDTL(), names::STTFDTL::Tag::STK_PB());
    if (!rows || !transfers) {
        core::ui().error_box(GOMAINWINDOW, std::string("Stock by location was not rebuilt: ") +
                                               (rows ? "STTFDTL.DBF" : "STKLOC.DBF") + " could not be opened.");
        close_table(rows);
        close_table(transfers);
        close_all();
        return false;
    }
    core::TableOf<PRODUCT>& products = *need[0].table;
    core::TableOf<BATCH>& batches = *need[1].table;

    // Every write goes through a change log on disk (core/undolog.h): a
    // rebuild that fails is rolled back here, and one cut short (the
    // station killed) by the next writer of stock or recount on any
    // station, before it moves or sums anything, or the company's next
    // opening. The table is held whole meanwhile: no other station writes
    // a row of it half way through.
    bool ok = false;
    // Kept as text and shown after the block, when STKLOC is unlocked, so an open message box does
    // not keep the table from other stations.
    std::string refused;
    {
        core::UndoLog log;
        if (!log.ok()) {
            refused = log.refused("Stock by location was not rebuilt");
        } else if (!rows->flock()) {
            refused = "Stock by location was not rebuilt: " + rows->pcomp_file("STKLOC.DBF") +
                      " is in use on another computer. Please try again when it is free.";
        } else {
            try {
                // Current quantities start from nothing; openings stay.
                const Value order = Value(rows->indexord());
                // Without an order the walk takes the records as they lie. A row whose batch or
                // location is gone is not reached by the rebuild below and so ends with 0, not
                // with an old figure.
                rows->lib_setorder(Value(0));
                for (rows->go_top(); !rows->eof(); rows->skip(1))
                    log.stage(*rows,
                              {{names::STKLOC::Fld::CURQTY(), Value(0)}, {names::STKLOC::Fld::CURFRQTY(), Value(0)}});
                log.write_staged();
                rows->lib_setorder(order);

                std::vector<std::string> locations;
                core::TableOf<LOCATION>& places = *need[3].table;
                for (places.go_top(); !places.eof(); places.skip(1))
                    locations.push_back(tables::field_text(places, names::LOCATION::Fld::LOCCODE()));

                // Filled by position: ISSUESERIES and RECEIPTSERIES both land in text members, so
                // exchanging them would compile and turn the signs round.
                Run run{log,
                        batches,
                        *need[2].table,
                        *rows,
                        *transfers,
                        locations,
                        sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()),
                        threshold_date(),
                        settings::ISSUESERIES(),
                        settings::RECEIPTSERIES()};
                // A row whose 0 could not be written stops the run before the first batch.
                ok = log.staged_rows_left() == 0;
                for (products.go_top(); ok && !products.eof(); products.skip(1)) {
                    const Value code = products.get(names::PRODUCT::Fld::PDCODE());
                    const std::string product = rt::alltrim(rt::string_or_empty(code));
                    const std::string name = trimmed(products, names::PRODUCT::Fld::PDNAME());
                    batches.seek(Value(rt::string_or_empty(code)), true);
                    for (; ok && !batches.eof() && trimmed(batches, names::BATCH::Fld::BHPDCODE()) == product;
                         batches.skip(1))
                        ok = rebuild_batch(run, code, name);
                }
                if (ok) {
                    // The rows go to disk before the log is closed; the other way round, a station
                    // stopping in between could leave half-written rows and no log to take them
                    // back.
                    rows->commit();
                    log.commit();
                } else {
                    refused = "Stock by location was not rebuilt: a row of " + rows->pcomp_file("STKLOC.DBF") +
                              " could not be written. The table is as it was before.";
                }
            } catch (const core::LogRefused&) {
                ok = false;
                refused = core::refusal_text("stock by location was not rebuilt");
            } catch (...) {
                // The exception leaves the function, so the clean-up is done here in full before
                // it is passed on.
                log.roll_back();
                rows->unlock();
                close_table(rows);
                close_table(transfers);
                close_all();
                status_message("");
                throw;
            }
            // Taken back while STKLOC is still locked, so no other station writes to it in
            // between.
            if (!ok) log.roll_back();
            rows->unlock();
        }
    }
    if (!refused.empty()) core::ui().error_box(GOMAINWINDOW, refused);
    close_table(rows);
    close_table(transfers);
    close_all();
    status_message("");
    return ok;
}

void register_stklocbal_functions() {
    // Arguments are ignored; the bool is wrapped as a Value for callers that use the function by
    // name.
    rt::register_function("STKLOCBALVALID", [](rt::Args) { return Value(STKLOCBALVALID()); });
}

}  // namespace tables
