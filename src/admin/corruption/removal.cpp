#include "admin/corruption/removal.h"

#include "admin/corruption/names.file.h"
#include "core/dbfserver.h"
#include "core/maintrun.h"
#include "platform/dbf/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

Removed remove_corrupt_records(const Value& selection, const std::string& table, core::UndoLog* log) {
    rt::Object* sel = selection.is_object() ? selection.object_value() : nullptr;
    // The check window hands its list of records, an array server.
    if (!sel || !rt::is_instance_of(*sel, names::platform_gui::cls::BARRAYSERVER()))
        throw rt::Error::make(rt::EG_ARG, "REMOVECORRUPTION", "The selection is not a list of records");
    const std::string cls = rt::alltrim(table);
    // The name comes from the check window's edit: only a plain name is
    // looked up as a class.
    rt::Ref<rt::Object> made = rt::is_plain_name(cls) ? rt::try_create(rt::Symbol(cls)) : rt::Ref<rt::Object>();
    auto* t = dynamic_cast<DBFSERVER*>(made.get());
    if (!t) throw rt::Error::make(rt::EG_ARG, "REMOVECORRUPTION", "No table class: " + cls);
    Removed out;
    if (!t->used()) {
        out.opened = false;
        return out;
    }
    rt::send(*sel, dbf::msg::GOTOP());
    while (!rt::is_true(rt::access(*sel, dbf::msg::EOF_()))) {
        if (rt::is_true(rt::send(*sel, dbf::msg::FIELDGET(), {Value(names::admin_corruption::file::REMOVALS::SELECTED())}))) {
            const Value n = rt::send(*sel, dbf::msg::FIELDGET(), {Value(names::admin_corruption::file::REMOVALS::RECORD())});
            const long record = n.is_number() ? static_cast<long>(n.as_int()) : 0;
            // A move that failed leaves the table on another record, which
            // must not be the one marked deleted.
            if (record > 0 && t->go_to(record) && !t->eof() && t->recno() == record) {
                if (t->RECLOCK(Value(1))) {
                    if (log)
                        log->remove(*t);
                    else
                        t->delete_record();
                    t->COMMITANDUNLOCK();
                    ++out.deleted;
                } else {
                    ++out.not_locked;
                }
            }
        }
        rt::send(*sel, dbf::msg::SKIP(), {Value(1)});
    }
    t->CLOSE();
    return out;
}

bool REMOVECORRUPTION(const Value& selection, const Value& table) try {
    // A repair of the company's tables, whole or not at all: no other tool
    // or document entry works in them meanwhile.
    core::MaintenanceRun run("Remove Corruption");
    if (!run.ready("The corrupt records were not removed")) return true;
    const unsigned long errors = rt::errors_handled();
    const Removed r = remove_corrupt_records(selection, rt::string_or_empty(table), &run.log());
    if (!r.opened) {
        util::ui().info_box(GOMAINWINDOW, "Remove Corruption",
                            rt::alltrim(rt::string_or_empty(table)) +
                                " could not be opened: another user may have it open alone.\r\n"
                                "No record was marked deleted.");
        return true;
    }
    if (rt::errors_handled() != errors) {
        run.log().roll_back();
        util::ui().error_box(GOMAINWINDOW,
                             "A record could not be marked (the disk may be full): no record was marked deleted.");
        return true;
    }
    run.log().commit();
    std::string text = std::to_string(r.deleted) + " record(s) marked deleted.";
    if (r.not_locked) text += "\r\n" + std::to_string(r.not_locked) + " record(s) in use by another user were left.";
    util::ui().info_box(GOMAINWINDOW, "Remove Corruption", text);
    return true;
} catch (const core::LogRefused&) {
    // A command of the main window: told, and done with.
    util::ui().error_box(GOMAINWINDOW, core::refusal_text("no record was marked deleted"));
    return true;
}

}  // namespace corruption
