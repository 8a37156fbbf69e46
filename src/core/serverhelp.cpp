#include "core/serverhelp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "core/appfolder.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.control.h"
#include "core/names.fn.h"
#include "core/names.msg.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/os/config.h"
#include "platform/os/process.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace {

using rt::Value;


// A server that can be asked: an object whose table is open.
bool is_open(const Value& server) {
    return server.is_object() && rt::is_access(*server.object_value(), dbf::msg::USED()) &&
           rt::is_true(rt::access(server, dbf::msg::USED()));
}

// Width and height of a window's SIZE.
gui::Size size_of(const Value& window) {
    Value d = rt::access(window, gui::msg::SIZE());
    if (!d.is_object()) return {};
    auto num = [&d](rt::Symbol n) { return static_cast<int>(rt::access(d, n).as_number(n.name().c_str())); };
    return {num(names::gui::DIMENSION::Msg::WIDTH()), num(names::gui::DIMENSION::Msg::HEIGHT())};
}

// The year of a date value in four digits ("    " for no date).
std::string year_of(const Value& v) {
    if (!v.is_date() || v.date_value() == 0) return "    ";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", rt::day_to_ymd(v.date_value()).year % 10000);
    return buf;
}

// The program folder: the application object's, else the platform's.
std::string program_folder() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (core::has_executable_dir(app)) return core::executable_dir(app);
    return os::program_dir();
}

std::string with_backslash(std::string f) {
    if (f.empty() || (f.back() != '\\' && f.back() != '/')) f += '\\';
    return f;
}

// A program started as the system's program-start call answers it: above 31
// when the program runs, else the reason.
int start_program(const std::string& program, const std::vector<std::string>& args) {
    os::Result<os::Process> p = os::start(program, args);
    if (!p.ok()) return p.status.code;
    p.value.detach();
    return 33;
}

// OPENIT given no table: the box, or, for a stored text, its run's error
// (it shows no box, rt::refuse_stored_window).
void server_not_defined() {
    rt::refuse_stored_window(::names::core::fn::OPENIT(), "showing the box \"Server Not Defined\"");
    core::ui().error_box(GOMAINWINDOW, "Server Not Defined");
}

}  // namespace

Value OPENIT(const Value& server, const Value& order, const Value& filter, const Value& recno, Value& state) {
    rt::Array st(4);
    state = Value(st);
    Value s;
    if (server.is_symbol()) {
        // A stored text borrows the tables its run was handed; it makes
        // none by the name of a class.
        rt::refuse_stored_creation(::names::core::fn::OPENIT(), server.symbol_value());
        const rt::Class* c = rt::find_class(server.symbol_value());
        if (!c || !(c->is(::names::platform_dbf::cls::DBSERVER()) || c->is(::names::core::cls::DBFSERVER())) ||
            !c->creatable()) {
            server_not_defined();
            return Value();
        }
        s = Value(rt::create(server.symbol_value()));
        st.at(1) = Value(true);
    } else if (server.is_object()) {
        s = server;
        st.at(1) = Value(false);
    } else {
        server_not_defined();
        return Value();
    }
    // A table that could not be opened is handed back as it is; the caller
    // finds USED FALSE.
    if (!is_open(s)) return s;
    st.at(2) = rt::access(s, dbf::msg::INDEXORD());
    st.at(3) = rt::access(s, dbf::msg::RECNO());
    // No filter is kept as the empty text, so that giving the server back
    // also removes a filter set here.
    Value f = rt::access(s, dbf::msg::FILTER());
    st.at(4) = f.is_nil() ? Value("") : f;

    if (!order.is_nil()) send(s, dbf::msg::SETORDER(), {order});
    if (!filter.is_nil()) send(s, dbf::msg::SETFILTER(), {filter});
    if (!recno.is_nil())
        send(s, dbf::msg::GOTO(), {recno});
    else
        send(s, dbf::msg::GOTOP());
    return s;
}

bool CLOSEIT(const Value& server, const Value& state) {
    if (!server.is_object()) return true;
    if (state.is_array() && state.array_value().get(1).is_logical() && !state.array_value().get(1).logical_value()) {
        rt::Array st = state.array_value();
        st.resize(4);
        if (!is_open(server)) return true;
        if (!st.get(2).is_nil()) send(server, dbf::msg::SETORDER(), {st.get(2)});
        if (!st.get(3).is_nil()) send(server, dbf::msg::GOTO(), {st.get(3)});
        if (!st.get(4).is_nil()) {
            const Value& f = st.get(4);
            rt::assign(server, dbf::msg::FILTER(),
                       f.is_string() && rt::alltrim(f.string_value()).empty() ? Value() : f);
        }
        return true;
    }
    // A table handed to a stored text is given back open; a text opens no
    // table of its own (OPENIT of a class is refused to it).
    rt::refuse_stored_use(::names::core::fn::CLOSEIT(), "of a table it was handed");
    send(server, dbf::msg::CLOSE());
    return true;
}

Value DBFINFO(const Value& class_name, const Value& order, const Value& key, const Value& field) {
    if (!class_name.is_string() && !class_name.is_symbol()) return Value();
    if (class_name.is_string() && !rt::is_plain_name(rt::alltrim(class_name.string_value()))) return Value();
    rt::Symbol cls = class_name.is_symbol() ? class_name.symbol_value() : rt::Symbol(rt::alltrim(class_name.string_value()));
    // A stored text reads the tables it was handed, and opens none by the
    // name of its class (as OPENIT of a class).
    rt::refuse_stored_creation(::names::core::fn::DBFINFO(), cls);
    const rt::Class* c = rt::find_class(cls);
    if (!c || !c->creatable()) return Value();
    Value s(core::make_table(cls, {.shared = true, .readonly = true}));
    Value result;
    if (is_open(s)) {
        if (!order.is_nil()) send(s, dbf::msg::SETORDER(), {order});
        send(s, dbf::msg::SEEK(), {key});
        result = send(s, dbf::msg::FIELDGET(), {field});
    }
    rt::try_send(s, dbf::msg::CLOSE());
    return result;
}

namespace core {

namespace {
rt::Symbol browser_base{};
}

void set_stored_browser_base(rt::Symbol base) { browser_base = base; }

}  // namespace core

bool OPENBROWSER(rt::Args a) {
    if (!a[0].is_string() && !a[0].is_symbol()) return true;
    // A class named by a text is looked for only when the text is a plain name.
    if (a[0].is_string() && !rt::is_plain_name(rt::alltrim(a[0].string_value()))) return true;
    rt::Symbol cls = a[0].is_symbol() ? a[0].symbol_value() : rt::Symbol(rt::alltrim(a[0].string_value()));
    const rt::Class* c = rt::find_class(cls);
    if (!c || !c->creatable()) return true;
    // A stored text (a voucher type's block) opens a browser of the
    // program's tables, no other window.
    rt::check_stored_class(::names::core::fn::OPENBROWSER(), *c, core::browser_base);
    Value w(rt::create(cls, {a[1], a[2], a[3], a[4]}));
    const Value& seek = a[5];
    if (!seek.is_nil()) {
        if (rt::is_method(*w.object_value(), dbf::msg::SEEK())) {
            send(w, dbf::msg::SEEK(), {seek});
        } else {
            Value grid = rt::access(w, ::names::core::control::ODCBROWSER());
            Value server = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
            if (server.is_object()) send(server, dbf::msg::SEEK(), {seek});
        }
    }
    send(w, gui::msg::SHOW());
    send(w, ::names::core::msg::TBVIEW());
    const Value& ref = a[6];
    if (ref.is_object()) {
        gui::Size mine = size_of(w);
        gui::Size theirs = size_of(ref);
        gui::Size size{std::max(mine.width, theirs.width), std::max(theirs.height / 2, 250)};
        rt::assign(w, gui::msg::SIZE(), gui::make_dimension(size));
        rt::assign(w, gui::msg::ORIGIN(), rt::access(ref, gui::msg::ORIGIN()));
    }
    return true;
}

bool FILLUSINGCOMPANY(const Value& control, const Value& value_block, const Value& blank_first, const Value& condition) {
    // COMPANY.DBF lives in the program folder.
    std::string kept = rt::settings().default_dir;
    struct Restore {
        std::string folder;
        ~Restore() { rt::settings().default_dir = folder; }
    } restore{kept};
    rt::settings().default_dir = with_backslash(program_folder());

    rt::Ref<rt::Object> made = rt::try_create(::names::core::upper::COMPANY());
    Value table = made ? Value(made) : Value();
    // The columns read, as the company table's library gave them.
    const rt::Symbol *code = core::company_column(&CURCOMPANYCLASS::ISNO),
                     *name_column = core::company_column(&CURCOMPANYCLASS::NAME),
                     *start = core::company_column(&CURCOMPANYCLASS::STARTDT),
                     *end = core::company_column(&CURCOMPANYCLASS::ENDDT);
    auto field = [&](const rt::Symbol* column) { return send(table, dbf::msg::FIELDGET(), {Value(*column)}); };
    auto value_here = [&]() { return value_block.is_block() ? rt::eval(value_block, {table}) : field(code); };
    rt::Array entries;
    if (is_open(table) && code && name_column && start && end) {
        if (rt::is_true(blank_first)) {
            Value last = rt::access(table, dbf::msg::LASTREC());
            send(table, dbf::msg::GOTO(), {Value(last.as_number("LASTREC") + 1)});
            entries.add(Value(rt::Array{field(name_column), value_here()}));
        }
        send(table, dbf::msg::GOTOP());
        while (!rt::is_true(rt::access(table, dbf::msg::EOF_()))) {
            if (!condition.is_block() || rt::is_true(rt::eval(condition, {table}))) {
                std::string shown =
                    rt::string_or_text(field(name_column)) + " " + year_of(field(start)) + "-" + year_of(field(end));
                entries.add(Value(rt::Array{Value(shown), value_here()}));
            }
            send(table, dbf::msg::SKIP(), {Value(1)});
        }
    }
    if (table.is_object()) send(table, dbf::msg::CLOSE());
    if (control.is_object()) send(control, gui::msg::FILLUSING(), {Value(entries)});
    return true;
}

bool CHECKDIR(const Value& folder, const Value& warn, const Value& base) {
    std::string where = base.is_string() ? std::string(base.string_value()) : with_backslash(program_folder());
    Value rows = rt::call_function(::names::platform_runtime::fn::DIRECTORY(), {Value(where + "*."), Value("D")});
    std::string wanted = rt::upper(rt::alltrim(rt::string_or_text(folder)));
    bool found = false;
    if (rows.is_array()) {
        rt::Array list = rows.array_value();
        for (const Value& r : list) {
            const Value& name = r.is_array() ? r.array_value().get(1) : Value();
            if (name.is_string() && rt::upper(name.string_value()) == wanted) {
                found = true;
                break;
            }
        }
    }
    if (!found) return true;
    if (!(warn.is_logical() && !warn.logical_value()))
        core::ui().warning_box(GOMAINWINDOW, "Warning", "Directory already exist");
    return false;
}

std::string FILEPATH(const Value& name) {
    if (!name.is_string()) return {};
    std::string_view s = name.string_value();
    size_t cut = s.rfind('\\');
    return cut == std::string_view::npos ? std::string() : std::string(s.substr(0, cut + 1));
}

std::string GETWINDIR() {
    std::string w = os::windows_dir();
    return w.empty() ? std::string("C:\\Windows") : w;
}

int DOSEXEC(rt::Args a) {
    std::vector<std::string> args;
    for (size_t i = 1; i <= 5; ++i) args.push_back(a[i].is_nil() ? std::string("NIL") : rt::string_or_text(a[i]));
    // The show mode (a[6]) has no meaning for the programs started here.
    return start_program(rt::string_or_text(a[0]), args);
}

int CALCDISPLAY() {
    // "Calc.Exe" where there is one, else the desktop's own calculator.
    int r = 2;
    for (const char* name : {"Calc.Exe", "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
                             "xcalc"}) {
        r = start_program(name, {});
        if (r > 31) return r;
    }
    return r;
}

bool WAITSECONDS(const Value& seconds) {
    // A steady clock: a wait across midnight still lasts the seconds given.
    double s = seconds.is_number() ? seconds.number_value() : 0.0;
    if (s > 0) std::this_thread::sleep_for(std::chrono::duration<double>(s));
    return true;
}

std::string GETPWD(const Value& first, const Value& second, const Value& owner, const Value& caption) {
    const std::string none(8, ' ');
    Value second_pw = second.is_nil() ? Value(none) : second;
    if (first.is_empty() && second_pw.is_empty()) return none;
    switch (core::ui().ask_password(owner, rt::string_or_text(first), rt::string_or_text(second_pw),
                                    caption.is_string() ? std::string(caption.string_value()) : std::string())) {
        case core::PasswordMatch::First:
            return rt::string_or_text(first);
        case core::PasswordMatch::Second:
            return rt::string_or_text(second_pw);
        case core::PasswordMatch::None:
            break;
    }
    return none;
}

Value FULLWINSIZE() { return gui::make_dimension({core::ui().screen_width(), core::ui().screen_height()}); }

bool MYWINDOWSIZE(const Value& window) {
    if (!core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION()) || !window.is_object()) return true;
    gui::Size s = size_of(window);
    double sw =
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENWIDTH(), Value(800)).as_number("SCREENWIDTH");
    double sh = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT(), Value(600))
                    .as_number("SCREENHEIGHT");
    gui::Size scaled{static_cast<int>(s.width / 800.0 * sw), static_cast<int>(s.height / 600.0 * sh)};
    rt::assign(window, gui::msg::SIZE(), gui::make_dimension(scaled));
    return true;
}

std::string COLORSTRING(const Value& colour) {
    gui::ColorRef c = gui::to_colorref(colour);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03u%03u%03u", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
    return buf;
}

Value COLOROBJECT(const Value& text) {
    std::string t = rt::padr(text.is_string() ? text.string_value() : std::string_view(), 9);
    auto part = [&t](size_t at) { return std::atoi(t.substr(at, 3).c_str()); };
    return gui::make_color(gui::rgb(part(0), part(3), part(6)));
}

Value GETMAINMENU() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    Value menu = app.is_object() ? core::main_menu_setting(app) : Value();
    if (!menu.is_symbol()) return Value();
    rt::Ref<rt::Object> m = rt::try_create(menu.symbol_value());
    return m ? Value(m) : Value();
}

namespace core {

namespace {

void register_all() {
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("OPENIT", [](rt::Args a) {
        Value state;
        Value server = OPENIT(a[0], a[1], a[2], a[3], state);
        rt::store(a, 4, state);
        return server;
    });
    reg("CLOSEIT", [](rt::Args a) { return Value(CLOSEIT(a[0], a[1])); });
    reg("DBFINFO", [](rt::Args a) { return DBFINFO(a[0], a[1], a[2], a[3]); });
    reg("OPENBROWSER", [](rt::Args a) { return Value(OPENBROWSER(a)); });
    reg("FILLUSINGCOMPANY", [](rt::Args a) { return Value(FILLUSINGCOMPANY(a[0], a[1], a[2], a[3])); });
    reg("CHECKDIR", [](rt::Args a) { return Value(CHECKDIR(a[0], a[1], a[2])); });
    reg("FILEPATH", [](rt::Args a) { return Value(FILEPATH(a[0])); });
    reg("GETWINDIR", [](rt::Args) { return Value(GETWINDIR()); });
    reg("DOSEXEC", [](rt::Args a) { return Value(DOSEXEC(a)); });
    reg("CALCDISPLAY", [](rt::Args) { return Value(CALCDISPLAY()); });
    reg("WAITSECONDS", [](rt::Args a) { return Value(WAITSECONDS(a[0])); });
    reg("GETPWD", [](rt::Args a) { return Value(GETPWD(a[0], a[1], a[2], a[3])); });
    reg("FULLWINSIZE", [](rt::Args) { return FULLWINSIZE(); });
    reg("MYWINDOWSIZE", [](rt::Args a) { return Value(MYWINDOWSIZE(a[0])); });
    reg("COLORSTRING", [](rt::Args a) { return Value(COLORSTRING(a[0])); });
    reg("COLOROBJECT", [](rt::Args a) { return COLOROBJECT(a[0]); });
    reg("GETMAINMENU", [](rt::Args) { return GETMAINMENU(); });
}

}  // namespace

void register_helper_functions() {
    static std::once_flag once;
    std::call_once(once, register_all);
}

}  // namespace core
