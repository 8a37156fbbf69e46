#include "accounts/windows/interest/intcrdrlist.h"

#include "accounts/interest/debitnotes.h"
#include "accounts/windows/interest/intcrdrlist.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace INTCRDRBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No", &names::INTCRDR::Fld::ENTRYNO, 7},       {"A/C Code", &names::INTCRDR::Fld::ACISNO, 10},
    {"Recpt.No.", &names::INTCRDR::Fld::RCPTNO, 10},      {"Rcpt.Dt.", &names::INTCRDR::Fld::RCPTDT, 10},
    {"Invoice No", &names::INTCRDR::Fld::INVNO, 15},      {"Invoice Date", &names::INTCRDR::Fld::INVDT, 10},
    {"Due Date", &names::INTCRDR::Fld::DUEDT, 10},        {"NetAmt", &names::INTCRDR::Fld::NETAMT, 14},
    {"Recd. Amt", &names::INTCRDR::Fld::RECDAMT, 14},     {"Due Amount", &names::INTCRDR::Fld::DUEAMT, 14},
    {"Cheque No.", &names::INTCRDR::Fld::CHQNO, 10},      {"Cheque Date", &names::INTCRDR::Fld::CHQDT, 10},
    {"Late Pay. Days", &names::INTCRDR::Fld::LTPDAYS, 8}, {"Int. Rate", &names::INTCRDR::Fld::INTRATE, 8},
    {"Int. Amt", &names::INTCRDR::Fld::INTAMT, 14},       {"Create D.N.", &names::INTCRDR::Fld::CREATE, 6},
    {"Cr/Dr No ", &names::INTCRDR::Fld::CRDRNO, 18},
};

}  // namespace INTCRDRBROWSER_decl

namespace intcrdrlist_cpp {

DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

bool editable_field(const rt::Symbol& f) {
    return f == names::DBFILESPEC::Msg::CREATE() || f == names::INTCRDR::Fld::CHQDT() ||
           f == names::INTCRDR::Fld::INTRATE();
}

Value rule(const char* test, int r, int g, int b) {
    Value brush(rt::create(names::ui_grid::cls::BBRUSH(), {gui::make_color(gui::rgb(r, g, b))}));
    Value block(rt::make_block([test = std::string(test)](rt::Args a) {
        const std::string no =
            rt::string_or_empty(rt::send(a[0], dbf::msg::FIELDGET(), {Value(names::INTCRDR::Fld::CRDRNO())}));
        return Value(test == "NO" ? rt::at(accounts::interest::kNotCharged, rt::alltrim(no)) > 0
                                  : no != accounts::interest::kUndecided);
    }));
    return Value(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {block, Value(), Value(), brush}));
}

}  // namespace intcrdrlist_cpp

using namespace intcrdrlist_cpp;

Value INTCRDRBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Interest Debit Calculation List");
    OINTCRDR =
        Value(tables::open_table(names::tables_accounts::cls::INTCRDR(),
                                 {Value(), Value(false), Value(false), Value(), names::INTCRDR::Tag::ENTRYNO()}));
    Value rows = OINTCRDR;
    if (!table(rows) || !table(rows)->used()) {
        util::error_box("The interest rows are in use at another station or window.");
        OINTCRDR = Value();
    }
    if (ui::TBBROWSER* g = grid(); g && table(OINTCRDR)) {
        ui::use_columns(Value(g), OINTCRDR, INTCRDRBROWSER_decl::kColumns);
        for (gui::BDATACOLUMN* c : g->open_columns()) c->editable = editable_field(c->field);
        g->editable = true;
        g->color_conditions->items.add(rule("NO", 244, 247, 164));
        g->color_conditions->items.add(rule("NOTE", 125, 231, 236));
    }
    Value r = ui::TBTABLE::POSTINIT({a[0], a[1], OINTCRDR, a[3], Value(), Value(), Value(), Value(), Value(),
                                     Value(true), Value(true), Value(true), Value(true), Value(false)});
    if (DBFSERVER* t = table(OINTCRDR)) t->go_top();
    return r;
}

Value INTCRDRBROWSER::SHOW(rt::Args a) {
    VNTYPE = a[1].is_string() ? a[1] : Value(std::string());
    return ui::TBTABLE::SHOW({a[0]});
}

Value INTCRDRBROWSER::ADDTOOLBAR(rt::Args a) {
    // The buttons keep the framework's width: at 42 "&Remove" is cut on the
    // toolkit's font.
    Value r = ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADD(
        {Value("&OK"), Value(::names::INTCRDRBROWSER::Msg::PBOK()), Value("Ok"), Value(), Value(true), Value(false)});
    TBTOOLBARSHOW({});
    return r;
}

Value INTCRDRBROWSER::CELLEDIT(rt::Args a) {
    auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
    DBFSERVER* rows = table(OINTCRDR);
    ui::TBBROWSER* g = grid();
    if (!e || !rows || !g) return Value(true);
    const auto open = g->open_columns();
    const int at = g->current_column();
    gui::BDATACOLUMN* c = at >= 1 && at <= static_cast<int>(open.size()) ? open[static_cast<size_t>(at - 1)] : nullptr;
    const rt::Symbol field = c ? c->field : rt::Symbol();
    if (e->EDITMODE == 1 || e->EDITMODE == 2) return Value(accounts::interest::may_edit(*rows, field));
    if (e->EDITMODE == 7) {
        accounts::interest::edited(*rows, field);
        rt::send(Value(g), gui::msg::REFRESH());
    }
    return Value(true);
}

Value INTCRDRBROWSER::PBOK(rt::Args) {
    DBFSERVER* rows = table(OINTCRDR);
    if (!rows) return Value(false);
    const long at = rows->recno();
    const auto made = accounts::interest::make_notes(
        *rows, rt::string_or_empty(VNTYPE), core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::INTRAC())));
    if (!made.error.empty()) util::error_box(made.error, Value(this));
    if (at > 0) rows->go_to(at);
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return Value(made.error.empty());
}

Value INTCRDRBROWSER::TBREMOVE_(rt::Args) {
    DBFSERVER* rows = table(OINTCRDR);
    if (!rows || !accounts::interest::remove_row(*rows)) return Value(false);
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

Value INTCRDRBROWSER::DESTROY(rt::Args a) {
    if (DBFSERVER* t = table(OINTCRDR)) t->CLOSE();
    OINTCRDR = Value();
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& INTCRDRBROWSER::static_class() {
    using W = INTCRDRBROWSER;
    static const rt::Class& c = rt::ClassDef<W>("INTCRDRBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
