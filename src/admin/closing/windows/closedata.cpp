/*
 * Shows the year closing's options in a parameter window, takes the answers back into the object's
 * fields and runs the closing with them. SHOW builds the rows and hands the object to the window.
 * UPDATEPARAM reads the rows back under the same symbols, asks for confirmation and calls
 * CLOSEFINANCIALYEAR, which copies the fields into a closing::FirstEditionClosing and runs it
 * under a progress window. LREINIT is false for the length of a run, and UPDATEPARAM does nothing
 * while it is. OPARAMWIN is what the progress texts are written through, so they are dropped when
 * no window was made.
 */
#include "admin/closing/windows/closedata.h"

#include <mutex>

#include "admin/closing/windows/closedata.names.h"
#include "admin/closing/windows/names.control.h"
#include "admin/closing/yearclosing.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "declared_classes/admin_closing_windows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace closing_windows {

namespace {

// The closing's steps on the progress window and on the options window's
// progress line.
class LineProgress : public util::Progress {
public:
    // Both are held by reference, so an instance must not outlive the progress callback it is made
    // in.
    LineProgress(util::Progress& window, CLOSEDATA& owner) : window_(window), owner_(owner) {}
    // The counts go to the progress window alone; the options window's line has no bar and takes
    // just the text.
    void update(long done, long total, const std::string& text, bool no_bar) override {
        window_.update(done, total, text, no_bar);
        owner_.SHOWMSG({Value(text)});
    }
    // Quit is pressed on the progress window, so its answer is passed on unchanged; the closing
    // learns of a Quit through this call.
    bool ok() override { return window_.ok(); }
    Value window() override { return window_.window(); }

private:
    util::Progress& window_;
    CLOSEDATA& owner_;
};

}  // namespace

Value CLOSEDATA::SHOW(rt::Args a) {
    // The owner is optional: without an argument the window is created with an empty Value in its
    // place.
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a.size() > 0 ? a[0] : Value()}));
    const Value logical = DBFSERVER::spec(names::platform_dbf::cls::LOGICFS());
    const Value end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    // A date already held wins over the year's end, so a window shown again from the same object
    // proposes the date last taken. If ENDFY holds no date either, the row starts with an empty
    // one.
    if (!MCLOSINGDATE.is_date()) MCLOSINGDATE = end.is_date() ? end : Value::empty_date();
    // Builds a check box row. The field symbol is also the key UPDATEPARAM reads the answer under,
    // so a row and its flag() call there must use the same symbol. The current field value is the
    // box's starting state, which is how the defaults of the header reach the screen.
    auto box = [&](double row, const char* caption, int width, const rt::Symbol& field, bool value) {
        return core::ParamRow{.row = row,
                              .col = 2,
                              .caption = Value(caption),
                              .caption_width = width,
                              .field = field,
                              .field_width = 1,
                              .value = Value(value),
                              .spec = logical,
                              .kind = core::ParamKind::CheckBox};
    };
    // Row numbers are written out, not counted: 1 to 9 here, 10 for the row that depends on a
    // setting, 11 and 12 for the progress lines. A new option has to move the numbers after it.
    std::vector<core::ParamRow> rows = {
        {.row = 1,
         .col = 2,
         .caption = Value("Enter Closing Date             "),
         .caption_width = 15,
         .field = names::closing_windows::CLOSEDATA::Msg::MCLOSINGDATE(),
         .field_width = 10,
         .value = MCLOSINGDATE,
         .spec = DBFSERVER::spec(names::platform_dbf::cls::DATEFS()),
         .kind = core::ParamKind::Edit},
        box(2, "Re-Calculate Product Balances  ", 20, names::closing_windows::CLOSEDATA::Msg::LRECALCPRODBAL(),
            LRECALCPRODBAL),
        box(3, "C/F Discontinued Customers     ", 20, names::closing_windows::CLOSEDATA::Msg::MDISCONTINUED(),
            MDISCONTINUED),
        box(4, "Transfer Pending Sales Challans", 20, names::closing_windows::CLOSEDATA::Msg::MTRANSPKSLIP(),
            MTRANSPKSLIP),
        box(5, "Transfer Stock as Opening Balance", 25, names::closing_windows::CLOSEDATA::Msg::MTRANSSTOCK(),
            MTRANSSTOCK),
        box(6, "Transfer Pending Purchase Returns", 25, names::closing_windows::CLOSEDATA::Msg::MTRANSPRET(),
            MTRANSPRET),
        box(7, "Transfer Hold And Release", 25, names::closing_windows::CLOSEDATA::Msg::MTRANSHOLD(), MTRANSHOLD),
        box(8, "Transfer Cr./Dr Note (Posting=False,Adj=False)", 35,
            names::closing_windows::CLOSEDATA::Msg::MTRANSCRNOTE(), MTRANSCRNOTE),
        box(9, "Do You Want to Delete Packing slip in Last Year?", 35,
            names::closing_windows::CLOSEDATA::Msg::MDELPACK(), MDELPACK),
    };
    // UPDATEPARAM tests the same setting before it reads this row, and the two tests must stay
    // alike. Without the row, number 10 stays free, since the progress lines start at 11 in both
    // cases.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::SPOUTSTANDING()))
        rows.push_back(box(10, "Transfer Unpaid Bills of Sales Person", 25,
                           names::closing_windows::CLOSEDATA::Msg::MTRANSUNPAIDBILLS(), MTRANSUNPAIDBILLS));
    // The two progress lines one under the other (on one row they would
    // cover each other): the closing's steps, then the balance runs'.
    double at = 11;
    // The number goes up after each use: MPROGRESS1 gets row 11 and MPROGRESS2 row 12. Their names
    // are how SHOWMSG and the balance callback find them later.
    for (const rt::Symbol& line :
         {names::admin_closing_windows::control::MPROGRESS1(), names::admin_closing_windows::control::MPROGRESS2()})
        rows.push_back({.row = at++, .col = 2, .caption = Value(" "), .caption_width = 35, .field = line,
                        .kind = core::ParamKind::Text});
    core::add_param_rows(OPARAMWIN, rows);
    // The object itself goes along, so that the window's OK can come back to UPDATEPARAM.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Close Financial Year"), Value(rt::Array{Value(0), Value(0)}), Value(this), Value(true)});
    // The window is modal: this returns once it is closed, and a closing started by OK runs inside
    // this call.
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value CLOSEDATA::UPDATEPARAM(rt::Args) {
    // An OK during a run must stop here, before the fields are overwritten: CLOSEFINANCIALYEAR
    // reads MTRANSPKSLIP and LRECALCPRODBAL again after the run to choose its reminders.
    if (!LREINIT) return Value();
    // Without a window the fields are used as they stand, and the question is still asked.
    if (OPARAMWIN.is_object()) {
        const Value date = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                    {Value(names::closing_windows::CLOSEDATA::Msg::MCLOSINGDATE())});
        // An answer that is no date leaves the earlier date in place.
        if (date.is_date()) MCLOSINGDATE = date;
        // Only a logical answer is taken over; with anything else the field keeps its value.
        auto flag = [&](const rt::Symbol& name, bool& into) {
            const Value v = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
            if (v.is_logical()) into = v.logical_value();
        };
        flag(names::closing_windows::CLOSEDATA::Msg::LRECALCPRODBAL(), LRECALCPRODBAL);
        flag(names::closing_windows::CLOSEDATA::Msg::MDISCONTINUED(), MDISCONTINUED);
        flag(names::closing_windows::CLOSEDATA::Msg::MTRANSPKSLIP(), MTRANSPKSLIP);
        flag(names::closing_windows::CLOSEDATA::Msg::MTRANSSTOCK(), MTRANSSTOCK);
        flag(names::closing_windows::CLOSEDATA::Msg::MTRANSPRET(), MTRANSPRET);
        flag(names::closing_windows::CLOSEDATA::Msg::MTRANSHOLD(), MTRANSHOLD);
        flag(names::closing_windows::CLOSEDATA::Msg::MTRANSCRNOTE(), MTRANSCRNOTE);
        flag(names::closing_windows::CLOSEDATA::Msg::MDELPACK(), MDELPACK);
        // With the setting off the row was not drawn, so the field is cleared instead of read; a
        // true set earlier cannot reach the closing.
        if (tables::sys_flag(names::SYSCONSTCLASS::Msg::SPOUTSTANDING()))
            flag(names::closing_windows::CLOSEDATA::Msg::MTRANSUNPAIDBILLS(), MTRANSUNPAIDBILLS);
        else
            MTRANSUNPAIDBILLS = false;
    }
    // The fields are already written at this point, so a No stops the run but keeps the options
    // chosen.
    if (util::ui().yes_no_box(GOMAINWINDOW, "Continue",
                              std::string("This Process Will Transfer Data,It Will take Quiet some time.") + "\r\n" +
                                  "Do You want to Continue ?"))
        CLOSEFINANCIALYEAR();
    return Value();
}

bool CLOSEDATA::SHOWMSG(rt::Args a) {
    if (!OPARAMWIN.is_object()) return true;
    // The control is looked up by name on each call. If the window has none, the text is dropped
    // and the result is still true.
    const Value line = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(names::admin_closing_windows::control::MPROGRESS1())});
    if (line.is_object()) rt::assign(line, gui::msg::VALUE(), Value(a.size() > 0 ? rt::string_or_empty(a[0]) : ""));
    return true;
}

// Can also be called without the options window, as long as MCLOSINGDATE is set. The result is
// true just when the closing reports itself done; the boxes have been shown by then.
bool CLOSEDATA::CLOSEFINANCIALYEAR() {
    // Comes first, because the options window is still open behind the progress window and its OK
    // could call UPDATEPARAM in the middle of the run.
    LREINIT = false;
    closing::FirstEditionClosing run(MCLOSINGDATE);
    // The closing works on copies. A new option therefore needs a line here besides its row in
    // SHOW and its read in UPDATEPARAM.
    run.LRECALCPRODBAL = LRECALCPRODBAL;
    run.MDISCONTINUED = MDISCONTINUED;
    run.MTRANSPKSLIP = MTRANSPKSLIP;
    run.MTRANSSTOCK = MTRANSSTOCK;
    run.MTRANSPRET = MTRANSPRET;
    run.MTRANSHOLD = MTRANSHOLD;
    run.MTRANSCRNOTE = MTRANSCRNOTE;
    run.MTRANSUNPAIDBILLS = MTRANSUNPAIDBILLS;
    run.MDELPACK = MDELPACK;
    // Asked from inside the run, when the old company already holds entries of the new year. A No
    // ends the run with s.done false.
    run.confirm_new_year_data = [] {
        return util::ui().yes_no_box(GOMAINWINDOW, "Continue",
                                     std::string("Transaction Exist for New Financial Year in Old Company ") + "\r\n" +
                                         "It Will take Quiet some time." + "\r\n" + "DO You want To Continue ?");
    };
    // The balance validation runs report on the second line.
    run.on_balance_message = [this](const std::string& text) {
        if (!OPARAMWIN.is_object()) return;
        const Value line = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                    {Value(names::admin_closing_windows::control::MPROGRESS2())});
        if (line.is_object()) rt::assign(line, gui::msg::VALUE(), Value(text));
    };
    // Declared outside the callback and filled through the reference capture, because p and line
    // are gone once run_progress returns.
    closing::Summary s;
    util::ui().run_progress(GOMAINWINDOW, "Close Financial Year", true, [&](util::Progress& p) {
        LineProgress line(p, *this);
        s = run.run(&line);
    });
    // Blanks the line, so that the last step's text does not stay behind the result boxes.
    SHOWMSG({Value("")});
    // Taken over before s.done is tested, so a run that stopped passes on its folders too.
    OLDDIR = run.OLDDIR;
    NEWDIR = run.NEWDIR;
    // Set again ahead of the test of s.done, so that a stopped closing can be repeated from the
    // same window.
    LREINIT = true;
    if (!s.done) {
        // A run that stopped gives either a list of boxes or a single message. A missing table,
        // for instance, comes as two information boxes, the file and then the advice, while a Quit
        // comes as one error box.
        if (s.boxes.empty())
            util::ui().error_box(GOMAINWINDOW, s.message);
        else
            for (const closing::Summary::Box& b : s.boxes) util::ui().info_box(GOMAINWINDOW, b.caption, b.text);
        return false;
    }
    // The closing's own notices are the closing's ("Close Data"); the
    // receipts left in the old year are information.
    for (const std::string& n : s.notices)
        util::ui().info_box(GOMAINWINDOW, n.rfind("Receipts exist", 0) == 0 ? "Information" : "Close Data", n);
    // The reminders go by the object's own fields, which still equal what the run was given, since
    // UPDATEPARAM changes nothing during a run.
    if (MTRANSPKSLIP) util::ui().info_box(GOMAINWINDOW, "Close Data", "Please Run Challan Integrity After Closing");
    if (LRECALCPRODBAL)
        util::ui().warning_box(GOMAINWINDOW, "W A R N I N G", "Please run System --> Balance Validation in new company");
    util::ui().info_box(GOMAINWINDOW, "Information",
                        "Completed\r\n" + std::to_string(s.documents) + " documents moved, " +
                            std::to_string(s.carried) + " pending documents and lines carried\r\n" +
                            std::to_string(s.balances) + " balances opened, " + std::to_string(s.files) +
                            " files copied into " + s.code);
    return true;
}

// May be called again and again, also from several threads: call_once lets the body run a single
// time. The ui classes go first, as SHOW creates a PARAMETERWINDOW.
void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        declared_classes::register_admin_closing_windows();
    });
}

// The description is built on the first call and the same reference is returned afterwards; the
// language makes that initialisation safe between threads.
const rt::Class& CLOSEDATA::static_class() {
    using C = CLOSEDATA;
    static const rt::Class& c = rt::ClassDef<C>("CLOSEDATA")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace closing_windows
