// The day-book list, the day-book form and its column form.
#include "accounts/windows/daybooks/daybooks.h"

#include <functional>

#include "accounts/daybooks/acjbook.names.h"
#include "accounts/daybooks/detailserver.names.h"
#include "accounts/daybooks/names.cls.h"
#include "accounts/windows/daybooks/daybooks.names.h"
#include "accounts/windows/daybooks/names.cls.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/names.fn.h"
#include "accounts/windows/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/paramrows.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/names.msg.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "trade/vatwork.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DAYBOOKWINDOW_decl {
using gui::ControlKind;
// Single-line edits of this form share this style: the text scrolls sideways past the box width
// and the box is drawn with a border. Code edits add ES_UPPERCASE to it in their own rows.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kTab = gui::WS_TABSTOP;
// A row gives the id, the member name used by ctl, the control class, its kind, the caption and
// then x, y, width and height. For example id 101 sits at 66, 14 and is 130 wide and 12 high. The
// ODCSC_ texts near the end are the labels of the edits, placed to their left, so an edit that is
// moved needs its label moved too. Ids 136 to 138 are tiny edits that INIT hides; they hold data,
// not something to look at.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 0, 412, 10}},
    {101, "ODCMBKNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 14, 130, 12}, kEdit, "Name of Book:"},
    {102,
     "ODCMBKISNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {66, 29, 24, 12},
     kEdit | gui::ES_UPPERCASE,
     "Code:"},
    {103, "ODCMBKTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {66, 44, 80, 80}, kTab, "Book Type:"},
    {104,
     "ODCMBKACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {66, 59, 40, 12},
     kEdit | gui::ES_UPPERCASE,
     "Account Name:"},
    {105,
     "ODCMBKACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {110, 59, 110, 12},
     kEdit | gui::ES_UPPERCASE,
     ""},
    {106,
     "ODCMBKVTSERIES",
     &uic::TBMULTISELECTIONSLE,
     ControlKind::Edit,
     "",
     {66, 74, 154, 12},
     kEdit,
     "Voucher Type:"},
    {107, "ODCMBKDRAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 100, 60, 12}, kEdit, "Debit  Amount:"},
    {108, "ODCMBKCRAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 115, 60, 12}, kEdit, "Credit Amount:"},
    {109,
     "ODCMBKPAGESKIP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Page Skip On Each Date",
     {8, 136, 120, 10},
     kTab,
     "Page Skip On Each Date"},
    {110, "ODCMBKWBLOCK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 150, 154, 12}, kEdit, "Code Block:"},
    {111,
     "ODCMBKPRNDATE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transaction Date",
     {234, 26, 80, 10},
     kTab,
     "Transaction Date"},
    {112, "ODCMBKDTCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 25, 90, 11}, kEdit, ""},
    {113,
     "ODCMBKPRNVNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Voucher Seq.No",
     {234, 38, 80, 10},
     kTab,
     "Voucher Seq.No"},
    {114, "ODCMBKVNOCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 37, 90, 11}, kEdit, ""},
    {115,
     "ODCMBKPRNREFNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Ref.Voucher No.",
     {234, 50, 80, 10},
     kTab,
     "Ref.Voucher No."},
    {116, "ODCMBKREFCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 49, 90, 11}, kEdit, ""},
    {117,
     "ODCMBKPRNREFDT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Ref.V.No.Date",
     {234, 62, 80, 10},
     kTab,
     "Ref.V.No.Date"},
    {118, "ODCMBKREFDTCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 61, 90, 11}, kEdit, ""},
    {119,
     "ODCMBKPRNDREF",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Detail No.",
     {234, 74, 80, 10},
     kTab,
     "Detail No."},
    {120, "ODCMBKDREFCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 73, 90, 11}, kEdit, ""},
    {121,
     "ODCMBKPRNACNM",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Account Name",
     {234, 86, 80, 10},
     kTab,
     "Account Name"},
    {122, "ODCMBKACCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 85, 90, 11}, kEdit, ""},
    {123,
     "ODCMBKPRNACST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Station Name",
     {234, 98, 80, 10},
     kTab,
     "Station Name"},
    {124, "ODCMBKSTCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 97, 90, 11}, kEdit, ""},
    {125,
     "ODCMBKPRNNET",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Net Amount",
     {234, 110, 80, 10},
     kTab,
     "Net Amount"},
    {126, "ODCMBKNETCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 109, 90, 11}, kEdit, ""},
    {127, "ODCMBKPRNPART", &uic::TBCHECKBOX, ControlKind::CheckBox, "Narration", {234, 122, 80, 10}, kTab, "Narration"},
    {128, "ODCMBKPARTCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {320, 121, 90, 11}, kEdit, ""},
    {129,
     "ODCMBKPRNNETFL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Cr. Net Amt. In Brackets",
     {234, 136, 120, 10},
     kTab,
     "Cr. Net Amt. In Brackets"},
    {130,
     "ODCMBKPRNACLEN",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {306, 159, 20, 11},
     kEdit,
     "Acc. Name Width"},
    {131,
     "ODCMBKPARTFL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Narration In Separate Col.",
     {234, 148, 120, 10},
     kTab,
     "Narration In Separate Col."},
    {132, "ODCMBKPRNSTLEN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {392, 159, 20, 11}, kEdit, "Station Width"},
    {133,
     "ODCMBKPRNNETCW",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {306, 173, 20, 11},
     kEdit,
     "Net Amt. Width :"},
    {134,
     "OCCEDITCODEBLOCK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Edit Code Blocks",
     {330, 172, 82, 13},
     kTab,
     "Edit Code Blocks"},
    {135, "ODCDAYBOOKDETAILBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 196, 412, 80}, kTab, "Columns"},
    {136, "ODCMBKWPREBLOC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {4, 278, 10, 10}, kEdit, ""},
    {137, "ODCMBKWENDBLOC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {16, 278, 10, 10}, kEdit, ""},
    {138, "ODCMBKWRECBLOC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {28, 278, 10, 10}, kEdit, ""},
    {139, "ODCSC_BKNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name of Book:", {6, 16, 59, 10}},
    {140, "ODCSC_BKISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Code:", {6, 31, 59, 10}},
    {141, "ODCSC_BKTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Book Type:", {6, 46, 59, 10}},
    {142, "ODCSC_BKACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name:", {6, 61, 59, 10}},
    {143, "ODCSC_BKVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type:", {6, 76, 59, 10}},
    {144, "ODCSC_BKDRAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Debit  Amount:", {6, 102, 59, 10}},
    {145, "ODCSC_BKCRAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "Credit Amount:", {6, 117, 59, 10}},
    {146, "ODCSC_BKWBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, "Code Block:", {6, 152, 59, 10}},
    {147, "ODCSC_BKPRNACLEN", &uic::TBFIXEDTEXT, ControlKind::Text, "Acc. Name Width", {234, 160, 72, 10}},
    {148, "ODCSC_BKPRNSTLEN", &uic::TBFIXEDTEXT, ControlKind::Text, "Station Width", {330, 160, 60, 10}},
    {149, "ODCSC_BKPRNNETCW", &uic::TBFIXEDTEXT, ControlKind::Text, "Net Amt. Width :", {234, 174, 72, 10}},
    {150, "ODCCOLHEADING", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Headings", {320, 14, 90, 10}},
    {151, "ODCFIXEDTEXT15", &uic::TBFIXEDTEXT, ControlKind::Text, "Print Following Columns", {234, 14, 84, 10}},
    {152, "ODCPARAMGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {228, 8, 188, 184}, 0, ""},
    {153, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {4, 8, 222, 184}, 0, ""},
    {154, "ODCGROUPBOX3", &uic::TBGROUPBOX, ControlKind::GroupBox, "Column Heading", {4, 90, 130, 42}, 0, ""},
};
// Ties the size, title, font and control table to BKTYPE, the table whose records this form edits.
constexpr ui::WindowDecl kWindow{"DayBookWindow",     {0, 0, 420, 282}, "Edit Book Type Master Data",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::BKTYPE};
// Pairs a control with the BKTYPE field it shows. ODCMBKACNAME has no row because the book stores
// just the account code; TBINIT, TBREAD and the two account lookups fill the name by hand. The
// book type is marked kNoSpec, as its values come from the list that INIT loads into the combo
// box.
constexpr ui::FieldBinding kBindings[] = {
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKISNO, &names::BKTYPE::Fld::BKISNO},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKNAME, &names::BKTYPE::Fld::BKNAME},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE, &names::BKTYPE::Fld::BKTYPE, ui::kNoSpec},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO, &names::BKTYPE::Fld::BKACISNO},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES, &names::BKTYPE::Fld::BKVTSERIES},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKDRAMT, &names::BKTYPE::Fld::BKDRAMT},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKCRAMT, &names::BKTYPE::Fld::BKCRAMT},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPAGESKIP, &names::BKTYPE::Fld::BKPAGESKIP},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDATE, &names::BKTYPE::Fld::BKPRNDATE},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNVNO, &names::BKTYPE::Fld::BKPRNVNO},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFNO, &names::BKTYPE::Fld::BKPRNREFNO},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFDT, &names::BKTYPE::Fld::BKPRNREFDT},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDREF, &names::BKTYPE::Fld::BKPRNDREF},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACNM, &names::BKTYPE::Fld::BKPRNACNM},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACST, &names::BKTYPE::Fld::BKPRNACST},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNSTLEN, &names::BKTYPE::Fld::BKPRNSTLEN},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACLEN, &names::BKTYPE::Fld::BKPRNACLEN},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNPART, &names::BKTYPE::Fld::BKPRNPART},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNET, &names::BKTYPE::Fld::BKPRNNET},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNETFL, &names::BKTYPE::Fld::BKPRNNETFL},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNETCW, &names::BKTYPE::Fld::BKPRNNETCW},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKDTCD, &names::BKTYPE::Fld::BKDTCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKVNOCD, &names::BKTYPE::Fld::BKVNOCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKREFCD, &names::BKTYPE::Fld::BKREFCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKDREFCD, &names::BKTYPE::Fld::BKDREFCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKREFDTCD, &names::BKTYPE::Fld::BKREFDTCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKACCD, &names::BKTYPE::Fld::BKACCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKSTCD, &names::BKTYPE::Fld::BKSTCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPARTCD, &names::BKTYPE::Fld::BKPARTCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPARTFL, &names::BKTYPE::Fld::BKPARTFL},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKNETCD, &names::BKTYPE::Fld::BKNETCD},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKWBLOCK, &names::BKTYPE::Fld::BKWBLOCK},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKWPREBLOC, &names::BKTYPE::Fld::BKWPREBLOC},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKWENDBLOC, &names::BKTYPE::Fld::BKWENDBLOC},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKWRECBLOC, &names::BKTYPE::Fld::BKWRECBLOC},
};
// INIT, TBINIT, TBREAD and TBUPDATE all go through this one list, for field specs, blanking,
// reading and writing. A control added for another BKTYPE field therefore takes part in the four
// steps once it has a row in kBindings.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::BKTYPE, kBindings};

// The print check boxes and the heading each fills when ticked with its
// heading empty.
struct DefaultHeading {
    // The check box that is ticked. Like the edit below, it is kept as a function that yields the
    // symbol when called, which lets the table be constexpr.
    rt::NameConstant box;
    // The heading edit that belongs to the box.
    rt::NameConstant edit;
    // The heading put into the edit when it is blank at the moment of the tick.
    const char* text;
};
// BUTTONCLICK walks these pairs. The two check boxes ODCMBKPRNNETFL and ODCMBKPARTFL have no
// heading edit beside them and so no row here.
constexpr DefaultHeading kHeadings[] = {
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDATE, &names::DAYBOOKWINDOW::Ctl::ODCMBKDTCD, "Date"},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNVNO, &names::DAYBOOKWINDOW::Ctl::ODCMBKVNOCD, "SeqNo."},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFNO, &names::DAYBOOKWINDOW::Ctl::ODCMBKREFCD, "Ref.V.No."},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFDT, &names::DAYBOOKWINDOW::Ctl::ODCMBKREFDTCD, "Rf.Dt."},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDREF, &names::DAYBOOKWINDOW::Ctl::ODCMBKDREFCD, "Dtl. No."},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACNM, &names::DAYBOOKWINDOW::Ctl::ODCMBKACCD, "Account Name"},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACST, &names::DAYBOOKWINDOW::Ctl::ODCMBKSTCD, "Station Name"},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNET, &names::DAYBOOKWINDOW::Ctl::ODCMBKNETCD, "Net Amount"},
    {&names::DAYBOOKWINDOW::Ctl::ODCMBKPRNPART, &names::DAYBOOKWINDOW::Ctl::ODCMBKPARTCD, "Narration"},
};

// The controls of the print layout, enabled only for a multi-column book.
constexpr rt::NameConstant kLayout[] = {
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDATE,    &names::DAYBOOKWINDOW::Ctl::ODCMBKDTCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNVNO,     &names::DAYBOOKWINDOW::Ctl::ODCMBKVNOCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFNO,   &names::DAYBOOKWINDOW::Ctl::ODCMBKREFCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNREFDT,   &names::DAYBOOKWINDOW::Ctl::ODCMBKREFDTCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNDREF,    &names::DAYBOOKWINDOW::Ctl::ODCMBKDREFCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACNM,    &names::DAYBOOKWINDOW::Ctl::ODCMBKACCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACST,    &names::DAYBOOKWINDOW::Ctl::ODCMBKSTCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNET,     &names::DAYBOOKWINDOW::Ctl::ODCMBKNETCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNPART,    &names::DAYBOOKWINDOW::Ctl::ODCMBKPARTCD,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNETFL,   &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACLEN,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPARTFL,     &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNSTLEN,
    &names::DAYBOOKWINDOW::Ctl::ODCMBKPRNNETCW,   &names::DAYBOOKWINDOW::Ctl::OCCEDITCODEBLOCK,
    &names::DAYBOOKWINDOW::Ctl::ODCSC_BKPRNACLEN, &names::DAYBOOKWINDOW::Ctl::ODCSC_BKPRNSTLEN,
    &names::DAYBOOKWINDOW::Ctl::ODCSC_BKPRNNETCW, &names::DAYBOOKWINDOW::Ctl::ODCCOLHEADING,
    &names::DAYBOOKWINDOW::Ctl::ODCFIXEDTEXT15,
};

// The columns of the grid inside the form. Description is not a BKDETAIL field but a member of
// DAYBOOKDETAILSERVER, so this table works with that server and not with a plain BKDETAIL table.
constexpr ui::ColumnDecl kColumns[] = {
    {"S.No", &names::BKDETAIL::Fld::BDISNO, 8},
    {"Sr", &names::BKDETAIL::Fld::BDTYPE, 8},
    {"Description", &names::DAYBOOKDETAILSERVER::Msg::DESCRIPTION, 55},
    {"Heading", &names::BKDETAIL::Fld::BDCOLDESC, 15},
    {"Col.Width", &names::BKDETAIL::Fld::BDCOLWIDTH, 10},
    {"Dr Amt", &names::BKDETAIL::Fld::BDDRFLAG, 10},
    {"Cr Amt", &names::BKDETAIL::Fld::BDCRFLAG, 10},
};
}  // namespace DAYBOOKWINDOW_decl

namespace DAYBOOKDETAILWINDOW_decl {
using gui::ControlKind;
// Same style as the edits of the book form; it is repeated because the two namespaces each carry
// their own tables.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kTab = gui::WS_TABSTOP;
// A one-line form for a single print column. ODCMBDACNAME, ODCMBDSCNAME and ODCMBDWCOND are all
// placed at 98, 14 with size 150 by 12, and CHANGECONTROL shows one of them at a time.
// ODCMBDACISNO and ODCMBDSCISNO are hidden edits that carry the codes behind the chosen names.
// ODCSC_BDCOLUMN is the label over the shared place and changes with the type.
constexpr ui::ControlDecl kControls[] = {
    {101, "ODCMBDISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {6, 14, 24, 12}, kEdit, "S.No:"},
    {102, "ODCMBDTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {34, 14, 60, 60}, kTab, "Type"},
    {103, "ODCMBDACISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {98, 2, 10, 10}, kEdit, ""},
    {104, "ODCMBDACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {98, 14, 150, 12}, kEdit, ""},
    {105, "ODCMBDSCISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 2, 10, 10}, kEdit, ""},
    {106, "ODCMBDSCNAME", &lkc::ESCHEDULENAMESLE, ControlKind::Edit, "", {98, 14, 150, 12}, kEdit, ""},
    {107, "ODCMBDWCOND", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {98, 14, 150, 12}, kEdit, ""},
    {108, "ODCMBDCOLDESC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {252, 14, 80, 12}, kEdit, "Col Heading:"},
    {109, "ODCMBDCOLWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {336, 14, 24, 12}, kEdit, "Col. Width:"},
    {110, "ODCMBDDRFLAG", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {364, 14, 50, 60}, kTab, "Print Dr Amt"},
    {111, "ODCMBDCRFLAG", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {418, 14, 50, 60}, kTab, "Print Cr Amt"},
    {112, "ODCSC_BDISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "S.No", {6, 3, 24, 10}},
    {113, "ODCSC_BDTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {34, 3, 40, 10}},
    {114, "ODCSC_BDCOLDESC", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Heading", {252, 3, 80, 10}},
    {115, "ODCSC_BDCOLWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {336, 3, 24, 10}},
    {116, "ODCSC_BDDRFLAG", &uic::TBFIXEDTEXT, ControlKind::Text, "Print Dr Amt", {364, 3, 50, 10}},
    {117, "ODCSC_BDCRFLAG", &uic::TBFIXEDTEXT, ControlKind::Text, "Print Cr Amt", {418, 3, 50, 10}},
    {118, "ODCSC_BDCOLUMN", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name", {124, 3, 120, 10}},
};
// Only 30 high, because the form is a single row of labels above a single row of edits.
constexpr ui::WindowDecl kWindow{"DayBookDetailWindow", {0, 0, 472, 30}, "Day Book Detail",
                                 {"MS Shell Dlg", 8},   kControls,       &names::tables_accounts::cls::BKDETAIL};
// The account and schedule names are not bound, since the record keeps their codes and TBREAD
// looks the names up again. BDBKISNO has no control at all: TBUPDATE writes it from the book form.
// The three combo boxes are marked kNoSpec because INIT gives them fixed lists.
constexpr ui::FieldBinding kBindings[] = {
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDISNO, &names::BKDETAIL::Fld::BDISNO},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDTYPE, &names::BKDETAIL::Fld::BDTYPE, ui::kNoSpec},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACISNO, &names::BKDETAIL::Fld::BDACISNO},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCISNO, &names::BKDETAIL::Fld::BDSCISNO},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND, &names::BKDETAIL::Fld::BDWCOND},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLDESC, &names::BKDETAIL::Fld::BDCOLDESC},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLWIDTH, &names::BKDETAIL::Fld::BDCOLWIDTH},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDDRFLAG, &names::BKDETAIL::Fld::BDDRFLAG, ui::kNoSpec},
    {&names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCRFLAG, &names::BKDETAIL::Fld::BDCRFLAG, ui::kNoSpec},
};
// Used for specs, blanking, reading and writing of the column record, in the same way as the list
// of the book form.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::BKDETAIL, kBindings};
}  // namespace DAYBOOKDETAILWINDOW_decl

namespace DAYBOOKBROWSER_decl {
// The columns of the list of books. The page skip column shows BKPAGESKIP whatever the book type,
// though for a multi-column book the form presents that same field as "Include Other Account".
constexpr ui::ColumnDecl kColumns[] = {
    {"Name of Book", &names::BKTYPE::Fld::BKNAME, 25},
    {"Code", &names::BKTYPE::Fld::BKISNO, 8},
    {"Book Type", &names::BKTYPE::Fld::BKTYPE, 15},
    {"Voucher Type", &names::BKTYPE::Fld::BKVTSERIES, 22},
    {"Amount Col.Headings Dr.", &names::BKTYPE::Fld::BKDRAMT, 25},
    {"Cr.", &names::BKTYPE::Fld::BKCRAMT, 15},
    {"Page Skip On Each Date", &names::BKTYPE::Fld::BKPAGESKIP, 25},
    {"Code Block", &names::BKTYPE::Fld::BKWBLOCK, 50},
};
}  // namespace DAYBOOKBROWSER_decl

namespace daybooks_cpp {

// Builds the array of two-element arrays that FILLUSING takes: the text to show first, the value
// behind it second. {"Journal", "J"} shows Journal, and the code in this file compares and stores
// the letter J.
Value pairs(std::initializer_list<std::pair<const char*, const char*>> l) {
    rt::Array a;
    for (const auto& [text, value] : l) a.add(Value(rt::Array{Value(text), Value(value)}));
    return Value(a);
}

// Values held in edits and fields are often padded, so a string of spaces counts as empty here:
// both "" and seven spaces give true.
bool blank(const std::string& s) { return rt::alltrim(s).empty(); }

// Gives null for a value that holds no object and for an object of another class, so callers can
// test one pointer. The pointer is borrowed; the Value keeps the object alive.
DBFSERVER* table_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The name field of the row the key finds in an open table, else empty.
std::string name_in(const Value& table, const Value& key, rt::Symbol field) {
    // A missing table, a closed one and a key that is not found all end in the same empty string,
    // so callers can't tell them apart. The seek goes by the order set on the table, which
    // POSTINIT chooses for ACCOUNT and SCHEDULE, and it moves the table's current row.
    DBFSERVER* t = table_of(table);
    if (!t || !t->used() || !t->seek(key, false)) return {};
    return rt::string_or_empty(t->get(field));
}

}  // namespace daybooks_cpp

using namespace daybooks_cpp;
namespace dw = DAYBOOKWINDOW_decl;
namespace dd = DAYBOOKDETAILWINDOW_decl;

// ---- DAYBOOKWINDOW ---------------------------------------------------------------------

Value DAYBOOKWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// The text may still carry the padding it was stored with, for example "Dr. Amount" filled to 12
// characters, so callers that compare it trim it first or test it with blank.
std::string DAYBOOKWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_text(rt::access(ctl(member), gui::msg::VALUE()));
}

// Sets the value directly on the control. Code that depends on the new value, such as
// CHANGECONTROL after a change of type, has to be called separately.
void DAYBOOKWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

// Turns a flag into one of two messages, which lets CHANGECONTROL apply a condition to a long list
// of controls in one loop.
void DAYBOOKWINDOW::enable(const rt::Symbol& member, bool on) {
    rt::send(ctl(member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// Prepares the controls before the form gets its tables in POSTINIT. The work on single controls
// has to stay between begin and finish.
Value DAYBOOKWINDOW::INIT(rt::Args a) {
    begin(dw::kWindow, a);
    // The letters are what BKTYPE stores and what the rest of the class tests: A and C take an
    // account, M opens the print layout, and J and O do neither.
    rt::send(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE()), gui::msg::FILLUSING(),
             {pairs({{"Account", "A"}, {"Cash Book", "C"}, {"Journal", "J"}, {"Multi Column", "M"}, {"Others", "O"}})});
    // One font value is made and shared by both heading texts.
    const Value bold = ui::bold_font();
    for (const rt::Symbol& m :
         {names::DAYBOOKWINDOW::Ctl::ODCCOLHEADING(), names::DAYBOOKWINDOW::Ctl::ODCFIXEDTEXT15()})
        rt::assign(ctl(m), gui::msg::FONT(), bold);
    // The specs come from the same bindings that later move the data, so an edit and its field
    // agree on type and length.
    ui::give_field_specs(*this, dw::kFields);
    // The three report code blocks wait here between their dialog and the save.
    for (const rt::Symbol& m :
         {names::DAYBOOKWINDOW::Ctl::ODCMBKWPREBLOC(), names::DAYBOOKWINDOW::Ctl::ODCMBKWENDBLOC(),
          names::DAYBOOKWINDOW::Ctl::ODCMBKWRECBLOC()}) {
        // Hidden and also disabled, so the user can't reach these edits. They remain ordinary
        // bound controls: TBREAD fills them and TBUPDATE saves them with the rest of the record.
        rt::send(ctl(m), gui::msg::HIDE());
        rt::send(ctl(m), gui::msg::DISABLE());
    }
    finish(dw::kWindow, a);
    return Value();
}

// Opens the helper tables and sets up the column grid before the base POSTINIT runs, then links
// the two account edits afterwards. The order matters, because the base step must find the detail
// settings already in place.
Value DAYBOOKWINDOW::POSTINIT(rt::Args a) {
    ACCOUNT = Value(rt::create(names::tables_accounts::cls::ACCOUNT()));
    // AC_SR is the order in which name_in later seeks an account by its code. With another order
    // active the code would be compared with the wrong key and names would come back empty.
    if (table_of(ACCOUNT) && table_of(ACCOUNT)->used()) table_of(ACCOUNT)->lib_setorder(::names::ACCOUNT::Tag::AC_SR());
    SCHEDULE = Value(rt::create(names::tables_accounts::cls::SCHEDULE()));
    // The same holds here: the column form seeks a schedule by the value in BDSCISNO.
    if (table_of(SCHEDULE) && table_of(SCHEDULE)->used())
        table_of(SCHEDULE)->lib_setorder(::names::SCHEDULE::Tag::SC_SR());
    // This server holds the print columns of the books. SETSCOPE narrows it to the book on the
    // form.
    columns_ = Value(rt::create(names::accounts_daybooks::cls::DAYBOOKDETAILSERVER()));
    if (table_of(columns_) && table_of(columns_)->used())
        table_of(columns_)->lib_setorder(names::BKDETAIL::Tag::BD_SR());
    // The server gets the same two open tables that the form uses, so it can work out the
    // description of a column from an account or schedule code without opening its own. The class
    // name ACCOUNT serves as the member name in this assignment.
    rt::assign(columns_, names::tables_accounts::cls::ACCOUNT(), ACCOUNT);
    rt::assign(columns_, ::names::DAYBOOKWINDOW::Msg::SCHEDULE(), SCHEDULE);
    // These settings tell the base form that it has detail rows, which window edits them and which
    // grid shows them.
    ISDETAIL = true;
    LISDETAILOPTIONAL = true;
    // Wide enough for "Remove" of the column grid's buttons on the toolbar.
    TBTBWIDTH = 52;
    LEDITABLE = true;
    TBDETAILWINDOWSYM = Value(names::accounts_windows_daybooks::cls::DAYBOOKDETAILWINDOW());
    TBDETAILBROWSER = ctl(names::DAYBOOKWINDOW::Ctl::ODCDAYBOOKDETAILBROWSER());
    // The grid is bound to the server before the base POSTINIT, with the columns listed in
    // kColumns.
    ui::use_columns(TBDETAILBROWSER, columns_, dw::kColumns);
    Value r = ui::TBFORM::POSTINIT(a);
    // The table is created just when the code edit names a table class that is registered.
    // Otherwise both edits are left without one.
    if (auto* code = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO()));
        code && code->TBTABLESYM.is_symbol() && rt::is_class(code->TBTABLESYM.symbol_value())) {
        rt::send(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO()), names::reports::msg::CREATETABLE());
        // The name edit receives the table made for the code edit one line earlier, so the two
        // steps can't be swapped. The column form takes this shared table from the name edit as
        // well.
        rt::send(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME()), names::reports::msg::CREATETABLE(), {code->OTABLE});
    }
    return r;
}

// Sets up a new book. The bound controls are blanked first, since blanking after the defaults
// would wipe them out again.
Value DAYBOOKWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, dw::kFields);
    // A new book starts as an account book, so the voucher type edit is disabled below. That
    // matches what CHANGECONTROL does for type A.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE(), Value("A"));
    // The default headings are filled to 12 characters: "Dr. Amount" has 10, so two spaces follow.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKDRAMT(), Value(rt::padr("Dr. Amount", 12)));
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKCRAMT(), Value(rt::padr("Cr. Amount", 12)));
    // Default width, in characters, of the account name on the print.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKPRNACLEN(), Value(40));
    // The name edit is not among the bindings, so blank_fields leaves it alone and it has to be
    // cleared here.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME(), Value(std::string(40, ' ')));
    // The code can be typed for a new book. TBREAD locks it again for a stored one.
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO(), true);
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES(), false);
    return ui::TBFORM::TBINIT(a);
}

// Shows a stored book. The controls are filled before the base TBREAD is called.
Value DAYBOOKWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, dw::kFields, s);
    // The code of a stored book can't be changed here, because its column rows are tied to it
    // through BDBKISNO; a changed code would leave them behind.
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO(), false);
    const Value code = rt::send(s, dbf::msg::FIELDGET(), {Value(names::BKTYPE::Fld::BKACISNO())});
    // The name is looked up in ACCOUNT by the stored code. A blank code skips the seek and clears
    // the name, so the name of the book shown before doesn't stay on the form.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME(),
        Value(blank(rt::string_or_empty(code)) ? std::string()
                                               : name_in(ACCOUNT, code, names::ACCOUNT::Fld::ACNAME())));
    return ui::TBFORM::TBREAD(a);
}

// Enabling follows the type now on the form, so this has to run after TBINIT or TBREAD has filled
// the controls.
Value DAYBOOKWINDOW::TBFORMAT(rt::Args a) {
    CHANGECONTROL();
    rt::send(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBFORMAT(a);
}

Value DAYBOOKWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME()), gui::msg::SETFOCUS());
    return Value(true);
}

Value DAYBOOKWINDOW::SETSCOPE(rt::Args) {
    // The grid shows the columns of the code in the form's code edit: the
    // shown book's, or a new book's once its code is typed.
    DBFSERVER* c = table_of(columns_);
    // Without an open column table there is nothing to narrow, and that is not treated as a
    // failure.
    if (!c || !c->used()) return Value(true);
    Value server = columns_, code = ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO());
    // The block keeps the edit itself, not its text, and reads it anew for each row tested. The
    // filter thus follows the code as it changes, without a new block. The code is filled to 2
    // characters to match the stored field: "A" is compared as "A ".
    Value keep(rt::make_block([server, code](rt::Args) {
        const std::string book = rt::padr(rt::string_or_text(rt::access(code, gui::msg::VALUE())), 2);
        return Value(rt::string_or_empty(
                         rt::send(server, dbf::msg::FIELDGET(), {Value(names::BKDETAIL::Fld::BDBKISNO())})) == book);
    }));
    rt::send(columns_, dbf::msg::SETFILTER(), {keep, Value("BDBKISNO == MBKISNO")});
    // The current row may belong to another book once the filter is set, so the table is moved to
    // the first row that passes.
    c->go_top();
    return Value(true);
}

// Brings the controls in line with the book type. It can be called repeatedly, as it derives every
// state from the type alone and keeps nothing between calls.
Value DAYBOOKWINDOW::CHANGECONTROL(rt::Args) {
    const std::string type = rt::alltrim(text(names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE()));
    // The test for an empty type is needed because searching for an empty string succeeds at
    // position 0, and a form without a type would count as an account book. For "C" the search
    // finds position 1 and gives true; for "J" it finds nothing.
    const bool account = !type.empty() && std::string("AC").find(type) != std::string::npos;
    // An account book is defined by its account and the others by their voucher types, so one side
    // is enabled while the other is disabled.
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES(), !account);
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO(), account);
    enable(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME(), account);
    const bool multi = type == "M";
    Value box = ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKPAGESKIP());
    // One check box and one field, BKPAGESKIP, serve two meanings: page skip for most types, the
    // inclusion of other accounts for type M. Code that reads the field has to look at the type as
    // well. Changing the type alters the caption but leaves the tick as it is.
    rt::assign(box, gui::msg::CAPTION(), Value(multi ? "Include Other Account" : "Page Skip On Each Date"));
    Value label = rt::access(box, gui::msg::HYPERLABEL());
    // The help topic follows the caption. A box without a hyper label has none to change.
    if (label.is_object())
        rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(),
                   Value(multi ? "Other Account (Day Book Master)" : "Page Skip on Each Date"));
    enable(names::DAYBOOKWINDOW::Ctl::ODCPARAMGROUP(), multi);
    for (const auto m : dw::kLayout) enable(m(), multi);
    // The grid buttons go with the layout: columns can be added, changed or removed just for a
    // multi-column book.
    for (Button b : {Button::Add, Button::Modify, Button::Remove}) enable_button(b, multi);
    return Value(true);
}

// The base class handles the event first, so that CHANGECONTROL afterwards reads the type that was
// just chosen. The symbol is the combo box's name without its ODC prefix.
Value DAYBOOKWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e); c && c->NAMESYM() == names::ACJBOOKREPORT::Msg::MBKTYPE())
        CHANGECONTROL();
    return r;
}

// After the base class has dealt with the click, a print box that was just ticked gets its default
// heading.
Value DAYBOOKWINDOW::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBFORM::BUTTONCLICK(e);
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e)) {
        for (const dw::DefaultHeading& h : dw::kHeadings) {
            // The event names the box by its member less the "ODC" prefix.
            if (c->NAMESYM() != rt::Symbol(h.box().name().substr(3))) continue;
            // A heading the user has typed is kept, and clearing a box leaves its heading in
            // place, so ticking it again brings back the same text.
            if (rt::is_true(rt::access(ctl(h.box()), gui::msg::VALUE())) && blank(text(h.edit())))
                put(h.edit(), Value(std::string(h.text)));
        }
    }
    return r;
}

// A new code has to pass two tests in turn: the check against the BK_SR order of the table, and
// then the claim in keys_. A code that fails the first is not claimed.
Value DAYBOOKWINDOW::TBVALID_MBKISNO(rt::Args a) {
    if (!UNIQUECHECKNEW(a[0], a[1], server_value(), ::names::BKTYPE::Tag::BK_SR(), Value(true))) return Value(false);
    return Value(keys_.claim(*this, GLOBALSRSR(), rt::string_or_empty(a[0]), a[1]));
}

Value DAYBOOKWINDOW::TBVALID_MBKNAME(rt::Args a) {
    // Names are compared and claimed in upper case, so "Cash" and "CASH" count as the same book.
    // TBFORMLOAD and TBFORMUNLOAD use the same form of the name; otherwise the key released would
    // differ from the key claimed.
    const std::string name = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), ::names::BKTYPE::Tag::BK_NM(), Value(true)))
        return Value(false);
    return Value(keys_.claim(*this, GLOBALSRNM(), name, a[1]));
}

// Keeps the account name in step with the code typed. The name is taken from the row on which the
// edit's own lookup stands.
Value DAYBOOKWINDOW::TBSLEVALID_MBKACISNO(rt::Args) {
    auto* code = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO()));
    const bool empty = blank(text(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO()));
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME(),
        !empty && code && !code->at_end()
            ? rt::send(code->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())})
            : Value(std::string()));
    return Value(true);
}

// The reverse direction: a chosen name supplies the code.
Value DAYBOOKWINDOW::TBSLEVALID_MBKACNAME(rt::Args) {
    auto* name = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME()));
    const bool empty = blank(text(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME()));
    // When no account is found the code becomes 7 spaces, the same width to which TBVALIDATERECORD
    // fills a code before its seek. It counts as blank there.
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO(),
        !empty && name && !name->at_end()
            ? rt::send(name->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())})
            : Value(std::string(7, ' ')));
    return Value(true);
}

Value DAYBOOKWINDOW::TBSELECTMBKVTSERIES(rt::Args) {
    // The picker works with slashes while the edit shows commas. "S1,S2" gets a closing comma and
    // becomes "S1/S2/", so that the last entry ends in a separator like the others.
    std::string list = rt::rtrim(text(names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES())) + ",";
    for (char& ch : list)
        if (ch == ',') ch = '/';
    trade::VoucherSeriesPicker o;
    Value edit = ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES());
    const gui::Point at = gui::to_point(rt::access(edit, gui::msg::ORIGIN()));
    // The picker keeps the x position of the edit and takes a y value 310 smaller.
    o.position = gui::make_point({at.x, at.y - 310});
    o.owner = Value(this);
    o.rows = 12;
    rt::Array rows;
    // The list is a local copy, so a false result leaves the edit with its old text.
    if (!GETVTSERIES(list, rows, o)) return Value(false);
    for (char& ch : list)
        if (ch == '/') ch = ',';
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKVTSERIES(), Value(list));
    return Value(true);
}

// Opens a dialog with the three report code blocks. Their values come from the hidden edits, not
// from the table, so blocks changed earlier but not yet saved appear again.
Value DAYBOOKWINDOW::EDITCODEBLOCK(rt::Args) {
    rt::Ref<rt::Object> dialog = rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {Value(this)});
    const Value spec = core::make_field_spec(::names::core::cls::CHARACTER255());
    // Three rows of the same shape, differing in caption, field name and source edit. The values
    // are filled to 255 characters, which leaves room to type beyond the present text.
    // EDITCODEBLOCKUPDATEPARAM fetches the values by the same field names, so a name has to be
    // changed in both places.
    core::add_param_rows(Value(dialog),
                         {{.row = 1,
                           .col = 2,
                           .caption = Value("Pre Report Block"),
                           .caption_width = 12,
                           .field = names::accounts_windows::control::PREBLOCK(),
                           .field_width = 79,
                           .value = Value(rt::padr(text(names::DAYBOOKWINDOW::Ctl::ODCMBKWPREBLOC()), 255)),
                           .spec = spec,
                           .kind = core::ParamKind::Edit,
                           .extra = Value(false)},
                          {.row = 2,
                           .col = 2,
                           .caption = Value("End Report Block"),
                           .caption_width = 12,
                           .field = names::accounts_windows::control::ENDBLOCK(),
                           .field_width = 79,
                           .value = Value(rt::padr(text(names::DAYBOOKWINDOW::Ctl::ODCMBKWENDBLOC()), 255)),
                           .spec = spec,
                           .kind = core::ParamKind::Edit,
                           .extra = Value(false)},
                          {.row = 3,
                           .col = 2,
                           .caption = Value("Per Record Block"),
                           .caption_width = 12,
                           .field = names::accounts_windows::control::RECBLOCK(),
                           .field_width = 79,
                           .value = Value(rt::padr(text(names::DAYBOOKWINDOW::Ctl::ODCMBKWRECBLOC()), 255)),
                           .spec = spec,
                           .kind = core::ParamKind::Edit,
                           .extra = Value(false)}});
    // The dialog is placed by the column grid, shifted by 3 in both directions from the grid's
    // origin.
    gui::Point at = gui::to_point(rt::access(TBDETAILBROWSER, gui::msg::ORIGIN()));
    at.x += 3;
    at.y += 3;
    // Drawn before it is shown, so the rows are in place when the dialog appears.
    rt::send(*dialog, names::core::msg::DRAWPARAM(),
             {Value("Edit Code Blocks"), gui::make_point(at), Value(this), Value(), Value("EditCodeBlock")});
    rt::send(*dialog, gui::msg::SHOW());
    return Value(true);
}

// Takes the dialog as its first argument and copies the three blocks into the hidden edits.
// Nothing reaches the table yet: the blocks are written by TBUPDATE with the rest of the book, and
// are lost if the form is left without saving.
Value DAYBOOKWINDOW::EDITCODEBLOCKUPDATEPARAM(rt::Args a) {
    const Value dialog = a[0];
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKWPREBLOC(), rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                              {Value(names::accounts_windows::control::PREBLOCK())}));
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKWENDBLOC(), rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                              {Value(names::accounts_windows::control::ENDBLOCK())}));
    put(names::DAYBOOKWINDOW::Ctl::ODCMBKWRECBLOC(), rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                              {Value(names::accounts_windows::control::RECBLOCK())}));
    return Value(true);
}

Value DAYBOOKWINDOW::TBFORMLOAD(rt::Args) {
    // A new book has no code or name yet. Those are claimed later, when TBVALID_MBKISNO and
    // TBVALID_MBKNAME accept them.
    if (LAPPENDMODE) return Value(true);
    // For a stored book the code is claimed first and the name second. Either refusal makes the
    // load return false, and the edit concerned is passed along with the key.
    if (!keys_.claim(*this, GLOBALSRSR(), text(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO()),
                     ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO())))
        return Value(false);
    return Value(keys_.claim(*this, GLOBALSRNM(), rt::upper(text(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME())),
                             ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME())));
}

// Gives back the code and the name as they stand on the form now, under the same two names used
// for claiming. The flag from the caller is passed on as true or false.
Value DAYBOOKWINDOW::TBFORMUNLOAD(rt::Args a) {
    keys_.release(*this,
                  {{GLOBALSRSR(), text(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO())},
                   {GLOBALSRNM(), rt::upper(text(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME()))}},
                  rt::is_true(a[0]));
    return Value(true);
}

// Returns the message of the first failed check, or an empty string when the record may be saved.
Value DAYBOOKWINDOW::TBVALIDATERECORD(rt::Args) {
    struct Check {
        // Worked out when the table below is built, so the account seek takes place even if an
        // earlier check has already failed.
        bool fails;
        const char* message;
        // The control that receives the focus together with the message.
        rt::Symbol focus;
    };
    const std::string code = text(names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO());
    // The order of the rows decides which message is seen: with both name and code empty, "Empty
    // Book Name" comes first. An empty account code passes. A code that is given has to lead to a
    // named account, and it is filled to 7 characters for the seek, so "A12" is sought with four
    // spaces after it.
    const Check checks[] = {
        {blank(text(names::DAYBOOKWINDOW::Ctl::ODCMBKNAME())), "Empty Book Name",
         names::DAYBOOKWINDOW::Ctl::ODCMBKNAME()},
        {blank(text(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO())), "Empty Book Code",
         names::DAYBOOKWINDOW::Ctl::ODCMBKISNO()},
        {blank(text(names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE())), "Empty Book Type",
         names::DAYBOOKWINDOW::Ctl::ODCMBKTYPE()},
        {!blank(code) && blank(name_in(ACCOUNT, Value(rt::padr(code, 7)), names::ACCOUNT::Fld::ACNAME())),
         "Invalid Account Code", names::DAYBOOKWINDOW::Ctl::ODCMBKACISNO()},
    };
    for (const Check& c : checks) {
        if (!c.fails) continue;
        rt::send(ctl(c.focus), gui::msg::SETFOCUS());
        return Value(c.message);
    }
    return Value("");
}

// The fields are written before the base TBUPDATE, so that it works on a record that already holds
// the new values.
Value DAYBOOKWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, dw::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

Value DAYBOOKWINDOW::DESTROY(rt::Args a) {
    // The column server goes first because it was given the other two tables in POSTINIT. If a
    // table was not created, table_of gives null and the step is skipped.
    if (DBFSERVER* c = table_of(columns_)) c->CLOSE();
    for (Value* t : {&ACCOUNT, &SCHEDULE})
        if (DBFSERVER* s = table_of(*t)) s->CLOSE();
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& DAYBOOKWINDOW::static_class() {
    using F = DAYBOOKWINDOW;
    // Built on the first call and reused afterwards. The two key names and TBDETAILWINDOWATTOP are
    // registered so that they can be read by name at run time; the last is a fixed true.
    static const rt::Class& c =
        ui::window_class<F>("DAYBOOKWINDOW", ui::TBFORM::static_class(), dw::kWindow)
            .declared()
            .access("GLOBALSRSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSRSR()); }))
            .access("GLOBALSRNM", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSRNM()); }))
            .access("TBDETAILWINDOWATTOP", std::function<Value(F&)>([](F&) { return Value(true); }))
            .build();
    return c;
}

// ---- DAYBOOKDETAILWINDOW ---------------------------------------------------------------

Value DAYBOOKDETAILWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// Works like its counterpart on the book form; the text can contain padding, so the type is
// trimmed before it is compared.
std::string DAYBOOKDETAILWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_text(rt::access(ctl(member), gui::msg::VALUE()));
}

void DAYBOOKDETAILWINDOW::put(const rt::Symbol& member, const Value& v) {
    rt::assign(ctl(member), gui::msg::VALUE(), v);
}

// Null when the master window is not a book form. The methods that need the account table, the
// schedule table or the book code test for that first.
DAYBOOKWINDOW* DAYBOOKDETAILWINDOW::master() { return ui::as<DAYBOOKWINDOW>(TBMASTERWINDOW); }

// Fills the lists, fonts and specs, and brings the form into the state of an account column.
// Hiding is done here once, and CHANGECONTROL takes over from then on.
Value DAYBOOKDETAILWINDOW::INIT(rt::Args a) {
    begin(dd::kWindow, a);
    // The letter decides which of the three overlapping edits is in use and which check applies in
    // TBVALIDATERECORD.
    rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDTYPE()), gui::msg::FILLUSING(),
             {pairs({{"Account", "A"}, {"Schedule", "S"}, {"Code Block", "C"}})});
    for (const rt::Symbol& m :
         {names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDDRFLAG(), names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCRFLAG()})
        rt::send(ctl(m), gui::msg::FILLUSING(), {pairs({{"Yes", "Y"}, {"No", "N"}, {"In Bracket", "B"}})});
    const Value bold = ui::bold_font();
    // Picks the labels by their kind, so a text control added to the table gets the bold font
    // without a change here.
    for (const ui::ControlDecl& c : dd::kControls)
        if (c.kind == gui::ControlKind::Text) rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    ui::give_field_specs(*this, dd::kFields);
    for (const rt::Symbol& m :
         {names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACISNO(), names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCISNO()}) {
        // These two edits carry the codes that are saved. The user works with the names, and the
        // lookups fill the codes.
        rt::send(ctl(m), gui::msg::HIDE());
        rt::send(ctl(m), gui::msg::DISABLE());
    }
    // The schedule and code-block edits share the account edit's place; a
    // new column is an account column.
    for (const rt::Symbol& m :
         {names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME(), names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND()})
        rt::send(ctl(m), gui::msg::HIDE());
    finish(dd::kWindow, a);
    return Value();
}

Value DAYBOOKDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    DAYBOOKWINDOW* m = master();
    // The account name edit uses the table already opened for the book form instead of a second
    // one. This relies on the book form having linked its own edits at the end of its POSTINIT.
    if (auto* mine = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME())); mine && m) {
        if (auto* theirs = ui::as<ui::TBTABLESLE>(m->ctl(names::DAYBOOKWINDOW::Ctl::ODCMBKACNAME()));
            theirs && theirs->OTABLE.is_object())
            rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME()), names::reports::msg::CREATETABLE(),
                     {theirs->OTABLE});
    }
    // The book form has no schedule edit to share from, so this edit creates its own table,
    // provided its class is registered.
    if (auto* s = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME()));
        s && s->TBTABLESYM.is_symbol() && rt::is_class(s->TBTABLESYM.symbol_value()))
        rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME()), names::reports::msg::CREATETABLE());
    // A nil result of the base class is turned into true; a real result is passed through.
    return r.is_nil() ? Value(true) : r;
}

// Sets up a new column: number 01, type account, width 10, debit in brackets and credit printed
// plainly.
Value DAYBOOKDETAILWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, dd::kFields);
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDISNO(), Value("01"));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDTYPE(), Value("A"));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLWIDTH(), Value(10));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDDRFLAG(), Value("B"));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCRFLAG(), Value("Y"));
    // Neither name is bound to a field, so blanking by the bindings misses both and they are
    // cleared by hand.
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME(), Value(std::string(40, ' ')));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME(), Value(std::string(40, ' ')));
    // Has to follow the setting of the type, so that the account edit replaces whichever edit was
    // visible for the previous column.
    CHANGECONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value DAYBOOKDETAILWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, dd::kFields, s);
    DAYBOOKWINDOW* m = master();
    // The names are found in the tables of the book form. Without a master, or when the code is
    // not found, the name stays empty. For an account column the schedule name is normally the
    // empty one, and the other way round.
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME(),
        Value(m ? name_in(m->ACCOUNT, rt::send(s, dbf::msg::FIELDGET(), {Value(names::BKDETAIL::Fld::BDACISNO())}),
                          names::ACCOUNT::Fld::ACNAME())
                : std::string()));
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME(),
        Value(m ? name_in(m->SCHEDULE, rt::send(s, dbf::msg::FIELDGET(), {Value(names::BKDETAIL::Fld::BDSCISNO())}),
                          ::names::SCHEDULE::Fld::SCNAME())
                : std::string()));
    // The type has just been read, so the matching edit is brought up now.
    CHANGECONTROL();
    return ui::TBFORM::TBREAD(a);
}

// Chooses the visible edit and its label from the type.
Value DAYBOOKDETAILWINDOW::CHANGECONTROL(rt::Args) {
    const std::string type = rt::alltrim(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDTYPE()));
    // Whatever is neither A nor S, an empty type included, falls to the code block edit. The label
    // below follows the same rule, so the two agree.
    const rt::Symbol shown = type == "A"   ? names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME()
                             : type == "S" ? names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME()
                                           : names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND();
    for (const rt::Symbol& m :
         {names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME(), names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME(),
          names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND()})
        rt::send(ctl(m), m == shown ? gui::msg::SHOW() : gui::msg::HIDE());
    rt::assign(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCSC_BDCOLUMN()), gui::msg::CAPTION(),
               Value(type == "A"   ? "Account Name"
                     : type == "S" ? "Schedule Name"
                                   : "Code Block"));
    return Value(true);
}

Value DAYBOOKDETAILWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    // Runs after a choice in any of the three combo boxes. For the two amount flags the type is
    // unchanged, so the result is the same as before.
    CHANGECONTROL();
    return r;
}

// A chosen account supplies both the hidden code that gets saved and the column heading.
Value DAYBOOKDETAILWINDOW::TBSLEVALID_MBDACNAME(rt::Args) {
    if (auto* name = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME()));
        name && !name->at_end()) {
        put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACISNO(),
            rt::send(name->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
        // Replaces the heading already there, even one typed by hand, so a custom heading has to
        // be entered after the account. It is brought to 20 characters.
        put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLDESC(),
            Value(rt::padr(rt::string_or_empty(
                               rt::send(name->OSERVER, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())})),
                           20)));
    }
    return Value(true);
}

// The same step for a schedule. Its code is a number, as the check in TBVALIDATERECORD shows,
// whereas the account code is text.
Value DAYBOOKDETAILWINDOW::TBSLEVALID_MBDSCNAME(rt::Args) {
    if (auto* name = ui::as<ui::TBTABLESLE>(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME()));
        name && !name->at_end()) {
        put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCISNO(),
            rt::send(name->OSERVER, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCISNO())}));
        put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLDESC(),
            Value(rt::padr(rt::string_or_empty(rt::send(name->OSERVER, dbf::msg::FIELDGET(),
                                                        {Value(::names::SCHEDULE::Fld::SCNAME())})),
                           20)));
    }
    return Value(true);
}

// A code block has no name to borrow, so its own trimmed text becomes the heading: "  X+Y " gives
// "X+Y" followed by 17 spaces.
Value DAYBOOKDETAILWINDOW::TBVALID_MBDWCOND(rt::Args) {
    put(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDCOLDESC(),
        Value(rt::padr(rt::alltrim(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND())), 20)));
    return Value(true);
}

Value DAYBOOKDETAILWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDISNO()), gui::msg::SETFOCUS());
    return Value(true);
}

// Checks just the part that belongs to the type; values left from another type are not looked at.
// As on the book form, an empty string means the record may be saved.
Value DAYBOOKDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    const std::string type = rt::alltrim(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDTYPE()));
    const Value schedule = rt::access(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCISNO()), gui::msg::VALUE());
    // The hidden code is tested, not the visible name, because the code is what gets saved. The
    // focus goes to the name edit, since the code edit is hidden and disabled.
    if (type == "A" && blank(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACISNO()))) {
        rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDACNAME()), gui::msg::SETFOCUS());
        return Value("Empty Account");
    }
    // A value that is not a number and the number 0 both mean that no schedule was chosen.
    if (type == "S" && (!schedule.is_number() || schedule.number_value() == 0)) {
        rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDSCNAME()), gui::msg::SETFOCUS());
        return Value("Empty Schedule");
    }
    if (type == "C" && blank(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND()))) {
        rt::send(ctl(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND()), gui::msg::SETFOCUS());
        return Value("Empty Code Block");
    }
    return Value("");
}

// Saves the column: the bound fields first, then the two that need special treatment.
Value DAYBOOKDETAILWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, dd::kFields, s);
    // Links the column to its book through the code on the book form. SETSCOPE filters the grid by
    // this field, so a column without it would not show up under the book.
    if (DAYBOOKWINDOW* m = master())
        rt::send(s, dbf::msg::FIELDPUT(),
                 {Value(names::BKDETAIL::Fld::BDBKISNO()), Value(m->text(names::DAYBOOKWINDOW::Ctl::ODCMBKISNO()))});
    // Has to come after write_fields, which stores the same field from the edit; this second write
    // replaces it with the trimmed text.
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::BKDETAIL::Fld::BDWCOND()),
              Value(rt::alltrim(text(names::DAYBOOKDETAILWINDOW::Ctl::ODCMBDWCOND())))});
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& DAYBOOKDETAILWINDOW::static_class() {
    using F = DAYBOOKDETAILWINDOW;
    // No further members are registered here, so what is not declared elsewhere comes from TBFORM.
    static const rt::Class& c = ui::window_class<F>("DAYBOOKDETAILWINDOW", ui::TBFORM::static_class(), dd::kWindow)
                                    .declared()
                                    .build();
    return c;
}

// ---- DAYBOOKBROWSER --------------------------------------------------------------------

Value DAYBOOKBROWSER::POSTINIT(rt::Args a) {
    // Names the form used to edit a row of this list.
    TBWINDOWSYM = Value(names::accounts_windows_daybooks::cls::DAYBOOKWINDOW());
    // Options from the caller are used as they are. Without an array in the fourth place, a
    // default is made that names BK_NM, the same tag that is used for checking book names.
    Value options =
        a[3].is_array() ? a[3] : Value(rt::Array{Value(true), Value(true), Value(), names::BKTYPE::Tag::BK_NM()});
    set_list_caption("Day Books");
    // The table is opened read-only or not according to the list's own setting.
    Value s(core::create_table(names::tables_accounts::cls::BKTYPE(), {.readonly = READONLY}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, DAYBOOKBROWSER_decl::kColumns);
    // The list is at most 250 wide and 400 high and shrinks to a smaller screen: with a screen
    // width of 800 the result is 250, with 200 it would be 200.
    const int width = std::min(
        250, static_cast<int>(
                 util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENWIDTH(), Value(800)).as_long()));
    const int height = std::min(
        400, static_cast<int>(
                 util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT(), Value(600)).as_long()));
    // The first three arguments go on unchanged, while the options and the size worked out here
    // take the places after them.
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(width), Value(height)});
}

Value DAYBOOKBROWSER::TBPRINT_(rt::Args) {
    // Only a list of the main window prints; the print is the program's
    // day-book print entry BK_PRINT(code, owner), not the main window's
    // command of that name (which takes a list flag first).
    Value o = owner();
    // The class test comes first, so the owner is used as an object just when it is a main window.
    // The entry has to exist both as a method there and as a function. If a test fails, nothing is
    // printed and the result is still true.
    if (!ui::is_a(o, names::ui_dialogs::upper::MAINWINDOW()) ||
        !rt::is_method(*o.object_value(), names::accounts_windows::fn::BK_PRINT()) ||
        !rt::is_function(names::accounts_windows::fn::BK_PRINT()))
        return Value(true);
    // Prints the book on the current row, found by its code.
    return rt::call_function(names::accounts_windows::fn::BK_PRINT(),
                             {rt::send(server(), dbf::msg::FIELDGET(), {Value(names::BKTYPE::Fld::BKISNO())}), o});
}

Value DAYBOOKBROWSER::TBSELECT_(rt::Args a) {
    // With an object in FOREIGNSLE the row goes straight to the base class and nothing is printed.
    // Otherwise choosing a row prints the book, and the base selection follows just when
    // SELECTBYENTER is set.
    if (!FOREIGNSLE.is_object()) {
        TBPRINT_({});
        if (!SELECTBYENTER) return Value(true);
    }
    return ui::TBTABLE::TBSELECT(a);
}

Value DAYBOOKBROWSER::TBADD(rt::Args a) {
    // Without a special window for adding, the base class does its usual work.
    if (!SYMADDWINDOW.is_symbol()) return ui::TBTABLE::TBADD(a);
    // The window belongs to the list's owner, not to the list. If it can't be created, nothing is
    // shown and the call still returns true.
    rt::Ref<rt::Object> w = rt::try_create(SYMADDWINDOW.symbol_value(), {owner()});
    if (w) rt::send(*w, gui::msg::SHOW());
    return Value(true);
}

const rt::Class& DAYBOOKBROWSER::static_class() {
    using B = DAYBOOKBROWSER;
    // Marked creatable, so the list can be made by its class name at run time; built once and then
    // shared.
    static const rt::Class& c = rt::ClassDef<B>("DAYBOOKBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
