// The second edition's "Sales" page: invoice series and rounding, item and
// batch selection, posting of invoices, billing rates, edit rights during
// entry, discounted bills and the transfer-out settings.
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTSALESTAB_decl {
using gui::ControlKind;
// The table is a three-column grid. Columns start at x 6, 206 and 406, and rows are 13 units
// apart, from y 6 to y 240. A captioned field sits 106 units right of its caption and one unit
// higher: the caption at {206, 7} belongs to the combo at {312, 6}. Input controls are numbered
// from 100 and captions from 400. Captions with an empty name cannot be reached through ctl, so a
// caption that has to be hidden with its field carries a name and the TBFIXEDTEXT class. Some
// captions repeat, such as "Invoice Posting :", so tell controls apart by name.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMFIXEDLENGTH",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Fixed Length",
     {6, 6, 194, 10},
     0,
     "Fixed Length"},
    {400, "", nullptr, ControlKind::Text, "Sales Rate Calculation basis", {206, 7, 104, 10}},
    {101,
     "ODCMSALRTBASIS",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {312, 6, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Sales Rate Calculation basis"},
    {102,
     "ODCMROUNDOFF",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Round Invoice Amount",
     {406, 6, 194, 10},
     0,
     "Round Invoice Amount"},
    {401, "", nullptr, ControlKind::Text, "R/o Date :", {6, 20, 104, 10}},
    {103, "ODCMRNDEFFDATE", &uic::TBDATESLE, ControlKind::Edit, "", {112, 19, 80, 12}, 0, "R/o Date :"},
    {402, "", nullptr, ControlKind::Text, "Initial Sales Series", {206, 20, 104, 10}},
    {104,
     "ODCMSSTARTINVSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 19, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Initial Sales Series"},
    {403, "", nullptr, ControlKind::Text, "Initial Sales Ret.Series", {406, 20, 104, 10}},
    {105,
     "ODCMSSTARTINVSRR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 19, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Initial Sales Ret.Series"},
    {106,
     "ODCMITEMBYBHNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Item Selection by Batch ",
     {6, 32, 194, 10},
     0,
     "Item Selection by Batch "},
    {404, "", nullptr, ControlKind::Text, "Do Not Post Series in A/c :", {206, 33, 104, 10}},
    {107,
     "ODCMSECRETESR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 32, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Do Not Post Series in A/c :"},
    {108,
     "ODCMBHSELECTION",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Batch Selection",
     {406, 32, 194, 10},
     0,
     "Batch Selection"},
    {405, "", nullptr, ControlKind::Text, "Hide Series (For data entry user)", {6, 46, 104, 10}},
    {109,
     "ODCMHIDDENSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 45, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Hide Series (For data entry user)"},
    {110,
     "ODCMNEGQTYBATCH",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Negative Qty. Batches ",
     {206, 45, 194, 10},
     0,
     "Show Negative Qty. Batches "},
    {111,
     "ODCMDIRECTPTLIST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Patients From Master only",
     {406, 45, 194, 10},
     0,
     "Allow Patients From Master only"},
    {406, "", nullptr, ControlKind::Text, "Invoice Posting :", {6, 59, 104, 10}},
    {113,
     "ODCMPOSTBILLBYBILL",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {112, 58, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Invoice Posting :"},
    {114,
     "ODCMUSECASHREGNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Reg. No. For Cash Bill",
     {206, 58, 194, 10},
     0,
     "Use Reg. No. For Cash Bill"},
    {407, "", nullptr, ControlKind::Text, "Billing Rate", {406, 59, 104, 10}},
    {115,
     "ODCMBILLRT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {512, 58, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {116,
     "ODCMFOCUSONOK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Focus On Ok Button",
     {6, 71, 194, 10},
     0,
     "Focus On Ok Button"},
    {117,
     "ODCMDOCTORBYCD",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Doctor selection by code",
     {206, 71, 194, 10},
     0,
     "Doctor selection by code"},
    {118,
     "ODCMPOSTDTLDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Post Product Disc. in a/c",
     {406, 71, 194, 10},
     0,
     "Post Product Disc. in a/c"},
    {119,
     "ODCMCOMPOSITION",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Sales as Composition Retailer",
     {6, 84, 194, 10},
     0,
     "Sales as Composition Retailer"},
    {120,
     "ODCMALLOWMODIFY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Current Modify w/o Security ",
     {206, 84, 194, 10},
     0,
     "Allow Current Modify w/o Security "},
    {408, "", nullptr, ControlKind::Text, "Do Not Post Series ", {406, 85, 104, 10}},
    {121,
     "ODCMSECRETEWHSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 84, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Do Not Post Series "},
    {122,
     "ODCMALLOWCANCEL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Cancel w/o Security",
     {6, 97, 194, 10},
     0,
     "Allow Cancel w/o Security"},
    {409, "", nullptr, ControlKind::Text, "Invoice Posting :", {206, 98, 104, 10}},
    {123,
     "ODCMPOSTWHSALE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {312, 97, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Invoice Posting :"},
    {410, "ODCSC_WBILLRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Billing Rate", {406, 98, 104, 10}, 0, "Billing Rate"},
    {124,
     "ODCMWBILLRT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {512, 97, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {125,
     "ODCMSHOWPROFIT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Add Profit Calculation Option",
     {6, 110, 194, 10},
     0,
     "Add Profit Calculation Option"},
    {126,
     "ODCMSHOWMINLVL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Below Min. Level Qty Msg",
     {206, 110, 194, 10},
     0,
     "Show Below Min. Level Qty Msg"},
    {411, "", nullptr, ControlKind::Text, "Keep Challan active for  :", {406, 111, 104, 10}},
    {127,
     "ODCMSALECHLNDAYS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 110, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Keep Challan active for  :"},
    {128,
     "ODCMSTAYSP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Stay Cursor on Sales Person",
     {6, 123, 194, 10},
     0,
     "Stay Cursor on Sales Person"},
    {129,
     "ODCMPRINTINCTAX",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Print Rate Inclusive of Tax",
     {206, 123, 194, 10},
     0,
     "Print Rate Inclusive of Tax"},
    {130,
     "ODCMPRINTINADD",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Ask for Printing in Add Mode",
     {406, 123, 194, 10},
     0,
     "Ask for Printing in Add Mode"},
    {131,
     "ODCMEDITRATE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Change Rates in Sales ",
     {6, 136, 194, 10},
     0,
     "Change Rates in Sales "},
    {132,
     "ODCMLOCKF7",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Lock F7 and F8 Option",
     {206, 136, 194, 10},
     0,
     "Lock F7 and F8 Option"},
    {133,
     "ODCMPRINTDIRECT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Direct Print Counter Sale",
     {406, 136, 194, 10},
     0,
     "Direct Print Counter Sale"},
    {134,
     "ODCMASKCOUNTER",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Ask For Counter Sales When Empty Patient",
     {6, 149, 194, 10},
     0,
     "Ask For Counter Sales When Empty Patient"},
    {135,
     "ODCMEDITINVSR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Invoice Series",
     {206, 149, 194, 10},
     0,
     "Invoice Series"},
    {136, "ODCMEDITADJ", &uic::TBCHECKBOX, ControlKind::CheckBox, "Other Adj.", {406, 149, 194, 10}, 0, "Other Adj."},
    {137,
     "ODCMEDITDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Footer Disc.",
     {6, 162, 194, 10},
     0,
     "Footer Disc."},
    {138,
     "ODCMEDITDTLDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Product Disc.",
     {206, 162, 194, 10},
     0,
     "Product Disc."},
    {139,
     "ODCMEDITCASHRCPT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Cash Rec.",
     {406, 162, 194, 10},
     0,
     "Cash Rec."},
    {140,
     "ODCMEDITCASHADDR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Addr of cash pat.",
     {6, 175, 194, 10},
     0,
     "Addr of cash pat."},
    {412, "ODCSC_TROSR", &uic::TBFIXEDTEXT, ControlKind::Text, "Series", {206, 176, 104, 10}, 0, "Series"},
    {141,
     "ODCMTROSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 175, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {413, "ODCSC_TROTAX", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax", {406, 176, 104, 10}, 0, "Tax"},
    {142, "ODCMTROTAX", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {512, 175, 90, 60}, gui::CBS_DROPDOWNLIST, "Tax"},
    {143, "ODCMPOSTTRO", &uic::TBCHECKBOX, ControlKind::CheckBox, "Post in A/c", {6, 188, 194, 10}, 0, "Post in A/c"},
    {414,
     "ODCSC_TROBILLRT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Billing Rate",
     {206, 189, 104, 10},
     0,
     "Billing Rate"},
    {144,
     "ODCMTROBILLRT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {312, 188, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {415, "ODCSC_TROPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "Prompt", {406, 189, 104, 10}, 0, "Prompt"},
    {145,
     "ODCMTROPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 188, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Prompt"},
    {159,
     "ODCGBTRANSFEROUT",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Transfer Out",
     {6, 201, 194, 10},
     0,
     "Transfer Out"},
    {416, "ODCSC_TROSREXP", &uic::TBFIXEDTEXT, ControlKind::Text, "Series", {206, 202, 104, 10}, 0, "Series"},
    {170,
     "ODCMTROSREXP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 201, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {417, "ODCSC_TROTAXEXP", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax", {406, 202, 104, 10}, 0, "Tax"},
    {172,
     "ODCMTROTAXEXP",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {512, 201, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Tax"},
    {173,
     "ODCMPOSTTROEXP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Post in A/c",
     {6, 214, 194, 10},
     0,
     "Post in A/c"},
    {418,
     "ODCSC_TROBILLRTEXP",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Billing Rate",
     {206, 215, 104, 10},
     0,
     "Billing Rate"},
    {174,
     "ODCMTROBILLRTEXP",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {312, 214, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {419, "ODCSC_TROPRMPTEXP", &uic::TBFIXEDTEXT, ControlKind::Text, "Prompt", {406, 215, 104, 10}, 0, "Prompt"},
    {175,
     "ODCMTROPRMPTEXP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 214, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Prompt"},
    {169,
     "ODCGBTRANSFEROUTEXP",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Transfer Out (Expiry)",
     {6, 227, 194, 10},
     0,
     "Transfer Out (Expiry)"},
    {420, "", nullptr, ControlKind::Text, "Series", {206, 228, 104, 10}},
    {180,
     "ODCMCASHSALESSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 227, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {421, "", nullptr, ControlKind::Text, "Disc.%", {406, 228, 104, 10}},
    {182,
     "ODCMCASHSALESDISC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {512, 227, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Disc.%"},
    {422, "", nullptr, ControlKind::Text, "Series", {6, 241, 104, 10}},
    {183,
     "ODCMCASHSALESRTNSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 240, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {423, "", nullptr, ControlKind::Text, "Disc.%", {206, 241, 104, 10}},
    {184,
     "ODCMCASHSALESRTNDISC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 240, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Disc.%"},

};
// WS_CHILD makes this a page inside a parent window. The 610 by 262 area must contain the grid
// above: the rightmost combos end at 512 + 90 = 602 and the last row of edit fields at 240 + 12 =
// 252. Another row would need a greater height. The 60 units given to a combo include its dropped
// list, not just the closed field.
constexpr ui::WindowDecl kWindow{"SYSCONSTSALESTAB", {0, 0, 610, 262}, "Sales",      {"MS Shell Dlg", 8},
                                 kControls,          nullptr,          gui::WS_CHILD};

// The settings copied one to one, in the order of the group's rows.
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMFIXEDLENGTH, "FIXEDLENGTH"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMROUNDOFF, "ROUNDIT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMRNDEFFDATE, "ROUNDDT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMITEMBYBHNO, "ITEMBYBHNO"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMBHSELECTION, "BHSELECTION"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMDIRECTPTLIST, "DIRECTPTLIST"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMUSECASHREGNO, "USECASHREGNO"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMALLOWMODIFY, "ALLOWMODIFY"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMALLOWCANCEL, "ALLOWCANCEL"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSALRTBASIS, "SALRTBASIS"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMBILLRT, "BILLRT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSECRETESR, "SECRETESR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMHIDDENSR, "HIDDENSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITINVSR, "EDITINVSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITDISC, "EDITDISC"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITADJ, "EDITADJ"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITCASHRCPT, "EDITCASHRCPT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITCASHADDR, "EDITCASHADDR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSSTARTINVSR, "STARTINVSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTDTLDISC, "POSTDTLDISC"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPRINTINADD, "PRINTINADD"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPRINTDIRECT, "PRINTDIRECT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESDISC, "CASHSALEDISC"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESSR, "CASHSALESR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESRTNDISC, "CASHRTNDISC"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESRTNSR, "CASHRTNSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITRATE, "EDITRATE"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMLOCKF7, "LOCKF7F8"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSSTARTINVSRR, "STARTRTNSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMNEGQTYBATCH, "NEGQTYBATCH"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMFOCUSONOK, "FOCUSONOK"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCOMPOSITION, "COMPOSITION"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSHOWPROFIT, "SHOWPROFIT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSHOWMINLVL, "SHOWMINLVL"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSTAYSP, "STAYSP"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPRINTINCTAX, "PRINTINCTAX"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSECRETEWHSR, "SECRETEWHSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSALECHLNDAYS, "SALECHLNDAYS"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTWHSALE, "WPOSTMETHOD"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMEDITDTLDISC, "EDITDTLDISC"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMDOCTORBYCD, "DOCTORBYCD"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSR, "TROSR"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAX, "TROTAX"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRT, "TROBILLRT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMWBILLRT, "WBILLRT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPT, "TROPRMPT"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSREXP, "TROSREXP"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAXEXP, "TROTAXEXP"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRTEXP, "TROBILLRTEXP"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPTEXP, "TROPRMPTEXP"},
    {&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMASKCOUNTER, "ASKCOUNTER"},
};
// POSTINIT loads and SCSAVETAB saves through this one list, so a setting added here travels both
// ways. Three inputs are left out because the stored value differs from what the control holds:
// ODCMPOSTBILLBYBILL shows a letter for a stored logical, and the two "Post in A/c" boxes show a
// tick for a stored series text. Those are converted by hand in both methods, and the two
// conversions must stay inverse to each other.
constexpr GroupBindings kSettings{"SALESQXTABARRAY", kBindings};
// "Post in A/c" of each transfer-out box: ticked when the box's not-posted
// series is empty; unticked it keeps the box's series out of the accounts.
struct Posted {
    // The check box whose tick is derived on loading and turned back into text on saving.
    rt::Symbol box;
    // The edit field whose text is stored under the setting below when the box is not ticked. The
    // field also has its own binding, so the series itself is kept whichever way the box stands.
    rt::Symbol series;
    // Kept as a name constant and called at each use: POSTINIT takes its name to find the row, and
    // SCSAVETAB uses the symbol to assign the property on GOSYSCONST.
    rt::NameConstant setting;
};
// Each entry must pair a box with the series and the setting of the same transfer-out group.
// Crossing the plain and the expiry names would store one group's series as the other's not-posted
// series.
const Posted kPosted[] = {
    {names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTTRO(),
     names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSR(), &names::SYSCONSTCLASS::Msg::SECRETETROSR},
    {names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTTROEXP(),
     names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSREXP(), &names::SYSCONSTCLASS::Msg::SECRETETROSREXP}};
// Created hidden: the transfer-out boxes and the wholesale billing rate.
const rt::Symbol kHidden[] = {names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSR(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAX(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTTRO(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCGBTRANSFEROUT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROSR(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROTAX(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROBILLRT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROPRMPT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSREXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAXEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTTROEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRTEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPTEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCGBTRANSFEROUTEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROSREXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROTAXEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROBILLRTEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_TROPRMPTEXP(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMWBILLRT(),
                              names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCSC_WBILLRT()};
}  // namespace SYSCONSTSALESTAB_decl

namespace {
namespace SA = SYSCONSTSALESTAB_decl;

// Builds a fresh array of caption and code pairs on each call, so combos filled from separate
// calls do not share a list. The one-letter code is the value the combo yields and the settings
// keep; captions may be reworded, but a changed code would no longer match values already stored.
rt::Array sa_billing_rates(bool wholesale) {
    rt::Array c{choice("M.R.P. + Tax", rt::Value("S")), choice("M.R.P.", rt::Value("M")),
                choice("PUR. RATE", rt::Value("P")), choice("NET RATE", rt::Value("N")),
                choice("SALE RATE", rt::Value("E"))};
    // The wholesale entry goes in before the trade rate, so the list has seven entries with it and
    // six without. Positions after "SALE RATE" therefore differ between the two lists, and an
    // entry should be identified by its code, not by its index.
    if (wholesale) c.add(choice("WHOLESALE RATE", rt::Value("W")));
    c.add(choice("TRADE RATE", rt::Value("T")));
    return c;
}
// Reads one property of the global settings object and gives nil when that object does not exist.
// Callers wrap the result in string_or_empty, so a missing object reads as empty text.
rt::Value sa_sys(const rt::Symbol& name) { return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, name) : rt::Value(); }
// Whether a bill link's linked ledger series is the given one.
bool sa_linked(const std::string& series) {
    // When the company's LINK table is not available the answer is false, the same as for a series
    // without links. POSTINIT then leaves the wholesale posting combo enabled.
    if (!company_file(core::CompanyFile::dbf(names::tables_accounts::cls::LINK()))) return false;
    // The reference owns the table object until the function returns; the value made from it below
    // is what messages are sent to. Failure to create the object also counts as not linked.
    rt::Ref<rt::Object> t = rt::try_create(names::tables_accounts::cls::LINK());
    if (!t) return false;
    rt::Value tv(t.get());
    bool found = false;
    // The scan runs only if the table really opened. Otherwise found keeps its initial false and
    // control falls through to the CLOSE.
    if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
        rt::send(tv, dbf::msg::GOTOP());
        // A linear scan from the first record that stops at the first match. Further links under
        // the same series make no difference, since only existence is asked; a series without
        // links costs a pass over the whole table.
        while (!found && !rt::is_true(rt::send(tv, dbf::msg::EOF_()))) {
            // This is an exact comparison, trailing blanks included. The caller must therefore
            // pass the key in the padded form in which the field holds it, not a trimmed one.
            found = rt::string_or_empty(
                        rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(names::LINK::Fld::LINKEDGLSR())})) == series;
            // The skip also follows a match. That does no harm, because found ends the loop and
            // the record position is not used afterwards.
            rt::send(tv, dbf::msg::SKIP());
        }
    }
    // Reached whether or not the table opened and whether or not a match was found. An early
    // return from the loop would bypass it and leave the table open.
    rt::send(tv, dbf::msg::CLOSE());
    return found;
}
}  // namespace

// Sets up whatever does not need stored settings: input limits, pictures, hidden controls and the
// two posting lists. The work on controls has to come after begin, which is given the window
// declaration, and before finish, which gets the same declaration and arguments. Loading values is
// left to POSTINIT.
rt::Value SYSCONSTSALESTAB::INIT(rt::Args a) {
    begin(SA::kWindow, a);
    // Each pair gives a control and the number of characters it accepts: 1 for a single series
    // letter, 15 for a field that takes several letters, 2 for the challan days. The two prompts
    // differ, 20 for the plain transfer and 26 for the expiry one, so they cannot be merged into
    // one limit.
    for (auto [member, limit] : {std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSSTARTINVSR, 1},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSSTARTINVSRR, 1},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSECRETESR, 15},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMHIDDENSR, 15},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSECRETEWHSR, 15},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSR, 1},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPT, 20},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROSREXP, 1},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROPRMPTEXP, 26},
                                 std::pair{&names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSALECHLNDAYS, 2}}) {
        rt::Value c = ctl(member());
        set_limit(c, limit);
        // The picture is derived from the limit, one X per character, so a limit of 15 gives
        // fifteen X and the two cannot drift apart. The challan days are the exception: in xBase
        // pictures 9 stands for a digit, so "99" admits 0 to 99. That literal has to be changed by
        // hand if the limit of 2 changes.
        set_picture(c, member() == names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSALECHLNDAYS()
                           ? "99"
                           : std::string(limit, 'X'));
    }
    // Ten characters hold a date with a four-digit year: 2 + 1 + 2 + 1 + 4. It stands outside the
    // loop because the loop would also give the date field a picture of X characters.
    set_limit(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMRNDEFFDATE()), 10);
    // Both discount fields get their numeric format from a field specification instead of a
    // picture. A new object is created on each pass, so the two controls do not share one. If
    // creation fails, the control is simply left without a specification.
    for (const rt::Symbol& m : {names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESDISC(),
                                names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMCASHSALESRTNDISC()})
        if (rt::Ref<rt::Object> fs = rt::try_create(names::core::cls::NUMERIC5_2()))
            rt::assign(ctl(m), dbf::msg::FIELDSPEC(), rt::Value(fs.get()));
    // Hiding does not take a control out of the load and save cycle. The hidden fields are still
    // created, filled and bound in kSettings, so their stored values are read into them and
    // written back with the others.
    for (const rt::Symbol& hidden : SA::kHidden) hide(ctl(hidden));
    // The codes B and D are compared elsewhere in this class: POSTINIT sets them from a logical
    // and SCSAVETAB tests for "B". A change here has to be made there too.
    const rt::Array posting{choice("BILL WISE", rt::Value("B")), choice("DATE WISE", rt::Value("D"))};
    // Each combo receives its own clone, so a later change to one list's array cannot show up in
    // the other.
    fill_list(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTBILLBYBILL()), posting.clone());
    fill_list(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTWHSALE()), posting.clone());
    finish(SA::kWindow, names::settings_pages::cls::SYSCONSTSALESTAB(), "Sales", a);
    return rt::Value(this);
}

// Fills the lists that INIT left empty, loads the stored settings, then sets the controls whose
// stored form differs. The order matters: a combo needs its entries before load can select a
// stored code in it, and the hand-converted controls come last.
rt::Value SYSCONSTSALESTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // The rows are fetched once and serve both load and the find_row lookups below, so every
    // control is filled from the same set of values.
    rt::Array rows = qx_group_rows(SALESQXTABARRAY, true);
    // Replaces the caption from the control table with one built on the configured batch prompt.
    // If BHPRMPT holds "Batch" padded with blanks, the result is "Negative Qty. Batch for
    // Selection". The trim keeps the padding out of the middle of the text; an empty prompt leaves
    // just the fixed words.
    rt::assign(
        ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMNEGQTYBATCH()), gui::msg::CAPTION(),
        rt::Value("Negative Qty. " + rt::alltrim(rt::string_or_empty(sa_sys(names::SYSCONSTCLASS::Msg::BHPRMPT()))) +
                  " for Selection"));
    // The three-letter codes are what SALRTBASIS stores. The trailing blanks belong to the
    // captions only, not to the codes.
    fill_list(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMSALRTBASIS()),
              {choice("MRP+Local Tax ", rt::Value("MLT")), choice("MRP+Actual Tax", rt::Value("MAT")),
               choice("Pur.Rt+Act.Tax", rt::Value("PAT")), choice("Purchase Rate ", rt::Value("PRT")),
               choice("User Defined  ", rt::Value("UDF"))});
    // This list omits the wholesale rate; the wholesale and transfer-out combos further down
    // include it.
    fill_list(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMBILLRT()), sa_billing_rates(false));
    // Wholesale posting stays as it is once bills are linked under the
    // posted series.
    bool locked = false;
    // Four series are tried: the default sales series, the fixed series C, and the two
    // transfer-out series. The empty symbol in second place is only a marker for C, which is a
    // literal and not a setting.
    for (const rt::Symbol& s : {names::SYSCONSTCLASS::Msg::DEFAULTSSR(), rt::Symbol(),
                                names::SYSCONSTCLASS::Msg::TROSR(), names::SYSCONSTCLASS::Msg::TROSREXP()}) {
        // A settings symbol is looked up, while the empty symbol yields "C". A missing setting
        // gives empty text, which still makes a valid three-character key below.
        std::string series = s ? rt::string_or_empty(sa_sys(s)) : std::string("C");
        // The key is "1C" plus the series, padded and cut to three characters, because sa_linked
        // compares exactly. Series "A" gives "1CA", an empty series gives "1C" and a blank, and a
        // longer "AB" is cut to "1CA". One hit decides the matter, so the loop stops there;
        // without a hit the LINK table is opened and scanned four times.
        if ((locked = sa_linked(rt::left("1C" + series + "   ", 3)))) break;
    }
    // Only the choice is blocked. The combo still takes part in load and save, so a locked page
    // shows the stored method and writes the same one back.
    enable(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTWHSALE()), !locked);
    // Both transfer-out tax combos take their entries from the TAXTYPE table, with the same
    // arguments, so they offer the same choices.
    if (company_file(core::CompanyFile::dbf(names::tables_common::cls::TAXTYPE()))) {
        fill_from_table(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAX()),
                        names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO(),
                        names::TAXTYPE::Fld::TXSEQNO(), "S");
        fill_from_table(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAXEXP()),
                        names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO(),
                        names::TAXTYPE::Fld::TXSEQNO(), "S");
    } else {
        // Without the table there would be nothing to choose from, so both combos are disabled
        // instead of being offered with an empty list.
        enable(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAX()), false);
        enable(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROTAXEXP()), false);
    }
    // The builder is called once per combo, so each of the three owns its array.
    for (const rt::Symbol& m : {names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRT(),
                                names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMWBILLRT(),
                                names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMTROBILLRTEXP()})
        fill_list(ctl(m), sa_billing_rates(true));
    // Must follow the list filling above, and must precede the conversions below, which cover what
    // kSettings leaves out.
    load(rows, SA::kSettings);
    // POSTBILLBYBILL is stored as a logical while the combo works with letters: true selects B,
    // bill wise, and false selects D, date wise. SCSAVETAB does the reverse. If the row is missing
    // the combo is not touched.
    rt::Value bill = find_row(rows, "POSTBILLBYBILL");
    if (!bill.is_nil())
        set_value(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTBILLBYBILL()),
                  rt::Value(row_is_t(bill) ? "B" : "D"));
    // Works on the stored row, not on the series field. A row holding "T" unticks the box and an
    // empty one ticks it; with no row at all the box keeps the state it was created with.
    for (const SA::Posted& p : SA::kPosted) {
        rt::Value row = find_row(rows, p.setting().name());
        if (!row.is_nil()) set_value(ctl(p.box), rt::Value(row_text(row).empty()));
    }
    return rt::Value(true);
}

// Keeps dependent controls in step with two check boxes as they are clicked. The base class
// handles the event first, and an event that does not come from a control ends there. Clicks on
// other buttons pass through both tests without effect.
rt::Value SYSCONSTSALESTAB::BUTTONCLICK(gui::EVENT* e) {
    gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return rt::Value(true);
    if (is(ce->control, names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMROUNDOFF())) {
        // The round-off date can be edited only while rounding is ticked. Unticking disables the
        // field but does not clear it, so the date is still there when rounding is ticked again,
        // and it is still saved.
        enable(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMRNDEFFDATE()), ticked(ce->control));
    } else if (is(ce->control, names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMITEMBYBHNO())) {
        const bool on = ticked(ce->control);
        // Choosing items by batch makes the separate batch selection option unavailable, and
        // unticking makes it available again. Its own tick is not altered in either case.
        enable(ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMBHSELECTION()), !on);
        // The lot number options live on the system page of the same settings dialog. Either the
        // dialog or that page may be absent, and then only this page is updated.
        rt::Value dialog = qx_dialog();
        rt::Value system = dialog.is_object()
                               ? rt::access(dialog, names::settings_pages::DEFQXCONST::Msg::OTPCSYSCONSTSYSTEMTAB())
                               : rt::Value();
        // Selection by batch and by lot number exclude each other, so ticking the first clears the
        // second. This acts in one direction only: unticking here leaves the system page as it is
        // and does not restore an earlier tick.
        if (on && system.is_object()) {
            set_value(rt::access(system, names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMITEMBYLOTNO()),
                      rt::Value(false));
            // The first lot number option depends on selection by lot number, which has just been
            // switched off, so it is disabled along with it.
            enable(rt::access(system, names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO()), false);
        }
    }
    return rt::Value(true);
}

// Adds a warning to the base class's handling and returns the base result unchanged. The message
// informs only; the new choice stands whatever the user does with it.
rt::Value SYSCONSTSALESTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // The choice is compared with the method in the settings object, not with the previous choice.
    // Going from a stored B to D shows the message, going back to B does not, and choosing D once
    // more shows it again. With no settings object the stored side is empty, so either entry
    // triggers it.
    if (ce && is(ce->control, names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTWHSALE()) &&
        rt::string_or_empty(value_of(ce->control)) !=
            rt::string_or_empty(sa_sys(names::SYSCONSTCLASS::Msg::WPOSTMETHOD())))
        util::ui().info_box(rt::Value(this), "Information",
                            "If you change Invoice Posting ,Posting in A/c option \r\nwill take quiet some time first "
                            "time");
    return r;
}

// Writes the page back in two steps: the bound settings through save, then the values that need
// converting. These mirror the conversions in POSTINIT, so a change on one side needs its
// counterpart on the other.
rt::Value SYSCONSTSALESTAB::SCSAVETAB() {
    save(SA::kSettings);
    // The converted values are assigned straight to the settings object, so they are skipped when
    // it does not exist.
    if (GOSYSCONST.is_object()) {
        // Only "B" gives true. Both "D" and a combo with nothing selected are stored as false,
        // which POSTINIT shows as date wise.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::POSTBILLBYBILL(),
                   rt::Value(rt::string_or_empty(value_of(
                                 ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTBILLBYBILL()))) == "B"));
        // Wholesale posting is kept in two forms: save has already stored the letter in
        // WPOSTMETHOD, and this adds the matching logical. Choosing "D" gives WPOSTMETHOD "D" and
        // POSTWHSALE false. The page reloads from the letter, so both must be written from the
        // same combo to agree.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::POSTWHSALE(),
                   rt::Value(rt::string_or_empty(value_of(
                                 ctl(names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMPOSTWHSALE()))) == "B"));
        // A ticked box stores empty text, and an unticked one stores the current text of its
        // series field, so series "T" with the box unticked gives "T". An empty series field
        // stores empty text in either case, and that loads as ticked. The text is read at save
        // time, so a series edited after the box was clicked is still the one stored.
        for (const SA::Posted& p : SA::kPosted)
            rt::assign(GOSYSCONST, p.setting(),
                       rt::Value(ticked(ctl(p.box)) ? std::string() : rt::string_or_empty(value_of(ctl(p.series)))));
    }
    // The returned rows are not used; the call is made for its effect on the group. It comes last
    // so that it runs with the converted values already assigned, not just those written by save.
    qx_group_rows(SALESQXTABARRAY, true);
    return rt::Value(true);
}

// Gives the runtime the class description of this page, derived from the dialog window class and
// tied to the same window declaration that INIT uses.
const rt::Class& SYSCONSTSALESTAB::static_class() {
    using W = SYSCONSTSALESTAB;
    // A function-level static is built on the first call and reused after that, so callers get a
    // reference that stays valid. Asking for the base class inside the initializer makes sure the
    // base description exists before this one is built on it.
    static const rt::Class& c = ui::window_class<W>("SYSCONSTSALESTAB", gui::DIALOGWINDOW::static_class(), SA::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
