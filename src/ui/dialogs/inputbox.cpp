/*
 * Builds three modal boxes that ask for one value, and runs each through the same cycle. INIT
 * creates the controls from a static declaration; SHOW fits the box to its caption, field spec and
 * start value, then blocks in the base class's SHOW. While it blocks, PBOK stores the control's
 * value in answer_, sets OKPRESSED and ends the dialog, whereas PBEXIT only clears OKPRESSED and
 * ends it. SHOW then reads those two fields to choose between the answer and a fallback. The
 * sizing and button helpers work through member names that the boxes share, so a renamed control
 * must be renamed in all of them.
 */
#include "ui/dialogs/inputbox.h"

#include <algorithm>

#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.names.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/controls.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/inputbox.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/windecl.h"
#include "util/windowhooks.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace INPUTBOX_decl {

using gui::ControlKind;

// ODCPROMPT is declared one unit wide because its real width is known only in SHOW, which measures
// the label text and then sizes and places it, or hides it when there is no label.
constexpr ControlDecl kControls[] = {
    {100, "ODCCONTROL", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {8, 3, 53, 13}, 0, ""},
    {101, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&Ok", {8, 20, 26, 12}, 0, "&Ok"},
    {102, "OCCPBEXIT", &guic::PUSHBUTTON, ControlKind::PushButton, "E&xit", {35, 20, 27, 12}, 0, "E&xit"},
    // The label of the value asked for, left of the edit; shown when SHOW
    // is given one.
    {103, "ODCPROMPT", &guic::FIXEDTEXT, ControlKind::Text, "", {2, 5, 1, 10}, 0, ""},
};
constexpr WindowDecl kWindow{"InputBox", {0, 0, 71, 34}, "Input Box", {"MS Shell Dlg", 8}, kControls};

}  // namespace INPUTBOX_decl

namespace MODIFYBOX_decl {

using gui::ControlKind;

// ODCCONTROL1 holds the first character of the value and ODCCONTROL the rest. The field spec given
// to SHOW goes on ODCCONTROL alone.
constexpr ControlDecl kControls[] = {
    {100, "ODCCONTROL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {24, 3, 45, 13}, 0, ""},
    {101, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&Ok", {4, 18, 26, 12}, 0, "&Ok"},
    {102, "OCCPBEXIT", &guic::PUSHBUTTON, ControlKind::PushButton, "E&xit", {32, 18, 26, 12}, 0, "E&xit"},
    {103, "ODCCONTROL1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {4, 3, 20, 13}, 0, ""},
};
constexpr WindowDecl kWindow{"ModifyBox", {0, 0, 70, 36}, "Modifyt Box", {"MS Shell Dlg", 8}, kControls};

}  // namespace MODIFYBOX_decl

namespace INPUTBOXCOMBO_decl {

using gui::ControlKind;

// CBS_DROPDOWNLIST lets the user pick a listed row but not type a value of their own. The sizes
// here count only when SHOW is given none.
constexpr ControlDecl kControls[] = {
    {100, "ODCCTEXT", &guic::FIXEDTEXT, ControlKind::Text, "cText", {2, 4, 36, 12}, 0, "cText"},
    {101,
     "ODCCONTROL",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {39, 3, 25, 19},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     ""},
    {102, "OCCPBEXIT", &guic::PUSHBUTTON, ControlKind::PushButton, "E&xit", {35, 20, 27, 12}, 0, "E&xit"},
    {103, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&Ok", {8, 20, 26, 12}, 0, "&Ok"},
};
constexpr WindowDecl kWindow{"InputBoxCombo", {0, 0, 72, 35}, "Input Box", {"MS Shell Dlg", 8}, kControls};

}  // namespace INPUTBOXCOMBO_decl

namespace {

// Type letter and length of a field spec (" " and 0 when it is none).
std::string spec_type(const rt::Value& fs) { return rt::string_or_empty(get_if(fs, names::FIELDSPEC::Msg::VALTYPE())); }
int spec_length(const rt::Value& fs) { return int_of(get_if(fs, dbf::msg::LENGTH()), 0); }

// Also serves MODIFYBOX, whose two buttons carry the same member names as those of INPUTBOX.
void bold_buttons(rt::Object& w) {
    rt::Value bold = dlg::font("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m : {names::ui::INPUTBOX::Ctl::OCCPBOK(), names::ui::INPUTBOX::Ctl::OCCPBEXIT()})
        rt::assign(ui::control(w, m), gui::msg::FONT(), bold);
}

// The box's caption, the field spec on CONTROL and, for dates, the caret
// at the start and the text scrolled with it. Answers the field spec's length.
int take_spec(rt::Object& w, const rt::Value& caption, const rt::Value& fs) {
    rt::assign(rt::Value(&w), gui::msg::CAPTION(), rt::Value(rt::string_or_empty(caption)));
    rt::Value edit = ui::control(w, names::ui::INPUTBOX::Ctl::ODCCONTROL());
    if (fs.is_object()) rt::assign(edit, dbf::msg::FIELDSPEC(), fs);
    if (spec_type(fs) == "D") {
        rt::assign(edit, names::ui::TBMULTILINEEDIT::Msg::FOCUSSELECT(), rt::Value(2));
        rt::assign(edit, ::names::gui::EDIT::Msg::SCROLLMODE(), rt::Value(1));
    }
    // Without a spec the length is 0, so the callers fall back to their minimum widths.
    return spec_length(fs);
}

// The width a box needs for its caption: so many pixels a character, and at
// least what the title bar needs to show the caption whole.
double caption_room(const std::string& caption, double per_char) {
    // A caption of 20 characters at 8.0 a character asks for 160 pixels; a title bar that needs
    // more than that wins.
    return std::max(caption.size() * per_char, static_cast<double>(gui::model().backend().caption_bar_width(caption)));
}

// Widens the box to the caption and the field spec's length; answers its width.
int widen_box(gui::WINDOW& w, double caption_width, int n) {
    // The two extra characters leave a margin around the edit. With a caption width of 120, a
    // length of 10 gives max(120, 80.4, 90) = 120, and a length of 20 gives 147.4, cut to 147. The
    // height stays as it was.
    int width = static_cast<int>(std::max({caption_width, (n + 2) * 6.7, 90.0}));
    rt::assign(rt::Value(&w), gui::msg::SIZE(), gui::make_dimension({width, w.size().height}));
    return width;
}

// OK and Exit meet near the middle; without Exit, OK alone is centred
// (sized as `ok_as` when given).
void place_buttons(rt::Object& w, int box_width, bool with_exit, gui::Element* ok_as) {
    // Both buttons must exist, even when only OK is to be shown; otherwise nothing is moved or
    // hidden.
    gui::Element* ok = dlg::element(w, names::ui::INPUTBOX::Ctl::OCCPBOK());
    gui::Element* exit = dlg::element(w, names::ui::INPUTBOX::Ctl::OCCPBEXIT());
    if (!ok || !exit) return;
    if (with_exit) {
        // In a box 200 wide, Exit starts at 97. An OK button 60 wide then starts at 97 - 60 - 1 =
        // 36 and ends one pixel short of Exit.
        int exit_x = box_width / 2 - 3;
        dlg::move_x(w, names::ui::INPUTBOX::Ctl::OCCPBEXIT(), exit_x);
        dlg::move_x(w, names::ui::INPUTBOX::Ctl::OCCPBOK(), exit_x - ok->size().width - 1);
        return;
    }
    rt::send(rt::Value(exit), gui::msg::HIDE());
    // The resize has to come before the move, because the centring below reads OK's width again.
    // At a width of 80 in a box of 200, OK lands at (200 - 80) / 2 - 3 = 57.
    if (ok_as) dlg::resize(w, names::ui::INPUTBOX::Ctl::OCCPBOK(), ok_as->size());
    dlg::move_x(w, names::ui::INPUTBOX::Ctl::OCCPBOK(), static_cast<int>((box_width - ok->size().width) / 2.0) - 3);
}

}  // namespace

// Any other type letter, or a value that is no field spec at all, falls through to NIL.
rt::Value empty_of_spec(const rt::Value& fs) {
    std::string t = spec_type(fs);
    if (t == "C") return rt::Value("");
    if (t == "N") return rt::Value(0);
    if (t == "D") return rt::Value::empty_date();
    if (t == "L") return rt::Value(false);
    return rt::Value();
}

// ---- INPUTBOX ---------------------------------------------------------------------------

rt::Value INPUTBOX::INIT(rt::Args a) {
    begin(INPUTBOX_decl::kWindow, a);
    bold_buttons(*this);
    finish(INPUTBOX_decl::kWindow, a);
    return rt::Value();
}

rt::Value INPUTBOX::SHOW(rt::Args a) {
    // Holds a reference to the box for the whole call, since OKPRESSED and answer_ are still read
    // after the dialog has ended.
    rt::Ref<INPUTBOX> keep(this);
    const rt::Value& fs = a[2];
    const int n = take_spec(*this, a[1], fs);
    rt::Value edit = ui::control(*this, names::ui::INPUTBOX::Ctl::ODCCONTROL());
    // The start value follows the field spec that take_spec has put on the edit. A nil one leaves
    // the edit's content alone.
    if (!a[3].is_nil()) rt::assign(edit, gui::msg::VALUE(), a[3]);
    // A label given for the value stands left of the edit, the two centred
    // together.
    const std::string label = rt::alltrim(rt::string_or_empty(a[5]));
    gui::Element* prompt = dlg::element(*this, names::ui::INPUTBOX::Ctl::ODCPROMPT());
    int label_width = 0;
    if (prompt && !label.empty()) {
        rt::assign(rt::Value(prompt), gui::msg::CAPTION(), rt::Value(label));
        const rt::Value font = rt::access(rt::Value(prompt), gui::msg::FONT());
        const gui::FontSpec spec = font.is_object() ? gui::to_fontspec(font) : gui::FontSpec{};
        // The 6 pixels are the gap between label and edit. A label_width of 0 stands for "no
        // label" in the rest of the method.
        label_width = gui::model().backend().text_extent(spec, label).width + 6;
    } else if (prompt) {
        rt::send(rt::Value(prompt), gui::msg::HIDE());
    }
    // A length of 10 would need only 67 pixels and is raised to 80; a length of 20 gives 134.
    const int edit_width = static_cast<int>(std::max(n * 6.7, 80.0));
    const double room = caption_room(rt::string_or_empty(a[1]), 8.0);
    // With a label 60 wide, an edit of 134 and a caption room of 160, the box becomes 60 + 134 +
    // 16 = 210 wide. Without a label, widen_box alone leaves enough room, as its (n + 2) * 6.7 and
    // its minimum of 90 both exceed the edit's width.
    const int width = widen_box(*this, label_width > 0 ? std::max(room, label_width + edit_width + 16.0) : room, n);
    if (gui::Element* e = as<gui::Element>(edit)) {
        // Continuing those numbers, left is (210 - 60 - 134) / 2 - 3 = 5, so the label starts at 5
        // and the edit at 65.
        const int left = static_cast<int>((width - label_width - edit_width) / 2.0) - 3;
        dlg::resize(*this, names::ui::INPUTBOX::Ctl::ODCCONTROL(), {edit_width, e->size().height});
        dlg::move_x(*this, names::ui::INPUTBOX::Ctl::ODCCONTROL(), left + label_width);
        if (prompt && label_width > 0) {
            rt::assign(rt::Value(prompt), gui::msg::SIZE(), gui::make_dimension({label_width, prompt->size().height}));
            dlg::move_x(*this, names::ui::INPUTBOX::Ctl::ODCPROMPT(), left);
        }
    }
    // Comes after the edit has been resized, because an OK button standing alone takes over the
    // edit's size.
    place_buttons(*this, width, flag(a[4], false), as<gui::Element>(edit));
    // Cleared before the dialog runs, so that a box shown a second time cannot answer with the
    // result of the first.
    OKPRESSED = false;
    answer_ = rt::Value();
    TBDIALOGWINDOW::SHOW({rt::Value(3)});
    // An empty answer can mean either OK on an empty edit or a box that was left; OKPRESSED tells
    // the two apart.
    return OKPRESSED ? answer_ : empty_of_spec(fs);
}

rt::Value INPUTBOX::PBOK(rt::Args) {
    // The value is read before ENDDIALOG, while the dialog is still up; SHOW picks it up once its
    // modal call returns.
    answer_ = rt::access(ui::control(*this, names::ui::INPUTBOX::Ctl::ODCCONTROL()), gui::msg::VALUE());
    OKPRESSED = true;
    ENDDIALOG({rt::Value(true)});
    return rt::Value();
}

rt::Value INPUTBOX::PBEXIT(rt::Args) {
    // answer_ stays nil here, and SHOW answers the empty value of the spec's type.
    OKPRESSED = false;
    ENDDIALOG({rt::Value(false)});
    return rt::Value();
}

// ---- MODIFYBOX ----------------------------------------------------------------------------

rt::Value MODIFYBOX::INIT(rt::Args a) {
    begin(MODIFYBOX_decl::kWindow, a);
    bold_buttons(*this);
    finish(MODIFYBOX_decl::kWindow, a);
    return rt::Value();
}

rt::Value MODIFYBOX::POSTINIT(rt::Args a) {
    TBDIALOGWINDOW::POSTINIT(a);
    set_if(ui::control(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL1()), ::names::gui::CONTROL::Msg::FOCUSWHENUPARROW(),
           rt::Value(true));
    return rt::Value();
}

rt::Value MODIFYBOX::SHOW(rt::Args a) {
    rt::Ref<MODIFYBOX> keep(this);
    const rt::Value& fs = a[2];
    const int n = take_spec(*this, a[1], fs);
    if (!a[3].is_nil()) {
        // "A00123" is split into "A" and "00123", and a lone "A" leaves the number empty. The size
        // test also covers an empty text, on which substr(1) would throw.
        std::string start = rt::string_or_empty(a[3]);
        rt::assign(ui::control(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL1()), gui::msg::TEXTVALUE(),
                   rt::Value(start.substr(0, 1)));
        rt::assign(ui::control(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL()), gui::msg::TEXTVALUE(),
                   rt::Value(start.size() > 1 ? start.substr(1) : std::string()));
    }
    const int width = widen_box(*this, caption_room(rt::string_or_empty(a[1]), 8.0), n);
    // The two edits keep their size and place from the layout; only the box and its buttons adapt.
    // OK alone takes the size of the number edit.
    place_buttons(*this, width, flag(a[4], false), dlg::element(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL()));
    OKPRESSED = false;
    answer_ = rt::Value();
    TBDIALOGWINDOW::SHOW({rt::Value(3)});
    return OKPRESSED ? answer_ : empty_of_spec(fs);
}

rt::Value MODIFYBOX::PBOK(rt::Args) {
    std::string prefix = rt::alltrim(rt::string_or_empty(
        rt::access(ui::control(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL1()), gui::msg::TEXTVALUE())));
    std::string number = rt::alltrim(rt::string_or_empty(
        rt::access(ui::control(*this, names::ui::MODIFYBOX::Ctl::ODCCONTROL()), gui::msg::TEXTVALUE())));
    // A number of more than six characters is kept whole.
    answer_ = rt::Value(prefix + (number.size() < 6 ? std::string(6 - number.size(), '0') : std::string()) + number);
    OKPRESSED = true;
    ENDDIALOG({rt::Value(true)});
    return rt::Value();
}

rt::Value MODIFYBOX::PBEXIT(rt::Args) {
    OKPRESSED = false;
    ENDDIALOG({rt::Value(false)});
    return rt::Value();
}

// ---- INPUTBOXCOMBO --------------------------------------------------------------------------

rt::Value INPUTBOXCOMBO::INIT(rt::Args a) {
    // This class derives from gui::DIALOGWINDOW directly and spells out its own start-up instead
    // of using begin and finish. The controls have to be created before the loop that looks them
    // up to set their font, and POSTINIT runs last, on the complete window.
    const WindowDecl& w = INPUTBOXCOMBO_decl::kWindow;
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(w.layout), rt::Value(true)});
    create_controls(*this, w);
    rt::Value bold = dlg::font("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m : {names::ui::INPUTBOX::Ctl::OCCPBOK(), names::ui::INPUTBOX::Ctl::OCCPBEXIT(),
                         names::ui::INPUTBOXCOMBO::Ctl::ODCCTEXT()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    set_caption(w.caption);
    set_hyperlabel(gui::make_hyperlabel(class_name(), w.caption));
    POSTINIT({a[0], a[1]});
    return rt::Value();
}

rt::Value INPUTBOXCOMBO::SHOW(rt::Args a) {
    rt::Ref<INPUTBOXCOMBO> keep(this);
    set_caption(rt::string_or_empty(a[1]));
    rt::Value list = ui::control(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCONTROL());
    if (a[2].is_object()) rt::assign(list, dbf::msg::FIELDSPEC(), a[2]);
    // The list is filled before the start value is assigned, since a drop-down list can show as
    // selected only a row it already holds.
    if (a[4].is_array()) rt::send(list, gui::msg::FILLUSING(), {a[4]});
    if (!a[3].is_nil()) rt::assign(list, gui::msg::VALUE(), a[3]);
    gui::Element* le = as<gui::Element>(list);
    gui::Element* te = dlg::element(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCTEXT());
    // A size that is not passed falls back to the control's current one, which is the layout's on
    // the first SHOW.
    gui::Size list_size = a[6].is_object() ? gui::to_size(a[6]) : (le ? le->size() : gui::Size{});
    gui::Size label_size = a[8].is_object() ? gui::to_size(a[8]) : (te ? te->size() : gui::Size{});
    // A list of 150 and a label of 60 ask for 150 + 60 + 20 = 230 pixels, which beats the 150 of a
    // 20-character caption at 7.5 each. The label then starts at 5 and the list at 5 + 60 + 5 =
    // 70, which leaves 10 pixels on the right.
    int width = static_cast<int>(std::max({caption_room(rt::string_or_empty(a[1]), 7.5),
                                           static_cast<double>(list_size.width + label_size.width + 20), 90.0}));
    SIZE_set(gui::make_dimension({width, size().height}));
    dlg::resize(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCONTROL(), list_size);
    dlg::resize(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCTEXT(), label_size);
    if (!a[7].is_nil()) dlg::set_text(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCTEXT(), rt::string_or_empty(a[7]));
    dlg::move_x(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCTEXT(), 5);
    dlg::move_x(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCONTROL(), 5 + label_size.width + 5);
    // With no element to copy from, an OK button standing alone keeps its own size and is only
    // centred.
    place_buttons(*this, width, flag(a[5], false), nullptr);
    OKPRESSED = false;
    answer_ = rt::Value();
    gui::DIALOGWINDOW::SHOW({rt::Value(3)});
    // Unlike the two other boxes, leaving this one hands back the start value untouched, nil
    // included, so the field spec has no part in the answer.
    return OKPRESSED ? answer_ : a[3];
}

rt::Value INPUTBOXCOMBO::PBOK(rt::Args) {
    answer_ = rt::access(ui::control(*this, names::ui::INPUTBOXCOMBO::Ctl::ODCCONTROL()), gui::msg::VALUE());
    OKPRESSED = true;
    ENDDIALOG({rt::Value(true)});
    return rt::Value();
}

rt::Value INPUTBOXCOMBO::PBEXIT(rt::Args) {
    OKPRESSED = false;
    ENDDIALOG({rt::Value(false)});
    return rt::Value();
}

// ---- registration -------------------------------------------------------------------------

const rt::Class& INPUTBOX::static_class() {
    using B = INPUTBOX;
    // Built once, on the first call, after the base class it names as parent. The same kWindow
    // serves registration here and the controls in INIT, so the two cannot drift apart.
    static const rt::Class& c = window_class<B>("INPUTBOX", TBDIALOGWINDOW::static_class(), INPUTBOX_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MODIFYBOX::static_class() {
    using B = MODIFYBOX;
    static const rt::Class& c = window_class<B>("MODIFYBOX", TBDIALOGWINDOW::static_class(), MODIFYBOX_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& INPUTBOXCOMBO::static_class() {
    using B = INPUTBOXCOMBO;
    // The parent must match the C++ base, which here is gui::DIALOGWINDOW and not TBDIALOGWINDOW.
    static const rt::Class& c =
        window_class<B>("INPUTBOXCOMBO", gui::DIALOGWINDOW::static_class(), INPUTBOXCOMBO_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace ui

namespace ui {

rt::Value ask_in_combo_box(const rt::Value& owner, const util::ComboQuestion& q) {
    // SHOW only assigns this spec to the list; its type and length affect neither the box's width
    // nor the answer.
    rt::Value spec(rt::create(names::platform_dbf::cls::FIELDSPEC(),
                              {gui::make_hyperlabel(q.field()), rt::Value("C"), rt::Value(1), rt::Value(0)}));
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::INPUTBOXCOMBO(), {owner});
    // The arguments follow SHOW's positions, starting with the unused show state. The call blocks
    // until the box closes, and answers q.preset when the user leaves without OK.
    return rt::send(*box, gui::msg::SHOW(),
                    {rt::Value(), rt::Value(q.caption), spec, q.preset, rt::Value(q.choices), rt::Value(q.exit_button),
                     gui::make_dimension({q.width, q.height}), rt::Value(q.label),
                     gui::make_dimension({q.label_width, q.label_height})});
}

}  // namespace ui
