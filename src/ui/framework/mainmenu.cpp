#include "ui/framework/mainmenu.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/error.h"
#include "ui/classdef.h"
#include "ui/framework/mainmenu.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/names.tag.h"
#include "ui/framework/pictures.h"
#include "util/context.h"

namespace ui {

namespace {

bool global_flag(rt::Symbol name) { return truthy(get_if(GOGLOBALCONST, name)); }

// The super user: the global SUPERUSER answer (FALSE without settings).
bool super_user() {
    if (!GOGLOBALCONST.is_object()) return false;
    return truthy(has_access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER())
                      ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER())
                      : send_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER()));
}

// A number list of a hook access (NIL or anything else: empty).
std::vector<int> numbers(const rt::Value& v) {
    std::vector<int> out;
    if (v.is_array())
        for (const rt::Value& n : v.array_value())
            if (n.is_number()) out.push_back(static_cast<int>(n.as_long()));
    return out;
}

std::string trimmed(std::string s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

std::string TBMAINMENU::menu_id(int number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05d", number);
    return buf;
}

rt::Value TBMAINMENU::INIT(rt::Args a) {
    if (ASUSEROPTIONSELECTIONMENU) UNCHECKITEMBMP = make_picture(names::ui_framework::cls::BMPDISABLEMENU());
    return gui::MENU::INIT({a[0]});
}

rt::Value TBMAINMENU::REGISTERITEM(rt::Args a) {
    if (a.has(2) && !a[2].is_nil()) return gui::MENU::REGISTERITEM(a);
    rt::Value r = gui::MENU::REGISTERITEM({a[0], a[1]});
    if (!ASUSEROPTIONSELECTIONMENU || !a[0].is_number()) return r;
    int id = static_cast<int>(a[0].as_long());
    gui::MenuItem* m = item(id);
    if (!m) return r;
    m->check_bitmap = UNCHECKITEMBMP;
    std::string key = menu_id(id);
    bool ticked = false;
    for (const rt::Value& row : ADISABLEITEM) {
        if (!row.is_array()) continue;
        rt::Array ra = row.array_value();
        if (rt::string_or_empty(ra.get(1)) == key && rt::is_true(ra.get(2))) ticked = true;
    }
    if (ticked)
        CHECKITEM({a[0]});
    else
        UNCHECKITEM({a[0]});
    return r;
}

rt::Value TBMAINMENU::SETAUTOUPDATE_(rt::Args a) {
    gui::MENU::SETAUTOUPDATE(a);
    return POSTINIT({});
}

rt::Value TBMAINMENU::POSTINIT(rt::Args) {
    if (!ASUSEROPTIONSELECTIONMENU) {
        SYSTEMCONTROL({});
        USERCONTROL({});
    }
    return rt::Value(true);
}

rt::Value TBMAINMENU::SYSTEMCONTROL(rt::Args) {
    if (global_flag(names::GLOBALCONSTCLASS::Msg::USERSUPER()) && super_user()) return rt::Value(true);
    bool hide = global_flag(names::GLOBALCONSTCLASS::Msg::URMENUHIDE());
    for (int n : numbers(DEFAULTMENUITEMSFORUSER())) {
        if (hide)
            DELETEITEM({rt::Value(n)});
        else
            DISABLEITEM({rt::Value(n)});
    }
    return rt::Value(true);
}

rt::Value TBMAINMENU::USERCONTROL(rt::Args) {
    rt::Value main = GOMAINWINDOW;
    bool panel = has_method(main, names::ui_framework::msg::MENUITEMDISABLE());
    if (panel) send_if(main, names::ui_framework::msg::MENUITEMENABLEALL());
    if (!has_method(main, names::ui_framework::msg::GETUSERTABLE()) ||
        !has_method(main, names::ui_framework::msg::GETURMENUTABLE()))
        return rt::Value(true);
    rt::Value users = rt::send(main, names::ui_framework::msg::GETUSERTABLE(), {names::ui_framework::tag::UR_CD()});
    rt::Value rights = rt::send(main, names::ui_framework::msg::GETURMENUTABLE(), {names::ui_framework::tag::UM_CD()});
    rt::Value user = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE(), rt::Value(""));
    bool hide = global_flag(names::GLOBALCONSTCLASS::Msg::URMENUHIDE());
    rt::Value rows = send_if(rights, names::ui_framework::msg::GETMENUID(), {user});
    if (rows.is_array()) {
        for (const rt::Value& row : rows.array_value()) {
            if (!row.is_array()) continue;
            int n = std::atoi(rt::string_or_text(row.array_value().get(1)).c_str());
            if (hide)
                DELETEITEM({rt::Value(n)});
            else
                DISABLEITEM({rt::Value(n)});
            if (panel) rt::send(main, names::ui_framework::msg::MENUITEMDISABLE(), {rt::Value(n)});
        }
    }
    send_if(rights, dbf::msg::CLOSE());
    send_if(users, dbf::msg::SEEK(), {user});
    int master = int_of(USERMASTERID());
    int access_id = int_of(URMENUACCESSID());
    if (master != 0) {
        const UserFields* fields = user_fields();
        if (!fields) throw rt::Error::make(1, "TBMAINMENU", "no user fields were given to read the user by");
        bool at_end = truthy(has_access(users, dbf::msg::EOF_()) ? rt::access(users, dbf::msg::EOF_())
                                                                 : send_if(users, dbf::msg::EOF_()));
        std::string name =
            at_end ? std::string()
                   : trimmed(rt::string_or_empty(send_if(users, dbf::msg::FIELDGET(), {rt::Value(fields->name())})));
        bool own_hide = !at_end && truthy(send_if(users, dbf::msg::FIELDGET(), {rt::Value(fields->menu_hide())}));
        if (name != "ADMIN" || !super_user()) {
            if (own_hide)
                DELETEITEM({rt::Value(access_id)});
            else
                DISABLEITEM({rt::Value(access_id)});
        } else if (truthy(ISVISIBLE({rt::Value(master)}))) {
            ENABLEITEM({rt::Value(master)});
            ENABLEITEM({rt::Value(access_id)});
        }
    }
    send_if(users, dbf::msg::CLOSE());
    return rt::Value(true);
}

rt::Value TBMAINMENU::DISABLESUBMENU(rt::Args a) {
    rt::Value label = ITEMHYPERLABEL({a[0]});
    if (!gui::label_parts(label).ok) return rt::Value();
    if (a[1].is_nil())
        REGISTERITEM({a[0], label});
    else
        REGISTERITEM({a[0], label, GETSUBMENU({a[1]}), a[2]});
    DISABLEITEM({a[0]});
    return rt::Value();
}

rt::Value TBMAINMENU::TREGISTERITEM(rt::Args a) {
    if (!a[0].is_number()) return rt::Value(false);
    int id = static_cast<int>(a[0].as_long());
    bool changed = false;
    gui::LabelParts h = gui::label_parts(a[1]);
    if (a.size() == 2) {
        if (gui::MenuItem* m = item(id)) {
            if (h.ok) m->caption = h.caption;
            changed = true;
        }
    } else if (a[2].is_number() && a[3].is_number()) {
        std::vector<gui::MenuItem>* entries = entries_of(static_cast<int>(a[2].as_long()));
        int pos = static_cast<int>(a[3].as_long());
        if (entries && pos >= 0 && pos < static_cast<int>(entries->size())) {
            gui::MenuItem& m = (*entries)[static_cast<size_t>(pos)];
            m.popup = true;
            m.id = id;
            if (h.ok) m.caption = h.caption;
            changed = true;
        }
    }
    registered.add(rt::Value(rt::Array{a[0], a[1]}));
    ++revision;
    return rt::Value(changed);
}

// ---- the rights editor's view -------------------------------------------------------

rt::Value USEROPTIONSELECTIONMENU::INIT(rt::Args a) {
    rt::Value view = a[0];
    rt::Value rows = get_if(view, names::ui::TBMAINMENU::Msg::ADISABLEITEM());
    if (rows.is_array()) ADISABLEITEM = rows.array_value();
    TBMAINMENU::INIT({});
    rt::Value main_menu = get_if(view, names::ui_framework::msg::MAINMENU());
    if (!main_menu.is_object()) main_menu = get_if(GOMAINWINDOW, gui::msg::MENU());
    gui::MENU* source = as<gui::MENU>(main_menu);
    if (!source) return rt::Value();
    items_ = source->items();
    ++revision;
    // Every item again, so that the ticks follow the edited user's rows.
    std::function<void(const std::vector<gui::MenuItem>&)> walk = [&](const std::vector<gui::MenuItem>& v) {
        for (const gui::MenuItem& m : v) {
            if (!m.separator && !m.popup && m.id != 0)
                REGISTERITEM({rt::Value(m.id), gui::make_hyperlabel(m.name, m.caption, m.description)});
            walk(m.items);
        }
    };
    std::vector<gui::MenuItem> copy = items_;
    walk(copy);
    return rt::Value();
}

// ---- registration ---------------------------------------------------------------------

const rt::Class& TBMAINMENU::static_class() {
    using M = TBMAINMENU;
    static const rt::Class& c =
        rt::ClassDef<M>("TBMAINMENU", gui::MENU::static_class())
            .creatable()
            .declared()
            .access("DEFAULTMENUITEMSFORUSER", &M::DEFAULTMENUITEMSFORUSER)
            .access("DISABLEDMENUITEMSFORUSER", Getter<M>([](M&) { return rt::Value(rt::Array()); }))
            .access("GETITEMSFOREVENTFORUSER", Getter<M>([](M&) { return rt::Value(rt::Array()); }))
            .access("USERMASTERID", &M::USERMASTERID)
            .access("URMENUACCESSID", &M::URMENUACCESSID)
            .access("WHATSNEWMENUID", Getter<M>([](M&) { return rt::Value(0); }))
            .build();
    return c;
}

const rt::Class& USEROPTIONSELECTIONMENU::static_class() {
    static const rt::Class& c =
        rt::ClassDef<USEROPTIONSELECTIONMENU>("USEROPTIONSELECTIONMENU", TBMAINMENU::static_class())
            .creatable()
            .build();
    return c;
}

}  // namespace ui
