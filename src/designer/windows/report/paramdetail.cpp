/*
 * Lists the parameters of one report and edits them row by row. PARAMBROWSER takes the report and
 * client codes from the designer form and opens the matching REPPARAM rows, with PARAMDETAILWINDOW
 * as the form for a single row. There TBREAD copies the fields into the controls, and TBUPDATE
 * writes them back and passes the variable names to the designer form. The chosen control type
 * decides which controls apply, so TBINIT, TBREAD and a new choice of type each end in
 * HIDESHOWCONTROL. Shared helpers in paramkit do much of the row work.
 */
#include "designer/windows/report/paramdetail.h"

#include "core/names.cls.h"
#include "designer/report/names.cls.h"
#include "designer/report/tables.names.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/paramdetail.names.h"
#include "designer/windows/report/reportwin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PARAMDETAILWINDOW_decl {
using gui::ControlKind;
// CBS_DROPDOWNLIST limits the user to the entries of the list; nothing can be typed into these
// boxes.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// Each label sits on the row above its field.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCROW", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {5, 12, 30, 12}, 0, ""},
    {101, "ODCCOLUMN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 12, 30, 12}, 0, ""},
    {102, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {75, 12, 130, 12}, 0, ""},
    {103, "ODCCAPTIONWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {210, 12, 30, 12}, 0, ""},
    {104, "ODCVARTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {5, 38, 100, 100}, kList, ""},
    {105, "ODCVARNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {106, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {107,
     "ODCFIELDSPC",
     &names::ui_picklists::cls::FIELDSPECSLE,
     ControlKind::Edit,
     "",
     {160, 64, 85, 12},
     0,
     ""},
    {108,
     "ODCACTCLASS",
     &names::ui_picklists::cls::ACTCLASSSLE,
     ControlKind::Edit,
     "",
     {260, 64, 150, 12},
     0,
     ""},
    {109, "ODCRETVAL", &uic::TBCHECKBOX, ControlKind::CheckBox, "Return Value", {415, 64, 60, 12}, 0, ""},
    {110, "ODCARRAYNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 38, 95, 12}, 0, ""},
    {111, "ODCFILENAME", &names::ui_picklists::cls::FILESLE, ControlKind::Edit, "", {5, 64, 30, 12}, 0, ""},
    {112, "ODCINDEXORDER", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {160, 64, 85, 80}, kList, ""},
    {113, "ODCDISPLAYFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {114, "ODCUEXTRA", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {260, 64, 150, 12}, 0, ""},
    {115, "ODCRETURNFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {260, 64, 150, 80}, kList, ""},
    {116, "ODCTXTROW", &uic::TBFIXEDTEXT, ControlKind::Text, "Row", {5, 3, 30, 9}},
    {117, "ODCTXLCOL", &uic::TBFIXEDTEXT, ControlKind::Text, "Column", {40, 3, 34, 9}},
    {118, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption", {75, 3, 60, 9}},
    {119, "ODCTXTCAPTIONWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Caption Width", {210, 3, 60, 9}},
    {120, "ODCTXTVARTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type of Control", {5, 29, 80, 9}},
    {121, "ODCTXTVARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Variable Name", {110, 29, 80, 9}},
    {122, "ODCTXTWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {5, 55, 50, 9}},
    {123, "ODCTXTFIELDSPEC", &uic::TBFIXEDTEXT, ControlKind::Text, "Data Type", {160, 55, 60, 9}},
    {124, "ODCTXTEXTRA", &uic::TBFIXEDTEXT, ControlKind::Text, "Extra", {260, 55, 60, 9}},
    {125, "ODCTXTRETURNFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "Return Field", {375, 55, 60, 9}},
};
// Several controls are declared on the same spot, such as ODCVARNAME and ODCARRAYNAME at 110, 38,
// and HIDESHOWCONTROL decides which of them is seen. The combo boxes reach below the window's
// height of 82 (38 + 100 and 64 + 80) because their height is that of the opened list.
constexpr ui::WindowDecl kWindow{
    "ParamDetailWindow", {0, 0, 480, 82}, "Parameter Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace PARAMDETAILWINDOW_decl

namespace paramdetail_cpp {
using namespace queryforms;
// Gives null both for a missing browser and for one whose OWIN is not a REPORTWINDOW.
REPORTWINDOW* designer_form(PARAMBROWSER* l) {
    return l ? dynamic_cast<REPORTWINDOW*>(l->OWIN.object_value()) : nullptr;
}
}  // namespace paramdetail_cpp

using namespace queryforms;
using namespace paramdetail_cpp;

// ---- PARAMBROWSER -------------------------------------------------------------------

Value PARAMBROWSER::POSTINIT(rt::Args a) {
    // The fourth argument must be the designer form. Another kind of object stops the opening with
    // an argument error, before any row is read.
    OWIN = a[3];
    auto* form = dynamic_cast<REPORTWINDOW*>(OWIN.object_value());
    if (form == nullptr) throw rt::Error::arg("PARAMBROWSER", a, "the designer form REPORTWINDOW expected");
    // Copied from the form once; TBUPDATE later stamps these two codes on the rows it writes.
    REPCODE = form->report_code();
    REPCLCODE = form->client_code();
    // Opens the rows by the REP_CD tag with the client code first and the report code behind it:
    // client "AB" and report "001" look for "AB001". The order of the two parts matters.
    return paramkit::open_rows(*this, a, names::designer_windows_report::cls::PARAMDETAILWINDOW(), "Report Parameters",
                               names::designer_report::cls::REPPARAM(), names::REPPARAM::Tag::REP_CD(),
                               REPCLCODE + REPCODE, form->size().width);
}

// Like TBEXIT, it passes on the OWIN that POSTINIT has stored.
Value PARAMBROWSER::SHOW(rt::Args a) { return paramkit::show_rows(*this, a, OWIN); }

Value PARAMBROWSER::TBEXIT(rt::Args a) { return paramkit::close_rows(*this, a, OWIN); }

// ---- PARAMDETAILWINDOW --------------------------------------------------------------

Value PARAMDETAILWINDOW::INIT(rt::Args a) {
    // Sets up specs, fonts and the first visibility between begin and finish.
    begin(PARAMDETAILWINDOW_decl::kWindow, a);
    paramkit::row_specs(*this);
    spec(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), names::core::cls::CHARACTER15());
    spec(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME(), names::core::cls::CHARACTER8());
    const Value bold = ui::bold_font(8, "MS Sans Serif");
    // The ids carry meaning here: 116 and up are the labels, and 109 is the check box, which shows
    // its caption itself. Those get the bold font, and the entry fields do not. A new entry field
    // numbered 116 or higher would turn bold too.
    for (const ui::ControlDecl& c : PARAMDETAILWINDOW_decl::kControls)
        if (c.id >= 116 || c.id == 109) rt::assign(ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // Starts with the controls of a multiple selection hidden, along with ODCUEXTRA;
    // HIDESHOWCONTROL brings back what the type needs.
    for (const rt::Symbol& m :
         {::names::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::names::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), ::names::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
        paramkit::shown(*this, m, false);
    finish(PARAMDETAILWINDOW_decl::kWindow, a);
    return Value();
}

// Null when the form was not opened from a PARAMBROWSER, which TBUPDATE allows for.
PARAMBROWSER* PARAMDETAILWINDOW::list() { return dynamic_cast<PARAMBROWSER*>(TBMASTERBROWSER.object_value()); }

Value PARAMDETAILWINDOW::POSTINIT(rt::Args a) {
    // Assigned before the base POSTINIT, so that it is already false while that runs.
    LSETRESOLUTION = false;
    Value r = ui::TBFORM::POSTINIT(a);
    // Each row pairs a label with a class name. The class name is what the rest of the form
    // compares, for example with "TBSingleLineEdit".
    rt::Array types;
    for (const paramkit::ControlType& t : paramkit::kControlTypes)
        types.add(Value(rt::Array{Value(t.label), Value(t.cls)}));
    paramkit::fill(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARTYPE(), paramkit::sorted_rows(types));
    rt::send(ctl(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC()), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()), names::reports::msg::CREATETABLE(), {Value()});
    rt::send(ctl(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME()), names::reports::msg::CREATETABLE(),
             {Value(), Value(), Value(true)});
    // Records where the controls stand before HIDESHOWCONTROL moves any of them. Every later
    // layout is worked out from these places, so this must stay ahead of that call.
    places_.take(*this, PARAMDETAILWINDOW_decl::kControls);
    HIDESHOWCONTROL();
    return r;
}

// Blanks the controls for a new row. The layout comes after blank_row because it depends on the
// type that the row then shows.
Value PARAMDETAILWINDOW::TBINIT(rt::Args a) {
    paramkit::blank_row(*this);
    INDEXLIST();  // a new row starts with empty lists
    HIDESHOWCONTROL();
    return ui::TBFORM::TBINIT(a);
}

// Copies the current record into the controls. The base TBREAD runs last, when the values and the
// layout are in place.
Value PARAMDETAILWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    auto f = [&s](const rt::Symbol& name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(name)}); };
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCROW(), f(names::REPPARAM::Fld::ROW()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCOLUMN(), f(names::REPPARAM::Fld::COLUMN()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCAPTION(), f(names::REPPARAM::Fld::CAPTION()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCAPTIONWIDTH(), f(names::REPPARAM::Fld::CAPWIDTH()));
    // Character fields in a DBF are padded with blanks, and the type is compared as exact text, so
    // it is trimmed on the way in.
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARTYPE(),
        Value(rt::alltrim(rt::string_or_empty(f(names::REPPARAM::Fld::VARTYPE())))));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCWIDTH(), f(names::REPPARAM::Fld::WIDTH()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), f(names::REPPARAM::Fld::FIELDSPC()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), f(names::REPPARAM::Fld::VARNAME()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), f(names::REPPARAM::Fld::ACTCLASS()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), f(names::REPPARAM::Fld::UEXTRA()));
    put(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL(), Value(rt::is_true(f(names::REPPARAM::Fld::LRETVAL()))));
    // For a multiple selection UEXTRA holds a packed description instead of free text. It is
    // unpacked into the controls of that type, and the field list that comes back is kept in
    // AFIELDS.
    if (rt::alltrim(rt::string_or_empty(f(names::REPPARAM::Fld::VARTYPE()))) == paramkit::kMultiSelection) {
        AFIELDS = paramkit::unpack_selection(*this, rt::alltrim(rt::string_or_empty(f(names::REPPARAM::Fld::UEXTRA()))),
                                             LISTEDFILE, true);
    }
    // Has to follow the puts, as it reads the type from ODCVARTYPE and not from the record.
    HIDESHOWCONTROL();
    return ui::TBFORM::TBREAD(a);
}

Value PARAMDETAILWINDOW::TBVALIDATERECORD(rt::Args) { return paramkit::check_row(*this); }

// The reverse of TBREAD: each control goes to its REPPARAM field, then the variables the row needs
// are reported to the designer form. The base TBUPDATE comes last, after all fields are put.
Value PARAMDETAILWINDOW::TBUPDATE(rt::Args a) {
    PARAMBROWSER* l = list();
    REPORTWINDOW* form = designer_form(l);
    const Value s = server_value();
    auto w = [&s](const rt::Symbol& name, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(name), v}); };
    // Ties the row to its report with the codes that POSTINIT used for the key. Without a
    // PARAMBROWSER both are written as empty strings.
    w(names::REPPARAM::Fld::REPCODE(), Value(l ? l->REPCODE : std::string()));
    w(names::REPPARAM::Fld::REPCLCODE(), Value(l ? l->REPCLCODE : std::string()));
    w(names::REPPARAM::Fld::ROW(), get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCROW()));
    w(names::REPPARAM::Fld::COLUMN(), get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCOLUMN()));
    w(names::REPPARAM::Fld::CAPTION(), get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCAPTION()));
    w(names::REPPARAM::Fld::CAPWIDTH(), get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCCAPTIONWIDTH()));
    // string_or_empty turns a control without a value into an empty text for the character fields.
    // Row, column and the widths are passed on just as the controls hold them.
    w(names::REPPARAM::Fld::VARTYPE(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARTYPE()))));
    w(names::REPPARAM::Fld::VARNAME(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME()))));
    w(names::REPPARAM::Fld::FIELDSPC(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC()))));
    w(names::REPPARAM::Fld::WIDTH(), get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCWIDTH()));
    w(names::REPPARAM::Fld::ACTCLASS(),
      Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()))));
    w(names::REPPARAM::Fld::LRETVAL(), Value(rt::is_true(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL()))));
    // Trims and upper-cases the name before the form's CHECKVARIABLE sees it, so "nCust " and
    // "NCUST" count as the same variable. Without a designer form nothing is reported.
    auto declare = [form](const std::string& name) {
        if (form != nullptr) form->CHECKVARIABLE(Value(rt::upper(rt::alltrim(name))));
    };
    // Trimmed here as well, because "Ret" may be appended below and blanks must not end up inside
    // the name.
    const std::string var = rt::alltrim(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME())));
    // The type decides what UEXTRA means: a multiple selection stores its packed choices and
    // reports the array name, while other types store the text of ODCUEXTRA and report the
    // variable name. TBREAD splits the two cases by the stored type, so both methods must agree on
    // the format.
    if (paramkit::multi_selection(*this)) {
        w(names::REPPARAM::Fld::UEXTRA(), Value(paramkit::packed_selection(*this)));
        declare(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME())));
    } else {
        w(names::REPPARAM::Fld::UEXTRA(),
          Value(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA()))));
        declare(var);
    }
    // A parameter with a return value needs a second variable: nCust also reports nCustRet, which
    // reaches the form as NCUSTRET.
    if (rt::is_true(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL()))) declare(var + "Ret");
    return ui::TBFORM::TBUPDATE(a);
}

// The base handles the event first and its result is returned. The layout is redone just when
// type_chosen reports that the event concerned the type list.
Value PARAMDETAILWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    if (paramkit::type_chosen(*this, e)) HIDESHOWCONTROL();
    return r;
}

// Answers true in either case, so it does not hold the user in the field. AFIELDS is replaced only
// when file_validated returns a list; otherwise the earlier one stays.
bool PARAMDETAILWINDOW::TBSLEVALID_FILENAME() {
    if (auto fields = paramkit::file_validated(*this, LISTEDFILE, true)) AFIELDS = *fields;
    return true;
}

// Fetches the lists for LISTEDFILE again and replaces AFIELDS with the result, unlike
// TBSLEVALID_FILENAME, which may keep the old one.
bool PARAMDETAILWINDOW::INDEXLIST() {
    AFIELDS = paramkit::index_list(*this, LISTEDFILE, true);
    return true;
}

// Shows, places and captions the controls for the type now in ODCVARTYPE. It can run any number of
// times, since each run begins from the home places and not from the last layout. A control that
// one branch shows or renames must be set in the other branch too, or it would keep its state when
// the type changes.
bool PARAMDETAILWINDOW::HIDESHOWCONTROL() {
    using paramkit::caption;
    using paramkit::shown;
    places_.take(*this, PARAMDETAILWINDOW_decl::kControls);
    // Undoes the moves of the previous run; without this, a control that the new type does not
    // place would stay where the old type had put it.
    places_.restore(*this);
    auto home = [this](const rt::Symbol& member) { return places_.home(member); };
    auto place = [this](const rt::Symbol& member, const gui::Rect& r) { paramkit::Places::place(*this, member, r); };
    // The place of `like` shifted right by dx and widened by dw pixels; a
    // drop-down list's height is that of its opened list.
    auto at = [&](const rt::Symbol& like, int dx, int dw, int dh) {
        // Keeps the row of the model control. A home of x 10 and width 60 with dx 0 and dw 60
        // gives x 10 and width 120. A negative dw narrows the box, so the home must be wider than
        // that amount.
        const gui::Rect r = home(like);
        return gui::Rect{r.x + dx, r.y, r.width + dw, r.height + dh};
    };
    // A label moved to the left edge of a field, on the given row.
    auto label_at = [&](const rt::Symbol& label, const gui::Rect& field, int y) {
        // Width and height stay those of the label's home; only its position changes.
        const gui::Rect r = home(label);
        place(label, gui::Rect{field.x, y, r.width, r.height});
    };
    const std::string type =
        rt::alltrim(rt::string_or_empty(get(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCVARTYPE())));
    // A multiple selection names an array and a file, then an index order, a display field and a
    // return field, so the fields for a single variable give way.
    if (type == paramkit::kMultiSelection) {
        for (const rt::Symbol& m :
             {::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), ::names::PARAMDETAILWINDOW::Ctl::ODCWIDTH(),
              ::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), ::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(),
              ::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), ::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL()})
            shown(*this, m, false);
        for (const rt::Symbol& m :
             {::names::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
              ::names::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::names::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
              ::names::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ::names::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
            shown(*this, m, true);
        // The array name takes over the exact spot of the variable name, and the file name that of
        // the width, made 60 wider.
        place(::names::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), home(::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME()));
        place(::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
              at(::names::PARAMDETAILWINDOW::Ctl::ODCWIDTH(), 0, 60, 0));
        // The three lists share the space of ODCFIELDSPC and ODCACTCLASS. With ODCACTCLASS at x
        // 400 and 225 wide, the display list runs from 420 to 545 and the return list from 570 to
        // 710, so they stay apart. The added 70 and 100 in height are room for the opened lists.
        const gui::Rect index = at(::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(), 60, -40, 70);
        const gui::Rect display = at(::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), 20, -100, 100);
        const gui::Rect ret = at(::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), 170, -85, 100);
        place(::names::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), index);
        place(::names::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(), display);
        place(::names::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ret);
        // The labels of the single-variable layout are reused under other captions; the branch for
        // the other types sets them back.
        caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTVARNAME(), "Array Name");
        caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTWIDTH(), "File Name");
        caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), "Index Order");
        caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), "Display Field");
        // One y for the three labels, so that they line up above the lists they were moved to.
        const int row = home(::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC()).y;
        label_at(::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), index, row);
        label_at(::names::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), display, row);
        label_at(::names::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD(), ret, row);
        return true;
    }
    // From here on the types with one variable, including an empty or unknown type. This turns
    // round what the multiple selection shows and hides.
    for (const rt::Symbol& m :
         {::names::PARAMDETAILWINDOW::Ctl::ODCVARNAME(), ::names::PARAMDETAILWINDOW::Ctl::ODCFIELDSPC(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCWIDTH()})
        shown(*this, m, true);
    for (const rt::Symbol& m :
         {::names::PARAMDETAILWINDOW::Ctl::ODCARRAYNAME(), ::names::PARAMDETAILWINDOW::Ctl::ODCFILENAME(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCINDEXORDER(), ::names::PARAMDETAILWINDOW::Ctl::ODCDISPLAYFIELD(),
          ::names::PARAMDETAILWINDOW::Ctl::ODCRETURNFIELD(), ::names::PARAMDETAILWINDOW::Ctl::ODCTXTRETURNFIELD()})
        shown(*this, m, false);
    // The captions are written on each run, because the multiple selection may have changed them.
    caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTVARNAME(), "Variable Name");
    caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), "Data Type");
    caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTWIDTH(), "Width");
    caption(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), "Extra");
    const gui::Rect spec = home(::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC());
    // Just x is fixed, at 240; the row and the size come from the label's home.
    place(::names::PARAMDETAILWINDOW::Ctl::ODCTXTFIELDSPEC(), gui::Rect{240, spec.y, spec.width, spec.height});
    // Exact, case-sensitive comparison with the class name from the type list. ODCACTCLASS and
    // ODCUEXTRA are declared on the same spot, so exactly one of them may be visible: the first
    // for a text box, the second for the other types.
    const bool text_box = type == "TBSingleLineEdit";
    shown(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS(), text_box);
    shown(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL(), text_box);
    shown(*this, ::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(), !text_box);
    if (!text_box) {
        // With the check box hidden too, the extra text gets the room of both controls: widths of
        // 225 and 90 give 225 + 90 + 3 = 318.
        const gui::Rect act = home(::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS());
        const gui::Rect ret = home(::names::PARAMDETAILWINDOW::Ctl::ODCRETVAL());
        place(::names::PARAMDETAILWINDOW::Ctl::ODCUEXTRA(),
              gui::Rect{act.x, act.y, act.width + ret.width + 3, act.height});
    }
    // Sets the label over the left edge of ODCACTCLASS, which is also where ODCUEXTRA begins, so
    // it fits both cases.
    label_at(::names::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA(), home(::names::PARAMDETAILWINDOW::Ctl::ODCACTCLASS()),
             home(::names::PARAMDETAILWINDOW::Ctl::ODCTXTEXTRA()).y);
    return true;
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& PARAMBROWSER::static_class() {
    using T = PARAMBROWSER;
    // Creatable by name, with the behaviour of TBTABLE beneath it; built once on the first call.
    static const rt::Class& c = rt::ClassDef<T>("PARAMBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PARAMDETAILWINDOW::static_class() {
    using T = PARAMDETAILWINDOW;
    // Registers the form together with its window declaration. PARAMBROWSER::POSTINIT refers to it
    // by symbol, so the name here must stay equal to the one in names.cls.h.
    static const rt::Class& c =
        ui::window_class<T>("PARAMDETAILWINDOW", ui::TBFORM::static_class(), PARAMDETAILWINDOW_decl::kWindow).declared()
            .build();
    return c;
}
