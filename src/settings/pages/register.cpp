/*
 * Hooks the settings pages into the runtime, so that other code can reach them by name. It
 * declares the page classes, hands the settings layer a callback that opens the parameter dialog,
 * and wraps C++ functions in lambdas that unpack runtime arguments. It also adds methods to the
 * main window's class, which has to be registered beforehand: if it is not found, those methods
 * are left out without an error.
 */
#include "settings/pages/register.h"

#include "declared_classes/settings_pages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages2.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.msg.h"
#include "settings/pages/printerpage.h"
#include "settings/pages/queries.h"
#include "settings/pages/qxpages.h"
#include "ui/dialogs/names.upper.h"
#include "util/context.h"
#include "util/files.h"

namespace settings_pages {

namespace {

// The edition's system-parameter dialog, made without owner and shown
// modal; its answer.
bool show_parameter_dialog(bool first_edition, bool first_time) {
    const rt::Symbol name =
        first_edition ? ::names::settings_pages::cls::DEFKNCONST() : ::names::settings_pages::cls::DEFQXCONST();
    // An unknown dialog class gives false, the same answer as a dialog that was not accepted.
    if (!rt::is_class(name)) return false;
    rt::Ref<rt::Object> dialog = rt::create(name);
    rt::Value answer = rt::send(*dialog, gui::msg::SHOW(), {rt::Value(), rt::Value(first_time)});
    // Only a logical true counts; nil or a number is taken as false.
    return answer.is_logical() && answer.logical_value();
}

}  // namespace

void register_classes() {
    declared_classes::register_settings_pages();
    settings::set_parameter_dialog(&show_parameter_dialog);
    rt::register_function("CHECKACCODE", [](rt::Args a) { return rt::Value(CHECKACCODE(a[0], a[1], a[2])); });
    // The column search.
    rt::register_function("SEEKCOL", [](rt::Args a) {
        // SEEKCOL is reached only when the first two arguments are symbols; otherwise the answer
        // is false.
        return rt::Value(a[0].is_symbol() && a[1].is_symbol() && SEEKCOL(a[0].symbol_value(), a[1].symbol_value(), a[2]));
    });
    rt::register_function("UPDATEQUERYDATA", [](rt::Args) { return rt::Value(UPDATEQUERYDATA()); });
    rt::register_function("GETCDTXMETHOD", [](rt::Args a) {
        // A missing or non-numeric argument becomes 0, and a fraction is cut off, so 2.7 is passed
        // as 2.
        return rt::Value(GETCDTXMETHOD(a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0));
    });
    rt::register_function("CHECKPOSTACCODE", [](rt::Args a) { return rt::Value(CHECKPOSTACCODE(a[0], a[1])); });
    // The system page's POSTINIT looks for this method before it falls back to the function. The
    // cast is needed because find_class gives a const class.
    if (const rt::Class* main = rt::find_class(names::ui_dialogs::upper::MAINWINDOW()))
        const_cast<rt::Class&>(*main).add_method(names::settings_pages::msg::QXLOGFILEDESCARR(),
                                                 [](rt::Object&, rt::Args) { return rt::Value(QXLOGFILEDESCARR()); });
    // The main window's two commands that open the printer-only dialog for
    // a user (the logged-in one when none is given); the main window is
    // returned.
    if (const rt::Class* main = rt::find_class(names::ui_dialogs::upper::MAINWINDOW())) {
        rt::Class& c = const_cast<rt::Class&>(*main);
        auto open = [](rt::Object& w, rt::Args a) {
            rt::Value self(&w);
            // The main window is passed as the first argument and the user as the second.
            rt::Ref<rt::Object> dlg = rt::create(names::settings_pages::cls::DEFPRINTERCONSTWINDOW(), {self, a[0]});
            rt::send(*dlg, gui::msg::SHOW());
            return self;
        };
        c.add_method(names::settings_pages::msg::DEFPRINTERCONST(), open);
        c.add_method(names::settings_pages::msg::SETZEROTEAR(), open);
    }
}

}  // namespace settings_pages
