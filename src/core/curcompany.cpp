#include "core/curcompany.h"

#include <span>
#include <utility>

#include "core/appfolder.h"
#include "core/appinfo.h"
#include "core/clerkwrite.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/names.msg.h"
#include "core/names.tag.h"
#include "core/names.upper.h"
#include "core/names.var.h"
#include "core/quietsharing.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/window.names.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace {

Value blanks(size_t n) { return Value(std::string(n, ' ')); }

Value send_if_known(const Value& o, rt::Symbol m, rt::Args a = {}) {
    return rt::try_send(o, m, a).value_or(Value());
}

// The columns of the company table the values are loaded from, as the
// table's library gave them.
std::span<const core::CompanyColumn> company_columns;

// A number with its date: "12345 Dt. 01/04/2014", or the number alone.
std::string number_with_date(const Value& no, const Value& date) {
    std::string t = rt::alltrim(rt::string_or_empty(no));
    if (date.is_date() && date.date_value() != 0) t += " Dt. " + rt::dtoc(date.date_value(), "DD/MM/YYYY");
    return t;
}

void publish(rt::Symbol name, const Value& v) { rt::dyn::set(name, v); }

core::CompanyOpening opening_work = nullptr;

// The company table in the program folder, or a new one found by name; NIL
// when the program has none.
Value open_company_table(const Value& file) {
    rt::Symbol cls(names::core::upper::COMPANY());
    if (!rt::is_class(cls)) return Value();
    if (file.is_nil()) return Value(rt::create(cls));
    return Value(rt::create(cls, {file}));
}

}  // namespace

namespace core {

std::string complete_company_dir(std::string dir, const std::string& table_drive) {
    if (dir.find(':') != std::string::npos && (dir.size() < 3 || dir[2] != '\\')) {
        std::string drive = dir.substr(0, 2);
        std::string rest = dir.size() > 2 ? dir.substr(2) : std::string();
        std::string current = drive.size() == 2 ? os::current_dir(drive[0]) : std::string();
        dir = current.empty() ? drive + "\\" + rest : drive + "\\" + current + "\\" + rest;
    }
    if (!dir.empty() && dir.back() == '.') dir.pop_back();
    if (!dir.empty() && dir[0] == '\\') dir = table_drive + dir;
    return dir;
}

void set_company_opening(CompanyOpening work) { opening_work = work; }

void set_company_columns(std::span<const CompanyColumn> columns) { company_columns = columns; }

const rt::Symbol* company_column(rt::Value CURCOMPANYCLASS::*value) {
    for (const CompanyColumn& c : company_columns)
        if (c.value == value) return &c.column();
    return nullptr;
}

}  // namespace core

Value CURCOMPANYCLASS::INIT(rt::Args) {
    ISNO = blanks(5);
    NAME = blanks(40);
    DIR = blanks(10);
    ADDRESS = blanks(80);
    ADDRESS1 = ADDRESS2 = blanks(40);
    STATION = PHONE1 = PHONE2 = RESPHONE = blanks(20);
    MOBILE = Value("");
    STATE = COUNTRY = blanks(20);
    PIN = blanks(10);
    TELEX = FAX = blanks(20);
    EMAIL = Value("");
    SIGNAUTH = blanks(20);
    int32_t start = rt::today();
    STARTDT = Value::date(start);
    // The last day of the year that begins on STARTDT.
    rt::Ymd s = rt::day_to_ymd(start);
    int32_t next = rt::ymd_to_day(s.year + 1, s.month, s.day);
    if (next == 0) next = rt::ymd_to_day(s.year + 1, 3, 1);  // 29 February: the year ends on 28 February
    ENDDT = Value::date(next - 1);
    PASSWORD = SUPERPWD = blanks(8);
    RSTNO = blanks(20);
    RSTDATE = Value::empty_date();
    CSTNO = blanks(20);
    CSTDATE = Value::empty_date();
    LICNO = blanks(20);
    LICNO2 = Value("");
    LICDATE = Value::empty_date();
    ENTEREDPWD = Value(ENCRYPT(SUPERPWD));
    REMARKS = Value("");
    PANNO = TDSACNO = blanks(10);
    STREGNO = blanks(30);
    CINNO = blanks(50);
    return Value(this);
}

bool CURCOMPANYCLASS::UPDATE(const Value& code, const Value& table) {
    Value t = table.is_object() ? table : open_company_table(Value());
    const bool opened_here = !table.is_object();
    bool found = false;
    if (!company_columns.empty() && t.is_object() && rt::is_true(send_if_known(t, dbf::msg::USED()))) {
        Value order = send_if_known(t, dbf::msg::INDEXORD());
        send(t, dbf::msg::SETORDER(), {names::core::tag::CO_SR()});
        found = rt::is_true(send(t, dbf::msg::SEEK(), {Value(rt::upper(rt::string_or_empty(code)))}));
        if (found) {
            for (const core::CompanyColumn& c : company_columns)
                this->*c.value = send(t, dbf::msg::FIELDGET(), {Value(c.column())});
            Value spec = rt::access(t, names::platform_dbf::cls::FILESPEC());
            std::string drive =
                spec.is_object() ? rt::string_or_empty(rt::access(spec, names::FILESPEC::Msg::DRIVE())) : std::string();
            DIR = Value(core::complete_company_dir(rt::alltrim(rt::string_or_empty(DIR)), drive));
        }
        if (opened_here)
            send(t, dbf::msg::CLOSE());
        else
            send(t, dbf::msg::SETORDER(), {order});
    } else if (opened_here && t.is_object()) {
        send(t, dbf::msg::CLOSE());
    }
    if (!found) INIT({});
    return found;
}

bool CURCOMPANYCLASS::GETCOMP(const Value& code) {
    if (code.is_nil() || rt::exact_equal(code, ISNO)) {
        publish(names::core::var::MNAME(), NAME);
        publish(names::core::var::MADDRESS(), ADDRESS);
        publish(names::core::var::MADDRESS1(), ADDRESS1);
        publish(names::core::var::MADDRESS2(), ADDRESS2);
        publish(names::core::var::MSTATION(), STATION);
        publish(names::core::var::MSTATE(), STATE);
        publish(names::core::var::MCOUNTRY(), COUNTRY);
        publish(names::core::var::MPIN(), PIN);
        publish(names::core::var::MPHONE1(), PHONE1);
        publish(names::core::var::MPHONE2(), PHONE2);
        publish(names::core::var::MRESPHONE(), RESPHONE);
        publish(names::core::var::MMOBILE(), MOBILE);
        publish(names::core::var::MTELEX(), TELEX);
        publish(names::core::var::MFAX(), FAX);
        publish(names::core::var::MEMAIL(), EMAIL);
        publish(names::core::var::MSIGNAUTH(), SIGNAUTH);
        publish(names::core::var::MRSTNO(), Value(number_with_date(RSTNO, RSTDATE)));
        publish(names::core::var::MCSTNO(), Value(number_with_date(CSTNO, CSTDATE)));
        publish(names::core::var::MLICNO(), Value(number_with_date(LICNO, LICDATE)));
        publish(names::core::var::MLICNO2(), Value(rt::alltrim(rt::string_or_empty(LICNO2))));
        publish(names::core::var::MDIR(), DIR);
        publish(names::core::var::MPANNO(), PANNO);
        publish(names::core::var::MTDSACNO(), TDSACNO);
        publish(names::core::var::MSTREGNO(), STREGNO);
        publish(names::core::var::MCIN(), CINNO);
        return true;
    }
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    Value file = app.is_object() ? Value(core::add_exec_path(app, "Company.Dbf")) : Value("Company.Dbf");
    Value t = open_company_table(file);
    auto col = [&](Value CURCOMPANYCLASS::*value) {
        const rt::Symbol* column = core::company_column(value);
        return column && t.is_object() && rt::is_true(send_if_known(t, dbf::msg::USED()))
                   ? send(t, dbf::msg::FIELDGET(), {Value(*column)})
                   : Value("");
    };
    if (t.is_object() && rt::is_true(send_if_known(t, dbf::msg::USED()))) {
        send(t, dbf::msg::SETORDER(), {names::core::tag::CO_SR()});
        send(t, dbf::msg::SEEK(), {code});  // not found: the blank values after the last row
    }
    // Each company variable and the value whose column of the company's row it is read from.
    using VarName = rt::NameConstant;
    namespace v = names::core::var;
    using C = CURCOMPANYCLASS;
    const std::pair<VarName, Value C::*> plain[] = {
        {v::MNAME, &C::NAME},         {v::MADDRESS, &C::ADDRESS},   {v::MADDRESS1, &C::ADDRESS1},
        {v::MADDRESS2, &C::ADDRESS2}, {v::MSTATION, &C::STATION},   {v::MSTATE, &C::STATE},
        {v::MCOUNTRY, &C::COUNTRY},   {v::MPIN, &C::PIN},           {v::MPHONE1, &C::PHONE1},
        {v::MPHONE2, &C::PHONE2},     {v::MRESPHONE, &C::RESPHONE}, {v::MMOBILE, &C::MOBILE},
        {v::MTELEX, &C::TELEX},       {v::MFAX, &C::FAX},           {v::MEMAIL, &C::EMAIL},
        {v::MSIGNAUTH, &C::SIGNAUTH}, {v::MLICNO2, &C::LICNO2},     {v::MDIR, &C::DIR},
        {v::MPANNO, &C::PANNO},       {v::MTDSACNO, &C::TDSACNO},   {v::MSTREGNO, &C::STREGNO},
        {v::MCIN, &C::CINNO},
    };
    for (const auto& [var, value] : plain) publish(var(), col(value));
    publish(names::core::var::MRSTNO(), Value(number_with_date(col(&C::RSTNO), col(&C::RSTDATE))));
    publish(names::core::var::MCSTNO(), Value(number_with_date(col(&C::CSTNO), col(&C::CSTDATE))));
    publish(names::core::var::MLICNO(), Value(number_with_date(col(&C::LICNO), col(&C::LICDATE))));
    if (t.is_object()) send_if_known(t, dbf::msg::CLOSE());
    return true;
}

namespace {

// Why the company of the runtime's default folder cannot be opened now,
// or "" when it can: a station holding its number table alone (a year
// closing, a conversion, a repair or an indexing holds it so for its whole
// run, besides the maintenance lock) keeps every other station out, so
// that no opening work, window or voucher number is made beside it. A
// number table that does not open for another cause (a full disk, told
// as it is met) is not this refusal's.
std::string company_held_elsewhere() {
    if (!GLOBALHELDALONE()) return {};
    std::string station, task;
    const bool tool = core::maintenance_running({}, &station, &task);
    const std::string at = "at another station" + (station.empty() ? std::string() : " (" + station + ")");
    const std::string named = rt::upper(task);
    const std::string tools_words = "Data maintenance" + (task.empty() ? std::string() : " (" + task + ")") +
                                    " is running " + at +
                                    " and needs the company alone.\r\nThe company can be opened once it has finished.";
    // The tools that hold the table alone for their whole run: said at once.
    if (tool && named == "YEAR CLOSING")
        return "The year is being closed " + at + ".\r\nThe company can be opened once the closing has finished.";
    if (tool && (named == "INDEXING" || named == "FILE REPAIR" || named == "STRUCTURE VERIFY")) return tools_words;
    // Else the shared open waits as it does for the first station opening
    // the company, which holds the table alone for the moment it cleans it.
    bool shared = false;
    const unsigned long errors = rt::errors_handled();
    {
        core::QuietSharingScope quiet;
        shared = GLOBALOPEN(Value(true));
    }
    GLOBALCLOSE();
    if (shared || rt::errors_handled() != errors) return {};
    if (tool) return tools_words;
    return "The company is held alone at another station (a year closing, a conversion, a repair or an "
           "indexing is running).\r\nThe company can be opened once it has finished.";
}

}  // namespace

bool CURCOMPANYCLASS::SETASCURRENT(const Value& window, const Value& after, const Value& check) {
    // A change in the company current till now that could not be given
    // back (a full disk) is tried again while its folder is current.
    core::UndoLog::give_back_kept();
    if (rt::is_true(check)) ENTEREDPWD = Value(ENCRYPT(SUPERPWD));
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string folder = rt::alltrim(rt::string_or_empty(DIR));
    if (folder == ".") folder.clear();
    std::string full = app.is_object() ? core::add_exec_path(app, folder) : folder;
    if (app.is_object() && core::already_running_in(app, true, full)) {
        INIT({});
        return false;
    }
    {
        const std::string was = rt::settings().default_dir;
        rt::settings().default_dir = full;
        const std::string held = company_held_elsewhere();
        rt::settings().default_dir = was;
        if (!held.empty()) {
            core::ui().warning_box(window.is_object() ? window : GOMAINWINDOW, "Warning", held);
            INIT({});
            return false;
        }
    }
    if (app.is_object()) core::set_company_folder(app, DIR);
    if (app.is_object()) core::set_logo_hidden(app, false);
    rt::settings().default_dir = full;
    // A table left without its file by a repair killed mid-swap gets it back
    // before anything opens it.
    // On a full disk each step of the opening would tell its own failed
    // writes, and the engine its errors: the opening says so once.
    core::ClerkWrite opening("the company", "opened");
    opening.say_once_when_failed(core::opening_on_full_disk());
    core::finish_cut_short_swaps(full);
    if (opening_work) opening_work();

    const Value& g = GOGLOBALCONST;
    auto put = [&g](const rt::Symbol& name, const Value& v) {
        if (g.is_object() && rt::is_assign(*g.object_value(), name)) rt::assign(g, name, v);
    };
    put(names::GLOBALCONSTCLASS::Msg::IDATE(), STARTDT);
    put(names::GLOBALCONSTCLASS::Msg::SDATE(), STARTDT);
    put(names::GLOBALCONSTCLASS::Msg::STARTFY(), STARTDT);
    put(names::GLOBALCONSTCLASS::Msg::ENDFY(), ENDDT);
    Value today = core::setting(g, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    bool inside = today.is_date() && STARTDT.is_date() && ENDDT.is_date() &&
                  today.date_value() >= STARTDT.date_value() && today.date_value() <= ENDDT.date_value();
    Value statement = inside ? today : ENDDT;
    for (const rt::Symbol& d : {names::GLOBALCONSTCLASS::Msg::STMTDATE(), names::GLOBALCONSTCLASS::Msg::FDATE(),
                                names::GLOBALCONSTCLASS::Msg::LDATE(), names::GLOBALCONSTCLASS::Msg::TDATE()})
        put(d, statement);
    bool supervisor = rt::string_or_empty(ENTEREDPWD) == ENCRYPT(SUPERPWD);
    put(names::GLOBALCONSTCLASS::Msg::SUPERPWD(), Value(supervisor));
    put(names::GLOBALCONSTCLASS::Msg::ALLOWALL(), Value(supervisor));
    put(names::GLOBALCONSTCLASS::Msg::FLAGG(), Value(true));
    put(names::GLOBALCONSTCLASS::Msg::CFLAGG(), Value(true));

    if (after.is_block()) rt::eval(after, {window});
    send_if_known(window, names::core::msg::INVALIDATE());
    send_if_known(window, names::gui::WINDOW::Msg::REPAINT());
    if (core::flag(g, names::GLOBALCONSTCLASS::Msg::DESKJET()))
        put(names::GLOBALCONSTCLASS::Msg::PGMARGIN(), Value(16));
    if (app.is_object() && window.is_object() && rt::is_assign(*window.object_value(), gui::msg::CAPTION())) {
        Value heading = core::caption_block(app);
        if (heading.is_block()) rt::assign(window, gui::msg::CAPTION(), rt::eval(heading));
    }
    send_if_known(window, names::core::msg::UPDATESTATUSBAR());

    // Another station reindexing, verifying structures or backing up keeps
    // this one out of the company; so does one that took the company alone
    // while this one opened it.
    GLOBALCLOSE();
    if (const std::string held = company_held_elsewhere(); !held.empty()) {
        core::ui().warning_box(window.is_object() ? window : GOMAINWINDOW, "Warning", held);
        send_if_known(window, names::core::msg::TBQUIT());
        INIT({});
        return false;
    }
    GLOBALOPEN(Value(true));
    if (auto* t = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.is_object() ? GOGLOBALTABLE.object_value() : nullptr);
        t && t->used()) {
        bool free = t->SEEKSTRUINDEXINGLOBAL(Value("INDEX"), Value()) &&
                    t->SEEKSTRUINDEXINGLOBAL(Value("STRUC"), Value()) &&
                    t->SEEKSTRUINDEXINGLOBAL(Value("BKUP "), Value());
        if (!free) {
            GLOBALCLOSE();
            send_if_known(window, names::core::msg::TBQUIT());
        }
    }
    return true;
}

const rt::Class& CURCOMPANYCLASS::static_class() {
    using C = CURCOMPANYCLASS;
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<C> def("CURCOMPANYCLASS");
        def.creatable();
        def.declared();
        return def.build();
    }();
    return c;
}
