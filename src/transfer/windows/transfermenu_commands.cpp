// The main window's transfer commands: the first-level items record the
// current transfer and install its second menu (or open a retail window);
// the second-menu items open the export, view and transfer windows of the
// current transfer. Windows of other parts of the program are reached by
// class name: a class that is not there makes its item do nothing.
#include <string>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/hestrel.names.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/names.menu.h"
#include "transfer/windows/names.msg.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/register.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// Asks for the stockist code, offering the last one; "" when none is given.
// A code for the VRQ files (`vrq`) that they cannot carry as it is
// (stockist_code_problem) is refused with the rule and asked for again,
// the refused code offered for correction.
std::string ask_stockist_code(rt::Object& main, bool vrq = false) {
    // Without an input box class the answer is the same as a cancelled entry, so the calling
    // command stops without changing anything.
    if (!rt::is_class(::names::ui_dialogs::cls::INPUTBOX())) return std::string();
    std::string offered = rt::alltrim(stockist_code());
    // The loop ends on an accepted code or on an empty one. With vrq false nothing is ever
    // refused, so the first answer is final.
    for (;;) {
        // A fresh box is created for each round, with the value of offered at that time.
        rt::Ref<rt::Object> box = rt::create(::names::ui_dialogs::cls::INPUTBOX(), {Value(&main)});
        Value code = rt::send(
            *box, gui::msg::SHOW(),
            {Value(), Value("Enter Stockist Code"), DBFSERVER::spec(::names::core::cls::CHARACTERFS(), {rt::Value(15)}),
             Value(offered), Value(true), Value("Stockist Code")});
        // An answer of blanks trims to an empty string and so counts as giving no code.
        const std::string typed = rt::alltrim(rt::string_or_empty(code));
        // An empty entry skips the check on purpose: it means the user gave up, and refusing it
        // would leave no way out of the loop.
        const std::string problem = vrq && !typed.empty() ? stockist_code_problem(typed) : std::string();
        if (problem.empty()) return typed;
        util::error_box(problem);
        offered = typed;
    }
}

// The package letter of the main window's current menu ("" when it keeps none).
Value menu_package(rt::Object& main) {
    // The menu is read from the main window at the time of the command, so the package is that of
    // the menu now installed. The access is tested first because some menus, such as
    // VRQMRPPTRBRASKMAINMENUSEP, have no MPACKAGE.
    Value menu = rt::access(Value(&main), gui::msg::MENU());
    if (menu.is_object() &&
        rt::is_access(*menu.object_value(), names::transfer::HESTRELEXPORTTXTMASTER::Msg::MPACKAGE()))
        return rt::access(menu, names::transfer::HESTRELEXPORTTXTMASTER::Msg::MPACKAGE());
    return Value("");
}

// Reads the stored code afresh on each call. Handlers that have just asked for a code must store
// it before they call this.
Value code_value() { return Value(stockist_code()); }

// A window of a class by name, created with the arguments and sent SHOW;
// nothing when the class is not there.
void open_window(rt::Symbol cls, rt::Args create_args, rt::Args show_args) {
    // The test comes before creation because the class may belong to a part of the program that is
    // not present. The caller gets no result and cannot tell whether a window was opened.
    if (!rt::is_class(cls)) return;
    // The reference keeps the window alive while SHOW is sent; an empty result of creation skips
    // the call.
    rt::Ref<rt::Object> w = rt::create(cls, create_args);
    if (w) rt::send(*w, gui::msg::SHOW(), show_args);
}

// A first-level transfer command: the stockist code, then the flags, then
// what the command does.
template <class Then>
Value transfer_command(rt::Object& main, bool sale, bool purchase, bool vrq, Then then) {
    // Asking comes first, so giving up returns false with the previous code, flags and menu all
    // untouched.
    std::string code = ask_stockist_code(main, vrq);
    if (code.empty()) return Value(false);
    // Code and flags are stored before then() runs, because what it creates may read them:
    // retail_command, for one, picks up the new code through code_value().
    set_stockist_code(code);
    set_transfer(sale, purchase);
    then();
    return Value(true);
}

// The arguments go to the new menu's INIT, which takes them as owner and package. Assigning
// through the runtime name MENU makes it the window's current menu, the one menu_package looks at
// afterwards.
void install_menu(rt::Object& main, rt::Symbol cls, rt::Args args) {
    rt::Ref<rt::Object> menu = rt::create(cls, args);
    rt::assign(Value(&main), gui::msg::MENU(), Value(menu));
}

using Fn = Value (*)(rt::Object&, rt::Args);

// An item of the menus (or a command of the main window) and its handler.
struct Command {
    // The name is called, as in cmd.name(), to get the symbol. Handlers are plain function
    // pointers, so the lambdas in the tables may capture nothing and the tables can be constexpr.
    rt::NameConstant name;
    Fn fn;
};

// The VRQ files' commands check the code for them; the Hestrel menu takes
// the code its own files carry.
Value menu_command(rt::Object& m, bool sale, bool purchase, rt::Symbol cls, const char* package, bool vrq = true) {
    // Capturing by reference is sound here because transfer_command runs the lambda before it
    // returns. For SETMENUFORSALESSEP the sale flag is true, the purchase flag false, and
    // VRQSALEMAINMENUSEP is created with the main window and "U". A null package leaves the second
    // argument out altogether, as the Brask MRP/PTR menu takes the owner alone.
    return transfer_command(m, sale, purchase, vrq, [&] {
        Value owner(&m);
        if (package)
            install_menu(m, cls, {owner, Value(package)});
        else
            install_menu(m, cls, {owner});
    });
}

// Nil and false mean different things in extra_flag. Nil marks a VRQ window: the code is checked
// and passed by itself. False or true marks an OBRIX window: the code is not checked and goes as
// an array with the flag, for example {code, false} for the plain export.
Value retail_command(rt::Object& m, bool sale, bool purchase, rt::Symbol cls, const Value& extra_flag) {
    // The retail OBRIX window (its extra flag) writes OBRIX files.
    return transfer_command(m, sale, purchase, extra_flag.is_nil(), [&] {
        // This runs inside the lambda, after the new code has been stored; built outside it, the
        // argument would hold the previous code.
        Value arg = extra_flag.is_nil() ? code_value() : Value(rt::Array({code_value(), extra_flag}));
        open_window(cls, {Value(&m), arg}, {Value(3)});
    });
}

// rural and package are passed on to the window's SHOW, so the four OBRIX export commands of the
// first-level menus share this function and one window class.
Value obrix_command(rt::Object& m, bool rural, const char* package) {
    // The OBRIX export asks for the code as the transfers do; the flags stay.
    std::string code = ask_stockist_code(m);
    // The check is on the entry only, made without the VRQ rule since vrq is left at its default
    // of false.
    if (code.empty()) return Value(false);
    set_stockist_code(code);
    open_window(::names::transfer_windows::cls::OBRIXEXPORTTXTSALESSEP(), {Value(&m)}, {Value(rural), Value(package)});
    return Value(true);
}

// Asks for no code: it shows the files of the code stored by the first-level command that
// installed the menu. The letter tells the window which file is meant, such as "S" for sales
// transactions or "M" for MRP/PTR data.
Value view_command(rt::Object& m, const char* letter, const char* caption, const Value& package) {
    open_window(::names::transfer_windows::cls::VIEWFILEWINDOWSEP(), {Value(&m)},
                {Value(letter), Value(caption), Value(""), code_value(), package});
    // The result is true whether or not the window class was found; here it does not report that a
    // window opened.
    return Value(true);
}

// Neither flag set means the MRP/PTR files, as in the first-level commands. The main window goes
// to SHOW as its first argument and creation gets none, unlike the other windows opened here.
Value transfer_files(rt::Object& m, bool sale, bool purchase, const Value& package) {
    open_window(::names::transfer_windows::cls::TRANSFERFILESSEP(), {},
                {Value(&m), Value(sale), Value(purchase), Value(""), code_value(), package});
    return Value(true);
}

// clang-format off
constexpr Command kCommands[] = {
    {::names::transfer_windows::menu::SETMENUFORSALESSEP, [](rt::Object& m, rt::Args) { return menu_command(m, true, false, ::names::transfer_windows::cls::VRQSALEMAINMENUSEP(), "U"); }},
    {::names::transfer_windows::menu::SETMENUFORPURCHASESEP, [](rt::Object& m, rt::Args) { return menu_command(m, false, true, ::names::transfer_windows::cls::VRQPURCHASEMAINMENUSEP(), "U"); }},
    {::names::transfer_windows::menu::SETMENUFORMRPPTRSEP, [](rt::Object& m, rt::Args) { return menu_command(m, false, false, ::names::transfer_windows::cls::VRQMRPPTRMAINMENUSEP(), "U"); }},
    {::names::transfer_windows::menu::SETMENUFORSALESBRASKSEP, [](rt::Object& m, rt::Args) { return menu_command(m, true, false, ::names::transfer_windows::cls::VRQSALEMAINMENUSEP(), "C"); }},
    {::names::transfer_windows::menu::SETMENUFORMRPPTRBRASKSEP, [](rt::Object& m, rt::Args) { return menu_command(m, false, false, ::names::transfer_windows::cls::VRQMRPPTRBRASKMAINMENUSEP(), nullptr); }},
    {::names::transfer_windows::menu::SETMENUFORRETAIL, [](rt::Object& m, rt::Args) { return retail_command(m, true, false, ::names::transfer_windows::cls::VRQLARKSPINDLE(), Value()); }},
    {::names::transfer_windows::menu::SETMENUFORRETAILPURCHASE, [](rt::Object& m, rt::Args) { return retail_command(m, false, true, ::names::transfer_windows::cls::VRQLARKSPINDLEPURCHASE(), Value()); }},
    {::names::transfer_windows::menu::SETMENUFORRETAILMRPPTR, [](rt::Object& m, rt::Args) { return retail_command(m, false, false, ::names::transfer_windows::cls::VRQLARKSPINDLEMRPPTR(), Value()); }},
    {::names::transfer_windows::menu::SETMENUFORRETAILOBRIX, [](rt::Object& m, rt::Args) { return retail_command(m, true, false, ::names::transfer_windows::cls::OBRIXLARKSPINDLE(), Value(false)); }},
    {::names::transfer_windows::menu::SETMENUFORRETAILOBRIXRURAL, [](rt::Object& m, rt::Args) { return retail_command(m, true, false, ::names::transfer_windows::cls::OBRIXLARKSPINDLE(), Value(true)); }},
    {::names::transfer_windows::menu::OBRIXEXPORTSALESSEP, [](rt::Object& m, rt::Args) { return obrix_command(m, false, "U"); }},
    {::names::transfer_windows::menu::OBRIXEXPORTRURALSEP, [](rt::Object& m, rt::Args) { return obrix_command(m, true, "U"); }},
    {::names::transfer_windows::menu::OBRIXEXPORTSALESBRASKSEP, [](rt::Object& m, rt::Args) { return obrix_command(m, false, "C"); }},
    {::names::transfer_windows::menu::OBRIXEXPORTRURALBRASKSEP, [](rt::Object& m, rt::Args) { return obrix_command(m, true, "C"); }},
    {::names::transfer_windows::menu::VRQEXPORTSALESFILESSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::VRQEXPORTFILESSEP(), {Value(&m)}, {Value(true), menu_package(m)}); return Value(true); }},
    {::names::transfer_windows::menu::VRQEXPORTPURCHFILESSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::VRQEXPORTFILESSEP(), {Value(&m)}, {Value(false), Value("U")}); return Value(true); }},
    {::names::transfer_windows::menu::VRQEXPORTMRPPTRSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::VRQMRPPTREXPORTSEP(), {Value(&m)}, {code_value(), Value("U")}); return Value(true); }},
    {::names::transfer_windows::menu::VRQEXPORTMRPPTRBRASKSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::VRQMRPPTREXPORTSEP(), {Value(&m)}, {code_value(), Value("C")}); return Value(true); }},
    {::names::transfer_windows::menu::VIEWSALESTRANSFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "S", "Sales Transaction File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWSALESPRODFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "P", "Sales Product File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWSALESCUSTFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "C", "Sales Customer File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWPURCHTRANSFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "T", "Purchase Transaction File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWPURCHMASTERFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "D", "Purchase Master File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWMRPPTRFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "M", "MRP/PTR Data File", menu_package(m)); }},
    {::names::transfer_windows::menu::VIEWMRPPTRBRASKFILESEP, [](rt::Object& m, rt::Args) { return view_command(m, "M", "MRP/PTR Data File", Value("C")); }},
    {::names::transfer_windows::menu::TRANSFERSALESFILESSEP, [](rt::Object& m, rt::Args) { return transfer_files(m, true, false, menu_package(m)); }},
    {::names::transfer_windows::menu::TRANSFERPURCHFILESSEP, [](rt::Object& m, rt::Args) { return transfer_files(m, false, true, menu_package(m)); }},
    {::names::transfer_windows::menu::TRANSFERMRPPTRFILESSEP, [](rt::Object& m, rt::Args) { return transfer_files(m, false, false, menu_package(m)); }},
    {::names::transfer_windows::menu::TRANSFERMRPPTRBRASKFILESSEP, [](rt::Object& m, rt::Args) { return transfer_files(m, false, false, Value("C")); }},
    {::names::transfer_windows::msg::OBRIXEXPORTTXTSALESSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::OBRIXEXPORTTXTSALESSEP(), {Value(&m)}, {Value(true), Value("U")}); return Value(true); }},
    {::names::transfer_windows::msg::OBRIXEXPORTTXTSALESBRASK, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::OBRIXEXPORTTXTSALESSEP(), {Value(&m)}, {Value(true), Value("C")}); return Value(true); }},
    {::names::transfer_windows::msg::OBRIXEXPORTTXTSALESRETAIL, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::OBRIXEXPORTTXTSALESSEP(), {Value(&m)}, {Value(true), Value("R")}); return Value(true); }},
    {::names::transfer_windows::menu::SETMENUFORHESTRELSALE, [](rt::Object& m, rt::Args) { return menu_command(m, false, false, ::names::transfer_windows::cls::HESTRELSALEMAINMENU(), "U", false); }},
    {::names::transfer_windows::menu::HESTRELEXPORTTXTMASTER, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::HESTRELEXPORTTXTMASTER(), {Value(&m)}, {Value(false), Value("U")}); return Value(true); }},
    {::names::transfer_windows::menu::HESTRELEXPORTTXTSALES, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::HESTRELEXPORTTXTSALES(), {Value(&m)}, {Value("U"), Value(false)}); return Value(true); }},
    {::names::transfer_windows::menu::HESTRELEXPORTTXTSCHEME, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::HESTRELEXPORTTXTSALES(), {Value(&m)}, {Value("U"), Value(true)}); return Value(true); }},
    {::names::transfer_windows::menu::VIEWOBRIXRURALFILESSEP, [](rt::Object& m, rt::Args) { open_window(::names::transfer_windows::cls::VIEWOBRIXRURALFILESSEP(), {Value(&m)}, {}); return Value(true); }},
    {::names::transfer_windows::msg::VRQFILENAMESEP, [](rt::Object&, rt::Args a) { return Value(VRQFILENAMESEP(a.size() ? a[0] : Value())); }},
};
// clang-format on

// The full products' VRQ commands: the stockist code GCSTOCKIST first
// (transfer_windows::full_stockist_code_given), which their windows take
// themselves.
Value full_code() {
    // find gives null when the variable has not been created yet, so it is tested before use. The
    // value is returned as stored, without trimming.
    const Value* code = rt::dyn::find(::names::transfer_windows::var::GCSTOCKIST());
    return code ? *code : Value("");
}

// This is more than a test: when GCSTOCKIST is missing or blank it asks the user and stores the
// answer. It has to run before the window is opened.
bool code_given(rt::Object& m) { return transfer_windows::full_stockist_code_given(m, true); }

// The SHOW arguments are just letter and caption, as this window finds the code itself, whereas
// view_command passes code and package along.
Value full_view(rt::Object& m, const char* letter, const char* caption) {
    if (code_given(m))
        open_window(::names::transfer_windows::cls::VIEWFILEWINDOW(), {Value(&m)}, {Value(letter), Value(caption)});
    // True is returned even when the user gave no code and nothing was opened, unlike
    // transfer_command, which returns false in that case.
    return Value(true);
}

// The flags follow the same scheme as in transfer_files: sale, purchase, or neither for MRP/PTR.
// They go straight to the window, and set_transfer is not called.
Value full_transfer(rt::Object& m, bool sale, bool purchase) {
    if (code_given(m))
        open_window(::names::transfer_windows::cls::TRANSFERFILESVRQ(), {}, {Value(&m), Value(sale), Value(purchase)});
    return Value(true);
}

// clang-format off
constexpr Command kFullCommands[] = {
    {::names::transfer_windows::msg::VRQEXPORTSALESFILES, [](rt::Object& m, rt::Args) { if (code_given(m)) open_window(::names::transfer_windows::cls::VRQEXPORTFILES(), {Value(&m)}, {Value(true)}); return Value(true); }},
    {::names::transfer_windows::msg::VRQEXPORTPURCHFILES, [](rt::Object& m, rt::Args) { if (code_given(m)) open_window(::names::transfer_windows::cls::VRQEXPORTFILES(), {Value(&m)}, {Value(false)}); return Value(true); }},
    {::names::transfer_windows::msg::VRQEXPORTMRPPTR, [](rt::Object& m, rt::Args) { if (code_given(m)) open_window(::names::transfer_windows::cls::VRQMRPPTREXPORT(), {Value(&m)}, {full_code()}); return Value(true); }},
    {::names::transfer_windows::msg::TRANSFERSALESFILES, [](rt::Object& m, rt::Args) { return full_transfer(m, true, false); }},
    {::names::transfer_windows::msg::TRANSFERPURCHFILES, [](rt::Object& m, rt::Args) { return full_transfer(m, false, true); }},
    {::names::transfer_windows::msg::TRANSFERMRPPTRFILES, [](rt::Object& m, rt::Args) { return full_transfer(m, false, false); }},
    {::names::transfer_windows::msg::VIEWSALESTRANSFILE, [](rt::Object& m, rt::Args) { return full_view(m, "S", "Sales Transaction File"); }},
    {::names::transfer_windows::msg::VIEWSALESPRODFILE, [](rt::Object& m, rt::Args) { return full_view(m, "P", "Sales Product File"); }},
    {::names::transfer_windows::msg::VIEWSALESCUSTFILE, [](rt::Object& m, rt::Args) { return full_view(m, "C", "Sales Customer File"); }},
    {::names::transfer_windows::msg::VIEWPURCHTRANSFILE, [](rt::Object& m, rt::Args) { return full_view(m, "T", "Purchase Transaction File"); }},
    {::names::transfer_windows::msg::VIEWPURCHMASTERFILE, [](rt::Object& m, rt::Args) { return full_view(m, "D", "Purchase Master File"); }},
    {::names::transfer_windows::msg::VIEWMRPPTRFILE, [](rt::Object& m, rt::Args) { return full_view(m, "M", "MRP/PTR Data File"); }},
};
// clang-format on

}  // namespace

}  // namespace transfer

namespace transfer_windows {

using namespace transfer;

// Asks at most once while the variable holds a code: the first command that needs it prompts, and
// later ones pass at the first test. vrq matters only when a code is typed in, since a value
// already present is accepted without the check.
bool full_stockist_code_given(rt::Object& main, bool vrq) {
    const Value* code = rt::dyn::find(::names::transfer_windows::var::GCSTOCKIST());
    // A value of blanks counts as missing, so "   " leads to the question just as an undefined
    // variable does.
    if (code && !rt::alltrim(rt::string_or_empty(*code)).empty()) return true;
    const std::string typed = ask_stockist_code(main, vrq);
    // On an empty answer the variable is left as it was, and the next command asks again.
    if (typed.empty()) return false;
    // Made public so that it outlives this call: full_code and the next call of this function find
    // it by name.
    rt::dyn::set_public(::names::transfer_windows::var::GCSTOCKIST(), Value(typed));
    return true;
}

// Call this with the main window's class to make the menu items work: an item sends its command
// symbol to that window, and the methods added here answer it. The handlers receive the window
// itself as their first argument.
void add_main_window_commands(const rt::Class& main_window) {
    // Adding methods changes the class in place, though it is handed over as const; the effect is
    // on the class itself and thus on all its windows, not on a copy.
    rt::Class& c = const_cast<rt::Class&>(main_window);
    for (const Command& cmd : kCommands) {
        // Copied out so that the lambda holds the function pointer by value and keeps no reference
        // to the loop variable.
        Fn fn = cmd.fn;
        // These names are added without asking whether the class has them, unlike the two groups
        // below, where an existing method is kept.
        c.add_method(cmd.name(), [fn](rt::Object& o, rt::Args a) { return fn(o, a); });
    }
    // The main window's own commands of these names take precedence.
    for (const Command& cmd : kFullCommands) {
        // A command the class already answers is skipped, so the handler here serves as a
        // fallback. The order matters: the test sees the methods that were added before this
        // point.
        if (c.find_method(cmd.name())) continue;
        Fn fn = cmd.fn;
        c.add_method(cmd.name(), [fn](rt::Object& o, rt::Args a) { return fn(o, a); });
    }
    // The e-mail command of this edition sends nothing; the mail window's
    // own command takes precedence when the main window has one. The box
    // says where the month's files are mailed from.
    if (!c.find_method(::names::transfer_windows::msg::EMAILWIN()))
        c.add_method(::names::transfer_windows::msg::EMAILWIN(), [](rt::Object& o, rt::Args) {
            // The "Send E-Mail" row of the second menus arrives here through its command EMAILWIN.
            // The box is given the window that received the command as its owner.
            util::ui().info_box(Value(&o), "",
                                "E-Mail Facility is not Available in this Version\r\n"
                                "The month's files are mailed from their transfer window, to the drive "
                                "E-Mail.");
            // True marks the command as handled, even though no mail was sent.
            return Value(true);
        });
}

}  // namespace transfer_windows
