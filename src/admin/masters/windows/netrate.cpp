/*
 * Shows a window with two check boxes and, on OK, runs the net rate update they describe. SHOW
 * builds the window and hands it this object; OK comes back as UPDATEPARAM, which reads the ticks,
 * calls masters::update_net_rates and reports its counts through changes_text. MALL and MZERO
 * carry the choices between the two: they fill the boxes at first and take the user's answer
 * afterwards.
 */
#include "admin/masters/windows/netrate.h"

#include <string>

#include "admin/masters/netrate.h"
#include "admin/masters/windows/netrate.names.h"
#include "core/context.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace netrate_cpp {

// What a run changed, after the closing "Completed".
std::string changes_text(const masters::NetRates& r) {
    // The first sentence is there even for a count of 0; the other two lines appear when their
    // count is not 0. With changed 0, kept 3 and unpurchased 1 the text is "Nothing needed
    // changing.", then the 3 kept, then the 1 without a purchase.
    std::string out = r.changed == 0
                          ? std::string("Nothing needed changing.")
                          : std::to_string(r.changed) + " batch(es) given the net rate of their latest purchase.";
    if (r.kept) out += "\r\n" + std::to_string(r.kept) + " batch(es) had that rate already.";
    if (r.unpurchased) out += "\r\n" + std::to_string(r.unpurchased) + " batch(es) without a purchase kept their rate.";
    return out;
}

}  // namespace netrate_cpp

Value UPDNETRATE::SHOW(rt::Args a) {
    OOWNER = a.size() > 0 ? a[0] : Value();
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OOWNER}));
    // The field symbols given here are the keys UPDATEPARAM asks GETPARAMVALUE for, so a row and
    // its reader must change together. The rows have to be added before DRAWPARAM.
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Replace Existing Bach Net Rate"),
                                      .caption_width = 25,
                                      .field = ::names::UPDNETRATE::Msg::MALL(),
                                      .field_width = 1,
                                      .value = Value(MALL),
                                      .kind = core::ParamKind::CheckBox},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = Value("Replace Only Zero Net Rate"),
                                      .caption_width = 25,
                                      .field = ::names::UPDNETRATE::Msg::MZERO(),
                                      .field_width = 1,
                                      .value = Value(MZERO),
                                      .kind = core::ParamKind::CheckBox}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Update Net Rate"), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool UPDNETRATE::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    MALL = rt::is_true(get(Msg::MALL()));
    MZERO = rt::is_true(get(Msg::MZERO()));
    // Runs with the choices just stored in the members, so another SHOW of this same object would
    // begin with them rather than with both ticked.
    const masters::NetRates r = masters::update_net_rates(MALL, MZERO);
    // A run refused or undone has said why and changed nothing.
    if (r.written) util::ui().info_box(window, "Information", "Completed\r\n" + netrate_cpp::changes_text(r));
    // TRUE whether or not the run wrote anything: a refused run closes the window too.
    return true;
}

const rt::Class& UPDNETRATE::static_class() {
    using U = UPDNETRATE;
    static const rt::Class& c = rt::ClassDef<U>("UPDNETRATE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
