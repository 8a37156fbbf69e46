/*
 * Writes a link value into the customer or supplier entry that each given row names by its code.
 * The party picks a set of constants, and one loop then serves both tables. The maintenance lock,
 * the undo log and the table are obtained in that order, and a failure at any of them returns
 * before a link is written. Inside the loop, a row that cannot be written is counted by its reason
 * and the run goes on.
 */
#include "admin/masters/links.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace links_cpp {

// The table and its fields, by their constants.
struct lk_Kind {
    // These members are called when write_links needs the name, not when the constants below are
    // set up.
    rt::NameConstant table;
    rt::Value (*order)();
    rt::NameConstant code_field;
    rt::NameConstant link_field;
    const char* task;
    const char* progress;
};

constexpr lk_Kind kCustomers{&names::tables_common::cls::CUSTOMER,
                             &names::CUSTOMER::Tag::CU_CD,
                             &names::CUSTOMER::Fld::CUCODE,
                             &names::CUSTOMER::Fld::ECUST,
                             "Customer Links",
                             "Customer links written: "};
constexpr lk_Kind kSuppliers{&names::tables_common::cls::SUPPLIER,
                             &names::SUPPLIER::Tag::SU_CD,
                             &names::SUPPLIER::Fld::SUCODE,
                             &names::SUPPLIER::Fld::ESUP,
                             "Supplier Links",
                             "Supplier links written: "};

}  // namespace links_cpp

using namespace links_cpp;

LinkWrite write_links(LinkParty party, const std::vector<LinkRow>& rows) try {
    const lk_Kind& k = party == LinkParty::Customer ? kCustomers : kSuppliers;
    LinkWrite out;
    core::MaintenanceLock lock(k.task);
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("no link was written");
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    rt::Ref<DBFSERVER> t = tables::open_checked(k.table(), k.order());
    if (!t || !t->used()) {
        out.error = "The table " + k.table().name() + " could not be opened: no link was written.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        // The reference can be set although the table is not in use, and then it still has to be
        // closed.
        if (t) tables::close_table(t);
        return out;
    }
    const rt::Symbol& code_field = k.code_field();
    const rt::Symbol& link_field = k.link_field();
    for (const LinkRow& row : rows) {
        tables::let_window_events_run();
        // Codes are kept left-aligned; trailing blanks are the field's.
        const std::string code = rt::rtrim(row.branch);
        // Blank codes are counted before the seek, so they never reach the table or count as not
        // found.
        if (rt::alltrim(code).empty()) {
            ++out.unassigned;
            continue;
        }
        // The whole code is compared after the seek: should "C1" land on "C12", the row counts as
        // not found instead of linking the wrong entry.
        if (!t->seek(Value(code), false) || rt::rtrim(rt::string_or_empty(t->get(code_field))) != code) {
            ++out.not_found;
            continue;
        }
        // Unlike in write_discounts, an entry that cannot be locked does not end the run; the
        // links already written stay.
        if (!t->RECLOCK(Value())) {
            ++out.held;
            continue;
        }
        log.put(*t, link_field, Value(row.service));
        t->COMMITANDUNLOCK();
        ++out.linked;
        tables::send_status(k.progress + std::to_string(out.linked), 4);
    }
    // Reached even when no row could be linked, so the counts, not `written`, tell how many links
    // went in.
    log.commit();
    tables::close_table(t);
    tables::send_status("", 4);
    out.written = true;
    return out;
} catch (const core::LogRefused&) {
    LinkWrite out;
    out.error = core::refusal_text("no link was written");
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

}  // namespace masters
