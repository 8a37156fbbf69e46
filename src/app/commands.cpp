#include "app/commands.h"

#include "app/mainwindow.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

Value open_command(rt::Object& main, rt::Symbol cls, std::vector<Value> create_args, std::vector<Value> show_args,
                   Keep keep, bool owner_first) {
    if (!rt::is_class(cls)) return Value(true);
    if (owner_first) create_args.insert(create_args.begin(), Value(&main));
    Value w(rt::create(cls, rt::Args(create_args.data(), create_args.size())));
    if (keep == Keep::CallClass)
        if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = w;
    rt::send(w, "SHOW"_sym, rt::Args(show_args.data(), show_args.size()));
    return Value(true);
}

Value notice_command(const std::string& caption, const std::string& text) {
    util::ui().info_box(GOMAINWINDOW, caption, text);
    return Value();
}

Value sibling_command(rt::Object& main, rt::Symbol y) {
    if (!rt::is_method(main, y)) return Value(true);
    Value r = rt::send(main, y, {Value(&main)});
    return Value(!(r.is_logical() && !r.logical_value()));
}

std::string VRQFILENAME(const Value& date) {
    const Value* code = rt::dyn::find("GCSTOCKIST"_sym);
    std::string c = code ? rt::alltrim(rt::string_or_empty(*code)) : std::string();
    c = c.size() >= 4 ? c.substr(0, 4) : c + std::string(4 - c.size(), '0');
    const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
    const std::string year = std::to_string(d.year);
    return c + (d.month < 10 ? "0" : "") + std::to_string(d.month) + year.substr(year.size() - 1) + ".Dbf";
}

void add_market_research_commands() {
    struct Command {
        const char* name;
        const char* cls;
        bool owner;  // the main window as the first creation argument
        std::vector<Value> show;
        Keep keep;
    };
    auto* main_class = const_cast<rt::Class*>(&MAINWINDOW::static_class());
    // A command another area has given the main window stays as it is.
    auto add = [main_class](Command c) {
        if (main_class->find_method(rt::Symbol(c.name))) return;
        main_class->add_method(rt::Symbol(c.name), [c](rt::Object& o, rt::Args) {
            std::vector<Value> show = c.show;
            for (Value& v : show)
                if (v.is_symbol() && v.symbol_value() == "MAINWINDOW"_sym) v = Value(&o);
            return open_command(o, rt::Symbol(c.cls), {}, show, c.keep, c.owner);
        });
    };
    const Value self = Value("MAINWINDOW"_sym);  // stands for the main window in SHOW's arguments
    add({"VIEWSALESTRANSFILE", "VIEWFILEWINDOW", true, {Value("S"), Value("Sales Transaction File")}, Keep::Local});
    add({"VIEWSALESPRODFILE", "VIEWFILEWINDOW", true, {Value("P"), Value("Sales Product File")}, Keep::Local});
    add({"VIEWSALESCUSTFILE", "VIEWFILEWINDOW", true, {Value("C"), Value("Sales Customer File")}, Keep::Local});
    add({"VIEWPURCHTRANSFILE", "VIEWFILEWINDOW", true, {Value("T"), Value("Purchase Transaction File")}, Keep::Local});
    add({"VIEWPURCHMASTERFILE", "VIEWFILEWINDOW", true, {Value("D"), Value("Purchase Master File")}, Keep::Local});
    add({"VIEWMRPPTRFILE", "VIEWFILEWINDOW", true, {Value("M"), Value("MRP/PTR Data File")}, Keep::Local});
    add({"TRANSFERSALESFILES", "TRANSFERFILESVRQ", false, {self, Value(true), Value(false)}, Keep::Local});
    add({"TRANSFERPURCHFILES", "TRANSFERFILESVRQ", false, {self, Value(false), Value(true)}, Keep::Local});
    add({"TRANSFERMRPPTRFILES", "TRANSFERFILESVRQ", false, {self, Value(false), Value(false)}, Keep::Local});
    add({"VRQEXPORTSALESFILES", "VRQEXPORTFILES", true, {Value(true)}, Keep::Local});
    add({"VRQEXPORTPURCHFILES", "VRQEXPORTFILES", true, {Value(false)}, Keep::Local});
    add({"OBRIXEXPORTTXTSALES", "OBRIXEXPORTTXTSALES", true, {Value(true)}, Keep::CallClass});
    add({"VIEWOBRIXRURALFILES", "VIEWOBRIXRURALFILES", true, {}, Keep::CallClass});
    add({"EXPORTCSV", "EXPORTCSV", true, {}, Keep::CallClass});
    add({"EXPORTINVCSV", "EXPORTINV", true, {}, Keep::CallClass});
    // The stockist code is read when the command runs.
    main_class->add_method("VRQEXPORTMRPPTR"_sym, [](rt::Object& o, rt::Args) {
        const Value* code = rt::dyn::find("GCSTOCKIST"_sym);
        return open_command(o, "VRQMRPPTREXPORT"_sym, {}, {code ? *code : Value("")}, Keep::Local);
    });
    rt::register_function("VRQFILENAME", [](rt::Args a) { return Value(VRQFILENAME(a[0])); });
}

}  // namespace app
