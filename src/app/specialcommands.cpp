#include "app/specialcommands.h"

#include "app/commands.h"
#include "app/mainwindow.h"
#include "core/context.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace app {

namespace {

// A new object of cls made with the arguments and kept in the main
// window's CALLCLASS.
Value open_kept(rt::Object& main, rt::Symbol cls, std::vector<Value> args) {
    Value w(rt::create(cls, rt::Args(args.data(), args.size())));
    if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = w;
    return w;
}

}  // namespace

Value VIHLIST(const Value& kind, const Value& owner) {
    if (!rt::is_class("VIHBROWSER"_sym)) return Value();
    Value list(rt::create("VIHBROWSER"_sym, {owner, Value(), Value(), kind}));
    rt::assign(owner, "CALLCLASS"_sym, list);
    return rt::send(rt::access(owner, "CALLCLASS"_sym), gui::msg::SHOW());
}

void add_special_commands() {
    // The reminder list of the working date, held for the command only; the
    // company's open shows the same list with TRUE as SETSCOPE's last
    // argument.
    add_main_command("TODAYREMAINDER"_sym, [](rt::Object&, rt::Args) {
        if (!rt::is_class("REMAINDERBROWSER"_sym)) return Value(true);
        const Value date = core::setting(GOGLOBALCONST, "CURRENTDATE"_sym);
        const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
        rt::Ref<rt::Object> list = rt::create("REMAINDERBROWSER"_sym, {GOMAINWINDOW});
        rt::send(*list, gui::msg::SHOW(), {Value(0)});
        rt::send(*list, "SETSCOPE"_sym, {Value(d.day), Value(d.month), Value(d.year), Value(false)});
        return Value(true);
    });
    // The customer bill report: 3, then the command's three arguments, the
    // second by reference, so that what the report writes there reaches
    // the caller.
    add_main_command("CUAGBILLREP"_sym, [](rt::Object& main, rt::Args a) {
        if (!rt::is_class("CUAGREP"_sym)) return Value(true);
        const Value report = open_kept(main, "CUAGREP"_sym, {Value(&main), Value(false), Value(false)});
        std::vector<Value> slots{Value(3), a[0], a[1], a[2]};
        Value r;
        {
            rt::ByRefCall call(slots, {2});
            r = rt::send(report, gui::msg::EXPOSE(), call.args());
        }
        rt::store(a, 1, slots[2]);
        return r;
    });
    // The transfers out, under the name the company gives its transfer
    // documents when it gives one.
    add_main_command("PDWISEHUBLD_TROUT"_sym, [](rt::Object& main, rt::Args) {
        if (!rt::is_class("PDWISEHUBLD"_sym)) return Value(true);
        const Value report = open_kept(main, "PDWISEHUBLD"_sym, {Value(&main), Value(false), Value(false)});
        const std::string name = rt::string_or_empty(core::setting(GOSYSCONST, "TOINVNAME"_sym));
        rt::send(
            report, gui::msg::EXPOSE(),
            {Value("O"), Value("Product wise " + (rt::alltrim(name).empty() ? std::string("Transfer Out") : name))});
        return Value(true);
    });
    // The mobile orders are downloaded (to their end) before their list
    // opens; without the list nothing is downloaded.
    add_main_command("ORDERFROMMOBILE"_sym, [](rt::Object& main, rt::Args) {
        if (!rt::is_class("OMBRELORDTOINVWIN"_sym)) return Value(true);
        rt::send(GOMAINWINDOW, "OMBRELDOWNLOADORDER"_sym, {Value(false), Value("M")});
        const Value list = open_kept(main, "OMBRELORDTOINVWIN"_sym,
                                     {Value(), Value(), Value(), Value(rt::Array{Value("M"), Value("")})});
        rt::send(list, gui::msg::SHOW());
        return Value(true);
    });
    // The sales invoice list of the company's kind: distribution ("D") or
    // wholesale (any other).
    add_main_command("SYSCONSTINVBROWSER"_sym, [](rt::Object& main, rt::Args) {
        const bool distribution = rt::string_or_empty(core::setting(GOSYSCONST, "MENUITEMS"_sym)) == "D";
        const rt::Symbol cls = distribution ? "DISTRIBUTIONBROWSER"_sym : "WHOLESALEBROWSER"_sym;
        if (!rt::is_class(cls)) return Value(true);
        rt::send(open_kept(main, cls, {Value(&main)}), gui::msg::SHOW());
        return Value(true);
    });
    add_main_command("MRPLISTBROWSER"_sym, [](rt::Object& main, rt::Args) {
        VIHLIST(Value("M"), Value(&main));
        return Value(true);
    });
    add_main_command("VATLISTBROWSER"_sym, [](rt::Object& main, rt::Args) {
        VIHLIST(Value("V"), Value(&main));
        return Value(true);
    });
    rt::register_function("VIHLIST", [](rt::Args a) { return VIHLIST(a[0], a[1]); });
}

}  // namespace app
