// The first edition's "Standard" page: the default group (default batch,
// tax type and salesman, schedules, return-tax options, the detail entry
// unit, packing-slip and history switches, and the switches of sales,
// purchase and receipt entry).
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-stock/names.cls.h"
#include "ui/controls/combo.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTDEFAULTTAB_decl {
using gui::ControlKind;
// The numbers run from 100 to 164 and do not follow the layout; the rectangles alone place the
// controls. ODCMBOXLOOSEFLAG is the group that holds the value of the two radio buttons inside it,
// OCCMBOX and OCCMLOOSE, so neither button has a binding. ODCHISTORYDT and ODCHISTNODAYS are only
// a few units in size because INIT hides them; they serve as carriers for their settings. The
// member names must agree with the Ctl scope, through which the other tables refer to the
// controls.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMDEFAULTBATCH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 4, 60, 12}, gui::ES_UPPERCASE, ""},
    {101, "ODCMSTD_TXTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {84, 18, 90, 60}, gui::CBS_DROPDOWNLIST, ""},
    {102, "ODCMSTD_SP", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {84, 32, 90, 60}, gui::CBS_DROPDOWNLIST, ""},
    {103, "ODCMPDCODEWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 46, 20, 12}, 0, ""},
    {104, "ODCTAXPERIOD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 60, 12, 12}, 0, ""},
    {105,
     "ODCMBOXLOOSEFLAG",
     &guic::RADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Detail Entry In",
     {126, 44, 60, 30},
     gui::WS_GROUP,
     "Detail Entry In"},
    {106, "OCCMBOX", &guic::RADIOBUTTON, ControlKind::RadioButton, "Box", {130, 54, 52, 9}, 0, "Box"},
    {107, "OCCMLOOSE", &guic::RADIOBUTTON, ControlKind::RadioButton, "Loose", {130, 64, 52, 9}, 0, "Loose"},
    {108, "ODCMSUPSCISNO", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {84, 76, 90, 60}, gui::CBS_DROPDOWNLIST, ""},
    {109, "ODCMSCH_CUST", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {84, 90, 90, 60}, gui::CBS_DROPDOWNLIST, ""},
    {110, "ODCSRCDTAXOPT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 114, 78, 40}, gui::CBS_DROPDOWNLIST, ""},
    {111, "ODCNRCDTAXOPT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 128, 78, 40}, gui::CBS_DROPDOWNLIST, ""},
    {112, "ODCEXCDTAXOPT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 142, 78, 40}, gui::CBS_DROPDOWNLIST, ""},
    {113, "ODCBRCDTAXOPT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 156, 78, 40}, gui::CBS_DROPDOWNLIST, ""},
    {114,
     "ODCEDTCDBYDD",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Allow Cash Disc. By Adv. Cheque/DD",
     {4, 174, 178, 10},
     0,
     "Allow Cash Disc. By Adv. Cheque/DD"},
    {115,
     "ODCMPKTOINV",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Ask for Convert Packing Slip to Invoice",
     {4, 185, 178, 10},
     0,
     "Ask for Convert Packing Slip to Invoice"},
    {116,
     "ODCMPKCRLIMIT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Consider Packing Slip Amount in Credit Limit",
     {4, 196, 178, 10},
     0,
     "Consider Packing Slip Amount in Credit Limit"},
    {117,
     "ODCMCHECKPKTOSALE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Check Previous Subject to Sales in Packing Slip",
     {4, 207, 178, 10},
     0,
     "Check Previous Subject to Sales in Packing Slip"},
    {118,
     "ODCMINVEDIT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Changes In Todays Invoice",
     {192, 6, 172, 10},
     0,
     "Changes In Todays Invoice"},
    {119,
     "ODCAUTORCPOST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Automatic Receipt Posting",
     {192, 17, 172, 10},
     0,
     "Automatic Receipt Posting"},
    {120,
     "ODCEDTPIVOUCHER",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Posting Voucher in Pur. Invoice",
     {192, 28, 172, 10},
     0,
     "Posting Voucher in Pur. Invoice"},
    {121,
     "ODCRECALLRATES",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Recall Rates",
     {192, 39, 172, 10},
     0,
     "Recall Rates"},
    {122,
     "ODCHISTPURCH",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "History Lock Except A/c and Recpt",
     {192, 50, 172, 10},
     0,
     "History Lock Except A/c and Recpt"},
    {123,
     "ODCLYHISTORY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Update History For Last Years",
     {192, 61, 172, 10},
     0,
     "Update History For Last Years"},
    {124,
     "ODCHISTLOCKSALE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "History Lock For Sale",
     {192, 72, 172, 10},
     0,
     "History Lock For Sale"},
    {125,
     "ODCUPDTXINBATCH",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Update Tax Type in Batch Master",
     {192, 83, 172, 10},
     0,
     "Update Tax Type in Batch Master"},
    {126,
     "ODCCASHCOUNTER",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Cash Counter",
     {192, 94, 172, 10},
     0,
     "Show Cash Counter"},
    {127,
     "ODCMCUDLBILLLOCK",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Lock Sale By Customer DL Date",
     {192, 105, 172, 10},
     0,
     "Lock Sale By Customer DL Date"},
    {128,
     "ODCMLOCKPRINTEDINVOICE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Lock Printed Sales Invoice",
     {192, 116, 172, 10},
     0,
     "Lock Printed Sales Invoice"},
    {129,
     "ODCMLOCKINVDATE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Lock Inv No and Date",
     {192, 127, 172, 10},
     0,
     "Lock Inv No and Date"},
    {130,
     "ODCSHOWDISCINRCPT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Discount Column",
     {192, 154, 172, 10},
     0,
     "Show Discount Column"},
    {131,
     "ODCMRCPTCUSPWISE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Select Customer by Sales Person",
     {192, 165, 172, 10},
     0,
     "Select Customer by Sales Person"},
    {132,
     "ODCMASKUPDSCHEME",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Update Scheme For Sales",
     {188, 180, 176, 10},
     0,
     "Update Scheme For Sales"},
    {133,
     "ODCMTRNLAST3PDTL",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Disp,Last 3 Purchase",
     {188, 191, 88, 10},
     0,
     "Disp,Last 3 Purchase"},
    {134, "ODCMANYSUP", &guic::CHECKBOX, ControlKind::CheckBox, "Any Supplier", {280, 191, 84, 10}, 0, "Any Supplier"},
    {135,
     "ODCMTRNLAST3SDTL",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Display Last 3 Sale",
     {188, 202, 88, 10},
     0,
     "Display Last 3 Sale"},
    {136, "ODCMANYCUST", &guic::CHECKBOX, ControlKind::CheckBox, "Any Customer", {280, 202, 84, 10}, 0, "Any Customer"},
    {137,
     "ODCMDISPNETSALERATE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Display Net Sales Rate in Sales",
     {188, 213, 176, 10},
     0,
     "Display Net Sales Rate in Sales"},
    {138,
     "ODCMSHORTKEYONVIEW",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Allow Shortcut Keys on View",
     {188, 224, 176, 10},
     0,
     "Allow Shortcut Keys on View"},
    {139,
     "ODCMEDTBHINSALE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Change Sales Batch For Operaters",
     {188, 235, 176, 10},
     0,
     "Change Sales Batch For Operaters"},
    {140, "ODCMSTD_MSG", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 253, 114, 12}, 0, ""},
    {141,
     "ODCTXTDEFAULTBATCH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Default Batch ",
     {4, 5, 80, 10},
     0,
     "Default Batch "},
    {142,
     "ODCTXTSTD_TXTYPE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Default TaxType",
     {4, 19, 80, 10},
     0,
     "Default TaxType"},
    {143, "ODCTXTSTD_SP", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Man", {4, 33, 80, 10}, 0, "Sales Man"},
    {144,
     "ODCTXTSUPSCISNO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Supplier Schedule",
     {4, 77, 80, 10},
     0,
     "Supplier Schedule"},
    {145,
     "ODCTXTSCH_CUST",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Customer Schedule",
     {4, 91, 80, 10},
     0,
     "Customer Schedule"},
    {146,
     "ODCTXTPDCODEWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Product Code Width",
     {4, 47, 80, 10},
     0,
     "Product Code Width"},
    {147,
     "ODCTXTSTD_MSG",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Invoice Message",
     {4, 255, 64, 10},
     0,
     "Invoice Message"},
    {148, "ODCTXTDISTPRMPT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Period", {4, 61, 80, 10}, 0, "Tax Period"},
    {149, "ODCTXTDISTPRMPT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Months", {97, 61, 28, 10}, 0, "Months"},
    {150,
     "ODCGROUPBOX1",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Tax Option for Returns",
     {4, 104, 182, 68},
     0,
     "Tax Option for Returns"},
    {151,
     "ODCTXTDISTPRMPT3",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Return Within Tax Period",
     {8, 115, 96, 10},
     0,
     "Return Within Tax Period"},
    {152,
     "ODCTXTDISTPRMPT4",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Return After Tax Period",
     {8, 129, 96, 10},
     0,
     "Return After Tax Period"},
    {153, "ODCTXTDISTPRMPT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Breakage", {8, 157, 96, 10}, 0, "Breakage"},
    {154, "ODCTXTDISTPRMPT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Expiry", {8, 143, 96, 10}, 0, "Expiry"},
    {155, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {188, 0, 180, 151}, 0, ""},
    {156, "ODCHISTORYDT", &uic::TBDATESLE, ControlKind::Edit, "", {360, 262, 8, 4}, 0, ""},
    {157, "ODCHISTNODAYS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {364, 262, 4, 4}, 0, ""},
    {158,
     "ODCTXTDISTPRMPT7",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Pack.Slip Def. Payment",
     {188, 252, 90, 10},
     0,
     "Pack.Slip Def. Payment"},
    {159,
     "ODCMSCHNOTISSUE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Message Master Scheme Not Issue",
     {4, 218, 178, 10},
     0,
     "Message Master Scheme Not Issue"},
    {160,
     "ODCMMSGBLNKSCH",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Batch Scheme Greater than  in Sales",
     {4, 229, 178, 10},
     0,
     "Batch Scheme Greater than  in Sales"},
    {161,
     "ODCMMSGSCHDIFF",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Batch Scheme Not Equal  in Sales",
     {4, 240, 178, 10},
     0,
     "Batch Scheme Not Equal  in Sales"},
    {162, "ODCPKPYTOPT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {280, 250, 86, 40}, gui::CBS_DROPDOWNLIST, ""},
    {163, "ODCGROUPBOX3", &guic::GROUPBOX, ControlKind::GroupBox, "", {188, 150, 180, 28}, 0, ""},
    {164,
     "ODCMCUDLLOCKDT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Customer Dl Lock With Date Range",
     {192, 138, 172, 10},
     0,
     "Customer Dl Lock With Date Range"},
};
// WS_CHILD makes the page a window inside a parent, not a free-standing dialog, and so it has no
// caption of its own.
constexpr ui::WindowDecl kWindow{"SysConstDefaultTab", {0, 0, 373, 268}, "", {"MS Shell Dlg", 8}, kControls, nullptr,
                                 gui::WS_CHILD};

// The settings of the group bound to one control each, in the order of
// the group's rows (CDTAXOPT and BOXLOOSEFLAG are handled apart).
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDEFAULTBATCH, "DEFAULTBATCH"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_TXTYPE, "STD_TXTYPE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_SP, "STD_SP"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSUPSCISNO, "SUPSCISNO"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSCH_CUST, "SCH_CUST"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMPDCODEWIDTH, "PDCODEWIDTH"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_MSG, "STD_MSG"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCTAXPERIOD, "TAXPERIOD"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMINVEDIT, "INVEDIT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCAUTORCPOST, "AUTORCPOST"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCEDTPIVOUCHER, "EDTPIVOUCHER"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCRECALLRATES, "RECALLRATES"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCEDTCDBYDD, "EDTCDBYDD"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMPKTOINV, "PKTOINV"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMPKCRLIMIT, "PKDUELOCKED"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMCHECKPKTOSALE, "CHECKPKTOSALE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTORYDT, "HISTORYDT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTNODAYS, "HISTNODAYS"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTPURCH, "HISTPURCH"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCLYHISTORY, "LYHISTORY"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTLOCKSALE, "HISTLOCKSALE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCUPDTXINBATCH, "UPDTXINBATCH"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCSHOWDISCINRCPT, "SHOWDISCRCPT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCCASHCOUNTER, "CASHCOUNTER"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMRCPTCUSPWISE, "RCPTCUSPWISE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMCUDLBILLLOCK, "CUDLBILLLOCK"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCPKPYTOPT, "PKPYTOPT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMASKUPDSCHEME, "ASKUPDSCHEME"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMMSGBLNKSCH, "MSGBLNKSCH"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMTRNLAST3PDTL, "TRNLAST3PDTL"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMTRNLAST3SDTL, "TRNLAST3SDTL"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSCHNOTISSUE, "SCHNOTISSUE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMLOCKPRINTEDINVOICE, "LOCKSPRINT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDISPNETSALERATE, "SHOWNPRICE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSHORTKEYONVIEW, "SHORTKEYONVIEW"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMLOCKINVDATE, "LOCKINVDATE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMCUDLLOCKDT, "CUDLLOCKDT"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMEDTBHINSALE, "EDTBHINSALE"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMMSGSCHDIFF, "MSGSCHDIFF"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMANYSUP, "ANYSUP"},
    {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMANYCUST, "ANYCUST"},
};
// POSTINIT loads and SCSAVETAB saves through this one table, so a binding added to kBindings works
// in both directions. Control and setting names need not agree: ODCMPKCRLIMIT holds PKDUELOCKED
// and ODCMDISPNETSALERATE holds SHOWNPRICE. CDTAXOPT is missing because it spreads over four
// lists, and BOXLOOSEFLAG because its shown value also depends on SALESINBOX.
constexpr GroupBindings kSettings{"DEFAULTKNTABARRAY", kBindings};
// The four return-tax lists in the order of CDTAXOPT's characters.
constexpr rt::NameConstant kReturnLists[] = {&names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCSRCDTAXOPT,
                                             &names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCEXCDTAXOPT,
                                             &names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCBRCDTAXOPT,
                                             &names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCNRCDTAXOPT};
}  // namespace SYSCONSTDEFAULTTAB_decl

namespace {
namespace SD = SYSCONSTDEFAULTTAB_decl;

// Builds one list entry, with the text to show first and the code to carry second. Swapping the
// two would show the codes and store the captions.
rt::Value pair(const char* text, const char* code) { return rt::Value(rt::Array{rt::Value(text), rt::Value(code)}); }

// Works out the prefix of the current principal's files by passing PCOMP to GETPCODE. The result
// is empty if GETPCODE is not registered or gives no string, and the file names are then built
// with an empty prefix.
std::string principal_prefix() {
    // Without a GOKNCONST object, nil is passed on in place of the principal.
    rt::Value p = GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : rt::Value();
    return rt::is_function(names::settings_pages::fn::GETPCODE())
               ? rt::string_or_empty(rt::call_function(names::settings_pages::fn::GETPCODE(), {p}))
               : std::string();
}

// Tells whether a company file is on disk. POSTINIT asks this before opening a table, so that a
// company lacking the file gets a disabled list and no attempt to open it.
bool company_has(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file)); }

// A list from a table: a blank first entry, then one per record.
// A filter is a condition text over the table's fields.
void fill_blank(const rt::Value& list, const rt::Symbol& table, const rt::Symbol& shown, const rt::Symbol& carried,
                const char* filter = nullptr) {
    // If the table object cannot be created, the list stays unfilled, without even the blank
    // entry.
    rt::Ref<rt::Object> t = rt::try_create(table);
    if (!t) return;
    rt::Value tv(t.get());
    // The filter goes in as text, with nil in the place before it. Setting a filter does not by
    // itself move the record pointer, so GOTOP is needed to stand on the first record that meets
    // the condition.
    if (filter) {
        rt::send(tv, dbf::msg::SETFILTER(), {rt::Value(), rt::Value(filter)});
        rt::send(tv, dbf::msg::GOTOP());
    }
    // The first field is what the list shows, the second the value it yields when that entry is
    // chosen.
    if (list.is_object())
        rt::send(list, names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(), {tv, rt::Value(shown), rt::Value(carried)});
    // The close stands outside the test above, so the table is released even when there was no
    // list to fill.
    rt::send(tv, dbf::msg::CLOSE());
}
}  // namespace

// Gives the choices for the tax treatment of a return. Kinds 4 and 6 speak of claiming tax, the
// others of refunding it; the codes T, R and N are the same in both sets, so a stored code can be
// read with either. For example, kind 1 shows T as "T-Refund Tax & Adjust" and kind 4 shows it as
// "T-Claim Tax & Adjust".
rt::Array GETCDTXMETHOD(int kind) {
    // Trailing spaces bring the captions of a set to one length, 24 characters here and 25 in the
    // set below. Keep them even when rewording.
    if (kind == 6 || kind == 4)
        return rt::Array{pair("T-Claim Tax & Adjust    ", "T"), pair("R-Claim Tax & Not Adjust", "R"),
                         pair("N-Do not refund tax     ", "N")};
    return rt::Array{pair("T-Refund Tax & Adjust    ", "T"), pair("R-Refund Tax & Not Adjust", "R"),
                     pair("N-Do not refund tax      ", "N")};
}

// Prepares the controls before the page has data: fonts, input pictures, limits, field specs and
// the values of the radio buttons. Lists that depend on company files or settings are left to
// POSTINIT.
rt::Value SYSCONSTDEFAULTTAB::INIT(rt::Args a) {
    begin(SD::kWindow, a);
    rt::Value bold = bold_font();
    // Check boxes, radio buttons and labels become bold. Group boxes do not, except the one around
    // Box and Loose, which has to be picked out by name because its kind is the same as that of
    // the others.
    for (const ui::ControlDecl& c : SD::kControls)
        if (c.kind == gui::ControlKind::CheckBox || c.kind == gui::ControlKind::RadioButton ||
            c.kind == gui::ControlKind::Text || std::string_view(c.member) == "ODCMBOXLOOSEFLAG")
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // The default batch accepts up to ten characters by its picture but is disabled, so it is
    // shown for information. It is still in kBindings and takes part in load and save.
    rt::Value batch = ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDEFAULTBATCH());
    set_picture(batch, std::string(10, 'X'));
    enable(batch, false);
    // Creates a field spec by class name, or gives nil if that fails. The nil is then assigned
    // like any other value, so the control ends up without a spec.
    auto spec = [](const rt::Symbol& name) {
        rt::Ref<rt::Object> fs = rt::try_create(name);
        return fs ? rt::Value(fs.get()) : rt::Value();
    };
    rt::assign(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMPDCODEWIDTH()), dbf::msg::FIELDSPEC(),
               spec(names::core::cls::NUMERIC2()));
    // Two characters match the NUMERIC2 spec, which makes 99 the largest width that can be typed.
    set_limit(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMPDCODEWIDTH()), 2);
    rt::assign(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCTAXPERIOD()), dbf::msg::FIELDSPEC(),
               spec(names::core::cls::NUMERIC2()));
    set_limit(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCTAXPERIOD()), 20);
    // An X in a picture stands for one character of any sort, so the invoice message can be 82
    // characters long.
    set_picture(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_MSG()), std::string(82, 'X'));
    set_limit(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTORYDT()), 10);
    // Each 9 admits one digit, so the day count runs to 999.
    set_picture(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTNODAYS()), "999");
    // The two history controls are hidden, not removed: their bindings load and save HISTORYDT and
    // HISTNODAYS through them. Deleting them would take away the place where those values are held
    // while the page is open.
    hide(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTORYDT()));
    hide(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCHISTNODAYS()));
    // These controls yield one-letter codes: T, R or N for the return lists, R, C or D for the
    // packing-slip payment, B or L for the entry unit. A longer code would not fit the spec, and
    // for the return lists it would also break the one-character-per-list form of CDTAXOPT.
    for (const rt::Symbol& m : {names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCSRCDTAXOPT(),
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCNRCDTAXOPT(),
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCEXCDTAXOPT(),
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCBRCDTAXOPT(),
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCPKPYTOPT(),
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMBOXLOOSEFLAG()})
        rt::assign(ctl(m), dbf::msg::FIELDSPEC(), spec(names::core::cls::CHARACTER1()));
    // Pairs each radio button with the value the group takes when it is chosen: "B" for Box, "L"
    // for Loose. The rest of the page then reads and sets the group alone and does not look at the
    // buttons.
    rt::send(
        ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMBOXLOOSEFLAG()), gui::msg::FILLUSING(),
        {rt::Value(rt::Array{
            rt::Value(rt::Array{ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::OCCMBOX()), rt::Value("B")}),
            rt::Value(rt::Array{ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::OCCMLOOSE()), rt::Value("L")})})});
    finish(SD::kWindow, names::settings_pages::cls::SYSCONSTDEFAULTTAB(), "", a);
    return rt::Value(this);
}

// Fills the lists, then loads the settings into the controls. The order matters, because a
// drop-down list can show a code only after the entry carrying it has been added. A list whose
// company file is absent is disabled.
rt::Value SYSCONSTDEFAULTTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // The prefix is worked out once and used for the tax type and stock files, which are kept per
    // principal. The salesman and schedule files are looked up without it.
    const std::string prefix = principal_prefix();
    if (company_has(core::CompanyFile(core::CompanyFiles::TAXTYPE_dbf).prefixed(prefix))) {
        // Only tax types flagged 'S' are offered. The sequence number is both shown and carried,
        // so the user sees exactly what is stored in STD_TXTYPE.
        fill_blank(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_TXTYPE()),
                   names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO(), names::TAXTYPE::Fld::TXSEQNO(),
                   "TXFLAG == 'S'");
    } else {
        // Disabled but still bound, so STD_TXTYPE continues to pass through load and save.
        enable(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_TXTYPE()), false);
    }
    // The user picks a salesman by name, while the code is what STD_SP receives.
    if (company_has(core::CompanyFile::dbf(::names::tables_kn_documents::cls::SPMAS())))
        fill_blank(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_SP()),
                   names::tables_kn_documents::cls::SPMAS(), names::SPMAS::Fld::SPNAME(), names::SPMAS::Fld::SPCODE());
    else
        enable(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSTD_SP()), false);
    // The supplier and customer lists offer the same schedules, by name, and carry the schedule
    // number. The table is opened afresh for each, since fill_blank closes it when done.
    for (const rt::Symbol& list : {names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSUPSCISNO(),
                                   names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMSCH_CUST()}) {
        if (company_has(core::CompanyFiles::Schedule_dbf))
            fill_blank(ctl(list), names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Fld::SCNAME(),
                       names::SCHEDULE::Fld::SCISNO());
        else
            enable(ctl(rt::Symbol(list)), false);
    }
    // Kind 1 selects the refund wording. One array serves all four lists, as their choices are the
    // same.
    rt::Value choices(GETCDTXMETHOD(1));
    for (const auto list : SD::kReturnLists) {
        rt::Value l = ctl(list());
        rt::send(l, gui::msg::FILLUSING(), {choices});
        // SETDROPPEDWIDTH is looked for first, so that it is sent only to a control whose class
        // has it.
        if (rt::is_method(*l.object_value(), names::ui::TBCOMBOBOX::Msg::SETDROPPEDWIDTH()))
            rt::send(l, names::ui::TBCOMBOBOX::Msg::SETDROPPEDWIDTH(), {rt::Value(25)});
    }
    // True only if the settings object exists and SALESINBOX is set; with no settings object the
    // page behaves as for loose entry.
    const bool in_box =
        GOSYSCONST.is_object() && rt::is_true(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::SALESINBOX()));
    // With loose sales and a stock file already present for this principal, the unit can no longer
    // be changed here. Before that file exists, both buttons stay enabled, so the unit can still
    // be chosen. With SALESINBOX set they stay enabled in either case.
    if (!in_box && company_has(core::CompanyFile::dbf(::names::tables_kn_stock::cls::STOCK()).prefixed(prefix))) {
        enable(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::OCCMBOX()), false);
        enable(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::OCCMLOOSE()), false);
    }
    // The payment choices are fixed and need no table. The code, not the caption, is what the
    // PKPYTOPT binding stores: "Based On Cr.Days" is kept as "D".
    rt::Value pay = ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCPKPYTOPT());
    rt::send(
        pay, gui::msg::FILLUSING(),
        {rt::Value(rt::Array{pair("Always Credit", "R"), pair("Always Cash", "C"), pair("Based On Cr.Days", "D")})});
    if (rt::is_method(*pay.object_value(), names::ui::TBCOMBOBOX::Msg::SETDROPPEDWIDTH()))
        rt::send(pay, names::ui::TBCOMBOBOX::Msg::SETDROPPEDWIDTH(), {rt::Value(25)});

    // One set of rows serves the bound controls and the two settings handled by hand below. It is
    // fetched only now, when the lists are ready to accept values.
    rt::Array rows = kn_group_rows(names::settings_pages::fn::DEFAULTKNTABARRAY(), true);
    load(rows, SD::kSettings);
    // CDTAXOPT packs four choices into one text, a character for each list in the order of
    // kReturnLists, which is not the order on screen. "TNRT" sets returns within the tax period to
    // T, expiry to N, breakage to R and returns after the tax period to T.
    rt::Value cd = find_row(rows, "CDTAXOPT");
    if (!cd.is_nil()) {
        std::string text = row_text(cd);
        // A text shorter than four characters sets the remaining lists to empty: "TN" fills the
        // first two and clears breakage and returns after the tax period. Characters past the
        // fourth are ignored.
        for (size_t i = 0; i < 4; ++i)
            set_value(ctl(SD::kReturnLists[i]()), rt::Value(i < text.size() ? text.substr(i, 1) : std::string()));
    }
    // The stored unit is shown only when SALESINBOX is set; otherwise the group is set to "L"
    // whatever the row holds. A stored "B" with SALESINBOX off therefore appears as Loose, and
    // saving the page writes "L" unless the user picks Box. Without a row the group is left as it
    // is.
    rt::Value box = find_row(rows, "BOXLOOSEFLAG");
    if (!box.is_nil())
        set_value(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMBOXLOOSEFLAG()),
                  rt::Value(in_box ? row_text(box) : std::string("L")));
    return rt::Value();
}

// Adds a warning when the user turns on the tax type update in the batch master. It only informs:
// the box stays ticked and the setting is saved like the others.
rt::Value SYSCONSTDEFAULTTAB::BUTTONCLICK(gui::EVENT* e) {
    gui::DIALOGWINDOW::BUTTONCLICK(e);
    // The cast gives null for an event that is not a control event, and the test below then skips
    // the warning.
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    rt::Value upd = ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCUPDTXINBATCH());
    // The sender is recognised by comparing object identity, not name. Since ticked must also
    // hold, clearing the box brings up no message.
    if (ce && upd.is_object() && ce->control.object_value() == upd.object_value() && ticked(upd))
        util::ui().info_box(GOMAINWINDOW, "Warning", "Use this, with Caution .\r\nIt may create problem");
    return rt::Value();
}

// Stores the page: first the bound controls through kSettings, then the two settings kept out of
// that table. It does no checking of its own and reports true in each case, even when there is no
// settings object for the last two.
rt::Value SYSCONSTDEFAULTTAB::SCSAVETAB() {
    save(SD::kSettings);
    std::string cd;
    // Joins the codes in the same order in which POSTINIT takes them apart, so T, N, R and T give
    // "TNRT". Reordering kReturnLists would make texts already stored load into the wrong lists.
    for (const auto list : SD::kReturnLists) cd += rt::string_or_empty(value_of(ctl(list())));
    if (GOSYSCONST.is_object()) {
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::CDTAXOPT(), rt::Value(cd));
        // The group's value is written as "B" or "L", or as an empty string if it has none.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BOXLOOSEFLAG(),
                   rt::Value(rt::string_or_empty(
                       value_of(ctl(names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMBOXLOOSEFLAG())))));
    }
    // The rows returned are not used; the call is made for its own sake and has to come after the
    // assignments above, when the settings hold the new values.
    kn_group_rows(names::settings_pages::fn::DEFAULTKNTABARRAY(), true);
    return rt::Value(true);
}

const rt::Class& SYSCONSTDEFAULTTAB::static_class() {
    using W = SYSCONSTDEFAULTTAB;
    // Built on the first call and kept for the life of the program. The base named here must stay
    // the one that POSTINIT and BUTTONCLICK call, gui::DIALOGWINDOW.
    static const rt::Class& c =
        ui::window_class<W>("SYSCONSTDEFAULTTAB", gui::DIALOGWINDOW::static_class(), SD::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
