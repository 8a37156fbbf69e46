/*
 * Makes the accounting routines callable by name at run time and ties the recovery of interrupted
 * work to the core. One guarded pass registers the trade and report classes first, then the named
 * functions, then extra methods on the report class. It also installs two hooks that run later:
 * one lends the core a balance turn while it gives back a dead writer's changes, the other works
 * through the interrupted runs when a company is opened. The named functions are thin adapters
 * that unpack the arguments by position, call the typed routine and wrap its result.
 */
#include "accounts/register.h"

#include <memory>
#include <mutex>

#include "accounts/bank/pdccheque.h"
#include "accounts/bank/pdcconvert.h"
#include "accounts/bank/undolog.h"
#include "accounts/cashmemo.h"
#include "accounts/deletion.h"
#include "accounts/expenses/generator.h"
#include "accounts/histupdate.h"
#include "accounts/inquiry/inquiry.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/masters/addressupdate.h"
#include "accounts/noteposting.h"
#include "accounts/notevoucher.h"
#include "accounts/purchasepost.h"
#include "accounts/purchaseposting.h"
#include "accounts/purchasevoucher.h"
#include "accounts/receipts.h"
#include "accounts/rewrite.h"
#include "accounts/saleinvoice.h"
#include "accounts/salesposting.h"
#include "accounts/salesrepost.h"
#include "accounts/serieslist.h"
#include "accounts/tax/reportlookups.h"
#include "accounts/tax/taxcodes.h"
#include "accounts/tax/vatdata.h"
#include "accounts/vouchers/entry.h"
#include "accounts/wholesalepost.h"
#include "core/curcompany.h"
#include "core/undolog.h"
#include "declared_classes/accounts.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "trade/productmasters/productwrite.h"
#include "trade/register.h"
#include "trade/stocktransfer/stocktransfer.h"

namespace accounts {

namespace {

using rt::Args;
using rt::Value;

// Routines that take the whole argument list sort it out themselves; the others get fixed
// positions, so the order of the arguments in a call by name is part of each routine's contract.
void register_functions() {
    // The parameter type converts each lambda to rt::NativeFn in one place. None of them captures
    // anything, so they keep no state between calls.
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("LEDGERPOST", [](Args a) { return Value(LEDGERPOST(a)); });
    reg("GETNARRATION", [](Args a) { return Value(inquiry::GETNARRATION(a[0], a[1], a[2], a[3])); });
    reg("HISTLOCK", [](Args a) { return Value(HISTLOCK(a[0], a[1])); });
    reg("DELETEGLVOUCHER", [](Args a) { return Value(DELETEGLVOUCHER(a[0], a[1])); });
    reg("DELETEGLLINKS", [](Args a) { return Value(DELETEGLLINKS(a[0], a[1], a[2], a[3])); });
    reg("LINKLEDDEL", [](Args a) { return Value(LINKLEDDEL(a[0], a[1], a[2], a[3])); });
    reg("GLLINKUPD", [](Args a) { return Value(GLLINKUPD(a[0], a[1], a[2], a[3])); });
    reg("GETLINKSTR", [](Args a) { return Value(GETLINKSTR(a[0], a[1], a[2])); });
    reg("CHKVNADJ", [](Args a) { return Value(CHKVNADJ(a[0], a[1], a[2])); });
    reg("MOVELINKSTOPDC", [](Args a) { return Value(MOVELINKSTOPDC(a)); });
    reg("PHREPOST", [](Args a) { return Value(PHREPOST(a)); });
    reg("CPICODEARRAY", [](Args a) { return Value(CPICODEARRAY(a)); });
    reg("EXISTPOSTING", [](Args a) { return Value(EXISTPOSTING(a[0], a[1], a[2])); });
    reg("CDELPOSTING", [](Args a) { return Value(CDELPOSTING(a[0], a[1])); });
    reg("GETSERIESLIST", [](Args a) { return Value(GETSERIESLIST(a)); });
    // The result is passed on without a wrapper, as it is for CRDRREPOST, SALEPOST, CRDRDPUT and
    // HISTORYWINDOW.
    reg("PURCHASEPOST", [](Args a) { return PURCHASEPOST(a); });
    reg("CRDRREPOST", [](Args a) { return CRDRREPOST(a); });
    reg("PIACPOST", [](Args a) { return Value(PIACPOST(a)); });
    reg("GLCODEAMTARR", [](Args a) { return Value(GLCODEAMTARR(a)); });
    reg("SALEPOST", [](Args a) { return SALEPOST(a); });
    reg("SIACPOST", [](Args a) { return Value(SIACPOST(a)); });
    reg("GETSPACCODE", [](Args a) { return Value(GETSPACCODE(a[0])); });
    reg("RCPOST", [](Args a) { return Value(RCPOST(a[0])); });
    reg("SIREPOST", [](Args a) { return Value(SIREPOST(a)); });
    reg("WSICODEARRAY", [](Args a) { return Value(WSICODEARRAY(a)); });
    reg("CRDRCODEARRAY", [](Args a) { return Value(CRDRCODEARRAY(a)); });
    reg("CRDRDPUT", [](Args a) { return CRDRDPUT(a); });
    // A first argument that is not an array counts as an empty one, so array_value is asked only
    // of a real array. GETTAXAC treats its rows the same way.
    reg("AADDAT", [](Args a) { return Value(AADDAT(a[0].is_array() ? a[0].array_value() : rt::Array(), a[1], a[2])); });
    reg("HISTORYWINDOW", [](Args a) { return HISTORYWINDOW(a); });
    reg("ACCOUNTPNAME", [](Args a) { return Value(ACCOUNTPNAME(a[0])); });
    // Arguments given to this routine, or to TAXCLEANUP, are ignored.
    reg("GETTAXARRAY", [](Args) { return Value(GETTAXARRAY()); });
    reg("GETI", [](Args a) { return Value(GETI(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]))); });
    reg("TAXCLEANUP", [](Args) { return Value(TAXCLEANUP()); });
    reg("UPDVATSIDATA", [](Args a) { return Value(UPDVATSIDATA(a)); });
    reg("UPDVATPIDATA", [](Args a) { return Value(UPDVATPIDATA(a)); });
    reg("UPDVATCRDRDATA", [](Args a) { return Value(UPDVATCRDRDATA(a)); });
    reg("GETTAXAC", [](Args a) {
        rt::Array rows = a[1].is_array() ? a[1].array_value() : rt::Array();
        return Value(GETTAXAC(a[0], rows));
    });
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    // A second caller on another thread waits here until the first has finished. If a registration
    // throws, the flag stays unset and the next call runs the whole list again from the top.
    std::call_once(once, [] {
        trade::register_classes();
        reports::register_classes();
        register_functions();
        register_address_update();
        add_vat_work_methods(TBWINREPORT::static_class());
        // A dead writer's change log is given back inside the balances'
        // turn: no recount sums its rows half given back.
        core::UndoLog::set_recovery_turn([]() -> std::shared_ptr<void> {
            // The pointer to void keeps the BalanceTurn's own destructor, so the core can hold the
            // turn without knowing its type, and the turn ends when the last copy goes.
            auto turn = std::make_shared<BalanceTurn>(BalanceTurn::Kind::GiveBack);
            // Null tells the core that the turn could not be had; the turn object just made is
            // destroyed on return.
            if (!turn->held()) return nullptr;
            return turn;
        });
        core::set_company_opening([] {
            bank::UndoLog::recover_cut_short();
            // Ledger vouchers cut short are finished before the rewrites are undone, because
            // undoing a rewrite may remove whole vouchers from the ledger.
            finish_cut_short_on_opening();
            // The count returned is not used: 0 means either that there was no dead run or that
            // one had to be left. A journal left behind is tried again at the next opening or
            // before the next rewrite is applied.
            undo_cut_short_rewrites();
            expenses::undo_cut_short_runs();
            pdc::finish_cut_short_conversions_on_opening();
            drop_unkeyed_rows_on_opening();
            trade::productmasters::recover_products_on_opening();
            trade::stocktransfer::recover_transfers_on_opening();
        });
        declared_classes::register_accounts();
        taxlookups::add_report_lookups(TBWINREPORT::static_class());
    });
}

}  // namespace accounts
