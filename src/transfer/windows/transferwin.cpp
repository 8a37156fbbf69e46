#include "transfer/windows/transferwin.h"

#include <algorithm>
#include <cstdio>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "names/core/cls.h"
#include "names/core/msg.h"
#include "names/tables_windows/cls.h"
#include "names/trade/msg.h"
#include "names/transfer/VRQPPD.h"
#include "names/transfer/VRQPRICE.h"
#include "names/transfer/VRQSCU.h"
#include "names/transfer_windows/HESTRELEXPORTTXTMASTER.h"
#include "names/transfer_windows/upper.h"
#include "names/transfer_windows/var.h"
#include "names/ui_controls/cls.h"
#include "names/ui_dialogs/cls.h"
#include "platform/gui/messages.h"
#include "platform/os/archive.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqrun.h"
#include "transfer/windows/vrqexport.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace transferwin_cpp {

Value tsym(const char* s) { return Value(rt::Symbol(s)); }

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Whether a sales or purchase file ends with its closing row and that row
// counts the file's rows: the mark of a file its extraction completed.
bool complete_file(const std::string& file, bool purchase) {
    rt::Ref<DBFSERVER> t =
        rt::ref_cast<DBFSERVER>(rt::create(::names::core::cls::DBFSERVER(), {Value(file), Value(true), Value(true)}));
    if (!t || !t->used()) return false;
    t->lib_setorder(Value(0));
    long rows = 0;
    std::string last_stockist, last_count;
    const rt::Symbol stk = purchase ? ::names::transfer_windows::HESTRELEXPORTTXTMASTER::STKCODE()
                                    : ::names::transfer::VRQPRICE::field::STK_CODE();
    const bool products = purchase || t->ISFIELDEXIST(Value(::names::transfer::VRQPRICE::field::COMP_CODE()));
    const rt::Symbol count = purchase || products ? (purchase ? ::names::transfer::VRQPPD::field::PRODCD()
                                                              : ::names::transfer::VRQPRICE::field::PROD_CODE())
                                                  : ::names::transfer::VRQSCU::field::CUST_CODE();
    for (t->go_top(); !t->eof(); t->skip(1)) {
        ++rows;
        last_stockist = rt::alltrim(rt::string_or_empty(t->get(stk)));
        last_count = rt::alltrim(rt::string_or_empty(t->get(count)));
    }
    t->CLOSE();
    return rows > 0 && last_stockist == "9999" && last_count == std::to_string(rows);
}

// The records of a table as its header counts them (-1 when it reads as
// no table).
long header_records(const std::string& file) {
    const os::Result<std::string> read = os::read_file(file);
    if (!read.ok() || read.value.size() < 32) return -1;
    const std::string& b = read.value;
    return static_cast<long>(uint32_t(uint8_t(b[4])) | uint32_t(uint8_t(b[5])) << 8 | uint32_t(uint8_t(b[6])) << 16 |
                             uint32_t(uint8_t(b[7])) << 24);
}

// Whether an MRP/PTR file (which has no closing row) is a whole table of its
// layout: the size its header gives (header, records, end mark) is the
// file's size, every record starts with a record's flag, and the fields
// hold the stockist's field of the edition and the product code. A file cut
// short, one with rows past its count (a writer that stopped) and a file of
// another layout are not. Read as bytes: the table layer would take such a
// file to the error handler.
bool whole_price_file(const std::string& file, bool second_edition) {
    const os::Result<std::string> read = os::read_file(file);
    if (!read.ok()) return false;
    const std::string& b = read.value;
    auto u16 = [&](size_t at) { return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8; };
    if (b.size() < 33) return false;
    const uint64_t count = u16(4) | uint64_t(u16(6)) << 16, header = u16(8), record = u16(10);
    if (header < 33 || record == 0 || header > b.size()) return false;
    const uint64_t end = header + count * record;
    if (b.size() != end && !(b.size() == end + 1 && b[end] == '\x1a')) return false;
    for (uint64_t at = header; at < end; at += record)
        if (b[at] != ' ' && b[at] != '*') return false;
    std::vector<std::string> names;
    for (size_t at = 32; at + 32 <= header && b[at] != '\x0d'; at += 32) {
        const std::string name = b.substr(at, 11);
        names.push_back(name.substr(0, name.find('\0')));
    }
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    return has(second_edition ? "RET_CODE" : "STK_CODE") && has("PROD_CODE");
}

}  // namespace transferwin_cpp

using namespace transferwin_cpp;

bool transfer::complete_month_file(const std::string& file, char letter) {
    if (letter == 'M' || letter == 'R') return whole_price_file(file, letter == 'R');
    return complete_file(file, letter == 'T' || letter == 'D');
}

long transfer::month_file_rows(const std::string& file, char letter) {
    const long records = header_records(file);
    if (records < 0) return 0;
    // A sales or purchase file ends with its closing row.
    return letter == 'M' || letter == 'R' ? records : std::max(0L, records - 1);
}

bool transfer::empty_month_confirmed(const std::string& first_file, char letter, int32_t month_day) {
    if (month_file_rows(first_file, letter) > 0) return true;
    const char* what = letter == 'T' || letter == 'D' ? "purchases" : letter == 'M' || letter == 'R' ? "prices" : "sales";
    const rt::Ymd d = rt::day_to_ymd(month_day);
    char month[16];
    std::snprintf(month, sizeof month, "%02d/%04d", d.month, d.year);
    return util::ui().yes_no_box(GOMAINWINDOW, "Empty Month",
                                 std::string("The files of ") + month + " hold no " + what + ". Send them anyway?");
}

bool transfer::claim_month_files(MonthClaim& held, const std::vector<std::string>& files) {
    held.clear();
    for (const std::string& f : files) {
        // The exports write and claim "S0123044.Dbf": two claim files of one
        // name in different letter case must never stand side by side.
        std::string name = f;
        if (name.size() > 4 && rt::upper(name.substr(name.size() - 4)) == ".DBF")
            name.replace(name.size() - 4, 4, ".Dbf");
        auto claim = std::make_unique<OutputClaim>();
        if (!claim->take({name}, false)) {
            held.clear();
            const bool missing = !claim->kept_elsewhere() && !os::is_file(f);
            util::ui().error_box(GOMAINWINDOW, missing ? "Database Files Missing" : "Can not Create " + name);
            return false;
        }
        held.push_back(std::move(claim));
    }
    return true;
}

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
    out += " in " + (folder.empty() ? std::string("the program's folder") : folder) + ".";
    if (mailed && delivered.others > 0)
        out += "\r\n" + std::to_string(delivered.others) +
               (delivered.others == 1 ? " other mail that waited in the queue went with it."
                                      : " other mails that waited in the queue went with it.");
    return out;
}

transfer::Mailed transfer::mail_archive(const std::string& caption, const std::string& subject,
                                       const std::string& archive, MailDelivery* delivered) {
    if (!rt::is_class(::names::transfer_windows::upper::EMAILWINDOW())) {
        util::ui().error_box(GOMAINWINDOW, "E-Mail is not available in this program.\nThe archive is " + archive);
        return Mailed::Not;
    }
    Value mail(rt::create(::names::transfer_windows::upper::EMAILWINDOW(), {GOMAINWINDOW}));
    rt::send(mail, gui::msg::SHOW(), {Value(caption), Value(subject), Value(archive)});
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
    if (delivery == "QUEUED") return Mailed::Queued;
    util::ui().info_box(GOMAINWINDOW, "Information", "Nothing was sent.\r\nThe archive is " + archive + ".");
    return Mailed::Not;
}

std::string TRANSFERFILESSEP::base_name() const {
    const int32_t day = MTRANDATE.is_date() ? MTRANDATE.date_value() : 0;
    return transfer::vrq_stem(rt::string_or_empty(MSTKCODE), day);
}

std::vector<std::string> TRANSFERFILESSEP::files() const {
    const std::string folder =
        os::slash_ended(rt::string_or_empty(MPACKAGE) == "R" ? rt::alltrim(rt::string_or_empty(CFILEPATH))
                                                             : rt::settings().default_dir);
    std::vector<std::string> letters;
    if (rt::is_true(LSALEFLAG))
        letters = {"S", "P", "C"};
    else if (rt::is_true(LPURCHASEFLAG))
        letters = {"T", "D"};
    else
        letters = {rt::string_or_empty(MPACKAGE) == "C" ? "R" : "M"};
    std::vector<std::string> out;
    for (const std::string& l : letters) out.push_back(folder + l + base_name() + ".DBF");
    return out;
}

std::string TRANSFERFILESSEP::archive() const {
    const char* suffix = rt::is_true(LSALEFLAG)                 ? "S.zip"
                         : rt::is_true(LPURCHASEFLAG)           ? "P.zip"
                         : rt::string_or_empty(MPACKAGE) == "C" ? "R.zip"
                                                                : "M.zip";
    return rt::alltrim(rt::string_or_empty(PATH)) + "\\" + base_name() + suffix;
}

Value TRANSFERFILESSEP::SHOW(rt::Args a) {
    LSALEFLAG = Value(rt::is_true(a[1]));
    LPURCHASEFLAG = Value(rt::is_true(a[2]));
    CFILEPATH = Value(rt::string_or_empty(a[3]));
    MSTKCODE = Value(rt::string_or_empty(a[4]));
    MPACKAGE = Value(rt::string_or_empty(a[5]));
    MTRANDATE = Value::date(util::current_date() - 28);
    OPARAMWIN = Value(rt::create(::names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    using core::ParamKind;
    core::add_param_rows(
        OPARAMWIN,
        {{.row = 1,
          .caption = "Enter Month/Year for Data Transfer",
          .caption_width = 24,
          .field = "MTRANDATE",
          .field_width = 8,
          .value = MTRANDATE,
          .spec = transfer::month_spec("CHARACTER7"),
          .kind = ParamKind::Edit,
          .actual = rt::is_class(::names::tables_windows::cls::TBEXPIRYSLE()) ? "TBEXPIRYSLE" : "TBDATESLE"},
         {.row = 2,
          .caption = "Export To",
          .caption_width = 24,
          .field = "DRIVEL",
          .field_width = 10,
          .value = DRIVEL,
          .kind = ParamKind::ComboBox,
          .extra = Value(rt::Array{Value(rt::Array{DRIVEL, DRIVEL})})},
         {.row = 3,
          .caption = "Specify Path",
          .caption_width = 24,
          .field = "PATH",
          .field_width = 30,
          .value = PATH,
          .spec = DBFSERVER::spec("CHARACTER40"),
          .kind = ParamKind::Edit,
          .extra = Value(false),
          .actual = rt::is_class(::names::ui_controls::cls::TBFOLDERDIALOGSLE()) ? "TBFOLDERDIALOGSLE" : nullptr},
         {.row = 3.5,
          .col = 1,
          .caption = "",
          .caption_width = 1,
          .field = "EMPTYLINE",
          .field_width = 1,
          .kind = ParamKind::Text}});
    const char* caption = rt::is_true(LSALEFLAG) ? "Transfer Sales Data To VRQ" : "Transfer Purchase Data To VRQ";
    rt::send(OPARAMWIN, ::names::core::msg::DRAWPARAM(), {Value(caption), Value(), Value(this), Value(), Value("")});
    rt::send(OPARAMWIN, gui::msg::SHOW());
    rt::send(OPARAMWIN, gui::msg::SHOWINCENTER());
    return Value(this);
}

Value TRANSFERFILESSEP::POSTINIT(rt::Args) {
    rt::Array list;
    for (char l = 'A'; l <= 'Z'; ++l) {
        const os::DriveType t = os::drive_type(l);
        if (t != os::DriveType::NoRoot && t != os::DriveType::CdRom) list.add(Value(std::string(1, l)));
    }
    list.add(Value("E-Mail"));
    const Value combo = rt::send(OPARAMWIN, ::names::trade::msg::GETCONTROL(), {tsym("DRIVEL")});
    if (combo.is_object()) {
        rt::send(combo, gui::msg::FILLUSING(), {Value(list)});
        rt::assign(combo, gui::msg::VALUE(), Value("A"));
    }
    DRIVEL = Value("A");
    const Value path = rt::send(OPARAMWIN, ::names::trade::msg::GETCONTROL(), {tsym("PATH")});
    PATH = Value("A:");
    if (path.is_object()) {
        rt::assign(path, gui::msg::VALUE(), PATH);
        rt::send(path, gui::msg::DISABLE());
    }
    return Value(true);
}

Value TRANSFERFILESSEP::LISTBOXSELECT(rt::Args) {
    const Value combo = rt::send(OPARAMWIN, ::names::trade::msg::GETCONTROL(), {tsym("DRIVEL")});
    const Value path = rt::send(OPARAMWIN, ::names::trade::msg::GETCONTROL(), {tsym("PATH")});
    if (!combo.is_object() || !path.is_object()) return Value();
    const std::string chosen = rt::alltrim(rt::string_or_text(rt::access(combo, gui::msg::VALUE())));
    rt::assign(combo, gui::msg::VALUE(), Value(chosen));
    DRIVEL = Value(chosen);
    if (chosen == "E-Mail") {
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

Value TRANSFERFILESSEP::UPDATEPARAM(rt::Args) {
    auto value = [this](const char* name) {
        return rt::send(OPARAMWIN, ::names::trade::msg::GETPARAMVALUE(), {tsym(name)});
    };
    const int32_t month = transfer::month_of_entry(value("MTRANDATE"));
    if (month == 0) {
        util::ui().error_box(GOMAINWINDOW, "Enter Transfer Date");
        return Value(false);
    }
    const std::string path = rt::alltrim(rt::string_or_text(value("PATH")));
    if (path.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Path");
        return Value(false);
    }
    MTRANDATE = Value::date(month);
    DRIVEL = Value(rt::alltrim(rt::string_or_text(value("DRIVEL"))));
    PATH = Value(path);
    return Value(RUN());
}

bool TRANSFERFILESSEP::RUN() {
    const std::vector<std::string> list = files();
    // Held from before the check until the archive has been read back.
    transfer::MonthClaim claim;
    if (!transfer::claim_month_files(claim, list)) return false;
    for (const std::string& f : list)
        if (!core::file_exists(f)) {
            util::ui().error_box(GOMAINWINDOW, "Database Files Missing");
            return false;
        }
    const bool price_files = !rt::is_true(LSALEFLAG) && !rt::is_true(LPURCHASEFLAG);
    for (const std::string& f : list)
        if (price_files ? !whole_price_file(f, rt::string_or_empty(MPACKAGE) == "C")
                        : !complete_file(f, rt::is_true(LPURCHASEFLAG))) {
            util::ui().error_box(GOMAINWINDOW, "Database File Incomplete: " + f + "\r\nExport the month again.");
            return false;
        }
    // An empty month is sent only when the user says so.
    const char letter = rt::is_true(LSALEFLAG)                 ? 'S'
                        : rt::is_true(LPURCHASEFLAG)           ? 'T'
                        : rt::string_or_empty(MPACKAGE) == "C" ? 'R'
                                                               : 'M';
    if (!transfer::empty_month_confirmed(list.front(), letter, MTRANDATE.date_value())) return false;
    if (!CHECK_DRIVE()) return false;
    const std::string zip = archive();
    std::vector<os::ZipSource> sources;
    for (const std::string& f : list) sources.push_back({f, std::string(os::base_name(os::resolve(f)))});
    os::ArchiveResult written = os::write_zip(zip, sources);
    if (written.ok()) written = os::test_zip(zip);
    claim.clear();
    if (!written.ok()) {
        util::ui().error_box(GOMAINWINDOW, "The archive " + zip + " could not be written.\r\n" + written.message);
        return false;
    }
    transfer::MailDelivery delivered;
    if (rt::string_or_empty(DRIVEL) == "E-Mail") {
        const bool sales = rt::is_true(LSALEFLAG), purchase = rt::is_true(LPURCHASEFLAG);
        const char* caption = sales ? "Sales Data Export" : purchase ? "Purchase Data Export" : "MRP/PTR Data Export";
        const char* word = sales ? "Sales" : purchase ? "Purchase" : "MRP/PTR";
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
    util::ui().info_box(GOMAINWINDOW, "Information",
                        transfer::completed_text(zip, rt::string_or_empty(DRIVEL) == "E-Mail", delivered));
    return true;
}

bool TRANSFERFILESSEP::CHECK_DRIVE() {
    const std::string drive = rt::string_or_empty(DRIVEL);
    if (drive.size() == 1 && std::string("A/B").find(drive) != std::string::npos) {
        const std::string probe = drive + ":\\Control.bat";
        for (;;) {
            if (os::write_file(probe, "").ok()) {
                os::erase_file(probe);
                return true;
            }
            const std::string text = NPADC(Value("There is no disk in Drive " + drive + "."), Value(41)) +
                                     "\r\nInsert Disk in drive, and then try again.";
            if (!util::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", text)) return false;
        }
    }
    return MAKEDIR(PATH) == 0;
}

const rt::Class& TRANSFERFILESSEP::static_class() {
    using T = TRANSFERFILESSEP;
    static const rt::Class& c = rt::ClassDef<T>("TRANSFERFILESSEP")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
