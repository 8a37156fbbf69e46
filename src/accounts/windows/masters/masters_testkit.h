// Tests only: a pick list for the lookup edits of the masters' windows,
// whose own lists (voucher types, narrations, stations, localities) are
// other windows of the program.
#pragma once

#include "platform/runtime/object.h"
#include "ui/grid/browser.h"
#include "ui/lookups/tablesle.h"
#include "ui/window/table.h"

// The list over the table it is given: its first three fields.
class MASTERSPICKLIST : public ui::TBTABLE {
    RT_CLASS(MASTERSPICKLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2];
        rt::Array cols;
        for (int i = 1; i <= 3; ++i) {
            std::string f = rt::string_or_empty(rt::send(s, "FIELDNAME"_sym, {rt::Value(i)}));
            cols.add(rt::Value(rt::Array{rt::Value(f), rt::Value(rt::Symbol(f)), rt::Value(12)}));
        }
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(), rt::Value(cols)});
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
inline const rt::Class& MASTERSPICKLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<MASTERSPICKLIST>("MASTERSPICKLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

namespace masterstest {

// The lookup edit of the window's member given the pick list over the
// table `open` answers (once).
template <class Open>
void give_list(rt::Object& window, const char* member, Open open) {
    const rt::Value edit = ui::control(window, rt::Symbol(member));
    auto* e = edit.is_object() ? dynamic_cast<ui::TBTABLESLE*>(edit.object_value()) : nullptr;
    if (!e || e->OTABLE.is_object()) return;
    e->TBTABLESYM = rt::Value("MASTERSPICKLIST"_sym);
    rt::send(edit, "CREATETABLE"_sym, {rt::Value(), open(), rt::Value(false)});
}

}  // namespace masterstest
