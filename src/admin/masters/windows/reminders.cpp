/*
 * Writes patient reminders on command and shows them from a window as they fall due. The command
 * runs the update and reports its counts. The window's start method sets a flag and a timer; each
 * tick reads the clock, works out which seconds are still unchecked and shows the reminders of
 * each. The flag, the last day and second checked and the open reminder table are the state that
 * ticks share, and closing the window clears the flag before it releases the table.
 */
#include "admin/masters/windows/reminders.h"

#include <ctime>
#include <string>
#include <vector>

#include "admin/masters/reminders.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "settings/sysconst.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace TIMERMSGWIN_decl {

using gui::ControlKind;
// Each button's name is OCC followed by the name of a TIMERMSGWIN method: DESTROY and STARTTIMER1.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Stop Timer", {82, 14, 60, 14}, 0, "Stop Timer"},
    {101,
     "OCCSTARTTIMER1",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Start Timer",
     {14, 14, 60, 14},
     0,
     "Start Timer"},
};
constexpr ui::WindowDecl kWindow{"TimerMsgWin", {0, 0, 156, 42}, "Message Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace TIMERMSGWIN_decl

namespace reminders_win {

std::pair<int32_t, int> rw_system_clock() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. The second of the day
    // is local time: 10:59:58 gives 10*3600 + 59*60 + 58 = 39598.
    return {rt::ymd_to_day(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

}  // namespace reminders_win

using namespace reminders_win;

// The result is true even when nothing was written, so a caller cannot learn the outcome from it.
bool UPDATEREMINDER::UPDATE() {
    const masters::ReminderUpdate r = masters::update_reminders();
    // A run refused or undone has said why and written nothing.
    if (r.written)
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "Updation Completed\r\n" + std::to_string(r.added) + " reminders added, " +
                                std::to_string(r.refreshed) + " brought up to date.");
    return true;
}

const rt::Class& UPDATEREMINDER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<UPDATEREMINDER>("UPDATEREMINDER").creatable().declared().build();
    return c;
}

Value TIMERMSGWIN::INIT(rt::Args a) {
    begin(TIMERMSGWIN_decl::kWindow, a);
    finish(TIMERMSGWIN_decl::kWindow, a);
    return Value();
}

// Opens the reminder table unless it is open already, and answers whether it can be used. TIMER
// asks on each tick, so a table file created after the window opened is still picked up.
bool TIMERMSGWIN::open_reminders() {
    if (tables::table_of(OPATREM)) return true;
    if (!core::file_exists(rt::settings().default_dir + "C_PATREM.DBF")) return false;
    OPATREM =
        Value(tables::open_checked(names::tables_qx_masters::cls::C_PATREM(), names::C_PATREM::Tag::PT_DT(), true));
    return tables::table_of(OPATREM) != nullptr;
}

Value TIMERMSGWIN::POSTINIT(rt::Args a) {
    // The answer is ignored on purpose: a missing table does not keep the window from opening.
    open_reminders();
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value TIMERMSGWIN::STARTTIMER1() {
    LSTARTFLAG = true;
    // With -1 the next check looks at its own second alone, so seconds that passed before the
    // start are not caught up.
    last_second_ = -1;
    REGISTERTIMER({Value(1), Value(false)});
    return Value(true);
}

Value TIMERMSGWIN::TIMER(rt::Args) {
    // A box shown below may outlast the window; this reference keeps the object valid for the
    // tests of LSTARTFLAG and alive() that follow.
    rt::Ref<TIMERMSGWIN> keep(this);
    if (!LSTARTFLAG || !open_reminders()) return Value();
    auto* reminders = tables::table_of(OPATREM);
    // With 39599 checked last and 39601 now, the loop covers 39600 and 39601. A second tick within
    // 39601 starts at 39602, so the loop does not run.
    const auto [day, second] = clock ? clock() : rw_system_clock();
    // Every second since the last check of the same day (none when this
    // second was checked already); the first check takes its own second.
    const int from = day == last_day_ && last_second_ >= 0 ? last_second_ + 1 : second;
    // Stored before any box is shown, so that a tick arriving while one is open starts after this
    // second and does not show its reminders again.
    last_day_ = day;
    last_second_ = second;
    const std::string prompt = tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT(), "Patient   ");
    for (int s = from; s <= second && LSTARTFLAG && alive(); ++s)
        for (long recno : masters::due_reminders(*reminders, day, s)) {
            // DESTROY closes the table behind `reminders`, so the table must not be touched after
            // a box until this test has passed. The break leaves the list of one second; the outer
            // condition then ends the remaining seconds.
            if (!LSTARTFLAG || !alive()) break;
            reminders->go_to(recno);
            util::ui().info_box(GOMAINWINDOW, "Information", masters::reminder_text(*reminders, prompt));
        }
    return Value();
}

Value TIMERMSGWIN::DESTROY(rt::Args a) {
    // Cleared first, so that a TIMER loop still waiting on a box stops when it resumes.
    LSTARTFLAG = false;
    REGISTERTIMER({Value(0)});
    if (auto* t = tables::table_of(OPATREM))
        if (t->used()) t->CLOSE();
    OPATREM = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& TIMERMSGWIN::static_class() {
    using W = TIMERMSGWIN;
    static const rt::Class& c =
        ui::window_class<W>("TIMERMSGWIN", ui::TBDATAWINDOW::static_class(), TIMERMSGWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
