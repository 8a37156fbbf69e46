/*
 * Runs the form on which a company is added, changed or removed, from the tables that lay out its
 * controls to the row and the data folder behind it. Those tables drive the generic steps: INIT
 * builds the window from them, TBINIT blanks the edits through them, and TBREAD and TBUPDATE move
 * the row's fields by them, with the passwords passing through ENCRYPT apart. The validators fill
 * a blank code and folder from the name, and TBVALIDATERECORD checks the form as a whole. The
 * edits hold the working state, which the methods reach by control name. On disk, TBUPDATE makes a
 * new company's folder and TBDELETE removes it ahead of the row.
 */
#include "admin/windows/companywindow.h"

#include <array>
#include <utility>

#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "admin/windows/companybrowser.names.h"
#include "admin/windows/companywindow.names.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/names.cls.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace COMPANYWINDOW_decl {

using gui::ControlKind;
// ES_UPPERCASE turns typed letters into capitals, so a password and its confirmation typed here
// cannot differ by case, and ES_PASSWORD masks them. ES_AUTOHSCROLL lets the text run past the
// visible width; without it typing would stop at the edge of the edit.
constexpr uint32_t kPw = gui::ES_UPPERCASE | gui::ES_PASSWORD | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// For the alias and the data folder. The capitals agree with GETDATADIR, which builds its codes
// with an upper-case letter, and the folder takes the code when it is left blank.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// These edits keep the case as typed, so TBVALID_MCONAME has to raise the name itself before it
// looks it up.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// Ids run from 100 to 171 without a gap. The member strings become symbols at run time, so they
// must be spelled as in names::COMPANYWINDOW::Ctl; the compiler does not compare the two. The four
// numbers are left, top, width and height: the report address starts at 88 and is 278 wide, so it
// ends at 366, inside the window's 369. An edit's own caption may differ from the label drawn
// beside it: ODCMCORSTNO carries "S.T.No:" while its label reads "TIN:".
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMCONAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 0, 194, 12},
     kEdit,
     "Company:",
     "Creating New Company"},
    {101,
     "ODCMCOISNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {336, 0, 31, 12},
     kCaps,
     "Alias:",
     "Creating New Company"},
    {102,
     "ODCMCOADDRESS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 14, 278, 12},
     kEdit,
     "Address For Report:",
     "Creating New Company"},
    {103,
     "ODCMCOSUPERPWD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 29, 53, 12},
     kPw,
     "Supervisor Password:",
     "Creating New Company"},
    {104,
     "ODCMCOSUPERPWDCONFIRM",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {212, 29, 54, 12},
     kPw,
     "Supervisor Password:",
     "Creating New Company"},
    {105,
     "ODCMCOPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 44, 53, 12},
     kPw,
     "Operator Password:",
     "Creating New Company"},
    {106,
     "ODCMCOPASSWORDCONFIRM",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {212, 44, 54, 12},
     kPw,
     "Operator Password:",
     "Creating New Company"},
    {107,
     "ODCMCOSTARTDT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {321, 28, 45, 12},
     kEdit,
     "Books From:",
     "Creating New Company"},
    {108,
     "ODCMCOENDDT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {321, 43, 45, 12},
     kEdit,
     "Books UpTo:",
     "Creating New Company"},
    {109,
     "ODCMCODIR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 59, 53, 12},
     kCaps,
     "Data Dir:",
     "Creating New Company"},
    {110,
     "ODCMCOSIGNAUTH",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {212, 59, 112, 12},
     kEdit,
     "Sign. Authority:",
     "Creating New Company"},
    {111,
     "ODCMCOADDRESS1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 73, 276, 12},
     kEdit,
     "Address1:",
     "Creating New Company"},
    {112,
     "ODCMCOADDRESS2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 88, 275, 12},
     kEdit,
     "Address2:",
     "Creating New Company"},
    {113,
     "ODCMCOSTATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 103, 101, 12},
     kEdit,
     "Station:",
     "Creating New Company"},
    {114,
     "ODCMCOPIN",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 103, 55, 12},
     kEdit,
     "Pin Code:",
     "Creating New Company"},
    {115,
     "ODCMCOSTATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 118, 101, 12},
     kEdit,
     "State:",
     "Creating New Company"},
    {116,
     "ODCMCOCOUNTRY",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 117, 116, 12},
     kEdit,
     "Country:",
     "Creating New Company"},
    {117,
     "ODCMCOPHONE1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 132, 101, 12},
     kEdit,
     "Phone1:",
     "Creating New Company"},
    {118,
     "ODCMCOPHONE2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 147, 101, 12},
     kEdit,
     "Phone2:",
     "Creating New Company"},
    {119,
     "ODCMCORESPHONE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 162, 101, 12},
     kEdit,
     "Phone (R):",
     "Creating New Company"},
    {120,
     "ODCMCOTELEX",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 132, 116, 12},
     kEdit,
     "Telex:",
     "Creating New Company"},
    {121,
     "ODCMCOFAX",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 147, 116, 12},
     kEdit,
     "Fax:",
     "Creating New Company"},
    {122,
     "ODCMCOMOBILE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 162, 116, 12},
     kEdit,
     "Mobile No.",
     "Creating New Company"},
    {123,
     "ODCMCOEMAIL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 176, 276, 12},
     kEdit,
     "EMail",
     "Creating New Company"},
    {124,
     "ODCMCORSTNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 190, 101, 12},
     kEdit,
     "S.T.No:",
     "Creating New Company"},
    {125,
     "ODCMCORSTDATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 190, 46, 12},
     kEdit,
     "S.T.Date:",
     "Creating New Company"},
    {126,
     "ODCMCOCSTNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 204, 101, 12},
     kEdit,
     "CST No.:",
     "Creating New Company"},
    {127,
     "ODCMCOCSTDATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 204, 46, 12},
     kEdit,
     "CST Date:",
     "Creating New Company"},
    {128,
     "ODCMCOLICNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 218, 101, 12},
     kEdit,
     "Lic.No:",
     "Creating New Company"},
    {129,
     "ODCMCOLICNO2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 232, 101, 12},
     kEdit,
     "Lic.No:",
     "Creating New Company"},
    {130,
     "ODCMCOLICDATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 219, 46, 12},
     kEdit,
     "Lic Date:",
     "Creating New Company"},
    {131,
     "ODCMCOPANNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 246, 101, 12},
     kEdit,
     "PAN No",
     "Creating New Company"},
    {132,
     "ODCMCOTDSACNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {252, 232, 116, 12},
     kEdit,
     "TDS A/c No",
     "Creating New Company"},
    {133,
     "ODCMCOSTREGNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {88, 259, 101, 12},
     kEdit,
     "Service Tax No.",
     "Creating New Company"},
    {134, "ODCSC_CONAME", &guic::FIXEDTEXT, ControlKind::Text, "Company:", {4, 2, 80, 10}},
    {135, "ODCSC_COISNO", &guic::FIXEDTEXT, ControlKind::Text, "Alias:", {302, 2, 32, 10}},
    {136, "ODCSC_CODIR", &guic::FIXEDTEXT, ControlKind::Text, "Data Dir:", {4, 61, 80, 10}},
    {137, "ODCSC_COADDRESS", &guic::FIXEDTEXT, ControlKind::Text, "Address For Report:", {4, 16, 80, 10}},
    {138, "ODCSC_COADDRESS1", &guic::FIXEDTEXT, ControlKind::Text, "Address1:", {4, 75, 80, 10}},
    {139, "ODCSC_COADDRESS2", &guic::FIXEDTEXT, ControlKind::Text, "Address2:", {4, 90, 80, 10}},
    {140, "ODCSC_COSTATION", &guic::FIXEDTEXT, ControlKind::Text, "Station:", {4, 105, 80, 10}},
    {141, "ODCSC_COPHONE1", &guic::FIXEDTEXT, ControlKind::Text, "Phone1:", {4, 134, 80, 10}},
    {142, "ODCSC_COPHONE2", &guic::FIXEDTEXT, ControlKind::Text, "Phone2:", {4, 149, 80, 10}},
    {143, "ODCSC_CORESPHONE", &guic::FIXEDTEXT, ControlKind::Text, "Phone (R):", {4, 164, 80, 10}},
    {144, "ODCSC_COSTATE", &guic::FIXEDTEXT, ControlKind::Text, "State:", {4, 120, 80, 10}},
    {145, "ODCSC_COCOUNTRY", &guic::FIXEDTEXT, ControlKind::Text, "Country:", {200, 119, 48, 10}},
    {146, "ODCSC_COPIN", &guic::FIXEDTEXT, ControlKind::Text, "Pin Code:", {200, 105, 48, 10}},
    {147, "ODCSC_COTELEX", &guic::FIXEDTEXT, ControlKind::Text, "Telex:", {200, 134, 48, 10}},
    {148, "ODCSC_COFAX", &guic::FIXEDTEXT, ControlKind::Text, "Fax:", {200, 149, 48, 10}},
    {149, "ODCSC_COSIGNAUTH", &guic::FIXEDTEXT, ControlKind::Text, "Sign. Authority:", {146, 61, 64, 10}},
    {150, "ODCSC_COSTARTDT", &guic::FIXEDTEXT, ControlKind::Text, "Books From:", {274, 30, 46, 10}},
    {151, "ODCSC_COENDDT", &guic::FIXEDTEXT, ControlKind::Text, "Books UpTo:", {274, 45, 46, 10}},
    {152, "ODCSC_COPASSWORD", &guic::FIXEDTEXT, ControlKind::Text, "Operator Password:", {4, 46, 80, 10}},
    {153, "ODCSC_COSUPERPWD", &guic::FIXEDTEXT, ControlKind::Text, "Supervisor Password:", {4, 31, 80, 10}},
    {154, "ODCSC_CORSTNO", &guic::FIXEDTEXT, ControlKind::Text, "TIN:", {4, 192, 80, 10}},
    {155, "ODCSC_CORSTDATE", &guic::FIXEDTEXT, ControlKind::Text, "TIN Date:", {200, 192, 48, 10}},
    {156, "ODCSC_COCSTNO", &guic::FIXEDTEXT, ControlKind::Text, "CST No.:", {4, 206, 80, 10}},
    {157, "ODCSC_COCSTDATE", &guic::FIXEDTEXT, ControlKind::Text, "CST Date:", {200, 206, 48, 10}},
    {158, "ODCSC_COLICNO", &guic::FIXEDTEXT, ControlKind::Text, "Lic.No  (1):", {4, 220, 80, 10}},
    {159, "ODCSC_COLICDATE", &guic::FIXEDTEXT, ControlKind::Text, "Lic Date:", {200, 221, 48, 10}},
    {160, "ODCSC_COMOBILE", &guic::FIXEDTEXT, ControlKind::Text, "Mobile No.", {200, 164, 48, 10}},
    {161, "ODCSC_COEMAIL", &guic::FIXEDTEXT, ControlKind::Text, "E-Mail :", {4, 178, 80, 10}},
    {162, "ODCSC_COLICNO2", &guic::FIXEDTEXT, ControlKind::Text, "           (2):", {4, 234, 80, 10}},
    {163, "ODCSC_COSTREGNO", &guic::FIXEDTEXT, ControlKind::Text, "Service Tax Reg.No", {4, 261, 80, 10}},
    {164, "ODCSC_COTDSACNO", &guic::FIXEDTEXT, ControlKind::Text, "TDS A/c No.:", {200, 234, 50, 10}},
    {165, "ODCSC_COPANNO", &guic::FIXEDTEXT, ControlKind::Text, "PAN No.:", {4, 248, 80, 10}},
    {166, "ODCSC_COPASSWORDCONFIRM", &guic::FIXEDTEXT, ControlKind::Text, "Confirm Password:", {146, 46, 64, 10}},
    {167, "ODCSC_COSUPERPWDCONFIRM", &guic::FIXEDTEXT, ControlKind::Text, "Confirm Password:", {146, 31, 64, 10}},
    {168,
     "ODCMCOFOODLIC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {252, 247, 116, 12},
     kEdit,
     "Cudlno:",
     "Food Lic  No."},
    {169, "ODCSC_CUDLNO1", &uic::TBFIXEDTEXT, ControlKind::Text, "Food Lic. No :", {200, 249, 50, 10}},
    {170, "ODCMCOCIN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {252, 258, 116, 12}, kEdit, "CoCin", "Cin No"},
    {171, "ODCSC_CUDLNO2", &uic::TBFIXEDTEXT, ControlKind::Text, "Cin", {200, 260, 50, 10}},
};
// The size has to cover the lowest and rightmost controls. The service tax label starts at 261 and
// is 10 high, ending at 271 of 272; the edits at 252 that are 116 wide end at 368 of 369. A
// further row of controls needs a taller window.
constexpr ui::WindowDecl kWindow{"CompanyWindow",     {0, 0, 369, 272}, "Company Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::admin::cls::COMPANY};

// The edits of the stored fields, in the order the row is read and written.
constexpr ui::FieldBinding kBindings[] = {
    {&names::COMPANYWINDOW::Ctl::ODCMCOISNO, &names::COMPANY::Fld::COISNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCONAME, &names::COMPANY::Fld::CONAME},
    {&names::COMPANYWINDOW::Ctl::ODCMCODIR, &names::COMPANY::Fld::CODIR},
    {&names::COMPANYWINDOW::Ctl::ODCMCOADDRESS, &names::COMPANY::Fld::COADDRESS},
    {&names::COMPANYWINDOW::Ctl::ODCMCOADDRESS1, &names::COMPANY::Fld::COADDRESS1},
    {&names::COMPANYWINDOW::Ctl::ODCMCOADDRESS2, &names::COMPANY::Fld::COADDRESS2},
    {&names::COMPANYWINDOW::Ctl::ODCMCOSTATION, &names::COMPANY::Fld::COSTATION},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPHONE1, &names::COMPANY::Fld::COPHONE1},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPHONE2, &names::COMPANY::Fld::COPHONE2},
    {&names::COMPANYWINDOW::Ctl::ODCMCORESPHONE, &names::COMPANY::Fld::CORESPHONE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOMOBILE, &names::COMPANY::Fld::COMOBILE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOSTATE, &names::COMPANY::Fld::COSTATE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOCOUNTRY, &names::COMPANY::Fld::COCOUNTRY},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPIN, &names::COMPANY::Fld::COPIN},
    {&names::COMPANYWINDOW::Ctl::ODCMCOTELEX, &names::COMPANY::Fld::COTELEX},
    {&names::COMPANYWINDOW::Ctl::ODCMCOFAX, &names::COMPANY::Fld::COFAX},
    {&names::COMPANYWINDOW::Ctl::ODCMCOEMAIL, &names::COMPANY::Fld::COEMAIL},
    {&names::COMPANYWINDOW::Ctl::ODCMCOSIGNAUTH, &names::COMPANY::Fld::COSIGNAUTH},
    {&names::COMPANYWINDOW::Ctl::ODCMCOSTARTDT, &names::COMPANY::Fld::COSTARTDT},
    {&names::COMPANYWINDOW::Ctl::ODCMCOENDDT, &names::COMPANY::Fld::COENDDT},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD, &names::COMPANY::Fld::COPASSWORD, ui::kOwnValue},  // kept scrambled
    {&names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD, &names::COMPANY::Fld::COSUPERPWD, ui::kOwnValue},  // kept scrambled
    {&names::COMPANYWINDOW::Ctl::ODCMCORSTNO, &names::COMPANY::Fld::CORSTNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCORSTDATE, &names::COMPANY::Fld::CORSTDATE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOCSTNO, &names::COMPANY::Fld::COCSTNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCOCSTDATE, &names::COMPANY::Fld::COCSTDATE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOLICNO, &names::COMPANY::Fld::COLICNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCOLICNO2, &names::COMPANY::Fld::COLICNO2},
    {&names::COMPANYWINDOW::Ctl::ODCMCOLICDATE, &names::COMPANY::Fld::COLICDATE},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPANNO, &names::COMPANY::Fld::COPANNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCOTDSACNO, &names::COMPANY::Fld::COTDSACNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCOSTREGNO, &names::COMPANY::Fld::COSTREGNO},
    {&names::COMPANYWINDOW::Ctl::ODCMCOFOODLIC, &names::COMPANY::Fld::COFOODLIC},
    {&names::COMPANYWINDOW::Ctl::ODCMCOCIN, &names::COMPANY::Fld::COCIN},
    // The confirmations take the passwords' specs.
    {&names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWDCONFIRM, &names::COMPANY::Fld::COSUPERPWD, ui::kOwnValue},
    {&names::COMPANYWINDOW::Ctl::ODCMCOPASSWORDCONFIRM, &names::COMPANY::Fld::COPASSWORD, ui::kOwnValue},
};
// INIT, TBINIT, TBREAD and TBUPDATE share this one list, so an edit added to the bindings is given
// its spec, blanked, read and written without further code. The entries marked kOwnValue are the
// exception: this class moves the password values itself, and the two confirmations are bound for
// their specs, not as a second copy of the field.
constexpr ui::FieldsDecl kFields{&names::admin::cls::COMPANY, kBindings};

}  // namespace COMPANYWINDOW_decl

namespace {

// The passwords, kept scrambled.
// The passwords' fields and the controls that show them.
std::array<std::pair<rt::Symbol, rt::Symbol>, 2> password_fields() {
    // The confirmations are not paired here, since they have no field of their own; TBFORMAT fills
    // them from these controls. TBREAD and TBUPDATE both walk the pairs, so a field listed here
    // goes through ENCRYPT on the way in and on the way out.
    return {{{names::COMPANY::Fld::COPASSWORD(), ::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD()},
             {names::COMPANY::Fld::COSUPERPWD(), ::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()}}};
}

// Turns the folder kept in the row into the path used on disk. TBUPDATE and TBDELETE both go
// through it, so the folder made at saving is the one looked for at removal. When the APPID
// setting holds no object the folder is returned unchanged.
std::string exec_path(const std::string& folder) {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    return app.is_object() ? core::add_exec_path(app, folder) : folder;
}

}  // namespace

// Looks the control up at the time of the call, so it works once the window's controls exist,
// which in INIT means after begin.
Value COMPANYWINDOW::ctl(const rt::Symbol& control) { return ui::control(*this, control); }
// Keeps the type of the value, which empty_date and GETDATADIR need to tell a date from anything
// else.
Value COMPANYWINDOW::value(const rt::Symbol& control) { return rt::access(ctl(control), gui::msg::VALUE()); }
// Gives an empty string when the control yields no string, so callers can trim and compare without
// testing first.
std::string COMPANYWINDOW::text(const rt::Symbol& control) {
    return rt::string_or_empty(rt::access(ctl(control), gui::msg::TEXTVALUE()));
}
void COMPANYWINDOW::put(const rt::Symbol& control, const Value& v) { rt::assign(ctl(control), gui::msg::VALUE(), v); }

// Picks the labels by their kind and not by their class, so the two TBFIXEDTEXT labels are made
// bold along with the FIXEDTEXT ones. INIT calls it once, and controls_sized calls it again
// because re-fonting the screen would otherwise leave the labels in another face.
void COMPANYWINDOW::bold_labels() {
    // Fetched once before the loop, so the labels share a single font value.
    Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : COMPANYWINDOW_decl::kControls)
        if (c.kind == gui::ControlKind::Text)
            rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
}

// The order matters: begin comes first because the labels and the field specs are assigned to
// controls looked up by name, and finish closes the set-up once both are in place.
Value COMPANYWINDOW::INIT(rt::Args a) {
    begin(COMPANYWINDOW_decl::kWindow, a);
    bold_labels();
    ui::give_field_specs(*this, COMPANYWINDOW_decl::kFields);
    finish(COMPANYWINDOW_decl::kWindow, a);
    return Value();
}

// Gives the form a menu of its own without changing the main window's, then lets the base class
// complete the opening.
Value COMPANYWINDOW::POSTINIT(rt::Args a) {
    // No lock date ever keeps a company from being changed or removed.
    LLOCKOVERRIDE = true;
    // Without a main window, or with one that takes no MENU assignment, the exchange below is
    // skipped and the form opens without it.
    if (GOMAINWINDOW.is_object() && rt::is_assign(*GOMAINWINDOW.object_value(), gui::msg::MENU())) {
        // Held so that the main window can have its own menu back after the exchange; it must be
        // read before the next assignment replaces it.
        Value kept = rt::access(GOMAINWINDOW, gui::msg::MENU());
        rt::assign(GOMAINWINDOW, gui::msg::MENU(), Value(rt::create(names::ui_framework::cls::EMPTYENTRYMENU())));
        // Reads the menu back from the main window instead of using the new object directly, so
        // the form gets it as the main window holds it after the assignment.
        set_menu(rt::access(GOMAINWINDOW, gui::msg::MENU()));
        rt::assign(GOMAINWINDOW, gui::msg::MENU(), kept);
    }
    // Comes last, so the base class already finds the lock override and the menu set.
    return ui::TBFORM::POSTINIT(a);
}

// Prepares the form for a new company. The loop blanks the bound edits first; the folder and the
// two dates are filled after it, since they are bound too and would be wiped by it.
Value COMPANYWINDOW::TBINIT(rt::Args) {
    // Undoes the DISABLE of TBREAD, so the code can be typed again after an existing company was
    // shown on the form.
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCOISNO()), gui::msg::ENABLE());
    CONTINUE = false;
    for (const ui::FieldBinding& b : COMPANYWINDOW_decl::kBindings) {
        // Chooses a blank by the kind of edit. The kOwnValue test comes first and gives 8 spaces,
        // the width to which TBUPDATE pads a password; an edit with the DATEFS spec gets an empty
        // date, so that value still returns a date; the others get an empty string.
        Value blank = b.flags & ui::kOwnValue                                            ? Value(std::string(8, ' '))
                      : ui::declared_spec(COMPANYWINDOW_decl::kFields, b) == "DATEFS" ? Value::empty_date()
                                                                                       : Value(std::string());
        rt::assign(ui::control(*this, b.member()), gui::msg::VALUE(), blank);
    }
    // The confirmations are bound with kOwnValue as well, so the loop has just given them 8
    // spaces; these two lines replace those with an empty string, which TBVALID_MCOPASSWORDCONFIRM
    // tests for.
    put(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWDCONFIRM(), Value(std::string()));
    put(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORDCONFIRM(), Value(std::string()));
    // The list window may be absent. The folder is then an empty string, the edit stays blank and
    // enabled, and TBVALID_MCONAME later offers the code as the folder.
    Value list = TBMASTERBROWSER;
    std::string folder =
        list.is_object() ? rt::string_or_empty(rt::access(list, names::COMPANYBROWSER::Msg::DEFAULTDATADIR())) : "";
    put(::names::COMPANYWINDOW::Ctl::ODCMCODIR(), Value(rt::padr(folder, 10)));
    // A folder given by the list is fixed for the user, while a blank one may be typed. Both
    // states are sent explicitly, because TBREAD may have left the edit disabled.
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCODIR()),
             rt::alltrim(folder).empty() ? gui::msg::ENABLE() : gui::msg::DISABLE());
    // The books run from 1 April to 31 March. On 15 January 2024 the month is below 4, so
    // first_year is 2023 and the dates are 1 April 2023 and 31 March 2024; on 1 April 2024
    // first_year becomes 2024.
    rt::Ymd today = rt::day_to_ymd(util::current_date());
    int first_year = today.month >= 4 ? today.year : today.year - 1;
    put(::names::COMPANYWINDOW::Ctl::ODCMCOSTARTDT(), Value::date(rt::ymd_to_day(first_year, 4, 1)));
    put(::names::COMPANYWINDOW::Ctl::ODCMCOENDDT(), Value::date(rt::ymd_to_day(first_year + 1, 3, 31)));
    // Entry starts at the name, because its validator derives the code, and from the code the
    // folder. It needs the start date set above for the year part.
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCONAME()), gui::msg::SETFOCUS());
    return Value();
}

// Shows an existing company. The generic read goes first and the passwords follow, so the
// unscrambled text is what remains in their edits.
Value COMPANYWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    ui::read_fields(*this, COMPANYWINDOW_decl::kFields, s);
    // The same ENCRYPT call serves here to show a password and in TBUPDATE to store it, so it has
    // to undo itself; a replacement that works in one direction would break either the display or
    // the stored value.
    for (const auto& [field, control] : password_fields())
        put(control, Value(ENCRYPT(rt::send(s, dbf::msg::FIELDGET(), {Value(field.name())}))));
    // Code and folder are locked for an existing company: the folder on disk was made under that
    // name, and nothing here renames it.
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCOISNO()), gui::msg::DISABLE());
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCODIR()), gui::msg::DISABLE());
    rt::send(ctl(::names::COMPANYWINDOW::Ctl::ODCMCONAME()), gui::msg::SETFOCUS());
    return Value();
}

// Removes the padding that TBUPDATE adds: a password stored as "ABC" and five spaces becomes "ABC"
// again. It also copies each password to its confirmation, so an unedited record meets the
// equality checks of TBVALIDATERECORD without being typed again.
Value COMPANYWINDOW::TBFORMAT(rt::Args a) {
    put(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD(),
        Value(rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD()))));
    // Reads the password edit after it was trimmed above, so the two texts are equal to the last
    // character; copying first would leave the spaces in the confirmation.
    put(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORDCONFIRM(),
        Value(rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD()))));
    put(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD(),
        Value(rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()))));
    put(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWDCONFIRM(),
        Value(rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()))));
    return ui::TBFORM::TBFORMAT(a);
}

// Builds a code of five characters from the first letter, a two-digit counter and the last two
// digits of the year, and takes the first one the table lacks. For "acme" and 1 April 2024 it
// tries A0124, then A0224 if that is taken. Names with the same first letter in the same year
// share the counter.
std::string COMPANYWINDOW::GETDATADIR(const Value& name, const Value& first_date) {
    Value s = server_value();
    // The search below changes both the order and the current row of the form's server, so both
    // are noted here and put back before returning.
    Value order = rt::send(s, dbf::msg::INDEXORD()), rec = rt::send(s, dbf::msg::RECNO());
    rt::send(s, dbf::msg::SETORDER(), {names::COMPANY::Tag::CO_SR()});
    std::string n = rt::string_or_empty(name);
    // An empty name gives a space in place of the letter, which keeps the code at five characters,
    // as in " 0124".
    std::string letter = rt::upper(n.empty() ? std::string(" ") : n.substr(0, 1));
    // A missing or empty date gives the text of a zero padded to four places, so the year part
    // becomes a space and a 0, as in "A01 0".
    std::string year = first_date.is_date() && first_date.date_value()
                           ? std::to_string(rt::day_to_ymd(first_date.date_value()).year)
                           : std::string("   0");
    // Takes the third and fourth characters, so 2024 gives "24"; padding to four first keeps
    // substr within the string.
    year = rt::padl(year, 4).substr(2, 2);
    // Stays blank when all 99 numbers are taken. The callers put it into the edit as it is, and
    // TBVALIDATERECORD then refuses the record for its blank alias.
    std::string code(5, ' ');
    for (int i = 1; i <= 99; ++i) {
        std::string candidate = letter + rt::padl(std::to_string(i), 2, '0') + year;
        if (!rt::is_true(rt::send(s, dbf::msg::SEEK(), {Value(candidate)}))) {
            code = candidate;
            break;
        }
    }
    // Return to the caller's order and row; a SEEK that finds nothing would otherwise leave the
    // server away from the record being edited.
    rt::send(s, dbf::msg::SETORDER(), {order});
    rt::send(s, dbf::msg::GOTO(), {rec});
    return code;
}

// Refuses a name already in the table, then fills whatever is still blank: the code first and the
// folder after it, because the folder is copied from the code edit.
bool COMPANYWINDOW::TBVALID_MCONAME(rt::Args a) {
    // The capitals are for the lookup alone; the edit keeps the name as the user typed it.
    Value name(rt::upper(rt::string_or_empty(a[0])));
    if (!UNIQUECHECKNEW(name, ctl(::names::COMPANYWINDOW::Ctl::ODCMCONAME()), server_value(),
                        ::names::COMPANY::Tag::CO_NM(), Value(true)))
        return false;
    // A code that is already there, typed or read from the row, is left alone, so changing the
    // name of an existing company does not change its code.
    if (rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCOISNO())).empty())
        put(::names::COMPANYWINDOW::Ctl::ODCMCOISNO(),
            Value(GETDATADIR(Value(text(::names::COMPANYWINDOW::Ctl::ODCMCONAME())),
                             value(::names::COMPANYWINDOW::Ctl::ODCMCOSTARTDT()))));
    // A folder supplied by the list in TBINIT is not blank and therefore wins over the code.
    if (rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCODIR())).empty())
        put(::names::COMPANYWINDOW::Ctl::ODCMCODIR(), Value(text(::names::COMPANYWINDOW::Ctl::ODCMCOISNO())));
    return true;
}

// Checks the code in the order that GETDATADIR also searches, then offers it as the folder. This
// covers a user who replaces the proposed code or types one while the folder is blank.
bool COMPANYWINDOW::TBVALID_MCOISNO(rt::Args a) {
    if (!UNIQUECHECKNEW(a[0], ctl(::names::COMPANYWINDOW::Ctl::ODCMCOISNO()), server_value(),
                        ::names::COMPANY::Tag::CO_SR(), Value(true)))
        return false;
    if (rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCODIR())).empty())
        put(::names::COMPANYWINDOW::Ctl::ODCMCODIR(), Value(text(::names::COMPANYWINDOW::Ctl::ODCMCOISNO())));
    return true;
}

// Passes true as the second argument, where TBVALIDATERECORD passes false for the same check and
// answers with a message of its own.
bool COMPANYWINDOW::TBVALID_MCODIR(rt::Args a) { return CHECKDIR(a[0], Value(true)); }

// Compares exactly, spaces included. An empty confirmation is accepted here just when the password
// is empty too, unlike in the operator's check below.
bool COMPANYWINDOW::TBVALID_MCOSUPERPWDCONFIRM(rt::Args) {
    if (text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWDCONFIRM()) ==
        text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()))
        return true;
    util::error_box("Supervisor Password Mismatch");
    return false;
}

// Lets an empty confirmation pass for the moment. With the password "OPR" and nothing in the
// confirmation this returns true, yet TBVALIDATERECORD compares the two again without that
// exception and refuses the record.
bool COMPANYWINDOW::TBVALID_MCOPASSWORDCONFIRM(rt::Args) {
    const std::string confirm = text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORDCONFIRM());
    if (confirm.empty() || confirm == text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD())) return true;
    util::error_box("Operator Password Mismatch");
    return false;
}

// Answers with the message of the first check that fails, or with an empty string when the record
// may be saved. The order of the checks thus decides which fault the user hears of first.
Value COMPANYWINDOW::TBVALIDATERECORD(rt::Args) {
    // Moves the focus to the control at fault before returning the message. An empty symbol means
    // no control is named and the focus stays where it is.
    auto refuse = [this](const rt::Symbol& control, const char* message) {
        if (control) rt::send(ctl(control), gui::msg::SETFOCUS());
        return Value(message);
    };
    auto blank = [this](const rt::Symbol& control) { return rt::alltrim(text(control)).empty(); };
    // Needs value and not text, since the test is on the date itself: anything that is not a date,
    // or a date of 0, counts as blank.
    auto empty_date = [this](const rt::Symbol& control) {
        Value d = value(control);
        return !d.is_date() || d.date_value() == 0;
    };
    // Where the message calls the field otherwise than its label, a second
    // line gives the label the user finds it by.
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCONAME()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCONAME(), "Blank Company Name");
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCOISNO()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOISNO(), "Blank Alias Name");
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCOADDRESS()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOADDRESS(), "Blank Company Address\r\n(Address For Report)");
    if (empty_date(::names::COMPANYWINDOW::Ctl::ODCMCOSTARTDT()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOSTARTDT(), "Blank Start Date\r\n(Books From)");
    if (empty_date(::names::COMPANYWINDOW::Ctl::ODCMCOENDDT()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOENDDT(), "Blank End Date \r\n(Books UpTo)");
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCODIR()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCODIR(), "Blank Data Dir");
    const std::string dir = rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCODIR()));
    // Applies to a new company alone. An existing company already has its folder, so the same test
    // would refuse each change to it.
    if (LAPPENDMODE && !CHECKDIR(Value(dir), Value(false))) return refuse(rt::Symbol(), "Directory Already Exist");
    // A folder with a drive must have the backslash as its third character: "C:\A0102" passes,
    // "C:A0102" is refused, and "C:" is refused by the length test before its third character is
    // looked at. A plain "A0102" has no colon and skips this check.
    if (LAPPENDMODE && dir.find(':') != std::string::npos && (dir.size() < 3 || dir[2] != '\\'))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCODIR(), "Please Enter as C:\\A0102");
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD(), "Blank Supervisior Password");
    if (blank(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD(), "Blank Operator Password");
    // Repeats the comparison of the single-field validators, so a password changed after its
    // confirmation was checked is still caught. The focus goes to the password and not to the
    // confirmation.
    if (text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWDCONFIRM()) !=
        text(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOSUPERPWD(), "Supervisor Password Mismatch");
    if (text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORDCONFIRM()) !=
        text(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD()))
        return refuse(::names::COMPANYWINDOW::Ctl::ODCMCOPASSWORD(), "Operator Password Mismatch");
    // No refusal above has an empty message, so the empty string can stand for acceptance.
    return Value("");
}

// Fills the server's row first and leaves the saving to the base class at the end, so the
// passwords and the folder are dealt with before it runs.
Value COMPANYWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    ui::write_fields(*this, COMPANYWINDOW_decl::kFields, s);
    // Pads to 8 before scrambling, so ENCRYPT gets the full width even for a short password: "OPR"
    // goes in with five spaces after it. TBFORMAT takes the spaces off again when the record is
    // shown.
    for (const auto& [field, control] : password_fields())
        rt::send(s, dbf::msg::FIELDPUT(), {Value(field), Value(ENCRYPT(Value(rt::padr(text(control), 8))))});
    // Changing a company makes no folder. The result is dropped, so the row is saved whatever
    // make_dir reports.
    if (LAPPENDMODE) (void)os::make_dir(exec_path(rt::alltrim(text(::names::COMPANYWINDOW::Ctl::ODCMCODIR()))));
    ui::TBFORM::TBUPDATE(a);
    return Value(true);
}

// Removes the folder first and the row after it, so a row is not lost while its folder remains. A
// folder that does not exist is no obstacle: the row is then deleted directly. False is returned
// in one case, when files were found and the user was told.
Value COMPANYWINDOW::TBDELETE(rt::Args a) {
    Value s = server_value();
    // Takes the folder from the stored row and not from the edit, so the removal follows what was
    // saved.
    std::string folder = exec_path(
        rt::alltrim(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CODIR())}))));
    if (os::is_dir(folder)) {
        // Adds the backslash just when the path lacks one: "C:\X\A0124" gives "C:\X\A0124\*.*",
        // and "C:\X\A0124\" gives the same pattern. Calling back() is valid because an empty path
        // does not get past the is_dir test.
        std::string pattern = folder + (folder.back() == '\\' ? "" : "\\") + "*.*";
        os::Result<std::vector<os::FileInfo>> files = os::list_dir(pattern, false, true);
        // A listing that fails does not refuse by itself; remove_dir below then decides whether
        // the row may go.
        if (files.ok() && !files.value.empty()) {
            util::error_box("Company data exists. It will not be deleted.");
            return Value(false);
        }
        // A folder that holds sub-folders, or is in use, stays with its row.
        if (!os::remove_dir(folder).ok()) return Value(true);
    }
    ui::TBFORM::TBDELETE(a);
    return Value(true);
}

// Describes the class to the runtime, so that its methods can be called by name.
const rt::Class& COMPANYWINDOW::static_class() {
    using W = COMPANYWINDOW;
    // A function-local static is built at the first call and shared by later ones, and it pulls in
    // the base class's description first. FIRSTDATECONTROL already takes rt::Args and is
    // registered directly; GETDATADIR takes two values and returns a string, so a lambda unpacks
    // the arguments and wraps the result. The TBVALID_ methods are named in RT_METHOD instead.
    static const rt::Class& c =
        ui::window_class<W>("COMPANYWINDOW", ui::TBFORM::static_class(), COMPANYWINDOW_decl::kWindow)
            .method("FIRSTDATECONTROL", &W::FIRSTDATECONTROL)
            .method("GETDATADIR", std::function<Value(W&, rt::Args)>(
                                      [](W& w, rt::Args a) { return Value(w.GETDATADIR(a[0], a[1])); }))
            .declared()
            .build();
    return c;
}
