/*
 * Turns the description of one parameter row into the controls that show it. INIT fills in
 * defaults and stores the geometry in pixels; draw_method names the method for the row's kind, and
 * that method, given the first control id, makes the controls on the owner and enters them in the
 * owner's arrays. Vertical positions are worked out from the owner's size at drawing time, so the
 * owner must have its size by then. Radio buttons wait in a list shared by all rows until a group
 * row takes them, so they must be drawn before their group.
 */
#include "ui/dialogs/paramrow.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/element.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace ui {

namespace {

constexpr double kColumn = 7.5;          // pixels per character column
constexpr uint32_t kClientEdge = 0x200;  // WS_EX_CLIENTEDGE

// The nine kinds a parameter row may be.
bool known_kind(const rt::Value& k) {
    // Only symbols match: a kind given as a string is refused even when its text is right. A new
    // kind needs an entry here, a branch in draw_method and a case in kind_class of
    // paramrequest.cpp.
    for (const rt::Symbol& name : {names::ui_controls::cls::TBSINGLELINEEDIT(), names::ui_controls::cls::TBCOMBOBOX(),
                                   names::ui_controls::cls::TBCHECKBOX(), names::ui_controls::cls::TBRADIOBUTTON(),
                                   names::ui_controls::cls::TBRADIOBUTTONGROUP(),
                                   names::ui_controls::cls::TBPUSHBUTTON(), names::ui_controls::cls::TBGROUPBOX(),
                                   names::ui_controls::cls::TBFIXEDTEXT(), names::ui_grid::cls::TBBROWSER()})
        if (k.is_symbol() && k.symbol_value() == name) return true;
    return false;
}

// The radio buttons drawn and not yet claimed by a group.
std::vector<rt::Value>& pending_radios() {
    // One list serves the whole program, not one per window, so a window's radio buttons must be
    // followed by their group before another window draws its own.
    static std::vector<rt::Value> list;
    return list;
}

double number(const rt::Value& v, double dflt) { return v.is_number() ? v.number_value() : dflt; }

// Drops the fraction towards zero: 37.5 becomes 37 and -1.5 becomes -1.
int32_t whole(double d) { return static_cast<int32_t>(std::trunc(d)); }

bool is_kind(const rt::Value& k, const rt::Symbol& name) { return k.is_symbol() && k.symbol_value() == name; }

// The number 7 at width 5 gives 00007; a number with more digits than the width is kept whole.
std::string padl_zero(long n, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, n);
    return buf;
}

rt::Value label(const rt::Value& name, const rt::Value& caption, const rt::Value& help) {
    return rt::Value(rt::create(names::platform_dbf::cls::HYPERLABEL(), {name, caption, rt::Value(""), help}));
}

// Gives a control its label; a control that shows a text (a fixed text, a
// button, a group frame) then shows the label's caption in place of the
// text it was made with.
void give_label(const rt::Value& c, const rt::Value& name, const rt::Value& caption, const rt::Value& help) {
    rt::assign(c, gui::msg::HYPERLABEL(), label(name, caption, help));
    if (as<gui::FIXEDTEXT>(c) || as<gui::BUTTON>(c) || as<gui::GROUPBOX>(c))
        rt::assign(c, gui::msg::CAPTION(), rt::Value(rt::string_or_empty(caption)));
}

// The owner's array property of that name (an empty array when none).
rt::Array owner_array(const rt::Value& owner, rt::Symbol name) {
    // Callers add controls to the result, which relies on rt::Array sharing its storage with the
    // property. When the owner has no such array, the control goes into a temporary one and is
    // registered nowhere.
    rt::Value v = get_if(owner, name);
    return v.is_array() ? v.array_value() : rt::Array();
}

struct Place {
    int y;   // bottom of a one-line control of the row
    int x2;  // left of a value control after a caption
    int h;   // height of a value control
};

// Heights count upwards from the owner's bottom edge, while rows count down from the top. In an
// owner 400 high, a row with ROW 22 gets y = 400 - 22 - 35 = 343. A control with NEXTRALINES 200
// and line height 20 is 220 high, and its draw method starts it at 343 - 200 = 143, so its top
// stays at 363, level with a one-line control.
Place place_of(const PARAMETERCONTROL& r) {
    gui::Size s = gui::to_size(rt::access(r.OWNER, gui::msg::SIZE()));
    return {s.height - r.ROW - 35, r.COL + r.CAPTIONWIDTH + 10, r.LINEHEIGHT + r.NEXTRALINES};
}

rt::Value make(rt::Symbol cls, std::initializer_list<rt::Value> args) {
    return rt::Value(rt::create(cls, rt::Args(args.begin(), args.size())));
}

rt::Value style(uint32_t s) { return rt::Value(static_cast<int64_t>(s)); }

void set_spec_and_value(const rt::Value& c, const PARAMETERCONTROL& r) {
    // The field spec goes in before the value, so that it is already in place when the value
    // arrives.
    if (r.FIELDSPEC.is_object()) rt::assign(c, dbf::msg::FIELDSPEC(), r.FIELDSPEC);
    rt::assign(c, gui::msg::VALUE(), r.DEFAULTVAL);
}

// The caption text in front of an edit or combo box, registered in
// MYCONTROLS.
void caption_text(const PARAMETERCONTROL& r, int id, const Place& p) {
    rt::Value t = make(names::ui_controls::cls::TBFIXEDTEXT(),
                       {r.OWNER, rt::Value(id), gui::make_point({r.COL, p.y}),
                        gui::make_dimension({r.CAPTIONWIDTH, r.LINEHEIGHT}), r.CAPTION, rt::Value(true)});
    // The text is named after its id, TXT00012 for id 12, because the row's field name belongs to
    // the value control beside it.
    give_label(t, rt::Value(rt::Symbol("TXT" + padl_zero(id, 5))), r.CAPTION, rt::Value(""));
    owner_array(r.OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(t);
}

// The pixel widths serve as a count of characters here: a check box captioned with 6 characters
// has 45 + 2 + 23, so its caption is padded to 70.
std::string padded_caption(const PARAMETERCONTROL& r) {
    return rt::padr(rt::string_or_empty(r.CAPTION), static_cast<size_t>(r.CAPTIONWIDTH + 2 + r.SYMFIELDWIDTH));
}

}  // namespace

// Above zero after all rows are drawn, it shows that radio buttons were drawn with no group after
// them.
size_t pending_radio_buttons() { return pending_radios().size(); }

// Reads the row from positional arguments: owner, row, column, caption, caption width, field name,
// field width, default value, field spec, kind, extra, extra lines, actual class, help and line
// height. Rows come in as lines, columns and widths as characters. The result is nil on success
// and on a refused kind alike, so it tells the caller nothing.
rt::Value PARAMETERCONTROL::INIT(rt::Args a) {
    // 1. Defaults.
    double row = number(a[1], 1);
    double col = number(a[2], 2);
    rt::Value caption = a[3];
    double cap_width = number(a[4], static_cast<double>(rt::string_or_empty(caption).size()));
    // With no kind given, a row without a field name is a mere caption and becomes a fixed text;
    // one with a field name becomes an edit.
    rt::Value kind = a[9].is_nil() ? rt::Value(a[5].is_nil() ? names::ui_controls::cls::TBFIXEDTEXT()
                                                             : names::ui_controls::cls::TBSINGLELINEEDIT())
                                   : a[9];
    double extra_lines = number(a[11], 0);
    double field_width = number(a[6], 0);
    int32_t line_height = a[14].is_number() ? static_cast<int32_t>(a[14].as_long()) : 20;
    rt::Value help = a[13].is_nil() ? caption : a[13];
    rt::Value extra = a[10];
    // Stored ahead of the other fields because the extra height in step 5 is computed from it.
    LINEHEIGHT = line_height;
    // 2. Adjustments of the kinds.
    if (is_kind(kind, names::ui_controls::cls::TBCOMBOBOX()) && extra.is_nil())
        extra = rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("Yes"), rt::Value("Y")}),
                                    rt::Value(rt::Array{rt::Value("No"), rt::Value("N")})});
    // The box always counts as three characters wide, whatever width was passed. The extra
    // argument must be a logical, as it picks the style when the box is drawn.
    if (is_kind(kind, names::ui_controls::cls::TBCHECKBOX())) {
        field_width = 3;
        if (!extra.is_logical()) extra = rt::Value(false);
    }
    // The whole width of these controls comes from the caption width.
    if (is_kind(kind, names::ui_controls::cls::TBRADIOBUTTON()) ||
        is_kind(kind, names::ui_controls::cls::TBPUSHBUTTON()))
        field_width = 0;
    // 3. Only the nine kinds.
    if (!known_kind(kind)) {
        // A refused row returns before OWNER, SYMCLASS and the other fields of step 7 are set,
        // LINEHEIGHT being the only one assigned.
        util::ui().error_box(GOMAINWINDOW,
                             "Only SingleLineEdit, TbComboBox, TbCheckBox, TbRadioButton, TbRadioButtonGroup, "
                             "TbPushButton, TbGroupBox, TbFixedText, TbBrowser Controls are Allowed");
        return rt::Value();
    }
    // 4.
    if (is_kind(kind, names::ui_controls::cls::TBSINGLELINEEDIT()) && extra.is_nil()) extra = rt::Value(true);
    // 5. Extra height in pixels.
    double extra_px;
    size_t entries = extra.is_array() ? extra.array_value().size() : 0;
    // An explicit count of extra lines wins over the rules of the kinds. Otherwise a combo box
    // gets room for 10 to 20 lines: at line height 20, 2 entries give 200 pixels, 15 give 300 and
    // 30 give 400. A radio group gets one line for each entry.
    if (extra_lines == 0) {
        if (is_kind(kind, names::ui_controls::cls::TBCOMBOBOX()))
            extra_px = static_cast<double>(std::max<size_t>(10, std::min<size_t>(entries, 20)) * LINEHEIGHT);
        else if (is_kind(kind, names::ui_controls::cls::TBRADIOBUTTONGROUP()))
            extra_px = static_cast<double>(entries * LINEHEIGHT);
        else
            extra_px = 0;
    } else {
        extra_px = extra_lines * LINEHEIGHT;
    }
    // 6. Actual class and name.
    rt::Value actual = a[12].is_nil() ? kind : a[12];
    rt::Value field = a[5];
    if (field.is_nil()) {
        // A row without a field name is named after its kind and the number of rows in the owner's
        // PARAMARR, such as TBFIXEDTEXT00003 with three rows there. The names differ only if the
        // array grows between one row and the next.
        long rows = static_cast<long>(owner_array(a[0], names::ui::PARAMETERDATAWINDOW::Msg::PARAMARR()).size());
        field = rt::Value(rt::Symbol(kind.symbol_value().name() + padl_zero(rows, 5)));
    }
    // 7. Fields.
    OWNER = a[0];
    // Two pixels separate the rows. At the default line height the pitch is 22, so row 3 starts at
    // 66, and a fractional row such as 1.5 at 33.
    const double pitch = LINEHEIGHT + 2;
    ROW = whole(row * pitch);
    COL = whole(col * kColumn);
    CAPTION = caption;
    CAPTIONWIDTH = whole(cap_width * kColumn);
    SYMFIELD = field;
    // Rounded to the nearest pixel, unlike the caption width, which is cut: the 3 characters of a
    // check box are 22.5 pixels and become 23.
    SYMFIELDWIDTH = static_cast<int32_t>(std::floor(field_width * kColumn + 0.5));
    DEFAULTVAL = a[7];
    // Anything other than a FIELDSPEC object is dropped without a message.
    FIELDSPEC = a[8].is_object() && is_a(a[8], dbf::msg::FIELDSPEC()) ? a[8] : rt::Value();
    SYMCLASS = kind;
    UEXTRA = extra;
    // Only SINGLELINEEDIT makes its control from this class; the other draw methods name theirs
    // outright.
    SYMACTUALCLASS = actual;
    CHELPCONTEXT = help;
    NEXTRALINES = whole(extra_px);
    // The height of a combo box is that of its drop-down list, which covers later rows only while
    // open, so it is left out. Row 4 at pitch 22 gives 88 for a combo box, but 88 + 60 = 148 for a
    // radio group of three entries.
    LASTROW = whole(row * pitch + (is_kind(kind, names::ui_controls::cls::TBCOMBOBOX()) ? 0 : extra_px));
    // Column 2, caption width 5 and field width 3 give 10 * 7.5 + 10 = 85.
    LASTCOL = whole((col + cap_width + field_width) * kColumn + 10);
    return rt::Value();
}

// Gives the name of the method that draws this row, or an empty symbol when SYMCLASS holds no
// symbol or an unknown one. The caller must check for the empty symbol before sending it.
rt::Symbol PARAMETERCONTROL::draw_method() const {
    if (!SYMCLASS.is_symbol()) return rt::Symbol();
    rt::Symbol k = SYMCLASS.symbol_value();
    if (k == names::ui_controls::cls::TBFIXEDTEXT()) return names::ui::PARAMETERCONTROL::Msg::FIXEDTEXT();
    if (k == names::ui_controls::cls::TBSINGLELINEEDIT()) return names::ui::PARAMETERCONTROL::Msg::SINGLELINEEDIT();
    if (k == names::ui_controls::cls::TBCOMBOBOX()) return names::ui::PARAMETERCONTROL::Msg::COMBOBOX();
    if (k == names::ui_controls::cls::TBCHECKBOX()) return names::ui::PARAMETERCONTROL::Msg::CHECKBOX();
    if (k == names::ui_controls::cls::TBPUSHBUTTON()) return names::ui::PARAMETERCONTROL::Msg::PUSHBUTTON();
    if (k == names::ui_controls::cls::TBGROUPBOX()) return names::ui::PARAMETERCONTROL::Msg::GROUPBOX();
    // This name comes from another header than the one known_kind tests. Both must be the same
    // symbol, or a browser row would pass INIT and then have no draw method.
    if (k == names::ui::TBTABLEBARRAYSLE::Msg::TBBROWSER()) return names::ui::PARAMETERCONTROL::Msg::BBROWSER();
    if (k == names::ui_controls::cls::TBRADIOBUTTON() || k == names::ui_controls::cls::TBRADIOBUTTONGROUP())
        return names::ui::PARAMETERCONTROL::Msg::RADIOBUTTONANDGROUP();
    return rt::Symbol();
}

// Uses the one id it is given. The text is entered in MYCONTROLS but not in ALLEDITCONTROL.
rt::Value PARAMETERCONTROL::FIXEDTEXT(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    rt::Value t = make(names::ui_controls::cls::TBFIXEDTEXT(),
                       {OWNER, rt::Value(n), gui::make_point({COL, p.y}),
                        gui::make_dimension({CAPTIONWIDTH, LINEHEIGHT}), CAPTION, rt::Value(true)});
    give_label(t, SYMFIELD, CAPTION, rt::Value(""));
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(t);
    return rt::Value(true);
}

// Uses two ids, n for the caption and n + 1 for the edit, so the caller must keep both free.
// COMBOBOX does the same, while the other draw methods use n alone.
rt::Value PARAMETERCONTROL::SINGLELINEEDIT(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    caption_text(*this, n, p);
    uint32_t st = truthy(UEXTRA) ? 0x40810288u : 0x40810280u;
    rt::Value e =
        make(SYMACTUALCLASS.symbol_value(), {OWNER, rt::Value(n + 1), gui::make_point({p.x2, p.y - NEXTRALINES}),
                                             gui::make_dimension({SYMFIELDWIDTH, p.h}), style(st)});
    give_label(e, SYMFIELD, CAPTION, CHELPCONTEXT);
    set_spec_and_value(e, *this);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(e);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(e);
    return rt::Value(true);
}

rt::Value PARAMETERCONTROL::COMBOBOX(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    caption_text(*this, n, p);
    // A drop-down list (the style's kind bits) with a vertical scroll bar.
    rt::Value c =
        make(names::ui_controls::cls::TBCOMBOBOX(), {OWNER, rt::Value(n + 1), gui::make_point({p.x2, p.y - NEXTRALINES}),
                                                 gui::make_dimension({SYMFIELDWIDTH, p.h}), style(0x40210803u)});
    give_label(c, SYMFIELD, CAPTION, CHELPCONTEXT);
    if (FIELDSPEC.is_object()) rt::assign(c, dbf::msg::FIELDSPEC(), FIELDSPEC);
    // The list is filled before the value is set, so that the entries are there when DEFAULTVAL
    // arrives.
    rt::send(c, gui::msg::FILLUSING(), {UEXTRA});
    rt::assign(c, gui::msg::VALUE(), DEFAULTVAL);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(c);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(c);
    return rt::Value(true);
}

rt::Value PARAMETERCONTROL::CHECKBOX(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    // The extra argument changes a single bit of the style, 0x20.
    uint32_t st = truthy(UEXTRA) ? 0x40010023u : 0x40010003u;
    rt::Value c = make(names::ui_controls::cls::TBCHECKBOX(),
                       {OWNER, rt::Value(n), gui::make_point({COL - 1, p.y}),
                        gui::make_dimension({CAPTIONWIDTH + 2 + SYMFIELDWIDTH, p.h}), rt::Value(""), style(st)});
    // The box is made with an empty caption, and the padded one reaches it through its label.
    give_label(c, SYMFIELD, rt::Value(padded_caption(*this)), CHELPCONTEXT);
    set_spec_and_value(c, *this);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(c);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(c);
    return rt::Value(true);
}

// Field spec and default value are not applied to a button, nor to the group box and browser
// below.
rt::Value PARAMETERCONTROL::PUSHBUTTON(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    rt::Value b = make(names::ui_controls::cls::TBPUSHBUTTON(),
                       {OWNER, rt::Value(n), gui::make_point({COL, p.y - NEXTRALINES}),
                        gui::make_dimension({CAPTIONWIDTH + SYMFIELDWIDTH, p.h}),
                        rt::Value(rt::alltrim(rt::string_or_empty(CAPTION))), style(0x40010000u)});
    give_label(b, SYMFIELD, CAPTION, CHELPCONTEXT);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(b);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(b);
    return rt::Value(true);
}

namespace {

// The style changes of a frame: a group box that starts a group and is no
// tab stop.
void frame_styles(const rt::Value& c) {
    gui::Element* e = as<gui::Element>(c);
    if (!e) return;
    e->set_style(gui::BS_GROUPBOX, true);
    e->set_style(gui::WS_GROUP, true);
    e->set_style(gui::WS_CHILD, true);
    e->set_style(gui::WS_TABSTOP, false);
}

}  // namespace

// The frame has no link to the controls drawn inside it; it is placed by its own row, column and
// extra lines only.
rt::Value PARAMETERCONTROL::GROUPBOX(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    rt::Value g = make(names::ui_controls::cls::TBGROUPBOX(),
                       {OWNER, rt::Value(n), gui::make_point({COL, p.y - NEXTRALINES}),
                        gui::make_dimension({CAPTIONWIDTH + SYMFIELDWIDTH, p.h}), rt::Value("")});
    frame_styles(g);
    give_label(g, SYMFIELD, CAPTION, rt::Value(""));
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(g);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(g);
    return rt::Value(true);
}

// Like a fixed text, the browser is entered in MYCONTROLS only, so code that walks ALLEDITCONTROL
// does not meet it.
rt::Value PARAMETERCONTROL::BBROWSER(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    rt::Value g =
        make(names::ui_grid::cls::TBBROWSER(), {OWNER, rt::Value(n), gui::make_point({COL, p.y - NEXTRALINES}),
                                                gui::make_dimension({CAPTIONWIDTH + SYMFIELDWIDTH, p.h})});
    if (gui::Element* e = as<gui::Element>(g)) {
        e->set_exstyle(kClientEdge, true);
        e->set_style(gui::WS_CHILD, true);
        e->set_style(gui::WS_TABSTOP, true);
    }
    give_label(g, SYMFIELD, CAPTION, rt::Value(""));
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS()).add(g);
    return rt::Value(true);
}

// Draws either a single radio button, which then waits for its group, or the group, which claims
// the waiting buttons. The buttons are separate rows with ids of their own.
rt::Value PARAMETERCONTROL::RADIOBUTTONANDGROUP(rt::Args a) {
    int n = int_of(a[0]);
    Place p = place_of(*this);
    if (is_kind(SYMCLASS, names::ui_controls::cls::TBRADIOBUTTON())) {
        rt::Value b =
            make(names::ui_controls::cls::TBRADIOBUTTON(),
                 {OWNER, rt::Value(n), gui::make_point({COL + 7, p.y + 7 - NEXTRALINES}),
                  gui::make_dimension({CAPTIONWIDTH + SYMFIELDWIDTH, p.h}), rt::Value(""), style(0x40000000u)});
        // Radio buttons are no tab stops.
        if (gui::Element* e = as<gui::Element>(b)) e->set_style(gui::WS_TABSTOP, false);
        give_label(b, SYMFIELD, rt::Value(padded_caption(*this)), CHELPCONTEXT);
        set_spec_and_value(b, *this);
        // The button is entered in ALLEDITCONTROL at once, but reaches MYCONTROLS only when a
        // group is drawn.
        pending_radios().push_back(b);
        owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(b);
        return rt::Value(true);
    }
    rt::Value g = make(names::ui_controls::cls::TBRADIOBUTTONGROUP(),
                       {OWNER, rt::Value(n), gui::make_point({COL, p.y - NEXTRALINES}),
                        gui::make_dimension({CAPTIONWIDTH + SYMFIELDWIDTH, p.h}), rt::Value("")});
    frame_styles(g);
    give_label(g, SYMFIELD, CAPTION, CHELPCONTEXT);
    set_spec_and_value(g, *this);
    std::vector<rt::Value>& radios = pending_radios();
    rt::Array values = UEXTRA.is_array() ? UEXTRA.array_value() : rt::Array();
    const size_t m = values.size(), k = radios.size();
    // Each value needs a button of its own. With too few buttons the group is still made and
    // registered, but it is not filled.
    if (k < m) {
        util::ui().error_box(GOMAINWINDOW,
                             "Length of aComboValue For RadioButton Group is greater than total RadioButtons");
    } else {
        rt::Array pairs;
        // The values go to the buttons drawn last. With 5 waiting buttons and 3 values, value 1
        // pairs with radios[2] and value 3 with radios[4]. Array positions start at 1 and vector
        // positions at 0, hence the - 1.
        for (size_t i = 1; i <= m; ++i) pairs.add(rt::Value(rt::Array{radios[k - m + i - 1], values.get(i)}));
        // From here on UEXTRA holds pairs of button and value instead of the plain values.
        UEXTRA = rt::Value(pairs);
        rt::send(g, gui::msg::FILLUSING(), {UEXTRA});
    }
    rt::Array mine = owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::MYCONTROLS());
    // The group comes before its buttons in MYCONTROLS, although they were made first. All waiting
    // buttons are entered, including those left without a value.
    mine.add(g);
    for (const rt::Value& b : radios) mine.add(b);
    owner_array(OWNER, names::ui::PARAMETERDATAWINDOW::Msg::ALLEDITCONTROL()).add(g);
    // Emptied even after the error message, so that the next group starts with its own buttons
    // only.
    radios.clear();
    return rt::Value(true);
}

const rt::Class& PARAMETERCONTROL::static_class() {
    using P = PARAMETERCONTROL;
    // The class is built on the first call, and later calls return the same one.
    static const rt::Class& c = rt::ClassDef<P>("PARAMETERCONTROL")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
