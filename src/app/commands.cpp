/*
 * Runs the main window's commands by looking up classes and methods by symbol at run time, so the
 * opening forms answer TRUE and do nothing when the class is not carried. They share one path:
 * test the class, create the object with or without the main window as first argument, store it in
 * CALLCLASS if asked, then send it SHOW or a list of messages. The market-research commands are
 * lambdas added to the MAINWINDOW class object, and they go through the stockist code check before
 * open_command.
 */
#include "app/commands.h"

#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/register.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

Value open_command(rt::Object& main, rt::Symbol cls, std::vector<Value> create_args, std::vector<Value> show_args,
                   Keep keep, bool owner_first) {
    if (!rt::is_class(cls)) return Value(true);
    // The vector was taken by value, so putting the main window in front does not touch the
    // caller's arguments.
    if (owner_first) create_args.insert(create_args.begin(), Value(&main));
    Value w(rt::create(cls, rt::Args(create_args.data(), create_args.size())));
    // Stored before SHOW is sent, so CALLCLASS already refers to the new object while SHOW runs.
    // If main is not a MAINWINDOW the cast gives null and only the local w holds the object.
    if (keep == Keep::CallClass)
        if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = w;
    rt::send(w, gui::msg::SHOW(), rt::Args(show_args.data(), show_args.size()));
    return Value(true);
}

Value notice_command(const std::string& caption, const std::string& text) {
    util::ui().info_box(GOMAINWINDOW, caption, text);
    return Value();
}

Value sibling_command(rt::Object& main, rt::Symbol y) {
    if (!rt::is_method(main, y)) return Value(true);
    Value r = rt::send(main, y, {Value(&main)});
    // Only a logical FALSE counts as refusal. A sibling that answers NIL or a number still gives
    // TRUE.
    return Value(!(r.is_logical() && !r.logical_value()));
}

Value open_with_messages(rt::Object& main, rt::Symbol cls, std::vector<Value> create_args,
                         const std::vector<Message>& messages, Keep keep, bool owner_first, bool last_result) {
    // Wraps the ready list in a maker so that both overloads share one body. Capturing by
    // reference is enough because the maker is called before this function returns.
    return open_with_messages(
        main, cls, std::move(create_args), [&messages] { return messages; }, keep, owner_first, last_result);
}

Value open_with_messages(rt::Object& main, rt::Symbol cls, std::vector<Value> create_args,
                         const std::function<std::vector<Message>()>& make_messages, Keep keep, bool owner_first,
                         bool last_result) {
    if (!rt::is_class(cls)) return Value(true);
    if (owner_first) create_args.insert(create_args.begin(), Value(&main));
    Value w(rt::create(cls, rt::Args(create_args.data(), create_args.size())));
    if (keep == Keep::CallClass)
        if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = w;
    // Stays TRUE when there are no messages or only assignments. An assignment does not change it,
    // so last_result gives the answer of the last real send even if assignments follow.
    Value last(true);
    // The maker is called here, after creation and after CALLCLASS is set, so message arguments
    // can depend on both.
    for (const Message& m : make_messages()) {
        if (m.path.empty()) {
            last = rt::send(w, m.name, rt::Args(m.args.data(), m.args.size()));
            continue;
        }
        Value target = w;
        // Reads every name but the last. For {ODCBROWSER, SERVER, FILTER} it takes ODCBROWSER from
        // w, then SERVER from that, and FILTER is assigned on the result. A path of one name reads
        // nothing and assigns on w itself.
        for (size_t i = 0; i + 1 < m.path.size(); ++i) target = rt::access(target, m.path[i]);
        rt::assign(target, m.path.back(), m.args.empty() ? Value() : m.args.front());
    }
    return last_result ? last : Value(true);
}

Value open_return_command(rt::Symbol cls, std::vector<Value> create_args) {
    if (!rt::is_class(cls)) return Value(true);
    return Value(rt::create(cls, rt::Args(create_args.data(), create_args.size())));
}

Value tempclass_command(rt::Object& main, rt::Symbol op, std::vector<Value> args) {
    // An operation this program's command class lacks is like a class it
    // lacks: the command does nothing.
    const rt::Class* cls = rt::find_class(names::app::cls::TEMPCLASS());
    if (!cls || !cls->find_method(op)) return Value(true);
    Value obj(rt::create(names::app::cls::TEMPCLASS()));
    // A job sent by a synchronisation thread keeps its object to itself.
    if (auto* m = dynamic_cast<MAINWINDOW*>(&main); m && gui::model().on_window_thread()) m->CALLCLASS = obj;
    return rt::send(obj, op, rt::Args(args.data(), args.size()));
}

// Unlike sibling_command, this neither tests that main has the method nor passes its answer on.
Value sibling_call(rt::Object& main, rt::Symbol y, std::vector<Value> args) {
    rt::send(main, y, rt::Args(args.data(), args.size()));
    return Value(true);
}

Value setting_then_open(rt::Object& main, const Value& settings, rt::Symbol field, const Value& value, rt::Symbol cls,
                        std::vector<Value> create_args, const std::vector<Message>& messages, Keep keep) {
    // Written before the class is tested, so the setting changes even when cls is not carried and
    // nothing opens.
    rt::assign(settings, field, value);
    return open_with_messages(main, cls, std::move(create_args), messages, keep);
}

// FALSE when the APPID setting holds no object or the trimmed text is empty. The test is
// case-sensitive: "C1" passes, "c1" does not.
bool version_text_is_c() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (!app.is_object()) return false;
    const std::string v = rt::alltrim(core::version_text(app));
    return !v.empty() && v[0] == 'C';
}

// The box class is created without the is_class test of the opening forms, so it has to be one the
// program carries. The result of SHOW is itself the answer.
bool question_answer(rt::Symbol box, const std::string& caption, const std::string& question) {
    rt::Ref<rt::Object> b = rt::create(box, {GOMAINWINDOW, Value(caption), Value(question)});
    return rt::is_true(rt::send(*b, gui::msg::SHOW()));
}

// Works on the class object, not on one window, so the command belongs to the class. The first
// registration of a name wins and a later one is dropped silently, which makes the order of
// registration matter.
void add_main_command(rt::Symbol name, CommandFn fn) {
    auto* main_class = const_cast<rt::Class*>(&MAINWINDOW::static_class());
    if (main_class->find_method(name)) return;
    main_class->add_method(name, [fn = std::move(fn)](rt::Object& o, rt::Args a) { return fn(o, a); });
}

// With the code "AB" and a date in March 2026 the parts are "AB00", "03" and "6", giving
// "AB00036.Dbf"; "ABCDE" would be cut to "ABCD", and an unset code gives "0000". The day is not
// used, and years ten apart share a name.
std::string VRQFILENAME(const Value& date) {
    const Value* code = rt::dyn::find(names::transfer_windows::var::GCSTOCKIST());
    std::string c = code ? rt::alltrim(rt::string_or_empty(*code)) : std::string();
    c = c.size() >= 4 ? c.substr(0, 4) : c + std::string(4 - c.size(), '0');
    // A value that is not a date is taken as day number 0 instead of being refused.
    const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
    const std::string year = std::to_string(d.year);
    return c + (d.month < 10 ? "0" : "") + std::to_string(d.month) + year.substr(year.size() - 1) + ".Dbf";
}

void add_market_research_commands() {
    auto* main_class = const_cast<rt::Class*>(&MAINWINDOW::static_class());
    // The full products' windows: the stockist code first (asked for while
    // none is set), read when the command runs.
    main_class->add_method(names::app::command::VRQEXPORTMRPPTR(), [](rt::Object& o, rt::Args) {
        if (!transfer_windows::full_stockist_code_given(o, true)) return Value(true);
        const Value* code = rt::dyn::find(names::transfer_windows::var::GCSTOCKIST());
        // The code goes to SHOW, while creation receives just the main window through the default
        // owner_first. The empty string is used only when the variable does not exist.
        return open_command(o, names::transfer_windows::cls::VRQMRPPTREXPORT(), {}, {code ? *code : Value("")},
                            Keep::Local);
    });
    struct FullWindow {
        rt::Symbol command;
        rt::Symbol cls;
        bool owned;               // created with the main window as owner
        std::vector<Value> show;  // the main window first where `owned` is FALSE
        // Handed to full_stockist_code_given when the command runs; only the OBRIXEXPORTTXTSALES
        // row has it false.
        bool vrq;
    };
    const FullWindow windows[] = {
        {names::app::command::VIEWSALESTRANSFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("S"), Value("Sales Transaction File")},
         true},
        {names::app::command::VIEWSALESPRODFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("P"), Value("Sales Product File")},
         true},
        {names::app::command::VIEWSALESCUSTFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("C"), Value("Sales Customer File")},
         true},
        {names::app::command::VIEWPURCHTRANSFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("T"), Value("Purchase Transaction File")},
         true},
        {names::app::command::VIEWPURCHMASTERFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("D"), Value("Purchase Master File")},
         true},
        {names::app::command::VIEWMRPPTRFILE(),
         names::transfer_windows::cls::VIEWFILEWINDOW(),
         true,
         {Value("M"), Value("MRP/PTR Data File")},
         true},
        {names::app::command::TRANSFERSALESFILES(),
         names::transfer_windows::cls::TRANSFERFILESVRQ(),
         false,
         {Value(true), Value(false)},
         true},
        {names::app::command::TRANSFERPURCHFILES(),
         names::transfer_windows::cls::TRANSFERFILESVRQ(),
         false,
         {Value(false), Value(true)},
         true},
        {names::app::command::TRANSFERMRPPTRFILES(),
         names::transfer_windows::cls::TRANSFERFILESVRQ(),
         false,
         {Value(false), Value(false)},
         true},
        {names::app::command::VRQEXPORTSALESFILES(),
         names::transfer_windows::cls::VRQEXPORTFILES(),
         true,
         {Value(true)},
         true},
        {names::app::command::VRQEXPORTPURCHFILES(),
         names::transfer_windows::cls::VRQEXPORTFILES(),
         true,
         {Value(false)},
         true},
        {names::app::command::OBRIXEXPORTTXTSALES(),
         names::transfer_windows::cls::OBRIXEXPORTTXTSALES(),
         true,
         {Value(true)},
         false},
    };
    for (const FullWindow& w : windows) {
        // A command the class already has is kept and its row skipped.
        if (main_class->find_method(w.command)) continue;
        // The row is captured by value because the table is a local array, gone by the time a
        // command runs.
        main_class->add_method(w.command, [w](rt::Object& o, rt::Args) {
            if (!transfer_windows::full_stockist_code_given(o, w.vrq)) return Value(true);
            // A fresh copy for each run, so the main window put in front below does not pile up in
            // the stored row.
            std::vector<Value> show = w.show;
            // The main window is passed exactly once, at creation or at SHOW. TRANSFERSALESFILES
            // creates with no arguments and shows with the main window, TRUE, FALSE;
            // VIEWSALESTRANSFILE creates with the main window and shows with "S" and its title.
            if (!w.owned) show.insert(show.begin(), Value(&o));
            const Keep keep =
                w.cls == names::transfer_windows::cls::OBRIXEXPORTTXTSALES() ? Keep::CallClass : Keep::Local;
            return open_command(o, w.cls, {}, show, keep, w.owned);
        });
    }
    rt::register_function("VRQFILENAME", [](rt::Args a) { return Value(VRQFILENAME(a[0])); });
}

}  // namespace app
