/*
 * Asks for the closing date and the options of a year's closing, runs the closing and reports what
 * it did. The window is built from parameter rows tied by name to the object's fields. OK reads
 * the rows back into those fields, disables the window and asks for confirmation. The fields are
 * then copied into a separate run object of the closing namespace, which does the work under a
 * progress window. A flag held for the length of the run keeps a second OK from starting another
 * one.
 */
#include "admin/closing/windows/qxclosedata.h"

#include <cstdlib>

#include "admin/closing/qxclosing.h"
#include "admin/closing/windows/names.control.h"
#include "admin/closing/windows/qxclosedata.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace closing_windows {

namespace {

// Decides whether the two wholesale rows exist. DRAWWINDOW and UPDATEPARAM both ask it, and they
// must agree, since the second reads the controls that the first has made.
bool wholesale() { return rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX())); }

// Books from 1 April 2014 to 31 March 2015 give "2014-2015". A missing or zero date becomes four
// blanks, so the text keeps its nine characters.
std::string years_of(const Value& start, const Value& end) {
    auto year = [](const Value& d) {
        return d.is_date() && d.date_value() ? std::to_string(rt::day_to_ymd(d.date_value()).year)
                                             : std::string(4, ' ');
    };
    return year(start) + "-" + year(end);
}

// The time of day in seconds.
double seconds_of_day() {
    // The parts are cut out by position, so 01:02:05 gives 3600 + 120 + 5 = 3725.
    const std::string now = rt::time_of_day();  // hh:mm:ss
    return std::atoi(now.substr(0, 2).c_str()) * 3600.0 + std::atoi(now.substr(3, 2).c_str()) * 60.0 +
           std::atoi(now.substr(6, 2).c_str());
}

// "1 hr 2 min 5 sec", the hours and minutes only when there are any.
std::string elapsed_text(int64_t seconds) {
    // 3725 gives "1 hr 2 min 5 sec" and 65 gives "1 min 5 sec". From an hour on the minutes are
    // written even when they are zero: 3605 gives "1 hr 0 min 5 sec".
    std::string out;
    if (seconds >= 3600) out += std::to_string(seconds / 3600) + " hr ";
    if (seconds >= 60) out += std::to_string(seconds / 60 % 60) + " min ";
    return out + std::to_string(seconds % 60) + " sec";
}

}  // namespace

Value CCLOSEDATA::DRAWWINDOW(rt::Args) {
    PWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    const Value logical = DBFSERVER::spec(names::core::cls::LOGICALFS());
    const std::string batch = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch"));
    const std::string patient = tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT(), "Patient");
    // Today is proposed only when the object holds no date yet, so a date entered earlier comes
    // back when the window is drawn again.
    if (!MDATE.is_date() || MDATE.date_value() == 0) MDATE = Value::date(util::current_date());
    double row = 0;
    // Counts row up by reference, so the boxes take their places in the order of the calls. When
    // the wholesale rows are skipped the next ones move up without a gap: the purchase return box
    // is row 8 with them and row 7 without.
    auto box = [&](const std::string& caption, int width, const rt::Symbol& field, bool value) {
        return core::ParamRow{.row = ++row,
                              .col = 2,
                              .caption = Value(caption),
                              .caption_width = width,
                              .field = field,
                              .field_width = 1,
                              .value = Value(value),
                              .spec = logical,
                              .kind = core::ParamKind::CheckBox};
    };
    // The date is row 1 and must be made before the first call of box, because both draw on the
    // same counter.
    std::vector<core::ParamRow> rows = {{.row = ++row,
                                         .col = 2,
                                         .caption = Value("Enter Closing Date :"),
                                         .caption_width = 16,
                                         .field = names::closing_windows::CCLOSEDATA::Msg::MDATE(),
                                         .field_width = 11,
                                         .value = MDATE,
                                         .spec = DBFSERVER::spec(names::platform_dbf::cls::DATEFS()),
                                         .kind = core::ParamKind::Edit}};
    rows.push_back(
        box("Transfer Nil balance " + batch, 28, names::closing_windows::CCLOSEDATA::Msg::ZEROBALANCE(), ZEROBALANCE));
    // The object's own default (keep the negative batches), not unticked:
    // a closing run with the window's defaults keeps what the object says.
    rows.push_back(box("Transfer Negative balance " + batch, 28, names::closing_windows::CCLOSEDATA::Msg::NEGATIVEBAL(),
                       NEGATIVEBAL));
    // From here on the ticks start from fixed values, not from the object's fields, so drawing the
    // window again doesn't show the choices made last time.
    rows.push_back(
        box("Transfer Stock as Opening Balance", 28, names::closing_windows::CCLOSEDATA::Msg::TRANSFERSTOCK(), true));
    rows.push_back(box("Transfer" + patient + "Opening Balance", 28,
                       names::closing_windows::CCLOSEDATA::Msg::TRANSFERPTBAL(), true));
    rows.push_back(
        box("Transfer Pending Purchase Challan", 35, names::closing_windows::CCLOSEDATA::Msg::TRANSFERPHCHLN(), false));
    if (wholesale())
        rows.push_back(box("Transfer Pending Wholesale Challan", 35,
                           names::closing_windows::CCLOSEDATA::Msg::TRANSFERWHCHLN(), false));
    rows.push_back(box("Transfer Pending Purchase Return/Repl", 35,
                       names::closing_windows::CCLOSEDATA::Msg::TRANSFERPHRTN(), false));
    if (wholesale())
        rows.push_back(box("Transfer Cr./Dr Note (Posting=False,Adj=False)", 35,
                           names::closing_windows::CCLOSEDATA::Msg::TRANSFERWHRTN(), false));
    rows.push_back(
        box("Transfer Discontinue Patient", 35, names::closing_windows::CCLOSEDATA::Msg::TRANSFERDISCONTCUST(), true));
    rows.push_back(
        box("Transfer Discontinue Product", 35, names::closing_windows::CCLOSEDATA::Msg::TRANSFERDISCONTPROD(), true));
    // The control goes by LUPDATEBALANCES while the field is LUPDATEBALANCEES, so it takes a
    // symbol of its own. UPDATEPARAM must read it back under the control's spelling.
    rows.push_back(box("Update Product Balances", 35, names::admin_closing_windows::control::LUPDATEBALANCES(), false));
    core::add_param_rows(PWINDOW, rows);
    rt::send(PWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Close Financial Year"), Value(rt::Array{Value(0), Value(0)}), Value(this), Value(true)});
    return rt::send(PWINDOW, gui::msg::SHOW());
}

// Reads the window, asks, and runs the closing on OK. Without a window the fields are used as they
// stand.
Value CCLOSEDATA::UPDATEPARAM(rt::Args) {
    // OK may be sent again while the closing is under way; it is then ignored, so the options of
    // the running closing are not read over and no second run begins.
    if (running_) return Value();
    if (PWINDOW.is_object()) {
        const Value date = rt::send(PWINDOW, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                    {Value(names::closing_windows::CCLOSEDATA::Msg::MDATE())});
        // Anything but a date leaves the earlier MDATE in place.
        if (date.is_date()) MDATE = date;
        // A field changes only when its control gives a logical value; otherwise it keeps what it
        // held.
        auto flag = [&](const rt::Symbol& name, bool& into) {
            const Value v = rt::send(PWINDOW, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
            if (v.is_logical()) into = v.logical_value();
        };
        flag(names::closing_windows::CCLOSEDATA::Msg::ZEROBALANCE(), ZEROBALANCE);
        flag(names::closing_windows::CCLOSEDATA::Msg::NEGATIVEBAL(), NEGATIVEBAL);
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERSTOCK(), TRANSFERSTOCK);
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERPTBAL(), TRANSFERPTBAL);
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERPHCHLN(), TRANSFERPHCHLN);
        // These two controls exist only in a wholesale company; elsewhere the fields keep their
        // values.
        if (wholesale()) {
            flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERWHCHLN(), TRANSFERWHCHLN);
            flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERWHRTN(), TRANSFERWHRTN);
        }
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERPHRTN(), TRANSFERPHRTN);
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERDISCONTCUST(), TRANSFERDISCONTCUST);
        flag(names::closing_windows::CCLOSEDATA::Msg::TRANSFERDISCONTPROD(), TRANSFERDISCONTPROD);
        flag(names::admin_closing_windows::control::LUPDATEBALANCES(), LUPDATEBALANCEES);
    }
    // The options stay as read while the question is asked and the
    // closing runs.
    if (PWINDOW.is_object()) rt::send(PWINDOW, gui::msg::DISABLE());
    // Cancel skips the closing but still reaches the line below that enables the window again, so
    // the user can change the options and press OK once more.
    if (util::ui().ok_cancel_box(GOMAINWINDOW, "Close Financial Year",
                                 std::string("This Process Will Transfer Data,It Will take Quite some time.") + "\r\n" +
                                     "Do You want to Continue ?"))
        CLOSEFINANCIALYEAR();
    if (PWINDOW.is_object()) rt::send(PWINDOW, gui::msg::ENABLE());
    return Value();
}

// True after a completed closing, false after one that stopped with an error message.
bool CCLOSEDATA::CLOSEFINANCIALYEAR() {
    running_ = true;
    // Clears the flag on every way out, the early return after an error and an exception included.
    // Were it left set, UPDATEPARAM would ignore each later OK on this object.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    // The links the new company takes: the current company's shifted by
    // one year, the closed company becoming the last year.
    auto sys = [](const rt::Symbol& name) { return rt::string_or_empty(core::setting(GOSYSCONST, name)); };
    // Each link moves one place back: what is the last year now becomes the second last, and the
    // present fourth last becomes the fifth. The values are read from the system settings and
    // written to this object's fields, so no assignment overwrites the source of another.
    FIVLASTYEARCOIS = sys(names::SYSCONSTCLASS::Msg::FOURTHLASTYEARCOIS());
    SFIVLASTYEARCO = sys(names::SYSCONSTCLASS::Msg::FOURTHLASTYEARFY());
    FOULASTYEARCOIS = sys(names::SYSCONSTCLASS::Msg::THIRDLASTYEARCOIS());
    SFOULASTYEARCO = sys(names::SYSCONSTCLASS::Msg::THIRDLASTYEARFY());
    THILASTYEARCOIS = sys(names::SYSCONSTCLASS::Msg::SECONDLASTYEARCOIS());
    STHILASTYEARCO = sys(names::SYSCONSTCLASS::Msg::SECONDLASTYEARFY());
    SECLASTYEARCOIS = sys(names::SYSCONSTCLASS::Msg::LASTYEARCOIS());
    SSECLASTYEARCO = sys(names::SYSCONSTCLASS::Msg::LASTYEARFY());
    // The company being closed takes the place of the last year, with its own code and the years
    // of its books.
    LASTYEARCOIS = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    SLASTYEARCO = years_of(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT()),
                           core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT()));

    // This is the class of the same name in the closing namespace, which carries the closing out;
    // the one defined here is its window side. An option added to the window has to be copied
    // below as well, or the run never learns of it.
    closing::CCLOSEDATA run(MDATE);
    run.ZEROBALANCE = ZEROBALANCE;
    run.NEGATIVEBAL = NEGATIVEBAL;
    run.TRANSFERSTOCK = TRANSFERSTOCK;
    run.TRANSFERPTBAL = TRANSFERPTBAL;
    run.LUPDATEBALANCEES = LUPDATEBALANCEES;
    run.TRANSFERPHCHLN = TRANSFERPHCHLN;
    run.TRANSFERWHCHLN = TRANSFERWHCHLN;
    run.TRANSFERPHRTN = TRANSFERPHRTN;
    run.TRANSFERWHRTN = TRANSFERWHRTN;
    run.TRANSFERDISCONTCUST = TRANSFERDISCONTCUST;
    run.TRANSFERDISCONTPROD = TRANSFERDISCONTPROD;
    // Taken after the question has been answered, so the time the user spent on it isn't counted.
    MTIME = seconds_of_day();
    closing::Summary s;
    // The summary is filled through the reference while the progress window runs and is read once
    // it has returned.
    util::ui().run_steps_progress(GOMAINWINDOW, "Close Financial Year . . .", true,
                                  [&](util::Progress& p) { s = run.run(&p); });
    // An error ends the report here: neither the notices nor the file lists are shown after it.
    if (!s.done) {
        util::ui().error_box(GOMAINWINDOW, s.message);
        return false;
    }
    for (const std::string& n : s.notices) util::ui().info_box(GOMAINWINDOW, "Close Financial Year", n);
    // The files the lists name that the old year lacks, and those the new
    // year's folder held before they were copied, for the user to look at.
    if (!run.missing_files().empty() || !run.existing_files().empty()) {
        std::string text;
        // Adds one section to the text, or nothing for an empty list. The heading carries the
        // count, as in "Files not found in the old company (2):", the names follow with four
        // blanks before each, and an empty line parts the second section from the first.
        auto list = [&](const std::string& heading, const std::vector<std::string>& files) {
            if (files.empty()) return;
            if (!text.empty()) text += "\r\n";
            text += heading + " (" + std::to_string(files.size()) + "):\r\n";
            for (const std::string& f : files) text += "    " + rt::rtrim(f) + "\r\n";
        };
        list("Files not found in the old company", run.missing_files());
        list("Files already in the new company's folder before the copy", run.existing_files());
        util::show_text_window(GOMAINWINDOW, Value(), text, "Close Financial Year - Files");
    }
    util::ui().info_box(GOMAINWINDOW, "Information",
                        "Completed\r\n" + std::to_string(s.carried) + " pending documents and lines carried\r\n" +
                            std::to_string(s.balances) + " balances opened, " + std::to_string(s.files) +
                            " files copied into " + s.code + "\r\nTime taken: " + elapsed_text(UPDATETIME().as_int()));
    return true;
}

// The seconds since MTIME, which CLOSEFINANCIALYEAR must have set before.
Value CCLOSEDATA::UPDATETIME() {
    double since = seconds_of_day() - MTIME;
    // A start at 23:59:50 is 86390 and an end at 00:00:10 is 10; the difference of -86380 plus
    // 86400 gives 20 seconds. Only the time of day is kept, so whole days don't show in the
    // result.
    if (since < 0) since += 86400;  // past midnight
    return Value(static_cast<int64_t>(since));
}

const rt::Class& CCLOSEDATA::static_class() {
    using C = CCLOSEDATA;
    // Built on the first call and kept, so later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<C>("CCLOSEDATA").creatable().declared().build();
    return c;
}

}  // namespace closing_windows
