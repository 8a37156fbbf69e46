#include "ui/dialogs/msgbox.h"

#include <algorithm>
#include <vector>

#include "core/serverhelp.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/msgbox.names.h"
#include "ui/dialogs/names.upper.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

namespace ui {

namespace DLGTEXTBOX_decl {

using gui::ControlKind;

constexpr ControlDecl kControls[] = {
    {100, "ODCCTEXT", &uic::TBFIXEDTEXT, ControlKind::Text, "text", {34, 6, 89, 24}, 0, "text"},
    {101, "OCCPBYES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Yes", {20, 40, 50, 13}, 0, "&Yes"},
    {102, "OCCPBNO", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&No", {75, 40, 49, 13}, 0, "&No"},
    {103, "ODCICON", &uic::TBFIXEDICON, ControlKind::Icon, "#10001", {6, 6, 21, 20}, 0, ""},
};
constexpr WindowDecl kWindow{"dlgTextBox", {0, 0, 144, 58}, ".", {"MS Sans Serif", 8}, kControls};

}  // namespace DLGTEXTBOX_decl

namespace {

gui::Element* elem(rt::Object& w, rt::Symbol member) { return as<gui::Element>(ui::control(w, member)); }

bool known_style(int s) { return (s >= 1 && s <= 6) || (s >= 11 && s <= 16); }

// The lines of a message as the box shows them: CR LF, a lone CR and a lone
// LF each end a line, as the text control breaks them.
std::vector<std::string> box_lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out.push_back(std::move(line));
        line.clear();
    }
    out.push_back(std::move(line));
    return out;
}

// A line cut at blanks into pieces no wider than `room` (a word wider than
// that stands alone on its piece).
template <class Measure>
std::vector<std::string> wrapped(const std::string& line, int room, Measure width) {
    if (width(line) <= room) return {line};
    std::vector<std::string> out;
    std::string piece;
    size_t from = 0;
    while (from < line.size()) {
        size_t blank = line.find(' ', from);
        std::string word = line.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
        std::string longer = piece.empty() ? word : piece + " " + word;
        if (!piece.empty() && width(longer) > room) {
            out.push_back(piece);
            piece = word;
        } else {
            piece = longer;
        }
        if (blank == std::string::npos) break;
        from = blank + 1;
    }
    out.push_back(piece);
    return out;
}

void button_caption(const rt::Value& control, const char* caption) {
    if (control.is_object()) rt::assign(control, gui::msg::CAPTION(), rt::Value(caption));
}

}  // namespace

// ---- DLGTEXTBOX -----------------------------------------------------------------------------

void DLGTEXTBOX::make(const rt::Value& owner, const rt::Value& caption, const rt::Value& text, const rt::Value& style) {
    PREINIT({owner, caption, text, style});
    gui::DIALOGWINDOW::INIT({owner, rt::Value(DLGTEXTBOX_decl::kWindow.layout), rt::Value(true)});
    // A caption bar and a modal frame, no system menu (so no close box).
    set_style(gui::WS_SYSMENU, false);
    create_controls(*this, DLGTEXTBOX_decl::kWindow);
    gui::FontSpec bold;
    bold.face = "Microsoft Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::assign(ui::control(*this, names::ui::DLGTEXTBOX::Ctl::ODCCTEXT()), gui::msg::FONT(), gui::make_font(bold));
    rt::assign(ui::control(*this, names::ui::DLGTEXTBOX::Ctl::ODCICON()), gui::msg::ICON(),
               rt::Value(rt::create(::names::platform_gui::cls::ICON(), {rt::Value(10001)})));
    set_caption(DLGTEXTBOX_decl::kWindow.caption);
    set_hyperlabel(gui::make_hyperlabel(class_name(), "."));
    POSTINIT({owner, caption, text, style});
}

rt::Value DLGTEXTBOX::INIT(rt::Args a) {
    make(a[0], a[1], a[2], a[3]);
    return rt::Value();
}

rt::Value DLGTEXTBOX::POSTINIT(rt::Args a) {
    TBDIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Value caption = a[1];
    rt::Value text = a[2];
    if (is_a(caption, gui::msg::HYPERLABEL()) && text.is_nil()) {
        gui::LabelParts p = gui::label_parts(caption);
        text = rt::Value(p.description);
        caption = rt::Value(p.caption);
    }
    set_caption(rt::string_or_empty(caption));
    if (text.is_string())
        set_message(std::string(text.string_value()));
    else if (is_a(text, gui::msg::HYPERLABEL()))
        set_message(gui::label_parts(text).description);
    else
        set_message("");
    const rt::Value& style = a[3];
    if (style.is_number() && known_style(static_cast<int>(style.as_long())))
        NSTYLE = static_cast<int32_t>(style.as_long());
    else if (style.is_logical())
        NSTYLE = style.logical_value() ? 1 : 2;
    int icon = 10000 + NSTYLE % 10;
    if (icon != 10001 && icon != 10002)
        rt::assign(ui::control(*this, names::ui::DLGTEXTBOX::Ctl::ODCICON()), gui::msg::ICON(),
                   rt::Value(rt::create(::names::platform_gui::cls::ICON(), {rt::Value(icon)})));
    return rt::Value();
}

std::string DLGTEXTBOX::message() {
    gui::Element* t = elem(*this, names::ui::DLGTEXTBOX::Ctl::ODCCTEXT());
    return t ? t->caption() : std::string();
}

void DLGTEXTBOX::set_message(const std::string& t) {
    rt::Value c = ui::control(*this, names::ui::DLGTEXTBOX::Ctl::ODCCTEXT());
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), rt::Value(t));
}

rt::Value DLGTEXTBOX::CHANGESIZE(rt::Args) {
    rt::Value yes = ui::control(*this, names::ui::DLGTEXTBOX::Ctl::OCCPBYES()),
              no = ui::control(*this, names::ui::DLGTEXTBOX::Ctl::OCCPBNO());
    gui::Element* ctext = elem(*this, names::ui::DLGTEXTBOX::Ctl::ODCCTEXT());
    gui::Element* pyes = as<gui::Element>(yes);
    gui::Element* pno = as<gui::Element>(no);
    gui::Element* icon = elem(*this, names::ui::DLGTEXTBOX::Ctl::ODCICON());
    if (!ctext || !pyes || !pno || !icon) return rt::Value();
    // 1. The message always starts with an empty line.
    std::string text = "\r\n" + message();
    set_message(text);
    // 2. Buttons and focus by style.
    int s = NSTYLE % 10;
    if (s >= 4 && s <= 6) {
        rt::send(no, gui::msg::HIDE());
        button_caption(yes, "&Ok");
    } else if (s == 2) {
        button_caption(yes, "&Ok");
        button_caption(no, "&Cancel");
    } else if (s == 3) {
        button_caption(yes, "&Retry");
        button_caption(no, "&Cancel");
    }
    // Not shown yet, the box takes no focus: the first button is where it
    // puts the focus when it opens (and the owner's focus is given back
    // when it closes).
    if (visible())
        rt::send(yes, gui::msg::SETFOCUS());
    else
        set_last_focus(pyes);
    // 3. Lines; n of them, h the height of one. The text is measured in
    // the font it is drawn in (the text control's bold face).
    const gui::FontSpec font = ctext->font().is_object() ? gui::to_fontspec(ctext->font())
                               : layout()                ? layout()->font
                                                         : gui::FontSpec{};
    gui::Backend& b = gui::model().backend();
    const gui::Size sy = pyes->size(), si = icon->size();
    // A line wider than three quarters of the screen wraps at its blanks,
    // as the text control wraps it, so that the box stays on the screen.
    const int widest = std::max(200, b.screen_size().width * 3 / 4 - si.width - 30);
    std::vector<std::string> lines;
    for (std::string l : box_lines(text)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();  // a line's CR takes no room
        for (std::string& piece :
             wrapped(l, widest, [&](const std::string& t) { return b.text_extent(font, t).width; }))
            lines.push_back(std::move(piece));
    }
    const int n = static_cast<int>(lines.size());
    const int h = b.text_extent(font, "X").height;
    // 4. Control sizes.
    const bool no_shown = pno->visible();
    const int Wy = sy.width, Hy = sy.height, Wn = no_shown ? pno->size().width : 0;
    const int Wi = si.width, Hi = si.height;
    // 5. Text width: the widest line, and a pixel either side for glyphs
    // that reach past their advance.
    int Wt = 0;
    for (const std::string& l : lines) Wt = std::max(Wt, b.text_extent(font, l).width + 2);
    // 6. to 8. A line on the screen takes its measured height and a pixel
    // of leading. The client area holds the icon and the text beside it
    // with a margin on the right, and the buttons; the frame and the
    // caption bar come on top. The box is at least as wide as its caption
    // needs.
    const int Ht = (h + 1) * n + 5;
    const int Hb = (h + 1) * std::max(n, 3) + 5;
    rt::assign(rt::Value(ctext), gui::msg::SIZE(), gui::make_dimension({Wt, Ht}));
    const gui::Rect frame = frame_insets();
    const int Wc = std::max(Wi + 20 + Wt + 10, Wy + Wn + 20);
    const int Hc = std::max(Hb, Hi) + Hy + 20;
    const int W = std::max(Wc + frame.x + frame.width, b.caption_bar_width(this->caption()));
    const int H = Hc + frame.y + frame.height;
    SIZE_set(gui::make_dimension({W, H}));
    const int cw = client_size().width;
    // 9., 10. Buttons centred at the bottom.
    const int g = no_shown ? 5 : 0;
    const gui::Point yes_at{(cw - Wy - Wn - g) / 2, 5};
    rt::assign(yes, gui::msg::ORIGIN(), gui::make_point(yes_at));
    rt::assign(no, gui::msg::ORIGIN(), gui::make_point(no_shown ? gui::Point{yes_at.x + Wy + 5, 5} : yes_at));
    // 11. to 13. Icon at the top left, text beside it, the text block
    // centred between the buttons and the top.
    const int Y = 5 + Hy + (Hc - 5 - Hy - 5 - std::max(Ht, Hi)) / 2;
    rt::assign(rt::Value(icon), gui::msg::ORIGIN(), gui::make_point({7, Hc - 5 - Hi}));
    rt::assign(rt::Value(ctext), gui::msg::ORIGIN(), gui::make_point({Wi + 20, Y + std::max(Hi - Ht, 0) / 2}));
    return rt::Value();
}

rt::Value DLGTEXTBOX::SHOWINCENTER(rt::Args) {
    const gui::Size s = size();
    const gui::Size screen = gui::to_size(FULLWINSIZE());
    rt::Value o = owner();
    const bool main = o.is_object() && GOMAINWINDOW.is_object() && o.object_value() == GOMAINWINDOW.object_value();
    gui::Point p;
    if (!as<gui::WINDOW>(o) || main || is_a(o, ::names::ui_dialogs::upper::MAINWINDOW())) {
        p = {std::max(screen.width - s.width, 1) / 2, std::max(screen.height - s.height, 1) / 2};
        if (gui::WINDOW* m = as<gui::WINDOW>(o)) {
            gui::Point mo = m->origin();
            p.x -= mo.x;
            p.y -= mo.y;
        }
    } else {
        // Over the middle of the window it speaks for, where the user looks
        // (at the owner's lower right corner it was far from the field it
        // names on a large form), and whole on the screen.
        // A box wider or taller than that window (a small list's) stands
        // over the middle of the frame the window lies in instead.
        gui::WINDOW* ow = as<gui::WINDOW>(o);
        const gui::Rect r = ow->screen_rect();
        gui::Rect over = r;
        if (s.width > r.width || s.height > r.height)
            if (gui::SHELLWINDOW* f = ow->frame(); f && f != ow && f->alive()) over = f->screen_rect();
        const int x = std::clamp(over.x + (over.width - s.width) / 2, 0, std::max(screen.width - s.width, 0));
        const int y = std::clamp(over.y + (over.height - s.height) / 2, 0, std::max(screen.height - s.height, 0));
        p = {x - r.x, r.bottom() - (y + s.height)};
    }
    ORIGIN_set(gui::make_point(p));
    return rt::Value(true);
}

rt::Value DLGTEXTBOX::SHOW(rt::Args) {
    rt::Ref<DLGTEXTBOX> keep(this);
    CHANGESIZE({});
    SHOWINCENTER({});
    TBDIALOGWINDOW::SHOW({});
    return RTNVAL;
}

rt::Value DLGTEXTBOX::PBYES(rt::Args) {
    RTNVAL = rt::Value(true);
    DESTROY({});
    return rt::Value();
}

rt::Value DLGTEXTBOX::PBNO(rt::Args) {
    RTNVAL = rt::Value(false);
    DESTROY({});
    return rt::Value();
}

rt::Value DLGTEXTBOX::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        rt::Ref<DLGTEXTBOX> keep(this);
        if (NSTYLE > 10)
            PBYES({});
        else
            PBNO({});
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDIALOGWINDOW::KEYUP(e);
}

// ---- the heirs ---------------------------------------------------------------------------

rt::Value TBYESNOBOX::INIT(rt::Args a) {
    YESCAPTION = a[4].is_string() ? std::string(a[4].string_value()) : "&Yes";
    NOCAPTION = a[5].is_string() ? std::string(a[5].string_value()) : "&No";
    make(a[0], a[1], a[2], rt::Value(flag(a[3], false) ? 11 : 1));
    return rt::Value();
}

rt::Value TBYESNOBOX::CHANGESIZE(rt::Args a) {
    DLGTEXTBOX::CHANGESIZE(a);
    button_caption(ui::control(*this, names::ui::DLGTEXTBOX::Ctl::OCCPBYES()), YESCAPTION.c_str());
    button_caption(ui::control(*this, names::ui::DLGTEXTBOX::Ctl::OCCPBNO()), NOCAPTION.c_str());
    return rt::Value();
}

rt::Value TBOKCANCELBOX::INIT(rt::Args a) {
    make(a[0], a[1], a[2], rt::Value(flag(a[3], false) ? 12 : 2));
    return rt::Value();
}

rt::Value TBRETRYCANCELBOX::INIT(rt::Args a) {
    make(a[0], a[1], a[2], rt::Value(flag(a[3], false) ? 13 : 3));
    return rt::Value();
}

rt::Value TBWARNINGBOX::INIT(rt::Args a) {
    make(a[0], a[1], a[2], rt::Value(4));
    return rt::Value();
}

rt::Value TBINFOBOX::INIT(rt::Args a) {
    make(a[0], a[1], a[2], rt::Value(5));
    return rt::Value();
}

rt::Value TBERRORBOX::INIT(rt::Args a) {
    make(a[0], rt::Value("Error"), a[1], rt::Value(6));
    return rt::Value();
}

rt::Value TBLOGERRORBOX::INIT(rt::Args a) {
    util::append_error_log(rt::string_or_empty(a[1]));
    make(a[0], rt::Value("Mrwl Log Error"), a[1], rt::Value(6));
    return rt::Value();
}

rt::Value TBMESSAGEBOX::TIMER(rt::Args) {
    DESTROY({});
    return rt::Value();
}

rt::Value QUESTIONBOX::INIT(rt::Args a) {
    uint32_t style;
    if (flag(a[3], true))
        style = gui::MB_YESNO | gui::MB_ICONQUESTION;
    else if (flag(a[4], false))
        style = gui::MB_OKCANCEL | gui::MB_ICONQUESTION;
    else
        style = gui::MB_RETRYCANCEL | gui::MB_ICONEXCLAMATION;
    return gui::TEXTBOX::INIT({a[0], a[1], a[2], rt::Value(static_cast<int64_t>(style))});
}

rt::Value QUESTIONBOX::SHOW(rt::Args a) {
    int b = int_of(gui::TEXTBOX::SHOW(a));
    return rt::Value(b == gui::IDYES || b == gui::IDOK || b == gui::IDRETRY || b == gui::IDIGNORE);
}

// ---- registration ----------------------------------------------------------------------------

const rt::Class& DLGTEXTBOX::static_class() {
    using D = DLGTEXTBOX;
    static const rt::Class& c = window_class<D>("DLGTEXTBOX", TBDIALOGWINDOW::static_class(), DLGTEXTBOX_decl::kWindow)
                                    .declared()
                                    .method("KEYUP", on_event(&D::KEYUP))
                                    .access("MESSAGE", Getter<D>([](D& d) { return rt::Value(d.message()); }))
                                    .assign("MESSAGE", Setter<D>([](D& d, const rt::Value& v) {
                                                d.set_message(rt::string_or_empty(v));
                                                return v;
                                            }))
                                    .build();
    return c;
}

namespace {

template <class T>
const rt::Class& box_class(const char* name, const rt::Class& base) {
    return rt::ClassDef<T>(name, base).creatable().declared().build();
}

}  // namespace

const rt::Class& TBYESNOBOX::static_class() {
    using D = TBYESNOBOX;
    static const rt::Class& c = rt::ClassDef<D>("TBYESNOBOX", DLGTEXTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBOKCANCELBOX::static_class() {
    static const rt::Class& c = box_class<TBOKCANCELBOX>("TBOKCANCELBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBRETRYCANCELBOX::static_class() {
    static const rt::Class& c = box_class<TBRETRYCANCELBOX>("TBRETRYCANCELBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBWARNINGBOX::static_class() {
    static const rt::Class& c = box_class<TBWARNINGBOX>("TBWARNINGBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBINFOBOX::static_class() {
    static const rt::Class& c = box_class<TBINFOBOX>("TBINFOBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBERRORBOX::static_class() {
    static const rt::Class& c = box_class<TBERRORBOX>("TBERRORBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBLOGERRORBOX::static_class() {
    static const rt::Class& c = box_class<TBLOGERRORBOX>("TBLOGERRORBOX", DLGTEXTBOX::static_class());
    return c;
}

const rt::Class& TBMESSAGEBOX::static_class() {
    using D = TBMESSAGEBOX;
    static const rt::Class& c =
        rt::ClassDef<D>("TBMESSAGEBOX", TBINFOBOX::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& QUESTIONBOX::static_class() {
    using D = QUESTIONBOX;
    static const rt::Class& c = rt::ClassDef<D>("QUESTIONBOX", gui::TEXTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

void register_message_boxes() {
    // The icons of the boxes (each a 32 x 32 and a 16 x 16 picture).
    struct IconDecl {
        int number;
        const char* what;
    };
    static constexpr IconDecl icons[] = {
        {10001, "a white speech balloon with a blue question mark"},
        {10002, "a white speech balloon with a blue question mark"},
        {10003, "a yellow triangle with a black exclamation mark"},
        {10004, "a yellow triangle with a black exclamation mark"},
        {10005, "a white speech balloon with a blue letter i"},
        {10006, "a red disc with a white X"},
    };
    gui::ResourceStore& store = gui::resources();
    for (const IconDecl& i : icons)
        if (!store.picture(gui::ResourceId{i.number, {}}))
            store.add(gui::PictureResource{gui::ResourceId{i.number, {}}, true, {32, 32}, 4, i.what});
}

}  // namespace ui
