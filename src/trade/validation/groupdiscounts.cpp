/*
 * Appends a DISCMAS row for each customer and each group of one master group, leaving pairs that
 * already have a row untouched. The run, both tables and the width of the values are checked
 * before the first append, so a refusal by these checks writes nothing. All appends go through the
 * run's undo log, which is committed once after the last customer, and only then is the result
 * marked done.
 */
#include "trade/validation/groupdiscounts.h"

#include <cstdio>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintrun.h"
#include "core/ui.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace groupdiscounts_cpp {

// Whether the number is stored whole by the numeric column (its width and
// decimals as the file holds them).
bool fits(DBFSERVER& t, const rt::Symbol& field, double v) {
    // Without a work area, or when the column is not found below, there is no width to judge by
    // and the value passes.
    dbf::WorkArea* area = t.area();
    if (!area) return true;
    for (const dbf::Field& f : area->table().fields()) {
        if (f.name != field.name()) continue;
        char text[64];
        // The text's length is compared with the column's width, point and minus sign included.
        // For width 5 with 2 decimals, 99.99 takes five characters and fits; 99.999 rounds to
        // 100.00, takes six and does not. snprintf returns the full length even when the buffer is
        // too short, so huge values are judged rightly.
        const int n = std::snprintf(text, sizeof text, "%.*f", static_cast<int>(f.dec), v);
        return n > 0 && static_cast<uint32_t>(n) <= f.len;
    }
    return true;
}

}  // namespace groupdiscounts_cpp

namespace trade {

using namespace groupdiscounts_cpp;

BatchUpdate create_master_group_discounts(const std::string& master_group, const std::vector<std::string>& customers,
                                          const GroupDiscount& values) try {
    BatchUpdate out;
    const std::string what = "The master group discounts were not created";
    core::MaintenanceRun run("Master Group Discount");
    if (!run.ready(what)) return out;
    core::UndoLog& log = run.log();
    std::string missing;
    rt::Ref<DBFSERVER> groups =
        tables::open_as_it_stands(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_GP(), missing);
    rt::Ref<DBFSERVER> discounts =
        tables::open_checked(names::tables_kn_masters::cls::DISCMAS(), names::DISCMAS::Tag::MD_CD());
    // An object whose table did not open is dropped, so that one test below covers both tables.
    if (discounts && !discounts->used()) discounts = {};
    // Holds the addresses of the two references, so it must be declared after them; it then acts
    // on every return, before they are destroyed.
    const tables::ClosedAtEnd close{&groups, &discounts};
    if (!groups || !discounts) {
        core::ui().error_box(GOMAINWINDOW, what + ": " + (groups ? std::string("DISCMAS") : missing) +
                                               " could not be opened.");
        return out;
    }
    // The same five columns are filled below; a column added there needs its entry here to have
    // its width checked.
    const std::pair<rt::Symbol, double> columns[] = {{names::DISCMAS::Fld::MDCASH(), values.cash},
                                                     {names::DISCMAS::Fld::MDCREDIT(), values.credit},
                                                     {names::DISCMAS::Fld::MDLESS(), values.less},
                                                     {names::DISCMAS::Fld::MDSPCOMRT(), values.commission},
                                                     {names::DISCMAS::Fld::MDSCHDISC(), values.scheme}};
    for (const auto& [field, v] : columns)
        if (!fits(*discounts, field, v)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", v);
            core::ui().error_box(GOMAINWINDOW,
                                 what + ": " + text + " is too large for the column " + field.name() + ".");
            return out;
        }
    // An empty list means one round with a blank customer code, not no work.
    const std::vector<std::string> list = customers.empty() ? std::vector<std::string>{""} : customers;
    const std::string master = rt::alltrim(master_group);
    for (const std::string& customer : list) {
        // The soft seek may land on another master group's row or at the end, so the loop
        // condition tests the code itself. A master group without groups writes nothing and still
        // ends as done. The walk starts anew for each customer.
        for (groups->seek(Value(master_group), true);
             !groups->eof() && rt::alltrim(tables::field_text(*groups, names::GROUP::Fld::GPMGPCODE())) == master;
             groups->skip(1)) {
            const std::string group = tables::field_text(*groups, names::GROUP::Fld::GPCODE());
            // The customer, a blank category, the group: any row of that
            // group keeps it from a second one.
            if (discounts->seek(Value(rt::padr(customer, 7) + "   " + group), false)) {
                ++out.kept;
                continue;
            }
            if (!log.append(*discounts)) {  // its retries and message were the append's
                // A refused append costs only this pair; the walk goes on and the caller gets the
                // count.
                ++out.held;
                continue;
            }
            // The category is not set, which leaves it blank as the key above expects.
            log.put_all(*discounts, {{names::DISCMAS::Fld::MDGPCODE(), Value(group)},
                                     {names::DISCMAS::Fld::MDCUCODE(), Value(customer)},
                                     {names::DISCMAS::Fld::MDCASH(), Value(values.cash)},
                                     {names::DISCMAS::Fld::MDCREDIT(), Value(values.credit)},
                                     {names::DISCMAS::Fld::MDLESS(), Value(values.less)},
                                     {names::DISCMAS::Fld::MDSPCOMRT(), Value(values.commission)},
                                     {names::DISCMAS::Fld::MDSCHDISC(), Value(values.scheme)}});
            discounts->COMMITANDUNLOCK();
            ++out.written;
            rt::fault_step("group discount");
        }
    }
    log.commit();
    out.done = true;
    return out;
} catch (const core::LogRefused&) {
    // A handler of a function try block runs after the locals are destroyed, so the run and the
    // counts are already gone and an empty result is returned.
    core::ui().error_box(GOMAINWINDOW, core::refusal_text("the master group discounts were not created"));
    return {};
}

}  // namespace trade
