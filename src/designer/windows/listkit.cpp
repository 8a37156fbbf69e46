#include "designer/windows/listkit.h"

#include "core/dbfserver.h"
#include "core/order.h"
#include "designer/windows/names.fn.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/functions.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"
#include "util/context.h"

using rt::Value;

namespace listkit {

Value open_heads(ui::TBTABLE& list, rt::Args a, const rt::Symbol& table, const core::Order& tag,
                 const rt::Symbol& form_class, const char* caption, std::span<const ui::ColumnDecl> columns) {
    Value heads(rt::create(table, {Value(), Value(), Value(list.READONLY)}));
    rt::send(heads, dbf::msg::SETORDER(), {tag.value()});
    rt::send(heads, dbf::msg::GOTOP());
    if (rt::is_function(names::designer_windows::fn::GETMAINMENU()))
        list.set_menu(rt::call_function(names::designer_windows::fn::GETMAINMENU(), {}));
    list.TBWINDOWSYM = Value(form_class);
    rt::assign(list, gui::msg::CAPTION(), Value(caption));
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), heads, columns);
    return list.ui::TBTABLE::POSTINIT({a[0], a[1], heads, a[3]});
}

Value print_owner(ui::TBTABLE& list, rt::Symbol command) {
    const Value owner = rt::access(list, gui::msg::OWNER());
    if (!owner.is_object() || !GOMAINWINDOW.is_object() || owner.object_value() != GOMAINWINDOW.object_value() ||
        !rt::is_method(*owner.object_value(), command))
        return Value();
    return owner;
}

int32_t row_count(DBFSERVER* s) {
    if (s == nullptr || !s->used()) return 0;
    const long at = s->recno();
    int32_t n = 0;
    for (s->go_top(); !s->eof(); s->skip(1)) ++n;
    s->go_to(at);
    return n;
}

void drop_details(std::initializer_list<Value*> windows, const Value& shown) {
    for (Value* w : windows) {
        const bool same = w->is_object() && shown.is_object() && w->object_value() == shown.object_value();
        if (w->is_object() && !same) rt::send(*w, gui::msg::DESTROY());
        *w = Value();
    }
}

}  // namespace listkit
