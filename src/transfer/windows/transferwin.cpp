/*
 * Runs the transfer of one month's files: asks for month, target and path, packs the files into an
 * archive and, when E-Mail is the target, mails it. SHOW stores its arguments in the fields,
 * builds the parameter window and hands itself to it; POSTINIT and LISTBOXSELECT then fill and
 * adjust the controls, which they reach through OPARAMWIN. UPDATEPARAM checks the entries, stores
 * them and calls RUN, which works from the fields alone, so they must be set first. The functions
 * in the transfer namespace take what they need as arguments and use no field of the window.
 */
#include "transfer/windows/transferwin.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/windows/names.cls.h"
#include "transfer/monthentry.h"
#include "transfer/windows/names.control.h"
#include "transfer/windows/names.upper.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/transferwin.names.h"
#include "transfer/windows/vrqexport.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace transferwin_cpp {

// Indexed from zero, so a calendar month needs one taken off: April is month 4 and kMonths[3].
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace transferwin_cpp

using namespace transferwin_cpp;

// Only asks; the caller decides what a No means. RUN passes it to the packing as the send_empty
// answer.
bool transfer::empty_month_confirmed(MonthKind kind, int32_t month_day) {
    return util::ui().yes_no_box(GOMAINWINDOW, "Empty Month", empty_month_question(kind, month_day));
}

// Splits the archive at its last backslash and builds one sentence around the two parts. A file X
// in C:\VRQDATA that was not mailed gives "The archive X is in C:\VRQDATA.", and a bare X is said
// to be in the program's folder. The list of receivers appears only from two upwards; with one or
// none the text just says that it was mailed.
std::string transfer::completed_text(const std::string& archive, bool mailed, const MailDelivery& delivered) {
    const size_t cut = archive.find_last_of('\\');
    const std::string name = cut == std::string::npos ? archive : archive.substr(cut + 1);
    const std::string folder = cut == std::string::npos ? std::string() : archive.substr(0, cut);
    std::string out = "Completed\r\nThe archive " + name;
    if (mailed && delivered.receivers.size() > 1) {
        out += " was mailed " + std::to_string(delivered.receivers.size()) + " times";
        for (size_t i = 0; i < delivered.receivers.size(); ++i)
            out += (i == 0 ? ", to " : " and to ") + delivered.receivers[i];
        out += "; it is kept";
    } else if (mailed) {
        out += " was mailed; it is kept";
    } else {
        out += " is";
    }
    // Each branch above stops just before "in", so "is", "it is kept" and the folder join into one
    // sentence. A change to one branch has to keep that ending.
    out += " in " + (folder.empty() ? std::string("the program's folder") : folder) + ".";
    // Counts mails that carried something else and left in the same run. One gives "1 other mail
    // that waited", three give "3 other mails that waited".
    if (mailed && delivered.others > 0)
        out += "\r\n" + std::to_string(delivered.others) +
               (delivered.others == 1 ? " other mail that waited in the queue went with it."
                                      : " other mails that waited in the queue went with it.");
    return out;
}

// Shows the e-mail window for the archive and turns what it reports into Sent, Queued or Not. The
// archive stays on disk in each case, so the boxes shown for Not name its full path. The delivered
// argument may be null; when given, it is emptied and refilled once the window has been shown, but
// left untouched if there is no e-mail window class.
transfer::Mailed transfer::mail_archive(const std::string& caption, const std::string& subject,
                                        const std::string& archive, MailDelivery* delivered) {
    // The e-mail window is looked up by name at run time, so a program without that class gets a
    // box and Not instead of a failed creation.
    if (!rt::is_class(::names::transfer_windows::upper::EMAILWINDOW())) {
        util::ui().error_box(GOMAINWINDOW, "E-Mail is not available in this program.\nThe archive is " + archive);
        return Mailed::Not;
    }
    Value mail(rt::create(::names::transfer_windows::upper::EMAILWINDOW(), {GOMAINWINDOW}));
    rt::send(mail, gui::msg::SHOW(), {Value(caption), Value(subject), Value(archive)});
    // Read after SHOW, since the outcome exists only once the window has done its work. A window
    // class without a DELIVERY access gives an empty text, which ends as Not below.
    const std::string delivery = rt::is_access(*mail.object_value(), ::names::transfer_windows::var::DELIVERY())
                                     ? rt::string_or_empty(rt::access(mail, ::names::transfer_windows::var::DELIVERY()))
                                     : std::string();
    if (delivered) {
        *delivered = {};
        const Value rows = rt::is_access(*mail.object_value(), ::names::transfer_windows::var::DELIVERED())
                               ? rt::access(mail, ::names::transfer_windows::var::DELIVERED())
                               : Value();
        if (rows.is_array())
            for (const Value& r : rows.array_value()) {
                if (!r.is_array()) continue;
                const std::string receiver = rt::alltrim(rt::string_or_empty(r.array_value().get(1)));
                const std::string attached = rt::alltrim(rt::string_or_empty(r.array_value().get(2)));
                if (rt::upper(attached) == rt::upper(rt::alltrim(archive)))
                    delivered->receivers.push_back(receiver);
                else
                    ++delivered->others;
            }
    }
    if (delivery == "SENT") return Mailed::Sent;
    // No box for a queued mail, in contrast to the last case below; the caller can tell the two
    // apart by the result.
    if (delivery == "QUEUED") return Mailed::Queued;
    util::ui().info_box(GOMAINWINDOW, "Information", "Nothing was sent.\r\nThe archive is " + archive + ".");
    return Mailed::Not;
}

// Collects the fields into the description that the names, the file list and the packing are
// derived from. It is built anew on each call, so it follows the fields as UPDATEPARAM changes
// them.
transfer::MonthFiles TRANSFERFILESSEP::month() const {
    transfer::MonthFiles m;
    const bool retail = rt::string_or_empty(MPACKAGE) == "R";
    // The order decides: the sale flag wins over the purchase flag, and the package matters only
    // when both are false. Then "C" gives EditionPrices and any other package, such as "U" or "R",
    // gives Prices.
    m.kind = rt::is_true(LSALEFLAG)                 ? transfer::MonthKind::Sales
             : rt::is_true(LPURCHASEFLAG)           ? transfer::MonthKind::Purchases
             : rt::string_or_empty(MPACKAGE) == "C" ? transfer::MonthKind::EditionPrices
                                                    : transfer::MonthKind::Prices;
    // Only package "R" reads from the folder passed to SHOW; the others read from the default
    // directory of the settings, whatever CFILEPATH holds.
    m.folder = retail ? rt::alltrim(rt::string_or_empty(CFILEPATH)) : rt::settings().default_dir;
    m.stockist = rt::string_or_empty(MSTKCODE);
    // Zero stands for no date, so the names can be asked for before a month has been stored.
    m.month_day = MTRANDATE.is_date() ? MTRANDATE.date_value() : 0;
    return m;
}

std::string TRANSFERFILESSEP::base_name() const { return month().stem(); }

std::vector<std::string> TRANSFERFILESSEP::files() const { return month().paths(); }

// Joins path and name with a backslash, so PATH is kept without one at its end: "A:" gives
// "A:\name" and "C:\VRQDATA" gives "C:\VRQDATA\name".
std::string TRANSFERFILESSEP::archive() const {
    return rt::alltrim(rt::string_or_empty(PATH)) + "\\" + month().archive_name();
}

// Takes the owner window, sale flag, purchase flag, source folder, stockist code and package, in
// that order. The fields are filled before the rows are built, because the rows take their first
// values from them, and the object itself is returned.
Value TRANSFERFILESSEP::SHOW(rt::Args a) {
    LSALEFLAG = Value(rt::is_true(a[1]));
    LPURCHASEFLAG = Value(rt::is_true(a[2]));
    CFILEPATH = Value(rt::string_or_empty(a[3]));
    MSTKCODE = Value(rt::string_or_empty(a[4]));
    MPACKAGE = Value(rt::string_or_empty(a[5]));
    // Proposes the month that has just ended. Going back 28 days from the 1st to the 28th lands in
    // the month before, for instance from 10 March to 10 February in a common year; from the 29th
    // on it stays in the current month, as 31 March gives 3 March.
    MTRANDATE = Value::date(util::current_date() - 28);
    OPARAMWIN = Value(rt::create(::names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    using core::ParamKind;
    // The field names given here are the keys by which the other methods find controls and values,
    // so both sides must change together. The month and path rows use a special control class when
    // the program has it: without TBEXPIRYSLE the month falls back to TBDATESLE, and without
    // TBFOLDERDIALOGSLE the path row names no class of its own. The combo box starts with the
    // single pair made from DRIVEL, until POSTINIT fills in the real targets.
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .caption = "Enter Month/Year for Data Transfer",
                                      .caption_width = 24,
                                      .field = ::names::TRANSFERFILESSEP::Msg::MTRANDATE(),
                                      .field_width = 8,
                                      .value = MTRANDATE,
                                      .spec = transfer::month_spec(::names::core::cls::CHARACTER7()),
                                      .kind = ParamKind::Edit,
                                      .actual = rt::is_class(::names::tables_windows::cls::TBEXPIRYSLE())
                                                    ? names::tables_windows::cls::TBEXPIRYSLE()
                                                    : names::ui_controls::cls::TBDATESLE()},
                                     {.row = 2,
                                      .caption = "Export To",
                                      .caption_width = 24,
                                      .field = ::names::TRANSFERFILESSEP::Msg::DRIVEL(),
                                      .field_width = 10,
                                      .value = DRIVEL,
                                      .kind = ParamKind::ComboBox,
                                      .extra = Value(rt::Array{Value(rt::Array{DRIVEL, DRIVEL})})},
                                     {.row = 3,
                                      .caption = "Specify Path",
                                      .caption_width = 24,
                                      .field = ::names::TRANSFERFILESSEP::Msg::PATH(),
                                      .field_width = 30,
                                      .value = PATH,
                                      .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
                                      .kind = ParamKind::Edit,
                                      .extra = Value(false),
                                      .actual = rt::is_class(::names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                                    ? core::ParamName(::names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                                    : core::ParamName()},
                                     {.row = 3.5,
                                      .col = 1,
                                      .caption = "",
                                      .caption_width = 1,
                                      .field = names::transfer_windows::control::EMPTYLINE(),
                                      .field_width = 1,
                                      .kind = ParamKind::Text}});
    const char* caption = rt::is_true(LSALEFLAG) ? "Transfer Sales Data To VRQ" : "Transfer Purchase Data To VRQ";
    rt::send(OPARAMWIN, ::names::core::msg::DRAWPARAM(), {Value(caption), Value(), Value(this), Value(), Value("")});
    rt::send(OPARAMWIN, gui::msg::SHOW());
    rt::send(OPARAMWIN, gui::msg::SHOWINCENTER());
    return Value(this);
}

// Fills the target list and sets the starting choice. It needs OPARAMWIN and its rows, so it can
// run only after SHOW has made them. The fields receive their values even when a control is not
// found.
Value TRANSFERFILESSEP::POSTINIT(rt::Args) {
    rt::Array list;
    for (char l = 'A'; l <= 'Z'; ++l) {
        const os::DriveType t = os::drive_type(l);
        // Keeps each letter with a drive behind it except CD-ROMs, which cannot take the archive.
        // Removable, fixed and network drives all pass.
        if (t != os::DriveType::NoRoot && t != os::DriveType::CdRom) list.add(Value(std::string(1, l)));
    }
    list.add(Value("E-Mail"));
    const Value combo = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                 {Value(::names::TRANSFERFILESSEP::Msg::DRIVEL())});
    if (combo.is_object()) {
        rt::send(combo, gui::msg::FILLUSING(), {Value(list)});
        // Assigned after the list is filled, so that the value is set against the real targets and
        // not the starting pair.
        rt::assign(combo, gui::msg::VALUE(), Value("A"));
    }
    DRIVEL = Value("A");
    const Value path = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(::names::TRANSFERFILESSEP::Msg::PATH())});
    // The bare drive, with the path control disabled, is the same state that LISTBOXSELECT sets up
    // for a removable drive.
    PATH = Value("A:");
    if (path.is_object()) {
        rt::assign(path, gui::msg::VALUE(), PATH);
        rt::send(path, gui::msg::DISABLE());
    }
    return Value(true);
}

// Derives the path from the chosen target and writes it to both the field and the control. If A is
// removable it gives "A:" and a locked path; a fixed drive D gives "D:\VRQDATA", which the user
// may edit; E-Mail gives "C:\VRQDATA", locked. When either control is missing, nothing changes.
Value TRANSFERFILESSEP::LISTBOXSELECT(rt::Args) {
    const Value combo = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                 {Value(::names::TRANSFERFILESSEP::Msg::DRIVEL())});
    const Value path = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(::names::TRANSFERFILESSEP::Msg::PATH())});
    if (!combo.is_object() || !path.is_object()) return Value();
    const std::string chosen = rt::alltrim(rt::string_or_text(rt::access(combo, gui::msg::VALUE())));
    rt::assign(combo, gui::msg::VALUE(), Value(chosen));
    DRIVEL = Value(chosen);
    if (chosen == "E-Mail") {
        // Mailing needs a file to attach, so the archive is still written to a folder on disk
        // first.
        PATH = Value("C:\\VRQDATA");
        rt::send(path, gui::msg::DISABLE());
    } else if (chosen.size() == 1 && os::drive_type(chosen[0]) == os::DriveType::Removable) {
        PATH = Value(chosen + ":");
        rt::send(path, gui::msg::DISABLE());
    } else {
        PATH = Value(chosen + ":\\VRQDATA");
        rt::send(path, gui::msg::ENABLE());
    }
    rt::assign(path, gui::msg::VALUE(), PATH);
    return Value();
}

// Checks the month first and then the path, and stores nothing until both are good, so a refused
// entry leaves the fields as they were. The result is false for a refused entry and otherwise
// whatever RUN returns.
Value TRANSFERFILESSEP::UPDATEPARAM(rt::Args) {
    auto value = [this](const rt::Symbol& name) {
        return rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    const int32_t month = transfer::month_of_entry(value(::names::TRANSFERFILESSEP::Msg::MTRANDATE()));
    // Zero means that the entry gave no usable month. The control is fetched for the refusal,
    // which takes it together with the message.
    if (month == 0) {
        const Value control = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                       {Value(::names::TRANSFERFILESSEP::Msg::MTRANDATE())});
        transfer::refuse_month(control, transfer::month_missing(control));
        return Value(false);
    }
    const std::string path = rt::alltrim(rt::string_or_text(value(::names::TRANSFERFILESSEP::Msg::PATH())));
    if (path.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Path");
        return Value(false);
    }
    // Stored before RUN, because RUN, month() and archive() read these fields and never the
    // controls.
    MTRANDATE = Value::date(month);
    DRIVEL = Value(rt::alltrim(rt::string_or_text(value(::names::TRANSFERFILESSEP::Msg::DRIVEL()))));
    PATH = Value(path);
    return Value(RUN());
}

// Packs the month, mails the archive if asked to, and reports. True means the run is over; false
// leaves the window open for another try. The file description and the archive path are taken once
// at the start, so the questions, the packing and the messages all speak of the same month and
// file.
bool TRANSFERFILESSEP::RUN() {
    const transfer::MonthFiles files = month();
    const std::string zip = archive();
    transfer::PackQuestions ask;
    // An empty month is sent only when the user says so.
    ask.send_empty = [&] { return transfer::empty_month_confirmed(files.kind, files.month_day); };
    // The target is checked from within the packing and not ahead of it. For a floppy that check
    // may ask for a disk, and a false answer means the target cannot be used.
    ask.target_ready = [this] { return CHECK_DRIVE(); };
    const transfer::MonthPacked packed = transfer::pack_month(files, zip, ask);
    // Handled ahead of the general refusal because this message needs both the archive path and
    // the reason for the failure.
    if (packed.outcome == transfer::MonthPacked::Outcome::NotWritten) {
        util::ui().error_box(GOMAINWINDOW, "The archive " + zip + " could not be written.\r\n" + packed.message);
        return false;
    }
    if (!packed.packed()) {
        // A refusal without text ends the run with no box.
        if (!packed.refusal().empty()) util::ui().error_box(GOMAINWINDOW, packed.refusal());
        return false;
    }
    transfer::MailDelivery delivered;
    if (rt::string_or_empty(DRIVEL) == "E-Mail") {
        const bool sales = rt::is_true(LSALEFLAG), purchase = rt::is_true(LPURCHASEFLAG);
        const char* caption = sales ? "Sales Data Export" : purchase ? "Purchase Data Export" : "MRP/PTR Data Export";
        const char* word = sales ? "Sales" : purchase ? "Purchase" : "MRP/PTR";
        // For code 0123 and a sales transfer of April 2014 the subject reads "Sales Data for
        // Stockist: 0123 for the month of April 2014". The code is trimmed so that its padding
        // does not leave a gap in the sentence.
        const rt::Ymd d = rt::day_to_ymd(MTRANDATE.date_value());
        const std::string subject = std::string(word) +
                                    " Data for Stockist: " + rt::alltrim(rt::string_or_empty(MSTKCODE)) +
                                    " for the month of " + kMonths[d.month - 1] + " " + std::to_string(d.year);
        // Done only when the mail went out. A mail queued and not sent was
        // explained by the e-mail window; the run is over all the same. A
        // mail not sent at all leaves the window open for another target.
        const transfer::Mailed mailed = transfer::mail_archive(caption, subject, zip, &delivered);
        if (mailed == transfer::Mailed::Queued) return true;
        if (mailed == transfer::Mailed::Not) return false;
    }
    // Reached for a disk target or a mail that was sent. For a disk target delivered is still
    // empty, and the text only says where the archive is.
    util::ui().info_box(GOMAINWINDOW, "Information",
                        transfer::completed_text(zip, rt::string_or_empty(DRIVEL) == "E-Mail", delivered));
    return true;
}

// Makes sure the target can take the archive. A floppy is tested by writing a small file, again
// and again until it works or the user cancels; for the other targets, E-Mail included, the folder
// in PATH is created.
bool TRANSFERFILESSEP::CHECK_DRIVE() {
    const std::string drive = rt::string_or_empty(DRIVEL);
    // The length test matters: an empty text is found in any string, at position 0, and would
    // otherwise pass for a floppy drive.
    if (drive.size() == 1 && std::string("A/B").find(drive) != std::string::npos) {
        const std::string probe = drive + ":\\Control.bat";
        for (;;) {
            if (os::write_file(probe, "").ok()) {
                // The test file is removed at once, so it takes no room from the archive.
                os::erase_file(probe);
                return true;
            }
            // The first line is centred in 41 characters, the length of the second line. For drive
            // A it has 28, so 13 blanks are spread around it.
            const std::string text = NPADC(Value("There is no disk in Drive " + drive + "."), Value(41)) +
                                     "\r\nInsert Disk in drive, and then try again.";
            if (!util::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", text)) return false;
        }
    }
    // Zero is the result taken as success; any other value reports the target as not ready.
    return MAKEDIR(PATH) == 0;
}

const rt::Class& TRANSFERFILESSEP::static_class() {
    using T = TRANSFERFILESSEP;
    // Built on the first call and kept in a static, so later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<T>("TRANSFERFILESSEP").creatable().declared().build();
    return c;
}
