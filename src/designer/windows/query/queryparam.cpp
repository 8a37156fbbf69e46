/*
 * Keeps the prompts of a query as table rows: a list opens the rows filed under one query code,
 * and an entry form reads a row into its controls and writes it back. The form reaches its query
 * through the list, by TBMASTERBROWSER and then OWIN, to offer variable names and to declare the
 * variables a saved row needs. The chosen control type decides which fields show and where, so
 * HIDESHOWCONTROL must run after the type control has its new value. File settings pass through
 * paramkit, which is handed LISTEDFILE and gives back the list kept in AFIELDS.
 */
#include "designer/windows/query/queryparam.h"

#include "designer/lists.h"
#include "designer/query/names.cls.h"
#include "designer/query/tables.names.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/query/names.cls.h"
#include "designer/windows/query/queryparam.names.h"
#include "designer/windows/query/querywin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PARAMDETAILWIN_decl {
using gui::ControlKind;
// A drop-down list takes no typed text, so the user can pick just what the code has filled in.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Places are x, y, width, height in dialog units. Some share a spot on purpose: ODCVARNAME and
// ODCARRAYNAME both sit at 210, 21, and HIDESHOWCONTROL shows one of them at a time. The ids carry
// meaning too: INIT sets the bold font on everything from 116 up, so a new entry field needs a
// lower id to keep the normal font.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 5, 30, 12}, 0, "Row"},
    {101, "ODCCOLUMN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 5, 30, 12}, 0, "Column"},
    {102, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {210, 5, 120, 12}, 0, "Caption"},
    {103, "ODCCAPTIONWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {372, 5, 25, 12}, 0, "Width"},
    {104, "ODCVARTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {50, 21, 95, 100}, kList, "Type"},
    {105, "ODCVARNAME", &guic::COMBOBOX, ControlKind::ComboBox, "", {210, 21, 120, 100}, kList, "Variable Name"},
    {106, "ODCARRAYNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {210, 21, 120, 12}, 0, "Array Name"},
    {107,
     "ODCPARAMTYPE",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {400, 21, 54, 40},
     gui::CBS_DROPDOWNLIST,
     "Parameter Type"},
    {108,
     "ODCFILENAME",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {50, 37, 90, 12},
     0,
     "File Name"},
    {109, "ODCINDEXORDER", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {190, 53, 70, 80}, kList, "Index Order"},
    {110, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 37, 30, 12}, 0, "Width"},
    {111, "ODCFIELDSPC", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {130, 53, 110, 100}, kList, "Field Spec"},
    {112, "ODCACTCLASS", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {250, 53, 140, 100}, kList, "Actual Class"},
    {113, "ODCUEXTRA", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 69, 400, 12}, 0, "Extra"},
    {114, "ODCDISPLAYFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {270, 53, 60, 80}, kList, "Display Field"},
    {115, "ODCRETURNFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {410, 53, 40, 80}, kList, "Return Field"},
    {116, "ODCRETVAL", &guic::CHECKBOX, ControlKind::CheckBox, "Return Value", {394, 53, 60, 12}, 0, "Return Value"},
    {117, "ODCTXTROW", &uic::TBFIXEDTEXT, ControlKind::Text, "Row", {5, 6, 40, 10}},
    {118, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption", {168, 6, 40, 10}},
    {119, "ODCTXLCOL", &uic::TBFIXEDTEXT, ControlKind::Text, "Column", {88, 6, 40, 10}},
    {120, "ODCTXTVARTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {5, 22, 40, 10}},
    {121, "ODCTXTVARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Variable Name", {150, 22, 58, 10}},
    {122, "ODCTXTWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {5, 38, 40, 10}},
    {123, "ODCTXTFIELDSPEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Field Spec", {84, 54, 44, 10}},
    {124, "ODCTXTEXTRA", &uic::TBFIXEDTEXT, ControlKind::Text, "Extra", {5, 70, 40, 10}},
    {125, "ODCTXTRETURNFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "Return Field", {400, 41, 54, 10}},
    {126, "ODCTXTCAPTIONWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {336, 6, 34, 10}},
    {127, "ODCTXTPARAMTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Parameter Type", {336, 22, 62, 10}},
};
constexpr ui::WindowDecl kWindow{
    "ParamDetailWin", {0, 0, 458, 86}, "Parameter Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace PARAMDETAILWIN_decl

namespace queryparam_cpp {

using namespace queryforms;
using paramkit::caption;
using paramkit::fill;
using paramkit::shown;

// The places of the fields as the layout has them, which the push-button
// mode takes for its own fields.
gui::Rect place_of(const rt::Symbol& member) {
    // Searches the declared layout by member name, so the result is in dialog units; the pixel
    // places come from places_ instead.
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (c.member == member.name()) return c.place;
    // A name the layout does not hold gives a rectangle of zeros, which is why HIDESHOWCONTROL
    // tests the width before dividing by it.
    return {};
}

}  // namespace queryparam_cpp

using namespace queryforms;
using namespace queryparam_cpp;

// ---- QRYPARAMBROWSER ----------------------------------------------------------------

Value QRYPARAMBROWSER::POSTINIT(rt::Args a) {
    // The fourth argument is the query form that opens the list. It is kept because SHOW, TBEXIT
    // and the entry form all go back to it.
    OWIN = a[3];
    auto* form = dynamic_cast<QUERYWIN*>(OWIN.object_value());
    // Stops before any rows are opened: both the query code and the width of the list come from
    // this form.
    if (form == nullptr) throw rt::Error::arg("QRYPARAMBROWSER", a, "the query form QUERYWIN expected");
    // Must be set before open_rows, which gets it along with the Qry_CD tag. TBUPDATE later writes
    // the same code into each row it saves, which keeps the row with this query.
    QRYCODE = form->code();
    return paramkit::open_rows(*this, a, names::designer_windows_query::cls::PARAMDETAILWIN(), "Query Parameters",
                               names::designer_query::cls::QRYPARAM(), names::QRYPARAM::Tag::Qry_CD(), QRYCODE,
                               form->size().width);
}

Value QRYPARAMBROWSER::SHOW(rt::Args a) { return paramkit::show_rows(*this, a, OWIN); }

Value QRYPARAMBROWSER::TBEXIT(rt::Args a) { return paramkit::close_rows(*this, a, OWIN); }

// ---- PARAMDETAILWIN -----------------------------------------------------------------

Value PARAMDETAILWIN::INIT(rt::Args a) {
    // The controls exist between begin and finish: the lists and fonts below are set in that span,
    // and both calls take the same window declaration.
    begin(PARAMDETAILWIN_decl::kWindow, a);
    paramkit::row_specs(*this);
    // Each entry is an array of one, the class name, which serves as both the text and the value.
    // HIDESHOWCONTROL compares these names literally, so a changed spelling here must be changed
    // there as well.
    rt::Array classes;
    for (const char* c : {"TBFixedText", "TBComboBox", "TBSingleLineEdit", "TBPushButton", "TBRadioButton",
                          "TBCheckBox", "TBRadioButtonGroup", "TBGroupBox"})
        classes.add(Value(rt::Array{Value(c)}));
    fill(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARTYPE(), classes);
    // Entries of two: the text shown and the value kept. Picking "Range" yields "R", which
    // TBUPDATE tests for to declare a second variable.
    fill(*this, ::names::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(),
         rt::Array{Value(rt::Array{Value("Single Value"), Value("S")}), Value(rt::Array{Value("Range"), Value("R")})});
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // Ids 116 to 127 are the return-value check box and the labels; the entry fields, 100 to 115,
    // keep their own font.
    for (const ui::ControlDecl& c : PARAMDETAILWIN_decl::kControls)
        if (c.id >= 116) rt::assign(ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    finish(PARAMDETAILWIN_decl::kWindow, a);
    return Value();
}

// Gives null when the master browser is empty or of another class, so callers test the result
// before using it.
QRYPARAMBROWSER* PARAMDETAILWIN::list() { return dynamic_cast<QRYPARAMBROWSER*>(TBMASTERBROWSER.object_value()); }

Value PARAMDETAILWIN::POSTINIT(rt::Args a) {
    // Cleared ahead of the base call, so that the base POSTINIT already finds it false.
    LSETRESOLUTION = false;
    Value r = ui::TBFORM::POSTINIT(a);
    AFIELDSPC = designer::list_of_class("FieldSpec");
    ASYMCLASS = designer::list_of_class("EmptyTbTableSLE");
    QRYPARAMBROWSER* l = list();
    // Two steps, each of which may fail: the list, then the query form behind it. Without either,
    // the variable list is filled from an empty array and the form still opens.
    auto* form = l ? dynamic_cast<QUERYWIN*>(l->OWIN.object_value()) : nullptr;
    fill_single(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARNAME(), form ? form->AFIELDS : rt::Array());
    fill(*this, ::names::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), AFIELDSPC);
    fill(*this, ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), ASYMCLASS);
    rt::send(ctl(*this, ::names::PARAMDETAILWIN::Ctl::ODCFILENAME()), names::reports::msg::CREATETABLE(), {Value()});
    // Runs once the base POSTINIT is done and the lists are filled, so the form starts out laid
    // out for the type it holds; the base result is what gets returned.
    HIDESHOWCONTROL();
    return r;
}

Value PARAMDETAILWIN::TBINIT(rt::Args a) {
    paramkit::blank_row(*this);
    // One blank is neither "S" nor "R", so a new row has no parameter type until the user picks
    // one.
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(), Value(" "));
    INDEXLIST();  // a new row starts with empty lists
    // Comes after the blanking, so that fields shown for the previous row's type do not stay on a
    // new row.
    HIDESHOWCONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value PARAMDETAILWIN::TBREAD(rt::Args a) {
    // The row's values are fetched by field symbol from the server, which stands on the record to
    // show.
    const Value s = server_value();
    auto f = [&s](const rt::Symbol& name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(name)}); };
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCROW(), f(names::QRYPARAM::Fld::ROW()));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCCOLUMN(), f(names::QRYPARAM::Fld::COLUMN()));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCCAPTION(), f(names::QRYPARAM::Fld::CAPTION()));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH(), f(names::QRYPARAM::Fld::CAPWIDTH()));
    // Character fields of a dbf table come padded with blanks, while the list entries have none,
    // so the text is trimmed to match an entry. The same holds for the field spec, variable name
    // and actual class below.
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARTYPE(),
        Value(rt::alltrim(rt::string_or_empty(f(names::QRYPARAM::Fld::VARTYPE())))));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCWIDTH(), f(names::QRYPARAM::Fld::WIDTH()));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCFIELDSPC(),
        Value(rt::alltrim(rt::string_or_empty(f(names::QRYPARAM::Fld::FIELDSPC())))));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARNAME(),
        Value(rt::alltrim(rt::string_or_empty(f(names::QRYPARAM::Fld::VARNAME())))));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCPARAMTYPE(), f(names::QRYPARAM::Fld::PARAMTYPE()));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(),
        Value(rt::alltrim(rt::string_or_empty(f(names::QRYPARAM::Fld::ACTCLASS())))));
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), f(names::QRYPARAM::Fld::UEXTRA()));
    // Turned into a plain true or false for the check box.
    put(*this, ::names::PARAMDETAILWIN::Ctl::ODCRETVAL(), Value(rt::is_true(f(names::QRYPARAM::Fld::LRETVAL()))));
    // For the multi-selection type the UEXTRA field holds several settings packed into one string.
    // They are unpacked into their own controls here, and the resulting field list replaces
    // AFIELDS. For other types the field is plain text, and AFIELDS is left as it was.
    if (rt::alltrim(rt::string_or_empty(f(names::QRYPARAM::Fld::VARTYPE()))) == paramkit::kMultiSelection) {
        AFIELDS = paramkit::unpack_selection(*this, rt::string_or_empty(f(names::QRYPARAM::Fld::UEXTRA())), LISTEDFILE);
    }
    // Needs the type put into ODCVARTYPE above, as it reads the control and not the record.
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

// The argument is not used: the check works on what the controls hold now.
Value PARAMDETAILWIN::TBVALIDATERECORD(rt::Args) { return paramkit::check_row(*this); }

// Copies the controls into the record, then declares the variables the prompt relies on, and lets
// the base class finish the update last, when all fields have their new values.
Value PARAMDETAILWIN::TBUPDATE(rt::Args a) {
    QRYPARAMBROWSER* l = list();
    auto* form = l ? dynamic_cast<QUERYWIN*>(l->OWIN.object_value()) : nullptr;
    const Value s = server_value();
    auto w = [&s](const rt::Symbol& name, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(name), v}); };
    // No control shows the query code, so it comes from the list; with no list the field gets an
    // empty string.
    w(names::QRYPARAM::Fld::QRYCODE(), Value(l ? l->QRYCODE : std::string()));
    w(names::QRYPARAM::Fld::ROW(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCROW()));
    w(names::QRYPARAM::Fld::COLUMN(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCCOLUMN()));
    w(names::QRYPARAM::Fld::CAPTION(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCCAPTION()));
    w(names::QRYPARAM::Fld::CAPWIDTH(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCCAPTIONWIDTH()));
    // A combo box with nothing chosen may give no string, so an empty one is stored in its place;
    // the other lists are treated alike.
    w(names::QRYPARAM::Fld::VARTYPE(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARTYPE()))));
    w(names::QRYPARAM::Fld::VARNAME(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARNAME()))));
    w(names::QRYPARAM::Fld::PARAMTYPE(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCPARAMTYPE()))));
    w(names::QRYPARAM::Fld::FIELDSPC(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCFIELDSPC()))));
    w(names::QRYPARAM::Fld::WIDTH(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCWIDTH()));
    w(names::QRYPARAM::Fld::ACTCLASS(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS()))));
    w(names::QRYPARAM::Fld::LRETVAL(), Value(rt::is_true(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCRETVAL()))));
    const std::string var = rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARNAME()));
    // Finds the bare name that the variables are built on. A qualified name gives its field part
    // without trailing blanks; any other loses its first character, the prefix: "cCity" becomes
    // "City". The empty case is split off because substr(1) on an empty string throws.
    const std::string field = designer::is_qualified(var) ? rt::rtrim(designer::field_part(var))
                                                          : (var.empty() ? std::string() : var.substr(1));
    const bool range = rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCPARAMTYPE())) == "R";
    // Names are put in upper case before they reach the query's variable list. Without a query
    // form nothing is declared, but the row is still saved.
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(name)));
    };
    // A plain prompt stores Extra as typed and declares one variable, or two for a range: "City"
    // gives LCITY, and GCITY as well when the parameter type is "R".
    if (!paramkit::multi_selection(*this)) {
        w(names::QRYPARAM::Fld::UEXTRA(), get(*this, ::names::PARAMDETAILWIN::Ctl::ODCUEXTRA()));
        declare("l" + field);
        if (range) declare("g" + field);
    } else {
        // The separate settings go back into one string, the counterpart of the unpacking in
        // TBREAD. The variable declared is the array named by the user, so the field name plays no
        // part in it.
        w(names::QRYPARAM::Fld::UEXTRA(), Value(paramkit::packed_selection(*this)));
        declare(rt::alltrim(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCARRAYNAME()))));
    }
    // A prompt with a return value needs a further variable for each one above: "City" gives
    // LCITYRET, and for a range GCITYRET too.
    if (rt::is_true(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCRETVAL()))) {
        declare("l" + field + "Ret");
        if (range) declare("g" + field + "Ret");
    }
    return ui::TBFORM::TBUPDATE(a);
}

Value PARAMDETAILWIN::LISTBOXSELECT(gui::EVENT* e) {
    // The base class handles the selection first, so the type control is up to date when the
    // layout is worked out from it. Selections in other lists leave the layout alone.
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    if (paramkit::type_chosen(*this, e)) HIDESHOWCONTROL();
    return r;
}

bool PARAMDETAILWIN::TBSLEVALID_FILENAME() {
    // AFIELDS changes when file_validated hands back a list; otherwise the present one stays. The
    // answer is true either way, so this method does not hold the user in the field.
    if (auto fields = paramkit::file_validated(*this, LISTEDFILE)) AFIELDS = *fields;
    return true;
}

bool PARAMDETAILWIN::INDEXLIST() {
    // Unlike the file name check, this replaces AFIELDS without a condition, so a new row does not
    // keep the fields of the row before.
    AFIELDS = paramkit::index_list(*this, LISTEDFILE);
    return true;
}

bool PARAMDETAILWIN::HIDESHOWCONTROL() {
    // The type is read from the control, so the layout follows an unsaved choice as well as a
    // stored one.
    const std::string type = rt::alltrim(rt::string_or_empty(get(*this, ::names::PARAMDETAILWIN::Ctl::ODCVARTYPE())));
    // Every field's place as the layout made it (pixels), taken once.
    places_.take(*this, PARAMDETAILWIN_decl::kControls);
    // Every move below is measured from these first places and not from where a control is now, so
    // repeated switching between types does not add up.
    auto home = [this](const rt::Symbol& member) { return places_.home(member); };
    // Dialog units across, as the layout scaled them.
    const double sx = place_of(::names::PARAMDETAILWIN::Ctl::ODCCAPTION()).width > 0
                          ? static_cast<double>(home(::names::PARAMDETAILWIN::Ctl::ODCCAPTION()).width) /
                                place_of(::names::PARAMDETAILWIN::Ctl::ODCCAPTION()).width
                          : 1.5;
    // Takes pixels; sizes in dialog units must go through sx first. That factor comes from the
    // Caption field, 120 units wide: at 210 pixels it is 1.75.
    auto place = [this](const rt::Symbol& member, const gui::Rect& px) { paramkit::Places::place(*this, member, px); };
    // The place of `like` moved right by dx and widened by dw dialog units,
    // with the member's own height.
    auto at = [&](const rt::Symbol& member, const rt::Symbol& like, int dx, int dw) {
        // Example in units: the index order from the field spec at x 130, width 110, with dx 60
        // and dw -40, lands at x 190 with width 70. A negative dw makes the field narrower than
        // the one it is modelled on.
        const gui::Rect r = home(like);
        return gui::Rect{r.x + static_cast<int>(dx * sx), r.y, r.width + static_cast<int>(dw * sx),
                         home(member).height};
    };
    // Puts a label straight above a field, as wide as the field and with a gap of 2 pixels: a
    // field at y 100 and a label 16 high give y 82.
    auto over = [&](const rt::Symbol& label, const gui::Rect& field) {
        const int h = home(label).height;
        return gui::Rect{field.x, field.y - h - 2, field.width, h};
    };
    // Must come before any placing. The single-line edit case moves nothing itself, so without
    // this it would keep the places left by the type chosen before.
    places_.restore(*this);
    const bool button = type == paramkit::kMultiSelection;
    // These three and the group after them are opposites: one set shows and the other hides, as
    // their places overlap.
    for (const rt::Symbol& m : {::names::PARAMDETAILWIN::Ctl::ODCVARNAME(), ::names::PARAMDETAILWIN::Ctl::ODCFIELDSPC(),
                                ::names::PARAMDETAILWIN::Ctl::ODCWIDTH()})
        paramkit::shown(*this, m, !button);
    for (const rt::Symbol& m :
         {::names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), ::names::PARAMDETAILWIN::Ctl::ODCFILENAME(),
          ::names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), ::names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(),
          ::names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ::names::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD()})
        paramkit::shown(*this, m, button);
    if (!button) {
        // The multi-selection case reuses these four labels under other captions, so they have to
        // be set back here.
        paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTVARNAME(), "Variable Name");
        paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), "Field Spec");
        paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTWIDTH(), "Width");
        paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), "Extra");
        // The single-line edit has the lookup class and the return value; the other plain types
        // show Extra in that space. Hiding Extra does not keep it out of the record: TBUPDATE
        // writes its content for every type but multi-selection.
        const bool edit = type == "TBSingleLineEdit";
        paramkit::shown(*this, ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), edit);
        paramkit::shown(*this, ::names::PARAMDETAILWIN::Ctl::ODCRETVAL(), edit);
        paramkit::shown(*this, ::names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), !edit);
        paramkit::shown(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), !edit);
        // Any other class: Extra where the lookup class and the return-value
        // box are, as wide as both and 3 more, its label over it.
        if (!edit) {
            // The added width in units is 60 + 3 + 394 - 250 - 140 = 67, which with the 140 of the
            // lookup class makes 207.
            const gui::Rect extra =
                at(::names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 0,
                   place_of(::names::PARAMDETAILWIN::Ctl::ODCRETVAL()).width + 3 +
                       place_of(::names::PARAMDETAILWIN::Ctl::ODCRETVAL()).x -
                       place_of(::names::PARAMDETAILWIN::Ctl::ODCACTCLASS()).x -
                       place_of(::names::PARAMDETAILWIN::Ctl::ODCACTCLASS()).width);
            gui::Rect wide = extra;
            // The right edge is set from the pixel place of the return-value box, so that it lines
            // up however the layout was rounded. In units it is again 394 + 60 - 250 + 3 = 207,
            // ending at 457 in a window 458 wide.
            wide.width = home(::names::PARAMDETAILWIN::Ctl::ODCRETVAL()).x +
                         home(::names::PARAMDETAILWIN::Ctl::ODCRETVAL()).width - extra.x + static_cast<int>(3 * sx);
            place(::names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), wide);
            place(::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), over(::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), wide));
        }
        // Everything after this point is for multi-selection alone.
        return true;
    }
    // TBUPDATE fills UEXTRA from the packed settings in this case, so the Extra field has nothing
    // for the user to edit.
    for (const rt::Symbol& m : {::names::PARAMDETAILWIN::Ctl::ODCUEXTRA(), ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(),
                                ::names::PARAMDETAILWIN::Ctl::ODCRETVAL()})
        paramkit::shown(*this, m, false);
    // The Extra label stays although its field is hidden, since it serves the display field here.
    paramkit::shown(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), true);
    paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTVARNAME(), "Array Name");
    paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTWIDTH(), "File Name");
    paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), "Index Order");
    paramkit::caption(*this, ::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), "Display Field");
    // The five settings in the places of the hidden fields, their labels
    // over them.
    place(::names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(),
          at(::names::PARAMDETAILWIN::Ctl::ODCARRAYNAME(), ::names::PARAMDETAILWIN::Ctl::ODCVARNAME(), 0, 0));
    // The width field is 30 units wide, too narrow for a file name; 60 more make it 90.
    place(::names::PARAMDETAILWIN::Ctl::ODCFILENAME(),
          at(::names::PARAMDETAILWIN::Ctl::ODCFILENAME(), ::names::PARAMDETAILWIN::Ctl::ODCWIDTH(), 0, 60));
    // The three rectangles are kept because the labels are placed from them afterwards. In units
    // the index order spans 190 to 260, the display field 270 to 310 and the return field 410 to
    // 450, so none overlap.
    const gui::Rect index =
        at(::names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), ::names::PARAMDETAILWIN::Ctl::ODCFIELDSPC(), 60, -40);
    const gui::Rect display =
        at(::names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 20, -100);
    const gui::Rect ret =
        at(::names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ::names::PARAMDETAILWIN::Ctl::ODCACTCLASS(), 160, -100);
    place(::names::PARAMDETAILWIN::Ctl::ODCINDEXORDER(), index);
    place(::names::PARAMDETAILWIN::Ctl::ODCDISPLAYFIELD(), display);
    place(::names::PARAMDETAILWIN::Ctl::ODCRETURNFIELD(), ret);
    // These three labels go above their fields. Those of the array name and the file name stay at
    // the left, where the restored layout has them.
    place(::names::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(),
          over(::names::PARAMDETAILWIN::Ctl::ODCTXTFIELDSPEC(), index));
    place(::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), over(::names::PARAMDETAILWIN::Ctl::ODCTXTEXTRA(), display));
    place(::names::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD(),
          over(::names::PARAMDETAILWIN::Ctl::ODCTXTRETURNFIELD(), ret));
    return true;
}

const rt::Class& QRYPARAMBROWSER::static_class() {
    using T = QRYPARAMBROWSER;
    // Built on the first call and kept, so later calls return the same class object. The base
    // class is passed in, which makes sure it has been built before this one.
    static const rt::Class& c = rt::ClassDef<T>("QRYPARAMBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PARAMDETAILWIN::static_class() {
    using T = PARAMDETAILWIN;
    // Also built once; kWindow goes into the class here and is the same declaration that INIT uses
    // to make the controls.
    static const rt::Class& c =
        ui::window_class<T>("PARAMDETAILWIN", ui::TBFORM::static_class(), PARAMDETAILWIN_decl::kWindow).declared()
            .build();
    return c;
}
