/*
 * Restores a company's files from a backup archive, with the window that asks what to restore.
 * RESTOREDATA collects the date, the archive and the tables; PUSHOKBUTTON checks them and calls
 * RUN, which passes the names to restore_files and then has the indexes of the chosen tables built
 * again. restore_files works in two folders inside the company's own, one for the unpacked files
 * and one for those they replace, so files change places by renaming. GETFILENAMES leaves the
 * choice in AFILENAMES and chosen_rows_, which RUN reads later.
 */
#include "app/restore.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>

#include "admin/dbutil/windows/names.msg.h"
#include "app/backup.h"
#include "app/names.control.h"
#include "app/restore.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/fieldtypes.h"
#include "core/filesystem.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace restore_parts {

namespace fs = std::filesystem;

// Both kinds of slash end a folder, as an archive may use either: "DATA/PRODUCT.DBF" and
// "DATA\PRODUCT.DBF" both give "PRODUCT.DBF".
std::string last_part(const std::string& name) {
    size_t p = name.find_last_of("\\/");
    return p == std::string::npos ? name : name.substr(p + 1);
}

// The part before the last dot in capitals, which lets a table and its memo file be matched:
// "Product.dbf" and "PRODUCT.FPT" both give "PRODUCT".
std::string stem(const std::string& name) {
    size_t p = name.rfind('.');
    return rt::upper(p == std::string::npos ? name : name.substr(0, p));
}

// The day in the machine's own time zone, as the user would read it on the file; a file written
// shortly before midnight keeps that day even where UTC is already on the next. tm counts years
// from 1900 and months from 0, hence the two additions.
int32_t local_date(int64_t mtime) {
    std::time_t t = static_cast<std::time_t>(mtime);
    std::tm tm{};
    localtime_r(&t, &tm);
    return rt::ymd_to_day(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Value row_control(const Value& win, const rt::Symbol& field) {
    return rt::send(win, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

}  // namespace restore_parts

using namespace restore_parts;

namespace app {

// names are file names with their extension; folders in front of them are dropped and case does
// not matter. With no names, or only blank ones, the whole archive is restored. On failure ok is
// not set and message holds a text for the user; on success restored lists the files as they are
// named in the company folder.
RestoreResult restore_files(const std::string& archive, const std::string& folder,
                            const std::vector<std::string>& names) {
    RestoreResult out;
    const std::string target = os::resolve(folder);
    if (target.empty() || !fs::is_directory(target)) {
        out.message = "The company folder " + folder + " is missing";
        return out;
    }
    // Both lie inside the company folder, so that moving a file between them and its place is a
    // rename within one file system and copies no data.
    const fs::path stage = fs::path(target) / "RESTORE.$$$";
    const fs::path saved = fs::path(target) / "RESTORE.OLD";
    std::error_code ec;
    // A restore that was cut off half-way left the company's own files
    // aside: they go back first, so the company is as it was before it.
    if (fs::is_directory(saved, ec)) {
        for (const auto& e : fs::directory_iterator(saved, ec)) {
            if (!e.is_regular_file()) continue;
            // The name is looked up without regard to case, so a file goes back over the one
            // present even if the two are spelled differently, and no second copy appears beside
            // it.
            std::string existing = os::find_case_insensitive(target, e.path().filename().string());
            fs::path dest = existing.empty() ? fs::path(target) / e.path().filename() : fs::path(existing);
            fs::rename(e.path(), dest, ec);
            // The folder is left where it is, so the files still in it are there for the next call
            // to put back.
            if (ec) {
                out.message = "The files of an unfinished restore could not be put back from " + saved.string();
                return out;
            }
        }
        fs::remove_all(saved, ec);
    }
    // Leftovers of an earlier unpacking would otherwise be put in place along with this archive's
    // files.
    fs::remove_all(stage, ec);
    // 1. The whole archive is read and checked before anything is touched.
    std::vector<os::ZipEntry> entries;
    os::ArchiveResult r = os::test_zip(archive, &entries);
    if (!r.ok()) {
        out.message = "The backup " + archive + " cannot be read: " + r.message;
        return out;
    }
    // 2. The entries wanted: by name, with the memo files of the tables.
    std::set<std::string> stems, exact;
    for (const std::string& n : names) {
        std::string u = rt::upper(rt::alltrim(last_part(n)));
        if (u.empty()) continue;
        exact.insert(u);
        // Only tables have memo files to bring along. The length test asks for at least one letter
        // before ".DBF".
        if (u.size() > 4 && u.substr(u.size() - 4) == ".DBF") stems.insert(stem(u));
    }
    std::vector<std::string> only;
    std::set<std::string> seen;
    for (const os::ZipEntry& e : entries) {
        if (e.is_dir) continue;
        std::string base = rt::upper(last_part(e.name));
        // For the name "PRODUCT.DBF", exact holds "PRODUCT.DBF" and stems holds "PRODUCT". The
        // entry PRODUCT.FPT is then taken as its memo file, while PRODUCT.CDX is passed over,
        // being neither named nor a memo. With exact empty, no entry is passed over here.
        bool memo = base.size() > 4 &&
                    (base.substr(base.size() - 4) == ".FPT" || base.substr(base.size() - 4) == ".DBT") &&
                    stems.count(stem(base));
        if (!exact.empty() && !exact.count(base) && !memo) continue;
        // Two entries of one name in different folders would land on the
        // same file: the first one counts.
        if (!seen.insert(base).second) continue;
        // The entry's full name is kept, folders included, because extraction picks entries by it;
        // base serves only for comparing.
        only.push_back(e.name);
    }
    if (only.empty()) {
        out.message = "The backup " + archive + " holds none of the files chosen";
        return out;
    }
    // 3. Unpacked into a folder of its own beside the data.
    os::ExtractOptions opt;
    // Unpacked flat, as the loop below looks only at files directly in the stage folder.
    opt.keep_folders = false;
    opt.only = only;
    os::ExtractResult x = os::extract_zip(archive, stage.string(), opt);
    if (!x.ok()) {
        fs::remove_all(stage, ec);
        out.message = "The backup " + archive + " cannot be restored: " + x.message;
        return out;
    }
    // 4. Every file put in place; the files they replace are kept aside
    // until all are in, and put back when one cannot be.
    std::vector<std::pair<fs::path, fs::path>> moved;  // (in place, kept aside)
    std::vector<fs::path> placed;
    fs::create_directory(saved, ec);
    // If the folder for the replaced files cannot be made, the loop stops before its first file
    // and the company's files stay where they are.
    bool failed = static_cast<bool>(ec);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(stage, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // A folder is listed in no fixed order; sorted, the files are exchanged and reported in the
    // same order each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        if (failed) break;
        // The spelling already in the folder wins: if "product.dbf" is there, PRODUCT.DBF from the
        // archive takes that name and does not become a second file.
        std::string existing = os::find_case_insensitive(target, f.filename().string());
        fs::path dest = existing.empty() ? fs::path(target) / f.filename() : fs::path(existing);
        if (fs::exists(dest) && !fs::is_regular_file(dest)) {
            // Something other than a file holds the name: left alone.
            failed = true;
            break;
        }
        if (fs::exists(dest)) {
            fs::path aside = saved / dest.filename();
            fs::rename(dest, aside, ec);
            if (ec) {
                failed = true;
                break;
            }
            // Noted only after the rename has succeeded, so the way back handles just the files
            // that were really moved.
            moved.push_back({dest, aside});
        }
        fs::rename(f, dest, ec);
        if (ec) {
            failed = true;
            break;
        }
        placed.push_back(dest);
    }
    if (failed) {
        // A new file that replaced nothing has no entry in moved, so it is taken away through
        // placed. This comes before the renames that bring the old files back to the same names.
        for (const fs::path& p : placed) fs::remove(p, ec);
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ec);
        fs::remove_all(stage, ec);
        fs::remove_all(saved, ec);
        out.message = "The backup " + archive + " cannot be restored: the files of the company could not be replaced";
        return out;
    }
    fs::remove_all(stage, ec);
    // From here on the old files are gone. While this folder exists, the next call takes the
    // restore for an unfinished one and puts its files back.
    fs::remove_all(saved, ec);
    for (const fs::path& p : placed) out.restored.push_back(p.filename().string());
    out.ok = true;
    return out;
}

// Cuts text at each delimiter and keeps the pieces as they are, blanks included. An empty piece in
// the middle is kept, but nothing is added for a rest of blanks only: "A,,B, " gives "A", "" and
// "B". Text that is empty, blank or not a string gives an empty array.
rt::Array STRARRAYFROMSTRING(const Value& text, const Value& delimiter) {
    rt::Array out;
    // Held while the pieces are cut (the run's watch may let events in).
    const Value held = text.is_string() ? text : Value("");
    const std::string_view all = held.string_value();
    // An empty delimiter is replaced by a comma; it would be found at the same place again and the
    // loop would not move on.
    const std::string delim = delimiter.is_string() && !rt::string_or_empty(delimiter).empty()
                                  ? rt::string_or_empty(delimiter)
                                  : std::string(",");
    // The rest from `at` on is blanks, tabs and line breaks only once `at`
    // is past the last other byte: each piece is looked at once.
    const size_t last = all.find_last_not_of(" \t\r\n");
    rt::StoredLoop loop;
    // In "A,,B, " the last byte that counts is B at 3. The pieces start at 0, 2 and 3; the next
    // start would be 5, which is past 3, so the loop ends. With no such byte at all it does not
    // begin.
    for (size_t at = 0; last != std::string_view::npos && at <= last; loop.step()) {
        const size_t p = all.find(delim, at);
        if (p == std::string_view::npos) {
            out.add(Value(all.substr(at)));
            break;
        }
        out.add(Value(all.substr(at, p - at)));
        at = p + delim.size();
    }
    return out;
}

}  // namespace app

// ---------------------------------------------------------------- RESTOREDATA

Value RESTOREDATA::SHOW(rt::Args a) {
    rt::Ref<RESTOREDATA> keep(this);
    using core::ParamKind;
    // The field names given here are the ones row_control and param_value use later to reach the
    // controls. The date row asks for TBDATESLE only if that class is registered and otherwise
    // names no special control.
    core::add_param_rows(Value(this), {{.row = 1,
                                        .col = 2,
                                        .caption = "Company Name",
                                        .caption_width = 17,
                                        .field = ::names::app::control::MCOMPANYNAME(),
                                        .field_width = 40,
                                        .value = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()),
                                        .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                                        .kind = ParamKind::Edit},
                                       {.row = 2,
                                        .col = 2,
                                        .caption = "Backup Date",
                                        .caption_width = 17,
                                        .field = ::names::RESTOREDATA::Msg::MDATE(),
                                        .field_width = 12,
                                        .spec = core::make_field_spec(::names::platform_dbf::cls::DATEFS()),
                                        .kind = ParamKind::Edit,
                                        .actual = rt::is_class(::names::ui_controls::cls::TBDATESLE())
                                                      ? core::ParamName(::names::ui_controls::cls::TBDATESLE())
                                                      : core::ParamName()},
                                       {.row = 3,
                                        .col = 2,
                                        .caption = "Backup File Name",
                                        .caption_width = 17,
                                        .field = ::names::RESTOREDATA::Msg::MBACKUPFILE(),
                                        .field_width = 40,
                                        .value = Value(""),
                                        .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                                        .kind = ParamKind::Edit,
                                        .extra = Value(false),
                                        .actual = ::names::ui_controls::cls::TBFILEOPENDIALOGSLE()},
                                       {.row = 4,
                                        .col = 2,
                                        .caption = "Select Files to Restore",
                                        .caption_width = 20,
                                        .field = ::names::RESTOREDATA::Msg::GETFILENAMES(),
                                        .field_width = 10,
                                        .kind = ParamKind::PushButton}});
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    DRAWPARAM({Value("Restore Backup"), Value(rt::Array{Value(0), Value(0)}), Value(), Value(), Value(""), Value(),
               gui::make_font(bold)});
    // Yesterday is offered as the date of the backup. It goes into the control after DRAWPARAM, by
    // the field name of its row.
    MDATE = Value::date(util::current_date() - 1);
    rt::assign(row_control(Value(this), ::names::RESTOREDATA::Msg::MDATE()), gui::msg::VALUE(), MDATE);
    Value file = row_control(Value(this), ::names::RESTOREDATA::Msg::MBACKUPFILE());
    rt::assign(file, gui::msg::VALUE(), Value(""));
    // The file control gets its filters only if it has a FILTER to assign to, so another kind of
    // control in this row is left as a plain entry field.
    if (file.is_object() && rt::is_assign(*file.object_value(), dbf::msg::FILTER())) {
        rt::assign(file, gui::msg::CAPTION(), Value("Backup File Name"));
        rt::assign(file, dbf::msg::FILTER(), Value(rt::Array{Value("*.ZIP"), Value("*.*")}));
        rt::assign(file, names::ui::TBFILEOPENDIALOGSLE::Msg::FILTERDESC(),
                   Value(rt::Array{Value("Backup Files"), Value("All Files")}));
    }
    return ui::PARAMETERWINDOW::SHOW(a);
}

// Lets the user tick the tables to restore. choices, rows and pairs are filled side by side, so
// one index means the same table in all three. An answer of false from the selection returns
// before anything is cleared, and the earlier choice stays.
Value RESTOREDATA::GETFILENAMES(rt::Args) {
    rt::Ref<rt::Object> fsys = rt::create(::names::core::cls::TBFILESYSTEM(),
                                          {Value(), core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())});
    Value list = rt::access(*fsys, names::TBFILESYSTEM::Msg::AFILELIST());
    rt::Array choices, rows, pairs;
    if (list.is_array()) {
        for (const Value& e : list.array_value()) {
            std::string name, shown;
            Value pair;
            if (e.is_array()) {
                const rt::Array& r = e.array_value();
                // An array entry holds a class, given as a symbol or a string, then a text put
                // before its name, then an optional caption. {PRODUCT, "", "Products"} gives the
                // name "PRODUCT" and the line "Products PRODUCT". The class and the text are kept
                // as the pair the index run needs.
                std::string cls = rt::string_or_empty(r.get(1));
                if (r.get(1).is_symbol()) cls = r.get(1).symbol_value().name();
                name = rt::alltrim(rt::string_or_empty(r.get(2))) + cls;
                shown = (r.size() >= 3 ? rt::string_or_empty(r.get(3)) : std::string()) + " " + name;
                pair = Value(rt::Array{Value(cls), r.get(2)});
            } else {
                name = rt::string_or_empty(e);
                shown = " " + name;
            }
            // Tables chosen the last time come up ticked again, found by the same name that
            // AFILENAMES keeps.
            bool ticked = false;
            for (const Value& f : AFILENAMES)
                if (rt::string_or_empty(f) == name) ticked = true;
            choices.add(Value(shown));
            rows.add(Value(rt::Array{Value(name), Value(ticked)}));
            // An entry that is not an array adds an empty value here, which keeps pairs in step
            // with rows; it is left out of chosen_rows_ below.
            pairs.add(pair);
        }
    }
    if (!util::ui().select_rows(Value(this), choices, rows, "Select Files to Restore", 25, 25)) return Value(false);
    AFILENAMES = rt::Array();
    chosen_rows_ = rt::Array();
    for (size_t i = 1; i <= rows.size(); ++i) {
        const rt::Array& r = rows.get(i).array_value();
        if (!rt::is_true(r.get(2))) continue;
        AFILENAMES.add(r.get(1));
        if (pairs.get(i).is_array()) chosen_rows_.add(pairs.get(i));
    }
    return Value(true);
}

// Returns false so that PUSHOKBUTTON can end with it, which leaves the base class's own OK step
// undone. The focus goes to the field to be corrected.
Value RESTOREDATA::refuse(const char* text, const rt::Symbol& field) {
    util::ui().info_box(Value(this), "Restore data", text);
    rt::send(row_control(Value(this), field), gui::msg::SETFOCUS());
    return Value(false);
}

// PUSHOKBUTTON and RUN both complete the name here, so the file that was checked is the one
// restored. A name typed without folder and extension is completed with the default folder and
// .ZIP.
std::string RESTOREDATA::completed_archive() const { return DEFAULTDIR(MBACKUPFILE, Value(), Value(".ZIP")); }

Value RESTOREDATA::PUSHOKBUTTON(rt::Args a) {
    rt::Ref<RESTOREDATA> keep(this);
    // The entries are read from the controls first, since the members still hold what SHOW or an
    // earlier attempt left in them.
    MDATE = param_value(Value(::names::RESTOREDATA::Msg::MDATE()));
    MBACKUPFILE = Value(rt::alltrim(rt::string_or_empty(param_value(Value(::names::RESTOREDATA::Msg::MBACKUPFILE())))));
    if (!MDATE.is_date() || MDATE.date_value() == 0)
        return refuse("Enter Backup Date", ::names::RESTOREDATA::Msg::MDATE());
    if (rt::string_or_empty(MBACKUPFILE).empty())
        return refuse("Enter Backup File Name", ::names::RESTOREDATA::Msg::MBACKUPFILE());
    const std::string archive = completed_archive();
    auto info = os::file_info(archive);
    if (!info.ok() || info.value.is_dir)
        return refuse("Backup File Not Found", ::names::RESTOREDATA::Msg::MBACKUPFILE());
    // The day entered must be the one on which the file was last written, in local time. A backup
    // copied in a way that renews its file time therefore has to be entered with the day of the
    // copy.
    if (local_date(info.value.mtime) != MDATE.date_value())
        return refuse("Date of Backup file is not matching", ::names::RESTOREDATA::Msg::MBACKUPFILE());
    RUN();
    return ui::PARAMETERWINDOW::PUSHOKBUTTON(a);
}

Value RESTOREDATA::RUN(rt::Args) {
    const std::string archive = completed_archive();
    MBACKUPFILE = Value(archive);
    std::vector<std::string> names;
    for (const Value& f : AFILENAMES) {
        std::string n = rt::alltrim(rt::string_or_empty(f));
        if (n.empty()) continue;
        // AFILENAMES holds table names without extension and restore_files compares whole file
        // names, so "PRODUCT" becomes "PRODUCT.DBF" here. With nothing chosen the list stays
        // empty, which restore_files takes as the whole archive.
        names.push_back(last_part(DEFAULTDIR(Value(n), Value(), Value(".DBF"))));
    }
    app::RestoreResult r = app::restore_files(archive, rt::settings().default_dir, names);
    if (!r.ok) {
        util::ui().error_box(GOMAINWINDOW, r.message);
        return Value(false);
    }
    // The indexes of the tables put back are built again from their rows.
    if (!chosen_rows_.empty() && rt::is_class(::names::core::cls::TBFILESYSTEM())) {
        rt::Ref<rt::Object> runner = rt::create(::names::core::cls::TBFILESYSTEM(), {Value(chosen_rows_)});
        rt::send(*runner, gui::msg::SHOW(), {Value("I"), Value(true), Value(false)});
    }
    return Value(true);
}

// Offers the lines of a text file for ticking and returns all of them as {line, ticked}, not just
// the ticked ones. An answer of false from the selection gives an empty array. A file that cannot
// be read counts as empty text.
Value RESTOREDATA::GETFILES(rt::Args a) {
    auto text = os::read_file(rt::string_or_empty(a[0]));
    std::string all = text.ok() ? text.value : std::string();
    // Brings the paths to one kind of slash, since the company folder is searched for below with
    // backslashes.
    for (char& c : all)
        if (c == '/') c = '\\';
    const std::string dir = rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR()));
    // When the text names GLOBAL.DBF in this company's folder, only lines containing that folder
    // are offered; otherwise every line is.
    const bool filter = all.find(dir + "\\GLOBAL.DBF") != std::string::npos;
    const std::string key = rt::upper(rt::alltrim(dir));
    rt::Array choices, rows;
    for (const Value& line : app::STRARRAYFROMSTRING(Value(all), Value("\r\n"))) {
        std::string l = rt::string_or_empty(line);
        if (filter && rt::upper(l).find(key) == std::string::npos) continue;
        choices.add(Value(rt::padr(l, 25)));
        rows.add(Value(rt::Array{Value(rt::padr(l, 25)), Value(false)}));
    }
    if (!util::ui().select_rows(Value(this), choices, rows, "Select Files to Restore", 20, 30))
        return Value(rt::Array());
    return Value(rows);
}

const rt::Class& RESTOREDATA::static_class() {
    using R = RESTOREDATA;
    // Built on the first call and kept. AFILENAMES is an rt::Array and not a Value, so its access
    // is written out to wrap it.
    static const rt::Class& c =
        rt::ClassDef<R>("RESTOREDATA", ui::PARAMETERWINDOW::static_class())
            .creatable()
            .declared()
            .access("AFILENAMES", std::function<Value(R&)>([](R& r) { return Value(r.AFILENAMES); }))
            .build();
    return c;
}

namespace app {

void register_restore() {
    // Later calls do nothing, so the name is registered once however many start-up paths come
    // through here.
    static std::once_flag once;
    std::call_once(once, [] {
        rt::register_function("STRARRAYFROMSTRING", [](rt::Args a) { return Value(STRARRAYFROMSTRING(a[0], a[1])); });
    });
}

}  // namespace app
