#include "ui/controls/typededit.h"

#include <algorithm>
#include <cstdio>

#include "platform/gui/event.h"
#include "platform/gui/menu.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/mixin.h"
#include "ui/controls/names.cls.h"
#include "ui/controls/names.control.h"
#include "ui/controls/names.msg.h"
#include "ui/controls/typededit.names.h"

namespace ui {

namespace typededit {

std::string type_name(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "Type%03d", n);
    return b;
}

}  // namespace typededit

// ---- the menus ----------------------------------------------------------------------------------

rt::Value TBSLEWITHTYPEMENUMAIN::INIT(rt::Args) {
    PREINIT({});
    gui::MENU::INIT({rt::Value("TBSleWithTypeMenuMain")});
    REGISTERITEM({rt::Value(1958), gui::make_hyperlabel(names::ui_controls::control::_TYPE(), "Type"),
                  rt::Value(handle()), rt::Value(0)});
    REGISTERITEM({rt::Value(TBSLEWITHTYPE::kFirstTypeId),
                  gui::make_hyperlabel(names::ui_controls::control::TYPE001(), "Type001")});
    POSTINIT({});
    return rt::Value(this);
}

rt::Value TBSLEWITHTYPEMENUSUB::INIT(rt::Args a) {
    TBSLEWITHTYPEMENUMAIN::INIT({});
    if (!a[1].is_array()) return rt::Value(this);
    rt::Array captions = a[1].array_value();
    for (size_t i = 1; i <= captions.size(); ++i) {
        int id = 1958 + static_cast<int>(i);
        std::string caption = rt::string_or_text(captions.get(i));
        rt::Symbol name(typededit::type_name(static_cast<int>(i)));
        if (i > 1 && !items_.empty()) {
            gui::MenuItem entry;
            entry.id = id;
            entry.name = name;
            entry.caption = caption;
            items_.front().items.push_back(entry);
            ++revision;
        }
        REGISTERITEM({rt::Value(id), gui::make_hyperlabel(name, caption, caption)});
    }
    return rt::Value(this);
}

// ---- the edit ------------------------------------------------------------------------------------

rt::Value TBSLEWITHTYPE::INIT(rt::Args a) {
    type_count = 1;
    arrow_width = box_width = 0;
    TBSINGLELINEEDIT::INIT(a);
    set_style(gui::ES_AUTOHSCROLL, true);
    size_at_creation = size();
    PREINIT({});
    POSTINIT({});
    return rt::Value(this);
}

rt::Value TBSLEWITHTYPE::SHOW(rt::Args) {
    TBSINGLELINEEDIT::SHOW({});
    REFRESH({});
    return rt::Value(true);
}

bool TBSLEWITHTYPE::set_type(int n) {
    if (n < 1 || n > static_cast<int>(short_texts.size())) return false;
    VALUETYPENO = n;
    VALUETYPE = short_texts[static_cast<size_t>(n - 1)];
    REFRESH({});
    return true;
}

rt::Value TBSLEWITHTYPE::SETTYPES(rt::Args a) {
    short_texts.clear();
    captions.clear();
    rt::Array types = a[0].is_array() ? a[0].array_value() : rt::Array();
    type_count = static_cast<int>(types.size());
    std::string hint;
    bool pairs = types.size() > 0 && types.get(1).is_array();
    for (const rt::Value& t : types) {
        if (pairs) {
            rt::Array p = t.array_value();
            captions.push_back(rt::string_or_text(p.get(1)));
            short_texts.push_back(rt::string_or_text(p.get(2)));
            hint += short_texts.back() + "-" + captions.back() + ",";
        } else {
            captions.push_back(rt::string_or_text(t));
            short_texts.push_back(captions.back());
            hint += captions.back() + ",";
        }
    }
    if (type_count > 1) {
        rt::Value self(this);
        if (type_count == 2) {
            hint.pop_back();
            set_hyperlabel(gui::make_hyperlabel(name_symbol(),
                                                rt::string_or_empty(get_if(hyperlabel(), gui::msg::CAPTION())),
                                                "Use F4 to Change\r\n" + hint));
        }
        rt::Array caps;
        for (const std::string& c : captions) caps.add(rt::Value(c));
        type_menu = rt::Value(rt::create(names::ui_controls::cls::TBSLEWITHTYPEMENUSUB(), {self, rt::Value(caps)}));
        context_menu_slot() = type_menu;
        set_type(1);
        size_t longest = 0;
        for (const std::string& s : short_texts) longest = std::max(longest, s.size());
        box_width = int_of(a[1]) != 0 ? int_of(a[1]) : std::max(12, 8 * static_cast<int>(longest));
        arrow_width = int_of(a[2]) != 0 ? int_of(a[2]) : (type_count == 2 ? 0 : 12);
        set_size({20, 20});
        set_size(size_at_creation);
    }
    REFRESH({});
    return rt::Value(true);
}

rt::Value TBSLEWITHTYPE::REFRESH(rt::Args) {
    DRAWBUTTON({});
    return rt::Value(true);
}

// The type box at the right end: a push face with the current short text,
// while there is more than one type.
rt::Value TBSLEWITHTYPE::DRAWBUTTON(rt::Args) {
    trailing_button = type_count > 1 ? 1 : 0;
    trailing_caption = type_count > 1 ? VALUETYPE : std::string();
    changed(gui::kChangeValue);
    return rt::Value(0);
}

rt::Value TBSLEWITHTYPE::SHOWTYPEMENU(rt::Args) {
    if (short_texts.size() == 2) {
        set_type(VALUETYPENO == 1 ? 2 : 1);
    } else if (type_menu.is_object()) {
        // The client area's top-left corner on the screen, moved down by
        // the edit's height: the menu opens under the edit.
        gui::Point at = client_to_screen({0, client_size().height});
        send_if(type_menu, names::gui::MENU::Msg::SHOWASPOPUP(),
                {rt::Value(this), gui::make_point({at.x, at.y + size().height})});
    }
    return rt::Value(true);
}

rt::Value TBSLEWITHTYPE::OPENTABLE(rt::Args) {
    rt::Value o = owner();
    rt::Symbol hook("KeyF4At_" + (name_symbol().is_null() ? std::string() : name_symbol().name()));
    if (!name_symbol().is_null() && has_method(o, hook))
        rt::send(o, hook);
    else
        SHOWTYPEMENU({});
    return rt::Value(0);
}

rt::Value TBSLEWITHTYPE::PREMENUCOMMAND(rt::Args a) {
    auto* m = as<gui::MENUCOMMANDEVENT>(a[0]);
    if (!m) return rt::Value(this);
    int n = m->item_id - kFirstTypeId + 1;
    std::string name = m->namesym.is_null() ? std::string() : m->namesym.name();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string want = typededit::type_name(n);
    for (char& c : want) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == want) set_type(n);
    return rt::Value(this);
}

rt::Value TBSLEWITHTYPE::DISPATCH(gui::EVENT* e) {
    if (!e || type_count <= 1 || !shown()) return TBSINGLELINEEDIT::DISPATCH(e);
    rt::Ref<TBSLEWITHTYPE> keep(this);
    auto consumed = [this] {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    };
    switch (e->msg) {
        case gui::WM_NCLBUTTONDOWN:
            if ((e->wparam & 0xFFFF) == gui::HT_EDITBUTTON) {
                send(kOpenMessage, 1, 0);
                return consumed();
            }
            break;
        case gui::WM_KEYDOWN:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_F4)) {
                send(kOpenMessage, 1, 0);
                return consumed();
            }
            break;
        case gui::WM_COMMAND:
            if (((e->wparam >> 16) & 0xFFFF) == 0 && e->lparam == 0 && type_menu.is_object()) {
                rt::Ref<gui::MENUCOMMANDEVENT> m(new gui::MENUCOMMANDEVENT);
                m->hwnd = handle();
                m->msg = e->msg;
                m->wparam = e->wparam;
                m->item_id = static_cast<int>(e->wparam & 0xFFFF);
                if (auto* menu = as<gui::MENU>(type_menu))
                    if (const gui::MenuItem* it = menu->item(m->item_id)) m->namesym = it->name;
                m->menu = type_menu;
                PREMENUCOMMAND({rt::Value(m)});
                event_return_ = rt::Value(1);
                return rt::Value(1);
            }
            break;
        case kOpenMessage:
            OPENTABLE({rt::Value(e->wparam == 1)});
            return consumed();
        default:
            break;
    }
    return TBSINGLELINEEDIT::DISPATCH(e);
}

// ---- registration ------------------------------------------------------------------------------

const rt::Class& TBSLEWITHTYPE::static_class() {
    using E = TBSLEWITHTYPE;
    static const rt::Class& c = rt::ClassDef<E>("TBSLEWITHTYPE", TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .method("__PREMENUCOMMAND", &E::PREMENUCOMMAND)
                                    .access("VALUETYPENO", Getter<E>([](E& e) { return rt::Value(e.VALUETYPENO); }))
                                    .assign("VALUETYPENO", Setter<E>([](E& e, const rt::Value& v) {
                                                e.set_type(int_of(v));
                                                return v;
                                            }))
                                    .access("VALUETYPE", Getter<E>([](E& e) { return rt::Value(e.VALUETYPE); }))
                                    .assign("VALUETYPE", Setter<E>([](E& e, const rt::Value& v) {
                                                std::string t = rt::string_or_text(v);
                                                auto it = std::find(e.short_texts.begin(), e.short_texts.end(), t);
                                                if (it != e.short_texts.end())
                                                    e.set_type(static_cast<int>(it - e.short_texts.begin()) + 1);
                                                return v;
                                            }))
                                    .build();
    return c;
}

const rt::Class& TBSLEWITHTYPEMENUMAIN::static_class() {
    using M = TBSLEWITHTYPEMENUMAIN;
    static const rt::Class& c = []() -> const rt::Class& {
        if (!gui::resources().menu("TBSleWithTypeMenuMain")) {
            gui::MenuTemplate t("TBSleWithTypeMenuMain");
            t.popup("Type", {}, 1958).item(TBSLEWITHTYPE::kFirstTypeId, "Type001").end();
            gui::resources().add(std::move(t));
        }
        return rt::ClassDef<M>("TBSLEWITHTYPEMENUMAIN", gui::MENU::static_class())
            .creatable()
            .declared()
            .method("PREINIT", &M::PREINIT)
            .method("POSTINIT", &M::POSTINIT)
            .build();
    }();
    return c;
}

const rt::Class& TBSLEWITHTYPEMENUSUB::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBSLEWITHTYPEMENUSUB>("TBSLEWITHTYPEMENUSUB", TBSLEWITHTYPEMENUMAIN::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

}  // namespace ui
