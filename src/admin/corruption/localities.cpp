/*
 * Fills empty customer localities by searching the address lines for known locality names. The run
 * goes in three passes: read the names, collect a record number and name for each customer to
 * change, then write those records through the undo log. Both reading walks must end well before
 * the first write. A failure while writing rolls the log back, and only a run without errors
 * reaches the commit.
 */
#include "admin/corruption/localities.h"

#include <string>
#include <utility>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintrun.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "core/walk.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/existingtable.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/status.h"
#include "util/context.h"

using rt::Value;

namespace corruption {

bool UPDATECUSTLOCALITYFUN() try {
    const std::string what = "The customers' localities were not updated";
    core::MaintenanceRun run("Update Customer Locality");
    if (!run.ready(what)) return false;
    core::UndoLog& log = run.log();
    std::string missing;
    rt::Ref<DBFSERVER> localities = tables::open_as_it_stands(::names::tables_accounts::cls::LOCALITY(), {}, missing);
    // The customers are opened only when the localities were, so missing names the table that
    // failed first.
    rt::Ref<DBFSERVER> customers =
        localities ? tables::open_as_it_stands(::names::tables_common::cls::CUSTOMER(), {}, missing) : nullptr;
    // Declared after both tables, so it is destroyed before them and before the run, on every way
    // out of the function.
    const tables::ClosedAtEnd close{&localities, &customers};
    if (!localities || !customers) {
        core::ui().error_box(GOMAINWINDOW, what + ": " + missing + " could not be opened.");
        return false;
    }
    // The names in the table's order, read once; each customer is then
    // given the first that its address holds.
    const unsigned long errors = rt::errors_handled();
    std::vector<std::string> names;
    core::Walk each_name(*localities);
    for (; each_name.on(); each_name.next()) {
        const std::string n =
            rt::upper(rt::alltrim(rt::string_or_empty(localities->get(names::LOCALITY::Fld::LOCNAME()))));
        // An empty name would be found at position 0 of any address, so one blank row in the
        // locality table would match every customer that reached it.
        if (!n.empty()) names.push_back(n);
    }
    // Each customer without a locality and the first name its address
    // holds, found by a walk over the whole table before anything is
    // written: a walk that ended at a move it could not make (a table cut
    // short) changes nothing.
    std::vector<std::pair<long, std::string>> found;
    bool customers_unread = false;
    if (!each_name.failed()) {
        core::Walk each_customer(*customers);
        for (; each_customer.on(); each_customer.next()) {
            // A locality of blanks counts as empty; any other text keeps the customer out of the
            // list.
            if (!rt::alltrim(rt::string_or_empty(customers->get(names::CUSTOMER::Fld::CULOCALITY()))).empty()) continue;
            const std::string first =
                rt::upper(rt::string_or_empty(customers->get(names::CUSTOMER::Fld::CUADDRESS1())));
            const std::string second =
                rt::upper(rt::string_or_empty(customers->get(names::CUSTOMER::Fld::CUADDRESS2())));
            for (const std::string& n : names) {
                // Both sides are in capitals, so case does not matter, and the name is stored in
                // capitals as well. With Nagar before Ram Nagar in the table, "near ram nagar"
                // takes NAGAR, as the search ends at the first hit rather than the longest.
                if (first.find(n) == std::string::npos && second.find(n) == std::string::npos) continue;
                found.emplace_back(customers->recno(), n);
                break;
            }
        }
        // The walk ends with this block, so its outcome is kept for the tests below.
        customers_unread = each_customer.failed();
    }
    if (!each_name.failed() && !customers_unread)
        for (const auto& [record, n] : found) {
            if (!customers->go_to(record)) continue;
            tables::send_status("Update locality of Customer  " +
                                rt::alltrim(rt::string_or_empty(customers->get(names::CUSTOMER::Fld::CUNAME()))));
            // A customer held on another station keeps its empty locality.
            if (customers->RECLOCK(Value())) {
                // The write goes through the log so that roll_back can restore the old value; a
                // direct write would be beyond its reach. The record is then committed and
                // unlocked at once, holding one customer at a time.
                log.put(*customers, names::CUSTOMER::Fld::CULOCALITY(), Value(n));
                customers->COMMITANDUNLOCK();
                // Named point at which the tests stop the run: "customer locality#2" is reached
                // after the second customer is written.
                rt::fault_step("customer locality");
            }
        }
    tables::send_status("");
    if (each_name.failed() || customers_unread) {
        log.roll_back();
        // If the names could not be read, the customers were never walked, so the locality table
        // is the one to name.
        DBFSERVER& t = each_name.failed() ? *localities : *customers;
        core::ui().error_box(GOMAINWINDOW, what + ": " + core::unfit_index_text(t) + ". No locality was changed.");
        return false;
    }
    // A write that failed on the way gives every locality back.
    if (rt::errors_handled() != errors) {
        // The error count was taken before the first walk, so any error handled since then undoes
        // the whole run, not just the customer concerned.
        log.roll_back();
        core::ui().error_box(GOMAINWINDOW, what + ": a customer could not be written (the disk may be full). No "
                                                  "locality was changed.");
        return false;
    }
    // Reached only with both walks complete and the error count unchanged; the changes are made
    // final before the user is told.
    log.commit();
    core::ui().info_box(GOMAINWINDOW, "Information", "Updation Completed");
    return true;
} catch (const core::LogRefused&) {
    // The function's locals are already destroyed in this handler, so the text is spelled out
    // again instead of using what.
    core::ui().error_box(GOMAINWINDOW, core::refusal_text("the customers' localities were not updated"));
    return false;
}

void add_locality_command(const rt::Class& main_window, const rt::Class& command_class) {
    add_command(main_window, command_class, ::names::admin_corruption::msg::UPDATECUSTLOCALITY(),
                [](rt::Object&, rt::Args) {
                    // The command answers TRUE even when the run was refused or rolled back; the
                    // user learns of that from the message boxes.
                    UPDATECUSTLOCALITYFUN();
                    return Value(true);
                });
}

}  // namespace corruption
