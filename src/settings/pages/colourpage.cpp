/*
 * Lets the user view and change sixteen colour settings, each on a row with a label, a sample of
 * the colour in force, a sample of the colour to save and a button that opens a colour dialog. Two
 * static tables drive it: kControls lays out the window and kRows ties each row's controls to its
 * setting. INIT builds the window, and POSTINIT then loads the settings into both samples. The
 * choosers and the two scheme methods alter just the "Change To" samples, which hold the pending
 * choice as their background colour. SCSAVETAB reads those samples back into the settings and
 * tells the main window.
 */
#include "settings/pages/colourpage.h"

#include "core/context.h"
#include "core/globalconst.h"
#include "core/globalconst.names.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/transform.h"
#include "settings/colour.h"
#include "settings/names.msg.h"
#include "settings/pages/colourpage.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.msg.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTCOLORTAB_decl {
using gui::ControlKind;
// Passed as the last value of every control that belongs to a colour row. The two scheme buttons,
// the group box and the two column headings leave it out.
constexpr const char* kHelp = "System Parameters-Accounts";
// The samples: bordered, sunken, multi-line, no tab stop, no text.
constexpr uint32_t kSample = gui::WS_BORDER | gui::ES_MULTILINE;
// There are 69 controls, numbered 100 to 168: sixteen rows of four, plus two buttons, a group box
// and two headings. They are not in row order; what makes a row on screen is a shared y, with the
// label at x 51, the samples at 182 and 235 and the chooser at 277. Window Text, for example, is
// 121, 122, 123 and 102, all at y 57. The bottom row ends at 220 + 12 = 232, just inside the group
// box, which ends at 1 + 232 = 233. The name strings must match the Ctl names that kRows uses.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBAPPBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 16, 14, 12}, 0, "...", kHelp},
    {101, "OCCPBDTLWINBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 44, 14, 12}, 0, "...", kHelp},
    {102, "OCCPBWINTEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 57, 14, 12}, 0, "...", kHelp},
    {103, "OCCPBACTIVEBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 71, 14, 12}, 0, "...", kHelp},
    {104, "OCCPBACTIVETEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 84, 14, 12}, 0, "...", kHelp},
    {105, "OCCPBINACTIVEBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 98, 14, 12}, 0, "...", kHelp},
    {106, "OCCPBINACTIVETEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 112, 14, 12}, 0, "...", kHelp},
    {107, "OCCPBMENUBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 125, 14, 12}, 0, "...", kHelp},
    {108, "OCCPBMENUTEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 139, 14, 12}, 0, "...", kHelp},
    {109, "OCCPBBUTTONTEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 152, 14, 12}, 0, "...", kHelp},
    {110, "OCCPBDISABLETEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 166, 14, 12}, 0, "...", kHelp},
    {111, "OCCPBHLGHTBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 179, 14, 12}, 0, "...", kHelp},
    {112, "OCCPBHLGHTTEXT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 193, 14, 12}, 0, "...", kHelp},
    {113,
     "OCCPBDEFSETTING",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Set &Default Settings",
     {68, 236, 100, 13},
     0,
     "Set &Default Settings"},
    {114,
     "OCCPBSYSSETTING",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Set &System Settings",
     {199, 236, 100, 13},
     0,
     "Set &System Settings"},
    {115,
     "ODCGPCOLORSET",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Set Colors For",
     {32, 1, 267, 232},
     0,
     "Set Colors For"},
    {116, "ODCTXTCURRENT", &uic::TBFIXEDTEXT, ControlKind::Text, "Current", {188, 7, 40, 8}, 0, "Current"},
    {117, "ODCTXTCHANGETO", &uic::TBFIXEDTEXT, ControlKind::Text, "Change To", {233, 7, 44, 8}, 0, "Change To"},
    {118,
     "ODCTXTDTLWINBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Detail Window Background",
     {51, 44, 120, 12},
     0,
     "Detail Window Background",
     kHelp},
    {119, "ODCPDTLWINBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 44, 40, 12}, kSample, "", kHelp},
    {120, "ODCMDTLWINBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 44, 40, 12}, kSample, "", kHelp},
    {121,
     "ODCTXTWINTEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Window Text",
     {51, 57, 120, 12},
     0,
     "Window Text",
     kHelp},
    {122, "ODCPWINTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 57, 40, 12}, kSample, "", kHelp},
    {123, "ODCMWINTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 57, 40, 12}, kSample, "", kHelp},
    {124,
     "ODCTXTACTIVEBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Active Caption Background",
     {51, 71, 120, 12},
     0,
     "Active Caption Background",
     kHelp},
    {125, "ODCPACTIVEBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 71, 40, 12}, kSample, "", kHelp},
    {126, "ODCMACTIVEBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 71, 40, 12}, kSample, "", kHelp},
    {127,
     "ODCTXTACTIVETEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Active Caption Text",
     {51, 84, 120, 12},
     0,
     "Active Caption Text",
     kHelp},
    {128, "ODCPACTIVETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 84, 40, 12}, kSample, "", kHelp},
    {129, "ODCMACTIVETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 84, 40, 12}, kSample, "", kHelp},
    {130,
     "ODCTXTINACTIVEBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Inactive Caption Background",
     {51, 98, 120, 12},
     0,
     "Inactive Caption Background",
     kHelp},
    {131, "ODCPINACTIVEBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 98, 40, 12}, kSample, "", kHelp},
    {132, "ODCMINACTIVEBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 98, 40, 12}, kSample, "", kHelp},
    {133,
     "ODCTXTINACTIVETEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Inactive Caption Text",
     {51, 112, 120, 12},
     0,
     "Inactive Caption Text",
     kHelp},
    {134, "ODCPINACTIVETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 112, 40, 12}, kSample, "", kHelp},
    {135, "ODCMINACTIVETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 112, 40, 12}, kSample, "", kHelp},
    {136,
     "ODCTXTMENUBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Menu Background",
     {51, 125, 120, 12},
     0,
     "Menu Background",
     kHelp},
    {137, "ODCPMENUBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 125, 40, 12}, kSample, "", kHelp},
    {138, "ODCMMENUBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 125, 40, 12}, kSample, "", kHelp},
    {139,
     "ODCTXTMENUTEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Menu Text",
     {51, 139, 120, 12},
     0,
     "Menu Text",
     kHelp},
    {140, "ODCPMENUTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 139, 40, 12}, kSample, "", kHelp},
    {141, "ODCMMENUTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 139, 40, 12}, kSample, "", kHelp},
    {142,
     "ODCTXTBUTTONTEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Button Text",
     {51, 152, 120, 12},
     0,
     "Button Text",
     kHelp},
    {143, "ODCPBUTTONTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 152, 40, 12}, kSample, "", kHelp},
    {144, "ODCMBUTTONTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 152, 40, 12}, kSample, "", kHelp},
    {145,
     "ODCTXTDISABLETEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Disabled Text",
     {51, 166, 120, 12},
     0,
     "Disabled Text",
     kHelp},
    {146, "ODCPDISABLETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 166, 40, 12}, kSample, "", kHelp},
    {147, "ODCMDISABLETEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 166, 40, 12}, kSample, "", kHelp},
    {148,
     "ODCTXTHLGHTTEXT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Highlight Text",
     {51, 193, 120, 12},
     0,
     "Highlight Text",
     kHelp},
    {149, "ODCPHLGHTTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 193, 40, 12}, kSample, "", kHelp},
    {150, "ODCMHLGHTTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 193, 40, 12}, kSample, "", kHelp},
    {151, "ODCMHLGHTBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 179, 40, 12}, kSample, "", kHelp},
    {152, "ODCPHLGHTBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 179, 40, 12}, kSample, "", kHelp},
    {153,
     "ODCTXTHLGHTBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Highlight Background",
     {51, 179, 120, 12},
     0,
     "Highlight Background",
     kHelp},
    {154,
     "ODCTXTAPPBKGND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Application Background",
     {51, 16, 120, 12},
     0,
     "Application Background",
     kHelp},
    {155, "ODCPAPPBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 16, 40, 12}, kSample, "", kHelp},
    {156, "ODCMAPPBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 16, 40, 12}, kSample, "", kHelp},
    {157,
     "ODCTXTOTHCTRLBKGRND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Other Control BackGround",
     {51, 220, 120, 12},
     0,
     "Other Control BackGround",
     kHelp},
    {158,
     "ODCTXTCURCTRLBKGRND",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Current Control Background",
     {51, 206, 120, 12},
     0,
     "Current Control Background",
     kHelp},
    {159, "ODCMCURCTRLBKGRND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 206, 40, 12}, kSample, "", kHelp},
    {160, "ODCMOTHCTRLBKGRND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 220, 40, 12}, kSample, "", kHelp},
    {161,
     "OCCPBOTHCTRLBKGRND",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "....",
     {277, 220, 14, 12},
     0,
     "....",
     kHelp},
    {162,
     "OCCPBCURCTRLBKGRND",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "....",
     {277, 206, 14, 12},
     0,
     "....",
     kHelp},
    {163, "ODCPOTHCTRLBKGRND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 220, 40, 12}, kSample, "", kHelp},
    {164, "ODCPCURCTRLBKGRND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 206, 40, 12}, kSample, "", kHelp},
    {165, "OCCPBWINBKGND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {277, 30, 14, 12}, 0, "...", kHelp},
    {166, "ODCMWINBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {235, 30, 40, 12}, kSample, "", kHelp},
    {167, "ODCPWINBKGND", &uic::RICHEDIT20, ControlKind::RichEdit, "", {182, 30, 40, 12}, kSample, "", kHelp},
    {168,
     "ODCTXTWINBKGND1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Window Background",
     {51, 30, 120, 12},
     0,
     "Window Background",
     kHelp},
};
// A child window, so it lives inside a parent and not on its own. The same declaration goes to
// begin, finish and static_class, which keeps the window and its class in step.
constexpr ui::WindowDecl kWindow{"SysConstColorTab", {0, 0, 367, 251}, "",           {"MS Shell Dlg", 8},
                                 kControls,          nullptr,          gui::WS_CHILD};

// The sixteen rows top to bottom: the row's label, its sample of the colour
// in force, its sample of the colour to save and its chooser; the colour
// setting it edits and the setting the default scheme takes it from (none
// for the two control colours, whose defaults are fixed).
struct Row {
    // Each member of a row points to a function that yields a symbol, so the table can be
    // constexpr and the symbol is obtained when the member is called, as in r.label().
    rt::NameConstant label;
    // Filled by POSTINIT and left alone afterwards, so the user can compare the pending colour
    // with the one the page opened with.
    rt::NameConstant current;
    // The pending colour is kept nowhere but in this sample's background; SCSAVETAB reads it from
    // there.
    rt::NameConstant change_to;
    // BUTTONCLICK finds the row by comparing the clicked control with this one.
    rt::NameConstant chooser;
    // Read by POSTINIT and written by SCSAVETAB under the same name, so a row cannot load one
    // setting and save another.
    rt::NameConstant setting;
    // Null in rows 14 and 15, so it must not be called for them; PBDEFSETTING stops its loop at
    // row 13 for that reason.
    rt::NameConstant preset;
};
using Ctl = names::settings_pages::SYSCONSTCOLORTAB::Ctl;
using G = names::GLOBALCONSTCLASS::Msg;
// The order is part of the contract. POSTINIT hides row 15 by its index, PBDEFSETTING treats 14
// and 15 apart, and PBSYSSETTING gives rows 0 to 2 and 14 to 15 their own sources. A row inserted
// or moved means adjusting those indexes as well. Note the spelling in the last two rows: the
// controls end in BKGRND, the settings in BKGND.
constexpr Row kRows[] = {
    {&Ctl::ODCTXTAPPBKGND, &Ctl::ODCPAPPBKGND, &Ctl::ODCMAPPBKGND, &Ctl::OCCPBAPPBKGND, &G::APPBKGND, &G::DEFAPPBKGND},
    {&Ctl::ODCTXTWINBKGND1, &Ctl::ODCPWINBKGND, &Ctl::ODCMWINBKGND, &Ctl::OCCPBWINBKGND, &G::WINBKGND, &G::DEFWINBKGND},
    {&Ctl::ODCTXTDTLWINBKGND, &Ctl::ODCPDTLWINBKGND, &Ctl::ODCMDTLWINBKGND, &Ctl::OCCPBDTLWINBKGND, &G::DTLWINBKGND,
     &G::DEFDTLWINBKGND},
    {&Ctl::ODCTXTWINTEXT, &Ctl::ODCPWINTEXT, &Ctl::ODCMWINTEXT, &Ctl::OCCPBWINTEXT, &G::WINTEXT, &G::DEFWINTEXT},
    {&Ctl::ODCTXTACTIVEBKGND, &Ctl::ODCPACTIVEBKGND, &Ctl::ODCMACTIVEBKGND, &Ctl::OCCPBACTIVEBKGND, &G::ACTIVEBKGND,
     &G::DEFACTIVEBKGND},
    {&Ctl::ODCTXTACTIVETEXT, &Ctl::ODCPACTIVETEXT, &Ctl::ODCMACTIVETEXT, &Ctl::OCCPBACTIVETEXT, &G::ACTIVETEXT,
     &G::DEFACTIVETEXT},
    {&Ctl::ODCTXTINACTIVEBKGND, &Ctl::ODCPINACTIVEBKGND, &Ctl::ODCMINACTIVEBKGND, &Ctl::OCCPBINACTIVEBKGND,
     &G::INACTIVEBKGND, &G::DEFINACTIVEBKGND},
    {&Ctl::ODCTXTINACTIVETEXT, &Ctl::ODCPINACTIVETEXT, &Ctl::ODCMINACTIVETEXT, &Ctl::OCCPBINACTIVETEXT,
     &G::INACTIVETEXT, &G::DEFINACTIVETEXT},
    {&Ctl::ODCTXTMENUBKGND, &Ctl::ODCPMENUBKGND, &Ctl::ODCMMENUBKGND, &Ctl::OCCPBMENUBKGND, &G::MENUBKGND,
     &G::DEFMENUBKGND},
    {&Ctl::ODCTXTMENUTEXT, &Ctl::ODCPMENUTEXT, &Ctl::ODCMMENUTEXT, &Ctl::OCCPBMENUTEXT, &G::MENUTEXT, &G::DEFMENUTEXT},
    {&Ctl::ODCTXTBUTTONTEXT, &Ctl::ODCPBUTTONTEXT, &Ctl::ODCMBUTTONTEXT, &Ctl::OCCPBBUTTONTEXT, &G::BUTTONTEXT,
     &G::DEFBUTTONTEXT},
    {&Ctl::ODCTXTDISABLETEXT, &Ctl::ODCPDISABLETEXT, &Ctl::ODCMDISABLETEXT, &Ctl::OCCPBDISABLETEXT, &G::DISABLETEXT,
     &G::DEFDISABLETEXT},
    {&Ctl::ODCTXTHLGHTBKGND, &Ctl::ODCPHLGHTBKGND, &Ctl::ODCMHLGHTBKGND, &Ctl::OCCPBHLGHTBKGND, &G::HLGHTBKGND,
     &G::DEFHLGHTBKGND},
    {&Ctl::ODCTXTHLGHTTEXT, &Ctl::ODCPHLGHTTEXT, &Ctl::ODCMHLGHTTEXT, &Ctl::OCCPBHLGHTTEXT, &G::HLGHTTEXT,
     &G::DEFHLGHTTEXT},
    {&Ctl::ODCTXTCURCTRLBKGRND, &Ctl::ODCPCURCTRLBKGRND, &Ctl::ODCMCURCTRLBKGRND, &Ctl::OCCPBCURCTRLBKGRND,
     &G::CURCTRLBKGND, nullptr},
    {&Ctl::ODCTXTOTHCTRLBKGRND, &Ctl::ODCPOTHCTRLBKGRND, &Ctl::ODCMOTHCTRLBKGRND, &Ctl::OCCPBOTHCTRLBKGRND,
     &G::OTHCTRLBKGND, nullptr},
};
}  // namespace SYSCONSTCOLORTAB_decl

namespace {
namespace C = SYSCONSTCOLORTAB_decl;

// Yields an empty value when there is no sample object, instead of attempting the access.
rt::Value sample_colour(const rt::Value& sample) {
    return sample.is_object() ? rt::access(sample, ::names::gui::RICHEDIT::Msg::BACKGROUNDCOLOR()) : rt::Value();
}
// Does nothing when the sample is not an object, so the callers can loop over the rows without
// testing each control.
void set_sample_colour(const rt::Value& sample, const rt::Value& colour) {
    if (sample.is_object()) rt::assign(sample, ::names::gui::RICHEDIT::Msg::BACKGROUNDCOLOR(), colour);
}
// A colour reference (red in the lowest byte) as a colour value.
rt::Value colour_of_ref(uint32_t ref) {
    // For instance 0x00A0C8E6 gives red 0xE6 = 230, green 0xC8 = 200 and blue 0xA0 = 160. The top
    // byte is ignored.
    return core::make_colour(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                             static_cast<int>((ref >> 16) & 0xFF));
}
}  // namespace

// Creates the page and sets its look, but loads no settings: the samples are plain white until
// POSTINIT runs. Returns the page itself.
rt::Value SYSCONSTCOLORTAB::INIT(rt::Args a) {
    begin(C::kWindow, a);
    rt::Value bold8 = bold_font(8, "MS Sans Serif"), bold10 = bold_font(10, "MS Sans Serif");
    rt::Value white = core::make_colour(255, 255, 255);
    for (const ui::ControlDecl& c : C::kControls) {
        // Inside this loop the local ctl hides the member function of that name, so the lookup
        // goes through ui::control with the name from the table.
        rt::Value ctl = ui::control(*this, rt::Symbol(c.member));
        // The rich edits are exactly the 32 samples, two for each row; everything else gets the
        // small bold font.
        if (c.kind == gui::ControlKind::RichEdit) {
            set_sample_colour(ctl, white);
            // Takes the samples out of the Tab order, since they show a colour and are not meant
            // for typing. The cast gives null for an object that is not a CONTROL, which is then
            // skipped.
            if (auto* w = dynamic_cast<gui::CONTROL*>(ctl.object_value())) w->set_style(gui::WS_TABSTOP, false);
        } else {
            set_font(ctl, bold8);
        }
    }
    // Has to come after the loop, which has already given these two buttons the 8-point font.
    set_font(ctl(names::settings_pages::SYSCONSTCOLORTAB::Ctl::OCCPBDEFSETTING()), bold10);
    set_font(ctl(names::settings_pages::SYSCONSTCOLORTAB::Ctl::OCCPBSYSSETTING()), bold10);
    finish(C::kWindow, names::settings_pages::cls::SYSCONSTCOLORTAB(), "", a);
    return rt::Value(this);
}

rt::Value SYSCONSTCOLORTAB::POSTINIT(rt::Args a) {
    // Hands on just the first two arguments. The base step runs before the samples are coloured.
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    for (const C::Row& r : C::kRows) {
        // Both samples start from the same value, so saving without having changed a colour writes
        // back what was loaded.
        rt::Value v = setting(r.setting());
        set_sample_colour(ctl(r.current()), v);
        set_sample_colour(ctl(r.change_to()), v);
    }
    // The last row stays hidden; it keeps its value and is saved with the rest.
    const C::Row& last = C::kRows[15];
    // Hides the label, both samples and the chooser together. The row is still filled by the
    // scheme methods.
    for (rt::NameConstant m : {last.label, last.current, last.change_to, last.chooser}) hide(ctl(m()));
    return rt::Value();
}

// Runs the base handling first, then looks for a row whose chooser was clicked. The two scheme
// buttons are not choosers, so for them the loop ends without a match.
rt::Value SYSCONSTCOLORTAB::BUTTONCLICK(gui::EVENT* e) {
    gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // An event of another kind, or one with no control attached, ends here.
    if (!ce || !ce->control.is_object()) return rt::Value();
    for (const C::Row& r : C::kRows) {
        rt::Value button = ctl(r.chooser());
        // Compares object identity, not names or numbers. A chooser that does not exist is passed
        // over.
        if (!button.is_object() || button.object_value() != ce->control.object_value()) continue;
        rt::Value sample = ctl(r.change_to());
        // Holds a reference to the page while the dialog is up, because the code after SHOW still
        // uses its members and the page could otherwise be released meanwhile.
        rt::Ref<SYSCONSTCOLORTAB> keep(this);
        // The dialog gets the page as its first argument and the pending colour as its second, so
        // a second visit starts from the last choice and not from the saved setting. It is kept in
        // a member, which replaces the dialog of an earlier click.
        OCOLORDIALOG = rt::Value(
            rt::create(names::platform_gui::cls::STANDARDCOLORDIALOG(), {rt::Value(this), sample_colour(sample)}));
        rt::send(OCOLORDIALOG, gui::msg::SHOW());
        // Must be read before DESTROY below. Going through a colour reference turns whatever form
        // COLOR has into an ordinary colour value.
        set_sample_colour(sample,
                          colour_of_ref(gui::to_colorref(rt::access(OCOLORDIALOG, ::names::gui::BRUSH::Msg::COLOR()))));
        // Sent just when the dialog answers to it, since not every object need have such a method.
        if (rt::is_method(*OCOLORDIALOG.object_value(), gui::msg::DESTROY()))
            rt::send(OCOLORDIALOG, gui::msg::DESTROY());
        break;
    }
    return rt::Value();
}

// Puts the default scheme into the "Change To" samples. The settings themselves stay as they are
// until SCSAVETAB.
rt::Value SYSCONSTCOLORTAB::PBDEFSETTING() {
    // Rows 0 to 13 have a preset setting; the two control colours have none and get fixed values
    // below.
    for (size_t i = 0; i < 14; ++i) set_sample_colour(ctl(C::kRows[i].change_to()), setting(C::kRows[i].preset()));
    set_sample_colour(ctl(C::kRows[14].change_to()), core::make_colour(214, 214, 214));
    set_sample_colour(ctl(C::kRows[15].change_to()), core::make_colour(230, 200, 160));
    return rt::Value(true);
}

// Puts the colours kept in the main window's ORIGINALCOLOR into the "Change To" samples. Like
// PBDEFSETTING it saves nothing.
rt::Value SYSCONSTCOLORTAB::PBSYSSETTING() {
    rt::Value original = GOMAINWINDOW.is_object() && rt::is_access(*GOMAINWINDOW.object_value(),
                                                                   names::settings_pages::msg::ORIGINALCOLOR())
                             ? rt::access(GOMAINWINDOW, names::settings_pages::msg::ORIGINALCOLOR())
                             : rt::Value();
    // Anything but an array, including the empty value left when there is no main window or it
    // lacks ORIGINALCOLOR, is treated as an empty list.
    rt::Array refs = original.is_array() ? original.array_value() : rt::Array();
    // An entry that is not a number counts as 0, which colour_of_ref turns into black.
    auto ref_at = [&](size_t pos) {
        rt::Value v = refs.get(pos);
        return v.is_number() ? static_cast<uint32_t>(v.number_value()) : 0u;
    };
    // Positions 1 to 13 serve fourteen rows, because the application and detail window backgrounds
    // (rows 0 and 2) share position 1. Row 1 takes position 2.
    rt::Value app = colour_of_ref(ref_at(1));
    set_sample_colour(ctl(C::kRows[0].change_to()), app);
    set_sample_colour(ctl(C::kRows[1].change_to()), colour_of_ref(ref_at(2)));
    set_sample_colour(ctl(C::kRows[2].change_to()), app);
    // From row 3 on, index and position agree: row 3, the active caption background, takes
    // position 3, and row 13, the highlight text, takes position 13.
    for (size_t i = 3; i < 14; ++i) set_sample_colour(ctl(C::kRows[i].change_to()), colour_of_ref(ref_at(i)));
    rt::Value white = core::make_colour(255, 255, 255);
    // The list is not consulted for the two control colours, so both become white.
    set_sample_colour(ctl(C::kRows[14].change_to()), white);
    set_sample_colour(ctl(C::kRows[15].change_to()), white);
    return rt::Value(true);
}

rt::Value SYSCONSTCOLORTAB::SCSAVETAB() {
    // Covers all sixteen rows, the hidden one included, and must come before SAVECOLORCONST so
    // that the new values are in place when it runs.
    for (const C::Row& r : C::kRows) set_setting(r.setting(), sample_colour(ctl(r.change_to())));
    SAVECOLORCONST();
    // The main window is told last, after the settings have changed, so anything it reads from
    // them is new. Each message is sent just if the window has the method, and
    // INITIALIZECOLORARRAYS goes ahead of SETAPPCOLOR.
    if (GOMAINWINDOW.is_object()) {
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings::msg::INITIALIZECOLORARRAYS()))
            rt::send(GOMAINWINDOW, names::settings::msg::INITIALIZECOLORARRAYS(), {rt::Value(true)});
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings::msg::SETAPPCOLOR()))
            rt::send(GOMAINWINDOW, names::settings::msg::SETAPPCOLOR(), {rt::Value(true)});
    }
    return rt::Value(true);
}

const rt::Class& SYSCONSTCOLORTAB::static_class() {
    using W = SYSCONSTCOLORTAB;
    // A local static, so the class is built on the first call and later calls return the same
    // object. The base's static_class is called while building, which ensures the base exists
    // first.
    static const rt::Class& c = ui::window_class<W>("SYSCONSTCOLORTAB", gui::DIALOGWINDOW::static_class(), C::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
