// The second edition's "Posting" page: the accounts that side amounts of
// sales, wholesale and purchase documents are posted to, the account
// groups of suppliers, patients, customers, coupons and cards, and the
// series of posted sales.
#include <span>

#include "core/companyfiles.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace CSYSCONSTPOSTINGTAB_decl {
using gui::ControlKind;
// Typed account codes and the series letter are turned to capitals as they are entered, so a code
// keyed as "ab1" reaches the setting as "AB1".
constexpr uint32_t kCode = gui::ES_UPPERCASE;
// The drop-down list style allows no free typing, so a list's value comes from its filled choices.
// An account that is not in the list can therefore be entered only through the code edit beside
// it.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Numbers from 300 up are frames and captions, and 100 to 127 are the inputs. In the account boxes
// an even number is the code edit and the next odd number is its name list, such as 100 with 101.
// Rectangles are left, top, width and height, with account rows 14 units apart: 18, 32, 46 and 60
// in the sales box. The height of 80 on a combo box covers its dropped list, not only the closed
// field.
constexpr ui::ControlDecl kControls[] = {
    {300,
     "ODCGBSPOSTAC",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c for Sales",
     {4, 4, 250, 71},
     0,
     "Define Posting A/c for Sales"},
    {301, "ODCSC_DISCAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Discount    :", {10, 19, 50, 10}, 0, "Discount    :"},
    {100, "ODCMDISCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 18, 40, 12}, kCode, "Discount    :"},
    {101, "ODCMDISCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 18, 140, 80}, kList, "Discount    :"},
    {302,
     "ODCSC_OTHADJAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Oth. Adj     :",
     {10, 33, 50, 10},
     0,
     "Oth. Adj     :"},
    {102, "ODCMOTHADJAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 32, 40, 12}, kCode, "Oth. Adj     :"},
    {103, "ODCMOTHADJACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 32, 140, 80}, kList, "Oth. Adj     :"},
    {303, "ODCSC_SRTNAC", &uic::TBFIXEDTEXT, ControlKind::Text, "S.Rtn.Adj.  :", {10, 47, 50, 10}, 0, "S.Rtn.Adj.  :"},
    {104, "ODCMSRTNAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 46, 40, 12}, kCode, "S.Rtn.Adj.  :"},
    {105, "ODCMSRTNACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 46, 140, 80}, kList, "S.Rtn.Adj.  :"},
    {304,
     "ODCSC_ROUNDOFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Round Off  :",
     {10, 61, 50, 10},
     0,
     "Round Off  :"},
    {106, "ODCMROUNDOFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 60, 40, 12}, kCode, "Round Off  :"},
    {107, "ODCMROUNDOFFACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 60, 140, 80}, kList, "Round Off  :"},
    {305,
     "ODCGBWPOSTAC",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c for Wholesale",
     {4, 77, 250, 57},
     0,
     "Define Posting A/c for Wholesale"},
    {306, "ODCSC_WDISCAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Discount    :", {10, 92, 50, 10}, 0, "Discount    :"},
    {108, "ODCMWDISCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 91, 40, 12}, kCode, "Discount    :"},
    {109, "ODCMWDISCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 91, 140, 80}, kList, "Discount    :"},
    {307,
     "ODCSC_WOTHADJAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Oth. Adj     :",
     {10, 106, 50, 10},
     0,
     "Oth. Adj     :"},
    {110, "ODCMWOTHADJAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 105, 40, 12}, kCode, "Oth. Adj     :"},
    {111,
     "ODCMWOTHADJACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {106, 105, 140, 80},
     kList,
     "Oth. Adj     :"},
    {308,
     "ODCSC_WROUNDOFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Round Off  :",
     {10, 120, 50, 10},
     0,
     "Round Off  :"},
    {112, "ODCMWROUNDOFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 119, 40, 12}, kCode, "Round Off  :"},
    {113,
     "ODCMWROUNDOFFACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {106, 119, 140, 80},
     kList,
     "Round Off  :"},
    {309,
     "ODCGBPPOSTAC",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c for Purchase",
     {4, 136, 250, 71},
     0,
     "Define Posting A/c for Purchase"},
    {310,
     "ODCSC_PDISCAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Discount    :",
     {10, 151, 50, 10},
     0,
     "Discount    :"},
    {114, "ODCMPDISCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 150, 40, 12}, kCode, "Discount    :"},
    {115, "ODCMPDISCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 150, 140, 80}, kList, "Discount    :"},
    {311,
     "ODCSC_POTHADJAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Oth. Adj     :",
     {10, 165, 50, 10},
     0,
     "Oth. Adj     :"},
    {116, "ODCMPOTHADJAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 164, 40, 12}, kCode, "Oth. Adj     :"},
    {117,
     "ODCMPOTHADJACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {106, 164, 140, 80},
     kList,
     "Oth. Adj     :"},
    {312,
     "ODCSC_PAMTDIFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Amount Diff. :",
     {10, 179, 50, 10},
     0,
     "Amount Diff. :"},
    {118, "ODCMPAMTDIFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 178, 40, 12}, kCode, "Amount Diff. :"},
    {119,
     "ODCMPAMTDIFFACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {106, 178, 140, 80},
     kList,
     "Amount Diff. :"},
    {313,
     "ODCSC_PTAXDIFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Tax Diff.  :",
     {10, 193, 50, 10},
     0,
     "Tax Diff.  :"},
    {120, "ODCMPTAXDIFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 192, 40, 12}, kCode, "Tax Diff.  :"},
    {121,
     "ODCMPTAXDIFFACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {106, 192, 140, 80},
     kList,
     "Tax Diff.  :"},
    {314,
     "ODCACGROUP",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Account Group",
     {260, 4, 130, 170},
     0,
     "Account Group"},
    {315, "ODCSC_SUPSCH", &uic::TBFIXEDTEXT, ControlKind::Text, "Supplier", {266, 16, 118, 10}, 0, "Supplier"},
    {122, "ODCMSUP_SCH", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {266, 27, 118, 80}, kList, "Supplier"},
    {316, "ODCSC_PATSCH", &uic::TBFIXEDTEXT, ControlKind::Text, "Patient", {266, 46, 118, 10}, 0, "Patient"},
    {123, "ODCMPAT_SCH", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {266, 57, 118, 80}, kList, "Patient"},
    {317, "ODCSC_CUSTSCH", &uic::TBFIXEDTEXT, ControlKind::Text, "Customer", {266, 76, 118, 10}, 0, "Customer"},
    {124, "ODCMCUST_SCH", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {266, 87, 118, 80}, kList, "Customer"},
    {318,
     "ODCSC_PATSCH1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Disc.Coupons",
     {266, 106, 118, 10},
     0,
     "Disc.Coupons"},
    {125, "ODCMDISCAC_SCH", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {266, 117, 118, 80}, kList, "Disc.Coupons"},
    {319,
     "ODCSC_PATSCH2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Credit Cards",
     {266, 136, 118, 10},
     0,
     "Credit Cards"},
    {126, "ODCMPOSTAC_SCH", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {266, 147, 118, 80}, kList, "Credit Cards"},
    {320,
     "ODCSC_STARTINVSR",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Post Sales Series",
     {266, 182, 80, 10},
     0,
     "Post Sales Series"},
    {127,
     "ODCMPOSTSERIES",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {350, 181, 20, 12},
     kCode,
     "Post Sales Series"},
};
// A child window with no caption of its own, placed inside a parent. Its 396 by 250 units must
// hold the controls above; the right-hand box ends at 260 + 130 = 390, so a wider one needs a
// wider page.
constexpr ui::WindowDecl kWindow{"CSYSCONSTPOSTINGTAB", {0, 0, 396, 250}, "", {"MS Shell Dlg", 8}, kControls, nullptr,
                                 gui::WS_CHILD};

}  // namespace CSYSCONSTPOSTINGTAB_decl

namespace {
namespace PQ = CSYSCONSTPOSTINGTAB_decl;

// An account setting with its code edit and its list of names.
struct Account {
    // Serves twice: its name is the key of the saved row in POSTINIT, and the symbol itself is the
    // member assigned on GOSYSCONST in SCSAVETAB. Both uses have to agree or a saved value will
    // not be found again.
    rt::NameConstant setting;
    // The edit whose text is saved. The name list is a helper that writes into it.
    rt::NameConstant code;
    // Its choices carry the account code as their value, so the list can be set directly from the
    // edit's text and the other way round.
    rt::NameConstant names;
};
// A schedule setting with its list.
struct Schedule {
    // As with accounts, this is both the row key and the member assigned on saving, but the value
    // is a whole number and not text.
    rt::NameConstant setting;
    rt::NameConstant list;
};
using S = names::SYSCONSTCLASS::Msg;
using C = names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl;

// The account settings in the order the page loads them.
const Account kAccounts[] = {
    {S::DISCAC, C::ODCMDISCAC, C::ODCMDISCACNAME},
    {S::OTHADJAC, C::ODCMOTHADJAC, C::ODCMOTHADJACNAME},
    {S::SRTNAC, C::ODCMSRTNAC, C::ODCMSRTNACNAME},
    {S::ROUNDOFFAC, C::ODCMROUNDOFFAC, C::ODCMROUNDOFFACNAME},
    {S::PDISCAC, C::ODCMPDISCAC, C::ODCMPDISCACNAME},
    {S::POTHADJAC, C::ODCMPOTHADJAC, C::ODCMPOTHADJACNAME},
    {S::PAMTDIFFAC, C::ODCMPAMTDIFFAC, C::ODCMPAMTDIFFACNAME},
    {S::PTAXDIFFAC, C::ODCMPTAXDIFFAC, C::ODCMPTAXDIFFACNAME},
    {S::WDISCAC, C::ODCMWDISCAC, C::ODCMWDISCACNAME},
    {S::WOTHADJAC, C::ODCMWOTHADJAC, C::ODCMWOTHADJACNAME},
    {S::WROUNDOFFAC, C::ODCMWROUNDOFFAC, C::ODCMWROUNDOFFACNAME},
};
// The wholesale accounts, the last three of the page's.
const std::span<const Account> kWholesale = std::span(kAccounts).last(3);
// A schedule has no code edit, so the list itself holds the value that is loaded and saved. The
// loops in INIT, POSTINIT and SCSAVETAB run over this table, so a new schedule needs a row here
// and a control in the window declaration.
const Schedule kSchedules[] = {
    {S::SUP_SCH, C::ODCMSUP_SCH},       {S::PAT_SCH, C::ODCMPAT_SCH},       {S::CUST_SCH, C::ODCMCUST_SCH},
    {S::DISCAC_SCH, C::ODCMDISCAC_SCH}, {S::POSTAC_SCH, C::ODCMPOSTAC_SCH},
};
// The account settings saved after the two first ones, in the page's order.
const std::span<const Account> kSaveAccounts = std::span(kAccounts).subspan(2);
// A control or table may give its value as a number or as text. Numbers pass through and anything
// else is parsed from its text, so "12" and 12 compare as equal and are saved alike.
double pq_number(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}
}  // namespace

// Sets up input rules between begin and finish, before any saved value is shown; loading is left
// to POSTINIT. The object returns itself as the result of the message.
rt::Value CSYSCONSTPOSTINGTAB::INIT(rt::Args a) {
    begin(PQ::kWindow, a);
    for (const Account& s : kAccounts) {
        // The length limit and the picture state the same seven characters and have to be changed
        // together.
        set_limit(ctl(s.code()), 7);
        set_picture(ctl(s.code()), "XXXXXXX");
    }
    // The series is a single character, so both the limit and the picture allow just one.
    set_limit(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPOSTSERIES()), 1);
    set_picture(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPOSTSERIES()), "X");
    // Gives the schedule lists a numeric field description, in line with the numbers POSTINIT puts
    // in them. If the object cannot be created the list simply goes without, and pq_number still
    // reads a text value on saving.
    for (const Schedule& s : kSchedules)
        if (rt::Ref<rt::Object> fs = rt::try_create(::names::core::cls::NUMERIC3()))
            rt::assign(ctl(s.list()), dbf::msg::FIELDSPEC(), rt::Value(fs.get()));
    finish(PQ::kWindow, ::names::settings_pages::cls::CSYSCONSTPOSTINGTAB(), "", a);
    return rt::Value(this);
}

// The order matters here: saved codes go into the edits first, lists are filled next, and only
// then are lists set to a value, because a value can be shown only once its choice exists. Locking
// of controls is decided along the way from the user and from which tables the company has.
rt::Value CSYSCONSTPOSTINGTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // One fetch of the group's rows serves the accounts, the schedules and the series below.
    rt::Array rows = qx_group_rows(POSTINGQXTABARRAY, true);
    for (const Account& s : kAccounts) {
        // A setting with no saved row gives nil, and its edit is then left as INIT made it.
        rt::Value row = find_row(rows, s.setting().name());
        if (!row.is_nil()) set_value(ctl(s.code()), rt::Value(row_text(row)));
    }
    // Asked once, before the loop, since the answer is the same for every account.
    const bool accounts = company_file(core::CompanyFile::dbf(names::tables_accounts::cls::ACCOUNT()));
    for (const Account& s : kAccounts) {
        // Without the account table there is nothing to choose from, so the name list is disabled.
        // The code edit is not touched here and still shows and saves its code.
        if (!accounts) {
            enable(ctl(s.names()), false);
            continue;
        }
        // The list shows the account name while its value is the account number, which is what the
        // code edit holds.
        fill_from_table(ctl(s.names()), ::names::tables_accounts::cls::ACCOUNT(), ::names::ACCOUNT::Fld::ACNAME(),
                        ::names::ACCOUNT::Fld::ACISNO());
        // Relies on the edit having been loaded above. With a saved code of "A12", the list moves
        // to the account whose ACISNO is "A12".
        set_value(ctl(s.names()), value_of(ctl(s.code())));
    }
    // When GOQXCONST is not an object the user counts as not being an administrator, so the
    // wholesale accounts stay locked by default.
    const bool admin =
        GOQXCONST.is_object() && rt::is_true(rt::access(GOQXCONST, names::QXCONSTCLASS::Msg::SYSADMIN()));
    if (!admin)
        for (const Account& s : kWholesale) {
            // Disabling blocks editing but does not clear anything: the codes were loaded above
            // and SCSAVETAB writes them back with the rest. An administrator gets nothing
            // re-enabled here, so name lists disabled for lack of an account table stay that way.
            enable(ctl(s.code()), false);
            enable(ctl(s.names()), false);
        }
    const bool schedules = company_file(core::CompanyFiles::Schedule_dbf);
    for (const Schedule& s : kSchedules) {
        // Filled in a first pass; the selection follows in a second loop. A missing schedule table
        // disables the list, yet its saved number is still set below.
        rt::Value list = ctl(s.list());
        if (schedules)
            fill_from_table(list, ::names::tables_accounts::cls::SCHEDULE(), ::names::SCHEDULE::Fld::SCNAME(),
                            ::names::SCHEDULE::Fld::SCISNO());
        else
            enable(list, false);
    }
    for (const Schedule& s : kSchedules) {
        rt::Value row = find_row(rows, s.setting().name());
        // The row's number is cut to a whole number, the same form SCSAVETAB writes, so a value
        // survives a load and save unchanged.
        if (!row.is_nil()) set_value(ctl(s.list()), rt::Value(static_cast<int64_t>(row_number(row))));
    }
    rt::Value series = find_row(rows, "POSTSERIES");
    if (!series.is_nil())
        set_value(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPOSTSERIES()), rt::Value(row_text(series)));
    // Once anything is posted the series stays.
    bool posted = false;
    // The ledger is opened only to see whether it has records. If its file is absent, the object
    // cannot be created or the table is not in use, posted stays false and the series can be
    // edited.
    if (company_file(core::CompanyFile::dbf(names::tables_accounts::cls::GRLEDGER())))
        if (rt::Ref<rt::Object> t = rt::try_create(::names::tables_accounts::cls::GRLEDGER())) {
            rt::Value tv(t.get());
            if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
                rt::send(tv, dbf::msg::GOTOP());
                posted = pq_number(rt::access(tv, dbf::msg::RECCOUNT())) > 0;
            }
            // Stands outside the test for an open table, so the object gets its close message on
            // both paths.
            rt::send(tv, dbf::msg::CLOSE());
        }
    enable(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPOSTSERIES()), !posted);
    return rt::Value(true);
}

// Runs the base handling first and returns its result on every path, so the account check adds to
// the normal behaviour and does not replace it.
rt::Value CSYSCONSTPOSTINGTAB::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Reacts only when an edit loses focus, when the code is fully typed. An event of another type
    // fails the cast and is left to the base class.
    if (!f || f->gotfocus) return r;
    for (const Account& s : kAccounts)
        if (is(f->control, s.code())) {
            // Both controls of the pair are handed over, the code with its own list. An edit
            // belongs to one account, so the search ends at the first match.
            CHECKPOSTACCODE(ctl(s.code()), ctl(s.names()));
            break;
        }
    return r;
}

// The reverse of EDITFOCUSCHANGE: choosing a name fills the code edit, which is what gets saved.
// Lists outside the account table, such as the schedules, match nothing and get the base handling
// alone.
rt::Value CSYSCONSTPOSTINGTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return r;
    for (const Account& s : kAccounts)
        if (is(ce->control, s.names())) {
            // A list value that is not text becomes an empty string here, which clears the code
            // instead of leaving the former one beside a different name.
            set_value(ctl(s.code()), rt::Value(rt::string_or_empty(value_of(ce->control))));
            break;
        }
    return r;
}

// Checks without saving. The two lists are compared as numbers, so 5 and "5" count as the same
// schedule, and two lists with no choice also compare equal and are refused. SCSAVETAB does not
// repeat this test, so the answer has to be acted on before it is called.
rt::Value CSYSCONSTPOSTINGTAB::SAVEPOSTINGTAB() {
    if (pq_number(value_of(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPAT_SCH()))) ==
        pq_number(value_of(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMCUST_SCH())))) {
        util::ui().error_box(GOMAINWINDOW, "Patient and Customer Schedule should be different");
        return rt::Value(false);
    }
    return rt::Value(true);
}

// Copies the page to the members of GOSYSCONST. If that is not an object the assignments are
// skipped, and the group rows are still requested at the end.
rt::Value CSYSCONSTPOSTINGTAB::SCSAVETAB() {
    if (GOSYSCONST.is_object()) {
        // Takes the code from the edit, not from the list, so a code still saves when the name
        // lists are disabled. An empty edit stores empty text.
        auto code = [&](const Account& s) {
            rt::assign(GOSYSCONST, s.setting(), rt::Value(rt::string_or_empty(value_of(ctl(s.code())))));
        };
        // These two calls go with kSaveAccounts, which starts at the third entry: 2 here plus 9
        // there make the 11 accounts. A change to the start of kAccounts must keep this split in
        // step.
        code(kAccounts[0]);
        code(kAccounts[1]);
        // REBATEAC and INTRAC have no control on this page. Their present values are read through
        // setting and assigned along with the rest.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::REBATEAC(),
                   setting(names::GLOBALCONSTCLASS::Msg::REBATEAC()));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::INTRAC(), setting(names::GLOBALCONSTCLASS::Msg::INTRAC()));
        for (const Account& s : kSaveAccounts) code(s);
        // The schedules are stored as whole numbers, so a list value held as the text "12" is
        // written as 12.
        for (const Schedule& s : kSchedules)
            rt::assign(GOSYSCONST, s.setting(), rt::Value(static_cast<int64_t>(pq_number(value_of(ctl(s.list()))))));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::POSTSERIES(),
                   rt::Value(rt::string_or_empty(
                       value_of(ctl(names::settings_pages::CSYSCONSTPOSTINGTAB::Ctl::ODCMPOSTSERIES())))));
    }
    // Comes after the assignments, and the returned rows are not used here.
    qx_group_rows(POSTINGQXTABARRAY, true);
    return rt::Value(true);
}

const rt::Class& CSYSCONSTPOSTINGTAB::static_class() {
    using W = CSYSCONSTPOSTINGTAB;
    // Built on the first call and kept for the life of the program; later calls return the same
    // object. The name given must stay the same as the one in kWindow.
    static const rt::Class& c =
        ui::window_class<W>("CSYSCONSTPOSTINGTAB", gui::DIALOGWINDOW::static_class(), PQ::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
