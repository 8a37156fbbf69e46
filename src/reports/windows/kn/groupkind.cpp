/*
 * Puts one combo box row in a parameter window and writes the trimmed choice straight into the
 * caller's question. The customers flag picks the captions, the field and the window name, and a
 * matching LISTOPTION method reads that same field back. Leaving by Exit writes nothing, so the
 * kind passed in stands.
 */
#include "reports/windows/kn/groupkind.h"

#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"

using rt::Value;

// After let_go() ask_ is null, so a late call returns true and leaves the question alone.
bool LISTOPTION::take(const Value& window, const rt::Symbol& field) {
    if (ask_ && window.is_object())
        ask_->kind = rt::alltrim(
            rt::string_or_empty(rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)})));
    return true;
}

bool LISTOPTION::CUSTLISTOPTWINUPDATEPARAM(const Value& window) {
    return take(window, names::TBWINREPORTKN::Msg::CUSTLISTOPT());
}
bool LISTOPTION::SUPLISTOPTWINUPDATEPARAM(const Value& window) {
    return take(window, names::TBWINREPORTKN::Msg::SUPLISTOPT());
}

const rt::Class& LISTOPTION::static_class() {
    static const rt::Class& c = rt::ClassDef<LISTOPTION>("LISTOPTION").declared().build();
    return c;
}

namespace reports_windows {

void ask_group_kind(reports::GroupKindQuestion& ask) {
    const bool customers = ask.customers;
    rt::Ref<LISTOPTION> target(new LISTOPTION(ask));
    const Value window(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {ask.owner}));
    // The row opens on ask.kind, so "SC" shows as Schedule.
    core::add_param_rows(
        window,
        {{.row = 1,
          .col = 2,
          .caption = Value(customers ? "Customer List For" : "Supplier List For"),
          .caption_width = 15,
          .field = customers ? names::TBWINREPORTKN::Msg::CUSTLISTOPT() : names::TBWINREPORTKN::Msg::SUPLISTOPT(),
          .field_width = 12,
          .value = Value(ask.kind),
          .spec = core::make_field_spec(names::core::cls::CHARACTER1()),
          .kind = core::ParamKind::ComboBox,
          .extra = Value(ask.kinds),
          .help = Value(customers ? "Report PARAMETERS, Customer Option" : "Report PARAMETERS, Supplier Option")}});
    // The window name ties events to the target: CustListOptWin plus UPDATEPARAM, in capitals, is
    // CUSTLISTOPTWINUPDATEPARAM. Rename both together.
    rt::send(window, names::core::msg::DRAWPARAM(),
             {Value(customers ? "Customer List Option" : "Supplier List Option"), gui::make_point({0, 0}),
              Value(target), Value(), Value(customers ? "CustListOptWin" : "SupListOptWin")});
    rt::send(window, gui::msg::SHOW());
    // SHOW is modal, so the answer is in by now; the target must not keep a pointer to the
    // caller's question.
    target->let_go();
}

}  // namespace reports_windows
