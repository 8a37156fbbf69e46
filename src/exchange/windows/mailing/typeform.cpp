/*
 * Finds a form's controls by member name, reads and writes their values, fills the type list and
 * passes a new pick to the derived form's ENABLEDISABLECTRL.
 */
#include "exchange/windows/mailing/typeform.h"

#include <utility>

#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "ui/windecl.h"

using rt::Value;

namespace mailing_windows {

Value TypedFieldForm::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value TypedFieldForm::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void TypedFieldForm::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

void TypedFieldForm::fill_types() {
    rt::Array types;
    // Each pair is the text shown, then the value behind it: Date stands for D.
    for (auto [text, value] : {std::pair{"Character", "C"}, {"Date", "D"}, {"Numeric", "N"}, {"Logical", "L"}})
        types.add(Value(rt::Array{Value(text), Value(value)}));
    rt::send(ctl(type_member()), gui::msg::FILLUSING(), {Value(types)});
}

Value TypedFieldForm::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Compared by object, so picks in the form's other lists leave width and decimals alone.
    if (ce && ce->control.is_object() && ce->control.object_value() == ctl(type_member()).object_value())
        ENABLEDISABLECTRL();
    return r;
}

}  // namespace mailing_windows
