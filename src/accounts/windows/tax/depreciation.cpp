/*
 * Keeps depreciation charts: a list of chart headers for one series, a form for one chart with a
 * grid of its lines, and a form for one line. The series code MSR ties them together: the list
 * limits DEPHDR to it, the chart form takes it over from the list or the record, and series plus
 * entry number form the key that selects the chart's DEPDTL lines. The line form reaches the chart
 * form through master() and borrows its open account and ledger tables. There, choosing an account
 * loads balances and movements, and accounts::depreciation works out the results.
 */
#include "accounts/windows/tax/depreciation.h"

#include <cmath>

#include "accounts/tax/depreciation.h"
#include "accounts/tax/names.cls.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/tax/depreciation.names.h"
#include "accounts/windows/tax/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DEPWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// For figures the user may see but not type: disabled and right-aligned.
constexpr uint32_t kShown = kEdit | gui::ES_RIGHT | gui::WS_DISABLED;

// The member names matter beyond lookup: depw_bold makes a text bold when its member starts with
// ODCSC_. The texts ODCMDATE1 to ODCMDATE4 therefore keep the plain font; they start empty and
// receive their dates in TBSHOW.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMDPSEQNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {80, 7, 49, 13}, kEdit, "Entry No."},
    {101, "ODCMDPDATE", &uic::TBDATESLE, ControlKind::Edit, "", {157, 7, 45, 13}, kEdit, "Date:"},
    {102, "ODCMDPFROMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {266, 7, 46, 13}, kEdit, "Date:"},
    {103, "ODCMDPTODATE", &uic::TBDATESLE, ControlKind::Edit, "", {350, 7, 46, 13}, kEdit, "Date:"},
    {104, "ODCDEPDETAILBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 33, 456, 159}, 0, "DEPDETAILBROWSER"},
    {105, "ODCSC_ADSEQNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Entry No.:", {12, 7, 38, 10}},
    {106, "ODCSC_ADDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date:", {132, 7, 24, 10}},
    {107, "ODCSC_ADDOCDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Start-(FY)", {212, 7, 53, 12}},
    {108, "ODCSC_ADDOCDATE1", &uic::TBFIXEDTEXT, ControlKind::Text, "End-(FY)", {316, 7, 33, 12}},
    {109, "ODCSC_ADDOCDATE2", &uic::TBFIXEDTEXT, ControlKind::Text, "Balance As ON", {4, 210, 68, 12}},
    {110, "ODCSC_ADDOCDATE3", &uic::TBFIXEDTEXT, ControlKind::Text, "Total Dep.UpTo", {220, 195, 68, 11}},
    {111, "ODCSC_ADDOCDATE4", &uic::TBFIXEDTEXT, ControlKind::Text, "WDV As On", {220, 210, 68, 11}},
    {112, "ODCSC_ADDOCDATE5", &uic::TBFIXEDTEXT, ControlKind::Text, "WDV As On", {220, 225, 68, 11}},
    {113, "ODCMBALAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 210, 72, 12}, kShown, "Amount "},
    {114, "ODCMDEPTOTAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {344, 195, 72, 13}, kShown, "Amount "},
    {115, "ODCMCURWDV", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {344, 210, 72, 12}, kShown, "Amount "},
    {116, "ODCMLASTWDV", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {344, 225, 72, 12}, kShown, "Amount "},
    {117, "ODCMDATE1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {72, 210, 48, 11}},
    {118, "ODCMDATE2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {292, 195, 48, 11}},
    {119, "ODCMDATE3", &uic::TBFIXEDTEXT, ControlKind::Text, "", {292, 210, 48, 11}},
    {120, "ODCMDATE4", &uic::TBFIXEDTEXT, ControlKind::Text, "", {292, 225, 48, 11}},
    {121,
     "ODCMDEPACNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {48, 195, 168, 13},
     kEdit | gui::WS_DISABLED,
     "Amount "},
    {122, "ODCSC_ADDOCDATE6", &uic::TBFIXEDTEXT, ControlKind::Text, "Dep.A/C", {4, 195, 44, 13}},
};
constexpr ui::WindowDecl kWindow{"DepWindow",         {0, 0, 464, 255}, "Depreciation Chart",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::DEPHDR};

// The first four controls are stored in the DEPHDR record. The rows with a null field have a
// format but no column in the table: TBINIT clears them and TBSHOW fills them from the current
// line.
constexpr ui::FieldBinding kBindings[] = {
    {&names::DEPWINDOW::Ctl::ODCMDPSEQNO, &names::DEPHDR::Fld::DPHNO},
    {&names::DEPWINDOW::Ctl::ODCMDPDATE, &names::DEPHDR::Fld::DPHDATE},
    {&names::DEPWINDOW::Ctl::ODCMDPFROMDATE, &names::DEPHDR::Fld::DPHFRDATE},
    {&names::DEPWINDOW::Ctl::ODCMDPTODATE, &names::DEPHDR::Fld::DPHTODATE},
    // The footer shows the line under the grid's cursor.
    {&names::DEPWINDOW::Ctl::ODCMDEPACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER35},
    {&names::DEPWINDOW::Ctl::ODCMBALAMT, nullptr, ui::kOwnValue, &fsc::NUMERIC15_2},
    {&names::DEPWINDOW::Ctl::ODCMDEPTOTAMT, nullptr, ui::kOwnValue, &fsc::NUMERIC15_2},
    {&names::DEPWINDOW::Ctl::ODCMCURWDV, nullptr, ui::kOwnValue, &fsc::NUMERIC15_2},
    {&names::DEPWINDOW::Ctl::ODCMLASTWDV, nullptr, ui::kOwnValue, &fsc::NUMERIC15_2},
};
// One declaration serves INIT for the field specs, TBREAD for loading and TBUPDATE for saving, so
// a binding added to the list takes part in all three.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::DEPHDR, kBindings};

constexpr ui::ColumnDecl kListColumns[] = {{"Entry No.", &names::DEPHDR::Fld::DPHNO, 6},
                                           {"Date", &names::DEPHDR::Fld::DPHDATE, 12},
                                           {"Start-(FY)", &names::DEPHDR::Fld::DPHFRDATE, 12},
                                           {"End-(FY)", &names::DEPHDR::Fld::DPHTODATE, 12}};
// Name is a member of DEPDTLSERVER and not a DEPDTL field, so these columns need that server and
// not a plain table of lines.
constexpr ui::ColumnDecl kLineColumns[] = {
    {"Code", &names::DEPDTL::Fld::DPDACISNO, 7},       {"Name", &names::DEPDTLSERVER::Msg::DPACNAME, 20},
    {"Dep Ac", &names::DEPDTL::Fld::DEPACISNO, 7},     {"Bal as On", &names::DEPDTL::Fld::DPDOPBAL, 12},
    {"Addition", &names::DEPDTL::Fld::DPDDR, 12},      {"Deduction", &names::DEPDTL::Fld::DPDCR, 12},
    {"Dep Upto", &names::DEPDTL::Fld::DPDDPOPBAL, 10}, {"Ded.Rate", &names::DEPDTL::Fld::DPDDPRATE, 10},
    {"Provide", &names::DEPDTL::Fld::DPDDPPROV, 10},   {"Adjust", &names::DEPDTL::Fld::DPDDEDADJ, 10},
};

}  // namespace DEPWINDOW_decl

namespace DEPDETAILWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The account code and name edits force capitals as the user types.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;
constexpr uint32_t kAmount = kEdit | gui::ES_RIGHT;
constexpr uint32_t kShown = kAmount | gui::WS_DISABLED;

// The four kShown edits are results that CALCBALAMT writes. The depreciation amount, ODCMDEPAMT,
// is also written by it but stays open to typing. The empty texts ODCMITDATE, ODCMDATE1 to
// ODCMDATE4 and ODCMDATEOP get their dates in TBFORMAT.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMASACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {0, 23, 44, 13},
     kCaps,
     "Glacisno:",
     "Particular"},
    {101, "ODCMASACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {44, 23, 144, 13}, kCaps},
    {102,
     "ODCMDPACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {192, 23, 52, 13},
     kCaps,
     "Glacisno:",
     "Particular"},
    {103, "ODCMDPACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {244, 23, 156, 13}, kCaps},
    {104, "ODCMOPBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {400, 23, 56, 13}, kAmount, "Price:"},
    {105, "ODCMADDITION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 61, 44, 12}, kAmount, "Price:"},
    {106, "ODCMDEDUCTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {44, 61, 44, 12}, kAmount, "Price:"},
    {107, "ODCMIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {88, 61, 44, 12}, kAmount, "Price:", "Charged Rate"},
    {108, "ODCMDEPRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {132, 61, 44, 12}, kAmount, "Price:"},
    {109,
     "ODCMDEPAMT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {176, 61, 48, 12},
     kAmount,
     "Price:",
     "Charged Rate"},
    {110, "ODCMDEDADJ", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {224, 61, 44, 12}, kAmount, "Price:"},
    {111, "ODCSC_CDPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "I.T. Op Bal", {400, 2, 56, 10}},
    {112, "ODCSC_CDPRICE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Add. Dur. The Year", {0, 40, 44, 20}},
    {113, "ODCSC_CDPRICE2", &uic::TBFIXEDTEXT, ControlKind::Text, "I.T.UpTo", {88, 40, 44, 10}},
    {114, "ODCSC_CDPRICE3", &uic::TBFIXEDTEXT, ControlKind::Text, "I.T. Dep. Rate", {132, 40, 44, 20}},
    {115, "ODCSC_CDPRICE4", &uic::TBFIXEDTEXT, ControlKind::Text, "I.T. Dep Amt", {176, 40, 48, 20}},
    {116, "ODCSC_CDPRICE5", &uic::TBFIXEDTEXT, ControlKind::Text, "Deduction /Adj", {224, 40, 44, 20}},
    {117, "ODCSC_CDPRICE6", &uic::TBFIXEDTEXT, ControlKind::Text, "Assets A/c ", {0, 2, 44, 10}},
    {118, "ODCSC_CDPRICE7", &uic::TBFIXEDTEXT, ControlKind::Text, "Assets A/c Name", {46, 2, 100, 10}},
    {119, "ODCSC_CDPRICE8", &uic::TBFIXEDTEXT, ControlKind::Text, "Dep. A/c", {192, 2, 52, 10}},
    {120, "ODCSC_CDPRICE9", &uic::TBFIXEDTEXT, ControlKind::Text, "Dep. A/c Name", {246, 2, 100, 10}},
    {121, "ODCMBALAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {268, 61, 44, 12}, kShown, "Price:"},
    {122, "ODCSC_CDPRICE10", &uic::TBFIXEDTEXT, ControlKind::Text, "Bal As On", {268, 40, 44, 10}},
    {123, "ODCMDEPTOTAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {316, 61, 44, 12}, kShown, "Price:"},
    {124, "ODCSC_CDPRICE11", &uic::TBFIXEDTEXT, ControlKind::Text, "Tot Dep Upto", {312, 40, 52, 10}},
    {125, "ODCMCURWDV", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {364, 61, 44, 12}, kShown, "Price:"},
    {126, "ODCSC_CDPRICE12", &uic::TBFIXEDTEXT, ControlKind::Text, "Wdv As On", {364, 40, 48, 10}},
    {127, "ODCMLASTWDV", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {412, 61, 44, 12}, kShown, "Price:"},
    {128, "ODCSC_CDPRICE13", &uic::TBFIXEDTEXT, ControlKind::Text, "Wdv As On", {412, 40, 48, 10}},
    {129, "ODCSC_CDPRICE14", &uic::TBFIXEDTEXT, ControlKind::Text, "Ded.Dur. The Year", {44, 40, 44, 20}},
    {130, "ODCMITDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "", {88, 50, 44, 10}},
    {131, "ODCMDATE1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {268, 50, 44, 10}},
    {132, "ODCMDATE2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {312, 50, 52, 10}},
    {133, "ODCMDATE3", &uic::TBFIXEDTEXT, ControlKind::Text, "", {364, 50, 48, 10}},
    {134, "ODCMDATE4", &uic::TBFIXEDTEXT, ControlKind::Text, "", {412, 50, 48, 10}},
    {135, "ODCMDATEOP", &uic::TBFIXEDTEXT, ControlKind::Text, "", {400, 12, 56, 10}},
};
constexpr ui::WindowDecl kWindow{"DepDetailWindow",   {0, 0, 462, 76}, "EDIT DETAIL INFORMATION",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::DEPDTL};

// The results are stored with the line as well as the inputs, which is why the chart form's footer
// can show them without calculating. The two account names have no field; TBREAD finds them again
// from the codes.
constexpr ui::FieldBinding kBindings[] = {
    {&names::DEPDETAILWINDOW::Ctl::ODCMASACISNO, &names::DEPDTL::Fld::DPDACISNO},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO, &names::DEPDTL::Fld::DEPACISNO},
    {&names::DEPDETAILWINDOW::Ctl::ODCMOPBAL, &names::DEPDTL::Fld::DPDOPBAL},
    {&names::DEPDETAILWINDOW::Ctl::ODCMADDITION, &names::DEPDTL::Fld::DPDDR},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDEDUCTION, &names::DEPDTL::Fld::DPDCR},
    {&names::DEPDETAILWINDOW::Ctl::ODCMBALAMT, &names::DEPDTL::Fld::DPDBALAMT},
    {&names::DEPDETAILWINDOW::Ctl::ODCMIT, &names::DEPDTL::Fld::DPDDPOPBAL},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDEPAMT, &names::DEPDTL::Fld::DPDDPPROV},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDEDADJ, &names::DEPDTL::Fld::DPDDEDADJ},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDEPTOTAMT, &names::DEPDTL::Fld::DPDTDPAMT},
    {&names::DEPDETAILWINDOW::Ctl::ODCMCURWDV, &names::DEPDTL::Fld::DPDCURBAL},
    {&names::DEPDETAILWINDOW::Ctl::ODCMLASTWDV, &names::DEPDTL::Fld::DPDLCURBAL},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDEPRATE, &names::DEPDTL::Fld::DPDDPRATE},
    {&names::DEPDETAILWINDOW::Ctl::ODCMASACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER30},
    {&names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER30},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::DEPDTL, kBindings};

}  // namespace DEPDETAILWINDOW_decl

namespace depwindows_cpp {

using namespace formkit;
namespace depw_calc = accounts::depreciation;

// Builds the key shared by charts and their lines: the series padded to two characters, then the
// number with leading zeros to six. Series BK and number 12 give BK000012. The cast drops any
// fraction of the number.
std::string depw_key(const std::string& series, double number) {
    return rt::padr(series, 2) + rt::padl(std::to_string(static_cast<int64_t>(number)), 6, '0');
}

// Gives a date setting as text, moved by shift days. With STARTFY at 1 April 2026 and a shift of
// -1 the text is that of 31 March 2026. A setting that is not a date gives an empty string, so the
// caption is blank.
std::string depw_day(const rt::Symbol& setting, int shift) {
    const Value d = core::setting(GOGLOBALCONST, setting);
    return d.is_date() ? rt::dtoc(d.date_value() + shift) : std::string();
}

// A control that cannot be found is passed over silently.
void depw_set_text(rt::Object& w, const rt::Symbol& m, const std::string& t) {
    if (Value c = ctl(w, m); c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(t));
}

// Has to run once the window's controls exist, because it looks up each matching one by its member
// name and sets the font on it.
void depw_bold(rt::Object& w, std::span<const ui::ControlDecl> controls) {
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const ui::ControlDecl& c : controls)
        if (c.kind == gui::ControlKind::Text && std::string(c.member).rfind("ODCSC_", 0) == 0)
            rt::assign(ctl(w, rt::Symbol(c.member)), gui::msg::FONT(), bold);
}

// The account's name in the chart form's account table; blank when unknown.
std::string depw_account_name(const Value& accounts, const Value& code) {
    // The caller may pass NIL, as the line form does when it has no chart form; that ends in a
    // blank name, as does a code of spaces.
    auto* t = tables::table_of(accounts);
    if (!t || rt::alltrim(rt::string_or_empty(code)).empty()) return {};
    // The code is padded to seven characters for the seek, so 1001 is sought with three trailing
    // spaces.
    return t->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false)
               ? rt::string_or_empty(t->get(names::ACCOUNT::Fld::ACNAME()))
               : std::string();
}

}  // namespace depwindows_cpp

using namespace depwindows_cpp;

// ---- the lists --------------------------------------------------------------------------------

Value DEPBROWSER::POSTINIT(rt::Args a) {
    // Names the form that this list opens for a chart.
    TBWINDOWSYM = Value(names::accounts_windows_tax::cls::DEPWINDOW());
    // The fifth argument is the series. The derived lists supply it, and DEPWINDOW copies it from
    // here when it opens.
    MSR = rt::string_or_empty(a[4]);
    set_list_caption(rt::string_or_text(a[5].is_string() ? a[5] : Value(MSR)));
    set_list_caption("Depreciation Window");
    Value s(tables::open_table(names::tables_accounts::cls::DEPHDR(),
                               {Value(), Value(), Value(READONLY), Value(), names::DEPHDR::Tag::DPH_NO()}));
    if (s.is_object()) {
        // Top and bottom scope are both the bare series, which leaves just that series' charts
        // visible in the DPH_NO order. The bottom is sought after the scopes are set, so the list
        // starts on the last chart of this series and not of the whole table.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(MSR));
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(MSR));
        rt::send(s, dbf::msg::GOBOTTOM());
        if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, DEPWINDOW_decl::kListColumns);
    }
    TBDIRECTADDFLAG = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE()));
    // The scoped table takes the third place in the arguments; whatever server the caller passed
    // in a[2] is not used.
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3]});
}

// Prints the chart under the cursor, naming it to the report by number and series. The answer is
// false when the list has no server or the report object cannot be created.
Value DEPBROWSER::TBPRINT_(rt::Args) {
    const Value s = server();
    if (!s.is_object()) return Value(false);
    rt::Ref<rt::Object> r =
        rt::try_create(names::accounts_tax::cls::DEPPRINT(), {Value(this), Value(false), Value(false)});
    if (!r) return Value(false);
    rt::send(*r, gui::msg::EXPOSE(),
             {rt::send(s, dbf::msg::FIELDGET(), {Value(names::DEPHDR::Fld::DPHNO())}),
              rt::send(s, dbf::msg::FIELDGET(), {Value(names::DEPHDR::Fld::DPHSR())})});
    return Value(true);
}

// The class is built at the first call and kept in a local static; building it calls the parent's
// static_class, so the parent is ready first.
const rt::Class& DEPBROWSER::static_class() {
    using B = DEPBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("DEPBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Differs from its parent only in the series it fixes, BK, so the books' charts are numbered and
// listed apart from those of DEPITBROWSER.
Value DEPBOOKSBROWSER::POSTINIT(rt::Args a) {
    return DEPBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("BK"), Value("Books")});
}

const rt::Class& DEPBOOKSBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<DEPBOOKSBROWSER>("DEPBOOKSBROWSER", DEPBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Fixes the series IT and leaves the rest to DEPBROWSER::POSTINIT.
Value DEPITBROWSER::POSTINIT(rt::Args a) {
    return DEPBROWSER::POSTINIT({a[0], a[1], a[2], a[3], Value("IT"), Value("IT")});
}

const rt::Class& DEPITBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<DEPITBROWSER>("DEPITBROWSER", DEPBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the chart form ---------------------------------------------------------------------------

Value DEPWINDOW::INIT(rt::Args a) {
    using namespace DEPWINDOW_decl;
    // The bold font and the field specs are given between begin and finish, when the controls have
    // been made but the window is not yet completed.
    begin(kWindow, a);
    depw_bold(*this, kControls);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    set_caption("Depreciation Chart");
    return Value();
}

Value DEPWINDOW::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    // Charts stay editable whatever the data lock date.
    LLOCKOVERRIDE = true;
    // Opened once here and shared: the line server gets it below, and the line form uses it for
    // names and opening balances. DESTROY closes it together with GRLEDGER.
    ACCOUNTTBL = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                          {Value(), Value(true), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()}));
    // Held in the GL_AC order for the line form, which passes this table to ledger_movements and
    // calculate.
    GRLEDGER = Value(tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                                        {Value(), Value(true), Value(true), Value(), ::names::GRLEDGER::Tag::GL_AC()}));
    // The DPD_NO order is the one whose keys SETSCOPE sets, so the two must be changed together.
    Value lines(rt::create(names::tables_accounts::cls::DEPDTLSERVER(),
                           {Value(), Value(), Value(), Value(), names::DEPDTL::Tag::DPD_NO()}));
    if (auto* t = dynamic_cast<DEPDTLSERVER*>(lines.object_value())) t->OACCOUNT = ACCOUNTTBL;
    // When the form was opened from something other than a DEPBROWSER, MSR is not set here; TBREAD
    // can still take it from the record.
    if (auto* list = dynamic_cast<DEPBROWSER*>(a[3].object_value())) MSR = list->MSR;
    TBDETAILWINDOWSYM = Value(names::accounts_windows_tax::cls::DEPDETAILWINDOW());
    // The base needs to know the grid and the line form, so both are set before its POSTINIT is
    // called at the end.
    TBDETAILBROWSER = ctl(*this, names::DEPWINDOW::Ctl::ODCDEPDETAILBROWSER());
    if (lines.is_object()) ui::use_columns(TBDETAILBROWSER, lines, DEPWINDOW_decl::kLineColumns);
    return ui::TBFORM::POSTINIT(a);
}

// Narrows the grid to the lines of the chart on screen. It uses the number in the control, not the
// one in the record, so it works for a chart that has not been saved yet.
Value DEPWINDOW::SETSCOPE(rt::Args a) {
    Value g = ctl(*this, names::DEPWINDOW::Ctl::ODCDEPDETAILBROWSER());
    Value s = g.is_object() ? rt::access(g, gui::msg::SERVER()) : Value();
    if (s.is_object()) {
        const Value key(depw_key(MSR, number(get(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO()))));
        // Equal top and bottom scopes admit one key: for chart 12 of series BK, just the lines
        // under BK000012. GOTOP then moves the cursor inside the new scope.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), key);
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), key);
        rt::send(s, dbf::msg::GOTOP());
    }
    return ui::TBFORM::SETSCOPE(a);
}

// Prepares an empty chart: the next number of this series, today's date and the financial year
// from the settings. The user may overwrite these before saving.
Value DEPWINDOW::TBINIT(rt::Args a) {
    put(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO(), Value(GENDEPNO(Value(MSR))));
    enable(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO(), true);
    put(*this, names::DEPWINDOW::Ctl::ODCMDPDATE(), Value::date(rt::today()));
    put(*this, names::DEPWINDOW::Ctl::ODCMDPFROMDATE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    put(*this, names::DEPWINDOW::Ctl::ODCMDPTODATE(),
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()));
    // The blank is 35 characters long, matching the CHARACTER35 format bound to this control.
    put(*this, names::DEPWINDOW::Ctl::ODCMDEPACNAME(), Value(std::string(35, ' ')));
    // A new chart has no current line, so the dates and amounts left in the footer by the previous
    // chart are cleared.
    for (const rt::Symbol& m : {names::DEPWINDOW::Ctl::ODCMDATE1(), names::DEPWINDOW::Ctl::ODCMDATE2(),
                                names::DEPWINDOW::Ctl::ODCMDATE3(), names::DEPWINDOW::Ctl::ODCMDATE4()})
        depw_set_text(*this, m, "");
    for (const rt::Symbol& m : {names::DEPWINDOW::Ctl::ODCMBALAMT(), names::DEPWINDOW::Ctl::ODCMDEPTOTAMT(),
                                names::DEPWINDOW::Ctl::ODCMCURWDV(), names::DEPWINDOW::Ctl::ODCMLASTWDV()})
        put(*this, m, Value(0));
    return ui::TBFORM::TBINIT(a);
}

Value DEPWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    // From here on the record's own series counts and not the list's; SETSCOPE, TBUPDATE and the
    // calls to GOGLOBALTABLE all build on MSR.
    MSR = rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::DEPHDR::Fld::DPHSR())}));
    ui::read_fields(*this, DEPWINDOW_decl::kFields, s);
    // A saved chart keeps its number.
    enable(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO(), false);
    return ui::TBFORM::TBREAD(a);
}

// Copies the stored results of the line under the cursor into the footer; nothing is calculated
// here. Without a grid or server the footer keeps its contents.
Value DEPWINDOW::TBSHOW(rt::Args a) {
    Value g = ctl(*this, names::DEPWINDOW::Ctl::ODCDEPDETAILBROWSER());
    Value s = g.is_object() ? rt::access(g, gui::msg::SERVER()) : Value();
    if (s.is_object()) {
        auto field = [&](const rt::Symbol& f) { return rt::send(s, dbf::msg::FIELDGET(), {Value(f)}); };
        put(*this, names::DEPWINDOW::Ctl::ODCMBALAMT(), field(names::DEPDTL::Fld::DPDBALAMT()));
        put(*this, names::DEPWINDOW::Ctl::ODCMDEPTOTAMT(), field(names::DEPDTL::Fld::DPDTDPAMT()));
        put(*this, names::DEPWINDOW::Ctl::ODCMCURWDV(), field(names::DEPDTL::Fld::DPDCURBAL()));
        put(*this, names::DEPWINDOW::Ctl::ODCMLASTWDV(), field(names::DEPDTL::Fld::DPDLCURBAL()));
        // The depreciation account's name is read as a member of the line server, since DEPDTL
        // itself is only asked for fields.
        put(*this, names::DEPWINDOW::Ctl::ODCMDEPACNAME(), rt::access(s, names::DEPDTLSERVER::Msg::DEPACNAME()));
        for (const rt::Symbol& m : {names::DEPWINDOW::Ctl::ODCMDATE1(), names::DEPWINDOW::Ctl::ODCMDATE2(),
                                    names::DEPWINDOW::Ctl::ODCMDATE3()})
            depw_set_text(*this, m, depw_day(names::GLOBALCONSTCLASS::Msg::ENDFY(), 0));
        // The last written-down value belongs to the day before the year begins, the three other
        // figures to the year's end. For a year from 1 April 2026 to 31 March 2027 the captions
        // stand for 31 March 2026 and 31 March 2027.
        depw_set_text(*this, names::DEPWINDOW::Ctl::ODCMDATE4(), depw_day(names::GLOBALCONSTCLASS::Msg::STARTFY(), -1));
    }
    return ui::TBFORM::TBSHOW(a);
}

Value DEPWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    // No control is bound to the series, so write_fields would not save it. Without this the new
    // header would lie outside the scope of its own list.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::DEPHDR::Fld::DPHSR()), Value(MSR)});
    ui::write_fields(*this, DEPWINDOW_decl::kFields, s);
    return ui::TBFORM::TBUPDATE(a);
}

// Enters the chart's number in GOGLOBALTABLE under this machine and series. A new chart goes
// through GENERATENO, which gets the number control itself; a saved one goes through ADDREC with
// the number it already has. Where there is no such table the form loads without this step.
Value DEPWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO()), Value(MSR)});
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value(MSR), get(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO()),
                     ctl(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO())});
}

// Counterpart of TBFORMLOAD: it removes the entry by machine, series and number, so those values
// have to match the ones used when the form was loaded.
Value DEPWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value(MSR), get(*this, names::DEPWINDOW::Ctl::ODCMDPSEQNO()),
                     a[0], Value("T")});
}

// The two series count separately, so the bare number is turned into the full key before the base
// checks it against DPH_NO. Entry 12 of BK is checked as BK000012 and does not clash with
// IT000012.
Value DEPWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    return ui::TBFORM::GLOBALUNIQUECHECK(
        {Value(depw_key(MSR, number(a[0]))), a[1], a[2], names::DEPHDR::Tag::DPH_NO()});
}

Value DEPWINDOW::DESTROY(rt::Args a) {
    // Both tables are closed and their values emptied before the base destroys the form. A table
    // that was not opened is skipped, and a second call finds nothing left to close.
    for (Value* t : {&ACCOUNTTBL, &GRLEDGER}) {
        if (auto* s = tables::table_of(*t)) s->CLOSE();
        *t = Value();
    }
    return ui::TBFORM::DESTROY(a);
}

Value DEPWINDOW::ADDTOOLBAR(rt::Args a) {
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& DEPWINDOW::static_class() {
    using W = DEPWINDOW;
    // GLOBALSR is an access without a field behind it: code that asks the form for its series by
    // that name gets the current MSR.
    static const rt::Class& c = ui::window_class<W>("DEPWINDOW", ui::TBFORM::static_class(), DEPWINDOW_decl::kWindow)
                                    .declared()
                                    .access("GLOBALSR", std::function<Value(W&)>([](W& w) { return Value(w.MSR); }))
                                    .build();
    return c;
}

// ---- the line form ----------------------------------------------------------------------------

DEPWINDOW* DEPDETAILWINDOW::master() { return dynamic_cast<DEPWINDOW*>(TBMASTERWINDOW.object_value()); }

// Follows the same order as the chart form: controls first, then fonts and field specs, then
// completion.
Value DEPDETAILWINDOW::INIT(rt::Args a) {
    using namespace DEPDETAILWINDOW_decl;
    begin(kWindow, a);
    depw_bold(*this, kControls);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    set_caption("EDIT DETAIL INFORMATION");
    return Value();
}

Value DEPDETAILWINDOW::POSTINIT(rt::Args a) {
    // The base goes first, and its answer is kept to be returned after the lookups are set up.
    Value r = ui::TBFORM::POSTINIT(a);
    // The code edits get their lookup tables with default arguments; edits without a list are left
    // out.
    for (const rt::Symbol& m :
         {names::DEPDETAILWINDOW::Ctl::ODCMASACISNO(), names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO()})
        if (Value e = ctl(*this, m); has_list(e)) rt::send(e, names::reports::msg::CREATETABLE());
    // The name edits open their list on Enter.
    for (const rt::Symbol& m :
         {names::DEPDETAILWINDOW::Ctl::ODCMASACNAME(), names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME()})
        if (Value e = ctl(*this, m); has_list(e))
            rt::send(e, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    return r;
}

// Starts an empty line. The blanks are as long as the values they stand for: seven characters for
// a code, thirty for a name as in CHARACTER30.
Value DEPDETAILWINDOW::TBINIT(rt::Args a) {
    for (const rt::Symbol& m :
         {names::DEPDETAILWINDOW::Ctl::ODCMASACISNO(), names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO()})
        put(*this, m, Value(std::string(7, ' ')));
    for (const rt::Symbol& m :
         {names::DEPDETAILWINDOW::Ctl::ODCMASACNAME(), names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME()})
        put(*this, m, Value(std::string(30, ' ')));
    // The results are zeroed along with the inputs, so figures of the line shown before do not
    // stay on screen.
    for (const rt::Symbol& m : {names::DEPDETAILWINDOW::Ctl::ODCMOPBAL(), names::DEPDETAILWINDOW::Ctl::ODCMADDITION(),
                                names::DEPDETAILWINDOW::Ctl::ODCMDEDUCTION(), names::DEPDETAILWINDOW::Ctl::ODCMIT(),
                                names::DEPDETAILWINDOW::Ctl::ODCMDEPRATE(), names::DEPDETAILWINDOW::Ctl::ODCMDEPAMT(),
                                names::DEPDETAILWINDOW::Ctl::ODCMDEDADJ(), names::DEPDETAILWINDOW::Ctl::ODCMBALAMT(),
                                names::DEPDETAILWINDOW::Ctl::ODCMDEPTOTAMT(), names::DEPDETAILWINDOW::Ctl::ODCMCURWDV(),
                                names::DEPDETAILWINDOW::Ctl::ODCMLASTWDV()})
        put(*this, m, Value(0));
    return ui::TBFORM::TBINIT(a);
}

Value DEPDETAILWINDOW::TBREAD(rt::Args a) {
    // The amounts appear as they were saved; this method does not fetch them from the ledger
    // again, so figures the user had corrected by hand are kept.
    ui::read_fields(*this, DEPDETAILWINDOW_decl::kFields, server_value());
    // Without a chart form this is NIL, and both names come out blank.
    const Value accounts = master() ? master()->ACCOUNTTBL : Value();
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACNAME(),
        Value(depw_account_name(accounts, get(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACISNO()))));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME(),
        Value(depw_account_name(accounts, get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO()))));
    return ui::TBFORM::TBREAD(a);
}

// Puts the dates under the column titles. With a year from 1 April 2026 to 31 March 2027, the
// opening balance is headed 1 April 2026, the depreciation so far and the last written-down value
// 31 March 2026, and the three remaining results 31 March 2027.
Value DEPDETAILWINDOW::TBFORMAT(rt::Args a) {
    depw_set_text(*this, names::DEPDETAILWINDOW::Ctl::ODCMDATEOP(),
                  depw_day(names::GLOBALCONSTCLASS::Msg::STARTFY(), 0));
    depw_set_text(*this, names::DEPDETAILWINDOW::Ctl::ODCMITDATE(),
                  depw_day(names::GLOBALCONSTCLASS::Msg::STARTFY(), -1));
    for (const rt::Symbol& m : {names::DEPDETAILWINDOW::Ctl::ODCMDATE1(), names::DEPDETAILWINDOW::Ctl::ODCMDATE2(),
                                names::DEPDETAILWINDOW::Ctl::ODCMDATE3()})
        depw_set_text(*this, m, depw_day(names::GLOBALCONSTCLASS::Msg::ENDFY(), 0));
    depw_set_text(*this, names::DEPDETAILWINDOW::Ctl::ODCMDATE4(),
                  depw_day(names::GLOBALCONSTCLASS::Msg::STARTFY(), -1));
    return ui::TBFORM::TBFORMAT(a);
}

Value DEPDETAILWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    // The line takes its series and number from the chart form, not from its own controls. They
    // form the key by which SETSCOPE finds the chart's lines, so a line saved without them would
    // not show in the grid.
    if (DEPWINDOW* m = master()) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(names::DEPDTL::Fld::DPDSR()), Value(m->MSR)});
        rt::send(s, dbf::msg::FIELDPUT(),
                 {Value(names::DEPDTL::Fld::DPDNO()), get(*m, names::DEPWINDOW::Ctl::ODCMDPSEQNO())});
    }
    ui::write_fields(*this, DEPDETAILWINDOW_decl::kFields, s);
    return ui::TBFORM::TBUPDATE(a);
}

// Fills in the name that belongs to the chosen code, then reloads the figures. If the lookup gives
// no row the name is left as it is. The result comes from CALCBALAMT by way of GETACDTL and is
// true, so the entry is not refused.
Value DEPDETAILWINDOW::TBSLEVALID_MASACISNO(rt::Args) {
    if (Value s = lookup_row(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACISNO()); s.is_object())
        put(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACNAME(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    return GETACDTL({});
}

// The reverse of the code's check. The code must be written before GETACDTL runs, because that
// method reads the two codes and ignores the names.
Value DEPDETAILWINDOW::TBSLEVALID_MASACNAME(rt::Args) {
    if (Value s = lookup_row(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACNAME()); s.is_object())
        put(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACISNO(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    return GETACDTL({});
}

// A change of the depreciation account reloads everything too, as its opening balance is the
// depreciation so far and it takes part in sorting the asset's movements.
Value DEPDETAILWINDOW::TBSLEVALID_MDPACISNO(rt::Args) {
    if (Value s = lookup_row(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO()); s.is_object())
        put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
    return GETACDTL({});
}

// Sets the code from the chosen name first, for the same reason as with the asset account.
Value DEPDETAILWINDOW::TBSLEVALID_MDPACNAME(rt::Args) {
    if (Value s = lookup_row(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACNAME()); s.is_object())
        put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO(),
            rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
    return GETACDTL({});
}

// Shared by the amount edits that static_class registers. It recalculates from what is on screen
// without going back to the ledger, so a typed amount is not overwritten by a fetched one.
Value DEPDETAILWINDOW::TBVALID_AMOUNT(rt::Args) {
    CALCBALAMT({});
    return Value(true);
}

// Loads opening balances and the year's movements for the chosen accounts, then recalculates. It
// replaces whatever stood in the opening, addition, deduction and depreciation-so-far edits,
// including amounts typed by hand.
Value DEPDETAILWINDOW::GETACDTL(rt::Args) {
    DEPWINDOW* m = master();
    auto* accounts = m ? tables::table_of(m->ACCOUNTTBL) : nullptr;
    auto* ledger = m ? tables::table_of(m->GRLEDGER) : nullptr;
    // Trailing blanks are cut so that an untouched code of seven spaces counts as empty in the
    // tests below.
    const std::string asset = rt::rtrim(rt::string_or_empty(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACISNO())));
    const std::string contra = rt::rtrim(rt::string_or_empty(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO())));
    // An unknown or empty code, or a missing account table, counts as an opening balance of zero.
    // The sign is dropped, so a balance of -5000 is shown as 5000 whichever side of the books it
    // stands on.
    auto opening = [&](const std::string& code) {
        if (!accounts || code.empty() || !accounts->seek(Value(rt::padr(code, 7)), false)) return 0.0;
        return std::fabs(number(accounts->get(names::ACCOUNT::Fld::ACOPBAL())));
    };
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMOPBAL(), Value::number(opening(asset), 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMIT(), Value::number(opening(contra), 2));
    depw_calc::Movements moved;
    // The depreciation account is passed as well as the asset, so both codes have to be settled
    // before this call; with no asset the ledger is not read.
    if (ledger && !asset.empty()) depw_calc::ledger_movements(*ledger, asset, contra, moved, 0);
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMADDITION(), Value::number(moved.additions, 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEDUCTION(), Value::number(moved.deductions, 2));
    // Comes last because the calculation reads its inputs from the controls that were just filled.
    return CALCBALAMT({});
}

// Collects the inputs from the controls, lets accounts::depreciation complete the line and writes
// the results back. The controls are the only store between calls, so the order of the user's
// edits does not matter to it.
Value DEPDETAILWINDOW::CALCBALAMT(rt::Args) {
    depw_calc::Line l;
    l.opening = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMOPBAL()));
    l.additions = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMADDITION()));
    l.deductions = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEDUCTION()));
    l.upto = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMIT()));
    l.rate = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEPRATE()));
    // The depreciation is both input and result: the amount on screen goes in, and the amount that
    // calculate leaves in the line replaces it.
    l.depreciation = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEPAMT()));
    l.adjustment = number(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEDADJ()));
    DEPWINDOW* m = master();
    auto* ledger = m ? tables::table_of(m->GRLEDGER) : nullptr;
    const std::string asset = rt::rtrim(rt::string_or_empty(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMASACISNO())));
    // With a ledger and an asset code the calculation can look into the asset's postings;
    // otherwise it has just the figures on screen.
    if (ledger && !asset.empty())
        depw_calc::calculate(l, *ledger, asset,
                             rt::rtrim(rt::string_or_empty(get(*this, names::DEPDETAILWINDOW::Ctl::ODCMDPACISNO()))));
    else
        depw_calc::calculate(l, 0);
    // The results are written with two decimals, matching the amounts that GETACDTL puts into the
    // controls. The rate and the other inputs are not written back.
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEPAMT(), Value::number(l.depreciation, 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMBALAMT(), Value::number(l.balance, 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMDEPTOTAMT(), Value::number(l.total, 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMCURWDV(), Value::number(l.wdv, 2));
    put(*this, names::DEPDETAILWINDOW::Ctl::ODCMLASTWDV(), Value::number(l.block_wdv, 2));
    return Value(true);
}

Value DEPDETAILWINDOW::ADDTOOLBAR(rt::Args a) {
    // The width is set before the base builds the toolbar, as in the chart form.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& DEPDETAILWINDOW::static_class() {
    using W = DEPDETAILWINDOW;
    // The name after TBValid_ is the control's member without its ODC prefix: ODCMOPBAL is served
    // by TBValid_MOPBAL. A renamed control therefore needs its entry here renamed too, or its
    // check is no longer found.
    static const rt::Class& c =
        ui::window_class<W>("DEPDETAILWINDOW", ui::TBFORM::static_class(), DEPDETAILWINDOW_decl::kWindow)
            .declared()
            .method("TBValid_MOPBAL", &W::TBVALID_AMOUNT)
            .method("TBValid_MADDITION", &W::TBVALID_AMOUNT)
            .method("TBValid_MDEDUCTION", &W::TBVALID_AMOUNT)
            .method("TBValid_MDEPRATE", &W::TBVALID_AMOUNT)
            .method("TBValid_MDEPAMT", &W::TBVALID_AMOUNT)
            .method("TBValid_MDEDADJ", &W::TBVALID_AMOUNT)
            .build();
    return c;
}
