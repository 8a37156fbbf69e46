/*
 * Builds and runs the main menu panel in two editions: MAINOPTIONWINDOW holds the behaviour and
 * CMAINOPTIONWINDOW supplies another set of buttons. INIT lays out the controls from a declaration
 * table; POSTINIT then finds them by member name to add help, tooltips, captions and pictures,
 * choosing its tables by second_edition(). A button press passes through COMMANDFROMEVENT to
 * command(), which runs it, minimises the panel if a window opened and reports a command that
 * nobody took. Escape, the close box and ENDWINDOW all lead to the quit question in PBEXIT. A
 * panel is recorded for the rest of the program only if set_panel_slots ran before it was made.
 */
#include "ui/picklists/panels.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/serverhelp.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/control.h"
#include "platform/gui/control.names.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell.names.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.msg.h"
#include "ui/picklists/panels.names.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace ui {

// A picture button's member and the bitmap class it shows.
struct Picture {
    // Holds the function that gives the name, not the symbol, so the tables can be constexpr;
    // picture_of calls it at each comparison.
    rt::NameConstant member;
    // The bitmap class need not exist in the running program: ADDIMAGES checks before creating
    // one.
    rt::NameConstant cls;
};

namespace MAINOPTIONWINDOW_decl {

using gui::ControlKind;

// Company button, then the picture buttons each followed by its label, then
// the utility column. Units are dialog units of the 479 x 255 layout.
constexpr ControlDecl kOwnControls[] = {
    {140,
     "OCCCHANGECOMPANY",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Company Info",
     {8, 6, 380, 18},
     0,
     "Company Info",
     "Change Company Information"},
    {120,
     "OCCSYSCONSTINVBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 30, 32, 26},
     0,
     "Enter Sales Invoice",
     "Enter Sales Invoice"},
    {108, "ODCLABEL108", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Sales Invoice", {8, 58, 92, 10}, 0, ""},
    {121,
     "OCCPKHDRBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 30, 32, 26},
     0,
     "Sales Challan",
     "Sales Challan"},
    {103, "ODCLABEL103", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Challan", {104, 58, 92, 10}, 0, ""},
    {122,
     "OCCCRDRNOTEBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 30, 32, 26},
     0,
     "Cr/Dr. Note",
     "Cr/Dr. Note"},
    {102, "ODCLABEL102", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr/Dr. Note", {200, 58, 92, 10}, 0, ""},
    {123,
     "OCCREPLNOTEBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 30, 32, 26},
     0,
     "Replacement Note",
     "Replacement Note"},
    {106, "ODCLABEL106", &uic::TBFIXEDTEXT, ControlKind::Text, "Replacement Note", {296, 58, 92, 10}, 0, ""},
    {124,
     "OCCPURCHASEBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 74, 32, 26},
     0,
     "Purchase Invoice",
     "Purchase Invoice"},
    {101, "ODCLABEL101", &uic::TBFIXEDTEXT, ControlKind::Text, "Purchase Invoice", {8, 102, 92, 10}, 0, ""},
    {125,
     "OCCCHLNHDRBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 74, 32, 26},
     0,
     "Purchase Challan",
     "Purchase Challan"},
    {100, "ODCLABEL100", &uic::TBFIXEDTEXT, ControlKind::Text, "Purchase Challan", {104, 102, 92, 10}, 0, ""},
    {126,
     "OCCRETURNTOSUPBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 74, 32, 26},
     0,
     "Return To Supplier",
     "Return To Supplier"},
    {104, "ODCLABEL104", &uic::TBFIXEDTEXT, ControlKind::Text, "Return To Supplier", {200, 102, 92, 10}, 0, ""},
    {127,
     "OCCORDERFORMBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 74, 32, 26},
     0,
     "Order To Supplier",
     "Order To Supplier"},
    {116, "ODCLABEL116", &uic::TBFIXEDTEXT, ControlKind::Text, "Order To Supplier", {296, 102, 92, 10}, 0, ""},
    {128, "OCCCMLIST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "", {38, 118, 32, 26}, 0, "CheckList", "CheckList"},
    {105, "ODCLABEL105", &uic::TBFIXEDTEXT, ControlKind::Text, "Check List", {8, 146, 92, 10}, 0, ""},
    {129,
     "OCCDLYREP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 118, 32, 26},
     0,
     "Daily Report",
     "Daily Report"},
    {107, "ODCLABEL107", &uic::TBFIXEDTEXT, ControlKind::Text, "Daily Report", {104, 146, 92, 10}, 0, ""},
    {130,
     "OCCSALESTKST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 118, 32, 26},
     0,
     "Sales and Stock Statement",
     "Sales and Stock Statement"},
    {109, "ODCLABEL109", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales and Stock Statement", {200, 146, 92, 10}, 0, ""},
    {131,
     "OCCDIRIVOZI",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 118, 32, 26},
     0,
     "DirIvozi",
     "DirIvozi"},
    {112, "ODCLABEL112", &uic::TBFIXEDTEXT, ControlKind::Text, "Vat Forms", {296, 146, 92, 10}, 0, ""},
    {132,
     "OCCRCHDRBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 162, 32, 26},
     0,
     "Enter Receipts",
     "Enter Receipts"},
    {110, "ODCLABEL110", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Receipts", {8, 190, 92, 10}, 0, ""},
    {133,
     "OCCVOUCHERBROWSERWD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 162, 32, 26},
     0,
     "Enter Payments",
     "Enter Payments"},
    {111, "ODCLABEL111", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Payments", {104, 190, 92, 10}, 0, ""},
    {134,
     "OCCVOUCHERBROWSERJV",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 162, 32, 26},
     0,
     "Journal Vouchers",
     "Journal Vouchers"},
    {113, "ODCLABEL113", &uic::TBFIXEDTEXT, ControlKind::Text, "Journal Vouchers", {200, 190, 92, 10}, 0, ""},
    {135,
     "OCCACSTGRID",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 162, 32, 26},
     0,
     "Account Statement",
     "Account Statement"},
    {114, "ODCLABEL114", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Statement", {296, 190, 92, 10}, 0, ""},
    {136,
     "OCCPRODUCTQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 206, 32, 26},
     0,
     "Product Query",
     "Product Query"},
    {118, "ODCLABEL118", &uic::TBFIXEDTEXT, ControlKind::Text, "Product Query", {8, 234, 92, 10}, 0, ""},
    {137,
     "OCCCUSTOMERQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 206, 32, 26},
     0,
     "Customer Query",
     "Customer Query"},
    {115, "ODCLABEL115", &uic::TBFIXEDTEXT, ControlKind::Text, "Customer Query", {104, 234, 92, 10}, 0, ""},
    {138,
     "OCCSUPPLIERQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 206, 32, 26},
     0,
     "Supplier Query",
     "Supplier Query"},
    {117, "ODCLABEL117", &uic::TBFIXEDTEXT, ControlKind::Text, "Supplier Query", {200, 234, 92, 10}, 0, ""},
};
// The rows both editions' option windows end with.
constexpr ControlDecl kCommonControls[] = {
    {139,
     "OCCINQUIRETRANWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 206, 32, 26},
     0,
     "Transaction Query",
     "Transaction Query"},
    {119, "ODCLABEL119", &uic::TBFIXEDTEXT, ControlKind::Text, "Transaction Query", {296, 234, 92, 10}, 0, ""},
    {141,
     "OCCDISPSCHEDULER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Scheduler",
     {400, 30, 70, 20},
     0,
     "Scheduler",
     "Task Scheduler"},
    {142,
     "OCCDISPCALCULATOR",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Calculator",
     {400, 56, 70, 20},
     0,
     "Calculator",
     "ALT+F1 -> Calculator"},
    {143,
     "OCCDISPNOTEPAD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Filer",
     {400, 82, 70, 20},
     0,
     "Filer",
     "Filer for editing text files"},
    {144,
     "OCCSTRUCTUREVERIFY",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Check Data",
     {400, 108, 70, 20},
     0,
     "Check Data",
     "Check Databases"},
    {145,
     "OCCDAILYBACKUP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Data Backup",
     {400, 134, 70, 20},
     0,
     "Data Backup",
     "Data Backup"},
    {146,
     "OCCRESTOREDATA",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Restore Data",
     {400, 160, 70, 20},
     0,
     "Restore Data",
     "Restore Data"},
    {147, "OCCHELPINDEX", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Help", {400, 186, 70, 20}, 0, "Help", "Help"},
    {148, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {400, 212, 70, 20}, 0, "Exit", "Exit"},
};
// The own rows come first and the common ones after them. Together the ids run without a gap:
// labels 100 to 119, picture buttons 120 to 139, the company button 140 and the utility column 141
// to 148. MENUITEMENABLEALL depends on these ranges.
constexpr auto kControls = joined_controls(kOwnControls, kCommonControls);
// The name is that of the declaration; the title "MENU" is set again in POSTINIT. The size must
// hold the utility column, whose buttons end at 400 + 70 = 470 of the 479 units.
constexpr WindowDecl kWindow{"MainOptionWindow", {0, 0, 479, 255}, "MENU", {"MS Shell Dlg", 8}, kControls};

// The picture of each picture button, by its member.
constexpr Picture kPictures[] = {
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCSYSCONSTINVBROWSER, &names::ui_core::cls::BMPSALESINVOICE},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCPKHDRBROWSER, &names::ui_core::cls::BMPPURCHASEINVOICE},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCCRDRNOTEBROWSER, &names::ui_core::cls::BMPJOURNALVOUCHER},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCREPLNOTEBROWSER, &names::ui_core::cls::BMPVAT},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCPURCHASEBROWSER, &names::ui_core::cls::BMPDAILYSALES},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCCHLNHDRBROWSER, &names::ui_core::cls::BMPORDERSUPPLIER},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCRETURNTOSUPBROWSER, &names::ui_core::cls::BMPITEMS},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCORDERFORMBROWSER, &names::ui_core::cls::BMPPROFIT},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCCMLIST, &names::ui_core::cls::BMPDAILYSALESNSTK},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCDLYREP, &names::ui_core::cls::BMPSUPPLIER},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCSALESTKST, &names::ui_core::cls::BMPDAILYSALESNSTK},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCDIRIVOZI, &names::ui_core::cls::BMPTAX},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCRCHDRBROWSER, &names::ui_core::cls::BMPEXPENCES},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCVOUCHERBROWSERWD, &names::ui_core::cls::BMPPAYMENTS},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCVOUCHERBROWSERJV, &names::ui_core::cls::BMPPRODUCT},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCACSTGRID, &names::ui_core::cls::BMPACCOUNTSTMT},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCPRODUCTQUERYWINDOW, &names::ui_core::cls::BMPPRODQRY},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCCUSTOMERQUERYWINDOW, &names::ui_core::cls::BMPSUPPQRY},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCSUPPLIERQUERYWINDOW, &names::ui_core::cls::BMPSUPPQRY},
    {&names::ui::MAINOPTIONWINDOW::Ctl::OCCINQUIRETRANWINDOW, &names::ui_core::cls::BMPTRANQRY},
};
// The help context of each of its own buttons, by its member.
constexpr const char* kHelp[][2] = {
    {"OCCCHANGECOMPANY", "Change Company"},
    {"OCCSYSCONSTINVBROWSER", "Sales Invoice"},
    {"OCCPKHDRBROWSER", "Sales Challan"},
    {"OCCCRDRNOTEBROWSER", "Credit/Debit Note"},
    {"OCCREPLNOTEBROWSER", "Replace Note"},
    {"OCCPURCHASEBROWSER", "Purchase Invoice"},
    {"OCCCHLNHDRBROWSER", "Purchase Challan"},
    {"OCCRETURNTOSUPBROWSER", "Return To Supplier"},
    {"OCCORDERFORMBROWSER", "Order To Supplier"},
    {"OCCCMLIST", "CheckList"},
    {"OCCDLYREP", "Daily Report"},
    {"OCCSALESTKST", "Sales and Stock Statement"},
    {"OCCDIRIVOZI", "DirIvozi"},
    {"OCCRCHDRBROWSER", "Receipt Entry"},
    {"OCCVOUCHERBROWSERWD", "Voucher Entry"},
    {"OCCVOUCHERBROWSERJV", "Voucher Entry"},
    {"OCCACSTGRID", "Account Statement"},
    {"OCCPRODUCTQUERYWINDOW", "Product Query"},
    {"OCCCUSTOMERQUERYWINDOW", "Customer Query"},
    {"OCCSUPPLIERQUERYWINDOW", "Supplier Query"},
};
// The help context of each of the common buttons, the same in both windows.
constexpr const char* kCommonHelp[][2] = {
    {"OCCINQUIRETRANWINDOW", "Inquire Transaction"},
    {"OCCDISPSCHEDULER", "Scheduler"},
    {"OCCDISPCALCULATOR", "Calculator"},
    {"OCCDISPNOTEPAD", "Filer"},
    {"OCCSTRUCTUREVERIFY", "Structure Verify"},
    {"OCCDAILYBACKUP", "Daily Backup"},
    {"OCCRESTOREDATA", "Restore Backup"},
    {"OCCHELPINDEX", "HelpOnHelp"},
    {"OCCPBEXIT", "exit"},
};

}  // namespace MAINOPTIONWINDOW_decl

namespace CMAINOPTIONWINDOW_decl {

using gui::ControlKind;

// Company button, then the picture buttons each followed by its label, then
// the utility column. Units are dialog units of the 479 x 255 layout.
constexpr ControlDecl kOwnControls[] = {
    {140,
     "OCCCHANGECOMPANY",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Company Info",
     {8, 6, 380, 18},
     0,
     "Company Info",
     "Change Company Information"},
    {120,
     "OCCQZSALESINVOICEBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 30, 32, 26},
     0,
     "Enter Sales Invoice",
     "Enter Sales Invoice"},
    {108, "ODCLABEL108", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Sales Invoice", {8, 58, 92, 10}, 0, ""},
    {121,
     "OCCQZPURCHASEINVOICEBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 30, 32, 26},
     0,
     "Enter Purchase Invoice",
     "Enter Purchase Invoice"},
    {103, "ODCLABEL103", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Purchase Invoice", {104, 58, 92, 10}, 0, ""},
    {122,
     "OCCPRODUCTNAMEBROWSERDIRECTADD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 30, 32, 26},
     0,
     "Add Products",
     "Add Products"},
    {102, "ODCLABEL102", &uic::TBFIXEDTEXT, ControlKind::Text, "Add Products", {200, 58, 92, 10}, 0, ""},
    {123,
     "OCCVATCALCULATIONREP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 30, 32, 26},
     0,
     "Vat Calculations",
     "Vat Calculations"},
    {106, "ODCLABEL106", &uic::TBFIXEDTEXT, ControlKind::Text, "Vat Calculations", {296, 58, 92, 10}, 0, ""},
    {124,
     "OCCCHECKLISTWIN",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 74, 32, 26},
     0,
     "Daily Sales Report",
     "Daily Sales Report"},
    {101, "ODCLABEL101", &uic::TBFIXEDTEXT, ControlKind::Text, "Daily Sales Report", {8, 102, 92, 10}, 0, ""},
    {125,
     "OCCORDERBOOKBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 74, 32, 26},
     0,
     "Order to Supplier",
     "Order to Supplier"},
    {100, "ODCLABEL100", &uic::TBFIXEDTEXT, ControlKind::Text, "Order to Supplier", {104, 102, 92, 10}, 0, ""},
    {126,
     "OCCOPENINGSTOCKBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 74, 32, 26},
     0,
     "Opening Stock",
     "Opening Stock"},
    {104,
     "ODCLABEL104",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Opening Stock For VAT Credit",
     {200, 102, 92, 10},
     0,
     ""},
    {127,
     "OCCINVOICEPROFITREPOWIN_PROFITANALYSIS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 74, 32, 26},
     0,
     "Profit Calculations",
     "Profit Calculations"},
    {116, "ODCLABEL116", &uic::TBFIXEDTEXT, ControlKind::Text, "Profit Calculations", {296, 102, 92, 10}, 0, ""},
    {128,
     "OCCSALESTATSUMMARYWIN",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 118, 32, 26},
     0,
     "Daily Sales & Stock Summary",
     "Daily Sales & Stock Summary"},
    {105, "ODCLABEL105", &uic::TBFIXEDTEXT, ControlKind::Text, "Daily Sales && Stock Summary", {8, 146, 92, 10}, 0, ""},
    {129,
     "OCCSUPPLIERBROWSERDIRECTADD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 118, 32, 26},
     0,
     "Add Suppliers",
     "Add Suppliers"},
    {107, "ODCLABEL107", &uic::TBFIXEDTEXT, ControlKind::Text, "Add Suppliers", {104, 146, 92, 10}, 0, ""},
    {130,
     "OCCEXPIRYREPOWIN_COMPPDWISE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 118, 32, 26},
     0,
     "Expired Items",
     "Expired Items"},
    {109, "ODCLABEL109", &uic::TBFIXEDTEXT, ControlKind::Text, "Expired  Items", {200, 146, 92, 10}, 0, ""},
    {131,
     "OCCSALESTAXRETURNREP",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 118, 32, 26},
     0,
     "Sales Tax Returns",
     "Sales Tax Returns"},
    {112, "ODCLABEL112", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Tax Returns", {296, 146, 92, 10}, 0, ""},
    {132,
     "OCCRCHDRBROWSER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 162, 32, 26},
     0,
     "Enter Receipts",
     "Enter Receipts"},
    {110, "ODCLABEL110", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Receipts", {8, 190, 92, 10}, 0, ""},
    {133,
     "OCCVOUCHERBROWSERPY",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 162, 32, 26},
     0,
     "Enter Payments",
     "Enter Payments"},
    {111, "ODCLABEL111", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Payments", {104, 190, 92, 10}, 0, ""},
    {134,
     "OCCVOUCHERBROWSERJV",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 162, 32, 26},
     0,
     "Journal Vouchers",
     "Journal Vouchers"},
    {113, "ODCLABEL113", &uic::TBFIXEDTEXT, ControlKind::Text, "Journal Vouchers", {200, 190, 92, 10}, 0, ""},
    {135,
     "OCCACSTGRID",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {326, 162, 32, 26},
     0,
     "Account Statement",
     "Account Statement"},
    {114, "ODCLABEL114", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Statement", {296, 190, 92, 10}, 0, ""},
    {136,
     "OCCPATIENTQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {38, 206, 32, 26},
     0,
     "Patient Query",
     "Patient Query"},
    {115, "ODCLABEL115", &uic::TBFIXEDTEXT, ControlKind::Text, "Patient Query", {8, 234, 92, 10}, 0, ""},
    {137,
     "OCCSUPQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {134, 206, 32, 26},
     0,
     "Supplier Query",
     "Supplier Query"},
    {117, "ODCLABEL117", &uic::TBFIXEDTEXT, ControlKind::Text, "Supplier Query", {104, 234, 92, 10}, 0, ""},
    {138,
     "OCCCPRODUCTQUERYWINDOW",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {230, 206, 32, 26},
     0,
     "Product Query",
     "Product Query"},
    {118, "ODCLABEL118", &uic::TBFIXEDTEXT, ControlKind::Text, "Product Query", {200, 234, 92, 10}, 0, ""},
};
// The common rows are the other edition's own array, not a copy, so changing one of them changes
// both menus. The own rows must therefore leave ids 119, 139 and 141 to 148 free.
constexpr auto kControls = joined_controls(kOwnControls, MAINOPTIONWINDOW_decl::kCommonControls);
// Size and title equal the first edition's, because the shared rows are placed by fixed
// coordinates that have to fit both layouts.
constexpr WindowDecl kWindow{"CMainOptionWindow", {0, 0, 479, 255}, "MENU", {"MS Shell Dlg", 8}, kControls};

// The picture of each picture button, by its member.
constexpr Picture kPictures[] = {
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCQZSALESINVOICEBROWSER, &names::ui_core::cls::BMPSALESINVOICE},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCQZPURCHASEINVOICEBROWSER, &names::ui_core::cls::BMPPURCHASEINVOICE},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCPRODUCTNAMEBROWSERDIRECTADD, &names::ui_core::cls::BMPPRODUCT},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCVATCALCULATIONREP, &names::ui_core::cls::BMPVAT},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCCHECKLISTWIN, &names::ui_core::cls::BMPDAILYSALES},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCORDERBOOKBROWSER, &names::ui_core::cls::BMPORDERSUPPLIER},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCOPENINGSTOCKBROWSER, &names::ui_core::cls::BMPITEMS},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCINVOICEPROFITREPOWIN_PROFITANALYSIS, &names::ui_core::cls::BMPPROFIT},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCSALESTATSUMMARYWIN, &names::ui_core::cls::BMPDAILYSALESNSTK},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCSUPPLIERBROWSERDIRECTADD, &names::ui_core::cls::BMPSUPPLIER},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCEXPIRYREPOWIN_COMPPDWISE, &names::ui_core::cls::BMPWASTE},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCSALESTAXRETURNREP, &names::ui_core::cls::BMPTAX},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCRCHDRBROWSER, &names::ui_core::cls::BMPEXPENCES},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCVOUCHERBROWSERPY, &names::ui_core::cls::BMPPAYMENTS},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCVOUCHERBROWSERJV, &names::ui_core::cls::BMPJOURNALVOUCHER},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCACSTGRID, &names::ui_core::cls::BMPACCOUNTSTMT},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCPATIENTQUERYWINDOW, &names::ui_core::cls::BMPPATIENT},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCSUPQUERYWINDOW, &names::ui_core::cls::BMPSUPPQRY},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCCPRODUCTQUERYWINDOW, &names::ui_core::cls::BMPPRODQRY},
    {&names::ui::CMAINOPTIONWINDOW::Ctl::OCCINQUIRETRANWINDOW, &names::ui_core::cls::BMPTRANQRY},
};
// The help context of each of its own buttons, by its member.
constexpr const char* kHelp[][2] = {
    {"OCCCHANGECOMPANY", "Change Company"},
    {"OCCQZSALESINVOICEBROWSER", "Sales Invoice"},
    {"OCCQZPURCHASEINVOICEBROWSER", "Purchase Invoice"},
    {"OCCPRODUCTNAMEBROWSERDIRECTADD", "Product List"},
    {"OCCVATCALCULATIONREP", "Vat Calculation"},
    {"OCCCHECKLISTWIN", "Daily Sales Report"},
    {"OCCORDERBOOKBROWSER", "Purchase Order Book"},
    {"OCCOPENINGSTOCKBROWSER", "Opening Stock For VAT Credit"},
    {"OCCINVOICEPROFITREPOWIN_PROFITANALYSIS", "Profit Analysis"},
    {"OCCSALESTATSUMMARYWIN", "Sales & Stock Statement"},
    {"OCCSUPPLIERBROWSERDIRECTADD", "Supplier Master"},
    {"OCCEXPIRYREPOWIN_COMPPDWISE", "Company Product wise Expiry Detail"},
    {"OCCSALESTAXRETURNREP", "Sales Tax Return"},
    {"OCCRCHDRBROWSER", "Receipt Entry"},
    {"OCCVOUCHERBROWSERPY", "Voucher Entry"},
    {"OCCVOUCHERBROWSERJV", "Voucher Entry"},
    {"OCCACSTGRID", "Account Statement"},
    {"OCCPATIENTQUERYWINDOW", "Patient Query"},
    {"OCCSUPQUERYWINDOW", "Supplier Query"},
    {"OCCCPRODUCTQUERYWINDOW", "Product Query"},
};

}  // namespace CMAINOPTIONWINDOW_decl
namespace panels {

// Pointers to two variables kept by the caller, in which POSTINIT stores the panel: index 0 for
// the first edition, 1 for the second. They stay null until set_panel_slots runs, and a null slot
// is simply skipped.
rt::Value* g_slots[2] = {nullptr, nullptr};

// Finds the text for a member in a two-column table, whose length the compiler takes from the
// array itself. Comparing through std::string compares the characters, not the addresses:
// "OCCDLYREP" in kHelp gives "Daily Report".
template <size_t N>
const char* lookup(const char* const (&table)[N][2], const std::string& member) {
    for (const auto& row : table)
        if (member == row[0]) return row[1];
    // Null means the member is not in this table. POSTINIT relies on it to go on to the common
    // table, so an empty string would not do instead.
    return nullptr;
}

// Gives the bitmap class of a button, or null for a control without a row, such as the labels, the
// company button and the utility column. The result points at the symbol that the name function
// refers to, so nothing has to be freed.
template <size_t N>
const rt::Symbol* picture_of(const Picture (&table)[N], const rt::Symbol& member) {
    for (const Picture& row : table)
        if (row.member() == member) return &row.cls();
    return nullptr;
}

// The loops over controls all take their table from here. The flag must match the class whose INIT
// laid out the window, or they would ask for members that this window does not have.
const WindowDecl& decl_of(bool qx) { return qx ? CMAINOPTIONWINDOW_decl::kWindow : MAINOPTIONWINDOW_decl::kWindow; }

// The company's name as a button caption: an "&" shows as typed.
std::string shown_name(const std::string& name) {
    std::string out;
    // Blanks at both ends go first, so a padded name does not sit off centre in the button.
    for (char c : rt::alltrim(name)) {
        out += c;
        // In a Windows caption a single "&" underlines the next letter and is not shown itself;
        // doubled, it appears once. "A & B" becomes "A && B" and is seen as "A & B".
        if (c == '&') out += '&';
    }
    return out;
}

}  // namespace panels

using namespace panels;

// Keeps the addresses only, so both variables must outlive the panels. A call after a panel's
// POSTINIT does not enter that panel any more.
void set_panel_slots(rt::Value* first, rt::Value* second) {
    g_slots[0] = first;
    g_slots[1] = second;
}

// Creates the controls from the first edition's table; the finishing touches wait for POSTINIT,
// when they can be found by name.
rt::Value MAINOPTIONWINDOW::INIT(rt::Args a) {
    begin(MAINOPTIONWINDOW_decl::kWindow, a);
    finish(MAINOPTIONWINDOW_decl::kWindow, a);
    return rt::Value();
}

// Repeats the steps with its own table instead of calling the base INIT, which would lay out the
// first edition's buttons.
rt::Value CMAINOPTIONWINDOW::INIT(rt::Args a) {
    begin(CMAINOPTIONWINDOW_decl::kWindow, a);
    finish(CMAINOPTIONWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value MAINOPTIONWINDOW::POSTINIT(rt::Args a) {
    // The base class goes first, and its result is what the caller gets at the end, whatever the
    // steps between return.
    rt::Value r = TBDATAWINDOW::POSTINIT(a);
    const bool qx = second_edition();
    set_caption("MENU");
    // The hyperlabel is named after the class of the edition in use, so that the two panels can be
    // told apart although both are captioned "MENU".
    rt::Value hl = gui::make_hyperlabel(
        qx ? names::ui_picklists::cls::CMAINOPTIONWINDOW() : names::ui_picklists::cls::MAINOPTIONWINDOW(), "MENU");
    rt::assign(hl, names::HYPERLABEL::Msg::HELPCONTEXT(), rt::Value("Main Option Window"));
    set_hyperlabel(hl);
    // The buttons' help contexts and tooltips (their descriptions).
    for (const ControlDecl& c : decl_of(qx).controls) {
        // A prefix test: rfind from position 0 gives 0 only if the member begins with "OCC". The
        // labels begin with "ODC" and need neither help nor tooltip.
        if (std::string(c.member).rfind("OCC", 0) != 0) continue;
        rt::Value b = ui::control(*this, rt::Symbol(c.member));
        const char* help =
            qx ? lookup(CMAINOPTIONWINDOW_decl::kHelp, c.member) : lookup(MAINOPTIONWINDOW_decl::kHelp, c.member);
        // The edition's own table has the first say; the common one is asked only when that has no
        // row, as for OCCDISPSCHEDULER or OCCPBEXIT.
        if (!help) help = lookup(MAINOPTIONWINDOW_decl::kCommonHelp, c.member);
        // A button without a hyperlabel has nowhere to keep a help context, hence the is_object
        // test; it can still get its tooltip below.
        rt::Value bhl = get_if(b, gui::msg::HYPERLABEL());
        if (help && bhl.is_object()) rt::assign(bhl, names::HYPERLABEL::Msg::HELPCONTEXT(), rt::Value(help));
        // The tooltip is the last column of the control's row, so it can say more than the
        // caption: the Calculator button shows "ALT+F1 -> Calculator".
        if (c.description) set_if(b, gui::msg::TOOLTIPTEXT(), rt::Value(c.description));
    }
    // Stores the panel in the variable handed over for its edition; from then on code that holds
    // that variable can reach it.
    if (rt::Value* slot = g_slots[qx ? 1 : 0]) *slot = rt::Value(this);
    rt::Value menu = GETMAINMENU();
    // The menu goes to the owner, the main window, and not to the panel. If GETMAINMENU gives no
    // object, the owner keeps the menu it has.
    if (menu.is_object()) set_if(owner(), gui::msg::MENU(), menu);
    if (qx) {
        // When expiry dates are not in use, the expired-items button and its label are disabled
        // but stay in place, so the grid of buttons keeps its shape.
        if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY())) {
            send_if(ui::control(*this, names::ui::CMAINOPTIONWINDOW::Ctl::OCCEXPIRYREPOWIN_COMPPDWISE()),
                    gui::msg::DISABLE());
            // The name constant is taken from the first edition, but the member is found by name
            // in this window, where ODCLABEL109 is the label under the expired-items button.
            send_if(ui::control(*this, names::ui::MAINOPTIONWINDOW::Ctl::ODCLABEL109()), gui::msg::DISABLE());
        }
        // Replaces the declared "Patient Query" by the prompt from the settings: "Client  " would
        // give "Client Query". The prompt is trimmed first, or its padding would stand between the
        // two words. In the first edition this label belongs to the customer query, so the step
        // must stay inside the test for the second.
        rt::assign(ui::control(*this, names::ui::MAINOPTIONWINDOW::Ctl::ODCLABEL115()), gui::msg::CAPTION(),
                   rt::Value(rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT())) + " Query"));
    }
    // Both editions have this button under the same member. A company object without a name falls
    // back to an empty text, and the name passes through shown_name so that an "&" in it survives.
    rt::assign(ui::control(*this, names::ui::MAINOPTIONWINDOW::Ctl::OCCCHANGECOMPANY()), gui::msg::CAPTION(),
               rt::Value(shown_name(
                   rt::string_or_text(get_if(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME(), rt::Value(""))))));
    // Pictures are set last, when the buttons already have their texts.
    ADDIMAGES({});
    return r;
}

// Walks the controls, not the picture table, so each picture is set on a control of the window in
// use. Two buttons may share a bitmap class, as OCCCMLIST and OCCSALESTKST do; each gets an object
// of its own.
rt::Value MAINOPTIONWINDOW::ADDIMAGES(rt::Args) {
    const bool qx = second_edition();
    for (const ControlDecl& c : decl_of(qx).controls) {
        const rt::Symbol member(c.member);
        const rt::Symbol* pic = qx ? picture_of(CMAINOPTIONWINDOW_decl::kPictures, member)
                                   : picture_of(MAINOPTIONWINDOW_decl::kPictures, member);
        // Controls without a picture, and pictures whose class is not registered, are passed over.
        // Such a button stays blank but still has its label below it.
        if (!pic || !rt::is_class(*pic)) continue;
        // Creation can also come back empty; the button is then left as it was and the loop goes
        // on with the next.
        if (rt::Ref<rt::Object> bmp = rt::try_create(*pic))
            set_if(ui::control(*this, member), ::names::gui::BUTTON::Msg::IMAGE(), rt::Value(bmp));
    }
    return rt::Value(true);
}

// Enables the picture buttons alone, recognised by id: 120 to 139 are the twenty of either
// edition. Labels lie below that range, and the company button and the utility column above it. A
// new picture button with an id outside the range would be missed.
rt::Value MAINOPTIONWINDOW::MENUITEMENABLEALL(rt::Args) {
    for (const ControlDecl& c : decl_of(second_edition()).controls)
        if (c.id >= 120 && c.id <= 139) send_if(ui::control(*this, rt::Symbol(c.member)), gui::msg::ENABLE());
    return rt::Value(true);
}

bool MAINOPTIONWINDOW::minimised() const { return show_state() == gui::kShowMinimized; }

// Goes through this class's own SHOW and so centres the panel again as well as giving it its
// normal size.
void MAINOPTIONWINDOW::restore() { SHOW({rt::Value(static_cast<int>(gui::kShowNormal))}); }

rt::Value MAINOPTIONWINDOW::SHOW(rt::Args a) {
    // Placed before the base class shows the window, so that it does not appear elsewhere first
    // and then jump. It runs at each SHOW, also the minimising one from command(), so a panel the
    // user has moved does not keep that place.
    SHOWINCENTER({});
    return TBDATAWINDOW::SHOW(a);
}

rt::Value MAINOPTIONWINDOW::ACTIVATE(gui::EVENT* e) {
    rt::Value r = TBDATAWINDOW::ACTIVATE(e);
    // A minimised panel comes back when it is activated, for instance after the window it gave way
    // to has closed. With HIDEMENUWINDOW set it remains minimised.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::HIDEMENUWINDOW()) && minimised()) restore();
    return r;
}

rt::Value MAINOPTIONWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Escape counts only by itself. With Ctrl or Alt it belongs to Windows, which uses those keys
    // for the Start menu and for changing windows, and a release seen here must not ask the user
    // to quit.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) &&
        !m.key_down(gui::VK_CONTROL)) {
        PBEXIT();
        // Returns without calling the base class, because the answer to the question may have
        // destroyed this window.
        return rt::Value(0);
    }
    return TBDATAWINDOW::KEYUP(e);
}

bool MAINOPTIONWINDOW::PBEXIT() {
    // Holds a reference for the length of the method. DESTROY below could otherwise release the
    // last one while the code is still running in this object.
    rt::Ref<MAINOPTIONWINDOW> keep(this);
    // The question belongs to this panel, so a minimised one is brought back before the box
    // appears over it.
    if (minimised()) restore();
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBYESNOBOX(),
                                         {rt::Value(this), rt::Value(caption()), rt::Value("Quit"), rt::Value(1)});
    if (rt::is_true(rt::send(*box, gui::msg::SHOW()))) {
        // The owner is fetched before DESTROY, as the two messages after it need the main window
        // and a destroyed panel can no longer be relied on to name it.
        rt::Value main = owner();
        DESTROY({});
        // The children are closed first and the main window is ended afterwards, so they get their
        // closing while their parent still exists.
        send_if(main, ::names::gui::SHELLWINDOW::Msg::CLOSEALLCHILDREN());
        send_if(main, gui::msg::ENDWINDOW());
    }
    // False is returned whether the user agreed or not; callers cannot read the answer from it.
    // They have to ask alive() instead, as command() does.
    return false;
}

rt::Value MAINOPTIONWINDOW::QUERYCLOSE(gui::EVENT* e) {
    // The close box never closes the panel by itself: the quit question does.
    const rt::Value agreed = TBDATAWINDOW::QUERYCLOSE(e);
    // An empty answer from the base class counts as consent. Only an explicit refusal keeps the
    // question from being asked.
    if (truthy(agreed) || agreed.is_nil()) PBEXIT();
    // Refuses the close in each case. If the user agreed, PBEXIT has already destroyed the panel
    // itself, and agreeing here too would close it a second time.
    return rt::Value(false);
}

// A direct request to end the window meets the same question as the close box, and likewise
// reports false.
rt::Value MAINOPTIONWINDOW::ENDWINDOW(rt::Args) {
    PBEXIT();
    return rt::Value(false);
}

// Leaves the work to the main window, which gets the two messages in this order: the check of the
// files first, then the building of indexes. The panel is then put back to its normal size.
rt::Value MAINOPTIONWINDOW::STRUCTUREVERIFY(rt::Args) {
    rt::Value main = owner();
    send_if(main, names::ui_picklists::msg::CHECKDBFFORVARIFY());
    send_if(main, names::ui_picklists::msg::CREATENTX(), {rt::Value(true), rt::Value(false)});
    restore();
    return rt::Value(this);
}

namespace {

// The windows shown now: the top-level ones and the main window's children.
std::vector<gui::Handle> shown_windows(gui::Element* main) {
    // Handles are collected, not pointers, so a list made before a command can still be compared
    // after it, even if some of those windows have been deleted meanwhile.
    std::vector<gui::Handle> out;
    auto take = [&out](gui::WINDOW* w) {
        // Hidden windows do not count. One that existed before but was hidden will therefore look
        // newly opened once a command shows it.
        if (w && w->alive() && w->visible()) out.push_back(w->handle());
    };
    for (gui::WINDOW* w : gui::model().top_windows()) take(w);
    // The main window may be null or something other than a shell window; the cast is then null
    // and the top-level windows alone are taken.
    if (auto* frame = dynamic_cast<gui::SHELLWINDOW*>(main))
        for (gui::WINDOW* w : frame->children_windows()) take(w);
    return out;
}

}  // namespace

bool MAINOPTIONWINDOW::command(rt::Symbol name) {
    // The command may destroy this panel. The reference keeps the object valid for the alive()
    // checks that follow.
    rt::Ref<MAINOPTIONWINDOW> keep(this);
    // Exit and Destroy go straight to their methods, without the minimising.
    if (name.is_null() || name == names::ui::MAINOPTIONWINDOW::Msg::PBEXIT() || name == gui::msg::DESTROY())
        return gui::run_command(*this, name);
    // The panel gives way (minimised) to the window its command opens, and
    // only to one: a command whose window is not part of this edition, or
    // one that only asked something, leaves the panel as it was.
    rt::Value main = owner();
    // An owner that is no object gives a null frame, which shown_windows accepts.
    gui::Element* frame = dynamic_cast<gui::Element*>(main.is_object() ? main.object_value() : nullptr);
    // Must be taken before the command runs, since a window is recognised as new by its absence
    // from this list.
    const std::vector<gui::Handle> before = shown_windows(frame);
    bool done = gui::run_command(*this, name);
    // If the panel has no such method, the main window is offered the command by its name as text
    // and may still take it. The offer is not made when the command has destroyed the panel.
    if (!done && alive() && has_method(main, names::ui_picklists::msg::SENDNOMETHODEVENT()))
        done = truthy(rt::send(main, names::ui_picklists::msg::SENDNOMETHODEVENT(), {rt::Value(name.name())}));
    // A destroyed panel can neither be minimised nor own a message box, so nothing below may run
    // for it.
    if (!alive()) return done;
    bool opened = false;
    // A window counts as opened if its handle was not in the earlier list and is not the panel's
    // own. With 10 and 11 before and 10, 11 and 12 after, 12 is new; if 11 was merely closed,
    // nothing is.
    for (gui::Handle h : shown_windows(frame))
        opened = opened || (h != handle() && std::find(before.begin(), before.end(), h) == before.end());
    // The panel gives way even if the command reported failure, as long as a window did open. One
    // that is already minimised is not shown again.
    if (opened && !minimised()) SHOW({rt::Value(static_cast<int>(gui::kShowMinimized))});
    if (!done) {
        // Null when the command did not come from a button of this panel, for instance from a
        // menu; the message then speaks of "This command".
        gui::CONTROL* button = control(name);
        // A picture button is named by its label (its hyperlabel's caption).
        std::string what;
        std::string shown = button ? button->caption() : std::string();
        // Picture buttons are declared with an empty caption, so the hyperlabel is the place where
        // their readable name stands.
        if (button && rt::alltrim(shown).empty()) shown = gui::label_parts(button->hyperlabel()).caption;
        for (char c : shown)
            if (c != '&') what += c;
        // Tells the user why nothing happened. The Scheduler button, for example, gives:
        // "Scheduler" is not part of this edition of the program.
        core::ui().info_box(rt::Value(this), "Information",
                            (what.empty() ? std::string("This command") : "\"" + rt::alltrim(what) + "\"") +
                                " is not part of this edition of the program.");
    }
    return done;
}

// An event that does not come from a control leaves the name null. command() hands such a name
// straight to run_command, without the snapshot and the minimising.
rt::Value MAINOPTIONWINDOW::COMMANDFROMEVENT(gui::EVENT* e) {
    rt::Symbol name;
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e)) name = c->NAMESYM();
    return rt::Value(command(name));
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& MAINOPTIONWINDOW::static_class() {
    using W = MAINOPTIONWINDOW;
    // Built once, on the first call. Naming TBDATAWINDOW::static_class() as the base registers
    // that class before this one. The four handlers listed take an event pointer and not an
    // argument list, so each is wrapped by on_event to be called by name; the last is registered
    // with two leading underscores.
    static const rt::Class& c =
        window_class<W>("MAINOPTIONWINDOW", TBDATAWINDOW::static_class(), MAINOPTIONWINDOW_decl::kWindow)
            .declared()
            .method("ACTIVATE", on_event(&W::ACTIVATE))
            .method("KEYUP", on_event(&W::KEYUP))
            .method("QUERYCLOSE", on_event(&W::QUERYCLOSE))
            .method("__COMMANDFROMEVENT", on_event(&W::COMMANDFROMEVENT))
            .build();
    return c;
}

const rt::Class& CMAINOPTIONWINDOW::static_class() {
    // Adds no handlers: activation, keys, closing and commands are inherited from
    // MAINOPTIONWINDOW, whose registration this call brings about first. What differs is the
    // declaration and the INIT that uses it. The string must stay equal to the one in names.cls.h,
    // by which the class is named elsewhere.
    static const rt::Class& c = window_class<CMAINOPTIONWINDOW>("CMAINOPTIONWINDOW", MAINOPTIONWINDOW::static_class(),
                                                                CMAINOPTIONWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
