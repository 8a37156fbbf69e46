/*
 * Shows tax deduction entries and the certificates that gather them, each as a list and an edit
 * form. Constant tables near the top describe controls, field bindings and grid columns; the forms
 * build themselves from these in INIT and move data through them in TBREAD and TBUPDATE, while
 * TBINIT fills a new record. A list opens its table, gives the grid its columns and names its form
 * by symbol. The two halves meet in TFRMSEQNO: the certificate form links free entries to its
 * number, the entry side refuses to remove an entry that holds one, and deleting the certificate
 * releases its entries.
 */
#include "accounts/windows/tds/tdswindows.h"

#include <cctype>

#include "accounts/names.var.h"
#include "accounts/tds/certificates.h"
#include "accounts/tds/names.cls.h"
#include "accounts/tds/tdsentry.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/tds/names.cls.h"
#include "accounts/windows/tds/tdswindows.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace fsc = names::core::cls;
namespace guic = names::platform_gui::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace TDSENTRYWINDOW_decl {

using gui::ControlKind;
// Base style of the edits here: text scrolls sideways past the edge, so a field may hold more
// characters than its box shows.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// For account codes and names, which are typed in capitals.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;

// Labels at the left, codes and amounts in the middle, account names to
// the right of their codes; a row every 14 dialog units.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMENTRYNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 4, 40, 12}, kEdit, "Entry No"},
    {101, "ODCMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {230, 4, 52, 12}, kEdit, "Date"},
    {102, "ODCMPARTYAC", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {124, 18, 40, 12}, kCaps, "Party A/c"},
    {103, "ODCMPARTYACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {166, 18, 160, 12}, kCaps, "Party A/c"},
    {104,
     "ODCMAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {124, 32, 60, 12},
     kEdit,
     "Amount Paid/Credited.(Rs)"},
    {105, "ODCMTAXAC", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {124, 46, 40, 12}, kCaps, "Tax A/c"},
    {106, "ODCMTAXACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {166, 46, 160, 12}, kCaps, "Tax A/c"},
    {107, "ODCMTDSPER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 60, 28, 12}, kEdit, "TDS %"},
    {108, "ODCMTDSAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {162, 60, 60, 12}, kEdit, "TDS Amount"},
    {109,
     "ODCMEDUCESSAC",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {124, 74, 40, 12},
     kCaps,
     "Education Cess A/c"},
    {110,
     "ODCMEDUCESSACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {166, 74, 160, 12},
     kCaps,
     "Education Cess A/c"},
    {111, "ODCMEDUPER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 88, 28, 12}, kEdit, "Education Cess %"},
    {112,
     "ODCMEDUCESS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {162, 88, 60, 12},
     kEdit,
     "Education Cess Amount"},
    {113,
     "ODCMSURCHARGEAC",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {124, 102, 40, 12},
     kCaps,
     "Higher Education Cess A/c"},
    {114,
     "ODCMSURCHARGEACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {166, 102, 160, 12},
     kCaps,
     "Higher Education Cess A/c"},
    {115,
     "ODCMHEDUPER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {124, 116, 28, 12},
     kEdit,
     "Higher Education Cess %"},
    {116,
     "ODCMSCHAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {162, 116, 60, 12},
     kEdit,
     "Higher Education Cess Amount"},
    {117, "ODCMBANKAC", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {124, 130, 40, 12}, kCaps, "Cash and Bank A/c"},
    {118,
     "ODCMBANKACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {166, 130, 160, 12},
     kCaps,
     "Cash and Bank A/c"},
    {119,
     "ODCMCHEQUENO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {124, 144, 100, 12},
     kEdit,
     "Cheque/DD No(if any)"},
    {120,
     "ODCMBSRCODE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {124, 158, 100, 12},
     kEdit,
     "BSR Code of Bank Branch"},
    {121,
     "ODCMDEPOSITDATE",
     &uic::TBDATESLE,
     ControlKind::Edit,
     "",
     {124, 172, 52, 12},
     kEdit,
     "Date on which Tax Deposited"},
    {122,
     "ODCMTRNCHLNNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {124, 186, 100, 12},
     kEdit,
     "Transfer Voucher/Challan No"},
    {123,
     "OCCPBCREATEVOUCHER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Create Voucher",
     {230, 185, 70, 14},
     0,
     "Create Voucher"},
    {124, "ODCMVTSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 200, 30, 12}, kEdit, "Voucher Series"},
    {125, "ODCMVTNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 200, 60, 12}, kEdit, "Voucher No"},
    {126, "ODCMREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 214, 244, 12}, kEdit, "Remarks"},
    {127, "", nullptr, ControlKind::Text, "Entry No.", {4, 6, 118, 10}},
    {128, "", nullptr, ControlKind::Text, "Date:", {200, 6, 28, 10}},
    {129, "", nullptr, ControlKind::Text, "Party A/c", {4, 20, 118, 10}},
    {130, "", nullptr, ControlKind::Text, "Amount Paid/Credited.(Rs)", {4, 34, 118, 10}},
    {131, "", nullptr, ControlKind::Text, "Tax A/c", {4, 48, 118, 10}},
    {132, "", nullptr, ControlKind::Text, "TDS Amount", {4, 62, 118, 10}},
    {133, "", nullptr, ControlKind::Text, "%", {153, 62, 8, 10}},
    {134, "", nullptr, ControlKind::Text, "( % Of Amount Paid/Credited)", {224, 62, 140, 10}},
    {135, "", nullptr, ControlKind::Text, "Education Cess A/c", {4, 76, 118, 10}},
    {136, "", nullptr, ControlKind::Text, "Education Cess Amount", {4, 90, 118, 10}},
    {137, "", nullptr, ControlKind::Text, "%", {153, 90, 8, 10}},
    {138, "", nullptr, ControlKind::Text, "( % Of TDS Amount)", {224, 90, 140, 10}},
    {139, "", nullptr, ControlKind::Text, "Higher Education Cess A/c", {4, 104, 118, 10}},
    {140, "", nullptr, ControlKind::Text, "Higher Education Cess Amount", {4, 118, 118, 10}},
    {141, "", nullptr, ControlKind::Text, "%", {153, 118, 8, 10}},
    {142, "", nullptr, ControlKind::Text, "( % Of TDS Amount)", {224, 118, 140, 10}},
    {143, "", nullptr, ControlKind::Text, "Cash and Bank A/c", {4, 132, 118, 10}},
    {144, "", nullptr, ControlKind::Text, "Cheque/DD No(if any)", {4, 146, 118, 10}},
    {145, "", nullptr, ControlKind::Text, "BSR Code of Bank Branch", {4, 160, 118, 10}},
    {146, "", nullptr, ControlKind::Text, "Date on which Tax Deposited", {4, 174, 118, 10}},
    {147, "", nullptr, ControlKind::Text, "Transfer Voucher/Challan No", {4, 188, 118, 10}},
    {148, "", nullptr, ControlKind::Text, "Voucher No", {4, 202, 118, 10}},
    {149, "", nullptr, ControlKind::Text, "Remarks", {4, 216, 118, 10}},
};
// The form is 372 by 242 dialog units. The last row starts at 214 and is 12 high, and the remarks
// edit ends at 124 + 244 = 368, so another row or a wider edit needs a larger window.
constexpr ui::WindowDecl kWindow{"TDSEntryWindow", {0, 0, 372, 242},
                                 "TDS Entry",      {"Microsoft Sans Serif", 8},
                                 kControls,        &names::tables_accounts::cls::TDSDTL};

// Pairs each edit with its table field; read_fields and write_fields both go by this list, so a
// field added here is both shown and stored. An edit with a null field is marked kOwnValue and
// gets only a format, and the form's own code must fill it.
constexpr ui::FieldBinding kBindings[] = {
    {&names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO, &names::TDSDTL::Fld::TDSSEQNO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMDATE, &names::TDSDTL::Fld::TDSDATE},
    {&names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC, &names::TDSDTL::Fld::ACISNO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMTAXAC, &names::TDSDTL::Fld::TAXACISNO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT, &names::TDSDTL::Fld::TDSAMT},
    {&names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC, &names::TDSDTL::Fld::TDSSCCODE},
    {&names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT, &names::TDSDTL::Fld::TDSSCAMT},
    {&names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC, &names::TDSDTL::Fld::TDSEDUCODE},
    {&names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS, &names::TDSDTL::Fld::TDSEDUCESS},
    {&names::TDSENTRYWINDOW::Ctl::ODCMBANKAC, &names::TDSDTL::Fld::WDACISNO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT, &names::TDSDTL::Fld::WDAMOUNT},
    {&names::TDSENTRYWINDOW::Ctl::ODCMCHEQUENO, &names::TDSDTL::Fld::CHEQUENO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMBSRCODE, &names::TDSDTL::Fld::BSRCODE},
    {&names::TDSENTRYWINDOW::Ctl::ODCMDEPOSITDATE, &names::TDSDTL::Fld::DEPOSITDT},
    {&names::TDSENTRYWINDOW::Ctl::ODCMTRNCHLNNO, &names::TDSDTL::Fld::TRNCHLNNO},
    {&names::TDSENTRYWINDOW::Ctl::ODCMREMARK, &names::TDSDTL::Fld::REMARK},
    // The percentages are not stored; the names have no field; the
    // voucher's series and number show what the form keeps in MTDSVTSR and
    // MTDSVHNO, written by TBUPDATE itself.
    {&names::TDSENTRYWINDOW::Ctl::ODCMTDSPER, nullptr, ui::kOwnValue, &fsc::NUMERIC5_2},
    {&names::TDSENTRYWINDOW::Ctl::ODCMEDUPER, nullptr, ui::kOwnValue, &fsc::NUMERIC5_2},
    {&names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER, nullptr, ui::kOwnValue, &fsc::NUMERIC5_2},
    {&names::TDSENTRYWINDOW::Ctl::ODCMPARTYACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSENTRYWINDOW::Ctl::ODCMTAXACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSENTRYWINDOW::Ctl::ODCMBANKACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSENTRYWINDOW::Ctl::ODCMVTSR, nullptr, ui::kOwnValue, &fsc::CHARACTER20},
    {&names::TDSENTRYWINDOW::Ctl::ODCMVTNO, nullptr, ui::kOwnValue, &fsc::CHARACTER20},
};
// INIT, TBREAD and TBUPDATE share this one declaration, which keeps formats, reading and writing
// in step.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::TDSDTL, kBindings};

// Caption, field and width of the list's columns. POSTINIT and GETBROWSERCOL both take them from
// here, so the grid and the column rows agree. The series and number of the voucher appear here
// straight from the table, though the form handles them apart from its bindings.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No", &names::TDSDTL::Fld::TDSSEQNO, 10},
    {"Date", &names::TDSDTL::Fld::TDSDATE, 10},
    {"Party Code", &names::TDSDTL::Fld::ACISNO, 10},
    {"Amount Paid/Credited", &names::TDSDTL::Fld::WDAMOUNT, 15},
    {"Tax Code", &names::TDSDTL::Fld::TAXACISNO, 10},
    {"TDS Amount", &names::TDSDTL::Fld::TDSAMT, 11},
    {"Edu.Cess A/c", &names::TDSDTL::Fld::TDSEDUCODE, 15},
    {"Edu. Cess", &names::TDSDTL::Fld::TDSEDUCESS, 15},
    {"H.Edu.Cess A/c", &names::TDSDTL::Fld::TDSSCCODE, 14},
    {"H.Edu.Cess Amount", &names::TDSDTL::Fld::TDSSCAMT, 15},
    {"Cash and Bank A/c", &names::TDSDTL::Fld::WDACISNO, 15},
    {"Cheque No", &names::TDSDTL::Fld::CHEQUENO, 20},
    {"Bank", &names::TDSDTL::Fld::BSRCODE, 10},
    {"Deposit Date", &names::TDSDTL::Fld::DEPOSITDT, 10},
    {"Challan No", &names::TDSDTL::Fld::TRNCHLNNO, 10},
    {"Sr", &names::TDSDTL::Fld::TDSVHVTSR, 3},
    {"Voucher No", &names::TDSDTL::Fld::TDSVHNO, 10},
    {"Remarks", &names::TDSDTL::Fld::REMARK, 80},
    {"", &names::TDSDTL::Fld::TFRMSEQNO, 0},
};

// The five account pairs: code edit, name edit, whether the name edit
// opens its list on Enter.
struct Pair {
    // Both names are constants to be called, as in p.code(), to get the symbol of the control.
    rt::NameConstant code;
    rt::NameConstant name;
    // Handed to pair_lists, which passes it on to the name edit's CREATETABLE.
    bool enter;
};
// POSTINIT, ENABLECONTROLS and TBREAD walk this table, so a pair added here gets its lists, its
// enabling and its name on reading. The starting values in TBINIT and the validation methods in
// static_class are written out separately and need their own lines.
constexpr Pair kPairs[] = {
    {&names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC, &names::TDSENTRYWINDOW::Ctl::ODCMPARTYACNAME, true},
    {&names::TDSENTRYWINDOW::Ctl::ODCMTAXAC, &names::TDSENTRYWINDOW::Ctl::ODCMTAXACNAME, true},
    {&names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC, &names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSACNAME, true},
    {&names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC, &names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEACNAME, false},
    {&names::TDSENTRYWINDOW::Ctl::ODCMBANKAC, &names::TDSENTRYWINDOW::Ctl::ODCMBANKACNAME, true},
};

}  // namespace TDSENTRYWINDOW_decl

namespace TDSHDRWINDOW_decl {

using gui::ControlKind;
// The same two styles again, local to this namespace so that each form's declarations stand alone.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMENTRYNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 4, 40, 12}, kEdit, "Entry No"},
    {101, "ODCMPARTYAC", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {84, 18, 40, 12}, kCaps, "Party A/c"},
    {102, "ODCMPARTYACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {126, 18, 148, 12}, kCaps, "Party A/c"},
    {103, "ODCMPANNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 32, 80, 12}, kEdit, "Pan No"},
    {104, "ODCMNATURE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 46, 100, 12}, kEdit, "Nature of Payment"},
    {105, "ODCMISSUEDATE", &uic::TBDATESLE, ControlKind::Edit, "", {84, 60, 52, 12}, kEdit, "Issue Date"},
    {106, "ODCMPLACE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {170, 60, 104, 12}, kEdit, "Place"},
    {107, "ODCMNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {84, 74, 190, 12}, kEdit, "Name"},
    {108, "ODCMDESIGNATION", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {84, 88, 190, 12}, kEdit, "Designation"},
    {109, "ODCMFIRST", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 114, 100, 12}, kEdit, "First Quarter"},
    {110, "ODCMSECOND", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 128, 100, 12}, kEdit, "Second Quarter"},
    {111, "ODCMTHIRD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 142, 100, 12}, kEdit, "Third Quarter"},
    {112, "ODCMFOURTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 156, 100, 12}, kEdit, "Fourth Quarter"},
    {113, "ODCMFROMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {54, 194, 52, 12}, kEdit, "From Date"},
    {114, "ODCMTODATE", &uic::TBDATESLE, ControlKind::Edit, "", {140, 194, 52, 12}, kEdit, "To Date"},
    {115,
     "OCCPBCREATETDSFORM",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Create TDS Form",
     {200, 193, 70, 14},
     0,
     "Create TDS Form"},
    {116, "", nullptr, ControlKind::Text, "Entry No.", {4, 6, 78, 10}},
    {117, "", nullptr, ControlKind::Text, "Party A/c", {4, 20, 78, 10}},
    {118, "", nullptr, ControlKind::Text, "Pan No", {4, 34, 78, 10}},
    {119, "", nullptr, ControlKind::Text, "Nature of Payment", {4, 48, 78, 10}},
    {120, "", nullptr, ControlKind::Text, "Issue Date", {4, 62, 78, 10}},
    {121, "", nullptr, ControlKind::Text, "Place", {142, 62, 26, 10}},
    {122, "", nullptr, ControlKind::Text, "Name", {4, 76, 78, 10}},
    {123, "", nullptr, ControlKind::Text, "Designation", {4, 90, 78, 10}},
    {124, "", &uic::TBGROUPBOX, ControlKind::GroupBox, "Acknowledgement", {2, 102, 274, 70}},
    {125, "", nullptr, ControlKind::Text, "First Quarter ", {8, 116, 74, 10}},
    {126, "", nullptr, ControlKind::Text, "Second Quarter", {8, 130, 74, 10}},
    {127, "", nullptr, ControlKind::Text, "Third Quarter ", {8, 144, 74, 10}},
    {128, "", nullptr, ControlKind::Text, "Fourth Quarter", {8, 158, 74, 10}},
    {129, "", &uic::TBGROUPBOX, ControlKind::GroupBox, "Create TDS Form", {2, 180, 274, 40}},
    {130, "", nullptr, ControlKind::Text, "From Date:", {8, 196, 44, 10}},
    {131, "", nullptr, ControlKind::Text, "To Date:", {108, 196, 30, 10}},
};
// The window is 278 by 224 units; the lower group box ends at 180 + 40 = 220, which leaves 4 units
// below it.
constexpr ui::WindowDecl kWindow{"TDSHDRWindow", {0, 0, 278, 224},
                                 "TDS FORM",     {"Microsoft Sans Serif", 8},
                                 kControls,      &names::tables_accounts::cls::TFRMHDR};

// The certificate's stored fields, then those the form fills itself. The name and PAN come from
// other tables by the party's code, and the two dates only bound the search for entries, so none
// of these four reach the certificate's row.
constexpr ui::FieldBinding kBindings[] = {
    {&names::TDSHDRWINDOW::Ctl::ODCMENTRYNO, &names::TFRMHDR::Fld::TFRMSEQNO},
    {&names::TDSHDRWINDOW::Ctl::ODCMPARTYAC, &names::TFRMHDR::Fld::TFRMACISNO},
    {&names::TDSHDRWINDOW::Ctl::ODCMNATURE, &names::TFRMHDR::Fld::NATURE},
    {&names::TDSHDRWINDOW::Ctl::ODCMFIRST, &names::TFRMHDR::Fld::FRTACKOW},
    {&names::TDSHDRWINDOW::Ctl::ODCMSECOND, &names::TFRMHDR::Fld::SECACKOW},
    {&names::TDSHDRWINDOW::Ctl::ODCMTHIRD, &names::TFRMHDR::Fld::TRDACKOW},
    {&names::TDSHDRWINDOW::Ctl::ODCMFOURTH, &names::TFRMHDR::Fld::FTHACKOW},
    {&names::TDSHDRWINDOW::Ctl::ODCMISSUEDATE, &names::TFRMHDR::Fld::TFRISDATE},
    {&names::TDSHDRWINDOW::Ctl::ODCMPLACE, &names::TFRMHDR::Fld::TFRPLACE},
    // Plain edits without a field spec.
    {&names::TDSHDRWINDOW::Ctl::ODCMNAME, &names::TFRMHDR::Fld::TFRNAME, ui::kNoSpec},
    {&names::TDSHDRWINDOW::Ctl::ODCMDESIGNATION, &names::TFRMHDR::Fld::TFRDESIG, ui::kNoSpec},
    {&names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
    {&names::TDSHDRWINDOW::Ctl::ODCMPANNO, nullptr, ui::kOwnValue, &fsc::CHARACTER20},
    {&names::TDSHDRWINDOW::Ctl::ODCMFROMDATE, nullptr, ui::kOwnValue, &fsc::DATEFSYY},
    {&names::TDSHDRWINDOW::Ctl::ODCMTODATE, nullptr, ui::kOwnValue, &fsc::DATEFSYY},
};
// Ties the bindings to TFRMHDR, the table the certificate list opens as well.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::TFRMHDR, kBindings};

// Columns of the certificate list, used for the grid in POSTINIT and for the rows that
// GETBROWSERCOL returns.
constexpr ui::ColumnDecl kColumns[] = {
    {"Entry No.", &names::TFRMHDR::Fld::TFRMSEQNO, 7},   {"Acisno", &names::TFRMHDR::Fld::TFRMACISNO, 10},
    {"Issue Date", &names::TFRMHDR::Fld::TFRISDATE, 10}, {"Place", &names::TFRMHDR::Fld::TFRPLACE, 20},
    {"Name", &names::TFRMHDR::Fld::TFRNAME, 20},         {"Designation", &names::TFRMHDR::Fld::TFRDESIG, 20},
    {"First Ack", &names::TFRMHDR::Fld::FRTACKOW, 20},   {"Sec.Ack", &names::TFRMHDR::Fld::SECACKOW, 20},
    {"Third Ack", &names::TFRMHDR::Fld::TRDACKOW, 20},   {"Fourth", &names::TFRMHDR::Fld::FTHACKOW, 20},
    {"Nature", &names::TFRMHDR::Fld::NATURE, 20},
};

}  // namespace TDSHDRWINDOW_decl

namespace tdswindows_cpp {

using namespace formkit;

// Turns an entry number into six digits with leading zeros for the uniqueness check: 42 becomes
// "000042". The cast drops any fraction first.
std::string six(const Value& v) { return rt::padl(std::to_string(static_cast<long>(number(v))), 6, '0'); }

// The lookup lists of a code edit and the name edit that shares it.
void pair_lists(rt::Object& w, const rt::Symbol& code, const rt::Symbol& name, bool enter) {
    // Both controls are fetched before either list is built, since the second list is made from
    // the first.
    Value c = ctl(w, code), n = ctl(w, name);
    // Without a list on the code edit there is no table to share, so the name edit is left alone
    // too.
    if (!has_list(c)) return;
    // This must come first: the name edit is given the TBTABLE that the code edit holds after this
    // call.
    rt::send(c, ::names::reports::msg::CREATETABLE());
    // The name edit takes the code edit's table as its first argument; the third carries the
    // pair's Enter choice.
    if (has_list(n))
        rt::send(n, ::names::reports::msg::CREATETABLE(),
                 {rt::access(c, ::names::accounts::var::TBTABLE()), Value(), Value(enter)});
}

// The working date used for new records and search periods. It comes from the global settings,
// with the machine's date handed along as the default.
Value today() {
    return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
}

}  // namespace tdswindows_cpp

using namespace tdswindows_cpp;

// ---- the entry list ---------------------------------------------------------------------------

Value TDSENTRYBROWSER::POSTINIT(rt::Args a) {
    // Names the form class that belongs to this list; it is set before the base POSTINIT runs.
    TBWINDOWSYM = Value(::names::accounts_windows_tds::cls::TDSENTRYWINDOW());
    set_list_caption("TDS Entry Information");
    // The table is opened under the TDS_NO tag, the same one the form uses for numbering and for
    // its uniqueness check.
    Value s(tables::open_table(::names::tables_accounts::cls::TDSDTL(),
                               {Value(), Value(), Value(false), Value(), names::TDSDTL::Tag::TDS_NO()}));
    // Columns are given only when there is a grid and the table did open; otherwise this step is
    // skipped and the base still gets its call.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, TDSENTRYWINDOW_decl::kColumns);
    // The opened table takes the place of the third argument; the other three pass through as they
    // came. The base therefore reads a[0], a[1] and a[3] from a caller that must supply at least
    // four.
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3]});
}

// Built from the same constant table as the grid's own columns, so a change of column is made in
// one place.
Value TDSENTRYBROWSER::GETBROWSERCOL(rt::Args) { return Value(ui::column_rows(TDSENTRYWINDOW_decl::kColumns)); }

// Refuses to remove an entry that a certificate holds. The form's TBDELETE makes the same check,
// because a removal can start from either place.
Value TDSENTRYBROWSER::TBREMOVE_(rt::Args a) {
    // With no table, or at the end of it, there is no row to test and the base decides what
    // happens. Otherwise the row's TFRMSEQNO, the number of the certificate holding it, goes to
    // entry_removable.
    const Value s = server();
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())) &&
        !accounts::tds::entry_removable(static_cast<int64_t>(
            number(rt::send(s, dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TFRMSEQNO())}))))) {
        // The user must delete the certificate first; its TBDELETE releases the entries, after
        // which they can be removed.
        util::ui().info_box(GOMAINWINDOW, "Error", "TDS Form Entry Exist,First Remove Entry");
        return Value(false);
    }
    // Reached when the entry is removable or no row is current; the removal itself is the base's
    // work.
    return ui::TBTABLE::TBREMOVE(a);
}

const rt::Class& TDSENTRYBROWSER::static_class() {
    using B = TDSENTRYBROWSER;
    // A static local, so the class is built on the first call and the same object is returned on
    // later ones.
    static const rt::Class& c = rt::ClassDef<B>("TDSENTRYBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the entry form ---------------------------------------------------------------------------

Value TDSENTRYWINDOW::INIT(rt::Args a) {
    using namespace TDSENTRYWINDOW_decl;
    // begin and finish bracket the setup: formats and enabling are applied to the controls between
    // the two calls.
    begin(kWindow, a);
    // Gives the edits their formats, from the table's field or, for kOwnValue edits, from the spec
    // named in the binding.
    ui::give_field_specs(*this, kFields);
    // The voucher's series and number are for show. They come from PBCREATEVOUCHER or the stored
    // row, and typing here would have no effect on what TBUPDATE writes.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMVTSR(), names::TDSENTRYWINDOW::Ctl::ODCMVTNO()})
        enable(*this, m, false);
    finish(kWindow, a);
    set_caption("TDS Entry");
    return Value();
}

Value TDSENTRYWINDOW::POSTINIT(rt::Args a) {
    // The base goes first and its result is what the method returns; the lists and the lock
    // setting are added afterwards.
    Value r = ui::TBFORM::POSTINIT(a);
    // Connects each code edit with its name edit, so that an account can be picked by either one.
    for (const auto& p : TDSENTRYWINDOW_decl::kPairs) pair_lists(*this, p.code(), p.name(), p.enter);
    // The entry date is not held to the data lock: a deduction is entered
    // when its certificate comes.
    LLOCKOVERRIDE = true;
    return r;
}

// Opens or closes together the fields a voucher is made from: the ten account edits and the four
// amounts. Date, remarks, percentages and the voucher button are not touched, so callers set those
// they need themselves. The result is true whatever was asked.
bool TDSENTRYWINDOW::ENABLECONTROLS(const Value& on) {
    const bool yes = rt::is_true(on);
    for (const auto& p : TDSENTRYWINDOW_decl::kPairs) {
        enable(*this, p.code(), yes);
        enable(*this, p.name(), yes);
    }
    // The amounts follow the accounts here, but TBREAD closes them again right after this call.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT(), names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS(),
                                names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT(), names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT()})
        enable(*this, m, yes);
    return true;
}

Value TDSENTRYWINDOW::TBINIT(rt::Args a) {
    // The next number comes from GENSEQNO, which gets the table, a block and the TDS_NO tag. The
    // block reads TDSSEQNO from the row it is given and adds one, so a row numbered 41 yields 42.
    Value next = GENSEQNO(
        server_value(), Value(rt::make_block([](rt::Args b) {
            return Value(number(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TDSSEQNO())})) + 1);
        })),
        names::TDSDTL::Tag::TDS_NO());
    // If no number comes back, numbering starts at 1.
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO(), next.is_number() ? next : Value(1));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMDATE(), today());
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMDEPOSITDATE(), today());
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT(), names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT(),
                                names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS(), names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT()})
        put(*this, m, Value(0));
    // Starting rates for a new entry. The labels give their bases: the first is a percentage of
    // the amount paid, the other two of the TDS amount. An amount of 50000 thus means 5000 of TDS,
    // then 100 at 2 % and 50 at 1 %.
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSPER(), Value(10.0));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUPER(), Value(2.0));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER(), Value(1.0));
    // Blank codes are seven spaces, the width used for account codes throughout these forms. The
    // two cess accounts are missing here because they are filled from the settings below.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC(), names::TDSENTRYWINDOW::Ctl::ODCMTAXAC(),
                                names::TDSENTRYWINDOW::Ctl::ODCMBANKAC()})
        put(*this, m, Value(rt::space(7)));
    // Names are kept at forty characters, matching the CHARACTER40 spec in the bindings.
    for (const rt::Symbol& m :
         {names::TDSENTRYWINDOW::Ctl::ODCMPARTYACNAME(), names::TDSENTRYWINDOW::Ctl::ODCMTAXACNAME(),
          names::TDSENTRYWINDOW::Ctl::ODCMBANKACNAME()})
        put(*this, m, Value(rt::space(40)));
    // The usual account for higher education cess. A missing setting becomes seven spaces, the
    // same as a blank code, so the form still opens.
    const std::string higher =
        rt::padr(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::HEDUCESSAC())), 7);
    // Likewise for the education cess account, padded to the width of a code before it is looked
    // up and shown.
    const std::string edu =
        rt::padr(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EDUCESSAC())), 7);
    // From here the names must be put in by hand along with the codes, since the name edits have
    // no field and these codes were not typed by the user.
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC(), Value(higher));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEACNAME(), Value(rt::padr(ACCOUNTNAME(Value(higher)), 40)));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC(), Value(edu));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSACNAME(), Value(rt::padr(ACCOUNTNAME(Value(edu)), 40)));
    // Blank to full width, so each edit starts with a string of its field's kind and not with what
    // the last record showed.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMCHEQUENO(), names::TDSENTRYWINDOW::Ctl::ODCMBSRCODE(),
                                names::TDSENTRYWINDOW::Ctl::ODCMTRNCHLNNO(), names::TDSENTRYWINDOW::Ctl::ODCMVTNO()})
        put(*this, m, Value(rt::space(20)));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMVTSR(), Value(rt::space(3)));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMREMARK(), Value(rt::space(80)));
    // Drops the voucher of the entry shown before. Without this, TBUPDATE would write that entry's
    // series and number into the new row.
    MTDSVTSR.clear();
    MTDSVHNO.clear();
    // Undoes the closing that TBREAD may have done for an entry shown earlier in the same form.
    ENABLECONTROLS(Value(true));
    // These four are outside ENABLECONTROLS, and TBREAD may have closed them too, so they are
    // opened one by one.
    for (const rt::Symbol& m :
         {names::TDSENTRYWINDOW::Ctl::OCCPBCREATEVOUCHER(), names::TDSENTRYWINDOW::Ctl::ODCMTDSPER(),
          names::TDSENTRYWINDOW::Ctl::ODCMEDUPER(), names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER()})
        enable(*this, m, true);
    // The number is already filled in, so typing starts at the date.
    focus(*this, names::TDSENTRYWINDOW::Ctl::ODCMDATE());
    // The base runs last, when the controls already hold the new entry's values.
    return ui::TBFORM::TBINIT(a);
}

Value TDSENTRYWINDOW::TBREAD(rt::Args a) {
    using namespace TDSENTRYWINDOW_decl;
    // The bound fields and the two voucher fields below are read from this same table and row.
    Value s = server_value();
    // Must come before the loop below, which looks up names by the codes this puts into the edits.
    ui::read_fields(*this, kFields, s);
    // The row stores only codes; each name is looked up afresh, so a renamed account shows its
    // present name.
    for (const auto& p : kPairs) put(*this, p.name(), Value(rt::padr(ACCOUNTNAME(get(*this, p.code())), 40)));
    // The series and number are kept in members as well as shown, because TBUPDATE writes them
    // from the members.
    MTDSVTSR = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TDSVHVTSR())}));
    MTDSVHNO = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TDSVHNO())}));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMVTSR(), Value(MTDSVTSR));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMVTNO(), Value(MTDSVHNO));
    // A voucher counts only when both parts hold something besides spaces. A series with a blank
    // number is taken as no voucher, and the button stays available.
    const bool has_voucher = !rt::alltrim(MTDSVTSR).empty() && !rt::alltrim(MTDSVHNO).empty();
    // An entry with a voucher has its accounts closed, so the two cannot drift apart. The order
    // matters: with no voucher this call opens the four amounts, and the loop further down closes
    // them again.
    ENABLECONTROLS(Value(!has_voucher));
    // One voucher to an entry: the button is open only while there is none.
    enable(*this, names::TDSENTRYWINDOW::Ctl::OCCPBCREATEVOUCHER(), !has_voucher);
    // The percentages are not kept: an entry read back shows its amounts
    // as stored.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMTDSPER(), names::TDSENTRYWINDOW::Ctl::ODCMEDUPER(),
                                names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER(), names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT(),
                                names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT(), names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS(),
                                names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT()})
        enable(*this, m, false);
    // Zero stands for a rate that is not known. CALCULATEAMOUNT would work from these zeros and
    // overwrite the stored amounts, which is why the edits that lead to it are closed above.
    for (const rt::Symbol& m : {names::TDSENTRYWINDOW::Ctl::ODCMTDSPER(), names::TDSENTRYWINDOW::Ctl::ODCMEDUPER(),
                                names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER()})
        put(*this, m, Value(0.0));
    // An entry read back starts at its number, where a new one starts at the date.
    focus(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO());
    return ui::TBFORM::TBREAD(a);
}

// Writes the form into the current row. The bound fields go first, then the voucher's two fields,
// and the base finishes the update once the row holds them all.
Value TDSENTRYWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    // Leaves out the kOwnValue edits, so the percentages and account names are not stored.
    ui::write_fields(*this, TDSENTRYWINDOW_decl::kFields, s);
    // Taken from the members and not from the edits. They hold what TBREAD read or PBCREATEVOUCHER
    // made, or are empty for a new entry without a voucher.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::TDSDTL::Fld::TDSVHVTSR()), Value(MTDSVTSR)});
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::TDSDTL::Fld::TDSVHNO()), Value(MTDSVHNO)});
    return ui::TBFORM::TBUPDATE(a);
}

Value TDSENTRYWINDOW::TBDELETE(rt::Args a) {
    // The row as it is now, locked for the removal (and so read again): a
    // certificate made at another station since the list was read may
    // hold the entry.
    const Value s = server_value();
    // Works as the list's TBREMOVE_ does: no row means nothing to refuse, and a row is judged by
    // the certificate number in TFRMSEQNO.
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())) &&
        !accounts::tds::entry_removable(static_cast<int64_t>(
            number(rt::send(s, dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TFRMSEQNO())}))))) {
        // Returning false here keeps the base TBDELETE from being reached, so the row stays.
        util::ui().info_box(GOMAINWINDOW, "Error", "TDS Form Entry Exist,First Remove Entry");
        return Value(false);
    }
    return ui::TBFORM::TBDELETE(a);
}

// Registers this entry's number in the global table under the series "TDS" and this machine's id.
// TBFORMUNLOAD takes the same registration out again.
Value TDSENTRYWINDOW::TBFORMLOAD(rt::Args) {
    // Without a global table there is nothing to register, and the form may load.
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    // A new entry hands over the number control itself, not its value, along with the machine and
    // series to GENERATENO.
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO()), Value("TDS")});
    // An existing entry already has its number, so both the value and the control are passed to
    // ADDREC.
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
        {Value(MACHINEID), Value(false), Value("TDS"), get(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO()),
         ctl(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO())});
}

// The counterpart of TBFORMLOAD. The machine id, series and number must match what was registered
// there, so the series string has to be changed in both places and in GLOBALSR.
Value TDSENTRYWINDOW::TBFORMUNLOAD(rt::Args a) {
    // Nothing was registered without the table, so there is nothing to take out.
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value("TDS"),
                     get(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO()), a[0], Value("T")});
}

// Brings the number to its six-digit form and fixes the tag to TDS_NO before the base compares. A
// fourth argument from the caller is not used.
Value TDSENTRYWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    return ui::TBFORM::GLOBALUNIQUECHECK({Value(six(a[0])), a[1], a[2], names::TDSDTL::Tag::TDS_NO()});
}

// Works out the TDS and both cess amounts anew from the amount paid and the three rates on the
// form. All three results are overwritten, including a figure the user typed over an earlier one.
bool TDSENTRYWINDOW::CALCULATEAMOUNT() {
    // The order of arguments is amount, TDS rate, education cess rate, higher education cess rate.
    // All are plain numbers, so a swap would compile and give wrong figures.
    const auto amounts = accounts::tds::calculate(number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT())),
                                                  number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSPER())),
                                                  number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUPER())),
                                                  number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER())));
    // The higher education cess goes to ODCMSCHAMOUNT, whose control and fields carry surcharge
    // names although the label says higher education cess.
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT(), Value(amounts.tds));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT(), Value(amounts.higher_cess));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS(), Value(amounts.edu_cess));
    return true;
}

// Registered in static_class for both the amount and the TDS rate, since a change in either alters
// all three results.
Value TDSENTRYWINDOW::TBVALID_AMOUNT(rt::Args) { return Value(CALCULATEAMOUNT()); }

// A new education cess rate changes only that cess. It is taken from the TDS amount now on the
// form, so a TDS figure corrected by hand is kept and used: 4800 at 2 % gives 96.
Value TDSENTRYWINDOW::TBVALID_MEDUPER(rt::Args) {
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS(),
        Value(accounts::tds::percent_of(number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT())),
                                        number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUPER())))));
    return Value(true);
}

// The same for the higher education cess: only its own amount is replaced, and the TDS amount on
// the form is the base.
Value TDSENTRYWINDOW::TBVALID_MHEDUPER(rt::Args) {
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT(),
        Value(accounts::tds::percent_of(number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT())),
                                        number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMHEDUPER())))));
    return Value(true);
}

// After a code is accepted, shows the name that belongs to it. When lookup_row gives no row, the
// name edit keeps what it had.
void TDSENTRYWINDOW::code_validated(const rt::Symbol& code, const rt::Symbol& name) {
    if (Value s = lookup_row(*this, code); s.is_object())
        put(*this, name, rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
}

// The reverse way: a name picked from the list puts its code into the code edit, which is the one
// that gets stored. Without a row the code is unchanged.
void TDSENTRYWINDOW::name_validated(const rt::Symbol& code, const rt::Symbol& name) {
    if (Value s = lookup_row(*this, name); s.is_object())
        put(*this, code, rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
}

// Makes the ledger voucher for this entry from what the form shows now, not from the stored row,
// and so works for an entry not saved yet. Returns true only when a voucher number came out of it.
bool TDSENTRYWINDOW::PBCREATEVOUCHER() {
    accounts::tds::TdsVoucherInput in;
    in.entry_no = static_cast<int64_t>(number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMENTRYNO())));
    in.date = day(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMDATE()));
    in.party = rt::string_or_empty(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC()));
    in.tax = rt::string_or_empty(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMTAXAC()));
    // The surcharge controls feed the higher education cess fields of the input, both the account
    // here and the amount below.
    in.higher_account = rt::string_or_empty(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC()));
    in.edu_account = rt::string_or_empty(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC()));
    in.amount = number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMAMOUNT()));
    // The amounts are read from the edits and not calculated again, so corrections by hand reach
    // the voucher.
    in.amounts.tds = number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMTDSAMOUNT()));
    in.amounts.higher_cess = number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMSCHAMOUNT()));
    in.amounts.edu_cess = number(get(*this, names::TDSENTRYWINDOW::Ctl::ODCMEDUCESS()));
    std::string series, number_made, error;
    // Fills series and number_made for a voucher that exists and error for a message. Two results
    // go on past the checks: Made silently, and AtOpening after its message. The others return
    // false and leave the form as it was, so the button can be pressed again.
    const auto result = accounts::tds::make_voucher(in, series, number_made, &error);
    if (result == accounts::tds::VoucherResult::NoJournalType) {
        // This result has its text shown here, unlike the other refusals, which end without a
        // message from this method.
        util::ui().info_box(GOMAINWINDOW, "Error", error);
        return false;
    }
    // A voucher left to its journal has its number: it is not made again.
    if (result == accounts::tds::VoucherResult::AtOpening) util::ui().error_box(GOMAINWINDOW, error);
    // A refusal was shown by the ledger's writer.
    else if (result != accounts::tds::VoucherResult::Made)
        return false;
    // The number lives only in the form until TBUPDATE writes these members to the entry's row.
    MTDSVTSR = series;
    MTDSVHNO = number_made;
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMVTSR(), Value(series));
    put(*this, names::TDSENTRYWINDOW::Ctl::ODCMVTNO(), Value(number_made));
    // Closed at once, so a second press cannot make another voucher for the same entry. TBREAD
    // keeps it closed once the number is stored.
    enable(*this, names::TDSENTRYWINDOW::Ctl::OCCPBCREATEVOUCHER(), false);
    // The button just disabled cannot hold the focus, so it moves on to the remarks.
    focus(*this, names::TDSENTRYWINDOW::Ctl::ODCMREMARK());
    return true;
}

const rt::Class& TDSENTRYWINDOW::static_class() {
    using W = TDSENTRYWINDOW;
    // Makes a validation method for one pair of controls. The symbols are captured by copy because
    // the method outlives this call.
    auto code = [](const rt::Symbol& c, const rt::Symbol& n) {
        return std::function<Value(W&, rt::Args)>([c, n](W& w, rt::Args) {
            // The result is true even when no account was found: this step only fills in the
            // partner edit and does not refuse the input.
            w.code_validated(c, n);
            return Value(true);
        });
    };
    // The same for the name edits; both kinds take code first and name second, so the argument
    // order in the table below is the same for all ten.
    auto name = [](const rt::Symbol& c, const rt::Symbol& n) {
        return std::function<Value(W&, rt::Args)>([c, n](W& w, rt::Args) {
            w.name_validated(c, n);
            return Value(true);
        });
    };
    // Ties the validation methods to their edits by name: the control's name without its leading
    // ODC, after TBVALID_ or TBSLEVALID_. ODCMTAXAC is thus served by TBSLEVALID_MTAXAC. A
    // misspelt string would still compile. GLOBALSR gives the series under which the load and
    // unload methods register the entry.
    static const rt::Class& c =
        ui::window_class<W>("TDSENTRYWINDOW", ui::TBFORM::static_class(), TDSENTRYWINDOW_decl::kWindow)
            .declared()
            .method("TBVALID_MAMOUNT", &W::TBVALID_AMOUNT)
            .method("TBVALID_MTDSPER", &W::TBVALID_AMOUNT)
            .method("TBSLEVALID_MPARTYAC",
                    code(names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC(), names::TDSENTRYWINDOW::Ctl::ODCMPARTYACNAME()))
            .method("TBSLEVALID_MTAXAC",
                    code(names::TDSENTRYWINDOW::Ctl::ODCMTAXAC(), names::TDSENTRYWINDOW::Ctl::ODCMTAXACNAME()))
            .method("TBSLEVALID_MEDUCESSAC",
                    code(names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC(), names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSACNAME()))
            .method("TBSLEVALID_MSURCHARGEAC", code(names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC(),
                                                    names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEACNAME()))
            .method("TBSLEVALID_MBANKAC",
                    code(names::TDSENTRYWINDOW::Ctl::ODCMBANKAC(), names::TDSENTRYWINDOW::Ctl::ODCMBANKACNAME()))
            .method("TBSLEVALID_MPARTYACNAME",
                    name(names::TDSENTRYWINDOW::Ctl::ODCMPARTYAC(), names::TDSENTRYWINDOW::Ctl::ODCMPARTYACNAME()))
            .method("TBSLEVALID_MTAXACNAME",
                    name(names::TDSENTRYWINDOW::Ctl::ODCMTAXAC(), names::TDSENTRYWINDOW::Ctl::ODCMTAXACNAME()))
            .method("TBSLEVALID_MEDUCESSACNAME",
                    name(names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSAC(), names::TDSENTRYWINDOW::Ctl::ODCMEDUCESSACNAME()))
            .method("TBSLEVALID_MSURCHARGEACNAME", name(names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEAC(),
                                                        names::TDSENTRYWINDOW::Ctl::ODCMSURCHARGEACNAME()))
            .method("TBSLEVALID_MBANKACNAME",
                    name(names::TDSENTRYWINDOW::Ctl::ODCMBANKAC(), names::TDSENTRYWINDOW::Ctl::ODCMBANKACNAME()))
            .access("GLOBALSR", std::function<Value(W&)>([](W&) { return Value("TDS"); }))
            .build();
    return c;
}

// ---- the certificate list ---------------------------------------------------------------------

Value TDSHDRBROWSER::POSTINIT(rt::Args a) {
    // Set before the base runs, as in the entry list, to tie this list to the certificate form.
    TBWINDOWSYM = Value(::names::accounts_windows_tds::cls::TDSHDRWINDOW());
    set_list_caption("TDS Window");
    // Opened in the order of the certificate number, TFR_NO, which the form also uses when it
    // looks for the next one.
    Value s(tables::open_table(::names::tables_accounts::cls::TFRMHDR(),
                               {Value(), Value(), Value(false), Value(), names::TFRMHDR::Tag::TFR_NO()}));
    // Skipped when the grid or the table is absent, since the columns need both.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, TDSHDRWINDOW_decl::kColumns);
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3]});
}

// Gives the certificate columns in the form of rows, from the table that also sets up the grid.
Value TDSHDRBROWSER::GETBROWSERCOL(rt::Args) { return Value(ui::column_rows(TDSHDRWINDOW_decl::kColumns)); }

// Adds a button for the TDS register to the toolbar that the base builds.
Value TDSHDRBROWSER::ADDTOOLBAR(rt::Args a) {
    // The buttons are already there on a repeated call; going on would add them twice.
    if (NTBBUTTONS > 0) return Value(true);
    // Narrower buttons would cut "Remove" in the program's bold captions.
    TBTBWIDTH = 52;
    // The width must be set before this call, which adds the base's own buttons; the extra one
    // then follows them.
    ui::TBTABLE::ADDTOOLBAR(a);
    // The button sends KEYCTRLT, the same method that KEYDOWN calls for the key, so both ways open
    // the same register.
    TBTOOLBARADD({Value("Ctrl+T"), Value(::names::TDSHDRBROWSER::Msg::KEYCTRLT()),
                  Value("Ctrl+T => Print TDS Register"), Value(), Value(true), Value(true)});
    // Shown only after the last button has been added.
    TBTOOLBARSHOW({});
    return Value(true);
}

// Lets the base handle the key first, then opens the register on Ctrl+T. The base's result is
// returned in either case.
Value TDSHDRBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // Holds a reference for the length of the call. The base's handling may close the list, and
    // the members used afterwards need the object still to exist.
    rt::Ref<TDSHDRBROWSER> keep(this);
    // A missing event counts as key 0, which matches nothing below.
    const int key = e ? e->KEYCODE() : 0;
    // Read before the base handles the key, because Ctrl may have been let go by the time that
    // returns.
    const bool ctrl = gui::model().key_down(gui::VK_CONTROL);
    Value r = ui::TBTABLE::KEYDOWN(e);
    // Only a press counts, so the release of the same key does not open a second register. Upper
    // and lower case both match, and alive() stops the call when the base has closed this list.
    if (e && ctrl && !e->is_up() && std::toupper(key & 0xFF) == 'T' && alive()) KEYCTRLT({});
    return r;
}

Value TDSHDRBROWSER::KEYCTRLT(rt::Args) {
    // The register's class may not be present in the program; the key then does nothing and still
    // counts as handled.
    if (!rt::is_class(::names::accounts_tds::cls::TDSREGISTER())) return Value(true);
    // The list itself is the owner of the register window.
    Value r(rt::create(::names::accounts_tds::cls::TDSREGISTER(), {Value(this), Value(false), Value(false)}));
    rt::send(r, gui::msg::EXPOSE(), {Value(false), Value("")});
    return Value(true);
}

// Opens the certificate print window for the current row. With no table, no current row or no such
// class it does nothing and returns true.
Value TDSHDRBROWSER::TBPRINT_(rt::Args) {
    const Value s = server();
    if (!s.is_object() || rt::is_true(rt::access(s, dbf::msg::EOF_())) ||
        !rt::is_class(::names::accounts_windows_tds::cls::FORMTDS16A()))
        return Value(true);
    Value r(rt::create(::names::accounts_windows_tds::cls::FORMTDS16A(), {GOMAINWINDOW, Value(true)}));
    // Hands over the party's code and the certificate number, so the print window is told which
    // certificate to show. The symbol for TFRMSEQNO is taken from the entry table's names, but it
    // is sent to this list's own table, which has a field of that name.
    rt::send(r, gui::msg::EXPOSE(),
             {Value(true), rt::send(s, dbf::msg::FIELDGET(), {Value(names::TFRMHDR::Fld::TFRMACISNO())}),
              rt::send(s, dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TFRMSEQNO())})});
    return Value(true);
}

const rt::Class& TDSHDRBROWSER::static_class() {
    using B = TDSHDRBROWSER;
    // Built once on first use and then shared, as for the entry list.
    static const rt::Class& c = rt::ClassDef<B>("TDSHDRBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the certificate form ---------------------------------------------------------------------

Value TDSHDRWINDOW::INIT(rt::Args a) {
    using namespace TDSHDRWINDOW_decl;
    // The same order as in the entry form: begin, formats, enabling, finish.
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    // The PAN is looked up by show_pan and not stored with the certificate, so typing it here
    // would be lost.
    enable(*this, names::TDSHDRWINDOW::Ctl::ODCMPANNO(), false);
    finish(kWindow, a);
    set_caption("TDS FORM");
    return Value();
}

Value TDSHDRWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    // The address table is opened once for the form's life, in the order of ACADD_SR, because
    // show_pan searches it by party code each time the party changes. DESTROY closes it.
    ACADDRESS =
        Value(tables::open_table(::names::tables_accounts::cls::ACADDRES(),
                                 {Value(), Value(true), Value(true), Value(), names::ACADDRES::Tag::ACADD_SR()}));
    // The party is the only account on this form, so one pair is joined directly without a table
    // of pairs.
    pair_lists(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC(), names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME(), true);
    // The certificate's dates are not held to the data lock either.
    LLOCKOVERRIDE = true;
    return r;
}

// Closes the address table that POSTINIT opened, before the base takes the form down.
Value TDSHDRWINDOW::DESTROY(rt::Args a) {
    // The cast gives null when the table never opened, and then there is nothing to close.
    if (auto* t = dynamic_cast<DBFSERVER*>(ACADDRESS.object_value())) t->CLOSE();
    // Cleared so that later use finds no table: a second DESTROY closes nothing and show_pan shows
    // a blank.
    ACADDRESS = Value();
    return ui::TBFORM::DESTROY(a);
}

// Shows the PAN of the party whose code is in the form. Callers must have put the code in place
// first.
void TDSHDRWINDOW::show_pan() {
    // Stays empty when the table is not open or the party has no address row, so the previous
    // party's number is replaced by blanks and not left standing.
    std::string pan;
    // The code is padded to seven characters to match the key; a shorter string from the edit
    // would otherwise differ from it by its missing spaces.
    if (core::TableOf<ACADDRES>* t = dynamic_cast<DBFSERVER*>(ACADDRESS.object_value());
        t &&
        t->seek(Value(rt::padr(rt::string_or_empty(get(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC())), 7)), false))
        pan = rt::string_or_empty(t->get(names::ACADDRES::Fld::ACPAN()));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMPANNO(), Value(rt::padr(pan, 20)));
}

// Fills the form for a new certificate. No entries are linked yet; that happens only through
// PBCREATETDSFORM.
Value TDSHDRWINDOW::TBINIT(rt::Args a) {
    // Numbered like the entries, one above TFRMSEQNO of the row the block is given, here under the
    // certificate table's tag.
    Value next = GENSEQNO(
        server_value(), Value(rt::make_block([](rt::Args b) {
            return Value(number(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::TDSDTL::Fld::TFRMSEQNO())})) + 1);
        })),
        names::TFRMHDR::Tag::TFR_NO());
    // The first certificate gets 1 when no number comes back.
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO(), next.is_number() ? next : Value(1));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC(), Value(rt::space(7)));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME(), Value(rt::space(40)));
    for (const rt::Symbol& m : {names::TDSHDRWINDOW::Ctl::ODCMPANNO(), names::TDSHDRWINDOW::Ctl::ODCMNATURE(),
                                names::TDSHDRWINDOW::Ctl::ODCMFIRST(), names::TDSHDRWINDOW::Ctl::ODCMSECOND(),
                                names::TDSHDRWINDOW::Ctl::ODCMTHIRD(), names::TDSHDRWINDOW::Ctl::ODCMFOURTH()})
        put(*this, m, Value(rt::space(20)));
    // The search period starts as the financial year to date. It bounds the entries offered by
    // PBCREATETDSFORM and is not stored with the certificate.
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMFROMDATE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMTODATE(), today());
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMISSUEDATE(), today());
    // The blanks are longer than the visible box may suggest; edits scroll, so the lengths follow
    // the text to be held and not the width on screen.
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMPLACE(), Value(rt::space(30)));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMNAME(), Value(rt::space(50)));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMDESIGNATION(), Value(rt::space(30)));
    enable(*this, names::TDSHDRWINDOW::Ctl::OCCPBCREATETDSFORM(), true);
    // The party comes first, because its code decides both the PAN and the entries that can be
    // linked.
    focus(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC());
    return ui::TBFORM::TBINIT(a);
}

Value TDSHDRWINDOW::TBREAD(rt::Args a) {
    // Has to run before the two lookups below, which take the party's code from the edit this
    // fills.
    ui::read_fields(*this, TDSHDRWINDOW_decl::kFields, server_value());
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME(),
        Value(rt::padr(ACCOUNTNAME(get(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC())), 40)));
    show_pan();
    // The period has no field in the row, so an old certificate also opens with the current year's
    // start and today.
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMFROMDATE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    put(*this, names::TDSHDRWINDOW::Ctl::ODCMTODATE(), today());
    focus(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC());
    return ui::TBFORM::TBREAD(a);
}

// Stores only the bound fields. The links to entries are not written here: link_entries has made
// them already when the button was pressed.
Value TDSHDRWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, TDSHDRWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

Value TDSHDRWINDOW::TBDELETE(rt::Args a) {
    // Frees the entries of this certificate before its row goes, so that none is left holding the
    // number of a certificate that no longer exists. They can then be removed or taken into
    // another one.
    accounts::tds::release_entries(static_cast<int64_t>(number(get(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO()))));
    return ui::TBFORM::TBDELETE(a);
}

// Registers the certificate's number as the entry form does its own, but under "TFR", so entry 7
// and certificate 7 do not collide.
Value TDSHDRWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    // A new certificate passes its number control for GENERATENO; an existing one goes to ADDREC
    // with its value.
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO()), Value("TFR")});
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value("TFR"), get(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO()),
                     ctl(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO())});
}

// Takes out what TBFORMLOAD registered, under the same series, machine and number.
Value TDSHDRWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value("TFR"),
                     get(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO()), a[0], Value("T")});
}

// Compares the six-digit number under TFR_NO; otherwise it works as in the entry form.
Value TDSHDRWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    return ui::TBFORM::GLOBALUNIQUECHECK({Value(six(a[0])), a[1], a[2], names::TFRMHDR::Tag::TFR_NO()});
}

Value TDSHDRWINDOW::TBSLEVALID_MPARTYAC(rt::Args) {
    // Without a row the name keeps its old text, but the PAN below is still looked up by the code
    // typed.
    if (Value s = lookup_row(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC()); s.is_object())
        put(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACNAME())}));
    show_pan();
    return Value(true);
}

Value TDSHDRWINDOW::TBSLEVALID_MPARTYACNAME(rt::Args) {
    // The code must be in place before show_pan runs, since the PAN is searched by code and not by
    // name.
    if (Value s = lookup_row(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYACNAME()); s.is_object())
        put(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    show_pan();
    return Value(true);
}

// Offers the party's free entries within the period, lets the user choose, and links the chosen
// ones to this certificate's number. It returns true even when the user gives up or nothing could
// be linked.
bool TDSHDRWINDOW::PBCREATETDSFORM() {
    // The order of this list is relied on below: row i + 1 of both arrays belongs to list[i].
    std::vector<accounts::tds::FreeEntry> list =
        accounts::tds::free_entries(rt::string_or_empty(get(*this, names::TDSHDRWINDOW::Ctl::ODCMPARTYAC())),
                                    day(get(*this, names::TDSHDRWINDOW::Ctl::ODCMFROMDATE())),
                                    day(get(*this, names::TDSHDRWINDOW::Ctl::ODCMTODATE())));
    // Both arrays start afresh, so a second press does not add to the rows of the first.
    MARRAY = rt::Array();
    MRNGARRAY = rt::Array();
    for (const auto& e : list) {
        // One row to an entry in each array: this one holds the text to show, the other the values
        // behind it.
        MARRAY.add(Value(rt::Array{Value(e.text)}));
        // The second column is the mark, and it starts as true: every entry is chosen until the
        // user takes its mark off.
        MRNGARRAY.add(Value(rt::Array{Value(e.party), Value(true), Value(e.series), Value(e.number), Value(e.amount),
                                      Value(static_cast<double>(e.entry_no))}));
    }
    // The list beside the form: at the form's width from the left.
    Value origin;
    // Without the point class the origin stays an empty value and the call still goes ahead.
    if (rt::is_class(::names::platform_gui::cls::POINT()))
        origin =
            Value(rt::create(::names::platform_gui::cls::POINT(), {Value(gui::to_size(SIZE_get()).width), Value(0)}));
    // Leaving the list without accepting it ends here, before any entry is linked.
    if (!util::ui().select_rows_at(GOMAINWINDOW, MARRAY, MRNGARRAY, "Journal Voucher List", origin, 20, 40))
        return true;
    int picked = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // Arrays count from 1 and the vector from 0, hence i + 1; column 2 is the mark. The first
        // entry, list[0], is read from row 1.
        list[i].picked = rt::is_true(MRNGARRAY.get(i + 1).array_value().get(2));
        // A mark adds 1, so picked ends as the number of entries chosen.
        picked += list[i].picked;
    }
    // Takes the whole list with its marks and returns how many were really linked. The two counts
    // can differ because other stations work on the same table: with 5 picked and 3 linked, the
    // message below speaks of 2.
    const int linked = accounts::tds::link_entries(
        list, static_cast<int64_t>(number(get(*this, names::TDSHDRWINDOW::Ctl::ODCMENTRYNO()))));
    // An entry left out is told, never passed over in silence.
    if (linked < picked)
        util::ui().info_box(GOMAINWINDOW, "TDS Form",
                            std::to_string(picked - linked) +
                                " of the entries picked were not linked: taken into another certificate, changed or "
                                "held at another station meanwhile.");
    return true;
}

const rt::Class& TDSHDRWINDOW::static_class() {
    using W = TDSHDRWINDOW;
    // GLOBALSR returns the series "TFR" that the load and unload methods use, so the three strings
    // must stay the same.
    static const rt::Class& c =
        ui::window_class<W>("TDSHDRWINDOW", ui::TBFORM::static_class(), TDSHDRWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(W&)>([](W&) { return Value("TFR"); }))
            .build();
    return c;
}
