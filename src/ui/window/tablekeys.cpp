// The browse list's keys, its quick search and its life as the pop-up list
// of a lookup edit; the class's registration.
#include <algorithm>
#include <cctype>

#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/ops.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/mixin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/window/names.msg.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace tablekeys {

std::string key_upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string key_rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string key_text(const rt::Value& v, int width) {
    return v.is_nil() ? std::string(static_cast<size_t>(width), ' ') : rt::string_or_text(v);
}

}  // namespace tablekeys

using namespace tablekeys;

// ---- the search text -------------------------------------------------------------------

rt::Value TBTABLE::TAG() {
    return popup() ? get_if(FOREIGNSLE, names::ui::TBTABLE::Msg::TAG(), rt::Value("")) : rt::Value("");
}

bool TBTABLE::ALLOWNEW() { return popup() && truthy(get_if(FOREIGNSLE, names::ui::TBTABLE::Msg::ALLOWNEW())); }

bool TBTABLE::LKEYDOWN() { return !popup() || truthy(get_if(FOREIGNSLE, names::ui_window::msg::KEYDOWNONSELECTION())); }

std::string TBTABLE::search_value() {
    if (popup())
        return rt::string_or_text(get_if(FOREIGNSLE, names::ui::TBTABLEBARRAYSLE::Msg::USEARCHVALUE(), rt::Value("")));
    return CSEARCHVALUE;
}

void TBTABLE::set_search_value(const std::string& text) {
    rt::Value shown(text + "_");
    if (popup()) {
        set_if(FOREIGNSLE, names::ui::TBTABLEBARRAYSLE::Msg::USEARCHVALUE(), rt::Value(text));
        if (auto* e = as<gui::EDIT>(FOREIGNSLE))
            e->set_text_value(text + "_");
        else
            rt::assign(FOREIGNSLE, gui::msg::VALUE(), shown);
        return;
    }
    CSEARCHVALUE = text;
    if (auto* e = dynamic_cast<gui::EDIT*>(search_edit())) {
        e->set_text_value(text + "_");
        e->set_selection(static_cast<int>(text.size()), static_cast<int>(text.size()));
    }
}

int TBTABLE::search_length() {
    rt::Value spec =
        popup() ? get_if(FOREIGNSLE, dbf::msg::FIELDSPEC()) : get_if(rt::Value(search_edit()), dbf::msg::FIELDSPEC());
    int n = int_of(get_if(spec, dbf::msg::LENGTH()));
    return n > 0 ? n : 255;
}

bool TBTABLE::seek_text(const std::string& t) {
    rt::Value s = search_server();
    rt::send(s, dbf::msg::SEEK(), {rt::Value(key_upper(rt::string_or_text(TAG()) + t)), rt::Value(true)});
    return !truthy(prop(s, dbf::msg::EOF_()));
}

// ---- keys ---------------------------------------------------------------------------------

rt::Value TBTABLE::KEYDOWN(gui::KEYEVENT* e) {
    if (!e) return TBDATAWINDOW::KEYDOWN(e);
    rt::Ref<TBTABLE> keep(this);
    gui::Model& m = gui::model();
    int k = e->KEYCODE();
    uintptr_t wp = e->wparam;
    bool alt = m.key_down(gui::VK_MENU), ctrl = m.key_down(gui::VK_CONTROL), shift = m.key_down(gui::VK_SHIFT);
    auto used = [&](rt::Symbol command) {
        run(command);
        event_return_ = rt::Value(0);
        return rt::Value(0);
    };
    if (popup() && wp == gui::VK_F4)
        send_if(FOREIGNSLE, names::ui::TBTABLEBARRAYSLE::Msg::KEYF4(),
                {rt::Value(alt), rt::Value(shift), rt::Value(ctrl)});
    char c = static_cast<char>(std::toupper(k & 0xFF));
    if (alt && !ctrl && !shift) {
        if (c == 'A' && LADDALLOWED && command_active(names::ui::TBTABLE::Msg::TBADD()))
            return used(names::ui::TBTABLE::Msg::TBADD());
        if (c == 'M' && LMODIFYALLOWED && command_active(names::ui::TBTABLE::Msg::TBMODIFY()))
            return used(names::ui::TBTABLE::Msg::TBMODIFY());
        if (c == 'V' && wp != 118 && command_active(names::ui::TBTABLE::Msg::TBVIEW()))
            return used(names::ui::TBTABLE::Msg::TBVIEW());
        if (c == 'R' && wp != 114 && LREMOVEALLOWED && command_active(names::ui::TBTABLE::Msg::TBREMOVE()))
            return used(names::ui::TBTABLE::Msg::TBREMOVE());
        if (c == 'P' && LPRINTALLOWED && command_active(names::ui::TBTABLE::Msg::TBPRINT()))
            return used(names::ui::TBTABLE::Msg::TBPRINT());
        if ((c == 'X' || c == 'C') && wp != 120) return used(names::ui::TBTABLE::Msg::TBEXIT());
        if (c == 'F') return used(names::ui::TBTABLE::Msg::TBSEARCH());
        if (c == 'I') return used(names::ui::TBTABLE::Msg::TBORDER());
        if (c == 'S' && wp != 115) return used(names::ui::TBTABLE::Msg::TBSELECT());
    }
    if (!alt && !ctrl && !shift && wp == gui::VK_F2 && LF2EDITALLOWED &&
        command_active(names::ui::TBTABLE::Msg::TBF2EDIT()))
        return used(names::ui::TBTABLE::Msg::TBF2EDIT());
    if (ctrl && !alt && !shift && c == 'W' && LVIEWLOGALLOWED && command_active(names::ui::TBTABLE::Msg::TBADD()))
        return used(names::ui::TBTABLE::Msg::TBVIEWLOG());
    TBBROWSER* g = grid();
    if (DBLIBSTYLE && !alt && !ctrl && g && g->alive() && m.focus() == g) {
        if (k == gui::VK_DELETE && LREMOVEALLOWED && command_active(names::ui::TBTABLE::Msg::TBREMOVE()) && !ISEOF())
            return used(names::ui::TBTABLE::Msg::TBREMOVE());
        rt::Value s = server();
        if (k == gui::VK_DOWN && LADDALLOWED && command_active(names::ui::TBTABLE::Msg::TBADD()) &&
            (int_of(prop(s, dbf::msg::RECNO())) == g->bottom_recno() || truthy(prop(s, dbf::msg::EOF_()))))
            return used(names::ui::TBTABLE::Msg::TBADD());
        if (k == gui::VK_RETURN && LMODIFYALLOWED && command_active(names::ui::TBTABLE::Msg::TBMODIFY()) && !ISEOF())
            return used(names::ui::TBTABLE::Msg::TBMODIFY());
    }
    if (k == gui::VK_TAB) tab_held_at_open = false;
    if (k == gui::VK_RETURN) LSELECTED = true;
    // Enter on a row of the grid picks it, as the Select button does.
    if (k == gui::VK_RETURN && SELECTBYENTER && !alt && !ctrl && g && g->alive() && m.focus() == g && !ISEOF())
        return used(names::ui::TBTABLE::Msg::TBSELECT());
    if (k == gui::VK_DELETE) KEYCHAR(e);
    page_key(k);
    return TBDATAWINDOW::KEYDOWN(e);
}

void TBTABLE::page_key(int key) {
    if (key != gui::VK_NEXT) return;
    if (TBBROWSER* g = grid()) rt::send(*g, gui::msg::SETFOCUS());
}

rt::Value TBTABLE::row_key(const rt::Value& s) { return prop(s, dbf::msg::ORDERKEYVAL()); }

void TBTABLE::start_search() {}

void TBTABLE::load_rows(const std::string&) {}

rt::Value TBTABLE::KEYUP(gui::KEYEVENT* e) {
    if (!e) return TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    if (e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        rt::Ref<TBTABLE> keep(this);
        TBEXIT({});
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    if (e->wparam == gui::VK_TAB && tab_held_at_open) {
        tab_held_at_open = false;
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    if (e->wparam == gui::VK_TAB) {
        KEYCHAR(e);
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDATAWINDOW::KEYUP(e);
}

rt::Value TBTABLE::KEYCHAR(gui::KEYEVENT* e) {
    if (!e) return rt::Value(true);
    rt::Ref<TBTABLE> keep(this);
    gui::Model& m = gui::model();
    rt::Value s = search_server();
    TBBROWSER* g = grid();
    if (!s.is_object() || !g) return rt::Value(true);
    auto status = [&](const char* text) { STATUSMESSAGE({rt::Value(text), rt::Value(1)}); };
    auto recno = [&] { return prop(s, dbf::msg::RECNO()); };
    int max = search_length();
    bool alt = m.key_down(gui::VK_MENU), ctrl = m.key_down(gui::VK_CONTROL);
    uint32_t ch = e->ascii;
    if (!alt && !ctrl && e->wparam != gui::VK_RETURN && e->wparam != gui::VK_TAB && !e->is_up()) {
        if (ch >= 32 && ch <= 255) {
            std::string one(1, static_cast<char>(ch));
            if (!SELECTABLE) {
                rt::Value n = recno();
                if (!seek_text(one)) rt::send(s, dbf::msg::GOTO(), {n});
                g->REFRESH({});
                return rt::Value(true);
            }
            std::string t = search_value() + one;
            if (static_cast<int>(t.size()) > max) {
                std::string v = search_value();
                t = v.substr(0, v.empty() ? 0 : v.size() - 1) + one;
            }
            CTYPEDVALUE = t;
            g->SUSPENDNOTIFICATION({});
            rt::Value n = recno();
            start_search();
            load_rows(key_upper(rt::string_or_text(TAG()) + t));
            bool found = seek_text(t);
            std::string f = found ? key_text(row_key(s), max) : std::string(static_cast<size_t>(max), ' ');
            std::string ut = key_upper(t);
            if (!found || ut != key_upper(f.substr(0, std::min(f.size(), t.size())))) {
                if (ALLOWNEW()) {
                    n = rt::Value(int_of(prop(s, dbf::msg::LASTREC())) + 1);
                    rt::send(s, dbf::msg::GOTO(), {n});
                    set_search_value(t);
                    status("New Value. Press <Esc>, then <Enter> to add.");
                } else {
                    // The rows loaded for the refused text give way to
                    // those of the search text kept.
                    load_rows(key_upper(rt::string_or_text(TAG()) + search_value()));
                    status("Spelling Mistake");
                }
            } else {
                n = recno();
                if (!ALLOWNEW()) {
                    rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
                    std::string gk = truthy(prop(s, dbf::msg::EOF_())) ? std::string(static_cast<size_t>(max), ' ')
                                                                       : key_text(row_key(s), max);
                    std::string a = key_upper(gk.substr(0, std::min(gk.size(), t.size())));
                    std::string b = key_upper(f.substr(0, std::min(f.size(), t.size())));
                    if (a > b) {
                        std::string whole = f;
                        whole.resize(static_cast<size_t>(std::max<int>(max, static_cast<int>(whole.size()))), ' ');
                        t = key_rtrim(whole);
                    }
                }
                set_search_value(t);
                status("");
            }
            g->RESETNOTIFICATION({});
            rt::send(s, dbf::msg::GOTO(), {n});
            g->REFRESH({});
            return rt::Value(true);
        }
        bool del = e->KEYCODE() == gui::VK_DELETE && e->msg != gui::WM_CHAR;
        if (SELECTABLE && (ch == 8 || del) && !search_value().empty()) {
            start_search();
            rt::Value n = recno();
            send_if(s, dbf::msg::SUSPENDNOTIFICATION());
            if (del) {
                if (seek_text("") && !truthy(prop(s, dbf::msg::BOF()))) {
                    n = recno();
                    load_rows(key_upper(rt::string_or_text(TAG())));
                    set_search_value("");
                }
            } else {
                std::string v = search_value();
                if (!CTYPEDVALUE.empty() && CTYPEDVALUE != v) v = CTYPEDVALUE + " ";
                std::string shorter = v.substr(0, v.size() - 1);
                if (seek_text(shorter) && !truthy(prop(s, dbf::msg::BOF()))) {
                    n = recno();
                    load_rows(key_upper(rt::string_or_text(TAG()) + shorter));
                    set_search_value(shorter);
                }
                CTYPEDVALUE.clear();
            }
            send_if(s, dbf::msg::RESETNOTIFICATION());
            rt::send(s, dbf::msg::GOTO(), {n});
            status("");
            g->REFRESH({});
        }
        return rt::Value(true);
    }
    // Tab completes the search text as far as this row and the next agree.
    if (e->wparam == gui::VK_TAB && SELECTABLE) {
        start_search();
        std::string v = search_value();
        rt::Value n = recno();
        rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
        std::string x = key_text(prop(s, dbf::msg::ORDERKEYVAL()), max);
        rt::send(s, dbf::msg::GOTO(), {n});
        std::string y = key_text(prop(s, dbf::msg::ORDERKEYVAL()), max);
        for (size_t i = v.size() + 1; static_cast<int>(i) <= max; ++i) {
            if (i > y.size() || i > x.size()) break;
            if (std::toupper(static_cast<unsigned char>(y[i - 1])) !=
                std::toupper(static_cast<unsigned char>(x[i - 1])))
                break;
            v = y.substr(0, i);
        }
        set_search_value(v);
        status("");
    }
    return rt::Value(true);
}

// ---- picking and the pop-up list ------------------------------------------------------------

rt::Value TBTABLE::TBSELECT(rt::Args) {
    if (!SELECTBYENTER) return rt::Value(true);
    rt::Ref<TBTABLE> keep(this);
    if (popup()) {
        if (TBBROWSER* g = grid()) rt::send(*g, gui::msg::SETFOCUS());
        LSELECTED = true;
        send_if(FOREIGNSLE, names::ui::TBTABLE::Msg::CELLDOUBLECLICK());
        if (!truthy(prop(server(), dbf::msg::EOF_()))) set_search_value(rt::string_or_text(ORDERKEYVAL()));
    }
    TBEXIT({});
    return rt::Value(true);
}

rt::Value TBTABLE::REPOSITIONFORSLE(rt::Args a) {
    gui::Element* edit = as<gui::Element>(a[0]);
    if (!edit) return rt::Value(true);
    gui::Size def = ODEFAULTSIZE.is_object() ? gui::to_size(ODEFAULTSIZE) : size();
    int w = std::max(def.width, NTBBUTTONS * TBTBWIDTH + 60 + NTBGAPS * TBTBGAPSIZE);
    int h = def.height;
    int max_x = int_of(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENWIDTH()), 800) - 8;
    int max_y = int_of(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT()), 600) - 96;
    gui::Point owner_origin{0, 0};
    if (gui::Element* o = as<gui::Element>(edit->owner())) owner_origin = o->origin();
    int y0 = owner_origin.y + edit->origin().y, y1 = y0 + edit->size().height;
    int x0 = owner_origin.x + edit->origin().x, x1 = x0 + edit->size().width;
    bool cut = false;
    if (h > y0 + 4 && h > max_y - y1) {
        h = std::max(y0 + 4, max_y - y1);
        cut = true;
    }
    if (w > x1 + 4 && w > max_x - x0) w = std::max(x1 + 4, max_x - x0);
    int x = w > max_x - x0 ? x1 + 4 - w : x0 + 4;
    int y = h > y0 + 4 ? y1 + 6 : y0 + 4 - h + (cut ? 25 : 0);
    SIZE_set(gui::make_dimension({w, cut ? h - 25 : h}));
    ORIGIN_set(gui::make_point({x, y}));
    return rt::Value(true);
}

rt::Value TBTABLE::show_popup(bool focus_grid) {
    rt::Ref<TBTABLE> keep(this);
    tab_held_at_open = gui::model().key_down(gui::VK_TAB);
    send_if(get_if(FOREIGNSLE, gui::msg::OWNER()), gui::msg::ENABLE());
    if (focus_grid) {
        ADDTOOLBAR({});
        REPOSITIONFORSLE({FOREIGNSLE});
    } else {
        REPOSITIONFORSLE({FOREIGNSLE});
    }
    std::string v = key_rtrim(rt::string_or_text(get_if(FOREIGNSLE, gui::msg::VALUE(), rt::Value(""))));
    if (!v.empty() && v.back() == '_') v.pop_back();
    set_search_value(v);
    send_if(FOREIGNSLE, names::ui::TBTABLEBARRAYSLE::Msg::SERVERSEEK(),
            {rt::Value(key_upper(rt::string_or_text(TAG()) + v)), rt::Value(true)});
    rt::Value s = server();
    if (truthy(prop(s, dbf::msg::EOF_()))) rt::send(s, dbf::msg::GOBOTTOM());
    if (!focus_grid) ADDTOOLBAR({});
    TBDATAWINDOW::SHOW({});
    if (focus_grid)
        if (TBBROWSER* g = grid()) rt::send(*g, gui::msg::SETFOCUS());
    return rt::Value(true);
}

void TBTABLE::hide_popup() {
    rt::Ref<TBTABLE> keep(this);
    HIDE({});
    rt::Value edit = FOREIGNSLE;
    send_if(get_if(edit, gui::msg::OWNER()), names::gui::WINDOW::Msg::TOTOP());
    rt::send(edit, gui::msg::SETFOCUS());
    std::string value = search_value();
    rt::assign(edit, gui::msg::VALUE(), rt::Value(value));
    gui::Element* e = as<gui::Element>(edit);
    auto post_enter = [&] {
        if (e) e->post(gui::WM_KEYDOWN, gui::VK_RETURN, 0);
    };
    bool picked = rt::exact_equal(get_if(edit, gui::msg::VALUE()), ORDERKEYVAL());
    send_if(edit, names::ui::TBBUTTONSLE::Msg::CLOSETABLE());
    bool enter = LSELECTED && truthy(get_if(edit, names::ui_window::msg::LOSTFOCUSONDOUBLECLICK())) && LKEYDOWN();
    if (picked || ALLOWNEW()) {
        if (enter) post_enter();
    } else if (e) {
        std::string full = rt::string_or_text(get_if(edit, gui::msg::VALUE()));
        size_t right = key_rtrim(full).size();
        size_t b = full.find_first_not_of(' ');
        size_t trimmed = b == std::string::npos ? 0 : key_rtrim(full).size() - b;
        e->post(gui::EM_SETSEL, right, static_cast<intptr_t>(trimmed));
    }
}

// ---- registration ---------------------------------------------------------------------------

std::string TBTABLE::list_caption(const std::string& text) const {
    const std::string suffix = " (Selection)";
    if (selection_caption_ &&
        (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0))
        return text + suffix;
    return text;
}

std::string TBTABLE::set_list_caption(const std::string& caption) {
    std::string text = list_caption(caption);
    rt::Ref<TBTABLE> keep(this);
    gui::LabelParts h = gui::label_parts(hyperlabel());
    if (h.ok)
        set_hyperlabel(
            rt::Value(rt::create(names::platform_dbf::cls::HYPERLABEL(), {rt::Value(h.name), rt::Value(h.caption),
                                                                          rt::Value(h.description), rt::Value(text)})));
    set_caption(text);
    return text;
}

const rt::Class& TBTABLE::static_class() {
    using T = TBTABLE;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<T> d = window_class<T>("TBTABLE", TBDATAWINDOW::static_class(), tbtable_window());
        d.declared()
            .assign("CAPTION", Setter<T>([](T& t, const rt::Value& v) {
                        return rt::Value(t.set_list_caption(rt::string_or_text(v)));
                    }))
            .method("ABNORMALDESTROY", Method<T>([](T& t, rt::Args) { return t.TBEXIT({}); }))
            .access("AUTOCLOSESERVER", Getter<T>([](T& t) { return rt::Value(t.AUTOCLOSESERVER); }))
            .access("SELECTABLE", Getter<T>([](T& t) { return rt::Value(t.SELECTABLE); }))
            .assign("SELECTABLE", Setter<T>([](T& t, const rt::Value& v) {
                        t.SELECTABLE = truthy(v);
                        return v;
                    }))
            .access("SELECTBYENTER", Getter<T>([](T& t) { return rt::Value(t.SELECTBYENTER); }))
            .assign("SELECTBYENTER", Setter<T>([](T& t, const rt::Value& v) {
                        t.SELECTBYENTER = truthy(v);
                        return v;
                    }))
            .access("TTBTABLEATOMID", Getter<T>([](T& t) { return rt::Value(&t); }))
            .method("TBSHOW", &T::TBSHOW)
            // commands
            .method("TBPRINTDEFAULT", &T::TBPRINT)
            // keys and the pop-up list
            .access("SEARCHVALUE", Getter<T>([](T& t) { return rt::Value(t.search_value()); }))
            .assign("SEARCHVALUE", Setter<T>([](T& t, const rt::Value& v) {
                        t.set_search_value(rt::string_or_text(v));
                        return v;
                    }))
            .method("CELLDOUBLECLICK",
                    Method<T>([](T& t, rt::Args) { return rt::send(t, names::ui::TBTABLE::Msg::TBSELECT()); }));
        for (int i = 0; i < T::kButtons; ++i)
            for (bool on : {true, false}) {
                const T::Button button = static_cast<T::Button>(i);
                std::string name = std::string(on ? "ENABLE" : "DISABLE") + T::button_word(button) + "BUTTON";
                d.method(name, Method<T>([button, on](T& t, rt::Args) {
                             t.enable_button(button, on);
                             return rt::Value(true);
                         }));
            }
        return d.build();
    }();
    return c;
}

}  // namespace ui
