// The CSV import format definitions' list and forms.
#include "exchange/windows/csvdefs.h"

#include <string>
#include <vector>

#include "admin/urmenu.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "exchange/csv/definitions.h"
#include "exchange/windows/csvdefs.names.h"
#include "exchange/windows/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/csvformat.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace IMPORTCSVWIN_decl {
using gui::ControlKind;
// ES_AUTOHSCROLL lets an edit take text longer than its box, which a file path often is.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Each rectangle is x, y, width, height inside the 382 by 192 window. The grid starts at 6, 56 and
// is 370 by 130, so it ends at 376, 186 and leaves a margin of 6 at the right and at the bottom. A
// control moved or widened has to stay within those sums.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFORMATFILENAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {80, 6, 180, 12}, kEdit, "Format Name"},
    {101, "ODCMSEPRATED", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {330, 6, 20, 12}, kEdit, "Seprated By"},
    {102,
     "ODCMCOLHEADING",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Col. Heading",
     {150, 40, 64, 10},
     0,
     "Col. Heading"},
    {103,
     "ODCMFILENAME",
     &uic::TBFILEOPENDIALOGSLE,
     ControlKind::Edit,
     "",
     {80, 22, 270, 12},
     kEdit,
     "Import File Path"},
    {104, "ODCMHDRDATA", &uic::TBCHECKBOX, ControlKind::CheckBox, "Header Exist", {80, 40, 64, 10}, 0, "Header Exist"},
    {105,
     "ODCMFOOTDATA",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Footer Exist",
     {220, 40, 64, 10},
     0,
     "Footer Exist"},
    {106, "ODCDBFLISTBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {6, 56, 370, 130}, 0, "Lines"},
    {107, "ODCSC_FILENAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Import File Path", {6, 24, 72, 10}},
    {108, "ODCSC_FILENAME1", &uic::TBFIXEDTEXT, ControlKind::Text, "Format Name", {6, 8, 72, 10}},
    {109, "ODCSC_FILENAME2", &uic::TBFIXEDTEXT, ControlKind::Text, "Seprated By", {266, 8, 60, 10}},
};
constexpr ui::WindowDecl kWindow{"ImportCsvWin", {0, 0, 382, 192}, "Import Csv File", {"MS Shell Dlg", 8}, kControls};
// This table pairs a control with its header field, and blanking, reading and saving the form all
// go through it. A control added to the window without a row here is neither loaded from the
// record nor written to it.
constexpr ui::FieldBinding kBindings[] = {
    {&names::IMPORTCSVWIN::Ctl::ODCMFORMATFILENAME, &names::IMCSVHDR::Fld::FNAME},
    {&names::IMPORTCSVWIN::Ctl::ODCMSEPRATED, &names::IMCSVHDR::Fld::SEPARATOR},
    {&names::IMPORTCSVWIN::Ctl::ODCMFILENAME, &names::IMCSVHDR::Fld::FPATH},
    {&names::IMPORTCSVWIN::Ctl::ODCMHDRDATA, &names::IMCSVHDR::Fld::HDRDATA, ui::kNoSpec},
    {&names::IMPORTCSVWIN::Ctl::ODCMCOLHEADING, &names::IMCSVHDR::Fld::COLHEADING, ui::kNoSpec},
    {&names::IMPORTCSVWIN::Ctl::ODCMFOOTDATA, &names::IMCSVHDR::Fld::FOOTDATA, ui::kNoSpec},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::IMCSVHDR, kBindings};
constexpr ui::ColumnDecl kColumns[] = {
    {"Format Name", &names::IMCSVHDR::Fld::FNAME, 30},      {"Seprator", &names::IMCSVHDR::Fld::SEPARATOR, 10},
    {"File Path", &names::IMCSVHDR::Fld::FPATH, 30},        {"Header Data", &names::IMCSVHDR::Fld::HDRDATA, 5},
    {"Col. Heading", &names::IMCSVHDR::Fld::COLHEADING, 5}, {"Footer Data", &names::IMCSVHDR::Fld::FOOTDATA, 5},
};
// Columns of the grid on the definition's form. They show the line table, while the columns above
// show the header table in the list.
constexpr ui::ColumnDecl kLineColumns[] = {
    {"Line ID", &names::IMCSVDTL::Fld::LINEID, 1},      {"Mrwl Field", &names::IMCSVDTL::Fld::MRWLFLD, 25},
    {"Map Field", &names::IMCSVDTL::Fld::MAPFLD, 25},   {"Format", &names::IMCSVDTL::Fld::FORMATID, 5},
    {"Col. Width", &names::IMCSVDTL::Fld::COLWIDTH, 4},
};
}  // namespace IMPORTCSVWIN_decl

namespace IMPORTCSVDTL_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// CBS_DROPDOWNLIST lets the user pick an item but not type one, so the form works with the chosen
// item's text and value and never with free text.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMLINK", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {6, 16, 60, 60}, kList, "Link"},
    {101, "ODCMMRWLFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {70, 16, 130, 120}, kList, "Mrwl Field"},
    {102, "ODCMMAPFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {204, 16, 100, 120}, kList, "Map Field"},
    {103, "ODCMCOLWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {426, 16, 28, 12}, kEdit, "Width"},
    {104, "ODCSC_TYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Link", {6, 4, 60, 10}},
    {105, "ODCSC_TYPE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Mrwl Field", {70, 4, 130, 10}},
    {106, "ODCSC_TYPE2", &uic::TBFIXEDTEXT, ControlKind::Text, "Map Field", {204, 4, 100, 10}},
    {107, "ODCSC_TYPE3", &uic::TBFIXEDTEXT, ControlKind::Text, "Format", {308, 4, 114, 10}},
    {108, "ODCSC_TYPE4", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {426, 4, 28, 10}},
    {109, "ODCMFORMAT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {308, 16, 114, 90}, kList, "Format"},
};
constexpr ui::WindowDecl kWindow{"ImportCsvDtl", {0, 0, 460, 34}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};
// The lists are read and written by the form itself; the width takes its
// field's three digits.
constexpr ui::FieldBinding kBindings[] = {
    {&names::IMPORTCSVDTL::Ctl::ODCMCOLWIDTH, &names::IMCSVDTL::Fld::COLWIDTH},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::IMCSVDTL, kBindings};
}  // namespace IMPORTCSVDTL_decl

namespace csvdefs_cpp {

namespace icw = IMPORTCSVWIN_decl;
namespace icd = IMPORTCSVDTL_decl;
// Names are padded to this width in the line key, so a short name gives a key of full length.
constexpr int kNameWidth = 50;

// One font value is made and shared by the controls named. The controls must exist already, so the
// forms call this after begin.
void csvdefs_bold(rt::Object& w, std::initializer_list<const rt::Symbol*> members) {
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol* m : members) rt::assign(ui::control(w, *m), gui::msg::FONT(), bold);
}

std::string csvdefs_text(const Value& v) { return rt::string_or_text(v); }

// Reads the field from the record the server stands on; the caller has to have positioned it.
std::string csvdefs_field(const Value& server, const rt::Symbol& field) {
    return rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {Value(field)}));
}

// The key a definition's lines are found by: Upper(FNAME).
std::string csvdefs_key(const std::string& name) { return rt::upper(rt::padr(rt::rtrim(name), kNameWidth)); }

// Gives null both for a value that is no object and for an object that is no combo box; the
// helpers below rely on that and then do nothing.
gui::COMBOBOX* csvdefs_combo(const Value& c) {
    return c.is_object() ? dynamic_cast<gui::COMBOBOX*>(c.object_value()) : nullptr;
}

// Replaces the whole list. Positions in a combo count from 1 and 0 means nothing chosen, so an
// empty array leaves an empty list with no choice even when choose_first is set.
void csvdefs_fill(const Value& c, const rt::Array& items, bool choose_first) {
    gui::COMBOBOX* b = csvdefs_combo(c);
    if (!b) return;
    b->CLEAR({});
    if (!items.empty()) b->FILLUSING({Value(items)});
    b->select(choose_first && !b->items().empty() ? 1 : 0, false);
}

// The chosen item: its text and value; nothing chosen gives "" and NIL.
struct Chosen {
    std::string text;
    Value value;
    // Tells an item whose text is blank from no item at all; the form's validation looks at this
    // and not at the text.
    bool any = false;
};
// current() counts from 1 and items() from 0, hence the subtraction. The range check comes first,
// so a list with no choice or a position past its end gives the empty result instead of reading
// outside the items.
Chosen csvdefs_chosen(const Value& c) {
    gui::COMBOBOX* b = csvdefs_combo(c);
    if (!b || b->current() < 1 || b->current() > static_cast<int>(b->items().size())) return {};
    const auto& it = b->items()[b->current() - 1];
    return {it.text, it.value, true};
}

// Chooses the first item whose value (or text) equals the one given,
// trailing blanks aside; nothing when none does.
void csvdefs_choose(const Value& c, const std::string& wanted, bool by_text) {
    gui::COMBOBOX* b = csvdefs_combo(c);
    if (!b) return;
    const std::string w = rt::rtrim(wanted);
    int n = 0;
    // The loop ends at the first match because n leaves 0 there. With the Link items H, T, F and
    // "T" wanted, the match is at index 1, n becomes 2 and the second item is selected. Without a
    // match n stays 0 and the former choice is dropped.
    for (size_t i = 0; i < b->items().size() && n == 0; ++i) {
        const auto& it = b->items()[i];
        if (rt::rtrim(by_text ? it.text : rt::string_or_text(it.value)) == w) n = static_cast<int>(i) + 1;
    }
    b->select(n, false);
}

// The user code is compared first, so for ACCNT the menu rights are not looked up. For other users
// the answer is whether menu 4144 is listed among their rights rows.
bool csvdefs_view_only() {
    const std::string user =
        rt::alltrim(rt::string_or_text(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())));
    return user == "ACCNT" || exchange_windows::CHECKMENUFORLOCK(Value(4144));
}

}  // namespace csvdefs_cpp

using namespace csvdefs_cpp;

// ---- shared by the definition lists --------------------------------------------------------

namespace exchange_windows {

// True when the current user's rights rows hold this menu number, so a hit means locked. Without a
// main window that offers the rights table, or without the table itself, the answer is false and
// nothing is locked.
bool CHECKMENUFORLOCK(const Value& menu_id) {
    const long n = menu_id.is_number() ? static_cast<long>(menu_id.number_value()) : 0;
    // Row ids are compared as five-digit text: 4144 becomes "04144". Without the zeros the
    // comparison below would not match such an id. A value that is no number becomes "00000".
    const std::string id = rt::padl(std::to_string(n), 5, '0');
    if (!GOMAINWINDOW.is_object() ||
        !rt::is_method(*GOMAINWINDOW.object_value(), names::ui_framework::msg::GETURMENUTABLE()))
        return false;
    const Value rights =
        rt::send(GOMAINWINDOW, names::ui_framework::msg::GETURMENUTABLE(), {names::URMENUSERVER::Tag::UM_CD()});
    if (!rights.is_object()) return false;
    bool found = false;
    const Value rows = rt::send(rights, names::ui_framework::msg::GETMENUID(),
                                {core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())});
    if (rows.is_array())
        for (const Value& r : rows.array_value())
            if (r.is_array() && rt::string_or_text(r.array_value().get(1)) == id) found = true;
    // The rows are already held in an array, so the table opened for this question can be closed
    // before the answer is returned.
    rt::send(rights, dbf::msg::CLOSE());
    return found;
}

// Both buttons send messages named after IMPORTCSVBROWSER's methods, so a list that uses this
// helper must answer to EXPORTFORMAT and IMPORTFORMAT itself.
void add_analysis_buttons(ui::TBTABLE& list, bool import_allowed) {
    list.TBTOOLBARADD({Value("Export"), Value(names::IMPORTCSVBROWSER::Msg::EXPORTFORMAT()),
                       Value("Press Export This Format"), Value(), Value(true), Value(true)});
    list.TBTOOLBARADD({Value("Import"), Value(names::IMPORTCSVBROWSER::Msg::IMPORTFORMAT()),
                       Value("Press Import This Format"), Value(), Value(true), Value(true)});
    list.TBTOOLBARSHOW({});
    // Import is added and shown first and then disabled, so a user who may not import still sees
    // the button.
    if (!import_allowed) list.TBTOOLBARDISABLE({Value(names::IMPORTCSVBROWSER::Msg::IMPORTFORMAT())});
}

// The method name is used twice: to ask whether the component has it, and to call it. True means
// the call was made; the component's own answer is not looked at. False means the user was told
// that nothing was handed over.
bool hand_to_analysis(ui::TBTABLE& list, rt::Symbol method, const char* kind) {
    const Value component = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OANALYSIS());
    if (!component.is_object() || !rt::is_method(*component.object_value(), method)) {
        util::ui().info_box(Value(&list), list.caption(),
                            "The analysis component is not installed in this program: nothing was handed to it.");
        return false;
    }
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty()) folder.pop_back();
    rt::send(component, method, {Value(folder), Value(kind), Value(false)});
    return true;
}

}  // namespace exchange_windows

// ---- the list ------------------------------------------------------------------------------

Value IMPORTCSVBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::exchange_windows::cls::IMPORTCSVWIN());
    set_list_caption("Import Csv");
    // A company without the table gets it, empty.
    Value s(tables::open_checked(names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS()));
    // The columns are set only when both the grid and the table are there. The list then starts on
    // the last definition in the order opened.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) {
        ui::use_columns(Value(g), s, icw::kColumns);
        rt::send(s, dbf::msg::GOBOTTOM());
    }
    // Has to be settled before ADDTOOLBAR runs, which reads it to decide whether Import stays
    // enabled.
    VIEWONLY = csvdefs_view_only();
    if (!VIEWONLY) return ui::TBTABLE::POSTINIT(a);
    // The arguments are copied so they can be changed, and brought to exactly twelve so that
    // indexes 9 to 11 exist. A call with two arguments gets empty values at 2 to 8 and false in
    // the last three places.
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    args.resize(12);
    args[9] = args[10] = args[11] = Value(false);
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

Value IMPORTCSVBROWSER::ADDTOOLBAR(rt::Args a) {
    // Buttons present already mean the toolbar was built; a second call would add Export and
    // Import twice.
    if (NTBBUTTONS > 0) return Value(true);
    // "Remove" is cut at 40 in the toolbar's font: the lists' usual width.
    TBTBWIDTH = 45;
    ui::TBTABLE::ADDTOOLBAR(a);
    exchange_windows::add_analysis_buttons(*this, !VIEWONLY);
    return Value(true);
}

bool IMPORTCSVBROWSER::EXPORTFORMAT() {
    // The result is not needed here: an export changes nothing in the list, and a missing
    // component has already been reported to the user.
    exchange_windows::hand_to_analysis(*this, names::IMPORTCSVBROWSER::Msg::EXPORTFORMAT(), "IExportCSV");
    return true;
}

bool IMPORTCSVBROWSER::IMPORTFORMAT() {
    // Holds a reference for the length of the method, since the window may be closed while the
    // component runs and alive() is asked of this object afterwards.
    rt::Ref<IMPORTCSVBROWSER> keep(this);
    // Repeats the rule of the disabled button, so the message does nothing for a view-only user
    // when it arrives some other way.
    if (VIEWONLY) return true;
    // Opened again, the list shows the definitions imported.
    if (exchange_windows::hand_to_analysis(*this, names::IMPORTCSVBROWSER::Msg::IMPORTFORMAT(), "IImportCSV") &&
        alive())
        TBEXIT({});
    return true;
}

const rt::Class& IMPORTCSVBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<IMPORTCSVBROWSER>("IMPORTCSVBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// ---- the definition's form -----------------------------------------------------------------

Value IMPORTCSVWIN::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// The text is returned without trimming. Code that compares names trims and uppercases it first,
// while the line form stores it as it comes.
std::string IMPORTCSVWIN::name_box() {
    return csvdefs_text(rt::access(ctl(Ctl::ODCMFORMATFILENAME()), gui::msg::VALUE()));
}
std::string IMPORTCSVWIN::separator_box() {
    return csvdefs_text(rt::access(ctl(Ctl::ODCMSEPRATED()), gui::msg::VALUE()));
}
std::string IMPORTCSVWIN::path_box() { return csvdefs_text(rt::access(ctl(Ctl::ODCMFILENAME()), gui::msg::VALUE())); }
bool IMPORTCSVWIN::headings_box() { return rt::is_true(rt::access(ctl(Ctl::ODCMCOLHEADING()), gui::msg::VALUE())); }

Value IMPORTCSVWIN::INIT(rt::Args a) {
    begin(icw::kWindow, a);
    // The labels and edits are looked up by member name, so fonts and field specs can be given
    // only after begin has set up the window's controls.
    csvdefs_bold(*this, {&Ctl::ODCSC_FILENAME(), &Ctl::ODCSC_FILENAME1(), &Ctl::ODCSC_FILENAME2()});
    ui::give_field_specs(*this, icw::kFields);
    finish(icw::kWindow, a);
    return Value();
}

Value IMPORTCSVWIN::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    Value r = ui::TBFORM::POSTINIT(a);
    TBDETAILWINDOWSYM = Value(names::exchange_windows::cls::IMPORTCSVDTL());
    TBDETAILBROWSER = ctl(Ctl::ODCDBFLISTBROWSER());
    // The line table is given to the grid here, and SETSCOPE later asks the grid for it. If it did
    // not open, the grid gets no columns and SETSCOPE leaves the scoping out.
    Value lines(tables::open_checked(names::tables_common::cls::IMCSVDTL(), names::IMCSVDTL::Tag::ICD_FS()));
    if (lines.is_object()) ui::use_columns(TBDETAILBROWSER, lines, icw::kLineColumns);
    return r;
}

// The grid shows the lines of the definition on the form; a new one shows
// none until it is first saved (lines of another definition of that name
// are not its own).
Value IMPORTCSVWIN::SETSCOPE(rt::Args a) {
    const Value s = TBDETAILBROWSER.is_object() ? rt::access(TBDETAILBROWSER, gui::msg::SERVER()) : Value();
    if (s.is_object()) {
        const bool none = LAPPENDMODE && APPENDRECORD;
        // For a record not yet saved the top scope "B" lies above the bottom scope "A", a range no
        // key can fall in, so the grid is empty. Otherwise both ends are the same key: for "Bank"
        // that is "BANK" padded with 46 blanks, and just the lines of that name remain.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(none ? std::string("B") : csvdefs_key(name_box())));
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(none ? std::string("A") : csvdefs_key(name_box())));
        // Moves the table into the new scope before the grid redraws; its old position may lie
        // outside it.
        rt::send(s, dbf::msg::GOTOP());
        rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    }
    return ui::TBFORM::SETSCOPE(a);
}

// The header is closed once a definition is saved because its lines are tied to it by name and
// carry copies of the name and separator. A name changed afterwards would leave the lines under
// the old one.
void IMPORTCSVWIN::enable_header(bool on) {
    for (const rt::Symbol* m : {&Ctl::ODCMFORMATFILENAME(), &Ctl::ODCMSEPRATED(), &Ctl::ODCMCOLHEADING(),
                                &Ctl::ODCMFILENAME(), &Ctl::ODCMHDRDATA(), &Ctl::ODCMFOOTDATA()})
        rt::send(ctl(*m), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

Value IMPORTCSVWIN::TBINIT(rt::Args a) {
    // The form may have shown a saved definition before, whose header was disabled, so it is
    // opened again for the new one.
    enable_header(true);
    ui::blank_fields(*this, icw::kFields);
    // The defaults come after blank_fields, which would otherwise wipe the comma.
    rt::assign(ctl(Ctl::ODCMSEPRATED()), gui::msg::VALUE(), Value(","));
    for (const rt::Symbol* m : {&Ctl::ODCMCOLHEADING(), &Ctl::ODCMHDRDATA(), &Ctl::ODCMFOOTDATA()})
        rt::assign(ctl(*m), gui::msg::VALUE(), Value(false));
    EXPARRAY = rt::Array();
    // Consent to replace belongs to one new definition and must not carry over to the next.
    replacing_.clear();
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMFORMATFILENAME()), gui::msg::SETFOCUS());
    return r;
}

Value IMPORTCSVWIN::TBREAD(rt::Args a) {
    // A saved definition keeps its header; its lines may change.
    enable_header(false);
    ui::read_fields(*this, icw::kFields, server_value());
    replacing_.clear();
    return ui::TBFORM::TBREAD(a);
}

// Returns the refusal's text, or "" when the name can be used. It runs when the name is entered
// and again at saving. After a Yes for " Bank " replacing_ holds "BANK", so the second call with
// "bank" passes without asking again; a different name that also exists brings a new question.
std::string IMPORTCSVWIN::check_name(const std::string& name) {
    const std::string key = rt::upper(rt::alltrim(name));
    // A blank name is left to the callers, which treat it differently, and outside append mode the
    // name is not open to change.
    if (key.empty() || !LAPPENDMODE) return "";
    // The Format is exported into a file of its name.
    if (const std::string problem = os::file_name_problem(rt::alltrim(name)); !problem.empty())
        return "Format Name " + rt::alltrim(name) + " cannot name a file: " + problem;
    // A record not yet appended has no number of its own, so 0 is passed. Once it is appended its
    // number is passed, so that the definition does not count as its own duplicate.
    const long own = APPENDRECORD ? 0 : NCURRENTREC;
    if (csvformats::headers_named(name, own).empty() || replacing_ == key) return "";
    if (util::ui().yes_no_box(Value(this), box_caption(),
                              "A Format named " + rt::alltrim(name) +
                                  " exists already.\r\nReplace it, with its lines, by this one?\r\n(No: give this "
                                  "Format another name.)",
                              false)) {
        replacing_ = key;
        return "";
    }
    return "Format Name Already Exist";
}

bool IMPORTCSVWIN::TBVALID_MFORMATFILENAME(rt::Args a) {
    if (!LAPPENDMODE) return true;
    const std::string name = csvdefs_text(a[0]);
    // Leaving the box blank is allowed while the form is being filled; TBVALIDATERECORD refuses it
    // at saving.
    if (rt::alltrim(name).empty()) return true;
    if (const std::string refused = check_name(name); !refused.empty()) {
        util::ui().error_box(Value(this), refused);
        return false;
    }
    // The name is claimed only after it was accepted, and in trimmed upper case, the same form
    // TBFORMUNLOAD releases. A key spelled differently in one of the two places would leave the
    // claim unreleased.
    return held_.claim(*this, GLOBALSR(), rt::upper(rt::alltrim(name)),
                       a.size() > 1 ? a[1] : ctl(Ctl::ODCMFORMATFILENAME()));
}

Value IMPORTCSVWIN::TBVALIDATERECORD(rt::Args) {
    // An empty string means the record may be saved. Any other text is the message for the user,
    // and the focus goes back to the name it concerns.
    std::string refused = rt::alltrim(name_box()).empty() ? "Blank Format File Name" : check_name(name_box());
    if (refused.empty()) return Value("");
    rt::send(ctl(Ctl::ODCMFORMATFILENAME()), gui::msg::SETFOCUS());
    return Value(refused);
}

Value IMPORTCSVWIN::TBUPDATE(rt::Args a) {
    const std::string name = name_box();
    // Consent counts only for the name it was given for. If the user agreed to replace "BANK" and
    // then typed "BANK2", this test fails and BANK stays untouched.
    if (!replacing_.empty() && replacing_ == rt::upper(rt::alltrim(name))) {
        // The definition replaced goes before this one has lines: nothing of
        // it is left to mix with them. When it cannot go, nothing is saved.
        const Value recno = rt::access(server_value(), dbf::msg::RECNO());
        // The number of the record being saved is passed along so that removal by name can tell it
        // from the definition being replaced.
        const long own = recno.is_number() ? static_cast<long>(recno.number_value()) : 0;
        if (const std::string fault = csvformats::remove_definition(name, own); !fault.empty())
            throw rt::Error::make(0, "", "The Format " + rt::alltrim(name) + " was not replaced: " + fault);
        // Cleared once the old definition is gone. Were it kept, the next save under this name
        // would run the removal again, when the lines found by that name are this definition's
        // own.
        replacing_.clear();
    }
    // The boxes are written into the record before the base class completes the update.
    ui::write_fields(*this, icw::kFields, server_value());
    Value r = ui::TBFORM::TBUPDATE(a);
    enable_header(false);
    return r;
}

// Claims the name of an existing definition when its form opens. A new one has no name yet and
// claims it in TBVALID_MFORMATFILENAME instead. A false result means the claim was not obtained.
Value IMPORTCSVWIN::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    const std::string key = rt::upper(rt::alltrim(name_box()));
    if (key.empty()) return Value(true);
    return Value(held_.claim(*this, GLOBALSR(), key, ctl(Ctl::ODCMFORMATFILENAME())));
}

Value IMPORTCSVWIN::TBFORMUNLOAD(rt::Args a) {
    // The key is built from the name box as it stands at closing, and the caller's flag is passed
    // on to release.
    held_.release(*this, {{GLOBALSR(), rt::upper(rt::alltrim(name_box()))}}, rt::is_true(a[0]));
    return Value(true);
}

Value IMPORTCSVWIN::ADDTOOLBAR(rt::Args a) {
    // Set before the base class adds the buttons, so that they are made with this width.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& IMPORTCSVWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<IMPORTCSVWIN>("IMPORTCSVWIN", ui::TBFORM::static_class(), icw::kWindow).declared().build();
    return c;
}

// ---- the line form -------------------------------------------------------------------------

Value IMPORTCSVDTL::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Null when there is no master window or it is of another class. Callers test for it and go on
// with a blank name and separator.
IMPORTCSVWIN* IMPORTCSVDTL::header() {
    return TBMASTERWINDOW.is_object() ? dynamic_cast<IMPORTCSVWIN*>(TBMASTERWINDOW.object_value()) : nullptr;
}

Value IMPORTCSVDTL::INIT(rt::Args a) {
    begin(icd::kWindow, a);
    csvdefs_bold(*this, {&Ctl::ODCSC_TYPE(), &Ctl::ODCSC_TYPE1(), &Ctl::ODCSC_TYPE2(), &Ctl::ODCSC_TYPE3(),
                         &Ctl::ODCSC_TYPE4()});
    ui::give_field_specs(*this, icd::kFields);
    finish(icd::kWindow, a);
    return Value();
}

Value IMPORTCSVDTL::POSTINIT(rt::Args a) {
    // Each item pairs the text shown with the one-letter code stored in LINEID: choosing
    // "Transaction" saves "T". Header is chosen at first. The list is filled once here and not
    // again by TBINIT, which is how a new line can keep the previous type.
    rt::Array types;
    for (auto [text, code] : {std::pair{"Header", "H"}, {"Transaction", "T"}, {"Footer", "F"}})
        types.add(Value(rt::Array{Value(text), Value(code)}));
    csvdefs_fill(ctl(Ctl::ODCMLINK()), types, true);
    return ui::TBFORM::POSTINIT(a);
}

// The formats depend on the chosen field's text, not its value, so a field must be chosen before
// this is called.
void IMPORTCSVDTL::fill_formats(bool choose_first) {
    csvdefs_fill(ctl(Ctl::ODCMFORMAT()), csvformats::GETFORMATID(Value(csvdefs_chosen(ctl(Ctl::ODCMMRWLFIELD())).text)),
                 choose_first);
}

// Refills the dependent lists from the chosen Link in a fixed order: fields of that record type,
// then the file's columns, then formats, which need the field chosen in the first step. First
// items are chosen throughout, so TBREAD sets the stored choices afterwards.
bool IMPORTCSVDTL::FILLCOMBO() {
    const std::string type = rt::string_or_text(csvdefs_chosen(ctl(Ctl::ODCMLINK())).value).substr(0, 1);
    csvdefs_fill(ctl(Ctl::ODCMMRWLFIELD()), csvformats::GETMRWLINFO({Value(type)}), true);
    IMPORTCSVWIN* h = header();
    rt::Array columns;
    const std::string separator = h ? h->separator_box() : std::string();
    const std::string path = h ? rt::alltrim(h->path_box()) : std::string();
    // Column names are read from the import file only if a separator is given, headings are ticked
    // and the path names an existing file. If one of these fails, READFROMEXCEL supplies the list.
    // Only the separator's first character is used, so ";|" splits at ";".
    if (!rt::alltrim(separator).empty() && h && h->headings_box() && !path.empty() && os::is_file(path))
        columns = csvformats::READHEADER(Value(path), Value(separator.substr(0, 1)));
    else
        columns = csvformats::READFROMEXCEL();
    // The definition's form keeps the column list last offered; its own TBINIT empties it.
    if (h) h->EXPARRAY = columns;
    csvdefs_fill(ctl(Ctl::ODCMMAPFIELD()), columns, true);
    fill_formats(true);
    return true;
}

// A new line keeps the record type of the line before it.
Value IMPORTCSVDTL::TBINIT(rt::Args a) {
    csvdefs_fill(ctl(Ctl::ODCMMRWLFIELD()), rt::Array(), false);
    csvdefs_fill(ctl(Ctl::ODCMMAPFIELD()), rt::Array(), false);
    // Runs while the Link still holds the last line's type, so the field list matches that type.
    FILLCOMBO();
    rt::assign(ctl(Ctl::ODCMCOLWIDTH()), gui::msg::VALUE(), Value(0));
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMLINK()), gui::msg::SETFOCUS());
    return r;
}

Value IMPORTCSVDTL::TBREAD(rt::Args a) {
    const Value s = server_value();
    // The order matters: the Link decides which fields FILLCOMBO offers, and the field decides the
    // formats. Choosing a field or format earlier would be undone by the refill that follows.
    csvdefs_choose(ctl(Ctl::ODCMLINK()), csvdefs_field(s, names::IMCSVDTL::Fld::LINEID()), false);
    FILLCOMBO();
    csvdefs_choose(ctl(Ctl::ODCMMRWLFIELD()), csvdefs_field(s, names::IMCSVDTL::Fld::MRWLFLD()), false);
    fill_formats(false);
    // Matched by text, because MAPFLD holds the column's text; the item's value goes to MAPVAL. A
    // column no longer offered leaves nothing chosen, and validation then asks for one.
    csvdefs_choose(ctl(Ctl::ODCMMAPFIELD()), csvdefs_field(s, names::IMCSVDTL::Fld::MAPFLD()), true);
    // A line saved without a format holds "Z", so nothing is chosen unless the list has an item of
    // that value.
    csvdefs_choose(ctl(Ctl::ODCMFORMAT()), csvdefs_field(s, names::IMCSVDTL::Fld::FORMATID()), false);
    ui::read_fields(*this, icd::kFields, s);
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMLINK()), gui::msg::SETFOCUS());
    return r;
}

Value IMPORTCSVDTL::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Events that carry no control cannot concern the two lists handled here.
    if (!ce || !ce->control.is_object()) return r;
    if (ce->control.object_value() == ctl(Ctl::ODCMLINK()).object_value()) {
        // Another record type: its fields, none chosen yet.
        const std::string type = rt::string_or_text(csvdefs_chosen(ctl(Ctl::ODCMLINK())).value).substr(0, 1);
        // No field is chosen for the user, unlike in FILLCOMBO, so a line whose type was changed
        // cannot be saved until a field is picked.
        csvdefs_fill(ctl(Ctl::ODCMMRWLFIELD()), csvformats::GETMRWLINFO({Value(type)}), false);
    } else if (ce->control.object_value() == ctl(Ctl::ODCMMRWLFIELD()).object_value()) {
        fill_formats(true);
    }
    return r;
}

// Reports the first gap in the order Link, field, mapped column, and puts the focus there. The
// format is not checked, since TBUPDATE has a value for a line without one.
Value IMPORTCSVDTL::TBVALIDATERECORD(rt::Args) {
    const rt::Symbol* control = nullptr;
    const char* message = nullptr;
    if (!csvdefs_chosen(ctl(Ctl::ODCMLINK())).any)
        control = &Ctl::ODCMLINK(), message = "Blank Link";
    else if (!csvdefs_chosen(ctl(Ctl::ODCMMRWLFIELD())).any)
        control = &Ctl::ODCMMRWLFIELD(), message = "Blank Mrwl Field";
    else if (!csvdefs_chosen(ctl(Ctl::ODCMMAPFIELD())).any)
        control = &Ctl::ODCMMAPFIELD(), message = "Blank Mapped Field";
    if (!message) return Value("");
    rt::send(ctl(*control), gui::msg::SETFOCUS());
    return Value(message);
}

Value IMPORTCSVDTL::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    IMPORTCSVWIN* h = header();
    auto put = [&](const rt::Symbol& field, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(field), v}); };
    // Name and separator are copied from the definition's form. The name ties the line to its
    // definition: SETSCOPE finds lines by it, so a line saved without it would not appear in that
    // definition's grid.
    put(names::IMCSVDTL::Fld::FNAME(), Value(h ? h->name_box() : std::string()));
    put(names::IMCSVDTL::Fld::SEPARATOR(), Value(h ? h->separator_box() : std::string()));
    put(names::IMCSVDTL::Fld::LINEID(), Value(rt::string_or_text(csvdefs_chosen(ctl(Ctl::ODCMLINK())).value)));
    put(names::IMCSVDTL::Fld::MRWLFLD(), Value(rt::string_or_text(csvdefs_chosen(ctl(Ctl::ODCMMRWLFIELD())).value)));
    const Chosen column = csvdefs_chosen(ctl(Ctl::ODCMMAPFIELD()));
    put(names::IMCSVDTL::Fld::MAPFLD(), Value(column.text));
    // The column is stored twice, as text and as the item's number. When the item's value is no
    // number, or nothing is chosen, 0 is stored.
    put(names::IMCSVDTL::Fld::MAPVAL(), column.value.is_number() ? column.value : Value(0));
    const std::string format = rt::alltrim(rt::string_or_text(csvdefs_chosen(ctl(Ctl::ODCMFORMAT())).value));
    // FORMATID is never left blank: no choice, or a blank value, is stored as "Z".
    put(names::IMCSVDTL::Fld::FORMATID(), Value(format.empty() ? std::string("Z") : format));
    ui::write_fields(*this, icd::kFields, s);
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& IMPORTCSVDTL::static_class() {
    static const rt::Class& c =
        ui::window_class<IMPORTCSVDTL>("IMPORTCSVDTL", ui::TBFORM::static_class(), icd::kWindow).declared().build();
    return c;
}
