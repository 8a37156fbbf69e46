/*
 * Shows and saves the printer settings that are kept for one user code, in a page that can stand
 * in a small dialog of its own or in another owner. The dialog settles the user code first, then
 * creates the page, which reads the code from its owner and fills its controls from that user's
 * rows. Edits stay in the controls, and the chosen printer model in PRINTERNO, until the page's
 * save copies them to the global settings and then stores them under the user code. The global
 * settings may therefore hold another user's values while the page is open, so closing it reloads
 * those of the logged-in user when the two codes differ.
 */
#include "settings/pages/printerpage.h"

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/printerpage.names.h"
#include "settings/printer.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"
#include "util/files.h"

namespace grc = names::ui_grid::cls;
namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTPRINTERTAB_decl {
using gui::ControlKind;
// Shared by the controls of the lower group; the zero tear controls at the top carry their own
// text.
constexpr const char* kHelp = "System Parameters-Accounts";
// WS_GROUP on the two radio groups starts a new run of buttons, so choosing a column width does
// not clear the print mode. The buttons must therefore follow their group directly in this order.
// The doubled ampersand in the group caption shows as one, because a single one would mark a
// shortcut key.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCUSEZEROTEAR",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use Zero Tear Facility",
     {8, 4, 121, 11},
     0,
     "Use Zero Tear Facility",
     "set Zero Tear"},
    {101, "ODCNOOFLINES", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {310, 3, 28, 12}, 0, "", "Set Zero Tear"},
    {102, "ODCPRINTERTYPE", &grc::TBBROWSER, ControlKind::Custom, "", {6, 16, 337, 130}, 0, "", "Set zero Tear"},
    {103,
     "ODCPRINTERCOL",
     &guic::RADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {8, 155, 73, 29},
     gui::WS_GROUP,
     "",
     kHelp},
    {104,
     "OCCPRINTERCOL132",
     &guic::RADIOBUTTON,
     ControlKind::RadioButton,
     "132 Col Printer",
     {10, 160, 68, 9},
     0,
     "132 Col Printer",
     kHelp},
    {105,
     "OCCPRINTERCOL80",
     &guic::RADIOBUTTON,
     ControlKind::RadioButton,
     "80 Col Printer",
     {10, 171, 68, 9},
     0,
     "80 Col Printer",
     kHelp},
    {106,
     "ODCPRINTMODE",
     &guic::RADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {82, 155, 83, 29},
     gui::WS_GROUP,
     "",
     kHelp},
    {107,
     "OCCPRINTMODES",
     &guic::RADIOBUTTON,
     ControlKind::RadioButton,
     "Standard Mode",
     {87, 160, 71, 11},
     0,
     "Standard Mode",
     kHelp},
    {108,
     "OCCPRINTMODED",
     &guic::RADIOBUTTON,
     ControlKind::RadioButton,
     "Draft Mode",
     {87, 171, 58, 11},
     0,
     "Draft Mode",
     kHelp},
    {109, "ODCUNDERCHAR", &uic::TBRICHEDIT, ControlKind::Edit, "", {145, 188, 20, 13}, 0, "", kHelp},
    {110, "ODCPRNSETUPSTR", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {111, 203, 53, 12}, 0, "", kHelp},
    {111, "ODCPRNRESETSTR", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {112, 217, 53, 12}, 0, "", kHelp},
    {112, "ODCPRINTERPORT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {112, 231, 53, 12}, 0, "", kHelp},
    {113,
     "ODCMSP_IBM",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     " Is MSP Printer used in IBM Mode",
     {175, 154, 161, 11},
     0,
     " Is MSP Printer used in IBM Mode",
     kHelp},
    {114,
     "ODCISMASTER",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use Master Command for Compress",
     {175, 167, 161, 11},
     0,
     "Use Master Command for Compress",
     kHelp},
    {115,
     "ODCDESKJET",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Set Printing for HP DESKJET 500C",
     {175, 180, 161, 11},
     0,
     "Set Printing for HP DESKJET 500C",
     kHelp},
    {116,
     "ODCBUBBLEJET",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Set Printing for CANON BUBBLEJET",
     {175, 193, 161, 11},
     0,
     "Set Printing for CANON BUBBLEJET",
     kHelp},
    {117,
     "ODCCHECKPRINTER",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Check PRINTER is ready or not",
     {175, 206, 161, 11},
     0,
     "Check PRINTER is ready or not",
     kHelp},
    {118,
     "ODCUSEDOTMATRIX",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use dot matrix printer efficiently.",
     {175, 218, 161, 11},
     0,
     "Use dot matrix printer efficiently.",
     kHelp},
    {119,
     "ODCPRINTDATE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Date of Printing on Reports",
     {175, 230, 161, 11},
     0,
     "Print Date of Printing on Reports",
     kHelp},
    {120,
     "ODCTXTNOOFLINES",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "No. Of Lines to Move Forward:",
     {185, 3, 121, 12},
     0,
     "No. Of Lines to Move Forward:"},
    {121,
     "ODCGROUPPRINTING",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Printer && Reports",
     {4, 147, 336, 99},
     0,
     "Printer && Reports"},
    {122,
     "ODCTXTPRINTERPORT",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Default Printer Port Name",
     {10, 233, 100, 10},
     0,
     "Default Printer Port Name"},
    {123,
     "ODCTXTPRNRESETSTR",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Printer End Setting",
     {10, 219, 87, 10},
     0,
     "Printer End Setting"},
    {124,
     "ODCTXTPRNSETUPSTR",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Printer Startup Setting",
     {11, 204, 97, 10},
     0,
     "Printer Startup Setting"},
    {125,
     "ODCTXTUNDERCHAR",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Underline Character for reports",
     {11, 191, 119, 10},
     0,
     "Underline Character for reports"},
};
// A child window, to be placed on a tab. The user's name goes into the owner's caption, not into
// this one.
constexpr ui::WindowDecl kWindow{
    "SysConstPrinterTab", {0, 0, 357, 249}, "Dialog Caption", {"MS Shell Dlg", 8}, kControls, nullptr, gui::WS_CHILD};

// The printer models: the text, DIP switches and remark of each.
struct Model {
    // The leading number repeats the entry's place in kModels and is display text; the code does
    // not parse it.
    const char* printer;
    const char* dip;
    const char* remark;
};
// A model's place counted from 1 is its PRINTERNO, and that number is what gets stored. Inserting
// or reordering entries would make stored numbers point at other printers, and would also upset
// kNoZeroTear and the range tested in CHECKPRINTER.
constexpr Model kModels[] = {
    {"01 EPSON EX - 1000     ", "1-3 , 2-1              ", " SET SWITCH UP                 "},
    {"02 EPSON EX - 1050     ", "1-3 , 2-1 , 2-2        ", " SET SWITCH UP                 "},
    {"03 EPSON LQ - 1050+    ", "1-4 , 2-1 , 2-7        ", " SET SWITCH UP                 "},
    {"04 L & T 32/300        ", "1-2 , 2-7              ", " Zero Tear Not Possible        "},
    {"05 L & T PARAGON XL    ", "1-2,1-3,1-4,1-5,1-6,1-7", " USE FORM Menu TO Set Zero Tear"},
    {"06 L & T SCRIBE  36    ", "1-2 , 1-3              ", " USE FORM Menu TO Set Zero Tear"},
    {"07 TVSE  MSP - 45      ", "2-5 , 2-7              ", " USE Software TO Set Zero Tear "},
    {"08 TVSE  MSP - 55  PLUS", "2-5 , 2-7              ", " USE Software TO Set Zero Tear "},
    {"09 TVSE  MSP - 145 PLUS", "1-5 , 1-7              ", " USE Software TO Set Zero Tear "},
    {"10 TVSE  MSP - 155     ", "1-5 , 1-7              ", " USE Software TO Set Zero Tear "},
};
// The printer whose remark says zero tear is not possible.
constexpr int64_t kNoZeroTear = 4;
// The list of printer models' array: {name, type, length, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0}, {"PRINTER", "C", 25, 0}, {"DIPSWITCH", "C", 25, 0}, {"REMARKS", "C", 30, 0}};
}  // namespace SYSCONSTPRINTERTAB_decl

namespace {

namespace P = SYSCONSTPRINTERTAB_decl;

// Keeps leading blanks, since they can be part of a printer control string: two spaces, A and a
// space become two spaces and A.
std::string trim_right(const rt::Value& v) { return rt::rtrim(rt::string_or_empty(v)); }

// Gives nil when the grid control is absent, so callers test the result before use.
rt::Value grid_server(const rt::Value& grid) {
    return grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : rt::Value();
}

}  // namespace

// Creates the controls and sets what may be typed into them. The two radio groups get their values
// here, before POSTINIT sets a choice in them.
rt::Value SYSCONSTPRINTERTAB::INIT(rt::Args a) {
    begin(P::kWindow, a);
    rt::Value bold = bold_font();
    for (const ui::ControlDecl& c : P::kControls) {
        rt::Value ctl = ui::control(*this, rt::Symbol(c.member));
        // Edits and the printer grid keep their font; labels, boxes and buttons turn bold.
        if (c.kind != gui::ControlKind::Edit && c.kind != gui::ControlKind::Custom) set_font(ctl, bold);
    }
    // Overrides the font for the one field that holds a single underline character, in a
    // fixed-width face.
    set_font(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUNDERCHAR()), plain_font("Courier New", 8));
    set_limit(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUNDERCHAR()), 1);
    // The limit and the picture agree: two digits, so at most 99 lines.
    set_limit(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()), 2);
    set_picture(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()), "99");
    set_limit(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNSETUPSTR()), 10);
    // Far longer than the field is wide on screen, so a long reset string scrolls inside it.
    set_limit(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNRESETSTR()), 120);
    set_limit(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERPORT()), 50);
    // Couples a radio button with the value its group reports while that button is pressed.
    auto pair = [](const rt::Value& b, const char* v) { return rt::Value(rt::Array{b, rt::Value(v)}); };
    // The group's value is the text 132 or 80. POSTINIT must set one of exactly these two, and
    // SCSAVETAB turns the text back into a number.
    rt::send(
        ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERCOL()), gui::msg::FILLUSING(),
        {rt::Value(rt::Array{pair(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::OCCPRINTERCOL132()), "132"),
                             pair(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::OCCPRINTERCOL80()), "80")})});
    // S and D are stored as they are, so the saved print mode is the same letter that the group
    // uses.
    rt::send(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTMODE()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{pair(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::OCCPRINTMODES()), "S"),
                                  pair(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::OCCPRINTMODED()), "D")})});
    finish(P::kWindow, names::settings_pages::cls::SYSCONSTPRINTERTAB(), "Dialog Caption", a);
    return rt::Value(this);
}

// Loads the page for one user. The order matters: the user code first, then that user's settings,
// then the controls, then the model list, and last the rules on what is enabled.
rt::Value SYSCONSTPRINTERTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Value owner = a[0];
    // The dialog below may have been opened for a particular user, and its USERCODE is taken over.
    // With any other owner the page works for the user who is logged in.
    if (owner.is_object() &&
        rt::is_instance_of(*owner.object_value(), names::settings_pages::cls::DEFPRINTERCONSTWINDOW()))
        USERCODE =
            rt::string_or_empty(rt::access(owner, names::settings_pages::DEFPRINTERCONSTWINDOW::Msg::USERCODE()));
    else
        USERCODE = rt::string_or_empty(setting(names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    // The user the printer settings are kept for is named in the caption;
    // before anyone has logged in there is none to name.
    if (owner.is_object() && !rt::alltrim(USERCODE).empty()) {
        std::string caption = rt::string_or_empty(rt::access(owner, gui::msg::CAPTION()));
        // Appends to the caption the owner already has: System Parameter with the code ABC becomes
        // System Parameter For User : ABC.
        rt::assign(owner, gui::msg::CAPTION(), rt::Value(caption + " For User : " + USERCODE));
    }
    // Runs before the rows are built and before USEZEROTEAR is read further down, so that both
    // reflect the user of this page and not the one logged in.
    RESPRNCONST(rt::Value(USERCODE));
    // The flag is false when loading; SCSAVETAB makes the same call with true after it has stored
    // the values.
    rt::Array rows = UPDATEPRNPARAMETERS(PRNTABARRAY(rt::Value(USERCODE)), false);

    // Finds a row by its name and hands it to the given step. If there is no such row the step is
    // skipped and the control keeps its initial state.
    auto load = [&](settings::PrinterRow name, auto&& apply) {
        rt::Value row = find_row(rows, settings::printer_row_name(name));
        if (!row.is_nil()) apply(row);
    };
    // For check boxes, whose rows hold a yes or no value.
    auto tick = [&](settings::PrinterRow name, rt::Symbol member) {
        load(name, [&](const rt::Value& r) { set_value(ctl(member), rt::Value(row_is_t(r))); });
    };
    // For edits, and for the print mode group, whose values are letters.
    auto text = [&](settings::PrinterRow name, rt::Symbol member) {
        load(name, [&](const rt::Value& r) { set_value(ctl(member), rt::Value(row_text(r))); });
    };
    text(settings::PrinterRow::UnderChar, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUNDERCHAR());
    // The group knows only two values, so every stored number is mapped to one of them: 0 and 80
    // give 80, while 81 and 136 give 132.
    load(settings::PrinterRow::PrinterCol, [&](const rt::Value& r) {
        set_value(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERCOL()),
                  rt::Value(row_number(r) <= 80 ? "80" : "132"));
    });
    text(settings::PrinterRow::PrintMode, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTMODE());
    tick(settings::PrinterRow::MspIbm, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCMSP_IBM());
    tick(settings::PrinterRow::Deskjet, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCDESKJET());
    tick(settings::PrinterRow::BubbleJet, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCBUBBLEJET());
    tick(settings::PrinterRow::IsMaster, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCISMASTER());
    tick(settings::PrinterRow::CheckPrinter, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCCHECKPRINTER());
    text(settings::PrinterRow::PrnSetupStr, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNSETUPSTR());
    text(settings::PrinterRow::PrnResetStr, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNRESETSTR());
    text(settings::PrinterRow::PrinterPort, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERPORT());
    tick(settings::PrinterRow::UseDotMatrix, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEDOTMATRIX());
    // The model has no edit of its own. It is held in PRINTERNO, from which the grid's tick is
    // derived.
    load(settings::PrinterRow::PrinterTypeNumber,
         [&](const rt::Value& r) { PRINTERNO = static_cast<int64_t>(row_number(r)); });
    tick(settings::PrinterRow::PrintDate, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTDATE());
    tick(settings::PrinterRow::UseZeroTear, names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR());
    // Sets a whole number, not text; SCSAVETAB is ready for either.
    load(settings::PrinterRow::FwdLfNos, [&](const rt::Value& r) {
        set_value(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()),
                  rt::Value(static_cast<int64_t>(row_number(r))));
    });

    // Must follow the load of PRINTERNO, which decides the row that is ticked and made current.
    FILLPRINTERTYPE();
    // With zero tear off, neither the model nor the number of lines has any use.
    if (!rt::is_true(setting(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR()))) {
        enable(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()), false);
        enable(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERTYPE()), false);
    }
    // Has the last word on the lines field, because that also depends on the model. The grid stays
    // as it was set just above.
    CHECKPRINTER();
    rt::Value zt = ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR());
    if (zt.is_object()) rt::send(zt, gui::msg::SETFOCUS());
    return rt::Value();
}

// Builds the model list in memory, attaches it to the grid and moves to the chosen model.
rt::Value SYSCONSTPRINTERTAB::FILLPRINTERTYPE() {
    const rt::Array structure = core::array_structure(P::kFields);
    rt::Array rows;
    int64_t n = 0;
    for (const P::Model& m : P::kModels) {
        ++n;
        // The values must stand in the order of kFields: tick, printer, switches, remark. With
        // PRINTERNO 3 only the third row is ticked, and with 0 none is.
        rows.add(rt::Value(
            rt::Array{rt::Value(PRINTERNO == n), rt::Value(m.printer), rt::Value(m.dip), rt::Value(m.remark)}));
    }
    rt::Value server(rt::create(names::platform_gui::cls::BARRAYSERVER(), {rt::Value(structure), rt::Value(rows)}));
    rt::Value grid = ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERTYPE());
    // The widths of the three text columns match the field lengths in kFields.
    const ui::ColumnDecl columns[] = {
        {".", &Fld::SELECTED, 3},
        {"   P R I N T E R       ", &Fld::PRINTER, 25},
        {"DIP SWITCH SETTING (ON)", &Fld::DIPSWITCH, 25},
        {"REMARKS                ", &Fld::REMARKS, 30},
    };
    if (grid.is_object()) ui::use_columns(grid, server, columns);
    // Record numbers start at 1 and equal the model numbers, so PRINTERNO serves directly as the
    // target. With 0 no model is chosen and the position is left alone.
    if (PRINTERNO > 0) rt::send(server, dbf::msg::GOTO(), {rt::Value(PRINTERNO)});
    return rt::Value(true);
}

// Adapter for calls by name, which pass an argument list: it takes the event out of the first
// argument and calls the typed method.
rt::Value SYSCONSTPRINTERTAB::CELLDOUBLECLICKARGS(rt::Args a) {
    return CELLDOUBLECLICK(gui::event_arg<gui::EVENT>(a[0]));
}

// Makes the double-clicked row the chosen model and keeps the ticks exclusive, as a radio group
// would. The choice is held in PRINTERNO and reaches the settings only through SCSAVETAB.
rt::Value SYSCONSTPRINTERTAB::CELLDOUBLECLICK(gui::EVENT* e) {
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    rt::Value grid = ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERTYPE());
    // Double clicks from anything but the printer grid are ignored.
    if (!ce || !grid.is_object() || ce->control.object_value() != grid.object_value()) return rt::Value();
    rt::Value server = grid_server(grid);
    // The direct record and field calls below need the concrete array server, so any other kind of
    // server ends the method here.
    auto* s = server.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(server.object_value()) : nullptr;
    if (!s) return rt::Value();
    int n = s->recno();
    // Records run from 1 to last_rec. A position outside that range, as in an empty list, selects
    // nothing.
    if (n < 1 || n > s->last_rec()) return rt::Value();
    const int pos = 1;  // SELECTED
    for (int r = 1; r <= s->last_rec(); ++r) {
        s->go_to(r);
        // Writes only where something changes. Going from model 3 to model 7 clears row 3 and
        // ticks row 7, and the other rows are read but not written.
        if (rt::is_true(s->field(pos)) || r == n) s->set_field(pos, rt::Value(r == n));
    }
    // The loop leaves the server on its last record, so it is moved back to the clicked row before
    // the grid is redrawn.
    s->go_to(n);
    rt::send(grid, gui::msg::REFRESH());
    PRINTERNO = n;
    // The new model can change whether the lines field may be used.
    CHECKPRINTER();
    return rt::Value();
}

// Reacts to the zero tear box by switching the model list and the lines field with it. Clicks on
// other buttons get the inherited handling and nothing more.
rt::Value SYSCONSTPRINTERTAB::BUTTONCLICK(gui::EVENT* e) {
    gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    rt::Value zt = ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR());
    if (!ce || !zt.is_object() || ce->control.object_value() != zt.object_value()) return rt::Value();
    // Read after the inherited handler has run, so the state is the one that the click produced.
    bool on = ticked(zt);
    enable(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERTYPE()), on);
    enable(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()), on);
    // Comes after the grid has been enabled, because a disabled window cannot take the keyboard
    // focus.
    if (on) rt::send(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERTYPE()), gui::msg::SETFOCUS());
    return rt::Value();
}

// Sets the lines field from the zero tear box and the model together. Called after loading and
// after each new choice of model.
rt::Value SYSCONSTPRINTERTAB::CHECKPRINTER() {
    // Models 2 to 6 close the field even when the box is ticked. Model 1, models 7 to 10 and 0,
    // meaning none chosen, leave it open.
    bool allow = ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR())) &&
                 (PRINTERNO < 2 || PRINTERNO > 6);
    enable(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()), allow);
    return rt::Value(true);
}

// Copies every control to the global settings, then stores them for USERCODE. The page stays open,
// so this can run more than once.
rt::Value SYSCONSTPRINTERTAB::SCSAVETAB() {
    std::string under =
        rt::alltrim(rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUNDERCHAR()))));
    // At most one character is kept. If the field is blank the setting becomes an empty string, as
    // substr at position 0 is valid there too.
    set_setting(names::GLOBALCONSTCLASS::Msg::UNDERCHAR(), rt::Value(under.substr(0, 1)));
    // The group's value is text, so 132 is parsed to a number and stored as an integer, the form
    // that POSTINIT compares with 80.
    set_setting(
        names::GLOBALCONSTCLASS::Msg::PRINTERCOL(),
        rt::Value(static_cast<int64_t>(
            rt::val(rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERCOL()))))
                .number_value())));
    set_setting(
        names::GLOBALCONSTCLASS::Msg::PRINTMODE(),
        rt::Value(rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTMODE())))));
    set_setting(names::GLOBALCONSTCLASS::Msg::MSP_IBM(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCMSP_IBM()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::DESKJET(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCDESKJET()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::BUBBLEJET(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCBUBBLEJET()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::ISMASTER(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCISMASTER()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::CHECKPRINTER(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCCHECKPRINTER()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::PRINTDATE(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTDATE()))));
    // This string and the next two lose only trailing blanks, unlike the underline character,
    // which is trimmed on both sides.
    set_setting(names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR(),
                rt::Value(trim_right(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNSETUPSTR())))));
    set_setting(names::GLOBALCONSTCLASS::Msg::PRNRESETSTR(),
                rt::Value(trim_right(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRNRESETSTR())))));
    set_setting(names::GLOBALCONSTCLASS::Msg::PRINTERPORT(),
                rt::Value(trim_right(value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCPRINTERPORT())))));
    set_setting(names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEDOTMATRIX()))));
    // Unticks the box on screen before it is read just below, so the stored setting and the page
    // agree that this model has no zero tear. Swapping the two steps would store the old tick.
    if (PRINTERNO == P::kNoZeroTear)
        set_value(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR()), rt::Value(false));
    set_setting(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR(),
                rt::Value(ticked(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCUSEZEROTEAR()))));
    set_setting(names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN(), rt::Value(PRINTERNO));
    // The value may be a number, as POSTINIT sets it, or text; text is parsed, and both end as an
    // integer.
    rt::Value lines = value_of(ctl(names::settings_pages::SYSCONSTPRINTERTAB::Ctl::ODCNOOFLINES()));
    set_setting(names::GLOBALCONSTCLASS::Msg::FWDLFNOS(),
                rt::Value(static_cast<int64_t>(
                    lines.is_number() ? lines.number_value() : rt::val(rt::string_or_empty(lines)).number_value())));
    // The stored copy is made from the global settings, so this must come after the last
    // set_setting.
    SAVEPRNCONST(rt::Value(USERCODE));
    // Repeats the call from POSTINIT for the same user, now with true.
    UPDATEPRNPARAMETERS(PRNTABARRAY(rt::Value(USERCODE)), true);
    return rt::Value(true);
}

// Undoes the switch of user made in POSTINIT before the window goes away.
rt::Value SYSCONSTPRINTERTAB::DESTROY(rt::Args a) {
    // Holds a reference for the length of the call, so the object survives even if the inherited
    // DESTROY lets go of the last other one.
    rt::Ref<SYSCONSTPRINTERTAB> keep(this);
    rt::Value current = setting(names::GLOBALCONSTCLASS::Msg::CUSERCODE());
    // Needed only if the page worked for somebody else. With the page on user B and user A logged
    // in, A's settings are brought back; with equal codes nothing is done. The alive test keeps a
    // destroyed window from doing it again.
    if (alive() && USERCODE != rt::string_or_empty(current)) RESPRNCONST(current);
    return gui::DIALOGWINDOW::DESTROY(a);
}

const rt::Class& SYSCONSTPRINTERTAB::static_class() {
    using W = SYSCONSTPRINTERTAB;
    // CELLDOUBLECLICK is registered through its adapter, because the typed method takes an event
    // and not an argument list.
    static const rt::Class& c = ui::window_class<W>("SYSCONSTPRINTERTAB", gui::DIALOGWINDOW::static_class(), P::kWindow)
                                    .declared()
                                    .method("CELLDOUBLECLICK", &W::CELLDOUBLECLICKARGS)
                                    .build();
    return c;
}

// ---- DEFPRINTERCONSTWINDOW -------------------------------------------------------------

namespace DEFPRINTERCONSTWINDOW_decl {
using gui::ControlKind;
// After the OCC prefix each button carries the name of a method: SYSTEMPARAMOK saves and closes,
// DESTROY closes without saving, and UPDATEPRINTERCONST saves and stays open.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSYSCONSTTAB", &uic::TBTABCONTROL, ControlKind::TabControl, "", {3, 0, 366, 264}, 0, ""},
    {101, "OCCSYSTEMPARAMOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {177, 266, 58, 17}, 0, "&OK"},
    {102, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {246, 266, 54, 17}, 0, "&Cancel"},
    {103,
     "OCCUPDATEPRINTERCONST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Apply",
     {308, 266, 54, 17},
     0,
     "&Apply"},
};
// No child style here: this is the dialog itself, and its client area leaves room under the tab
// control for the buttons.
constexpr ui::WindowDecl kWindow{
    "DefPrinterConstWindow", {0, 0, 373, 287}, "System Parameter", {"MS Shell Dlg", 8}, kControls};
}  // namespace DEFPRINTERCONSTWINDOW_decl

// Settles the user code before INIT creates the page, which reads it from this window.
rt::Value DEFPRINTERCONSTWINDOW::PREINIT(rt::Args a) {
    std::string code = rt::string_or_empty(a[1]);
    // A missing or blank code stands for the logged-in user. A given code is stored untrimmed.
    USERCODE =
        rt::alltrim(code).empty() ? rt::string_or_empty(setting(names::GLOBALCONSTCLASS::Msg::CUSERCODE())) : code;
    return ui::TBDIALOGWINDOW::PREINIT(a);
}

// Builds the dialog and its single tab. The page is created with this window as owner, which is
// how it reaches USERCODE and the caption.
rt::Value DEFPRINTERCONSTWINDOW::INIT(rt::Args a) {
    namespace D = DEFPRINTERCONSTWINDOW_decl;
    begin(D::kWindow, a, true);
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFPRINTERCONSTWINDOW::Ctl::ODCSYSCONSTTAB());
    set_font(tabs, bold_font());
    rt::Value self(this);
    // Set before the page is created, because the page's POSTINIT appends the user code to
    // whatever caption it finds. Setting it afterwards would wipe out that addition.
    set_caption("System Parameter");
    set_hyperlabel(gui::make_hyperlabel(names::settings_pages::cls::DEFPRINTERCONSTWINDOW(), "System Parameter"));
    // Kept in a member because UPDATEPRINTERCONST later sends the save to it.
    OTPSYSCONSTPRINTERTAB = rt::Value(rt::create(names::settings_pages::cls::SYSCONSTPRINTERTAB(), {self}));
    // The page's class symbol doubles as the tab's name, and the selection below uses the same
    // symbol, so the tab has to be appended first.
    rt::send(
        tabs, ::names::gui::TABCONTROL::Msg::APPENDTAB(),
        {rt::Value(names::settings_pages::cls::SYSCONSTPRINTERTAB()), rt::Value("Printer"), OTPSYSCONSTPRINTERTAB});
    rt::send(tabs, gui::msg::SELECTTAB(), {rt::Value(names::settings_pages::cls::SYSCONSTPRINTERTAB())});
    POSTINIT({a[0], a[1]});
    return self;
}

// Shows the dialog and tells the caller whether it was closed with OK.
rt::Value DEFPRINTERCONSTWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    // Reset before showing, so a result from an earlier showing cannot leak through. Only
    // SYSTEMPARAMOK sets it to true, so Apply followed by Cancel still returns false although the
    // settings were saved.
    RTNVAL = false;
    ui::TBDIALOGWINDOW::SHOW(a);
    return rt::Value(RTNVAL);
}

// Saves before it destroys, since the values are read from the page's controls, and sets RTNVAL
// for SHOW to return.
rt::Value DEFPRINTERCONSTWINDOW::SYSTEMPARAMOK() {
    UPDATEPRINTERCONST();
    RTNVAL = true;
    DESTROY({});
    return rt::Value(true);
}

// Saves without closing and leaves RTNVAL alone. OK runs it as well, so both buttons store in the
// same way.
rt::Value DEFPRINTERCONSTWINDOW::UPDATEPRINTERCONST() {
    // If the page was never created there is nothing to save, and the result is still true.
    if (OTPSYSCONSTPRINTERTAB.is_object())
        rt::send(OTPSYSCONSTPRINTERTAB, names::settings_pages::SYSCONSTPRINTERTAB::Msg::SCSAVETAB());
    return rt::Value(true);
}

const rt::Class& DEFPRINTERCONSTWINDOW::static_class() {
    using W = DEFPRINTERCONSTWINDOW;
    // Derives from TBDIALOGWINDOW, whereas the page derives from the plain DIALOGWINDOW; the class
    // is built once, on first use.
    static const rt::Class& c = ui::window_class<W>("DEFPRINTERCONSTWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    DEFPRINTERCONSTWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
