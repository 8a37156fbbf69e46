/*
 * Works out the due quantity of pending order lines again from the stock ledger, and deletes order
 * lines whose order number is zero. SHOW asks first, takes the maintenance lock and walks the
 * orders once; for a line that names an invoice, due_of finds that invoice in the ledger and
 * computes what is still due. The ledger is only read. Changes to the orders go through one undo
 * log, so an rt::Error puts them back, and the closing box gives the counts.
 */
#include "trade/validation/orders.h"

#include <cmath>
#include <string>

#include "core/changessaid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/exchange.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"

using trade::validation::checked_move;

using rt::Value;

namespace orders_cpp {

double num_of(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }

// The due quantity of the order line from its invoice's stock lines, or
// nothing when the invoice holds no line of the order.
bool due_of(DBFSERVER& stock, const std::string& invoice_sr, const Value& invoice, double order_no, double cancelled,
            double& due) {
    const double invoice_no = tables::num(invoice);
    // The search starts at the invoice's place in the ledger and reads on from there. A line of
    // another invoice, or the end of the ledger, gives false and leaves `due` untouched.
    stock.seek(Value(invoice_sr + tables::six_digits(invoice)), true);
    for (; !stock.eof(); checked_move(stock, stock.skip(1))) {
        const std::string sr = tables::field_text(stock, names::STOCK::Fld::STSR()) +
                               tables::field_text(stock, names::STOCK::Fld::STSERIES());
        if (sr != invoice_sr || num_of(stock, names::STOCK::Fld::STSEQNO()) != invoice_no) return false;
        if (num_of(stock, names::STOCK::Fld::STOSEQNO()) == order_no) break;
    }
    if (stock.eof()) return false;
    // With 100 out, 0 in, 10 free and 5 cancelled, the due is 85.
    due = num_of(stock, names::STOCK::Fld::STQTYOUT()) - num_of(stock, names::STOCK::Fld::STQTYIN()) -
          num_of(stock, names::STOCK::Fld::STFREEQTY()) - cancelled;
    // Later supply: the last line of another invoice against the order, as
    // far as the ledger goes or until one covers the due.
    double later = 0;
    // The walk begins on the line just used, which its own invoice number rules out. `later` is
    // replaced, not summed: against a due of 85, a line with 20 in and 2.7 free makes it 22, and a
    // following one with 30 in and none free makes it 30, leaving 55. A line of 90 would end the
    // walk and leave -5. A due of zero or less never enters the loop.
    for (; !stock.eof() && later < due; checked_move(stock, stock.skip(1)))
        if (num_of(stock, names::STOCK::Fld::STSEQNO()) != invoice_no &&
            num_of(stock, names::STOCK::Fld::STOSEQNO()) == order_no)
            later =
                num_of(stock, names::STOCK::Fld::STQTYIN()) + std::trunc(num_of(stock, names::STOCK::Fld::STFREEQTY()));
    due -= later;
    return true;
}

// What a run changed, one line a kind of change.
std::string changes_text(long given, long deleted, long held) {
    return core::changes_said({{given, "order line(s) given a new due quantity."},
                               {deleted, "order line(s) without an order number deleted."},
                               {held, "order line(s) in use on another computer were left as they were."}});
}

}  // namespace orders_cpp

namespace trade {

// Returns true only when the whole walk was committed; a refusal, a table that does not open and
// an error that was rolled back all return false.
Value POBALVALID::SHOW(rt::Args) {
    using namespace orders_cpp;
    if (!core::ui().yes_no_box(GOMAINWINDOW, "Pending Order Validation", "Do You Want To Validate Pending Orders ?",
                               false))
        return Value(false);
    // Taken only after the user has said yes, so the open question does not hold the lock.
    core::MaintenanceLock lock("Pending Order Validation");
    if (!lock.held_or_said()) return Value(false);
    core::UndoLog log;
    std::string file;
    rt::Ref<DBFSERVER> orders =
        tables::open_as_it_stands(names::tables_kn_documents::cls::PORDER(), names::PORDER::Tag::PO_IN(), file);
    // The stock is tried only once the orders are open, so `file` belongs to the table that
    // failed, and testing `stock` below covers both.
    rt::Ref<DBFSERVER> stock =
        orders ? tables::open_as_it_stands(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), file)
               : rt::Ref<DBFSERVER>();
    auto close_all = [&] {
        tables::close_table(stock);
        tables::close_table(orders);
    };
    if (!log.ok() || !stock) {
        core::ui().error_box(GOMAINWINDOW,
                             log.ok() ? "The pending orders were not validated: " + file + " could not be opened."
                                      : log.refused("the pending orders were not validated"));
        close_all();
        return Value(false);
    }
    tables::status_message("Please Wait...");
    // `held` counts both kinds of line left alone: deletions whose record lock was not won and due
    // quantities that could not be written.
    long given = 0, deleted = 0, held = 0;
    try {
        for (checked_move(*orders, orders->go_top()); !orders->eof(); checked_move(*orders, orders->skip(1))) {
            const double order_no = num_of(*orders, names::PORDER::Fld::POSEQNO());
            if (order_no == 0) {
                if (orders->RECLOCK(Value())) {
                    log.remove(*orders);
                    orders->COMMITANDUNLOCK();
                    ++deleted;
                } else {
                    ++held;
                }
                // A line without an order number has nothing to look up in the ledger, whether it
                // was deleted or held.
                continue;
            }
            const std::string invoice_sr = tables::field_text(*orders, names::PORDER::Fld::POINVSR());
            const double invoice_no = num_of(*orders, names::PORDER::Fld::POINVNO());
            // An order line that names no invoice keeps the due quantity it has.
            if (invoice_no == 0 || rt::alltrim(invoice_sr).empty()) continue;
            double due = 0;
            if (!due_of(*stock, invoice_sr, orders->get(names::PORDER::Fld::POINVNO()), order_no,
                        num_of(*orders, names::PORDER::Fld::POCANCLQTY()), due))
                continue;
            validation::RecordWrite w(log, *orders);
            w.number(names::PORDER::Fld::PODUEQTY(), due);
            // A line with nothing to write counts as neither given nor held.
            if (!w.empty()) {
                if (w.write())
                    ++given;
                else
                    ++held;
            }
            // Reached only by lines whose due was worked out; the others have gone on to the next
            // line before this.
            rt::fault_step("order due");
        }
        orders->commit();
        // The log is committed after the orders, so an rt::Error from their commit can still be
        // rolled back.
        log.commit();
    } catch (const rt::Error& e) {
        // Rolled back while the tables are still open, and before the box that says the orders are
        // as they were.
        log.roll_back();
        close_all();
        tables::status_message("");
        core::ui().error_box(GOMAINWINDOW,
                             "The pending orders were not validated: " + e.text() + ". The orders are as they were.");
        return Value(false);
    }
    // The tables are closed before the closing box, so a box left standing does not keep them
    // open.
    close_all();
    tables::status_message("Completed...");
    core::ui().info_box(GOMAINWINDOW, "Pending Order Validation",
                        "Completed...\r\n" + changes_text(given, deleted, held));
    return Value(true);
}

const rt::Class& POBALVALID::static_class() {
    // Built on the first call; later calls return the same class.
    static const rt::Class& c =
        rt::ClassDef<POBALVALID>("POBALVALID").creatable().declared().build();
    return c;
}

}  // namespace trade
