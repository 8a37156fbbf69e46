/*
 * Edits a note's text and completes names while the user types. A typed colon reaches
 * REPMULTILINEEDIT::default_char, which calls LIST; LIST cuts the text at the caret, asks
 * note_pick_list for entries and opens a LISTWINDOW near the edit. Enter, Esc or a click there
 * comes back through OEDIT to INSERT and then ends the list. FOCUSCHANGE, LIST and INSERT share
 * NCURPOS, so a change in one affects the caret handling of the others. The owner window supplies
 * the variables during editing and receives the text on OK.
 */
#include "designer/windows/report/infowindow.h"

#include <algorithm>

#include "designer/lists.h"
#include "designer/windows/report/infowindow.names.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/reportwin.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace INFOWINDOW_decl {
using gui::ControlKind;
// ES_WANTRETURN lets Enter start a new line instead of pressing the default button, and
// ES_AUTOHSCROLL scrolls long lines sideways instead of wrapping them.
constexpr uint32_t kTextStyle = gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The second column is the name by which ui::control finds a control, so it must match the symbols
// in names::INFOWINDOW::Ctl. The group box (12 to 262 across, 9 to 139 down) encloses the edit,
// and NEWSIZE scales the two by the same factors.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMLEINFORMATION",
     &names::designer_windows_report::cls::REPMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {16, 18, 239, 116},
     kTextStyle,
     ""},
    {101, "ODCGRPINFO", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {12, 9, 250, 130}},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {101, 145, 43, 13}, 0, "&OK", "ok"},
    {103,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {144, 145, 43, 13},
     0,
     "&Cancel",
     "Exit"},
    {104, "ODCREQUIRELIST", &guic::CHECKBOX, ControlKind::CheckBox, "Require List", {12, 0, 60, 11}, 0, "Require List"},
};
constexpr ui::WindowDecl kWindow{"InfoWindow", {0, 0, 272, 168}, "INFORMATION FORM", {"MS Shell Dlg", 8}, kControls};
}  // namespace INFOWINDOW_decl

namespace LISTWINDOW_decl {
using gui::ControlKind;
// The list box has the size of the window itself, so the pick list shows nothing but its entries.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMLISTBOX",
     &names::designer_windows_report::cls::REPLISTBOX,
     ControlKind::ListBox,
     "",
     {0, 0, 96, 118},
     gui::WS_VSCROLL},
};
constexpr ui::WindowDecl kWindow{"ListWindow", {0, 0, 96, 118}, "", {"MS Shell Dlg", 8}, kControls};
}  // namespace LISTWINDOW_decl

namespace infowindow_cpp {

Value font_of(const char* face, int points, bool bold) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    f.bold = bold;
    return gui::make_font(f);
}

// Gives null for a value that is no object as well as for an object that is no gui::Element, so
// callers need a single test.
gui::Element* element(const Value& v) {
    return dynamic_cast<gui::Element*>(v.is_object() ? v.object_value() : nullptr);
}

// Used for membership only, so the order of the characters does not matter. It has no lower-case
// letters because note_pick_list searches it with upper-cased text.
constexpr std::string_view kNameChars = "ABCDEFGHLIJKLMNOPQRSTUVWXYZ0123456789_";

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty: an empty one is found at every position
// and the loop would not end.
std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace infowindow_cpp

using namespace infowindow_cpp;

namespace designer_windows {

// Works on an upper-cased copy in which SELF has become OTBR, so one set of tests serves both
// words. An empty optional means that no list applies; an empty vector is still an answer, and
// LIST opens a window for it.
std::optional<std::vector<std::string>> note_pick_list(std::string_view before_caret,
                                                       const std::vector<std::string>& variables) {
    const std::string text = rt::alltrim(replace_all(rt::upper(std::string(before_caret)), "SELF", "OTBR"));
    constexpr std::string_view kWord = "OTBR";
    if (text.size() >= kWord.size() && text.compare(text.size() - kWord.size(), kWord.size(), kWord) == 0) {
        // OTBR must stand as a word of its own. "x := self" becomes "X := OTBR" with a space
        // before the word and gives the variables, while "myself" becomes "MYOTBR", where the Y is
        // a name character, and gives nothing.
        if (text.size() == kWord.size() || kNameChars.find(text[text.size() - kWord.size() - 1]) == std::string::npos)
            return variables;
        return std::nullopt;
    }
    // The last OTBR: counts, so earlier uses in the note do not matter. Everything behind it up to
    // the caret is the name: "OTBR:CUST" gives CUST, but "OTBR:CUST + 1" gives "CUST + 1", which
    // fails the lookup among the variables.
    const size_t at = text.rfind("OTBR:");
    const std::string name =
        rt::alltrim(at == std::string::npos ? (text.size() > 4 ? text.substr(4) : "") : text.substr(at + 5));
    // The comparison is exact and the name is in upper case by now, so a variable must be held in
    // upper case to be found.
    if (name.empty() || std::find(variables.begin(), variables.end(), name) == variables.end()) return std::nullopt;
    // The variable's name is also the name of the class whose members are offered. A declared
    // variable without such a class gets no list.
    const rt::Class* c = rt::is_plain_name(name) ? rt::find_class(rt::Symbol(name)) : nullptr;
    if (c == nullptr) return std::nullopt;
    std::vector<std::string> members;
    for (const rt::Symbol& s : c->ivar_names()) members.push_back(rt::upper(s.name()));
    for (const rt::Symbol& s : c->method_names()) members.push_back(rt::upper(s.name()));
    return members;
}

}  // namespace designer_windows

// ---- INFOWINDOW ---------------------------------------------------------------------

Value INFOWINDOW::INIT(rt::Args a) {
    // The fonts are set between begin and finish, on controls looked up by name.
    begin(INFOWINDOW_decl::kWindow, a);
    rt::assign(ui::control(*this, ::names::INFOWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::FONT(),
               font_of("Courier New", 10, false));
    const Value bold = font_of("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m : {::names::INFOWINDOW::Ctl::OCCPBOK(), ::names::INFOWINDOW::Ctl::OCCPBCANCEL(),
                         ::names::INFOWINDOW::Ctl::ODCREQUIRELIST()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(INFOWINDOW_decl::kWindow, a);
    return Value();
}

// The arguments are the mode, the text and the caption. Text, caption and tick are in place before
// the base SHOW runs, and the box is ticked again on each call, whatever the user chose last time.
Value INFOWINDOW::SHOW(rt::Args a) {
    rt::assign(ui::control(*this, ::names::INFOWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::TEXTVALUE(),
               Value(rt::string_or_empty(a[1])));
    OWNERWINDOW = owner();
    // Kept beyond the title bar because PBOK sends it back to the owner along with the text.
    MCAPTION = rt::string_or_empty(a[2]);
    set_caption(MCAPTION);
    rt::assign(ui::control(*this, ::names::INFOWINDOW::Ctl::ODCREQUIRELIST()), gui::msg::VALUE(), Value(true));
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Scales the edit and its frame with the window, leaving 60 of the width and 70 of the height out
// of the ratio. Going from 460 x 370 to 860 x 670 gives 800 / 400 = 2 and 600 / 300 = 2, so an
// edit 300 wide becomes 600. Nil changes nothing.
Value INFOWINDOW::NEWSIZE(const Value& size) {
    if (size.is_nil()) return Value();
    const gui::Size now = this->size();
    gui::Size want = gui::to_size(size, "NEWSIZE");
    // The editor never becomes lower than it is.
    want.height = std::max(want.height, now.height);
    // Keeps both divisors above zero and the width factor positive. The wanted height needs no
    // test, as it is at least the present one.
    if (want.width <= 60 || now.width <= 60 || now.height <= 70) return Value();
    const double hf = double(want.height - 70) / double(now.height - 70);
    const double wf = double(want.width - 60) / double(now.width - 60);
    SIZE_set(gui::make_dimension({want.width, want.height}));
    // Adding 0.5 before the cut to int rounds to the nearest pixel.
    for (rt::Symbol m : {::names::INFOWINDOW::Ctl::ODCMLEINFORMATION(), ::names::INFOWINDOW::Ctl::ODCGRPINFO()})
        if (gui::Element* e = element(ui::control(*this, m)))
            e->set_size({int(e->size().width * wf + 0.5), int(e->size().height * hf + 0.5)});
    // The buttons keep their size and their y; just x follows the width.
    for (rt::Symbol m : {::names::INFOWINDOW::Ctl::OCCPBOK(), ::names::INFOWINDOW::Ctl::OCCPBCANCEL()})
        if (gui::Element* e = element(ui::control(*this, m)))
            e->set_origin({int(e->origin().x * wf + 0.5), e->origin().y});
    return Value();
}

// Text and owner are fetched before DESTROY, while the control and the window still stand. The
// reference in keep holds this object through DESTROY, because MCAPTION is read afterwards.
Value INFOWINDOW::PBOK() {
    rt::Ref<INFOWINDOW> keep(this);
    const Value text =
        rt::access(ui::control(*this, ::names::INFOWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::TEXTVALUE());
    const Value owner = OWNERWINDOW;
    DESTROY({});
    if (owner.is_object()) rt::try_send(owner, names::REPORTWINDOW::Msg::INFOSAVE(), {text, Value(MCAPTION)});
    return Value(true);
}

// Sends nothing to the owner, so the edited text is dropped with the window.
Value INFOWINDOW::PBCANCEL() {
    DESTROY({});
    return Value(false);
}

bool INFOWINDOW::require_list() {
    return rt::is_true(rt::access(ui::control(*this, ::names::INFOWINDOW::Ctl::ODCREQUIRELIST()), gui::msg::VALUE()));
}

// Without an owner, or with one that has no MVARIABLES access, the result is an empty list and not
// an error.
std::vector<std::string> INFOWINDOW::variables() {
    if (!OWNERWINDOW.is_object()) return {};
    if (!rt::is_access(*OWNERWINDOW.object_value(), names::REPORTWINDOW::Msg::MVARIABLES())) return {};
    return designer::var_list(rt::string_or_empty(rt::access(OWNERWINDOW, names::REPORTWINDOW::Msg::MVARIABLES())));
}

// ---- REPMULTILINEEDIT ---------------------------------------------------------------

void REPMULTILINEEDIT::set_curpos(int32_t n) {
    // Caret positions count from 1 and selection offsets from 0. In a text of 5 characters
    // position 3 gives offset 2, position 9 is cut to offset 5, the end, and zero or less gives
    // the start.
    const int at = n > 0 ? std::min<int>(n - 1, static_cast<int>(text_value().size())) : 0;
    set_selection(at, at);
}

Value REPMULTILINEEDIT::FOCUSCHANGE(gui::EVENT* e) {
    // The caret comes back where it was when the edit lost the focus.
    if (auto* f = dynamic_cast<gui::FOCUSCHANGEEVENT*>(e)) {
        if (f->gotfocus)
            set_curpos(static_cast<int32_t>(NCURPOS));
        else
            NCURPOS = static_cast<uint32_t>(curpos());
    }
    return ui::TBMULTILINEEDIT::FOCUSCHANGE(e);
}

// Key down and key up are both answered here for Esc (27) without reaching the base class. A null
// event goes on to the base.
Value REPMULTILINEEDIT::DISPATCH(gui::EVENT* e) {
    // Esc stays in the edit: the note editor is not closed by it.
    if (e != nullptr && (e->msg == gui::WM_KEYDOWN || e->msg == gui::WM_KEYUP) && e->wparam == 27) return Value(1);
    return ui::TBMULTILINEEDIT::DISPATCH(e);
}

// The base call comes first so that the colon is in the text, and the caret behind it, when LIST
// looks. An edit whose owner is not an INFOWINDOW just takes the character.
void REPMULTILINEEDIT::default_char(uint32_t ch) {
    ui::TBMULTILINEEDIT::default_char(ch);
    if (ch != ':') return;
    auto* editor = dynamic_cast<INFOWINDOW*>(owner().object_value());
    if (editor != nullptr && editor->require_list()) LIST();
}

// Puts the text at the selection and moves the stored caret on by its length plus one; the one
// makes up for the one LIST took off. Empty text leaves the note as it is but still adds the one.
bool REPMULTILINEEDIT::INSERT(const Value& text) {
    const std::string t = rt::string_or_empty(text);
    if (!t.empty()) replace_selection(t);
    NCURPOS += static_cast<uint32_t>(t.size()) + 1;
    return true;
}

// Returns true whether or not a list was opened, so the result tells a caller nothing about that.
bool REPMULTILINEEDIT::LIST() {
    auto* editor = dynamic_cast<INFOWINDOW*>(owner().object_value());
    if (editor == nullptr) return true;
    const std::string text = text_value();
    // The caret as an offset, kept within the text. In "X := OTBR:" with the caret at the end it
    // is 10; the colon before it is then dropped, and the 9 characters "X := OTBR" are what gets
    // judged.
    int upto = std::max(0, std::min<int>(curpos() - 1, static_cast<int>(text.size())));
    // The colon that opened the list is already in the text: what counts
    // is what stands before it.
    if (upto > 0 && text[upto - 1] == ':') --upto;
    auto entries = designer_windows::note_pick_list(std::string_view(text).substr(0, upto), editor->variables());
    if (!entries) return true;
    rt::Array items;
    for (const std::string& s : *entries) items.add(Value(s));
    // One less than the caret, to pair with INSERT. Behind "OTBR:" the caret is 6 and 5 is stored;
    // INSERT of CUST makes it 5 + 4 + 1 = 10, the position behind the whole word.
    NCURPOS = static_cast<uint32_t>(curpos()) - 1;
    Value list(rt::create(names::designer_windows_report::cls::LISTWINDOW(), {Value(editor)}));
    auto* lw = dynamic_cast<LISTWINDOW*>(list.object_value());
    // Must be set before SHOW, since Enter and Esc in the list reach the edit through it.
    lw->OEDIT = Value(this);
    lw->set_origin({origin().x + 10, origin().y + 4});
    rt::send(list, gui::msg::SHOW(), {Value(), Value(items)});
    return true;
}

// ---- LISTWINDOW -----------------------------------------------------------------------

Value LISTWINDOW::INIT(rt::Args a) {
    begin(LISTWINDOW_decl::kWindow, a);
    finish(LISTWINDOW_decl::kWindow, a);
    return Value();
}

// Takes the entries as the second argument; anything but an array leaves the list empty. Sorting
// here mixes a class's variables and methods into one alphabetical run.
Value LISTWINDOW::SHOW(rt::Args a) {
    std::vector<std::string> entries;
    if (a[1].is_array())
        for (const Value& v : a[1].array_value()) entries.push_back(rt::string_or_empty(v));
    std::sort(entries.begin(), entries.end());
    rt::Array items;
    for (const std::string& s : entries) items.add(Value(s));
    Value box = ui::control(*this, ::names::LISTWINDOW::Ctl::ODCMLISTBOX());
    rt::send(box, gui::msg::FILLUSING(), {Value(items)});
    // List positions count from 1. The first entry is chosen in advance so that Enter works at
    // once; an empty list has nothing to select.
    if (auto* lb = dynamic_cast<gui::LISTBOX*>(box.object_value()); lb && !entries.empty()) lb->select(1, false);
    rt::send(box, gui::msg::SETFOCUS());
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Inserts the current entry and ends the list with 1. The position is 1-based and items() 0-based,
// so position 3 reads items()[2]; with no current entry an empty text goes to INSERT. The
// reference in keep holds the window until the method returns.
Value LISTWINDOW::KEYENTER() {
    rt::Ref<LISTWINDOW> keep(this);
    auto* lb = dynamic_cast<gui::LISTBOX*>(ui::control(*this, ::names::LISTWINDOW::Ctl::ODCMLISTBOX()).object_value());
    std::string chosen;
    if (lb && lb->current() > 0) chosen = lb->items()[lb->current() - 1].text;
    if (auto* edit = dynamic_cast<REPMULTILINEEDIT*>(OEDIT.object_value())) edit->INSERT(Value(chosen));
    ENDDIALOG({Value(1)});
    return Value(true);
}

// The empty INSERT adds no text but moves NCURPOS on by the one that LIST took off. The dialog
// ends with 0, where a choice ends it with 1.
Value LISTWINDOW::KEYESC() {
    rt::Ref<LISTWINDOW> keep(this);
    if (auto* edit = dynamic_cast<REPMULTILINEEDIT*>(OEDIT.object_value())) edit->INSERT(Value(""));
    ENDDIALOG({Value(0)});
    return Value(true);
}

// Handles Enter (13) and Esc (27) when the window itself gets the key; REPLISTBOX forwards them
// when the list box has the focus.
Value LISTWINDOW::KEYUP(gui::KEYEVENT* e) {
    if (e != nullptr && e->KEYCODE() == 13) return KEYENTER();
    if (e != nullptr && e->KEYCODE() == 27) return KEYESC();
    return ui::TBDIALOGWINDOW::KEYUP(e);
}

Value LISTWINDOW::LISTBOXCLICK(gui::EVENT*) { return KEYENTER(); }

// ---- REPLISTBOX -----------------------------------------------------------------------

Value REPLISTBOX::KEYUP(gui::KEYEVENT* e) {
    // Held in a local so that the owner lives through the send, which ends its dialog. Nothing of
    // the list box is used after that send.
    const Value owner = this->owner();
    if (e != nullptr && owner.is_object() && (e->KEYCODE() == 13 || e->KEYCODE() == 27)) {
        rt::send(owner, e->KEYCODE() == 13 ? ::names::LISTWINDOW::Msg::KEYENTER() : ::names::LISTWINDOW::Msg::KEYESC());
        return Value(0);
    }
    return ui::TBLISTBOX::KEYUP(e);
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& INFOWINDOW::static_class() {
    using W = INFOWINDOW;
    // Built on the first call and shared from then on. MLEINFORMATION and REQUIRELIST have no
    // storage of their own: they read and write the controls directly.
    static const rt::Class& c =
        ui::window_class<W>("INFOWINDOW", ui::TBDIALOGWINDOW::static_class(), INFOWINDOW_decl::kWindow)
            .declared()
            .access("MLEINFORMATION", ui::Getter<W>([](W& w) {
                        return rt::access(ui::control(w, ::names::INFOWINDOW::Ctl::ODCMLEINFORMATION()),
                                          gui::msg::TEXTVALUE());
                    }))
            .assign("MLEINFORMATION", ui::Setter<W>([](W& w, const Value& v) {
                        rt::assign(ui::control(w, ::names::INFOWINDOW::Ctl::ODCMLEINFORMATION()), gui::msg::TEXTVALUE(),
                                   v);
                        return v;
                    }))
            .access("REQUIRELIST", ui::Getter<W>([](W& w) { return Value(w.require_list()); }))
            .assign("REQUIRELIST", ui::Setter<W>([](W& w, const Value& v) {
                        rt::assign(ui::control(w, ::names::INFOWINDOW::Ctl::ODCREQUIRELIST()), gui::msg::VALUE(),
                                   Value(rt::is_true(v)));
                        return v;
                    }))
            .build();
    return c;
}

const rt::Class& REPMULTILINEEDIT::static_class() {
    using W = REPMULTILINEEDIT;
    static const rt::Class& c = rt::ClassDef<W>("REPMULTILINEEDIT", ui::TBMULTILINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .access("__CURPOS", ui::Getter<W>([](W& w) { return Value(w.curpos()); }))
                                    .assign("__CURPOS", ui::Setter<W>([](W& w, const Value& v) {
                                                // A value that is no number becomes 0, which
                                                // set_curpos turns into the start of the text.
                                                w.set_curpos(v.is_number() ? static_cast<int32_t>(v.as_int()) : 0);
                                                return v;
                                            }))
                                    .build();
    return c;
}

const rt::Class& LISTWINDOW::static_class() {
    using W = LISTWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("LISTWINDOW", ui::TBDIALOGWINDOW::static_class(), LISTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& REPLISTBOX::static_class() {
    static const rt::Class& c =
        rt::ClassDef<REPLISTBOX>("REPLISTBOX", ui::TBLISTBOX::static_class()).creatable().build();
    return c;
}
