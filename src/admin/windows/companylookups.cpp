#include "admin/windows/companylookups.h"

#include "admin/company.names.h"
#include "admin/windows/companybrowser.h"
#include "admin/windows/names.cls.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"

using rt::Value;

Value COMPANYSLEBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::admin_windows::cls::COMPANYWINDOW());
    set_list_caption("Company List");
    Value s =
        a[2].is_object() ? a[2] : Value(core::create_table(names::core::upper::COMPANY(), {.readonly = READONLY}));
    if (ui::TBBROWSER* g = grid()) {
        ui::use_columns(Value(g), s, admin::company_columns());
        // The companies whose books hold the working date of the moment the
        // list opens stand out, as in the company list.
        const int32_t today = util::current_date();
        Value current(rt::make_block(
            [today](rt::Args b) {
                Value from = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COSTARTDT())});
                Value to = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
                return Value(from.is_date() && to.is_date() && from.date_value() <= today && to.date_value() >= today);
            },
            "Server:fieldget('COSTARTDT')<=CToD('" + rt::dtoc(today) + "') .and. Server:fieldget('COENDDT')>=CToD('" +
                rt::dtoc(today) + "')",
            1));
        Value brush(rt::create(names::ui_grid::cls::BBRUSH(), {gui::make_color(gui::rgb(163, 201, 209))}));
        g->color_conditions->items.add(
            Value(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {current, s, Value(), brush})));
        rt::try_send(Value(g), gui::msg::REFRESH());
    }
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], Value(), Value(), Value(), Value(), Value(), Value(false),
                                  Value(false), Value(false)});
}

namespace {

// The settings the two edits make before the base's PREINIT.
void configure(ui::TBTABLESLE& e, const rt::Symbol& spec, const core::Order& search, const core::Order& ret) {
    e.TBTABLESYM = Value(names::admin_windows::cls::COMPANYSLEBROWSER());
    rt::assign(Value(&e), dbf::msg::FIELDSPEC(), Value(rt::create(spec)));
    e.set_index_order(search.value());
    e.TBINDEXORDFORRETURNVAL = ret.value();
}

}  // namespace

Value ECOMPANYNAMESLE::PREINIT(rt::Args) {
    configure(*this, names::core::cls::CHARACTER50(), names::COMPANY::Tag::CO_NM(), names::COMPANY::Tag::CO_SR());
    return ui::EMPTYTBTABLESLE::PREINIT({});
}

Value ECOMPANYCODESLE::PREINIT(rt::Args) {
    configure(*this, names::core::cls::CHARACTER5(), names::COMPANY::Tag::CO_SR(), names::COMPANY::Tag::CO_NM());
    CALLWINDOW = false;
    return ui::EMPTYTBTABLESLE::PREINIT({});
}

const rt::Class& COMPANYSLEBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<COMPANYSLEBROWSER>("COMPANYSLEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ECOMPANYNAMESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<ECOMPANYNAMESLE>("ECOMPANYNAMESLE", ui::EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ECOMPANYCODESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<ECOMPANYCODESLE>("ECOMPANYCODESLE", ui::EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace admin {

}  // namespace admin
