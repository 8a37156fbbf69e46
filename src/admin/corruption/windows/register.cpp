/*
 * Wires the corruption tools' windows into the program by class and method name. register_classes
 * sets everything up once and hands run_reposting to the corruption code, which can then start a
 * reposting window through that hook. add_handler_commands calls it first, then gives the class it
 * is passed methods that create a window by name and send it SHOW.
 */
#include "admin/corruption/windows/register.h"

#include <mutex>

#include "admin/corruption/integrity.h"
#include "admin/corruption/register.h"
#include "admin/corruption/windows/corwindow.names.h"
#include "admin/corruption/windows/names.cls.h"
#include "admin/corruption/windows/names.msg.h"
#include "declared_classes/admin_corruption_windows.h"
#include "formats/print/windows/register.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/object.h"
#include "trade/windows/validation/names.cls.h"
#include "ui/register.h"

namespace corruption_windows {

namespace {

// The reposting window of the kind, when the program carries it: run
// directly over the range, or shown.
void run_reposting(const corruption::Reposting& r) {
    rt::Ref<rt::Object> run = rt::try_create(r.of == corruption::Reposting::Of::Challans
                                                 ? names::trade_windows_validation::cls::PCHALLANREPOSTING()
                                                 : names::trade_windows_validation::cls::PACKINGREPOSTING());
    // A null from try_create ends the call quietly; run_reposting returns nothing, so the caller
    // is not told.
    if (!run) return;
    if (r.direct)
        rt::send(*run, names::CORWINDOW::Msg::PBOK(), {r.from, r.to, r.series});
    else
        rt::send(*run, gui::msg::SHOW());
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    // If a step throws, call_once leaves the flag unset, and the next call goes through all the
    // steps again.
    std::call_once(once, [] {
        ui::register_classes();
        corruption::register_corruption();
        formats_print_windows::register_classes();
        declared_classes::register_admin_corruption_windows();
        corruption::set_reposting_runner(&run_reposting);
    });
}

void add_handler_commands(const rt::Class& main_window) {
    register_classes();
    auto& main = const_cast<rt::Class&>(main_window);
    for (rt::Symbol name : {names::admin_corruption_windows::cls::CORRUPTIONHANDLER(),
                            names::admin_corruption_windows::cls::CCORRUPTIONHANDLER()})
        if (!main.find_method(name))
            main.add_method(name, [name](rt::Object&, rt::Args) {
                // Both commands are made from this one lambda, so they share the static:
                // CCORRUPTIONHANDLER replaces the handler that CORRUPTIONHANDLER left here. It is
                // filled before SHOW is sent, and the reference outlasts the command.
                static rt::Value kept;  // the handler of the last command
                kept = rt::Value(rt::create(name));
                rt::send(kept, gui::msg::SHOW());
                return rt::Value(true);
            });
    // The field-level check of one table, owned by the main window.
    if (!main.find_method(names::admin_corruption_windows::msg::CORRUPTIONHANDLERUTILITY()))
        main.add_method(names::admin_corruption_windows::msg::CORRUPTIONHANDLERUTILITY(), [](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> w =
                rt::create(names::admin_corruption_windows::cls::CHECKCORRUPTIONWINDOW(), {rt::Value(&m)});
            rt::send(*w, gui::msg::SHOW());
            return rt::Value(&m);
        });
}

}  // namespace corruption_windows
