// The first edition's "Prompt" page: the names the edition shows for its
// invoice kinds, sales-force levels, numbers and rates.
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTPROMPTTAB_decl {
using gui::ControlKind;
// Each row gives number, member name, class, kind, text and rectangle. Rectangles read as left,
// top, width, height: the right-hand edits start at 250 and are 118 wide, ending at 368 inside the
// window's 373. Rows are 20 apart, and a caption sits one unit below the top of its edit, as 9
// against 8. INIT finds controls by the member name and picks the captions by their kind, so both
// columns matter beyond drawing.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMWSALEPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 8, 118, 12}, 0, ""},
    {101, "ODCMDISTPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 8, 118, 12}, 0, ""},
    {102, "ODCMPKINVNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 28, 118, 12}, 0, ""},
    {103, "ODCMTOINVNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 28, 118, 12}, 0, ""},
    {104, "ODCPURPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 48, 118, 12}, 0, ""},
    {105, "ODCTRNINPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 48, 118, 12}, 0, ""},
    {106, "ODCMMSRPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 68, 118, 12}, 0, ""},
    {107, "ODCMRMPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 68, 118, 12}, 0, ""},
    {108, "ODCMDMPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 88, 118, 12}, 0, ""},
    {109, "ODCMZMPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 88, 118, 12}, 0, ""},
    {110, "ODCMBTNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 108, 118, 12}, 0, ""},
    {111, "ODCMRSTPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 108, 118, 12}, 0, ""},
    {112, "ODCMDRUGLICNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 128, 118, 12}, 0, ""},
    {113, "ODCMTAXPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 128, 118, 12}, 0, ""},
    {114, "ODCMMSRRT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 148, 118, 12}, 0, ""},
    {115, "ODCMOTHPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 148, 118, 12}, 0, ""},
    {116, "ODCSALEPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 168, 118, 12}, 0, ""},
    {117, "ODCTRADEPRMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 168, 118, 12}, 0, ""},
    {118, "ODCMSALESINVSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 188, 30, 12}, 0, ""},
    {119, "ODCMPURCHINVSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 208, 30, 12}, 0, ""},
    {120, "ODCTXTOTHPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "Inst. Price", {188, 149, 58, 10}, 0, "Inst. Price"},
    {121, "ODCTXTMSRRT", &uic::TBFIXEDTEXT, ControlKind::Text, "MSR Rate", {4, 149, 58, 10}, 0, "MSR Rate"},
    {122, "ODCTXTBTNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Batch No", {4, 109, 58, 10}, 0, "Batch No"},
    {123,
     "ODCTXTTOINVNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Transfer Out",
     {188, 29, 58, 10},
     0,
     "Transfer Out"},
    {124,
     "ODCTXTPKINVNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Pack. Slip Inv.",
     {4, 29, 58, 10},
     0,
     "Pack. Slip Inv."},
    {125,
     "ODCTXTDISTPRMPT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Distribution Inv.",
     {188, 9, 58, 10},
     0,
     "Distribution Inv."},
    {126,
     "ODCTXTWSALEPRMPT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Wholesale Inv.",
     {4, 9, 58, 10},
     0,
     "Wholesale Inv."},
    {127, "ODCTXTDRUGLICNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Lic.No.", {4, 129, 58, 10}, 0, "Lic.No."},
    {128,
     "ODCTXTTAXPRMPT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "S.T. Rate/Amt",
     {188, 129, 58, 10},
     0,
     "S.T. Rate/Amt"},
    {129, "ODCTXTRSTPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "S.T. No.", {188, 109, 58, 10}, 0, "S.T. No."},
    {130, "ODCTXTMSRPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "MSR", {4, 69, 58, 10}, 0, "MSR"},
    {131, "ODCTXTRMPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "RM", {188, 69, 58, 10}, 0, "RM"},
    {132, "ODCTXTDMPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "DM", {4, 89, 58, 10}, 0, "DM"},
    {133, "ODCTXTZMPRMPT", &uic::TBFIXEDTEXT, ControlKind::Text, "ZM", {188, 89, 58, 10}, 0, "ZM"},
    {134,
     "ODCTXTTRINVNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Transfer Inv",
     {188, 49, 58, 10},
     0,
     "Transfer Inv"},
    {135,
     "ODCTXTPURINVNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Purchase Inv.",
     {4, 49, 58, 10},
     0,
     "Purchase Inv."},
    {136, "ODCTXTOTHPRICE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Trade Price", {188, 169, 58, 10}, 0, "Trade Price"},
    {137, "ODCTXTMSRRT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Price", {4, 169, 58, 10}, 0, "Sales Price"},
    {138,
     "ODCSC_STARTINVSR2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Initial Sales Series",
     {4, 189, 58, 10},
     0,
     "Initial Sales Series"},
    {139,
     "ODCSC_STARTINVSR3",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Initial Purchase Series",
     {4, 209, 58, 10},
     0,
     "Initial Purchase Series"},
    {140, "ODCMWILDBHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {250, 188, 118, 12}, 0, ""},
    {141,
     "ODCLWILDBHNO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Wild Batch No",
     {188, 189, 58, 10},
     0,
     "Wild Batch No"},
};
// The same declaration goes to begin, finish and the class builder, so the controls are listed in
// one place. WS_CHILD makes the page a child window, which needs a parent to live in.
constexpr ui::WindowDecl kWindow{"SYSCONSTPROMPTTAB", {0, 0, 373, 267}, "",           {"MS Shell Dlg", 8},
                                 kControls,           nullptr,          gui::WS_CHILD};

// The setting is also the key of its stored row.
struct Prompt {
    // Symbol of the edit control, resolved through ctl whenever the page sets up, loads or saves.
    rt::Symbol member;
    // Kept as the address of the name function and called as setting(); the symbol it returns
    // names both the member of GOSYSCONST and the row to find.
    rt::NameConstant setting;
    // Applied to the edit by INIT alone; saving does not measure the text again.
    int limit;
};
// Pairs each edit of kControls with its setting; captions have no entry. An edit added above
// without a row here would be neither loaded nor saved. The pairs are written out because the
// names follow no fixed pattern: ODCMDISTPRMPT goes with DISTPRMPT, but ODCSALEPRMPT with
// SALEPRMPT. It is const rather than constexpr because the control symbols come from ordinary
// function calls.
const Prompt kPrompts[] = {
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWSALEPRMPT(), &names::SYSCONSTCLASS::Msg::WSALEPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDISTPRMPT(), &names::SYSCONSTCLASS::Msg::DISTPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPKINVNAME(), &names::SYSCONSTCLASS::Msg::PKINVNAME, 15},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMTOINVNAME(), &names::SYSCONSTCLASS::Msg::TOINVNAME, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCPURPRMPT(), &names::SYSCONSTCLASS::Msg::PURPRMPT, 25},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCTRNINPRMPT(), &names::SYSCONSTCLASS::Msg::TRNINPRMPT, 25},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMMSRPRMPT(), &names::SYSCONSTCLASS::Msg::MSRPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMRMPRMPT(), &names::SYSCONSTCLASS::Msg::RMPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDMPRMPT(), &names::SYSCONSTCLASS::Msg::DMPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMZMPRMPT(), &names::SYSCONSTCLASS::Msg::ZMPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMBTNAME(), &names::SYSCONSTCLASS::Msg::BTNAME, 9},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMRSTPRMPT(), &names::SYSCONSTCLASS::Msg::RSTPRMPT, 8},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDRUGLICNO(), &names::SYSCONSTCLASS::Msg::DRUGLICNO, 13},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMTAXPRMPT(), &names::SYSCONSTCLASS::Msg::TAXPRMPT, 8},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMMSRRT(), &names::SYSCONSTCLASS::Msg::MSRRT, 5},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMOTHPRICE(), &names::SYSCONSTCLASS::Msg::OTHPRICE, 8},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSALEPRMPT(), &names::SYSCONSTCLASS::Msg::SALEPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCTRADEPRMPT(), &names::SYSCONSTCLASS::Msg::TRADEPRMPT, 20},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(), &names::SYSCONSTCLASS::Msg::SALESINVSR, 1},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR(), &names::SYSCONSTCLASS::Msg::PURCHINVSR, 1},
    {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWILDBHNO(), &names::SYSCONSTCLASS::Msg::WILDBHNO, 20},
};
// The names that an emptied edit falls back to.
struct Fallback {
    // Compared with the setting of a kPrompts row; a setting without an entry here may be saved
    // empty.
    rt::NameConstant setting;
    // Stored as it stands, without passing through the edit, so it should fit the limit in
    // kPrompts. "Distribution Invoice" has 20 characters, exactly the limit for DISTPRMPT.
    const char* text;
};
constexpr Fallback kFallbacks[] = {{&names::SYSCONSTCLASS::Msg::WSALEPRMPT, "Wholesale Invoice"},
                                   {&names::SYSCONSTCLASS::Msg::DISTPRMPT, "Distribution Invoice"},
                                   {&names::SYSCONSTCLASS::Msg::MSRPRMPT, "MSR"},
                                   {&names::SYSCONSTCLASS::Msg::RMPRMPT, "RM"},
                                   {&names::SYSCONSTCLASS::Msg::DMPRMPT, "DM"},
                                   {&names::SYSCONSTCLASS::Msg::ZMPRMPT, "ZM"}};
}  // namespace SYSCONSTPROMPTTAB_decl

namespace {
namespace PR = SYSCONSTPROMPTTAB_decl;
}

// Builds the page between begin and finish: fonts, limits, pictures and hidden controls are set in
// between, on controls looked up by name. The stored texts are not read here but in POSTINIT.
rt::Value SYSCONSTPROMPTTAB::INIT(rt::Args a) {
    begin(PR::kWindow, a);
    rt::Value bold = bold_font();
    // Captions alone turn bold, sharing one font value; edits are passed over by their kind.
    for (const ui::ControlDecl& c : PR::kControls)
        if (c.kind == gui::ControlKind::Text) set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    for (const PR::Prompt& p : PR::kPrompts) set_limit(ctl(p.member), p.limit);
    // The picture's 15 places match the limit of 15 that kPrompts gives PKINVNAME, so change the
    // two together.
    set_picture(ctl(names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPKINVNAME()), std::string(15, 'X'));
    for (const rt::Symbol& m : {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(),
                                names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR()})
        set_picture(ctl(m), "!");
    // Three edits are hidden together with their captions. They stay in kPrompts, so POSTINIT
    // still fills them and SCSAVETAB still writes them back: a stored WILDBHNO passes through a
    // save although the user never sees it.
    for (const rt::Symbol& hidden : {names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(),
                                     names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSC_STARTINVSR2(),
                                     names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR(),
                                     names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSC_STARTINVSR3(),
                                     names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWILDBHNO(),
                                     names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCLWILDBHNO()})
        hide(ctl(hidden));
    finish(PR::kWindow, ::names::settings_pages::cls::SYSCONSTPROMPTTAB(), "", a);
    return rt::Value(this);
}

// Fills the edits from the stored rows. The caller must pass at least two arguments, since the
// first two go on to the base class before any edit is touched.
rt::Value SYSCONSTPROMPTTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Array rows = kn_group_rows(::names::settings_pages::fn::PROMPTKNTABARRAY(), true);
    for (const PR::Prompt& p : PR::kPrompts) {
        // The setting's name is the key: the row PURPRMPT fills ODCPURPRMPT. Without a row the
        // edit is left as it was created, and a blank one is then treated as blank on saving.
        rt::Value row = find_row(rows, p.setting().name());
        if (!row.is_nil()) set_value(ctl(p.member), rt::Value(row_text(row)));
    }
    return rt::Value();
}

// Copies each edit into its member of GOSYSCONST, putting fallback names in place of blanks. It
// answers true on every path, so this page does not refuse a save.
rt::Value SYSCONSTPROMPTTAB::SCSAVETAB() {
    for (const PR::Prompt& p : PR::kPrompts) {
        std::string text = rt::string_or_empty(value_of(ctl(p.member)));
        const rt::Symbol& setting = p.setting();
        // Trimming serves only to test for blanks. A PKINVNAME of 15 spaces becomes an empty
        // string, while a text with outer spaces keeps them.
        if (setting == names::SYSCONSTCLASS::Msg::PKINVNAME() && rt::alltrim(text).empty()) text.clear();
        // Spaces count as empty: an RMPRMPT of three spaces is saved as "RM". Once replaced, the
        // text is no longer blank, so later entries leave it alone.
        for (const PR::Fallback& f : PR::kFallbacks)
            if (setting == f.setting() && rt::alltrim(text).empty()) text = f.text;
        // The assignment is skipped while GOSYSCONST holds no object.
        if (GOSYSCONST.is_object()) rt::assign(GOSYSCONST, setting, rt::Value(text));
    }
    // The returned rows are dropped, so the call is made for its effect. It comes after the loop,
    // when the settings already hold the new texts.
    kn_group_rows(::names::settings_pages::fn::PROMPTKNTABARRAY(), true);
    return rt::Value(true);
}

// The class is built on the first call and kept in a function-local static, so later calls return
// the same object. The base class is obtained during that build and so exists first.
const rt::Class& SYSCONSTPROMPTTAB::static_class() {
    using W = SYSCONSTPROMPTTAB;
    static const rt::Class& c = ui::window_class<W>("SYSCONSTPROMPTTAB", gui::DIALOGWINDOW::static_class(), PR::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
