/*
 * Builds the print options dialog of a report and carries the options both ways. INIT creates the
 * controls from the tables below, POSTINIT fills the units list, and SHOW copies the report's
 * properties into the controls. PBOK writes them back to the report, then to the program-wide
 * settings, and saves a set under the report's class name. Until PBOK runs, edits live only in the
 * controls. Report and controls are reached by name through the small helpers, so reports with
 * differing properties can share the one dialog.
 */
#include "reports/windows/f2options.h"

#include <cstdio>

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.cls.h"
#include "reports/names.control.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "reports/windows/f2options.names.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/params.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace F2OPTIONSWINDOW_decl {

using gui::ControlKind;
// The members named here are looked up again through the Ctl name constants in the methods below,
// so a renamed row needs its constant and its uses changed too. Rectangles are left, top, width
// and height inside the window's 253 by 224: the OK button at top 204 with height 12 ends at 216.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPRINTMODES", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Standard", {8, 12, 52, 11}, 0, "Standard"},
    {101, "OCCPRINTMODED", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Draft", {8, 27, 43, 11}, 0, "Draft"},
    {102,
     "ODCPRINTMODE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Print Mode",
     {3, 0, 59, 44},
     gui::WS_GROUP,
     "Print Mode"},
    {103,
     "ODCPRINTCOMP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Company Name,Address",
     {70, 9, 106, 10},
     0,
     "Company Name,Address"},
    {104,
     "ODCPRINTDATE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Date of Printing",
     {70, 19, 80, 10},
     0,
     "Date of Printing"},
    {105,
     "ODCPRINTPAGE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Page Nos. In Report",
     {70, 31, 94, 10},
     0,
     "Page Nos. In Report"},
    {106, "ODCGROUPPRINT", &uic::TBGROUPBOX, ControlKind::GroupBox, "Print", {64, 0, 116, 44}, 0, "Print"},
    {107,
     "OCCPRINTERTYPED",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Dot Matrix",
     {188, 9, 57, 9},
     0,
     "Dot Matrix"},
    {108,
     "OCCPRINTERTYPEH",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "HP DeskJet",
     {188, 20, 60, 9},
     0,
     "HP DeskJet"},
    {109,
     "OCCPRINTERTYPEB",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "BubbleJet",
     {188, 31, 55, 9},
     0,
     "BubbleJet"},
    {110,
     "ODCPRINTERTYPE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Printer Type",
     {182, 0, 67, 44},
     gui::WS_GROUP,
     "Printer Type"},
    {111,
     "ODCDOSBASED",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Dot Matrix Printer Efficiently.",
     {4, 46, 135, 10},
     0,
     "Use Dot Matrix Printer Efficiently."},
    {112,
     "ODCREPORTINBOX",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Print Report In Box-Loose",
     {140, 47, 112, 10},
     0,
     "Print Report In Box-Loose"},
    {113,
     "ODCVALROUNDEDBY",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {118, 69, 72, 72},
     0,
     "Print Value Columns in"},
    {114, "ODCOPTREPONAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {118, 84, 124, 12}, 0, "Title"},
    {115, "ODCSTARTPGNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {118, 97, 33, 13}, 0, "Start Page Numbering"},
    {116, "ODCSTARTPAGE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {118, 111, 33, 12}, 0, "Printing Starts At"},
    {117, "ODCENDPAGE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {211, 111, 31, 12}, 0, "Printing Ends At"},
    {118, "ODCPGMARGIN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {118, 125, 22, 12}, 0, "Margin"},
    {119, "ODCNCOPIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {211, 124, 31, 13}, 0, "No of Copies"},
    {120, "ODCHEADERFILE", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {118, 139, 124, 12}, 0, "Header File"},
    {121, "ODCFOOTERFILE", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {118, 152, 124, 12}, 0, "Footer File"},
    {122, "ODCREPORTFONT", &uic::TBFONTDIALOGSLE, ControlKind::Edit, "", {118, 168, 124, 12}, 0, "Font"},
    {123, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {119, 204, 53, 12}, 0, "&OK"},
    {124, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Quit", {189, 203, 53, 13}, 0, "&Quit"},
    {125, "ODCTXTREPONAME", &guic::FIXEDTEXT, ControlKind::Text, "Title  (Report Name):", {4, 84, 113, 13}},
    {126, "ODCTXTSTARTPGNO", &guic::FIXEDTEXT, ControlKind::Text, "Start Page Numbering From:", {4, 98, 113, 12}},
    {127, "ODCTXTSTARTPAGE", &guic::FIXEDTEXT, ControlKind::Text, "Actual Printing Starts At:", {4, 112, 113, 12}},
    {128, "ODCTXTENDPAGE", &guic::FIXEDTEXT, ControlKind::Text, "Ends At:", {154, 112, 58, 12}},
    {129, "ODCTXTPGMARGIN", &guic::FIXEDTEXT, ControlKind::Text, "Enter Margin (No.Of Lines):", {4, 126, 113, 12}},
    {130, "ODCTXTHEADERFILE", &guic::FIXEDTEXT, ControlKind::Text, "Text File Used For Header:", {4, 139, 113, 13}},
    {131, "ODCTXTFOOTERFILE", &guic::FIXEDTEXT, ControlKind::Text, "Text File Used For Footer:", {4, 153, 113, 12}},
    {132, "ODCTXTREPORTFONT", &guic::FIXEDTEXT, ControlKind::Text, "Font (Window Based Report):", {4, 169, 113, 12}},
    {133, "ODCTXTCOPIES", &guic::FIXEDTEXT, ControlKind::Text, "No of Copies:", {154, 124, 58, 13}},
    {134, "ODCTXTVALROUNDEDBY", &guic::FIXEDTEXT, ControlKind::Text, "Print Value Columns in:", {4, 70, 113, 13}},
    {135, "ODCLEFTMARGIN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {211, 98, 31, 12}, 0, "Left Margin"},
    {136, "ODCTXTENDPAGE1", &guic::FIXEDTEXT, ControlKind::Text, "Left Margin:", {155, 99, 57, 12}},
    {137,
     "ODCPRINTPRINTERCODES",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Print File With Printer Codes",
     {4, 57, 122, 10},
     0,
     "Print File With Printer Codes"},
    {138, "ODCF2PRINTERPORT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {117, 184, 53, 12}, 0, "Printer Port Name"},
    {139, "ODCTXTPRINTERPORT", &guic::FIXEDTEXT, ControlKind::Text, "Printer Port Name:", {40, 185, 73, 10}},
};
// INIT hands this one declaration to both begin and finish, and static_class registers the window
// with it, so the three agree on the controls.
constexpr ui::WindowDecl kWindow{"F2OptionsWindow", {0, 0, 253, 224}, "Print Options", {"MS Shell Dlg", 8}, kControls};

// A line of the value-units list: the text shown and the number stored in the report's
// VALROUNDEDBY. The number is a count of decimal places, negative for a power of ten above the
// point: 2 keeps hundredths, 0 gives whole rupees, and -5 stands for 10^5, one lakh.
struct Unit {
    const char* text;
    int value;
};
// The numbers are what the report and the saved options keep, so the texts can change freely but
// the numbers can't without changing the meaning of options already saved.
constexpr Unit kUnits[] = {{"DECIMALS", 2}, {"RUPEES", 0}, {"THOUSANDS", -3}, {"LAKHS", -5}, {"CRORES", -7}};

// The numeric edits: member, length, picture, field spec.
struct NumberEdit {
    // A function that returns the symbol, not the symbol itself: INIT calls it as n.member(), and
    // the table can stay constexpr. The spec below works the same way.
    rt::NameConstant member;
    int length;
    const char* picture;
    rt::NameConstant spec;
};
// Length and picture must agree, since INIT applies both to the same edit: five digits go with
// "99999", two with "99". The margin is therefore typed as 99 at most.
constexpr NumberEdit kNumbers[] = {
    {&::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPGNO, 5, "99999", &names::core::cls::NUMERIC5},
    {&::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPAGE, 5, "99999", &names::core::cls::NUMERIC5},
    {&::names::F2OPTIONSWINDOW::Ctl::ODCENDPAGE, 5, "99999", &names::core::cls::NUMERIC5},
    {&::names::F2OPTIONSWINDOW::Ctl::ODCPGMARGIN, 2, "99", &names::core::cls::NUMERIC2},
    {&::names::F2OPTIONSWINDOW::Ctl::ODCNCOPIES, 5, "99999", &names::core::cls::NUMERIC5},
    {&::names::F2OPTIONSWINDOW::Ctl::ODCLEFTMARGIN, 5, "99999", &names::core::cls::NUMERIC5},
};

}  // namespace F2OPTIONSWINDOW_decl

namespace f2options_cpp {

// Looks the control up by name on each call. INIT's text limits test the result for an object
// before using it; the other callers use it directly.
Value ctl(F2OPTIONSWINDOW& w, const rt::Symbol& member) { return ui::control(w, member); }
// The type of the result depends on the control: a radio group gives the letter of its button, the
// units list a number, an edit possibly text. PBOK therefore passes it through flag, number or
// string_or_empty before storing it.
Value value_of(F2OPTIONSWINDOW& w, const rt::Symbol& member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
void set_value(F2OPTIONSWINDOW& w, const rt::Symbol& member, const Value& v) {
    rt::assign(ctl(w, member), gui::msg::VALUE(), v);
}

// A property of the report read by name; nil when the report has none (a
// text-mode report lacks the window printing's). A browse report's own
// variables ({name, value} in IVARARRAY) are read without its message for
// a name never assigned.
Value prop(const Value& report, const rt::Symbol& sym) {
    // Without a report the answer is nil, which lets SHOW run its whole list of properties without
    // testing for one first.
    if (!report.is_object()) return Value();
    // A declared property wins over an entry of the same name in IVARARRAY, which is searched only
    // when the report has no such access.
    if (rt::is_access(*report.object_value(), sym)) return rt::access(report, sym);
    if (!rt::is_access(*report.object_value(), names::TBFMTREPORT::Msg::IVARARRAY())) return Value();
    const Value vars = rt::access(report, names::TBFMTREPORT::Msg::IVARARRAY());
    if (!vars.is_array()) return Value();
    // Elements count from 1, so get(1) is the name and get(2) the value. Entries that are not
    // arrays or whose name is not a symbol are passed over, and of two entries with the same name
    // the first one counts.
    for (const Value& e : vars.as_array())
        if (e.is_array() && e.as_array().get(1).is_symbol() && e.as_array().get(1).symbol_value() == sym)
            return e.as_array().get(2);
    return Value();
}
// Stores a property only where the report can take it: it has an assign of that name, or it has
// the NOIVARPUT method for names it doesn't declare. Otherwise the value is dropped without an
// error, which is why PBOK can offer the same list to different kinds of report.
void put(const Value& report, const rt::Symbol& name, const Value& v) {
    if (!report.is_object()) return;
    rt::Object& o = *report.object_value();
    if (rt::is_assign(o, name) || rt::is_method(o, names::TBFMTREPORT::Msg::NOIVARPUT())) rt::assign(report, name, v);
}
bool flag(const Value& v) { return rt::is_true(v); }
int number(const Value& v) {
    if (v.is_number()) return static_cast<int>(v.number_value());
    if (v.is_string()) return std::atoi(rt::alltrim(std::string(v.string_value())).c_str());
    return 0;
}

// Tests for an object before following the pointer, so a nil report is simply not of the class.
bool is_report_of(const Value& report, const rt::Symbol& cls) {
    return report.is_object() && rt::is_instance_of(*report.object_value(), cls);
}

}  // namespace f2options_cpp

namespace decl = F2OPTIONSWINDOW_decl;

// The fourth creation argument is the report that SHOW falls back on when it is called without
// one. The controls get their limits, pictures and value lists here; the report's values arrive
// only with SHOW.
Value F2OPTIONSWINDOW::INIT(rt::Args a) {
    creation_report_ = a[3];
    // The lookups by name below need the controls, so begin has to come before them.
    begin(decl::kWindow, a);
    gui::FontSpec bold{"Microsoft Sans Serif", 8};
    bold.bold = true;
    const Value font = gui::make_font(bold);
    for (const ui::ControlDecl& c : decl::kControls) {
        // Edits and combo boxes keep the font they were created with; captions, boxes and buttons
        // share the one bold font made above. A row with an empty member name has no symbol to
        // look up and is skipped.
        const bool own_font = c.kind == gui::ControlKind::Edit || c.kind == gui::ControlKind::ComboBox;
        if (*c.member && !own_font) rt::assign(f2options_cpp::ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), font);
    }
    // A control that is missing or is not an EDIT is left alone, so a wrong member name here shows
    // up only as an edit without its limit.
    auto limit = [&](const rt::Symbol& member, int n) {
        const Value e = f2options_cpp::ctl(*this, member);
        if (auto* edit = e.is_object() ? dynamic_cast<gui::EDIT*>(e.object_value()) : nullptr) edit->text_limit = n;
    };
    // The same 132 as in PBOK, which pads the title to that width before storing it. Change both
    // together.
    limit(::names::F2OPTIONSWINDOW::Ctl::ODCOPTREPONAME(), 132);
    limit(::names::F2OPTIONSWINDOW::Ctl::ODCREPORTFONT(), 125);
    limit(::names::F2OPTIONSWINDOW::Ctl::ODCF2PRINTERPORT(), 50);
    // The limit stops extra characters, the picture restricts what can be typed, and the field
    // spec describes the number. Each control gets a field spec object of its own.
    for (const decl::NumberEdit& n : decl::kNumbers) {
        limit(n.member(), n.length);
        rt::assign(f2options_cpp::ctl(*this, n.member()), names::gui::EDIT::Msg::PICTURE(), Value(n.picture));
        rt::assign(f2options_cpp::ctl(*this, n.member()), dbf::msg::FIELDSPEC(), core::make_field_spec(n.spec()));
    }
    rt::assign(f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPGMARGIN()), gui::msg::TOOLTIPTEXT(),
               Value("6 Lines = 1 Inch"));
    // The unit codes run from -7 to 2, so a numeric spec of width two has room for the sign and
    // the digit.
    rt::assign(f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCVALROUNDEDBY()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::NUMERIC2()));
    // Gives a radio group its buttons as {button, letter} rows. From then on the group's VALUE is
    // a letter: assigning "D" to the print mode picks Draft, and reading it back after a click on
    // Standard gives "S". The individual buttons are not read anywhere else.
    auto group = [&](const rt::Symbol& member, std::initializer_list<std::pair<rt::Symbol, const char*>> buttons) {
        rt::Array rows;
        for (auto [b, v] : buttons) rows.add(Value(rt::Array{f2options_cpp::ctl(*this, b), Value(v)}));
        rt::send(f2options_cpp::ctl(*this, member), gui::msg::FILLUSING(), {Value(rows)});
    };
    group(::names::F2OPTIONSWINDOW::Ctl::ODCPRINTMODE(), {{::names::F2OPTIONSWINDOW::Ctl::OCCPRINTMODES(), "S"},
                                                          {::names::F2OPTIONSWINDOW::Ctl::OCCPRINTMODED(), "D"}});
    // "D" means Dot Matrix here and Draft in the group above; the two are stored in different
    // properties. PBOK compares this group's letter with "H" to decide on the page skip, so that
    // letter can't be changed here alone.
    group(::names::F2OPTIONSWINDOW::Ctl::ODCPRINTERTYPE(), {{::names::F2OPTIONSWINDOW::Ctl::OCCPRINTERTYPED(), "D"},
                                                            {::names::F2OPTIONSWINDOW::Ctl::OCCPRINTERTYPEH(), "H"},
                                                            {::names::F2OPTIONSWINDOW::Ctl::OCCPRINTERTYPEB(), "B"}});
    // Closes what begin opened, with the same declaration and arguments, once the controls have
    // been set up.
    finish(decl::kWindow, a);
    return Value();
}

Value F2OPTIONSWINDOW::POSTINIT(rt::Args a) {
    rt::Array units;
    // The rows have the form {text, value}. SHOW later assigns the number, and the list finds the
    // matching line: -3 shows THOUSANDS.
    for (const decl::Unit& u : decl::kUnits) units.add(Value(rt::Array{Value(u.text), Value(u.value)}));
    rt::send(f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCVALROUNDEDBY()), gui::msg::FILLUSING(),
             {Value(units)});
    // Scaled to the screen, the dialog keeps its controls where its layout
    // puts them, its buttons at its foot.
    for (gui::Element* e : control_container()->children())
        if (auto* c = dynamic_cast<gui::CONTROL*>(e)) {
            // Only elements that are CONTROLs have an alignment to set, hence the cast; other
            // children of the container are skipped.
            c->owner_alignment = Value(gui::kOwnerAlignProportional);
            c->forget_aligned_place();
        }
    // Comes after the loop so that the window is sized with the proportional alignment already in
    // place on its controls.
    MYWINDOWSIZE(Value(this));
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Loads the dialog afresh from the report at each call, so changes left in the controls by an
// earlier showing that was not confirmed are overwritten.
Value F2OPTIONSWINDOW::SHOW(rt::Args a) {
    // The report passed in takes precedence over the one from creation. PBOK writes to whatever is
    // kept here. If neither is an object, the texts come up empty and the numbers 0, and PBOK
    // stores nothing.
    OTBREPORT = a[1].is_object() ? a[1] : creation_report_;
    const Value r = OTBREPORT;
    // A property the report lacks comes back as nil, so each value is first converted to the type
    // its control expects: text for the groups, a logical for the check boxes, a number for the
    // numeric edits.
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTMODE(),
                             Value(rt::string_or_empty(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTMODE()))));
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTCOMP(),
                             Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTCOMP()))));
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTDATE(),
                             Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTDATE()))));
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTPAGE(),
                             Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTPAGE()))));
    f2options_cpp::set_value(
        *this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTERTYPE(),
        Value(rt::string_or_empty(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTERTYPE()))));
    // PBOK stores the title filled with blanks to 132 characters; trimmed, "Stock Movements"
    // appears without its 117 trailing blanks and leaves room for typing.
    f2options_cpp::set_value(
        *this, ::names::F2OPTIONSWINDOW::Ctl::ODCOPTREPONAME(),
        Value(rt::alltrim(rt::string_or_empty(f2options_cpp::prop(r, names::TBWINREPORT::Msg::OPTREPONAME())))));
    // Pairs of control and report property. PBOK has the matching list for storing, with the
    // number of copies handled on its own further down, so a new numeric option needs an entry in
    // both methods.
    for (const auto& [c, n] :
         {std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPGNO(), names::TBWINREPORT::Msg::STARTPGNO()},
          std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPAGE(), names::TBWINREPORT::Msg::STARTPAGE()},
          std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCENDPAGE(), names::TBWINREPORT::Msg::ENDPAGE()},
          std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCLEFTMARGIN(), names::TBWINREPORT::Msg::LEFTMARGIN()},
          std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCPGMARGIN(), names::TBWINREPORT::Msg::PGMARGIN()},
          std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCNCOPIES(), names::TBWINREPORT::Msg::NCOPIES()}})
        f2options_cpp::set_value(*this, c, Value(f2options_cpp::number(f2options_cpp::prop(r, n))));
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCHEADERFILE(),
                             Value(rt::string_or_empty(f2options_cpp::prop(r, names::TBWINREPORT::Msg::HEADERFILE()))));
    f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCFOOTERFILE(),
                             Value(rt::string_or_empty(f2options_cpp::prop(r, names::TBWINREPORT::Msg::FOOTERFILE()))));
    // The port is shown from the program-wide settings, not from the report, so the last port
    // confirmed for one report is offered for the next. PBOK writes it to both places.
    f2options_cpp::set_value(
        *this, ::names::F2OPTIONSWINDOW::Ctl::ODCF2PRINTERPORT(),
        Value(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT()))));
    const Value dosbased = f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCDOSBASED());
    const Value font = f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCREPORTFONT());
    // Three cases decide the dot matrix box. A DOS-only report has it ticked and locked, and its
    // font edit is disabled without being filled. A report whose target is "G" has it cleared and
    // locked. Otherwise the user may choose, starting from the report's own setting.
    if (f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::DOSBASEDONLY()))) {
        rt::assign(dosbased, gui::msg::VALUE(), Value(true));
        rt::send(dosbased, gui::msg::DISABLE());
        rt::send(font, gui::msg::DISABLE());
    } else {
        Value target;
        // The current target is read from the report's own parameter window control. A report
        // without GETCONTROL, or without that control, leaves the target nil and so falls into the
        // free-choice case.
        if (r.is_object() && rt::is_method(*r.object_value(), names::ui::PARAMETERWINDOW::Msg::GETCONTROL())) {
            const Value c = rt::send(r, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                     {Value(names::reports::control::ZZPRINTOPT())});
            if (c.is_object()) target = rt::access(c, gui::msg::VALUE());
        }
        if (target.is_string() && rt::string_or_empty(target) == "G") {
            rt::assign(dosbased, gui::msg::VALUE(), Value(false));
            rt::send(dosbased, gui::msg::DISABLE());
        } else {
            // Enabled explicitly, because an earlier SHOW of this window may have locked the box
            // for another target.
            rt::send(dosbased, gui::msg::ENABLE());
            rt::assign(dosbased, gui::msg::VALUE(),
                       Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::DOSBASED()))));
        }
        const Value face = f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTFACE());
        const int size = f2options_cpp::number(f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTSIZE()));
        // The font edit keeps face, family and size as properties of their own, and PBOK reads
        // those instead of taking the text apart.
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFACE(), face);
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFAMILY(),
                   f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTFAMILY()));
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTSIZE(), Value(size));
        // The visible text is only put together from the parts: face "MS Shell Dlg" with size 8
        // shows as "MS Shell Dlg,8".
        rt::assign(font, gui::msg::VALUE(), Value(rt::alltrim(rt::string_or_empty(face)) + "," + std::to_string(size)));
    }
    f2options_cpp::set_value(
        *this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTPRINTERCODES(),
        Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTPRINTERCODES()))));
    // A report without this property gives 0, which selects RUPEES.
    f2options_cpp::set_value(
        *this, ::names::F2OPTIONSWINDOW::Ctl::ODCVALROUNDEDBY(),
        Value(f2options_cpp::number(f2options_cpp::prop(r, names::TBWINREPORT::Msg::VALROUNDEDBY()))));
    // The box option belongs to this one kind of report. For the others the check box is hidden,
    // and PBOK makes the same test before reading it.
    if (f2options_cpp::is_report_of(r, names::reports::cls::TBWINREPORTKN()))
        f2options_cpp::set_value(
            *this, ::names::F2OPTIONSWINDOW::Ctl::ODCREPORTINBOX(),
            Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORTKN::Msg::REPORTINBOX()))));
    else
        rt::send(f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCREPORTINBOX()), gui::msg::HIDE());
    // Places the dialog at its owner's origin before it is shown. An owner that is gone or no
    // longer alive is not asked, and the dialog keeps its own place.
    if (gui::WINDOW* o = owner_window(); o && o->alive()) ORIGIN_set(rt::access(Value(o), gui::msg::ORIGIN()));
    // Only the first argument goes on to the base class; the second, the report, has been used up
    // here.
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Keeps the page numbers in order as the user leaves an edit: first page number, then printing
// start, then printing end, none below the one before it.
Value F2OPTIONSWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    // The base handler may run code that closes the window. This reference keeps the object in
    // existence until the method returns, and the alive() test below stops it from touching the
    // controls of a closed window.
    rt::Ref<F2OPTIONSWINDOW> keep(this);
    const Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Only an edit losing the focus is checked; while a number is being typed it may be below its
    // floor. The focus event that SETFOCUS causes below also ends here.
    if (!f || f->gotfocus || !f->control.is_object() || !alive()) return r;
    auto fix = [&](const rt::Symbol& member, const rt::Symbol& floor) {
        const Value c = f2options_cpp::ctl(*this, member);
        // Both calls of fix run for each event, but only the one whose edit has just been left
        // goes further.
        if (f->control.object_value() != c.object_value()) return;
        const int low = f2options_cpp::number(f2options_cpp::value_of(*this, floor));
        // With page numbering from 5 and a printing start of 3, leaving the start edit sets it to
        // 5 and returns the focus there so that the user sees the change. Leaving it again passes,
        // since 5 is not below 5.
        if (f2options_cpp::number(f2options_cpp::value_of(*this, member)) < low) {
            f2options_cpp::set_value(*this, member, Value(low));
            rt::send(c, gui::msg::SETFOCUS());
        }
    };
    fix(::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPAGE(), ::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPGNO());
    fix(::names::F2OPTIONSWINDOW::Ctl::ODCENDPAGE(), ::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPAGE());
    return r;
}

// Asks for a file and puts its name in the header edit; the report gets it only when PBOK runs. An
// empty answer from the dialog leaves the present name as it is.
Value F2OPTIONSWINDOW::PBHEADERFILE(rt::Args) {
    rt::Ref<rt::Object> d = rt::create(names::ui_core::cls::FILEOPENDIALOG(), {Value(owner_window())});
    const std::string name = rt::string_or_empty(rt::send(*d, gui::msg::SHOW(), {Value(), Value("Select File")}));
    if (!name.empty()) f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCHEADERFILE(), Value(name));
    return Value(this);
}

// The footer's counterpart of PBHEADERFILE, with the same treatment of an empty answer.
Value F2OPTIONSWINDOW::PBFOOTERFILE(rt::Args) {
    rt::Ref<rt::Object> d = rt::create(names::ui_core::cls::FILEOPENDIALOG(), {Value(owner_window())});
    const std::string name = rt::string_or_empty(rt::send(*d, gui::msg::SHOW(), {Value(), Value("Select File")}));
    if (!name.empty()) f2options_cpp::set_value(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCFOOTERFILE(), Value(name));
    return Value(this);
}

// The order matters: controls to report first, then report to program-wide settings and saved
// options. The later steps read the properties back from the report, so they pass on what the
// report actually holds after its own assigns.
Value F2OPTIONSWINDOW::PBOK(rt::Args) {
    // DESTROY at the end may release the last other reference to the window; this one lasts until
    // the return.
    rt::Ref<F2OPTIONSWINDOW> keep(this);
    const Value r = OTBREPORT;
    // Without a report nothing is stored, but the window still closes and the answer is still
    // true.
    if (r.is_object()) {
        f2options_cpp::put(
            r, names::TBWINREPORT::Msg::PRINTMODE(),
            Value(rt::string_or_empty(f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTMODE()))));
        for (const auto& [c, n] :
             {std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCPRINTCOMP(), names::TBWINREPORT::Msg::PRINTCOMP()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCPRINTDATE(), names::TBWINREPORT::Msg::PRINTDATE()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCPRINTPAGE(), names::TBWINREPORT::Msg::PRINTPAGE()}})
            f2options_cpp::put(r, n, Value(f2options_cpp::flag(f2options_cpp::value_of(*this, c))));
        // Read once and used twice: as the printer type itself and, further down, to derive the
        // page skip.
        const std::string type =
            rt::string_or_empty(f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTERTYPE()));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::PRINTERTYPE(), Value(type));
        std::string title =
            rt::string_or_empty(f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCOPTREPONAME()));
        // The title is kept at a fixed width of 132: one of 15 characters gets 117 blanks. The
        // test also protects the unsigned subtraction, which would wrap round to a huge count for
        // a longer title; such a title is stored uncut.
        if (title.size() < 132) title.append(132 - title.size(), ' ');
        f2options_cpp::put(r, names::TBWINREPORT::Msg::OPTREPONAME(), Value(title));
        for (const auto& [c, n] :
             {std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPGNO(), names::TBWINREPORT::Msg::STARTPGNO()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCSTARTPAGE(), names::TBWINREPORT::Msg::STARTPAGE()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCENDPAGE(), names::TBWINREPORT::Msg::ENDPAGE()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCLEFTMARGIN(), names::TBWINREPORT::Msg::LEFTMARGIN()},
              std::pair{::names::F2OPTIONSWINDOW::Ctl::ODCPGMARGIN(), names::TBWINREPORT::Msg::PGMARGIN()}})
            f2options_cpp::put(r, n, Value(f2options_cpp::number(f2options_cpp::value_of(*this, c))));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::HEADERFILE(),
                           Value(rt::alltrim(rt::string_or_empty(
                               f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCHEADERFILE())))));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::FOOTERFILE(),
                           Value(rt::alltrim(rt::string_or_empty(
                               f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCFOOTERFILE())))));
        // The page skip has no control in this dialog. It follows from the printer type and is on
        // for "H" alone, so each OK replaces whatever the report had.
        f2options_cpp::put(r, names::TBWINREPORT::Msg::PAGESKIP(), Value(type == "H"));
        f2options_cpp::put(
            r, names::TBWINREPORT::Msg::DOSBASED(),
            Value(f2options_cpp::flag(f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCDOSBASED()))));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::PRINTPRINTERCODES(),
                           Value(f2options_cpp::flag(
                               f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCPRINTPRINTERCODES()))));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::VALROUNDEDBY(),
                           Value(f2options_cpp::number(
                               f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCVALROUNDEDBY()))));
        f2options_cpp::put(
            r, names::TBWINREPORT::Msg::NCOPIES(),
            Value(f2options_cpp::number(f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCNCOPIES()))));
        // The report receives the edit's VALUE and the program-wide setting its TEXTVALUE, each as
        // text, with anything that is not text becoming empty.
        const Value port = f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCF2PRINTERPORT());
        rt::assign(
            GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT(),
            Value(rt::string_or_empty(rt::access(
                f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCF2PRINTERPORT()), gui::msg::TEXTVALUE()))));
        f2options_cpp::put(r, names::TBWINREPORT::Msg::F2PRINTERPORT(), Value(rt::string_or_empty(port)));
        // Only this kind of report gets font properties; for another the font edit is not read at
        // all.
        if (f2options_cpp::is_report_of(r, names::reports::cls::TBWINREPORT())) {
            const Value font = f2options_cpp::ctl(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCREPORTFONT());
            // A font edit left empty (a DOS-only report) gives no font.
            const bool none = f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::DOSBASEDONLY()));
            // A DOS-only report has its font cleared in all three parts: an empty face, a nil
            // family and size 0.
            f2options_cpp::put(r, names::TBWINREPORT::Msg::FONTFACE(),
                               none ? Value("") : rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFACE()));
            f2options_cpp::put(r, names::TBWINREPORT::Msg::FONTFAMILY(),
                               none ? Value() : rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFAMILY()));
            f2options_cpp::put(
                r, names::TBWINREPORT::Msg::FONTSIZE(),
                Value(none ? 0 : f2options_cpp::number(rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTSIZE()))));
        }
        if (f2options_cpp::is_report_of(r, names::reports::cls::TBWINREPORTKN()))
            f2options_cpp::put(r, names::TBWINREPORTKN::Msg::REPORTINBOX(),
                               Value(f2options_cpp::flag(
                                   f2options_cpp::value_of(*this, ::names::F2OPTIONSWINDOW::Ctl::ODCREPORTINBOX()))));
        // These options have the same name in the report and in the program-wide settings, so one
        // symbol serves for reading and for writing. Options with another name or a corrected
        // value are assigned separately below.
        for (const rt::Symbol& n : {names::TBWINREPORT::Msg::PRINTMODE(), names::TBWINREPORT::Msg::PRINTCOMP(),
                                    names::TBWINREPORT::Msg::PRINTDATE(), names::TBWINREPORT::Msg::PRINTPAGE(),
                                    names::TBWINREPORT::Msg::PRINTERTYPE(), names::TBWINREPORT::Msg::HEADERFILE(),
                                    names::TBWINREPORT::Msg::FOOTERFILE()})
            rt::assign(GOGLOBALCONST, n, f2options_cpp::prop(r, n));
        // The program-wide margin is held at 0 or more, so -2 becomes 0 there. The report itself
        // and the saved options keep the number as entered.
        rt::assign(
            GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PGMARGIN(),
            Value(std::max(0, f2options_cpp::number(f2options_cpp::prop(r, names::TBWINREPORT::Msg::PGMARGIN())))));
        // The same choice under two names: DOSBASED in the report, LUSEDOTMATRIX in the settings.
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX(),
                   Value(f2options_cpp::flag(f2options_cpp::prop(r, names::TBWINREPORT::Msg::DOSBASED()))));
        std::string cls = r.object_value()->class_name().name();
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char above 127 can have.
        for (char& ch : cls) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // Options are saved per report class: for a class LEDGERDECL the key is "F2LEDGERDECL".
        // The sixteen values go without names, so their place in the list is all that tells them
        // apart; inserting or moving one shifts the meaning of those after it. Page range, copies,
        // page skip, printer codes and the box option are not part of the set.
        SAVEPARAMSREP(Value("F2" + cls), {f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTMODE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTCOMP()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTDATE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTPAGE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::PRINTERTYPE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::PGMARGIN()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::HEADERFILE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::FOOTERFILE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::DOSBASED()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::F2PRINTERPORT()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::OPTREPONAME()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::LEFTMARGIN()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::VALROUNDEDBY()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTFACE()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTFAMILY()),
                                          f2options_cpp::prop(r, names::TBWINREPORT::Msg::FONTSIZE())});
    }
    // Stands outside the report test and after the last read of a control, since the values above
    // are taken from the live window.
    DESTROY({});
    return Value(true);
}

const rt::Class& F2OPTIONSWINDOW::static_class() {
    using F = F2OPTIONSWINDOW;
    // Built on the first call and kept for the life of the program; later calls return the same
    // class. The base class is asked for its own first, so it exists before this one is derived
    // from it.
    static const rt::Class& c = ui::window_class<F>("F2OPTIONSWINDOW", ui::TBDIALOGWINDOW::static_class(), decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
