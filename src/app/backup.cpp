/*
 * Collects a company's data files into one archive, from a parameter window, without questions, or
 * from a yes/no dialog. BACKUPDATA keeps its choices in fields: SHOW or DIRECTHDBACKUP fills them,
 * RUN picks the writer, and BACKUPOK carries the outcome back. BACKUPDATAATSTART does its own
 * smaller backup when it closes. Both take names from backup_date_name, files from backup_sources
 * and go through write_backup. The functions at the end hang these on the main window as commands,
 * once register_backup has run.
 */
#include "app/backup.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "accounts/names.var.h"
#include "accounts/windows/names.upper.h"
#include "admin/company.names.h"
#include "app/backup.names.h"
#include "app/formatdisk.h"
#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.control.h"
#include "app/names.fn.h"
#include "app/names.msg.h"
#include "core/appid.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/names.var.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "transfer/windows/names.control.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/params.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace backup_parts {

namespace fs = std::filesystem;

// Gives the last two digits with a leading zero: 5 becomes "05" and 2026 becomes "26", which is
// how a full year ends up as two digits in the archive names.
std::string two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n % 100);
    return b;
}

// The cast gives null when APPID holds an object of another class, so that case, a missing APPID
// and an empty folder all end at the current directory.
std::string program_dir() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr) {
        std::string d = a->EXECUTABLEDIR();
        if (!d.empty()) return d;
    }
    return os::current_dir_full();
}

std::string with_exec_path(const std::string& folder) {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr)
        return a->ADDEXECPATH(Value(folder));
    return folder;
}

// The point is dropped and the rest put in capitals, so "stock.dbf" gives "DBF" and can be
// compared with the masks as they are written. A name without an extension gives an empty string.
std::string upper_ext(const fs::path& p) {
    std::string e = p.extension().string();
    if (!e.empty()) e.erase(0, 1);
    return rt::upper(e);
}

// This is a substring search, and an empty string is found in every string, so without the first
// test a blank drive would count as a diskette. The search is case-sensitive: "A" matches, "a"
// does not.
bool is_diskette(const std::string& drive) {
    return !drive.empty() && std::string("A/B").find(drive) != std::string::npos;
}

// The local date a file was last written (0 when it has none).
int32_t file_date(const std::string& name) {
    auto info = os::file_info(name);
    if (!info.ok()) return 0;
    std::time_t t = static_cast<std::time_t>(info.value.mtime);
    std::tm tm{};
    localtime_r(&t, &tm);
    return rt::ymd_to_day(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Value param(const Value& win, const rt::Symbol& field) {
    return rt::send(win, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}
std::string param_text(const Value& win, const rt::Symbol& field) {
    return rt::string_or_empty(rt::send(win, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)}));
}

// The stored name chooses between the two writers in RUN. A blank one falls back to the same
// default that is set before the read, so the caller never gets an empty name.
std::string restore_backup_app() {
    Value app("PKZIP");
    RESTPARAMSREP(Value("WBKUPAPP.REP"), {&app});
    std::string s = rt::alltrim(rt::string_or_empty(app));
    return s.empty() ? "PKZIP" : s;
}

// The working date, or today when the settings have none.
int32_t working_date() {
    Value d = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    return d.is_date() && d.date_value() ? d.date_value() : rt::today();
}

bool ok_cancel(const Value& owner, const std::string& caption, const std::string& text) {
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBOKCANCELBOX(), {owner, Value(caption), Value(text)});
    return rt::is_true(rt::send(*box, gui::msg::SHOW()));
}

void report(const os::ArchiveResult& r, const std::string& archive) {
    // The writer's words name the archive where it was the archive that
    // could not be written (a full disk); the backup is named once.
    const bool of_archive = !r.file.empty() && os::resolve(r.file) == os::resolve(archive);
    util::ui().error_box(GOMAINWINDOW, (of_archive ? std::string("The backup could not be made: ")
                                                   : "The backup " + archive + " could not be made: ") +
                                           r.message);
}

}  // namespace backup_parts

using namespace backup_parts;

namespace app {

// Day, month and year take two digits each: 5 March 2026 with ".ZIP" gives "BK050326.ZIP". A
// second backup under the same working date in the same folder therefore has the same name and
// replaces the first.
std::string backup_date_name(int32_t date, const std::string& ext) {
    rt::Ymd d = rt::day_to_ymd(date);
    return "BK" + two(d.day) + two(d.month) + two(d.year) + ext;
}

// The entries must be capitals without a point, because upper_ext returns that form. The archive
// types ZIP and BKF are not among them, so a hard disk backup written into the company's folder
// does not take in the earlier archives lying there.
const std::vector<std::string>& company_backup_masks() {
    static const std::vector<std::string> m{"DBF", "FPT", "DBT", "REP", "PRN", "XML", "QRY"};
    return m;
}

// Pairs each file on disk with its name inside the archive. A blank data folder takes the whole
// program folder; otherwise the result is the program folder's tables followed by the company's
// files. The directory calls use the error-code forms, so a folder that cannot be opened adds no
// files instead of throwing.
std::vector<os::ZipSource> backup_sources(const std::string& program, const std::string& data_dir,
                                          const std::vector<std::string>& masks) {
    std::vector<os::ZipSource> out;
    const fs::path root = os::resolve(program);
    std::error_code ec;
    auto wanted = [&masks](const fs::path& p) {
        return std::find(masks.begin(), masks.end(), upper_ext(p)) != masks.end();
    };
    if (rt::alltrim(data_dir).empty()) {
        // The whole program folder, with its sub-folders.
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && wanted(it->path())) files.push_back(it->path());
        // A directory is listed in no fixed order, so the files are sorted to give the archive the
        // same order on each run.
        std::sort(files.begin(), files.end());
        // Names are stored relative to the program folder and with forward slashes, the separator
        // the ZIP format asks for.
        for (const fs::path& f : files) out.push_back({f.string(), fs::relative(f, root, ec).generic_string()});
        return out;
    }
    // The program folder's own tables at the top.
    std::vector<fs::path> top;
    // The masks are not applied here: DBF files alone are taken, without entering sub-folders.
    // Their archive names have no slash, and NOOPTION relies on that to tell them from the
    // company's files.
    for (const auto& e : fs::directory_iterator(root, ec))
        if (e.is_regular_file(ec) && upper_ext(e.path()) == "DBF") top.push_back(e.path());
    std::sort(top.begin(), top.end());
    for (const fs::path& f : top) out.push_back({f.string(), f.filename().string()});
    // The company's files under its folder's name.
    const std::string dir = rt::alltrim(data_dir);
    // A folder with a drive colon or a leading slash is used as it stands; anything else is put
    // under the program folder. "C:\VRQ\DATA1" stays unchanged, while "DATA1" and "SUB\DATA1" are
    // both joined to the program path. The folder is not empty here, so reading its first
    // character is allowed.
    const fs::path company =
        os::resolve(os::has_folder(dir) && (dir.find(':') != std::string::npos || dir[0] == '\\' || dir[0] == '/')
                        ? dir
                        : program + "\\" + dir);
    // Trailing separators are cut before the last part is taken, so "C:\VRQ\DATA1\" gives "DATA1"
    // and a table is stored as "DATA1/STOCK.DBF". The path above the company's folder does not
    // enter the archive.
    std::string inside = os::windows_name(dir);
    while (!inside.empty() && (inside.back() == '\\' || inside.back() == '/')) inside.pop_back();
    inside = std::string(os::base_name(inside));
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(company, ec))
        if (e.is_regular_file(ec) && wanted(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) out.push_back({f.string(), inside + "/" + f.filename().string()});
    return out;
}

os::ArchiveResult write_backup(const std::string& archive, const std::vector<os::ZipSource>& sources) {
    // The archive writer writes beside the final name and reads the
    // archive back whole before it takes that name over an earlier one in
    // one step: a failure leaves no half archive and keeps the previous
    // one, and says so of the archive's own name.
    return os::write_checked_zip(archive, sources);
}

// Tries the drive by creating a file in its root, which shows that the disk can be written and not
// merely that it is there. Each failure asks the user again, and the loop ends with true on a
// successful try or false when the user gives up.
bool CHECK_DRIVE(const Value& drive) {
    const std::string d = rt::alltrim(rt::string_or_empty(drive));
    for (;;) {
        const std::string probe = d + ":\\CONTROL";
        int h = rt::file_create(probe);
        if (h >= 0) {
            // The handle is closed before the erase, so the probe file is not deleted while it is
            // still open.
            rt::file_close(h);
            (void)os::erase_file(probe);
            return true;
        }
        const std::string text = NPADC(Value("There is no disk in Drive " + d + "."), Value(41)) + "\r\n" +
                                 "Insert Disk in drive, and then try again.";
        if (!util::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", text)) return false;
    }
}

}  // namespace app

// ---------------------------------------------------------------- BACKUPDATA

bool BACKUPDATA::diskette() const { return BACKUP != 3 && is_diskette(DRIVEL); }

// Gives the name by kind of backup, without the target folder for kinds 1 and 2 but with it for
// kind 3. An empty result is possible for kind 3 alone and means that no company folder is known;
// callers must supply their own name then.
std::string BACKUPDATA::archive_name() const {
    const std::string date_name = app::backup_date_name(working_date(), CEXT);
    switch (BACKUP) {
        case 2:
            // A file name that already has a point cannot take the month and extension, so the
            // dated name is used. Otherwise "KnData" in March with ".Zip" gives "KnData03.Zip".
            // The month is the clock's, and as no year is in the name, next March's backup in the
            // same folder replaces this one.
            if (CFILENAME.find('.') != std::string::npos) return date_name;
            return CFILENAME + two(rt::day_to_ymd(rt::today()).month) + CEXT;
        case 3: {
            std::string d = rt::alltrim(MDATADIR);
            return d.empty() ? std::string() : d + "\\" + date_name;
        }
        default:
            return date_name;
    }
}

// Adds the target folder to the name. Diskettes carry the fixed file name, so each set is written
// over when it comes round again; the other targets go through archive_name.
std::string BACKUPDATA::archive_path() const {
    if (diskette()) return PATH + "\\" + EXTENSION(Value(CFILENAME), Value(CEXT));
    if (BACKUP == 3) {
        std::string name = archive_name();
        // Without a company the whole program folder goes into an archive
        // in the program folder.
        if (name.empty()) return program_dir() + "\\" + app::backup_date_name(working_date(), CEXT);
        return with_exec_path(name);
    }
    return rt::alltrim(PATH) + "\\" + archive_name();
}

// Takes its arguments by position, and one of the wrong type leaves the default: kind 1, "KnData",
// all drives, ".Zip". A blank data folder in the eighth place makes the window ask for the
// company. The answer is BACKUPOK, so leaving the window and a failed backup both give false.
Value BACKUPDATA::SHOW(rt::Args a) {
    OOWNER = a[0];
    BACKUP = a[1].is_number() ? static_cast<int32_t>(a[1].number_value()) : 1;
    const std::string caption = rt::string_or_empty(a[2]);
    CFILENAME = a[3].is_string() ? rt::string_or_empty(a[3]) : "KnData";
    LALLDRIVES = a[4].is_logical() ? a[4].logical_value() : true;
    CEXT = a[5].is_string() ? rt::string_or_empty(a[5]) : ".Zip";
    LASKMNTH = rt::is_true(a[6]);
    MDATADIR = rt::string_or_empty(a[7]);
    ASKCOMPANY = rt::alltrim(MDATADIR).empty();
    const std::string company_name = rt::string_or_empty(a[8]);
    OPARAMWIN = Value(rt::create(
        ASKCOMPANY ? names::ui_dialogs::cls::PARAMETERDATAWINDOW() : names::ui_dialogs::cls::PARAMETERWINDOW(),
        {OOWNER}));
    // One row a line, the caption in column 2.
    int row = 0;
    // The counter overwrites whatever row the caller gave, so the order of the add calls is the
    // order on the screen, and a row left out leaves no gap.
    auto add = [&](core::ParamRow r) {
        r.row = ++row;
        core::add_param_rows(OPARAMWIN, {r});
    };
    using core::ParamKind;
    // The special edit control is named only when its class is registered; otherwise the row gets
    // an empty control name, so the window does not depend on that class being there.
    if (ASKCOMPANY)
        add({.caption = "Company Name",
             .caption_width = 15,
             .field = ::names::BACKUPDATA::Msg::MCOMPANY(),
             .field_width = 50,
             .value = Value(MCOMPANY),
             .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
             .kind = ParamKind::Edit,
             .actual = rt::is_class(names::accounts_windows::upper::ECOMPANYNAMESLE())
                           ? core::ParamName(names::accounts_windows::upper::ECOMPANYNAMESLE())
                           : core::ParamName()});
    else
        add({.caption = "Company Name",
             .caption_width = 15,
             .field = names::app::control::MCOMPANYNAME(),
             .field_width = 50,
             .value = Value(company_name),
             .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
             .kind = ParamKind::Edit});
    // This has to run before the month row is added, because that row takes month_table_ as its
    // list and MMONTH as its starting value.
    if (LASKMNTH) MMONTH = GETMONTHARRAY(month_table_);
    if (BACKUP != 3 && LASKMNTH) {
        add({.caption = "Station",
             .caption_width = 15,
             .field = names::core::var::MSTATION(),
             .field_width = 22,
             .value = Value(MSTATION),
             .spec = DBFSERVER::spec(names::core::cls::CHARACTER20()),
             .kind = ParamKind::Edit});
        add({.caption = "Backup Month",
             .caption_width = 15,
             .field = ::names::BACKUPDATA::Msg::MMONTH(),
             .field_width = 12,
             .value = Value(MMONTH),
             .spec = DBFSERVER::spec(names::platform_dbf::cls::DATEFS()),
             .kind = ParamKind::ComboBox,
             .extra = month_table_});
    }
    if (BACKUP != 3) {
        add({.caption = "Drive Letter",
             .caption_width = 15,
             .field = ::names::BACKUPDATA::Msg::DRIVEL(),
             .field_width = 5,
             .value = Value(DRIVEL),
             .spec = DBFSERVER::spec(names::core::cls::CHARACTER1()),
             .kind = ParamKind::ComboBox,
             .extra = Value(rt::Array{Value(rt::Array{Value("A"), Value("A")})})});
        add({.caption = "Specify Path",
             .caption_width = 15,
             .field = ::names::BACKUPDATA::Msg::PATH(),
             .field_width = 40,
             .value = Value(PATH),
             .spec = DBFSERVER::spec(names::core::cls::CHARACTER40()),
             .kind = ParamKind::Edit,
             .extra = Value(false),
             .actual = rt::is_class(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                           ? core::ParamName(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                           : core::ParamName()});
    }
    add({.col = 1,
         .caption = "",
         .caption_width = 1,
         .field = names::transfer_windows::control::EMPTYLINE(),
         .field_width = 1,
         .kind = ParamKind::Text});
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    // The window receives this object along with the caption. The methods below that read
    // OPARAMWIN work on the controls drawn here, so they must not run before this call.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value(caption), Value(rt::Array{Value(0), Value(0)}), Value(this), Value(), Value(""), Value(),
              gui::make_font(bold)});
    // Arguments 9 and 10 rename the OK and Exit buttons, and an empty text keeps the button's own
    // caption. backup_at_app_end uses the second to show "&Quit".
    if (auto* p = dynamic_cast<ui::ParamProtocol*>(OPARAMWIN.object_value()))
        for (auto [arg, button] : {std::pair{9, &p->OKBUTTON}, std::pair{10, &p->EXITBUTTON}}) {
            std::string text = rt::string_or_empty(a[static_cast<size_t>(arg)]);
            if (!text.empty() && button->is_object()) rt::assign(*button, gui::msg::CAPTION(), Value(text));
        }
    // Cleared just before the window is shown, so a success left from an earlier run of the same
    // object cannot be returned for this one.
    BACKUPOK = false;
    rt::send(OPARAMWIN, gui::msg::SHOW());
    return Value(BACKUPOK);
}

// Fills the drawn controls with what was saved last time and with this machine's drives. Kind 3
// has no drive or path row, so those steps are left out for it.
Value BACKUPDATA::POSTINIT(rt::Args) {
    if (BACKUP == 1 || BACKUP == 2) {
        // Drive A and path "A:" are the starting values handed to the read of the saved settings.
        Value drive(std::string("A")), path(std::string("A:"));
        RESTPARAMSREP(Value("WBACKUP.REP"), {&drive, &path});
        DRIVEL = rt::string_or_empty(drive);
        PATH = rt::string_or_empty(path);
    }
    BACKUPAPP = restore_backup_app();
    rt::Array drives;
    for (char l = 'A'; l <= 'Z'; ++l) {
        int t = static_cast<int>(os::drive_type(l));
        // With LALLDRIVES the list takes each letter whose type is neither 0 nor 1; without it,
        // just those of type 2. Each entry is a pair with the letter as both the text shown and
        // the value.
        if (LALLDRIVES ? (t != 0 && t != 1) : t == 2)
            drives.add(Value(rt::Array{Value(std::string(1, l)), Value(std::string(1, l))}));
    }
    if (BACKUP == 1 || BACKUP == 2) {
        Value combo = param(OPARAMWIN, ::names::BACKUPDATA::Msg::DRIVEL());
        rt::send(combo, gui::msg::FILLUSING(), {Value(drives)});
        rt::assign(combo, gui::msg::VALUE(), Value(DRIVEL));
        Value path = param(OPARAMWIN, ::names::BACKUPDATA::Msg::PATH());
        rt::assign(path, gui::msg::VALUE(), Value(PATH));
        // The length test comes first because DRIVEL[0] must not be read from a blank drive. On a
        // removable drive the path field starts closed; LISTBOXSELECT opens it once a drive is
        // picked.
        const bool removable = DRIVEL.size() == 1 && os::drive_type(DRIVEL[0]) == os::DriveType::Removable;
        rt::send(path, removable ? gui::msg::DISABLE() : gui::msg::ENABLE());
    }
    if (ASKCOMPANY) {
        Value c = param(OPARAMWIN, ::names::BACKUPDATA::Msg::MCOMPANY());
        // The control may be a plain edit when the company class is not registered, so it is asked
        // whether it has the method before the call.
        if (c.is_object() && rt::is_method(*c.object_value(), names::reports::msg::CREATETABLE()))
            rt::send(c, names::reports::msg::CREATETABLE());
        // The field is blanked so that no company looks chosen before the user picks one.
        rt::assign(c, gui::msg::TEXTVALUE(), Value(std::string(40, ' ')));
    } else {
        rt::send(param(OPARAMWIN, names::app::control::MCOMPANYNAME()), gui::msg::DISABLE());
    }
    if (LASKMNTH && BACKUP != 3) {
        rt::assign(param(OPARAMWIN, ::names::BACKUPDATA::Msg::DRIVEL()), gui::msg::VALUE(), Value(DRIVEL));
        // The station cannot be typed: TBSLEVALID_MCOMPANY fills it from the chosen company's
        // record.
        rt::send(param(OPARAMWIN, names::core::var::MSTATION()), gui::msg::DISABLE());
        rt::try_send(param(OPARAMWIN, ::names::BACKUPDATA::Msg::MMONTH()), ::names::gui::LISTBOX::Msg::SELECTITEM(),
                     {Value(MMONTH)});
    }
    return Value(true);
}

// Choosing a drive rebuilds the path from it, replacing whatever was typed: C with the folder
// "DATA1" gives "C:\Backup\DATA1". Before a company is picked the last part is empty, and
// TBSLEVALID_MCOMPANY adds it later.
Value BACKUPDATA::LISTBOXSELECT(rt::Args) {
    Value combo = param(OPARAMWIN, ::names::BACKUPDATA::Msg::DRIVEL());
    if (!combo.is_object()) return Value(true);
    const std::string d = rt::alltrim(rt::string_or_empty(rt::access(combo, gui::msg::VALUE())));
    rt::assign(combo, gui::msg::VALUE(), Value(d));
    Value path = param(OPARAMWIN, ::names::BACKUPDATA::Msg::PATH());
    rt::assign(path, gui::msg::VALUE(), Value(d + ":\\Backup\\" + rt::alltrim(MDATADIR)));
    rt::send(path, gui::msg::ENABLE());
    return Value(true);
}

// Takes over the chosen company's data folder, which decides what is backed up, and brings the
// station and path fields into line with it.
Value BACKUPDATA::TBSLEVALID_MCOMPANY(rt::Args) {
    if (!ASKCOMPANY) return Value(true);
    Value c = param(OPARAMWIN, ::names::BACKUPDATA::Msg::MCOMPANY());
    Value server = rt::is_access(*c.object_value(), names::accounts::var::TBSERVER())
                       ? rt::access(c, names::accounts::var::TBSERVER())
                       : Value();
    // Without a table behind the control each field reads as an empty value, so the folder becomes
    // blank instead of the call failing.
    auto field = [&server](rt::Symbol f) {
        return server.is_object() ? rt::send(server, dbf::msg::FIELDGET(), {Value(f)}) : Value();
    };
    MDATADIR = rt::alltrim(rt::string_or_empty(field(names::COMPANY::Fld::CODIR())));
    if (LASKMNTH)
        rt::assign(param(OPARAMWIN, names::core::var::MSTATION()), gui::msg::VALUE(),
                   field(names::COMPANY::Fld::COSTATION()));
    if (BACKUP == 1 || BACKUP == 2) {
        const std::string d = rt::alltrim(
            rt::string_or_empty(rt::access(param(OPARAMWIN, ::names::BACKUPDATA::Msg::DRIVEL()), gui::msg::VALUE())));
        // The path follows the company only on drives other than A and B; on a diskette the path
        // already in the field stays.
        if (!MDATADIR.empty() && !d.empty() && !is_diskette(d))
            rt::assign(param(OPARAMWIN, ::names::BACKUPDATA::Msg::PATH()), gui::msg::VALUE(),
                       Value(d + ":\\Backup\\" + MDATADIR));
    }
    return Value(true);
}

// Moves the window's choices into the fields, saves them and starts the backup. The company comes
// first because its check can rewrite the path field, which is read after it. True means that the
// input was accepted; whether the archive was written is known from BACKUPOK.
Value BACKUPDATA::UPDATEPARAM(rt::Args) {
    if (ASKCOMPANY) {
        // A company picked from the list accepts the window at once, before
        // the edit is left: its folder is read here, so that the folder
        // backed up is always the one of the company shown.
        Value c = param(OPARAMWIN, ::names::BACKUPDATA::Msg::MCOMPANY());
        Value server = c.is_object() && rt::is_access(*c.object_value(), names::accounts::var::TBSERVER())
                           ? rt::access(c, names::accounts::var::TBSERVER())
                           : Value();
        // The check is repeated only when the record's folder differs from MDATADIR. Repeating it
        // each time would put the standard path back over one the user had typed.
        if (server.is_object() && !rt::is_true(rt::send(server, dbf::msg::EOF_())) &&
            rt::alltrim(rt::string_or_empty(
                rt::send(server, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CODIR())}))) != MDATADIR)
            TBSLEVALID_MCOMPANY({});
        MCOMPANY = rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE()));
    }
    if (BACKUP == 1 || BACKUP == 2) {
        DRIVEL = rt::alltrim(param_text(OPARAMWIN, ::names::BACKUPDATA::Msg::DRIVEL()));
        PATH = param_text(OPARAMWIN, ::names::BACKUPDATA::Msg::PATH());
        if (rt::alltrim(PATH).empty()) {
            util::ui().error_box(OPARAMWIN, "Enter Path");
            return Value(false);
        }
        if (LASKMNTH) {
            MSTATION = param_text(OPARAMWIN, names::core::var::MSTATION());
            Value combo = param(OPARAMWIN, ::names::BACKUPDATA::Msg::MMONTH());
            // The combo gives two things: its text names the month in messages, and its value is
            // the date that RUN7ZIP compares with the lock date and stores there.
            MMONTH = rt::string_or_empty(rt::access(combo, gui::msg::TEXTVALUE()));
            MDATE = rt::access(combo, gui::msg::VALUE());
        }
    }
    PATH = rt::alltrim(PATH);
    // A backup accepted in this window goes to RUN7ZIP whatever name was stored before, and the
    // line further down saves this choice. RUNNTBACKUP is thus reached through DIRECTHDBACKUP,
    // which keeps the stored name.
    BACKUPAPP = "PKZIP";
    if (BACKUP == 1 || BACKUP == 2) {
        Value values[] = {Value(DRIVEL), Value(PATH)};
        SAVEPARAMSREP(Value("WBACKUP.REP"), rt::Args(values, 2));
    }
    Value app[] = {Value(BACKUPAPP)};
    SAVEPARAMSREP(Value("WBKUPAPP.REP"), rt::Args(app, 1));
    RUN();
    return Value(true);
}

// Any stored name but "NTBACKUP" goes to RUN7ZIP. The writers' own results are dropped here, since
// BACKUPOK already holds them for SHOW.
Value BACKUPDATA::RUN(rt::Args) {
    if (BACKUPAPP == "NTBACKUP")
        RUNNTBACKUP();
    else
        RUN7ZIP();
    return Value(this);
}

// Runs in a fixed order: reminders, diskette questions, the archive, then the closing of the
// month. Each refusal or failure returns before BACKUPOK is set, and a failed archive leaves the
// lock date untouched.
bool BACKUPDATA::RUN7ZIP() {
    util::Ui& ui = util::ui();
    const int32_t today = rt::today();
    const rt::Ymd t = rt::day_to_ymd(today);
    if (BACKUP == 1) {
        const std::string month = rt::month_name(t.month);
        if (t.day == 1)
            ui.info_box(OOWNER, "",
                        "It's first " + month +
                            ".\r\nPlease take Monthly Backup of the Last Month\r\nbefore proceeding further\r\nif the "
                            "Monthly Backup is not taken by you.");
        else if (rt::day_to_ymd(today + 1).month != t.month)
            ui.info_box(OOWNER, "",
                        "It's the last day of " + month +
                            " month.\r\nYou should also take Monthly Backup\r\n in MONTHLY BACKUP SET DISKETTE.");
        else if (rt::day_to_ymd(today + 2).month != t.month)
            ui.info_box(OOWNER, "",
                        "It's Second last day of " + month +
                            " month.\r\nTomorrow, You should also take Monthly Backup\r\n In MONTHLY BACKUP SET "
                            "DISKETTE.");
    }
    if (diskette()) {
        const std::string weekday = rt::day_name(rt::day_of_week(today));
        const std::string insert =
            BACKUP == 1 ? "Insert the floppy of " + weekday + " Backup Disk Set in Drive " + DRIVEL + " ."
                        : "Insert the floppy of Monthly Backup Disk Set in Drive " + DRIVEL + " .";
        if (!ok_cancel(OOWNER, "Alert", insert + "\r\nThen Press Ok to Continue")) return false;
        if (!app::CHECK_DRIVE(Value(DRIVEL))) return false;
        const std::string on_disk = DRIVEL + ":\\" + EXTENSION(Value(CFILENAME), Value(CEXT));
        if (os::is_file(on_disk)) {
            if (BACKUP == 1) {
                // A daily diskette is recognised by the weekday its archive was last written: a
                // file written on a Tuesday, found on a Wednesday, belongs to another set and has
                // to be confirmed. Monthly diskettes are not compared.
                const std::string its = rt::day_name(rt::day_of_week(file_date(on_disk)));
                if (its != weekday &&
                    !ok_cancel(OOWNER, "Alert",
                               "This floppy is not from " + weekday + " backup set. It is from " + its +
                                   " backup set. Please Insert the floppy from " + weekday +
                                   " backup set or a new floppy. \r\nThen Press Ok to Continue and Cancel to "
                                   "Quit."))
                    return false;
            }
        } else if (!ui.yes_no_box(OOWNER, "Alert", "You are using new floppy to take backup")) {
            return false;
        }
    }
    // The list of companies holds its table open, and the program folder's tables are among the
    // files to be archived, so it is closed before they are read.
    if (ASKCOMPANY)
        rt::try_send(param(OPARAMWIN, ::names::BACKUPDATA::Msg::MCOMPANY()), names::app::msg::CLOSESERVER());
    const std::string archive = archive_path();
    // MAKEDIR gives 0 when the folder can be used. Kind 3 skips this because its archive does not
    // go to PATH.
    if (BACKUP != 3 && MAKEDIR(Value(rt::alltrim(PATH))) != 0) return false;
    const std::string data = BACKUP == 3 && rt::alltrim(MDATADIR).empty() ? std::string() : MDATADIR;
    std::vector<std::string> masks = app::company_backup_masks();
    os::ArchiveResult r = app::write_backup(archive, app::backup_sources(program_dir(), data, masks));
    if (!r.ok()) {
        report(r, archive);
        return false;
    }
    // The month is closed after the archive has been written, so a month is not locked without a
    // backup of it.
    if (LASKMNTH) {
        ui.warning_box(OOWNER, "WARNING", "After Closing,You won't be able to Enter or Modify any data for the month");
        // The constants are called for before the lock date is read and saved after it is changed.
        // Each function is looked up by name first, so a program without it skips the step.
        if (rt::is_function(names::app::fn::RESFASTCONST())) rt::call_function(names::app::fn::RESFASTCONST(), {});
        Value lock = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE());
        // A lock date on or after the chosen one means the month is closed already: with 30 April
        // locked, 31 March is turned down. The date is not moved back, and the result is false
        // although the archive now exists.
        if (lock.is_date() && MDATE.is_date() && lock.date_value() >= MDATE.date_value()) {
            ui.info_box(OOWNER, "INFORMATION", "Closing Already Done for " + MMONTH);
            return false;
        }
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE(), MDATE);
        if (rt::is_function(names::app::fn::SAVEFASTCONST())) rt::call_function(names::app::fn::SAVEFASTCONST(), {});
    }
    BACKUPOK = true;
    return true;
}

// Differs from RUN7ZIP in asking no diskette questions and closing no month.
bool BACKUPDATA::RUNNTBACKUP() {
    // The Windows backup program has no place here: the same archive is
    // written in the process, under the name that program's file would have.
    std::string name = archive_name();
    if (name.empty()) name = program_dir() + "\\" + app::backup_date_name(working_date(), ".BKF");
    // The extension is cut only when the last point comes after the last separator, so a point in
    // a folder's name is left alone. "DATA.1\BK050326.ZIP" becomes "DATA.1\BK050326.BKF".
    size_t dot = name.rfind('.');
    size_t slash = name.find_last_of("\\/");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    const std::string archive = with_exec_path(name + ".BKF");
    os::ArchiveResult r =
        app::write_backup(archive, app::backup_sources(program_dir(), MDATADIR, app::company_backup_masks()));
    if (!r.ok()) {
        report(r, archive);
        return false;
    }
    BACKUPOK = true;
    return true;
}

// Makes a hard disk backup without a window by setting the fields that SHOW and UPDATEPARAM would
// have filled. The dated archive is written into the company's own folder.
Value BACKUPDATA::DIRECTHDBACKUP(rt::Args a) {
    BACKUPAPP = restore_backup_app();
    OOWNER = a[0];
    BACKUP = 3;
    CFILENAME =
        a[1].is_string() ? rt::string_or_empty(a[1]) : "KnData" + two(rt::day_of_week(rt::today()) + 1) + ".ZIP";
    // These must be off because no window was drawn: with ASKCOMPANY set, RUN7ZIP would look for a
    // control in OPARAMWIN, and with LASKMNTH it would go on to close a month.
    LALLDRIVES = LASKMNTH = ASKCOMPANY = false;
    CEXT = ".ZIP";
    DRIVEL = "C";
    MDATADIR = with_exec_path(rt::alltrim(rt::string_or_empty(a[2])));
    PATH = MDATADIR;
    RUN();
    return Value(this);
}

const rt::Class& BACKUPDATA::static_class() {
    using B = BACKUPDATA;
    static const rt::Class& c = rt::ClassDef<B>("BACKUPDATA").creatable().declared().build();
    return c;
}

// ---------------------------------------------------------- BACKUPDATAATSTART

namespace BACKUPDATAATSTART_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "OCCTXTPATH", &uic::TBFIXEDTEXT, ControlKind::Text, "BackUp Path", {7, 9, 48, 10}, 0, "BackUp Path"},
    {101, "ODCMPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {58, 7, 160, 13}, gui::WS_BORDER, "BackUp Path"},
    {102, "OCCPBYES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Yes", {64, 28, 45, 14}, 0, "Yes"},
    {103, "OCCPBNO", &uic::TBPUSHBUTTON, ControlKind::PushButton, "No", {117, 28, 45, 14}, 0, "No"},
};
constexpr ui::WindowDecl kWindow{
    "BackUpDataAtStart", {0, 0, 226, 50}, "Do You Have Back Up?", {"MS Shell Dlg", 8}, kControls};

}  // namespace BACKUPDATAATSTART_decl

Value BACKUPDATAATSTART::INIT(rt::Args a) {
    begin(BACKUPDATAATSTART_decl::kWindow, a);
    finish(BACKUPDATAATSTART_decl::kWindow, a);
    return Value();
}

// The second saved value is the folder used last. When it is blank the default folder is offered
// without its trailing separator, because the archive name is later joined on with a backslash of
// its own.
Value BACKUPDATAATSTART::POSTINIT(rt::Args a) {
    Value first, folder;
    RESTPARAMSREP(Value("AUTOBK.REP"), {&first, &folder});
    std::string f = rt::string_or_empty(folder);
    if (rt::alltrim(f).empty()) {
        f = rt::settings().default_dir;
        if (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
        f = rt::alltrim(f);
    }
    rt::assign(ui::control(*this, ::names::BACKUPDATAATSTART::Ctl::ODCMPATH()), gui::msg::TEXTVALUE(), Value(f));
    rt::send(ui::control(*this, ::names::BACKUPDATAATSTART::Ctl::OCCPBYES()), gui::msg::SETFOCUS());
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// The base class shows the dialog and DESTROY does the backup, so LBACKUP is read after the dialog
// has been shown.
Value BACKUPDATAATSTART::SHOW(rt::Args a) {
    SHOWINCENTER({});
    ui::TBDIALOGWINDOW::SHOW(a);
    return Value(LBACKUP);
}

Value BACKUPDATAATSTART::PBYES(rt::Args) { return DESTROY({Value(true)}); }
Value BACKUPDATAATSTART::PBNO(rt::Args) { return DESTROY({Value(false)}); }

std::string BACKUPDATAATSTART::folder() {
    return rt::alltrim(rt::string_or_empty(
        rt::access(ui::control(*this, ::names::BACKUPDATAATSTART::Ctl::ODCMPATH()), gui::msg::TEXTVALUE())));
}

// Every way of closing comes through here. closing_ lets the backup run once even if the window is
// destroyed again while it is being made. Just an explicit false counts as No; closing without an
// answer is handled as Yes.
Value BACKUPDATAATSTART::DESTROY(rt::Args a) {
    if (!closing_ && alive()) {
        closing_ = true;
        // The folder is read while the controls still exist, before the base class takes the
        // window down.
        const std::string f = folder();
        if (a[0].is_logical() && !a[0].logical_value())
            NOOPTION();
        else
            YESOPTION();
        Value values[] = {Value(""), Value(f)};
        SAVEPARAMSREP(Value("AUTOBK.REP"), rt::Args(values, 2));
    }
    return ui::TBDIALOGWINDOW::DESTROY({});
}

// Yes says that a backup exists, and this checks it: if the working date's archive is not in the
// folder, it is made as for No.
bool BACKUPDATAATSTART::YESOPTION() {
    const std::string name = app::backup_date_name(working_date(), ".ZIP");
    if (os::is_file(folder() + "\\" + name)) return true;
    return NOOPTION(true);
}

// Writes the open company's archive under a marker in the global table. The marker is tried for
// but not required: without the table, or when it is not granted, the backup still goes ahead.
// Each way out after it was granted must remove it again.
bool BACKUPDATAATSTART::NOOPTION(bool) {
    const std::string archive = folder() + "\\" + app::backup_date_name(working_date(), ".ZIP");
    const std::string machine = core::network_name();
    std::optional<Value> lock;
    if (GOGLOBALTABLE.is_object())
        lock = rt::try_send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDSTRUINDEXINGLOBAL(),
                            {Value("BKUP "), Value(machine)});
    const bool locked = lock && rt::is_true(*lock);
    std::string data =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR())));
    if (data.empty() || data == ".") {
        // No company is open: there is nothing of a company to keep.
        if (locked)
            rt::try_send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELSTRUINDEXINGLOBAL(),
                         {Value("BKUP "), Value(machine)});
        return false;
    }
    std::vector<os::ZipSource> files;
    const std::string program = program_dir();
    // Of the program folder's own tables just the company table is kept, and it is added by hand
    // at the top of the archive.
    if (std::string company = os::resolve(program + "\\Company.dbf"); !company.empty() && os::is_file(company))
        files.push_back({company, "Company.dbf"});
    // Names with a slash are the company's files; those without one are the program folder's
    // tables, which are dropped here. This list of types is shorter than company_backup_masks:
    // REP, PRN and QRY files are left out.
    for (os::ZipSource& s : app::backup_sources(program, data, {"DBF", "FPT", "DBT", "XML"}))
        if (s.name.find('/') != std::string::npos) files.push_back(std::move(s));
    // When the folder cannot be made, nothing is written and a failed result with an empty message
    // stands in, which the test below uses to leave out the error box.
    os::ArchiveResult r = MAKEDIR(Value(folder())) == 0 ? app::write_backup(archive, files)
                                                        : os::ArchiveResult{os::Status::error(3), archive, "", ""};
    // The marker goes before any message is shown, so it is not held while a box waits for the
    // user.
    if (locked)
        rt::try_send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELSTRUINDEXINGLOBAL(), {Value("BKUP "), Value(machine)});
    if (!r.ok()) {
        if (!r.message.empty()) report(r, archive);
        return false;
    }
    LBACKUP = true;
    // Where the archive went, on Yes as on No.
    util::ui().info_box(
        GOMAINWINDOW, "Information",
        "The backup " + app::backup_date_name(working_date(), ".ZIP") + " was written in " + folder() + ".");
    return true;
}

const rt::Class& BACKUPDATAATSTART::static_class() {
    using B = BACKUPDATAATSTART;
    static const rt::Class& c =
        ui::window_class<B>("BACKUPDATAATSTART", ui::TBDIALOGWINDOW::static_class(), BACKUPDATAATSTART_decl::kWindow)
            .declared()
            .method("NOOPTION", std::function<Value(B&, rt::Args)>([](B& b, rt::Args) { return Value(b.NOOPTION()); }))
            .build();
    return c;
}

// ------------------------------------------------------ main-window commands

namespace backup_parts {

// Opens the backup window for kind 1, 2 or 3, which is also the index into the captions; the empty
// first caption keeps the two in step. The object is stored in CALLCLASS as well, so the main
// window holds a reference to it.
Value open_backup(rt::Object& w, int kind) {
    if (!rt::is_class(names::app::cls::BACKUPDATA())) return Value();
    const bool qx = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    Value b(rt::create(names::app::cls::BACKUPDATA()));
    if (auto* m = dynamic_cast<MAINWINDOW*>(&w)) m->CALLCLASS = b;
    Value self(&w);
    static const char* const captions[] = {"", "Daily Backup", "Monthly Backup", "Hard Disk Backup"};
    if (kind == 2 && !qx && core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG())) {
        // The C&F agent's month sent to the head office.
        std::string ext = ".";
        Value locs = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CNFLOCARRAY()),
              prefixes = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CNFPREFIXARRAY());
        Value loc = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CNFLOC());
        // The extension is a point and the prefix at the same position as the location. With
        // locations DL and MB, prefixes D and M, and the location MB it is ".M", so March's file
        // is "KnData03.M". The position is checked because the prefix list may be shorter.
        if (locs.is_array() && prefixes.is_array())
            for (size_t i = 1; i <= locs.array_value().size(); ++i)
                if (rt::string_or_empty(locs.array_value().get(i)) == rt::string_or_empty(loc) &&
                    i <= prefixes.array_value().size())
                    ext += rt::string_or_empty(prefixes.array_value().get(i));
        // The true in the seventh place sets LASKMNTH: the window asks for the month, and a
        // successful run closes it.
        rt::send(b, gui::msg::SHOW(),
                 {self, Value(2), Value("Send Data To HO"), Value(), Value(), Value(ext), Value(true)});
        return Value();
    }
    if (qx)
        rt::send(b, gui::msg::SHOW(), {self, Value(kind), Value(captions[kind]), Value("QxData")});
    else
        rt::send(b, gui::msg::SHOW(), {self, Value(kind), Value(captions[kind])});
    return Value();
}

// The dialog's answer is not passed on: the result is true whether or not a backup was made.
Value backup_at_app_start(rt::Object& w, rt::Args) {
    if (!rt::is_class(names::app::cls::BACKUPDATAATSTART())) return Value(true);
    rt::Ref<rt::Object> dlg = rt::create(names::app::cls::BACKUPDATAATSTART(), {Value(&w)});
    rt::send(*dlg, gui::msg::SHOW());
    return Value(true);
}

// Offers the daily backup as the program ends and, if none comes of it, makes one on the hard disk
// without asking. The global table is closed first, since this station's own hold on it would
// otherwise stand in the way of the probe below.
Value backup_at_app_end(rt::Object& w, rt::Args a) {
    GLOBALCLOSE();
    GOGLOBALTABLE = Value();
    const std::string data_dir =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR())));
    const std::string global = os::resolve(DEFAULTDIR(core::CompanyFiles::GLOBAL_Dbf));
    {
        // Only the last station in the company takes the backup.
        std::shared_ptr<dbf::WorkArea> probe;
        try {
            probe = dbf::WorkArea::open(global, dbf::OpenOptions{false, true, false, "BKPROBE"});
        } catch (...) {
            // Held by another station (or not there): no backup from here.
            return Value(true);
        }
        if (!probe) return Value(true);
        // The probe answers just one question and is closed at once, so the backup does not find
        // the global table held by this same program.
        probe->close();
    }
    Value self(&w);
    Value b(rt::create(names::app::cls::BACKUPDATA()));
    if (auto* m = dynamic_cast<MAINWINDOW*>(&w)) m->CALLCLASS = b;
    Value done = rt::send(b, gui::msg::SHOW(),
                          {self, Value(1), Value("Daily Backup"), a[0], Value(), Value(), Value(), Value(data_dir),
                           core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()), Value(), Value("&Quit")});
    // False covers both a window that was left and a backup that failed, and both go on to the
    // hard disk backup.
    if (rt::is_true(done)) return Value(true);
    // The extension follows the same stored name that DIRECTHDBACKUP reads again, so the file
    // looked for has the type that would be written.
    const std::string ext = restore_backup_app() == "NTBACKUP" ? ".BKF" : ".ZIP";
    const std::string name = app::backup_date_name(working_date(), ext);
    const std::string existing = DEFAULTDIR(Value(name));
    // The name holds just two digits of the year, so the file's own date is compared too. An
    // archive of that name counts when it was last written on the working date.
    if (os::is_file(existing) && file_date(existing) == working_date()) return Value(true);
    rt::send(b, ::names::BACKUPDATA::Msg::DIRECTHDBACKUP(), {self, Value(name), Value(data_dir)});
    return Value(true);
}

}  // namespace backup_parts

namespace app {

// Adds the commands to the main window's class from outside. The flag makes a repeated call
// harmless, and the const is cast away because static_class hands out a constant reference. The
// commands do not exist on the window before this has run.
void register_backup() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& w = const_cast<rt::Class&>(MAINWINDOW::static_class());
        w.add_method(names::app::msg::DAILYBACKUP(), [](rt::Object& o, rt::Args) { return open_backup(o, 1); });
        w.add_method(names::app::msg::MONTHLYBACKUP(), [](rt::Object& o, rt::Args) { return open_backup(o, 2); });
        w.add_method(names::app::msg::HARDDISKBACKUP(), [](rt::Object& o, rt::Args) { return open_backup(o, 3); });
        w.add_method(names::app::msg::BACKUPDATAATAPPSTART(), backup_at_app_start);
        w.add_method(names::app::msg::BACKUPDATAATAPPEND(), backup_at_app_end);
        register_format_disk();
    });
}

}  // namespace app
