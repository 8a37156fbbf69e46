/*
 * Fills two browse windows, one over the user table and one over the saved parameter sets, and
 * guards removal from each. In both, POSTINIT fetches a table through GOMAINWINDOW, ties columns
 * to the grid and then runs the base POSTINIT. The user list browses that table directly, filtered
 * for users other than ADMIN. The parameter list browses an in-memory array of distinct pairs and
 * keeps the real table in OURFILESERVER until DESTROY, so a removal has to be made in both places.
 */
#include "admin/windows/userlist.h"

#include "admin/urfile.h"
#include "admin/urfile.names.h"
#include "admin/users.names.h"
#include "admin/windows/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/core/names.value.h"
#include "ui/formdecl.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/ui.h"

using rt::Value;

namespace WINUSERBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Name", &names::USERSERVER::Fld::URNAME, 25, 1},
    {"Code", &names::USERSERVER::Fld::URCODE, 8, 1},
    {"Address1", &names::USERSERVER::Fld::URADDRESS1, 30, 1},
    {"Address2", &names::USERSERVER::Fld::URADDRESS2, 30, 1},
    {"Station", &names::USERSERVER::Fld::URSTATION, 15, 1},
    {"Phone", &names::USERSERVER::Fld::URPHONE, 15, 2},
    {"Mobile", &names::USERSERVER::Fld::URMOBILE, 21, 2},
    {"Email", &names::USERSERVER::Fld::UREMAIL, 30, 2},
    {"Designation", &names::USERSERVER::Fld::URDESIG, 20, 1},
    {"Super User", &names::USERSERVER::Fld::URSUPER, 20, 1},
    {"Preferred Series", &names::USERSERVER::Fld::URSSR, 2, 1},
};

}  // namespace WINUSERBROWSER_decl

namespace WINUSERREPFILEBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {{"User Code", &names::URFILESERVER::Fld::URCODE, 20, 1},
                                       {"Code", &names::URFILESERVER::Fld::URFILENAME, 30, 1}};

}  // namespace WINUSERREPFILEBROWSER_decl

Value WINUSERBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("User List");
    TBWINDOWSYM = Value(names::admin_windows::cls::WINUSERWINDOW());
    Value users = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_NM()});
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), users, WINUSERBROWSER_decl::kColumns);
    if (users.is_object() && rt::is_true(rt::send(users, dbf::msg::USED()))) {
        rt::send(users, dbf::msg::CLEARFILTER());
        if (rt::alltrim(admin::session_user()) != "ADMIN") {
            rt::send(users, dbf::msg::SETFILTER(), {Value(), Value("AllTrim(URNAME)<>'ADMIN'")});
            // Setting a filter does not by itself move the record pointer, so the table could
            // still stand on the hidden ADMIN row; going to the bottom looks for a row the filter
            // passes.
            rt::send(users, dbf::msg::GOBOTTOM());
        }
    }
    Value r = ui::TBTABLE::POSTINIT(a);
    // As a pick list the window offers no adding, changing or removing. The flags are cleared
    // after the base POSTINIT, so its own settings cannot override them.
    if (popup()) LADDALLOWED = LMODIFYALLOWED = LREMOVEALLOWED = false;
    return r;
}

Value WINUSERBROWSER::TBREMOVE_(rt::Args a) {
    Value s = server();
    // The code is trimmed because character fields come padded to their width. Without a server it
    // stays empty and the base method decides.
    std::string code = s.is_object() ? rt::alltrim(rt::string_or_empty(rt::send(
                                           s, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URCODE())})))
                                     : "";
    if (code == "ADMIN" || code == "ACCNT") {
        util::ui().info_box(Value(this), "Users",
                            code == "ADMIN" ? "You can't remove Administrator" : "You can't remove Account");
        return Value(false);
    }
    return ui::TBTABLE::TBREMOVE(a);
}

Value WINUSERREPFILEBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Parameter File List");
    OURFILESERVER = rt::send(GOMAINWINDOW, names::util::msg::GETURFILETABLE(), {names::URFILESERVER::Tag::UR_CN()});
    TBWINDOWSYM = Value(names::ui_core::value::USELESS());
    rt::Array rows;
    // Only an open table fills the rows; otherwise the grid gets an empty array.
    if (auto* t = dynamic_cast<core::TableOf<URFILE>*>(OURFILESERVER.object_value()); t && t->used()) {
        t->go_top();
        while (!t->eof()) {
            Value code = t->get(names::URFILESERVER::Fld::URCODE()),
                  name = t->get(names::URFILESERVER::Fld::URFILENAME());
            rows.add(Value(rt::Array{code, name}));
            // Steps over the records with the same code and name, so (A,X), (A,X), (A,Y) gives two
            // rows. The first test matches the record just read, so the walk moves on and the
            // outer loop ends. It relies on UR_CN order keeping equal pairs together.
            while (!t->eof() &&
                   rt::string_or_empty(t->get(names::URFILESERVER::Fld::URCODE())) == rt::string_or_empty(code) &&
                   rt::string_or_empty(t->get(names::URFILESERVER::Fld::URFILENAME())) == rt::string_or_empty(name))
                t->skip(1);
        }
    }
    rt::Array structure{Value(rt::Array{Value("URCODE"), Value("C"), Value(5), Value(0)}),
                        Value(rt::Array{Value("URFILENAME"), Value("C"), Value(20), Value(0)})};
    Value sets(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rows)}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), sets, WINUSERREPFILEBROWSER_decl::kColumns);
    // Only the caller's first four arguments are passed on; the rest are fixed here, whatever the
    // caller gave.
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], Value(), Value(), Value(), Value(), Value(), Value(false),
                                  Value(false), Value(true), Value(false)});
}

// Removes the current set from the file and from the grid's array, without calling the base
// removal. Answering No, or having no current row, leaves both as they are, and the result is
// still true.
Value WINUSERREPFILEBROWSER::TBREMOVE_(rt::Args) {
    if (!util::ui().yes_no_box(Value(this), "Parameter File List", "Delete this Entry")) return Value(true);
    Value sets = server();
    auto* t = dynamic_cast<core::TableOf<URFILE>*>(OURFILESERVER.object_value());
    if (!sets.is_object() || rt::is_true(rt::access(sets, dbf::msg::EOF_()))) return Value(true);
    const std::string code =
        rt::string_or_empty(rt::send(sets, dbf::msg::FIELDGET(), {Value(::names::URFILESERVER::Fld::URCODE())}));
    const std::string name =
        rt::string_or_empty(rt::send(sets, dbf::msg::FIELDGET(), {Value(::names::URFILESERVER::Fld::URFILENAME())}));
    if (t && t->used()) {
        rt::try_send(OURFILESERVER, dbf::msg::SUSPENDNOTIFICATION());
        // One grid row may stand for several records, so the loop goes on while both code and name
        // match. The values are joined and compared untrimmed because the padding counts in the
        // key.
        t->seek(Value(code + name), true);
        while (!t->eof() && rt::string_or_empty(t->get(names::URFILESERVER::Fld::URCODE())) == code &&
               rt::string_or_empty(t->get(names::URFILESERVER::Fld::URFILENAME())) == name) {
            if (t->RECLOCK(Value())) {
                t->delete_record();
                t->COMMITANDUNLOCK();
            }
            t->skip(1);
        }
        rt::try_send(OURFILESERVER, dbf::msg::RESETNOTIFICATION());
    }
    rt::send(sets, dbf::msg::DELETE());
    rt::send(sets, dbf::msg::SKIP(), {Value(0)});
    return Value(true);
}

// Closes the table that POSTINIT opened and empties the member, so a repeated call does not close
// it twice.
Value WINUSERREPFILEBROWSER::DESTROY(rt::Args a) {
    if (OURFILESERVER.is_object()) rt::send(OURFILESERVER, dbf::msg::CLOSE());
    OURFILESERVER = Value();
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& WINUSERREPFILEBROWSER::static_class() {
    using W = WINUSERREPFILEBROWSER;
    static const rt::Class& c = rt::ClassDef<W>("WINUSERREPFILEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& WINUSERBROWSER::static_class() {
    using W = WINUSERBROWSER;
    static const rt::Class& c = rt::ClassDef<W>("WINUSERBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
