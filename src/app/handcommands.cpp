#include "app/handcommands.h"

#include "accounts/windows/bank/bankreconcile.names.h"
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/names.absent.h"
#include "app/names.command.h"
#include "app/names.msg.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "mail/windows/names.msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.cls.h"
#include "settings/sysconst.names.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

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

// The common form of a state VAT form: made with the main window, FALSE and
// FALSE, kept in CALLCLASS, sent EXPOSE with the main window; EXPOSE's
// answer, TRUE without the form.
Value vat_form(rt::Object& main, rt::Symbol cls) {
    if (!rt::is_class(cls)) return Value(true);
    const Value form = open_kept(main, cls, {Value(&main), Value(false), Value(false)});
    return rt::send(form, gui::msg::EXPOSE(), {Value(&main)});
}

}  // namespace

Value VIHLIST(const Value& kind, const Value& owner) {
    if (!rt::is_class(names::app::absent::VIHBROWSER())) return Value();
    Value list(rt::create(names::app::absent::VIHBROWSER(), {owner, Value(), Value(), kind}));
    rt::assign(owner, names::mail_windows::msg::CALLCLASS(), list);
    return rt::send(rt::access(owner, names::mail_windows::msg::CALLCLASS()), gui::msg::SHOW());
}

void add_hand_commands() {
    // The reminder list of the working date, held for the command only; the
    // company's open shows the same list with TRUE as SETSCOPE's last
    // argument.
    add_main_command(names::app::command::TODAYREMAINDER(), [](rt::Object&, rt::Args) {
        if (!rt::is_class(names::app::absent::REMAINDERBROWSER())) return Value(true);
        const Value date = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
        rt::Ref<rt::Object> list = rt::create(names::app::absent::REMAINDERBROWSER(), {GOMAINWINDOW});
        rt::send(*list, gui::msg::SHOW(), {Value(0)});
        rt::send(*list, names::BANKRECONCILEBROWSER::Msg::SETSCOPE(),
                 {Value(d.day), Value(d.month), Value(d.year), Value(false)});
        return Value(true);
    });
    // The customer bill report: 3, then the command's three arguments, the
    // second by reference, so that what the report writes there reaches
    // the caller.
    add_main_command(names::app::command::CUAGBILLREP(), [](rt::Object& main, rt::Args a) {
        if (!rt::is_class(names::reports::cls::CUAGREP())) return Value(true);
        const Value report =
            open_kept(main, names::reports::cls::CUAGREP(), {Value(&main), Value(false), Value(false)});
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
    add_main_command(names::app::command::PDWISEHUBLD_TROUT(), [](rt::Object& main, rt::Args) {
        if (!rt::is_class(names::app::absent::PDWISEHUBLD())) return Value(true);
        const Value report =
            open_kept(main, names::app::absent::PDWISEHUBLD(), {Value(&main), Value(false), Value(false)});
        const std::string name = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TOINVNAME()));
        rt::send(
            report, gui::msg::EXPOSE(),
            {Value("O"), Value("Product wise " + (rt::alltrim(name).empty() ? std::string("Transfer Out") : name))});
        return Value(true);
    });
    // The mobile orders are downloaded (to their end) before their list
    // opens; without the list nothing is downloaded.
    add_main_command(names::app::command::ORDERFROMMOBILE(), [](rt::Object& main, rt::Args) {
        if (!rt::is_class(names::app::absent::OMBRELORDTOINVWIN())) return Value(true);
        rt::send(GOMAINWINDOW, names::app::msg::OMBRELDOWNLOADORDER(), {Value(false), Value("M")});
        const Value list = open_kept(main, names::app::absent::OMBRELORDTOINVWIN(),
                                     {Value(), Value(), Value(), Value(rt::Array{Value("M"), Value("")})});
        rt::send(list, gui::msg::SHOW());
        return Value(true);
    });
    // The sales invoice list of the company's kind: distribution ("D") or
    // wholesale (any other).
    add_main_command(names::app::command::SYSCONSTINVBROWSER(), [](rt::Object& main, rt::Args) {
        const bool distribution =
            rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MENUITEMS())) == "D";
        const rt::Symbol cls =
            distribution ? names::app::absent::DISTRIBUTIONBROWSER() : names::app::absent::WHOLESALEBROWSER();
        if (!rt::is_class(cls)) return Value(true);
        rt::send(open_kept(main, cls, {Value(&main)}), gui::msg::SHOW());
        return Value(true);
    });
    add_main_command(names::app::command::MRPLISTBROWSER(), [](rt::Object& main, rt::Args) {
        VIHLIST(Value("M"), Value(&main));
        return Value(true);
    });
    add_main_command(names::app::command::VATLISTBROWSER(), [](rt::Object& main, rt::Args) {
        VIHLIST(Value("V"), Value(&main));
        return Value(true);
    });
    namespace vat = names::app::absent;
    // The state forms that depend on the edition: the accounts edition's
    // form (its name ending in AC) or this edition's sibling command.
    struct Forward {
        rt::NameConstant command;
        rt::NameConstant ac_form;
        rt::NameConstant sibling;
    };
    for (const Forward& f :
         {Forward{&names::app::command::VATFORMHARLP3AC, &vat::VATFORMHARLP3AC, &names::app::command::VATFORMLP3},
          Forward{&names::app::command::VATFORMHARLP5AC, &vat::VATFORMHARLP5AC, &names::app::command::VATFORMHARLP5},
          Forward{&names::app::command::VATFORMHARLS7AC, &vat::VATFORMHARLS7AC, &names::app::command::VATFORMHARLS7},
          Forward{&names::app::command::VATFORMHARLS9AC, &vat::VATFORMHARLS9AC, &names::app::command::VATFORMHARLS9}}) {
        add_main_command(f.command(), [f](rt::Object& main, rt::Args) {
            if (!version_text_is_c()) return sibling_command(main, f.sibling());
            return vat_form(main, f.ac_form());
        });
    }
    // The forms whose class the edition chooses; VATFORM48 the other way
    // round.
    struct Choice {
        rt::NameConstant command;
        rt::NameConstant when_c;
        rt::NameConstant otherwise;
    };
    for (const Choice& c : {Choice{&names::app::command::VATFORMHARST38, &vat::VATFORMHARST38AC, &vat::VATFORMHARST38},
                            Choice{&names::app::command::VATFORM50, &vat::VATFORM50AC, &vat::VATFORM50},
                            Choice{&names::app::command::ANNEXURESUP24, &vat::ANNEXURESUP24AC, &vat::ANNEXURESUP24},
                            Choice{&names::app::command::VATFORM48, &vat::VATFORM48, &vat::VATFORM48AC}}) {
        add_main_command(c.command(), [c](rt::Object& main, rt::Args) {
            return vat_form(main, (version_text_is_c() ? c.when_c : c.otherwise)());
        });
    }
    // Bihar's DXI: a new one made, or the list of those made.
    struct Dxi {
        rt::NameConstant command;
        bool purchase;
    };
    for (const Dxi& d : {Dxi{&names::app::command::VATFORMBIHARDXIPURCHASE, true},
                         Dxi{&names::app::command::VATFORMBIHARDXI, false}}) {
        add_main_command(d.command(), [d](rt::Object& main, rt::Args) {
            // Neither the new DXI nor its list is part of this edition: no
            // question whose answer would lead nowhere, but the plain word.
            if (!rt::is_class(names::app::absent::VATFORMBIHARDXI()) && !rt::is_class(names::app::absent::DXIBROWSER())) {
                util::ui().info_box(Value(&main), "Generate New DXI",
                                    std::string(d.purchase ? "The Bihar purchase DXI" : "The Bihar DXI") +
                                        " (a new DXI and the list of those made) is not part of this edition of the "
                                        "program.");
                return Value(true);
            }
            if (question_answer(names::ui_dialogs::cls::TBYESNOBOX(), "Generate New DXI", "Generate New DXI ?")) {
                if (!rt::is_class(names::app::absent::VATFORMBIHARDXI())) return Value(true);
                const Value form =
                    open_kept(main, names::app::absent::VATFORMBIHARDXI(), {Value(&main), Value(false), Value(false)});
                rt::send(form, gui::msg::EXPOSE(), {Value(d.purchase), Value(false)});
                return Value(true);
            }
            if (!rt::is_class(names::app::absent::DXIBROWSER())) return Value(true);
            const Value list = open_kept(main, names::app::absent::DXIBROWSER(),
                                         {Value(&main), Value(), Value(), Value(d.purchase ? "P" : "S")});
            rt::send(list, gui::msg::SHOW());
            return Value(true);
        });
    }
    rt::register_function("VIHLIST", [](rt::Args a) { return VIHLIST(a[0], a[1]); });
}

}  // namespace app
