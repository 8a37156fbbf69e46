#include "admin/userlist.h"

#include "admin/urfile.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace {

rt::Array user_columns() {
    struct Col {
        const char* caption;
        const char* field;
        int width;
        int align;
    };
    static const Col cols[] = {
        {"Name", "URNAME", 25, 1},         {"Code", "URCODE", 8, 1},        {"Address1", "URADDRESS1", 30, 1},
        {"Address2", "URADDRESS2", 30, 1}, {"Station", "URSTATION", 15, 1}, {"Phone", "URPHONE", 15, 2},
        {"Mobile", "URMOBILE", 21, 2},     {"Email", "UREMAIL", 30, 2},     {"Designation", "URDESIG", 20, 1},
        {"Super User", "URSUPER", 20, 1},  {"Preferred Series", "URSSR", 2, 1},
    };
    rt::Array out;
    for (const Col& c : cols)
        out.add(Value(rt::Array{Value(c.caption), Value(rt::Symbol(c.field)), Value(c.width), Value(c.align)}));
    return out;
}

}  // namespace

Value WINUSERBROWSER::POSTINIT(rt::Args a) {
    Value self(this);
    rt::assign(self, "CAPTION"_sym, Value("User List"));
    TBWINDOWSYM = Value("WINUSERWINDOW"_sym);
    Value users = rt::send(GOMAINWINDOW, "GETUSERTABLE"_sym, {Value("UR_NM")});
    if (ui::TBBROWSER* g = grid()) g->USEWITHFS({users, Value(), Value(), Value(), Value(user_columns())});
    if (users.is_object() && rt::is_true(rt::send(users, "USED"_sym))) {
        rt::send(users, "CLEARFILTER"_sym);
        if (rt::alltrim(admin::session_user()) != "ADMIN") {
            rt::send(users, "SETFILTER"_sym, {Value(), Value("AllTrim(URNAME)<>'ADMIN'")});
            rt::send(users, "GOBOTTOM"_sym);
        }
    }
    Value r = ui::TBTABLE::POSTINIT(a);
    if (popup()) LADDALLOWED = LMODIFYALLOWED = LREMOVEALLOWED = false;
    return r;
}

Value WINUSERBROWSER::TBREMOVE_(rt::Args a) {
    Value s = server();
    std::string code =
        s.is_object() ? rt::alltrim(rt::string_or_empty(rt::send(s, "FIELDGET"_sym, {Value("URCODE")}))) : "";
    if (code == "ADMIN" || code == "ACCNT") {
        util::ui().info_box(Value(this), "Users",
                            code == "ADMIN" ? "You can't remove Administrator" : "You can't remove Account");
        return Value(false);
    }
    return ui::TBTABLE::TBREMOVE(a);
}

const rt::Class& WINUSERBROWSER::static_class() {
    using W = WINUSERBROWSER;
    static const rt::Class& c = rt::ClassDef<W>("WINUSERBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("POSTINIT", &W::POSTINIT)
                                    .method("TBREMOVE", &W::TBREMOVE_)
                                    .build();
    return c;
}
