/*
 * Lets the user choose the print queue behind LPT1 and maps the port to it. SHOW loads the saved
 * queue into MQUEUE and offers it in a parameter dialog; UPDATEPARAM takes the typed name back,
 * checks it, then maps and saves it. restore_lpt1_queue follows the same load and map without a
 * dialog, and add_net_use_command hangs SHOW on the main window's class.
 */
#include "admin/corruption/windows/netuse.h"

#include <algorithm>

#include "admin/corruption/windows/names.cls.h"
#include "admin/corruption/windows/names.msg.h"
#include "admin/corruption/windows/netuse.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/backend.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/params.h"

using rt::Value;

namespace netuse_cpp {

// Names the saved set for both restore and UPDATEPARAM; if the two used different names, a saved
// queue would not come back.
constexpr const char* kParams = "NetUseW.Rep";

void map_lpt1(const std::string& queue) { gui::set_raw_port("LPT1", rt::alltrim(queue)); }

}  // namespace netuse_cpp

namespace corruption_windows {

using namespace netuse_cpp;

void NETUSEWIN::restore() {
    // Cleared first, so that a user with nothing saved ends with an empty queue and not with an
    // earlier value.
    MQUEUE.clear();
    RESTPARAMSOFCLASSUSER(Value(this), Value(kParams), {Value(names::corruption_windows::NETUSEWIN::Msg::MQUEUE())});
    MQUEUE = rt::alltrim(MQUEUE);
}

Value NETUSEWIN::SHOW(rt::Args a) {
    CCAPTION = rt::string_or_empty(a[0]);
    // Has to run before the row is built, because the row's value is taken from MQUEUE.
    restore();
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[1]}));
    // The value is padded to the field's 80 characters, so LASER goes in with 75 blanks after it;
    // UPDATEPARAM trims them off again. The field symbol is the key it reads the row by.
    core::add_param_rows(OPARAMWINDOW, {{.row = 1,
                                         .col = 2,
                                         .caption = Value("LPT1 Print Queue"),
                                         .caption_width = 15,
                                         .field = names::corruption_windows::NETUSEWIN::Msg::MQUEUE(),
                                         .field_width = 80,
                                         .value = Value(rt::padr(MQUEUE, 80)),
                                         .spec = DBFSERVER::spec(names::core::cls::CHARACTER80()),
                                         .kind = core::ParamKind::Edit}});
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value(CCAPTION), gui::make_point({0, 0}), Value(this), Value(true)});
    return rt::send(OPARAMWINDOW, gui::msg::SHOW());
}

bool NETUSEWIN::POSTINIT(const Value&) { return true; }

bool NETUSEWIN::UPDATEPARAM(const Value& window) {
    const std::string queue =
        rt::alltrim(rt::string_or_empty(rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                 {Value(names::corruption_windows::NETUSEWIN::Msg::MQUEUE())})));
    // An empty name skips the check, since it stands for the default queue.
    if (!queue.empty()) {
        const std::vector<gui::PrinterSettings> known = gui::Model::get().backend().printers();
        // Compared in capitals on both sides: laser matches a printer listed as LASER.
        const bool found = std::any_of(known.begin(), known.end(), [&](const gui::PrinterSettings& p) {
            return rt::upper(p.device) == rt::upper(queue);
        });
        if (!found) {
            core::ui().error_box(window, "The print server has no queue named " + queue + ".");
            return false;
        }
    }
    // Reached only by an accepted name, so a refused one leaves the field, the port and the saved
    // set as they were.
    MQUEUE = queue;
    map_lpt1(MQUEUE);
    SAVEPARAMSUSER(Value(kParams), {Value(MQUEUE)});
    return true;
}

void restore_lpt1_queue() {
    rt::Ref<NETUSEWIN> w = rt::ref_cast<NETUSEWIN>(rt::create(names::admin_corruption_windows::cls::NETUSEWIN()));
    w->restore();
    // Mapped even when empty, which replaces the queue of a user who was current before.
    map_lpt1(w->MQUEUE);
}

void add_net_use_command(const rt::Class& main_window) {
    auto& main = const_cast<rt::Class&>(main_window);
    // A class that already has the method is left alone, so a repeated call adds nothing.
    if (main.find_method(names::admin_corruption_windows::msg::NETUSECOMMAND())) return;
    main.add_method(names::admin_corruption_windows::msg::NETUSECOMMAND(), [](rt::Object& m, rt::Args) {
        rt::Ref<rt::Object> w = rt::try_create(names::admin_corruption_windows::cls::NETUSEWIN());
        if (!w) return Value(true);
        // A main window without CALLCLASS still gets the dialog; the object is just not kept
        // there.
        if (rt::is_access(m, names::admin_corruption_windows::msg::CALLCLASS())) rt::assign(m, names::admin_corruption_windows::msg::CALLCLASS(), Value(w));
        return rt::send(*w, gui::msg::SHOW(), {Value("Set Net Use LPT Port"), Value(&m)});
    });
}

const rt::Class& NETUSEWIN::static_class() {
    using N = NETUSEWIN;
    static const rt::Class& c = rt::ClassDef<N>("NETUSEWIN")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace corruption_windows
