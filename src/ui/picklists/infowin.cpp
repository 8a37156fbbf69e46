/*
 * Lays out and runs two windows, one for editing a text and one for reading tax descriptions, and
 * supplies the text-wrapping function that expressions call as ARRANGESTRING. Each window's INIT
 * builds it from its constexpr declaration and sets fonts; its SHOW fills in the text before
 * handing over to the base class's SHOW. The edited text goes back by message: SHOW stores the
 * owner in OWNERWINDOW, and PBOK sends it INFOSAVE after the window has ended. The tax window
 * sizes itself from the line counts of arrange_string. register_info_windows must run before the
 * text-window hook or ARRANGESTRING can be used.
 */
#include "ui/picklists/infowin.h"

#include <algorithm>
#include <cmath>

#include "core/names.cls.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/picklists/infowin.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.msg.h"
#include "ui/windecl.h"
#include "util/windowhooks.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace INFORMATIONWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kAutoVScroll = 0x0040;  // ES_AUTOVSCROLL

// The edit box lies inside the group box (16+239=255 against 12+250=262 across, 134 against 139
// down), and the buttons touch, 101+43=144. Moving one rectangle means checking its neighbours.
constexpr ControlDecl kControls[] = {
    {100,
     "ODCMLEINFORMATION",
     &guic::MULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {16, 18, 239, 116},
     gui::ES_MULTILINE | gui::ES_WANTRETURN | kAutoVScroll | gui::WS_BORDER,
     ""},
    {101, "ODCGRPINFO", &guic::GROUPBOX, ControlKind::GroupBox, "", {12, 9, 250, 130}, 0, ""},
    {102, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::PushButton, "&OK", {101, 145, 43, 13}, 0, "&OK"},
    {103, "OCCPBCANCEL", &guic::PUSHBUTTON, ControlKind::PushButton, "&Cancel", {144, 145, 43, 13}, 0, "&Cancel"},
};
constexpr WindowDecl kWindow{"InformationWindow", {0, 0, 274, 168}, "INFORMATION FORM", {"MS Shell Dlg", 8}, kControls};

}  // namespace INFORMATIONWINDOW_decl

namespace TAXDETAILWINDOW_decl {

using gui::ControlKind;

// The caption and the size here are placeholders until SHOW, which sets both from the
// descriptions.
constexpr ControlDecl kControls[] = {
    {100, "ODCTAXTYPEDESC", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {0, 0, 520, 12}, 0, ""},
};
constexpr WindowDecl kWindow{"TaxDetailWindow", {0, 0, 527, 60}, "Tax Description", {"MS Shell Dlg", 8}, kControls};

}  // namespace TAXDETAILWINDOW_decl

namespace infowin {

rt::Value font_of(const char* face, int points, bool bold, int charset = 0) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    f.bold = bold;
    f.charset = charset;
    return gui::make_font(f);
}

// Null when the control is not a gui::Element, so callers test the result or pass it to resize_to
// and move_to, which ignore null.
gui::Element* element(rt::Object& w, rt::Symbol member) { return as<gui::Element>(control(w, member)); }

void resize_to(gui::Element* e, gui::Size s) {
    if (e) rt::assign(rt::Value(e), gui::msg::SIZE(), gui::make_dimension(s));
}
void move_to(gui::Element* e, gui::Point p) {
    if (e) rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point(p));
}

// Rounds to the nearest whole number, halves away from zero: 43 by 1.5 is 64.5 and gives 65.
int scaled(int v, double f) { return static_cast<int>(std::lround(v * f)); }

}  // namespace infowin

using namespace infowin;

// Cuts the text every `width` characters, without regard to words or line breaks already in it,
// and ends each piece with CR LF. The count is length / width + 1, so a length that divides evenly
// gets an empty last piece: 280 characters at 140 make 3 pieces, and an empty text makes 1.
std::pair<std::string, int> arrange_string(const std::string& text, int width) {
    std::string out;
    int pieces = 0;
    // Without a positive width the text stays whole as one piece; zero would otherwise divide
    // below and keep the loop from ending.
    if (width <= 0) return {text + "\r\n", 1};
    const long long len = static_cast<long long>(text.size());
    // The whole answer fits in a stored text's run before it is made (a
    // width of 1 makes it three times the text).
    const size_t lines = static_cast<size_t>(len / width) + 1;
    // Exact, not an estimate: 5 characters at width 2 make 3 pieces, 5 + 2*3 = 11 characters.
    rt::stored_reserve(text.size() + 2 * lines);
    out.reserve(text.size() + 2 * lines);
    // Signed on purpose: `left` ends the loop by falling below zero, which an unsigned count never
    // does.
    long long left = len, pos = 0;
    while (left >= 0) {
        // When the length divides evenly, the last round has pos == len and adds only the line
        // end.
        if (pos < len) out += text.substr(static_cast<size_t>(pos), static_cast<size_t>(width));
        out += "\r\n";
        ++pieces;
        left -= width;
        pos += width;
    }
    return {out, pieces};
}

// ---- INFORMATIONWINDOW ----------------------------------------------------------------------

rt::Value INFORMATIONWINDOW::INIT(rt::Args a) {
    begin(INFORMATIONWINDOW_decl::kWindow, a);
    rt::assign(ui::control(*this, names::ui::INFORMATIONWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::FONT(),
               font_of("Courier New", 8, false));
    rt::Value bold = font_of("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m :
         {names::ui::INFORMATIONWINDOW::Ctl::OCCPBOK(), names::ui::INFORMATIONWINDOW::Ctl::OCCPBCANCEL()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(INFORMATIONWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value INFORMATIONWINDOW::SETDOSFONT(rt::Args) {
    rt::Value f(
        rt::create(names::core::cls::TBFONT(), {rt::Value(), rt::Value(12), rt::Value("Courier New"), rt::Value(255)}));
    rt::assign(ui::control(*this, names::ui::INFORMATIONWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::FONT(), f);
    return rt::Value();
}

// Takes show mode, text and caption, in that order. SETDOSFONT runs at each show, so its font
// replaces the one INIT gave the edit box.
rt::Value INFORMATIONWINDOW::SHOW(rt::Args a) {
    SETDOSFONT({});
    rt::assign(ui::control(*this, names::ui::INFORMATIONWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::TEXTVALUE(),
               rt::Value(rt::string_or_empty(a[1])));
    OWNERWINDOW = owner();
    set_caption(rt::string_or_empty(a[2]));
    return TBDATADIALOG::SHOW({a[0]});
}

// Text, caption and owner are copied out before ENDWINDOW, and `keep` holds the object alive
// through the call, so nothing is read from a closed window. The owner gets INFOSAVE only on this
// path; PBCANCEL ends the window without a message.
rt::Value INFORMATIONWINDOW::PBOK(rt::Args) {
    rt::Ref<INFORMATIONWINDOW> keep(this);
    rt::Value text =
        rt::access(ui::control(*this, names::ui::INFORMATIONWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::TEXTVALUE());
    rt::Value caption(this->caption());
    rt::Value owner = OWNERWINDOW;
    ENDWINDOW({});
    if (owner.is_object()) rt::send(owner, names::ui_picklists::msg::INFOSAVE(), {text, caption});
    return rt::Value();
}

rt::Value INFORMATIONWINDOW::PBCANCEL(rt::Args) {
    ENDWINDOW({});
    return rt::Value();
}

// Scales the contents with the window, leaving a fixed margin of 60 across and 70 down out of the
// ratio. From 460x370 to 560x520, fx is 500/400 = 1.25 and fy is 450/300 = 1.5, so a 300x200 box
// becomes 375x300. The old size must be read before SIZE_set, or both ratios would be 1.
rt::Value INFORMATIONWINDOW::set_NEWSIZE(const rt::Value& d) {
    gui::Size want = gui::to_size(d, "NEWSIZE");
    gui::Size now = size();
    // The window may get narrower but never lower than it is.
    want.height = std::max(want.height, now.height);
    const double fy = static_cast<double>(want.height - 70) / (now.height - 70);
    const double fx = static_cast<double>(want.width - 60) / (now.width - 60);
    SIZE_set(gui::make_dimension(want));
    for (rt::Symbol m :
         {names::ui::INFORMATIONWINDOW::Ctl::ODCMLEINFORMATION(), names::ui::INFORMATIONWINDOW::Ctl::ODCGRPINFO()})
        if (gui::Element* e = element(*this, m))
            resize_to(e, {scaled(e->size().width, fx), scaled(e->size().height, fy)});
    // Buttons keep their size and height above the bottom edge; only x is scaled.
    for (rt::Symbol m :
         {names::ui::INFORMATIONWINDOW::Ctl::OCCPBOK(), names::ui::INFORMATIONWINDOW::Ctl::OCCPBCANCEL()})
        if (gui::Element* e = element(*this, m)) move_to(e, {scaled(e->origin().x, fx), e->origin().y});
    return d;
}

// ---- TAXDETAILWINDOW ------------------------------------------------------------------------

rt::Value TAXDETAILWINDOW::INIT(rt::Args a) {
    begin(TAXDETAILWINDOW_decl::kWindow, a, true);
    rt::assign(ui::control(*this, names::ui::TAXDETAILWINDOW::Ctl::ODCTAXTYPEDESC()), gui::msg::FONT(),
               font_of("Arial", 7, true));
    finish(TAXDETAILWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value TAXDETAILWINDOW::SHOW(rt::Args a) {
    std::string text;
    if (a[1].is_array())
        for (const rt::Value& d : a[1].array_value()) {
            auto [lines, pieces] = arrange_string(rt::string_or_empty(d), 140);
            text += lines + "\r\n";
            // One more than the pieces, for the blank line added after each description.
            NOOFLINES += pieces + 1;
        }
    rt::Value desc = ui::control(*this, names::ui::TAXDETAILWINDOW::Ctl::ODCTAXTYPEDESC());
    rt::assign(desc, gui::msg::CAPTION(), rt::Value(text));
    // Eleven pixels a line, with a floor of 80: one short description is 2 lines, 22 pixels, and
    // gets a window 100 high; five are 10 lines, 110 pixels, and get 130.
    const int ht = NOOFLINES * 11;
    const int area = std::max(ht, 80);
    gui::Element* e = as<gui::Element>(desc);
    // The text keeps its top where the layout puts it, at the top of the
    // window, however it and the window are sized: a new size keeps a
    // control's top-left corner, and its origin (the lower-left corner, y
    // up) is set from the window's new client height.
    const int top = e ? e->rect().y : 0;
    SIZE_set(gui::make_dimension({790, ht < 80 ? 100 : ht + 20}));
    // The window's frame takes more than the 20 pixels it is given over the
    // text: the text ends at its client area (what it loses there is the
    // blank line after the last description).
    const int shown = std::max(1, std::min(area, client_size().height - top));
    resize_to(e, {780, shown});
    SHOWINCENTER({});
    // With a client height of 100, top 0 and 80 shown, the lower-left corner goes to y = 20.
    if (e) move_to(e, {e->origin().x, client_size().height - top - shown});
    return TBDIALOGWINDOW::SHOW({a[0]});
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& INFORMATIONWINDOW::static_class() {
    using W = INFORMATIONWINDOW;
    // Built once, at the first call; the parent's static_class() is an argument, so the parent
    // class is ready first. Assigning NEWSIZE on an instance runs set_NEWSIZE.
    static const rt::Class& c =
        window_class<W>("INFORMATIONWINDOW", TBDATADIALOG::static_class(), INFORMATIONWINDOW_decl::kWindow)
            .declared()
            .assign("NEWSIZE", &W::set_NEWSIZE)
            .build();
    return c;
}

const rt::Class& TAXDETAILWINDOW::static_class() {
    using W = TAXDETAILWINDOW;
    static const rt::Class& c =
        window_class<W>("TAXDETAILWINDOW", TBDIALOGWINDOW::static_class(), TAXDETAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

void register_info_windows() {
    util::set_text_window(
        [](const rt::Value& owner, const rt::Value& show_mode, const std::string& text, const std::string& caption) {
            rt::Ref<rt::Object> win = rt::create(names::ui_picklists::cls::INFORMATIONWINDOW(), {owner});
            rt::send(*win, gui::msg::SHOW(), {show_mode, rt::Value(text), rt::Value(caption)});
        });
    rt::register_function(
        "ARRANGESTRING",
        [](rt::Args a) {
            // A width that is not a number becomes 0, which returns the text whole with a count of
            // 1.
            auto [text, pieces] = arrange_string(rt::string_or_empty(a[0]), a[1].is_number() ? a[1].as_int() : 0);
            return rt::Value(rt::Array{rt::Value(text), rt::Value(pieces)});
        },
        2, 2);
}

}  // namespace ui
