/*
 * Keeps what the program knows about itself while it runs: its command line, program folder, name
 * and version, and the lock that tells a second copy that a folder is in use. The command line is
 * stored once for the process, and INIT reads the switches out of it through GETCMDARG, so
 * set_command_line has to come before INIT to have an effect on them. INIT fills in neutral
 * values, which UPDATEVERINFO and the INITFOR methods then replace for the package in use.
 * ALREADYRUNNINGINDIRECTORY builds its lock name from CAPPNAME, so the name should be settled
 * before a lock is taken.
 */
#include "core/appid.h"

#include <filesystem>
#include <optional>

#include "core/appstart.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/names.value.h"
#include "core/ui.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/helpers.h"

namespace core {

namespace {

// A static inside a function is built on first use, so it can be called during the start-up of
// other static objects.
std::string& command_line_store() {
    static std::string s;
    return s;
}

// Kept apart from the text so that an empty command line still counts as set and is not read
// again.
bool& command_line_set() {
    static bool b = false;
    return b;
}

std::string quote_program(std::string_view program) { return "\"" + std::string(program) + "\""; }

}  // namespace

// The first call fixes the result unless set_command_line replaces it later. If the read fails,
// the empty text is stored and the read is not tried again.
const std::string& command_line() {
    if (!command_line_set()) {
        // Rebuilt from the arguments the process was started with.
        auto r = os::read_file("/proc/self/cmdline");
        std::string text;
        if (r.ok()) {
            // The arguments lie one after another, each ended by a zero byte. "app\0/DX1\0" is
            // rebuilt as "app" in quotes, a space and /DX1, the shape GETCMDARG takes apart.
            size_t start = 0;
            bool first = true;
            const std::string& raw = r.value;
            while (start < raw.size()) {
                size_t end = raw.find('\0', start);
                // The last argument may lack its zero byte; it then runs to the end of the data.
                if (end == std::string::npos) end = raw.size();
                std::string_view arg(raw.data() + start, end - start);
                text += first ? quote_program(arg) : " " + std::string(arg);
                first = false;
                start = end + 1;
            }
        }
        command_line_store() = text;
        command_line_set() = true;
    }
    return command_line_store();
}

namespace {
// Stays the empty symbol until set_retail_menu is called, which must happen before INITFORRETAIL
// copies it.
rt::Symbol& retail_menu() {
    static rt::Symbol menu{};
    return menu;
}
}  // namespace

void set_retail_menu(rt::Symbol menu) { retail_menu() = menu; }

// Marking the text as set also keeps command_line from reading the process arguments over it.
void set_command_line(std::string text) {
    command_line_store() = std::move(text);
    command_line_set() = true;
}

// Only the program is quoted, as in command_line, so both sources give GETCMDARG the same form.
// With argc 0 the stored text is empty.
void set_command_line(int argc, const char* const* argv) {
    std::string text;
    for (int i = 0; i < argc; ++i) text += i == 0 ? quote_program(argv[i]) : " " + std::string(argv[i]);
    set_command_line(std::move(text));
}

}  // namespace core

namespace {

using rt::Value;

// The caption until the start method supplies its own block.
Value default_heading() {
    const Value& gc = GOGLOBALCONST;
    std::string name =
        core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME(), Value("")).is_string()
            ? std::string(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()).string_value())
            : std::string();
    Value cur = core::setting(gc, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    Value user = core::setting(gc, names::GLOBALCONSTCLASS::Msg::CUSERCODE(), Value(""));
    // Access reads "Yes" only when both flags are true; an active connection without user rights
    // still shows "No".
    bool active = core::flag(gc, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION());
    bool rights = core::flag(gc, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT());
    std::string text = "#MRWL# ";
    // Padding the name to 45 characters keeps the date and what follows at the same column for
    // short and long names.
    text += rt::padc(rt::alltrim(name), 45);
    text += rt::dtoc(cur.is_date() ? cur.date_value() : 0, "DD/MM/YYYY");
    text += " * ";
    text += SESSION(core::setting(gc, names::GLOBALCONSTCLASS::Msg::SDATE()));
    text += std::string(8, ' ');
    text += " ( Active User : ";
    text += user.is_string() ? std::string(user.string_value()) : std::string();
    text += " Internet :";
    text += active ? "Active " : "InActive";
    text += " User Rights:";
    text += rights ? "Yes" : "No";
    text += " Access :";
    text += active && rights ? "Yes" : "No";
    text += ")";
    return Value(text);
}

// Day comes first: "10/01/2016" is 10 January 2016.
Value british_date(const char* text) { return Value::date(rt::ctod(text, "DD/MM/YYYY")); }

}  // namespace

APPLICATIONID::APPLICATIONID() = default;
APPLICATIONID::~APPLICATIONID() = default;

Value APPLICATIONID::INIT(rt::Args) {
    // The program folder is the folder the program was started in.
    char drive = os::current_drive();
    std::string dir = os::current_dir(drive);
    // Drive C with folder "KN" gives "C:\KN". At the root the folder part is empty and the result
    // is "C:\", the one form that ends in a backslash. Without a drive letter the folder is taken
    // alone.
    exec_dir_ = drive ? std::string(1, drive) + ":\\" + dir : dir;

    CAPPNAME = Value("Application");
    // A block and not a finished text, so the heading is put together from the current settings
    // each time the block is evaluated.
    CBHEADING = Value(rt::make_block([](rt::Args) { return default_heading(); }, "{|| DefaultHeading() }"));
    CVERINFO = Value("Version 1.1.1 July 2001");
    CVERSION = Value("AP 1.1.1");
    DVERDELDATE = Value::empty_date();
    DVERINSTDATE = Value::empty_date();
    CBRESCONSTFUN = Value(rt::make_block([](rt::Args) { return Value(); }, "{|oWin| NIL }", 1));
    SYMMAINMENU = Value(rt::Symbol());
    CRDDNAME = Value("DBFNTX");
    CHELPFILENAME = Value("MRWL.HLP");
    OHELPDISPLAY = Value();
    YOMFLAG = Value(false);
    DISPLAYMRWLSCREEN = Value(true);
    JOVFLAG = Value(false);
    GETCMDARG();
    // Drops a lock left from an earlier INIT of the same object.
    mutex_.reset();
    return Value(this);
}

Value APPLICATIONID::GETCMDARG() {
    const std::string& cmd = core::command_line();
    // The closing quote and the space after it mark the end of the program name, so spaces inside
    // the name do no harm.
    size_t q = cmd.find("\" ");
    std::string args = q != std::string::npos ? cmd.substr(q + 2) : cmd.size() > 1 ? cmd.substr(1) : std::string();
    // Upper case makes "/d" and "/D" the same switch, and the added slash gives the last switch an
    // end like the others. "/DX1 /SALL" becomes "/DX1 /SALL/", from which CODIR is "X1" and
    // FILTERCOMPANY is false.
    args = rt::upper(rt::alltrim(args)) + "/";

    // An absent switch gives nullopt and one without a value gives an empty string, so the
    // caller's default applies to the absent one alone.
    auto switch_value = [&args](const char* sw) -> std::optional<std::string> {
        size_t p = args.find(sw);
        if (p == std::string::npos) return std::nullopt;
        std::string rest = args.substr(p + 2);
        return rt::upper(rt::alltrim(rest.substr(0, rest.find('/'))));
    };
    CODIR = Value(switch_value("/D").value_or(""));
    // The filter is on unless the command line says /SALL; a bare /S leaves it on too.
    FILTERCOMPANY = Value(switch_value("/S").value_or("HIDDEN") != "ALL");
    return Value(this);
}

std::string APPLICATIONID::SET_EXECUTABLEDIR(const Value& folder) {
    std::string f = rt::alltrim(rt::string_or_empty(folder));
    // Takes off one trailing backslash, so "C:\KN\" is stored as "C:\KN". "C:\" is stored as "C:",
    // and ADDEXECPATH puts the backslash back; a lone "\" is kept by the length test.
    if (f.size() >= 2 && f.back() == '\\') f.pop_back();
    exec_dir_ = f;
    return exec_dir_;
}

std::string APPLICATIONID::ADDEXECPATH(const Value& path) const {
    std::string p = rt::string_or_empty(path);
    // A leading slash of either kind or a colon anywhere makes the path absolute, and it is
    // returned unchanged.
    if ((!p.empty() && (p[0] == '\\' || p[0] == '/')) || p.find(':') != std::string::npos) return p;
    // A program folder at a drive root already ends with its backslash.
    if (!exec_dir_.empty() && exec_dir_.back() == '\\') return exec_dir_ + p;
    // "C:\KN" and "A.TXT" give "C:\KN\A.TXT"; an empty path gives the folder with a backslash at
    // its end.
    return exec_dir_ + "\\" + p;
}

// The name starts with CAPPNAME, so copies running under different application names do not block
// each other in the same folder.
std::string APPLICATIONID::mutex_name(std::string_view folder) const {
    std::string name = rt::string_or_empty(CAPPNAME) + "_" + std::string(folder);
    for (char& c : name)
        if (c == '\\') c = '_';
    // The same drive path stands for another folder under another data
    // folder (a training copy beside the live one, each with its drive C):
    // the lock is named after the folder the path reaches too, so that the
    // two keep apart and two copies on the same data meet.
    std::string where = os::resolve(folder);
    if (!where.empty()) {
        std::error_code ec;
        // weakly_canonical follows symbolic links and accepts a path whose last parts do not exist
        // yet. With the error code it reports a failed lookup there, and the resolved path is used
        // as it is.
        const std::filesystem::path real = std::filesystem::weakly_canonical(where, ec);
        name += " on " + (ec ? where : real.string());
    }
    return name;
}

bool APPLICATIONID::ALREADYRUNNINGINDIRECTORY(const Value& show_message, const Value& folder) {
    // No folder given means the default folder of the runtime settings.
    std::string dir = folder.is_nil() ? rt::settings().default_dir : rt::string_or_empty(folder);
    // This instance holds the folder already (the company that is open was
    // picked again): nothing to take, and no other copy to warn about.
    if (mutex_ && mutex_->held() && mutex_->path() == os::NamedMutex::lock_path(mutex_name(dir))) return false;
    // The new lock is tried in a separate object, so a failed attempt leaves the lock held so far
    // in place.
    auto attempt = std::make_unique<os::NamedMutex>();
    os::Status s = attempt->acquire(mutex_name(dir));
    if (!s.ok()) {
        // The message needs an explicit logical true; nil or any other type keeps the check
        // silent.
        if (show_message.is_logical() && show_message.logical_value())
            core::ui().info_box(GOMAINWINDOW, rt::string_or_empty(CAPPNAME), "Already running in the company");
        // Held already: by this very instance when the folder is the one it
        // works in (or the one the command line named).
        return !rt::equal(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR()), CODIR);
    }
    mutex_ = std::move(attempt);  // the previous one is released here
    return false;
}

bool APPLICATIONID::UPDATEVERINFO(const Value&, const Value&, const Value& package) {
    DVERINSTDATE = Value::date(rt::today());
    // Replaces the DBFNTX driver set by INIT, for both packages.
    CRDDNAME = Value("DBFCDX");
    // Any package other than the string "QX", nil included, falls through to the KESTRUNE values
    // below.
    if (package.is_string() && package.string_value() == "QX") {
        bool vat = core::flag(GOQXCONST, names::core::setting::BRASKVAT());
        CAPPNAME = Value(vat ? "BRASK-VAT" : "BRASK");
        CVERSION = Value(std::string(vat ? "QZ" : "QX") + " 15.1.3");
        CVERINFO = Value("Version #15.1.3");
        DVERDELDATE = british_date("22/09/2016");
        CHELPFILENAME = Value("Brask.Hlp");
        return true;
    }
    CAPPNAME = Value("KESTRUNE");
    CHELPFILENAME = Value("Kestrune.HLP");
    // The order of the tests decides: with either of these flags set, VRQSALETRANSFER is not
    // looked at.
    if (core::flag(GOKNCONST, names::core::setting::CNFHOFLAG()) ||
        core::flag(GOKNCONST, names::core::setting::CNFFLAG())) {
        CVERSION = Value("KN 14.1.02");
        CVERINFO = Value("#Release 14.1.02# Feb 2015");
        DVERDELDATE = british_date("21/02/2015");
    } else if (core::flag(GOKNCONST, names::core::setting::VRQSALETRANSFER())) {
        CVERSION = Value("KN 12.4");
        CVERINFO = Value("#Release 12.4# Feb 2013");
        DVERDELDATE = british_date("31/02/2012");  // no such day: the empty date
    } else {
        CVERSION = Value("KN 15.1.6");
        CVERINFO = Value("#Release 15.1.6# Jan 2016");
        DVERDELDATE = british_date("10/01/2016");
    }
    return true;
}

bool APPLICATIONID::INITFORRETAIL() {
    SYMMAINMENU = Value(core::retail_menu());
    return true;
}

bool APPLICATIONID::INITFORZVT() {
    // Must come first, since it sets CAPPNAME itself and would overwrite the name given below. The
    // nil package selects the KESTRUNE branch.
    UPDATEVERINFO(Value(), Value(), Value());
    CAPPNAME = Value("KESTRUNE (Z.V.T.)");
    SYMMAINMENU = Value(names::core::value::ZVTMAINMENU());
    return true;
}

Value APPLICATIONID::CURCOMPANY() {
    // If the class cannot be created the caller gets nil instead of a company.
    rt::Ref<rt::Object> co = rt::try_create(names::core::cls::CURCOMPANYCLASS());
    if (!co) return Value();
    // Assigns by symbol, because the object is known here only as a general rt::Object.
    auto put = [&co](rt::Symbol name, const Value& v) { rt::assign(*co, name, v); };
    put(names::CURCOMPANYCLASS::Msg::ADDRESS(), Value("."));
    put(names::CURCOMPANYCLASS::Msg::STATION(), Value("BOMBAY"));
    put(names::CURCOMPANYCLASS::Msg::PHONE1(), Value(""));
    put(names::CURCOMPANYCLASS::Msg::STATE(), Value(""));
    put(names::CURCOMPANYCLASS::Msg::COUNTRY(), Value(""));
    put(names::CURCOMPANYCLASS::Msg::PIN(), Value(""));
    // The period runs from 1 April 1990 to 31 March 2090, a hundred years of April to March.
    put(names::CURCOMPANYCLASS::Msg::STARTDT(), Value::date(rt::ymd_to_day(1990, 4, 1)));
    put(names::CURCOMPANYCLASS::Msg::ENDDT(), Value::date(rt::ymd_to_day(2090, 3, 31)));
    return Value(co);
}

// Hands out a pointer without ownership: null while no lock is held, and stale once INIT or
// ALREADYRUNNINGINDIRECTORY replaces the lock.
Value APPLICATIONID::mutex_handle() const { return Value::pointer(mutex_.get()); }

const rt::Class& APPLICATIONID::static_class() {
    using A = APPLICATIONID;
    // Built on the first call and reused after that. Registering the assign sends a write to
    // EXECUTABLEDIR by name through SET_EXECUTABLEDIR, so it is trimmed in the same way.
    static const rt::Class& c = rt::ClassDef<A>("APPLICATIONID")
                                    .creatable()
                                    .declared()
                                    .access("APPMUTEXHANDLE", &A::mutex_handle)
                                    .assign("EXECUTABLEDIR", &A::SET_EXECUTABLEDIR)
                                    .build();
    return c;
}
