// The second edition's "Purchase" page: purchase series, rate basis,
// rights to change invoices, the edit switches of purchase entry and the
// transfer-in settings.
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTPURCHASETAB_decl {
using gui::ControlKind;
// Inputs lie in two columns, at 6 and 226, on rows 13 units apart (6, 19, 32 and so on), with
// captions one unit lower to line up with the text in the edits. Captions from 400 up are plain
// text without a control class, except 405, which is a named control because POSTINIT has to hide
// it together with its list. The group boxes 128 to 130 are only 10 units high, so they act as
// headings above their settings and do not enclose them.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMINCLUDETPR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include TPR in MRP",
     {6, 6, 214, 10},
     0,
     "Include TPR in MRP"},
    {400, "", nullptr, ControlKind::Text, "Initial Purchase Series", {226, 7, 104, 10}},
    {101,
     "ODCMPSTARTINVSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 6, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Initial Purchase Series"},
    {401, "", nullptr, ControlKind::Text, "Initial Purchase Ret.Series", {6, 20, 104, 10}},
    {102,
     "ODCMPSTARTINVSRR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 19, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Initial Purchase Ret.Series"},
    {103,
     "ODCMINCLUDEVAT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Include Vat Suffered in Rates",
     {226, 19, 214, 10},
     0,
     "Include Vat Suffered in Rates"},
    {402, "", nullptr, ControlKind::Text, "Purch Rate Calculation basis :", {6, 33, 104, 10}},
    {104,
     "ODCMPURRTBASIS",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {112, 32, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Purch Rate Calculation basis :"},
    {105,
     "ODCMPITRADERATE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Purchase Invoice on Trade Rate",
     {226, 32, 214, 10},
     0,
     "Purchase Invoice on Trade Rate"},
    {403, "", nullptr, ControlKind::Text, "Do Not Post Series in A/c :", {6, 46, 104, 10}},
    {106,
     "ODCMSECRETEPURSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 45, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Do Not Post Series in A/c :"},
    {107,
     "ODCMPIMODIFY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Modify W/O Security",
     {226, 45, 214, 10},
     0,
     "Allow Modify W/O Security"},
    {404, "", nullptr, ControlKind::Text, "Hide Series (For Data Entry User)", {6, 59, 104, 10}},
    {108,
     "ODCMHIDDENPURSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 58, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Hide Series (For Data Entry User)"},
    {109,
     "ODCMPICANCEL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Cancel W/O Security",
     {226, 58, 214, 10},
     0,
     "Allow Cancel W/O Security"},
    {405,
     "ODCSC_POSTPURCH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Purchase Inv. Posting :",
     {6, 72, 104, 10},
     0,
     "Purchase Inv. Posting :"},
    {110,
     "ODCMPOSTPURCH",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {112, 71, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Purchase Inv. Posting :"},
    {111,
     "ODCEXRTAINPURCHASE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Extra Field In Purchase",
     {226, 71, 214, 10},
     0,
     "Show Extra Field In Purchase"},
    {112,
     "ODCUSEQTYSCHEME",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Quantity Col as Scheme",
     {6, 84, 214, 10},
     0,
     "Use Quantity Col as Scheme"},
    {406, "", nullptr, ControlKind::Text, "Keep Challan active for   :", {226, 85, 104, 10}},
    {113,
     "ODCMPURCHLNDAYS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 84, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Keep Challan active for   :"},
    {128,
     "ODCGBEDITCONTROL",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Edit Control",
     {6, 97, 214, 10},
     0,
     "Edit Control"},
    {114,
     "ODCMEDITLOTDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Lot Discount",
     {226, 97, 214, 10},
     0,
     "Lot Discount"},
    {115,
     "ODCMEDITDISCTYPE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Discount Type",
     {6, 110, 214, 10},
     0,
     "Discount Type"},
    {116,
     "ODCMEDITSCHDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Scheme Discount",
     {226, 110, 214, 10},
     0,
     "Scheme Discount"},
    {117,
     "ODCMALLOWEXPIMP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Allow Export-Import Invoice",
     {6, 123, 214, 10},
     0,
     "Allow Export-Import Invoice"},
    {129,
     "ODCGBTRANSFERIN",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Transfer In",
     {226, 123, 214, 10},
     0,
     "Transfer In"},
    {407, "", nullptr, ControlKind::Text, "Series", {6, 137, 104, 10}},
    {118,
     "ODCMTRISR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 136, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {408, "", nullptr, ControlKind::Text, "Tax", {226, 137, 104, 10}},
    {119, "ODCMTRITAX", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {332, 136, 90, 60}, gui::CBS_DROPDOWNLIST, "Tax"},
    {120, "ODCMPOSTTRI", &uic::TBCHECKBOX, ControlKind::CheckBox, "Post in A/c", {6, 149, 214, 10}, 0, "Post in A/c"},
    {409, "", nullptr, ControlKind::Text, "Billing Rate", {226, 150, 104, 10}},
    {121,
     "ODCMTRIBILLRT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {332, 149, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {410, "", nullptr, ControlKind::Text, "Prompt", {6, 163, 104, 10}},
    {122,
     "ODCMTRIPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 162, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Prompt"},
    {130,
     "ODCGBTRANSFERINEXP",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Transfer In (Expiry)",
     {226, 162, 214, 10},
     0,
     "Transfer In (Expiry)"},
    {411, "", nullptr, ControlKind::Text, "Series", {6, 176, 104, 10}},
    {123,
     "ODCMTRISREXP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 175, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Series"},
    {412, "", nullptr, ControlKind::Text, "Tax", {226, 176, 104, 10}},
    {124,
     "ODCMTRITAXEXP",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {332, 175, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Tax"},
    {125,
     "ODCMPOSTTRIEXP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Post in A/c",
     {6, 188, 214, 10},
     0,
     "Post in A/c"},
    {413, "", nullptr, ControlKind::Text, "Billing Rate", {226, 189, 104, 10}},
    {126,
     "ODCMTRIBILLRTEXP",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {332, 188, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Billing Rate"},
    {414, "", nullptr, ControlKind::Text, "Prompt", {6, 202, 104, 10}},
    {127,
     "ODCMTRIPRMPTEXP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 201, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Prompt"},
    {415, "", nullptr, ControlKind::Text, "Disc Basis :", {226, 202, 104, 10}},
    {149,
     "ODCPIDISCBASIS",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {332, 201, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Disc Basis :"},
    {151,
     "ODCPILAST3HIST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Last 3 Purchase Detail",
     {6, 214, 214, 10},
     0,
     "Show Last 3 Purchase Detail"},
    {152,
     "ODCDEFAULTCURSOR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Default Cursor On BarCode in Challan",
     {226, 214, 214, 10},
     0,
     "Default Cursor On BarCode in Challan"},
    {153,
     "ODCSHOWMARGINMSG",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Margin Message For All Users",
     {6, 227, 214, 10},
     0,
     "Show Margin Message For All Users"},
    {154,
     "ODCAPPEXDUTY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Apply Exise Duty",
     {226, 227, 214, 10},
     0,
     "Apply Exise Duty"},

};
// The right column ends at 226 + 214 = 440 and the last row at 227 + 10 = 237, so the 443 by 249
// page has almost no room to spare. The caption text is repeated in the call to finish in INIT.
constexpr ui::WindowDecl kWindow{
    "SYSCONSTPURCHASETAB", {0, 0, 443, 249}, "Dialog Caption ", {"MS Shell Dlg", 8}, kControls, nullptr, gui::WS_CHILD};

// Pairs a control with the name of its setting, and the same table drives both load and save. The
// names can differ: ODCMPSTARTINVSR goes with STARTPINVSR and ODCMSECRETEPURSR with SECRETEPI, so
// a setting cannot be worked out from its control. Three inputs are left out on purpose of their
// form, ODCMPOSTPURCH, ODCMPOSTTRI and ODCMPOSTTRIEXP: what they show differs from what is stored,
// and POSTINIT and SCSAVETAB translate it.
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMINCLUDETPR, "INCLUDETPR"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMINCLUDEVAT, "INCLUDEVAT"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPITRADERATE, "PITRADERATE"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPIMODIFY, "PIMODIFY"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPICANCEL, "PICANCEL"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCEXRTAINPURCHASE, "EXTRAINPURCHASE"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPURRTBASIS, "PURRTBASIS"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMSECRETEPURSR, "SECRETEPI"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMHIDDENPURSR, "HIDDENPSR"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPURCHLNDAYS, "PURCHLNDAYS"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMEDITLOTDISC, "EDITLOTDISC"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMEDITDISCTYPE, "EDITDISCTYPE"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMEDITSCHDISC, "EDITSCHDISC"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMALLOWEXPIMP, "ALLOWEXPIMP"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPSTARTINVSR, "STARTPINVSR"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISR, "TRISR"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAX, "TRITAX"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIBILLRT, "TRIBILLRT"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPT, "TRIPRMPT"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISREXP, "TRISREXP"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAXEXP, "TRITAXEXP"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIBILLRTEXP, "TRIBILLRTEXP"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPTEXP, "TRIPRMPTEXP"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCPIDISCBASIS, "PIDISCBASIS"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCPILAST3HIST, "PILAST3HIST"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCDEFAULTCURSOR, "DEFAULTCURSOR"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCSHOWMARGINMSG, "SHOWMARGINMSG"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCAPPEXDUTY, "APPEXDUTY"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCUSEQTYSCHEME, "USEQTYSCHEME"},
    {&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPSTARTINVSRR, "STARTPRTNSR"},
};
// Ties the table to the settings group whose rows POSTINIT fetches, so load and save work on one
// group.
constexpr GroupBindings kSettings{"PURCHASEQXTABARRAY", kBindings};
// "Post in A/c" of each transfer-in box, over the box's not-posted series.
struct Posted {
    // The tick box. Ticked means the transfer-in series is posted to the accounts, which is stored
    // as an empty setting.
    rt::Symbol box;
    // The edit holding the series of the same transfer-in block; its text is copied into the
    // setting when the box is not ticked.
    rt::Symbol series;
    // Holds the series that is kept out of the accounts, so its sense is the opposite of the box:
    // text here means not posted.
    rt::NameConstant setting;
};
// One entry for ordinary transfer-in and one for expiry. In both, the series edit is also bound to
// a setting of its own in kBindings, so the series is saved whether or not the box is ticked.
const Posted kPosted[] = {
    {names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTTRI(),
     names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISR(), &names::SYSCONSTCLASS::Msg::SECRETETRISR},
    {names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTTRIEXP(),
     names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISREXP(), &names::SYSCONSTCLASS::Msg::SECRETETRISREXP}};
}  // namespace SYSCONSTPURCHASETAB_decl

namespace {
namespace PU = SYSCONSTPURCHASETAB_decl;

// The first part of a choice is what the user sees and the second is what is stored. The captions
// may be reworded freely, but changing "%", "R" or "D" would leave saved settings without a
// matching choice. INIT and POSTINIT both take the list from here, so they cannot drift apart.
rt::Array pu_discount_bases() {
    return {choice("Less by %", rt::Value("%")), choice("Less by Rs.", rt::Value("R")),
            choice("Disc.on Rs.", rt::Value("D"))};
}
}  // namespace

// Sets pictures, length limits and the lists whose choices are fixed. Lists that depend on
// settings or tables are left to POSTINIT, which also does the loading.
rt::Value SYSCONSTPURCHASETAB::INIT(rt::Args a) {
    begin(PU::kWindow, a);
    // One row for each text input. The picture normally sets the length limit as well: "X" allows
    // one character, and "99" allows two digits, so a challan can be kept active for at most 99
    // days.
    for (auto [member, picture] :
         {std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPSTARTINVSR, "X"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPSTARTINVSRR, "X"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMSECRETEPURSR, "XXXXXXXXXXXXXXX"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMHIDDENPURSR, "XXXXXXXXXXXXXXX"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPURCHLNDAYS, "99"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISR, "X"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRISREXP, "X"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPT, "XXXXXXXXXXXXXXXXXXXXXXX"},
          std::pair{&names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPTEXP,
                    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}}) {
        // The table holds the name's accessor and not the name itself, so it is called here to
        // find the control.
        rt::Value c = ctl(member());
        set_picture(c, picture);
        const rt::Symbol& m = member();
        // The two prompts are the exception, with fixed limits of 20 and 26 that do not follow
        // from their pictures. Changing a prompt's picture therefore does not change how much can
        // be typed, while for the other inputs it does.
        set_limit(c, m == names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPT() ? 20
                     : m == names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIPRMPTEXP()
                         ? 26
                         : static_cast<int>(std::string_view(picture).size()));
    }
    // The list works with "B" and "D", but the setting behind it is a logical value; POSTINIT and
    // SCSAVETAB convert between the two.
    fill_list(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTPURCH()),
              {choice("BILL WISE", rt::Value("B")), choice("DATE WISE", rt::Value("D"))});
    fill_list(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCPIDISCBASIS()), pu_discount_bases());
    // Comes last, once the inputs have their rules. The same window declaration went to begin.
    finish(PU::kWindow, names::settings_pages::cls::SYSCONSTPURCHASETAB(), "Dialog Caption ", a);
    return rt::Value(this);
}

// Runs in a fixed order: fill the lists, load the bound settings, then set the three controls
// whose stored form differs from what they show. Loading before filling would ask a list for a
// choice it does not have yet.
rt::Value SYSCONSTPURCHASETAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // Fetched once and used for the bound settings, for POSTPURCH and for the two posting boxes.
    rt::Array rows = qx_group_rows(PURCHASEQXTABARRAY, true);
    // The caption of one rate basis comes from a setting. A prompt of " Trade " is trimmed and
    // gives "Trade+Actual Tax"; with no GOSYSCONST the prefix is empty and the choice reads
    // "+Actual Tax".
    const std::string trade =
        GOSYSCONST.is_object()
            ? rt::alltrim(rt::string_or_empty(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::TRADERTPRMPT())))
            : "";
    // Only the caption varies with the prompt. The stored values stay "MRT" and "TAT", so
    // rewording the prompt does not disturb a saved basis.
    fill_list(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPURRTBASIS()),
              {choice("MRP Ratio", rt::Value("MRT")), choice(trade + "+Actual Tax", rt::Value("TAT"))});
    // Ordinary and expiry transfer-in offer the same seven rates. The stored letter does not
    // always match the caption: "S" is M.R.P. + Tax, while the sale rate is "E". Each letter has
    // to remain unique in the list and unchanged for saved settings.
    for (const rt::Symbol& m : {names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIBILLRT(),
                                names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRIBILLRTEXP()})
        fill_list(ctl(m), {choice("M.R.P. + Tax", rt::Value("S")), choice("M.R.P.", rt::Value("M")),
                           choice("PUR. RATE", rt::Value("P")), choice("NET RATE", rt::Value("N")),
                           choice("SALE RATE", rt::Value("E")), choice("WHOLESALE RATE", rt::Value("W")),
                           choice("TRADE RATE", rt::Value("T"))});
    // The choices have to be in place before load sets PIDISCBASIS further down.
    fill_list(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCPIDISCBASIS()), pu_discount_bases());
    // Both tax lists come from the tax type table and depend on its file being present for the
    // company.
    if (company_file(core::CompanyFile::dbf(names::tables_common::cls::TAXTYPE()))) {
        // The sequence number is given as both the shown text and the value, so what the user
        // picks is exactly what is stored in TRITAX.
        fill_from_table(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAX()),
                        names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO(),
                        names::TAXTYPE::Fld::TXSEQNO(), "P");
        fill_from_table(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAXEXP()),
                        names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO(),
                        names::TAXTYPE::Fld::TXSEQNO(), "P");
    } else {
        // Without the table the lists are disabled, but they remain in kBindings, so load and save
        // still deal with them.
        enable(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAX()), false);
        enable(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMTRITAXEXP()), false);
    }
    // The caption and its list are hidden, not removed. The value is still loaded into the list
    // below and read back by SCSAVETAB, so saving the page keeps the stored posting mode. Removing
    // the control would break that round trip.
    hide(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCSC_POSTPURCH()));
    hide(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTPURCH()));
    // Has to follow the filling of the lists above, since several bound settings are list values.
    load(rows, PU::kSettings);
    // The stored value is logical: true selects "B", bill wise, and false selects "D", date wise.
    // With no row the list is not set here.
    rt::Value post = find_row(rows, "POSTPURCH");
    if (!post.is_nil())
        set_value(ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTPURCH()),
                  rt::Value(row_is_t(post) ? "B" : "D"));
    // The setting is read the other way round from the box. A stored series of "T" means that
    // series is not posted, so the box is cleared; empty text means nothing is held back, so the
    // box is ticked. A missing row leaves the box alone.
    for (const PU::Posted& p : PU::kPosted) {
        rt::Value row = find_row(rows, p.setting().name());
        if (!row.is_nil()) set_value(ctl(p.box), rt::Value(row_text(row).empty()));
    }
    return rt::Value(true);
}

// Bound settings go through save, and then the three translated ones are assigned directly. The
// second part needs GOSYSCONST to be an object and is skipped otherwise.
rt::Value SYSCONSTPURCHASETAB::SCSAVETAB() {
    save(PU::kSettings);
    if (GOSYSCONST.is_object()) {
        // Turns the list back into the logical value: "B" becomes true, and anything else,
        // including a list with no choice, becomes false.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::POSTPURCH(),
                   rt::Value(rt::string_or_empty(value_of(
                                 ctl(names::settings_pages::SYSCONSTPURCHASETAB::Ctl::ODCMPOSTPURCH()))) == "B"));
        // Undoes the translation in POSTINIT. With series "T", an unticked box stores "T" and a
        // ticked box stores empty text. The series is read from its edit at this moment, so a
        // series changed on the page moves the setting with it. A blank series stores empty text
        // in either case, which the next load shows as ticked.
        for (const PU::Posted& p : PU::kPosted)
            rt::assign(GOSYSCONST, p.setting(),
                       rt::Value(ticked(ctl(p.box)) ? std::string() : rt::string_or_empty(value_of(ctl(p.series)))));
    }
    // Kept after both kinds of assignment; the rows it returns are not used here.
    qx_group_rows(PURCHASEQXTABARRAY, true);
    return rt::Value(true);
}

const rt::Class& SYSCONSTPURCHASETAB::static_class() {
    using W = SYSCONSTPURCHASETAB;
    // A local static, so the class is built on first use and shared afterwards. It derives from
    // the dialog class whose POSTINIT is called above, and its name must match the one in kWindow.
    static const rt::Class& c =
        ui::window_class<W>("SYSCONSTPURCHASETAB", gui::DIALOGWINDOW::static_class(), PU::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
