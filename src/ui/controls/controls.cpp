#include "ui/controls/controls.h"

#include <algorithm>
#include <cmath>

#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/calendar.h"
#include "ui/controls/mixin.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.names.h"
#include "util/context.h"

namespace ui {

// ---- shared members -------------------------------------------------------------------

gui::Element* tab_container(gui::Element& e) { return e.parent(); }

gui::Element* next_tab_stop(gui::Element& e, bool backwards) {
    gui::Element* c = tab_container(e);
    if (!c) return nullptr;
    gui::Element* n = gui::model().next_tab_item(c, &e, backwards);
    return n == &e && !dynamic_cast<gui::CONTROL*>(&e) ? nullptr : n;
}

gui::Element* next_sibling(gui::Element& e, bool backwards) {
    gui::Element* c = e.parent();
    if (!c) return nullptr;
    const auto& kids = c->children();
    auto it = std::find(kids.begin(), kids.end(), &e);
    if (it == kids.end()) return nullptr;
    if (backwards) return it == kids.begin() ? nullptr : *(it - 1);
    return it + 1 == kids.end() ? nullptr : *(it + 1);
}

bool set_tab_order_after(gui::Element& e, gui::Element& other) { return e.move_after(&other); }

void disable_moving_focus(gui::CONTROL& c) {
    if (!c.alive() || !c.enabled()) return;
    if (gui::model().focus() == &c && !dynamic_cast<gui::PUSHBUTTON*>(&c)) c.post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
}

rt::Value assign_value_tracked(gui::CONTROL& c, const rt::Value& v) {
    std::string before = rt::string_or_text(c.value());
    c.set_value(v);
    c.modified = false;
    rt::Value now = c.value();
    c.value_changed = rt::string_or_text(now) != before;
    return now;
}

void text_focus_change(gui::CONTROL& c, gui::EVENT* e) {
    auto* f = dynamic_cast<gui::FOCUSCHANGEEVENT*>(e);
    if (!f || !c.alive()) return;
    rt::Value self(&c);
    if (auto* r = dynamic_cast<gui::RADIOBUTTON*>(&c))
        if (gui::RADIOBUTTONGROUP* g = r->group()) self = rt::Value(g);
    rt::Value owner = c.owner();
    if (f->gotfocus) {
        if (GOGLOBALCONST.is_object()) {
            rt::Value colour = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURCTRLBKGND());
            if (colour.is_object())
                rt::assign(rt::Value(&c), names::ui::TBCOLORCONDITION::Msg::BACKGROUND(),
                           rt::create(names::platform_gui::cls::BRUSH(), {colour}));
        }
        if (as<gui::DATAWINDOW>(owner) && has_assign(owner, names::ui::TBDATAWINDOW::Msg::LASTFOCUS()))
            rt::assign(owner, names::ui::TBDATAWINDOW::Msg::LASTFOCUS(), self);
        // The status bar shows the control's description, an empty one
        // included: the one of the control before does not stay.
        if (as<gui::WINDOW>(owner)) {
            gui::LabelParts h = gui::label_parts(c.hyperlabel());
            rt::send(owner, gui::msg::STATUSMESSAGE(), {rt::Value(h.ok ? h.description : std::string()), rt::Value(1)});
        }
    } else {
        rt::assign(rt::Value(&c), names::ui::TBCOLORCONDITION::Msg::BACKGROUND(), rt::Value());
        if (is_a(owner, names::ui_framework::cls::TBDATAWINDOW()))
            rt::assign(owner, names::ui::TBDATAWINDOW::Msg::NEXTCONTROL(), self);
    }
}

std::string control_name(gui::CONTROL& c) {
    gui::LabelParts h = gui::label_parts(c.hyperlabel());
    std::string n = rt::alltrim(h.ok ? h.caption : std::string());
    if (n.empty()) n = rt::alltrim(c.caption());
    while (!n.empty() && (n.back() == ':' || n.back() == ' ')) n.pop_back();
    std::string out;
    for (char ch : n)
        if (ch != '&') out += ch;
    return out;
}

std::string named_fault(gui::CONTROL& c, const std::string& fault) {
    const std::string name = control_name(c);
    if (name.empty() || fault.rfind(name, 0) == 0) return fault;
    return name + ": " + fault;
}

// ---- simple controls ---------------------------------------------------------------

#define UI_TEXT_CONTROL_COMMON(CLS, BASE)       \
    rt::Value CLS::DISABLE(rt::Args a) {        \
        disable_moving_focus(*this);            \
        return BASE::DISABLE(a);                \
    }                                           \
    rt::Value CLS::FOCUSCHANGE(gui::EVENT* e) { \
        rt::Value r = BASE::FOCUSCHANGE(e);     \
        text_focus_change(*this, e);            \
        return r;                               \
    }

UI_TEXT_CONTROL_COMMON(TBCHECKBOX, gui::CHECKBOX)
UI_TEXT_CONTROL_COMMON(TBRADIOBUTTON, gui::RADIOBUTTON)
UI_TEXT_CONTROL_COMMON(TBSINGLELINEEDIT, gui::SINGLELINEEDIT)
UI_TEXT_CONTROL_COMMON(TBLISTBOX, gui::LISTBOX)
UI_TEXT_CONTROL_COMMON(TBRICHEDIT, gui::RICHEDIT)

#undef UI_TEXT_CONTROL_COMMON

// The VALUE assign of the shared members, for callers in C++ as for the row.
#define UI_TRACKED_VALUE(CLS) \
    rt::Value CLS::assign_value(const rt::Value& v) { return assign_value_tracked(*this, v); }

UI_TRACKED_VALUE(TBCHECKBOX)
UI_TRACKED_VALUE(TBRADIOBUTTON)
UI_TRACKED_VALUE(TBSINGLELINEEDIT)
UI_TRACKED_VALUE(TBMULTILINEEDIT)
UI_TRACKED_VALUE(TBLISTBOX)
UI_TRACKED_VALUE(TBRICHEDIT)
UI_TRACKED_VALUE(TBFIXEDTEXT)
UI_TRACKED_VALUE(TBPUSHBUTTON)
UI_TRACKED_VALUE(TBRADIOBUTTONGROUP)

#undef UI_TRACKED_VALUE

rt::Value TBMULTILINEEDIT::DISABLE(rt::Args a) {
    disable_moving_focus(*this);
    return gui::MULTILINEEDIT::DISABLE(a);
}

rt::Value TBMULTILINEEDIT::FOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::FOCUSCHANGEEVENT*>(e);
    // The selection of the mode is posted: it takes effect after the
    // layer's own focus handling.
    int mode = focus_select;
    focus_select = 0;
    rt::Value r = gui::MULTILINEEDIT::FOCUSCHANGE(e);
    focus_select = mode;
    if (f && f->gotfocus) {
        std::string t = text_value();
        int all = static_cast<int>(t.size());
        int trimmed = static_cast<int>(t.find_last_not_of(' ') == std::string::npos ? 0 : t.find_last_not_of(' ') + 1);
        switch (mode) {
            case 1:
                post(gui::EM_SETSEL, 0, trimmed);
                break;
            case 2:
                post(gui::EM_SETSEL, 0, 0);
                post(gui::WM_KEYDOWN, gui::VK_RIGHT, 0);
                post(gui::WM_KEYDOWN, gui::VK_LEFT, 0);
                break;
            case 3:
                post(gui::EM_SETSEL, static_cast<uintptr_t>(all), all);
                post(gui::WM_KEYDOWN, gui::VK_LEFT, 0);
                post(gui::WM_KEYDOWN, gui::VK_RIGHT, 0);
                break;
            case 4:
                post(gui::EM_SETSEL, static_cast<uintptr_t>(trimmed), trimmed);
                break;
            default:
                break;
        }
    }
    text_focus_change(*this, e);
    return r;
}

std::string TBSINGLELINEEDIT::valtype() const {
    if (!fieldspec.is_object()) return {};
    rt::Value t = get_if(fieldspec, names::FIELDSPEC::Msg::VALTYPE());
    return rt::string_or_empty(t);
}

rt::Value TBSINGLELINEEDIT::MOUSEBUTTONUP(gui::EVENT* e) {
    gui::SINGLELINEEDIT::MOUSEBUTTONUP(e);
    auto* m = dynamic_cast<gui::MOUSEEVENT*>(e);
    if (m && m->button == 1 && valtype() == "N") post(gui::EM_SETSEL, 0, static_cast<intptr_t>(text_value().size()));
    return rt::Value();
}

void TBSINGLELINEEDIT::refused_too_wide() {
    std::string why;
    if (status.is_object()) {
        why = rt::string_or_empty(rt::access(status, names::HYPERLABEL::Msg::DESCRIPTION()));
        if (why.empty()) why = rt::string_or_empty(rt::access(status, gui::msg::CAPTION()));
    }
    if (why.empty()) why = "Value is too long";
    core::ui().error_box(rt::Value(window()), named_fault(*this, why));
}

rt::Value TBSINGLELINEEDIT::DISPATCH(gui::EVENT* e) {
    rt::Value r = gui::SINGLELINEEDIT::DISPATCH(e);
    if (e && e->msg == gui::WM_LBUTTONDOWN && alive()) {
        if (valtype() == "D" && value().is_empty())
            post(gui::EM_SETSEL, 0, 0);
        else if (gui::model().focus() != this && text_value().empty())
            post(gui::EM_SETSEL, 0, 0);
    }
    return r;
}

rt::Value TBFIXEDTEXT::DISABLE(rt::Args a) {
    disable_moving_focus(*this);
    return gui::FIXEDTEXT::DISABLE(a);
}

rt::Value TBPUSHBUTTON::DISABLE(rt::Args a) {
    disable_moving_focus(*this);
    return gui::PUSHBUTTON::DISABLE(a);
}

// ---- push buttons --------------------------------------------------------------------

namespace {

// The owner's method of the button's name, when it has one.
bool owner_has_command(gui::CONTROL& b) {
    rt::Value o = b.owner();
    return !b.name_symbol().is_null() && has_method(o, b.name_symbol());
}

// A private message that runs a button's command after the focus change
// that asked for it has been carried out.
constexpr uint32_t kRunCommand = gui::WM_APP + 0x130;

}  // namespace

rt::Value TBPUSHBUTTONNOVALIDATION::DISPATCH(gui::EVENT* e) {
    if (e && e->msg == gui::WM_LBUTTONDOWN && owner_has_command(*this)) {
        rt::Ref<TBPUSHBUTTONNOVALIDATION> keep(this);
        rt::send(owner(), name_symbol());
        event_return_ = rt::Value(11);
        return rt::Value(1);
    }
    return TBPUSHBUTTON::DISPATCH(e);
}

rt::Value TBPUSHBUTTONONFOCUS::DISPATCH(gui::EVENT* e) {
    if (e && e->msg == kRunCommand) {
        if (owner_has_command(*this)) rt::send(owner(), name_symbol());
        return rt::Value(1);
    }
    if (e && e->msg == gui::WM_SETFOCUS && owner_has_command(*this)) {
        gui::Element* from = gui::model().find(static_cast<gui::Handle>(e->wparam));
        if (dynamic_cast<gui::CONTROL*>(from)) {
            gui::Element* prev = next_tab_stop(*this, true);
            if (prev && prev != this && prev->name_symbol() != name_symbol()) rt::send(*prev, gui::msg::SETFOCUS());
        }
        REMOVEKEYDOWN();
        // The command runs once the focus has gone back: the focus change
        // in hand is carried out before any handler of it runs another.
        post(kRunCommand, 0, 0);
        event_return_ = rt::Value(11);
        return rt::Value(1);
    }
    return TBPUSHBUTTON::DISPATCH(e);
}

bool REMOVEKEYDOWN() {
    gui::Model& m = gui::model();
    m.remove_messages(0, gui::WM_CHAR, gui::WM_CHAR);
    m.remove_messages(0, gui::WM_KEYDOWN, gui::WM_KEYUP);
    m.remove_messages(0, gui::WM_SYSKEYDOWN, gui::WM_SYSKEYUP);
    return true;
}

// ---- small edit variants ------------------------------------------------------------

rt::Value TBDATESLE::INIT(rt::Args a) {
    TBSINGLELINEEDIT::INIT(a);
    focus_select = 0;
    scroll_mode = 1;
    set_fieldspec(rt::create(names::platform_dbf::cls::DATEFS()));
    // Nothing typed is the empty date.
    set_value(rt::Value::empty_date());
    return rt::Value();
}

rt::Value TBSINGLELINEEDITKEYPRESS::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = TBSINGLELINEEDIT::KEYUP(e);
    if (name_symbol().is_null()) return r;
    rt::Symbol hook("TBValid_" + name_symbol().name() + "KeyPress");
    rt::Value o = owner();
    if (!has_method(o, hook)) return r;
    std::string vt = valtype();
    rt::Value v;
    if (vt == "N" || vt == "F") {  // with decimals too: the number typed so far
        std::string t = text_value();
        size_t b = t.find_first_not_of(' '), en = t.find_last_not_of(' ');
        t = b == std::string::npos ? std::string() : t.substr(b, en - b + 1);
        v = rt::Value(std::atof(t.c_str()));
    } else if (vt == "C") {
        v = rt::Value(text_value());
    } else {
        v = value();
    }
    rt::send(o, hook, {v, rt::Value(this), rt::Value(false), rt::Value(e)});
    return r;
}

// ---- rich edit printing --------------------------------------------------------------

int32_t MMTOTWIPS(double mm) { return static_cast<int32_t>(std::trunc(mm * 1440.0 / 25.4)); }

rt::Value TBRICHEDIT::PRINTWITHMARGIN(rt::Args a) {
    // The printer: a device name, a printer object with DEVICE, or the
    // print set-up dialog.
    gui::PrinterSettings ps;
    gui::Backend& be = gui::model().backend();
    if (a[0].is_nil()) {
        gui::CommonDialogRequest rq;
        rq.kind = gui::DialogKind::PrintSetup;
        rq.class_name = "PRINTDLG";
        rq.owner = handle();
        std::vector<gui::PrinterSettings> list = be.printers();
        if (!list.empty()) rq.printer = list.front();
        gui::CommonDialogAnswer ans = be.run_common_dialog(rq);
        if (!ans.ok()) return rt::Value(false);
        ps = ans.printer;
    } else {
        std::string device = a[0].is_string()
                                 ? std::string(a[0].string_value())
                                 : rt::string_or_empty(get_if(a[0], names::gui::PRINTINGDEVICE::Msg::DEVICE()));
        bool found = false;
        for (const gui::PrinterSettings& p : be.printers())
            if (p.device == device) {
                ps = p;
                found = true;
            }
        if (!found) return rt::Value(false);
    }
    std::unique_ptr<gui::PrintTarget> target = be.open_printer(ps);
    if (!target) return rt::Value(false);
    gui::DeviceCaps caps = target->caps();
    // Page and print rectangles in twips.
    long page_w = static_cast<long>(caps.physical_width) * 1440 / std::max(1, caps.dpi_x);
    long page_h = static_cast<long>(caps.physical_height) * 1440 / std::max(1, caps.dpi_y);
    long left = LEFT, top = TOP;
    long right_edge = page_w - (RIGHT ? RIGHT : (page_w > 3600 ? 1080 : 0));
    long bottom = page_h - (BOTTOM ? BOTTOM : (page_h > 4320 ? 1440 : 0));
    auto dev_x = [&](long tw) { return static_cast<int>(tw * caps.dpi_x / 1440); };
    auto dev_y = [&](long tw) { return static_cast<int>(tw * caps.dpi_y / 1440); };
    // The text range: the whole text, or MIN to MAX of a range object.
    std::string text = text_value();
    size_t from = 0, to = text.size();
    if (a[1].is_object()) {
        from = static_cast<size_t>(std::max(0, int_of(get_if(a[1], names::platform_runtime::fn::MIN()))));
        int mx = int_of(get_if(a[1], names::platform_runtime::fn::MAX()), -1);
        to = mx < 0 ? text.size() : std::min(text.size(), static_cast<size_t>(mx));
    }
    std::vector<std::string> lines;
    {
        std::string cur;
        for (size_t i = from; i < to; ++i) {
            char c = text[i];
            if (c == '\r') continue;
            if (c == '\n') {
                lines.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty() || lines.empty()) lines.push_back(cur);
    }
    gui::FontSpec font = gui::to_fontspec(font_);
    int line_h = std::max(1, font.point_size * caps.dpi_y / 72 * 6 / 5);
    int first_y = dev_y(top), last_y = dev_y(bottom);
    if (!target->begin_document(class_name().name())) return rt::Value(false);
    size_t n = 0;
    int page = 0;
    // The canvas counts y upwards from the page's bottom edge.
    while (n < lines.size()) {
        gui::Canvas& c = target->begin_page();
        int height = c.size().height;
        ++page;
        c.set_font(font);
        if (PRINTPAGENO) c.text({0, height - line_h}, "Page No: " + std::to_string(page));
        int y = first_y;
        size_t before = n;
        int width = std::max(1, dev_x(right_edge) - dev_x(left));
        while (n < lines.size() && (y + line_h <= last_y || n == before)) {
            // A line wider than the print area goes on in the next line.
            std::string& line = lines[n];
            size_t fit = line.size();
            while (fit > 1 && c.text_extent(std::string_view(line).substr(0, fit)).width > width) --fit;
            c.text({dev_x(left), height - y - line_h}, line.substr(0, fit));
            y += line_h;
            if (fit < line.size())
                line.erase(0, fit);
            else
                ++n;
        }
        target->end_page();
    }
    return rt::Value(target->end_document());
}

// ---- group box ------------------------------------------------------------------------

namespace {

bool names_control(const rt::Value& list, gui::Element& c) {
    if (!list.is_array()) return false;
    auto norm = [](std::string s) {
        size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
        s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        return s;
    };
    std::string name = norm(c.name_symbol().is_null() ? std::string() : c.name_symbol().name());
    for (const rt::Value& v : list.array_value())
        if (v.is_string() && norm(std::string(v.string_value())) == name) return true;
    return false;
}

}  // namespace

rt::Value TBGROUPBOX::SHOW(rt::Args a) {
    gui::GROUPBOX::SHOW({});
    return CONTROLALL({rt::Value(true), a[0], a[1], a[2], rt::Value(false)});
}

rt::Value TBGROUPBOX::HIDE(rt::Args a) {
    gui::GROUPBOX::HIDE({});
    return CONTROLALL({rt::Value(false), a[0], a[1], a[2], rt::Value(false)});
}

rt::Value TBGROUPBOX::ENABLE(rt::Args a) { return CONTROLALL({rt::Value(true), a[0], a[1], a[2], rt::Value(true)}); }

rt::Value TBGROUPBOX::DISABLE(rt::Args a) { return CONTROLALL({rt::Value(false), a[0], a[1], a[2], rt::Value(true)}); }

rt::Value TBGROUPBOX::MOVETO(rt::Args a) {
    return CONTROLALL({rt::Value(false), a[1], a[2], a[3], rt::Value(false), a[0]});
}

rt::Value TBGROUPBOX::CONTROLALL(rt::Args a) {
    rt::Ref<TBGROUPBOX> keep(this);
    bool on = truthy(a[0]);
    const rt::Value& leave_out = a[1];
    const rt::Value& only = a[2];
    const rt::Value& extra = a[3];
    bool enable_mode = truthy(a[4]);
    bool move = a[5].is_object() || a[5].is_array();
    rt::Array controls;
    rt::Value own = owner();
    if (has_access(own, names::ui::TBDATADIALOG::Msg::ALLCONTROLS())) {
        rt::Value all = rt::access(own, names::ui::TBDATADIALOG::Msg::ALLCONTROLS());
        if (all.is_array()) controls = all.array_value();
    }
    gui::Point box = origin();
    gui::Size bs = size();
    auto passes = [&](gui::Element& c) {
        return (!leave_out.is_array() || !names_control(leave_out, c)) && (!only.is_array() || names_control(only, c));
    };
    auto inside = [&](gui::Element& c) {
        gui::Point o = c.origin();
        return o.x > box.x && o.y > box.y && o.x < box.x + bs.width && o.y < box.y + bs.height;
    };
    gui::Point to = move ? gui::to_point(a[5], "MOVETO") : gui::Point{};
    int dx = to.x - box.x, dy = to.y - box.y;
    auto act = [&](gui::Element& c, bool from_owner_list) {
        if (!c.alive() || &c == this || !passes(c) || !inside(c)) return;
        rt::Value cv(&c);
        if (move) {
            gui::Point o = c.origin();
            rt::assign(cv, gui::msg::ORIGIN(), gui::make_point({o.x + dx, o.y + dy}));
            return;
        }
        if (enable_mode && from_owner_list && dynamic_cast<gui::FIXEDTEXT*>(&c)) return;
        rt::send(cv, enable_mode ? (on ? gui::msg::ENABLE() : gui::msg::DISABLE())
                                 : (on ? gui::msg::SHOW() : gui::msg::HIDE()));
    };
    for (const rt::Value& v : controls)
        if (gui::Element* c = as<gui::Element>(v)) act(*c, true);
    if (extra.is_array())
        for (const rt::Value& v : extra.array_value())
            if (gui::Element* c = as<gui::Element>(v)) act(*c, false);
    if (move) {
        ORIGIN_set(gui::make_point(to));
    } else if (enable_mode) {
        if (on)
            gui::GROUPBOX::ENABLE({});
        else
            gui::GROUPBOX::DISABLE({});
    } else {
        if (on)
            gui::GROUPBOX::SHOW({});
        else
            gui::GROUPBOX::HIDE({});
    }
    return rt::Value(true);
}

// ---- registration -------------------------------------------------------------------

namespace {

// A class that carries the whole set of shared members.
template <class T>
rt::ClassDef<T> full_control(std::string_view name, const rt::Class& base) {
    rt::ClassDef<T> d(name, base);
    d.creatable();
    add_layout_members(d, true);
    add_value_member(d);
    return d;
}

template <class T>
rt::ClassDef<T> text_control(std::string_view name, const rt::Class& base) {
    rt::ClassDef<T> d(name, base);
    d.creatable();
    add_value_member(d);
    return d;
}

// A class declared over a library control, adding nothing; no window
// creates it.
struct Declared : gui::CONTROL {};

// A class over a library control that windows create, adding nothing; its
// objects answer as the class they were made as (one class a control).
template <class Base>
struct PlainHeir : Base {
    static inline const rt::Class* made_as = nullptr;
    const rt::Class& rt_class() const override { return made_as ? *made_as : Base::rt_class(); }
};

template <class Base>
const rt::Class& plain_heir(const char* name) {
    const rt::Class& c = rt::ClassDef<PlainHeir<Base>>(name, Base::static_class()).creatable().build();
    PlainHeir<Base>::made_as = &c;
    return c;
}

struct DeclaredControlRow {
    const char* name;
    const rt::Class& (*base)();
};

struct PlainHeirRow {
    const char* name;
    const rt::Class& (*define)(const char*);
};

}  // namespace

// The classes declared by the framework over the library's controls,
// adding nothing, which no window creates: one a row, each on its base.
namespace DeclaredControl_decl {

constexpr DeclaredControlRow kClasses[] = {
    {"TBVERTICALSCROLLBAR", &gui::CONTROL::static_class}, {"TBHORIZONTALSCROLLBAR", &gui::CONTROL::static_class},
    {"TBHORIZONTALSLIDER", &gui::CONTROL::static_class},  {"TBVERTICALSLIDER", &gui::CONTROL::static_class},
    {"TBVERTICALSPINNER", &gui::CONTROL::static_class},   {"TBHORIZONTALSPINNER", &gui::CONTROL::static_class},
    {"TBANIMATIONCONTROL", &gui::CONTROL::static_class},  {"TBHOTKEYEDIT", &gui::CONTROL::static_class},
    {"TBCOMBOBOXEX", &gui::COMBOBOX::static_class},       {"TBIPADDRESS", &gui::CONTROL::static_class},
    {"TBDATALISTVIEW", &gui::LISTVIEW::static_class},     {"TBDATETIMEPICKER", &gui::CONTROL::static_class},
    {"TBMONTHCALENDAR", &gui::CONTROL::static_class},
};

}  // namespace DeclaredControl_decl

// The ones windows create, adding nothing to their library control: the
// tab controls of the settings dialogs and the file list of the table
// utility.
namespace PlainHeir_decl {

constexpr PlainHeirRow kClasses[] = {
    {"TBTABCONTROL", &plain_heir<gui::TABCONTROL>},   {"TBLISTVIEW", &plain_heir<gui::LISTVIEW>},
    {"TBTREEVIEW", &plain_heir<gui::TREEVIEW>},       {"TBPROGRESSBAR", &plain_heir<gui::PROGRESSBAR>},
    {"TBFIXEDBITMAP", &plain_heir<gui::FIXEDBITMAP>}, {"TBCUSTOMCONTROL", &plain_heir<gui::CUSTOMCONTROL>},
};

}  // namespace PlainHeir_decl

const rt::Class& TBCHECKBOX::static_class() {
    static const rt::Class& c = full_control<TBCHECKBOX>("TBCHECKBOX", gui::CHECKBOX::static_class()).build();
    return c;
}

const rt::Class& TBRADIOBUTTON::static_class() {
    static const rt::Class& c = text_control<TBRADIOBUTTON>("TBRADIOBUTTON", gui::RADIOBUTTON::static_class()).build();
    return c;
}

rt::Value TBSINGLELINEEDIT::SET_BADFIELDSPEC(const rt::Value& spec) {
    set_fieldspec(spec);
    // Numbers with decimals carry the type letter "F" in this runtime.
    const std::string letter = valtype();
    const std::string type = letter == "F" ? "N" : letter;
    const auto number = [&](const rt::Symbol& name) {
        const rt::Value v = fieldspec.is_object() ? get_if(fieldspec, name) : rt::Value();
        return v.is_number() ? static_cast<int>(v.number_value()) : 0;
    };
    const int length = std::min(number(dbf::msg::LENGTH()), 4096);
    const int decimals = number(dbf::msg::DECIMALS());
    std::string made;
    if (type == "C") {
        made.assign(std::max(length, 0), 'X');
    } else if (type == "D") {
        made = "@D";
    } else if (type == "L") {
        made = "L";
    } else if (type == "N") {
        made.assign(std::max(length, 0), '#');
        if (decimals > 0 && length - decimals - 1 >= 0)
            made = made.substr(0, length - decimals - 1) + "." + std::string(decimals, '#');
    }
    if (fieldspec.is_object()) {
        std::string chosen = picture;
        if (chosen.empty()) chosen = rt::string_or_empty(get_if(fieldspec, names::FIELDSPEC::Msg::PICTURE()));
        if (chosen.empty()) chosen = made;
        if (!chosen.empty()) picture = chosen;
    }
    if (type == "L")
        set_value(rt::Value(false));
    else if (type == "N")
        set_value(decimals > 0 ? rt::Value(0.0) : rt::Value(0));
    modified = false;
    return spec;
}

const rt::Class& TBSINGLELINEEDIT::static_class() {
    static const rt::Class& c =
        full_control<TBSINGLELINEEDIT>("TBSINGLELINEEDIT", gui::SINGLELINEEDIT::static_class())
            .assign("BADFIELDSPEC", &TBSINGLELINEEDIT::SET_BADFIELDSPEC)
            .build();
    return c;
}

const rt::Class& TBMULTILINEEDIT::static_class() {
    using M = TBMULTILINEEDIT;
    static const rt::Class& c = text_control<M>("TBMULTILINEEDIT", gui::MULTILINEEDIT::static_class())
                                    .access("FOCUSSELECT", Getter<M>([](M& m) { return rt::Value(m.focus_select); }))
                                    .assign("FOCUSSELECT", Setter<M>([](M& m, const rt::Value& v) {
                                                int n = int_of(v, 1);
                                                m.focus_select = n < 0 || n > 4 ? 1 : n;
                                                return rt::Value(m.focus_select);
                                            }))
                                    .access("WFOCUSSEL", Getter<M>([](M& m) { return rt::Value(m.focus_select); }))
                                    .build();
    return c;
}

const rt::Class& TBLISTBOX::static_class() {
    static const rt::Class& c = text_control<TBLISTBOX>("TBLISTBOX", gui::LISTBOX::static_class()).build();
    return c;
}

const rt::Class& TBRICHEDIT::static_class() {
    using R = TBRICHEDIT;
    auto margin = [](int32_t R::*m) {
        return Setter<R>([m](R& r, const rt::Value& v) {
            r.*m = std::max<int32_t>(1, MMTOTWIPS(v.is_number() ? v.number_value() : 0));
            return rt::Value(r.*m);
        });
    };
    static const rt::Class& c = text_control<R>("TBRICHEDIT", gui::RICHEDIT::static_class())
                                    .declared()
                                    .assign("TOPMARGIN", margin(&R::TOP))
                                    .assign("LEFTMARGIN", margin(&R::LEFT))
                                    .assign("BOTTOMMARGIN", margin(&R::BOTTOM))
                                    .assign("RIGHTMARGIN", margin(&R::RIGHT))
                                    .assign("BACKGROUNDCOLOR", Setter<R>([](R& r, const rt::Value& v) {
                                                r.background_color = v.is_object() ? v : rt::Value();
                                                return r.background_color;
                                            }))
                                    .build();
    return c;
}

const rt::Class& TBFIXEDTEXT::static_class() {
    static const rt::Class& c = full_control<TBFIXEDTEXT>("TBFIXEDTEXT", gui::FIXEDTEXT::static_class()).build();
    return c;
}

const rt::Class& TBPUSHBUTTON::static_class() {
    static const rt::Class& c = full_control<TBPUSHBUTTON>("TBPUSHBUTTON", gui::PUSHBUTTON::static_class()).build();
    return c;
}

const rt::Class& TBPUSHBUTTONNOVALIDATION::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBPUSHBUTTONNOVALIDATION>("TBPUSHBUTTONNOVALIDATION", TBPUSHBUTTON::static_class())
            .creatable()
            .build();
    return c;
}

const rt::Class& TBPUSHBUTTONONFOCUS::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBPUSHBUTTONONFOCUS>("TBPUSHBUTTONONFOCUS", TBPUSHBUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& TBDATESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<TBDATESLE>("TBDATESLE", TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBSINGLELINEEDITKEYPRESS::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBSINGLELINEEDITKEYPRESS>("TBSINGLELINEEDITKEYPRESS", TBSINGLELINEEDIT::static_class())
            .creatable()
            .build();
    return c;
}

const rt::Class& RICHEDIT20::static_class() {
    using R = RICHEDIT20;
    static const rt::Class& c = rt::ClassDef<R>("RICHEDIT20", gui::RICHEDIT::static_class())
                                    .creatable()
                                    .assign("URLSET", Setter<R>([](R& r, const rt::Value& v) {
                                                r.send(gui::EM_AUTOURLDETECT, truthy(v) ? 1 : 0, 0);
                                                return v;
                                            }))
                                    .access("ISAUTOURL", Getter<R>([](R& r) { return rt::Value(r.auto_url); }))
                                    .method("UNDO", Method<R>([](R&, rt::Args) { return rt::Value(0); }))
                                    .method("REDO", Method<R>([](R&, rt::Args) { return rt::Value(); }))
                                    .method("GETREDONAME", Method<R>([](R&, rt::Args) { return rt::Value(0); }))
                                    .build();
    return c;
}

const rt::Class& TBRADIOBUTTONGROUP::static_class() {
    using G = TBRADIOBUTTONGROUP;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<G> d("TBRADIOBUTTONGROUP", gui::RADIOBUTTONGROUP::static_class());
        d.creatable();
        add_layout_members(d, true);
        add_value_member(d);
        return d.build();
    }();
    return c;
}

const rt::Class& TBGROUPBOX::static_class() {
    using G = TBGROUPBOX;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<G> d("TBGROUPBOX", gui::GROUPBOX::static_class());
        d.creatable();
        add_layout_members(d, true);
        d.declared();
        return d.build();
    }();
    return c;
}

void register_control_classes() {
    for (const DeclaredControlRow& n : DeclaredControl_decl::kClasses)
        if (!rt::is_class(rt::Symbol(n.name))) rt::ClassDef<Declared>(n.name, n.base()).build();
    for (const PlainHeirRow& h : PlainHeir_decl::kClasses) h.define(h.name);
    register_calendar_functions();
}

}  // namespace ui
