/*
 * Sends one month of sales, purchase or price files as a single archive to a drive or by e-mail.
 * SHOW builds the parameter window and passes itself to it; POSTINIT fills the destination list,
 * and LISTBOXSELECT keeps the path row in step with the chosen destination. UPDATEPARAM checks the
 * entries, copies them into the object's fields and calls RUN, which packs the month through
 * pack_month and then mails the archive or reports it done. RUN works from those fields alone, so
 * they must be set before it is called. CHECK_DRIVE is handed to pack_month as a callback that
 * tells whether the target can be written.
 */
#include "transfer/windows/fulltransfer.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/windows/names.cls.h"
#include "transfer/windows/fulltransfer.names.h"
#include "transfer/windows/names.control.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/transferwin.h"
#include "transfer/windows/vrqexport.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// Fetches the control behind a row, for callers that fill, lock or rewrite it; UPDATEPARAM reads
// plain values through GETPARAMVALUE instead.
Value param_control(const Value& win, const rt::Symbol& field) {
    return rt::send(win, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

// Wording for the e-mail only: RUN passes the title on and builds the subject line from the other
// text. Both pointers refer to string literals, so a Mode can be copied and returned freely.
struct Mode {
    const char* title;
    const char* subject;
};

// Sales is tested first, so it wins when both flags are set, and neither flag means MRP/PTR. RUN
// picks month.kind in the same order; change both together or the mail will describe other files
// than those packed.
Mode mode_of(bool sale, bool purchase) {
    if (sale) return {"Sales Data Export", "Sales"};
    if (purchase) return {"Purchase Data Export", "Purchase"};
    return {"MRP/PTR Data Export", "MRP/PTR"};
}

}  // namespace

// The fields must hold their starting values before the rows are built, because each row copies
// its value from them.
Value TRANSFERFILESVRQ::SHOW(rt::Args a) {
    LSALEFLAG = rt::is_true(a[1]);
    LPURCHASEFLAG = rt::is_true(a[2]);
    // Going back 28 days offers last month early in a month and the current one at its end: 10
    // March gives a day in February, 31 March gives 3 March.
    MTRANDATE = Value::date(util::current_date() - 28);
    // The lookup answers null when the variable does not exist; the stockist code is then empty.
    const Value* code = rt::dyn::find(names::transfer_windows::var::GCSTOCKIST());
    MSTKCODE = code ? rt::string_or_empty(*code) : std::string();
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    using core::ParamKind;
    // The month and path rows choose their control class at run time, falling back to TBDATESLE
    // and to an empty name when the preferred class is not there. The drive row starts with the
    // single entry "A"; POSTINIT supplies the real list.
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .caption = "Enter Month/Year for Data Transfer",
                                      .caption_width = 23,
                                      .field = names::transfer::TRANSFERFILESVRQ::Msg::MTRANDATE(),
                                      .field_width = 8,
                                      .value = MTRANDATE,
                                      .kind = ParamKind::Edit,
                                      .actual = rt::is_class(names::tables_windows::cls::TBEXPIRYSLE())
                                                    ? names::tables_windows::cls::TBEXPIRYSLE()
                                                    : names::ui_controls::cls::TBDATESLE()},
                                     {.row = 2,
                                      .caption = "Export To",
                                      .caption_width = 15,
                                      .field = names::transfer::TRANSFERFILESVRQ::Msg::DRIVEL(),
                                      .field_width = 10,
                                      .value = Value(DRIVEL),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER6()),
                                      .kind = ParamKind::ComboBox,
                                      .extra = Value(rt::Array{Value(rt::Array{Value("A"), Value("A")})})},
                                     {.row = 3,
                                      .caption = "Specify Path",
                                      .caption_width = 15,
                                      .field = names::transfer::TRANSFERFILESVRQ::Msg::PATH(),
                                      .field_width = 30,
                                      .value = Value(PATH),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER40()),
                                      .kind = ParamKind::Edit,
                                      .extra = Value(false),
                                      .actual = rt::is_class(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                                    ? core::ParamName(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                                    : core::ParamName()},
                                     {.row = 3.5,
                                      .col = 1,
                                      .caption = "",
                                      .caption_width = 1,
                                      .field = names::transfer_windows::control::EMPTYLINE(),
                                      .field_width = 1,
                                      .kind = ParamKind::Text}});
    // The rows have to be in place before the window is drawn.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value(LSALEFLAG ? "Transfer Sales Data To VRQ" : "Transfer Purchase Data To VRQ"), Value(), Value(this)});
    rt::send(OPARAMWIN, gui::msg::SHOW());
    rt::send(OPARAMWIN, gui::msg::SHOWINCENTER());
    return Value(this);
}

// Needs the window that SHOW created, since it works on the controls of the drive and path rows.
Value TRANSFERFILESVRQ::POSTINIT(rt::Args) {
    rt::Array list;
    for (char d = 'A'; d <= 'Z'; ++d) {
        os::DriveType t = os::drive_type(d);
        // Letters without a root and CD-ROM drives are left out, as an archive cannot be put
        // there. With C: a disk, D: a CD-ROM and E: a disk, the list gets C, E and then E-Mail.
        if (t != os::DriveType::NoRoot && t != os::DriveType::CdRom)
            list.add(Value(rt::Array{Value(std::string(1, d)), Value(std::string(1, d))}));
    }
    // This exact text is compared again in LISTBOXSELECT and RUN, so the spelling must stay the
    // same in all three.
    list.add(Value(rt::Array{Value("E-Mail"), Value("E-Mail")}));
    Value combo = param_control(OPARAMWIN, names::transfer::TRANSFERFILESVRQ::Msg::DRIVEL());
    rt::send(combo, gui::msg::FILLUSING(), {Value(list)});
    rt::assign(combo, gui::msg::VALUE(), Value("A"));
    Value path = param_control(OPARAMWIN, names::transfer::TRANSFERFILESVRQ::Msg::PATH());
    // Same state that LISTBOXSELECT gives a removable drive: the bare root as path, locked against
    // typing.
    rt::send(path, gui::msg::DISABLE());
    rt::assign(path, gui::msg::VALUE(), Value("A:"));
    return Value(true);
}

// Sets the path row from the destination: a removable drive "A" gives a locked "A:", another drive
// "D" gives "D:\VRQDATA" that the user may edit, and e-mail gives a locked folder on C:, where the
// archive is made before it is mailed.
Value TRANSFERFILESVRQ::LISTBOXSELECT(rt::Args) {
    Value combo = param_control(OPARAMWIN, names::transfer::TRANSFERFILESVRQ::Msg::DRIVEL());
    const std::string d = rt::alltrim(rt::string_or_empty(rt::access(combo, gui::msg::VALUE())));
    rt::assign(combo, gui::msg::VALUE(), Value(d));
    Value path = param_control(OPARAMWIN, names::transfer::TRANSFERFILESVRQ::Msg::PATH());
    // The length test comes first so that d[0] is read only for a single letter; otherwise
    // "E-Mail" would be looked up as drive E.
    if (d.size() == 1 && os::drive_type(d[0]) == os::DriveType::Removable) {
        rt::assign(path, gui::msg::VALUE(), Value(d + ":"));
        rt::send(path, gui::msg::DISABLE());
    } else if (d != "E-Mail") {
        rt::assign(path, gui::msg::VALUE(), Value(d + ":\\VRQDATA"));
        rt::send(path, gui::msg::ENABLE());
    } else {
        rt::assign(path, gui::msg::VALUE(), Value("C:\\VRQDATA"));
        rt::send(path, gui::msg::DISABLE());
    }
    return Value(true);
}

// Both the month and the path are checked before a field is changed, so a refused entry leaves the
// object as it was. The answer is RUN's own result, false when the window has to stay for another
// try.
Value TRANSFERFILESVRQ::UPDATEPARAM(rt::Args) {
    Value month = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                           {Value(names::transfer::TRANSFERFILESVRQ::Msg::MTRANDATE())});
    // An empty date is still a date value but holds day 0, so both tests are needed.
    if (!month.is_date() || month.date_value() == 0) {
        const Value control = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                       {Value(names::transfer::TRANSFERFILESVRQ::Msg::MTRANDATE())});
        transfer::refuse_month(control, transfer::month_missing(control));
        return Value(false);
    }
    Value path = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                          {Value(names::transfer::TRANSFERFILESVRQ::Msg::PATH())});
    // A path of blanks counts as missing; the trimmed text is what gets stored below.
    if (rt::alltrim(rt::string_or_empty(path)).empty()) {
        util::error_box("Enter Path");
        return Value(false);
    }
    MTRANDATE = month;
    DRIVEL = rt::alltrim(rt::string_or_empty(rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                      {Value(names::transfer::TRANSFERFILESVRQ::Msg::DRIVEL())})));
    PATH = rt::alltrim(rt::string_or_empty(path));
    return Value(RUN());
}

// Answers true when the archive was delivered or its mail queued, and false when packing failed,
// was refused or the mail did not go.
bool TRANSFERFILESVRQ::RUN() {
    const Mode m = mode_of(LSALEFLAG, LPURCHASEFLAG);
    MonthFiles month;
    month.kind = LSALEFLAG ? MonthKind::Sales : LPURCHASEFLAG ? MonthKind::Purchases : MonthKind::Prices;
    month.folder = rt::settings().default_dir;
    month.stockist = MSTKCODE;
    month.month_day = MTRANDATE.date_value();
    month.members_as_on_disk = false;
    // The archive is made here and read back before anything is said to be
    // done: a failure is reported and leaves no archive of that name.
    const std::string archive = PATH + "\\" + month.archive_name();
    // The callbacks refer to month and to this object, so they are good only while RUN is running;
    // pack_month calls them during the packing.
    PackQuestions ask;
    // An empty month is sent only when the user says so.
    ask.send_empty = [&] { return empty_month_confirmed(month.kind, month.month_day); };
    // CHECK_DRIVE may ask for a disk or create the folder, so pack_month decides when it is run.
    ask.target_ready = [this] { return CHECK_DRIVE(); };
    const MonthPacked packed = pack_month(month, archive, ask);
    // A write failure carries its own message and is handled apart from the other unpacked
    // outcomes.
    if (packed.outcome == MonthPacked::Outcome::NotWritten) {
        util::error_box("The archive " + archive + " could not be made.\r\n" + packed.message);
        return false;
    }
    if (!packed.packed()) {
        // An outcome without refusal text ends the run with no further box.
        if (!packed.refusal().empty()) util::error_box(packed.refusal());
        return false;
    }
    // Filled by mail_archive only; for a drive it keeps its defaults, and completed_text is told
    // by its second argument which case it has.
    MailDelivery delivered;
    if (DRIVEL == "E-Mail") {
        // Only the month and year are used, so 3 March and 31 March produce the same subject line.
        const rt::Ymd d = rt::day_to_ymd(MTRANDATE.date_value());
        // Done only when the mail went out; a mail queued and not sent was
        // explained by the e-mail window, one not sent at all leaves this
        // window open for another destination.
        const Mailed mailed =
            mail_archive(m.title,
                         std::string(m.subject) + " Data for Stockist: " + rt::alltrim(MSTKCODE) +
                             " for the month of " + rt::month_name(d.month) + " " + std::to_string(d.year),
                         archive, &delivered);
        if (mailed == Mailed::Queued) return true;
        if (mailed == Mailed::Not) return false;
    }
    util::ui().info_box(GOMAINWINDOW, "Information", completed_text(archive, DRIVEL == "E-Mail", delivered));
    return true;
}

// Drives A and B are tested by creating and removing a small file, which needs a disk that can be
// written. Other paths, the e-mail folder included, are ready when MAKEDIR answers 0.
bool TRANSFERFILESVRQ::CHECK_DRIVE() {
    if (DRIVEL == "A" || DRIVEL == "B") {
        // Runs until the file can be created or the user cancels; Retry probes the drive again.
        for (;;) {
            const std::string probe = DRIVEL + ":\\Control.bat";
            int h = rt::file_create(probe);
            if (h >= 0) {
                rt::file_close(h);
                os::erase_file(probe);
                return true;
            }
            // The first line has 28 characters and is centred in 41, the length of the second
            // line, so the two line up in the box.
            const std::string text = NPADC(Value("There is no disk in Drive " + DRIVEL + "."), Value(41)) + "\r\n" +
                                     "Insert Disk in drive, and then try again.";
            if (!util::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", text)) return false;
        }
    }
    return MAKEDIR(Value(PATH)) == 0;
}

const rt::Class& TRANSFERFILESVRQ::static_class() {
    using T = TRANSFERFILESVRQ;
    // Built once, on the first call; later calls get the same class object.
    static const rt::Class& c = rt::ClassDef<T>("TRANSFERFILESVRQ").creatable().declared().build();
    return c;
}

}  // namespace transfer
