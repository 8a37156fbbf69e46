// The first edition's "Prompt" page: the names the edition shows for its
// invoice kinds, sales-force levels, numbers and rates.
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "util/context.h"

namespace settings_pages {

namespace SYSCONSTPROMPTTAB_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMWSALEPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 8, 118, 12}, 0, ""},
    {101, "ODCMDISTPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 8, 118, 12}, 0, ""},
    {102, "ODCMPKINVNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 28, 118, 12}, 0, ""},
    {103, "ODCMTOINVNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 28, 118, 12}, 0, ""},
    {104, "ODCPURPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 48, 118, 12}, 0, ""},
    {105, "ODCTRNINPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 48, 118, 12}, 0, ""},
    {106, "ODCMMSRPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 68, 118, 12}, 0, ""},
    {107, "ODCMRMPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 68, 118, 12}, 0, ""},
    {108, "ODCMDMPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 88, 118, 12}, 0, ""},
    {109, "ODCMZMPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 88, 118, 12}, 0, ""},
    {110, "ODCMBTNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 108, 118, 12}, 0, ""},
    {111, "ODCMRSTPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 108, 118, 12}, 0, ""},
    {112, "ODCMDRUGLICNO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 128, 118, 12}, 0, ""},
    {113, "ODCMTAXPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 128, 118, 12}, 0, ""},
    {114, "ODCMMSRRT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 148, 118, 12}, 0, ""},
    {115, "ODCMOTHPRICE", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 148, 118, 12}, 0, ""},
    {116, "ODCSALEPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 168, 118, 12}, 0, ""},
    {117, "ODCTRADEPRMPT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 168, 118, 12}, 0, ""},
    {118, "ODCMSALESINVSR", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 188, 30, 12}, 0, ""},
    {119, "ODCMPURCHINVSR", "TBSINGLELINEEDIT", ControlKind::Edit, "", {64, 208, 30, 12}, 0, ""},
    {120, "ODCTXTOTHPRICE", "TBFIXEDTEXT", ControlKind::Text, "Inst. Price", {188, 149, 58, 10}, 0, "Inst. Price"},
    {121, "ODCTXTMSRRT", "TBFIXEDTEXT", ControlKind::Text, "MSR Rate", {4, 149, 58, 10}, 0, "MSR Rate"},
    {122, "ODCTXTBTNAME", "TBFIXEDTEXT", ControlKind::Text, "Batch No", {4, 109, 58, 10}, 0, "Batch No"},
    {123, "ODCTXTTOINVNAME", "TBFIXEDTEXT", ControlKind::Text, "Transfer Out", {188, 29, 58, 10}, 0, "Transfer Out"},
    {124,
     "ODCTXTPKINVNAME",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Pack. Slip Inv.",
     {4, 29, 58, 10},
     0,
     "Pack. Slip Inv."},
    {125,
     "ODCTXTDISTPRMPT",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Distribution Inv.",
     {188, 9, 58, 10},
     0,
     "Distribution Inv."},
    {126, "ODCTXTWSALEPRMPT", "TBFIXEDTEXT", ControlKind::Text, "Wholesale Inv.", {4, 9, 58, 10}, 0, "Wholesale Inv."},
    {127, "ODCTXTDRUGLICNO", "TBFIXEDTEXT", ControlKind::Text, "Lic.No.", {4, 129, 58, 10}, 0, "Lic.No."},
    {128, "ODCTXTTAXPRMPT", "TBFIXEDTEXT", ControlKind::Text, "S.T. Rate/Amt", {188, 129, 58, 10}, 0, "S.T. Rate/Amt"},
    {129, "ODCTXTRSTPRMPT", "TBFIXEDTEXT", ControlKind::Text, "S.T. No.", {188, 109, 58, 10}, 0, "S.T. No."},
    {130, "ODCTXTMSRPRMPT", "TBFIXEDTEXT", ControlKind::Text, "MSR", {4, 69, 58, 10}, 0, "MSR"},
    {131, "ODCTXTRMPRMPT", "TBFIXEDTEXT", ControlKind::Text, "RM", {188, 69, 58, 10}, 0, "RM"},
    {132, "ODCTXTDMPRMPT", "TBFIXEDTEXT", ControlKind::Text, "DM", {4, 89, 58, 10}, 0, "DM"},
    {133, "ODCTXTZMPRMPT", "TBFIXEDTEXT", ControlKind::Text, "ZM", {188, 89, 58, 10}, 0, "ZM"},
    {134, "ODCTXTTRINVNAME", "TBFIXEDTEXT", ControlKind::Text, "Transfer Inv", {188, 49, 58, 10}, 0, "Transfer Inv"},
    {135, "ODCTXTPURINVNAME", "TBFIXEDTEXT", ControlKind::Text, "Purchase Inv.", {4, 49, 58, 10}, 0, "Purchase Inv."},
    {136, "ODCTXTOTHPRICE1", "TBFIXEDTEXT", ControlKind::Text, "Trade Price", {188, 169, 58, 10}, 0, "Trade Price"},
    {137, "ODCTXTMSRRT1", "TBFIXEDTEXT", ControlKind::Text, "Sales Price", {4, 169, 58, 10}, 0, "Sales Price"},
    {138,
     "ODCSC_STARTINVSR2",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Initial Sales Series",
     {4, 189, 58, 10},
     0,
     "Initial Sales Series"},
    {139,
     "ODCSC_STARTINVSR3",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Initial Purchase Series",
     {4, 209, 58, 10},
     0,
     "Initial Purchase Series"},
    {140, "ODCMWILDBHNO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {250, 188, 118, 12}, 0, ""},
    {141, "ODCLWILDBHNO", "TBFIXEDTEXT", ControlKind::Text, "Wild Batch No", {188, 189, 58, 10}, 0, "Wild Batch No"},
};
constexpr ui::WindowDecl kWindow{"SYSCONSTPROMPTTAB", {0, 0, 373, 267}, "",           {"MS Shell Dlg", 8},
                                 kControls,           nullptr,          gui::WS_CHILD};

// The setting is also the key of its stored row.
struct Prompt {
    rt::Symbol member;
    const char* setting;
    int limit;
};
const Prompt kPrompts[] = {
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWSALEPRMPT(), "WSALEPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDISTPRMPT(), "DISTPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPKINVNAME(), "PKINVNAME", 15},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMTOINVNAME(), "TOINVNAME", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCPURPRMPT(), "PURPRMPT", 25},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCTRNINPRMPT(), "TRNINPRMPT", 25},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMMSRPRMPT(), "MSRPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMRMPRMPT(), "RMPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDMPRMPT(), "DMPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMZMPRMPT(), "ZMPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMBTNAME(), "BTNAME", 9},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMRSTPRMPT(), "RSTPRMPT", 8},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDRUGLICNO(), "DRUGLICNO", 13},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMTAXPRMPT(), "TAXPRMPT", 8},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMMSRRT(), "MSRRT", 5},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMOTHPRICE(), "OTHPRICE", 8},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSALEPRMPT(), "SALEPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCTRADEPRMPT(), "TRADEPRMPT", 20},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(), "SALESINVSR", 1},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR(), "PURCHINVSR", 1},
    {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWILDBHNO(), "WILDBHNO", 20},
};
// The names that an emptied edit falls back to.
struct Fallback {
    const char* setting;
    const char* text;
};
constexpr Fallback kFallbacks[] = {{"WSALEPRMPT", "Wholesale Invoice"},
                                   {"DISTPRMPT", "Distribution Invoice"},
                                   {"MSRPRMPT", "MSR"},
                                   {"RMPRMPT", "RM"},
                                   {"DMPRMPT", "DM"},
                                   {"ZMPRMPT", "ZM"}};
}  // namespace SYSCONSTPROMPTTAB_decl

namespace {
namespace PR = SYSCONSTPROMPTTAB_decl;
}

rt::Value SYSCONSTPROMPTTAB::INIT(rt::Args a) {
    begin(PR::kWindow, a);
    rt::Value bold = bold_font();
    for (const ui::ControlDecl& c : PR::kControls)
        if (c.kind == gui::ControlKind::Text) set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    for (const PR::Prompt& p : PR::kPrompts) set_limit(ctl(p.member), p.limit);
    set_picture(ctl(settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPKINVNAME()), std::string(15, 'X'));
    for (const rt::Symbol& m : {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(),
                                settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR()})
        set_picture(ctl(m), "!");
    for (const rt::Symbol& hidden : {settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMSALESINVSR(),
                                     settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSC_STARTINVSR2(),
                                     settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPURCHINVSR(),
                                     settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCSC_STARTINVSR3(),
                                     settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMWILDBHNO(),
                                     settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCLWILDBHNO()})
        hide(ctl(hidden));
    finish(PR::kWindow, ::names::settings_pages::cls::SYSCONSTPROMPTTAB(), "", a);
    return rt::Value(this);
}

rt::Value SYSCONSTPROMPTTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Array rows = kn_group_rows(::names::settings_pages::fn::PROMPTKNTABARRAY(), true);
    for (const PR::Prompt& p : PR::kPrompts) {
        rt::Value row = find_row(rows, p.setting);
        if (!row.is_nil()) set_value(ctl(p.member), rt::Value(row_text(row)));
    }
    return rt::Value();
}

rt::Value SYSCONSTPROMPTTAB::SCSAVETAB() {
    for (const PR::Prompt& p : PR::kPrompts) {
        std::string text = rt::string_or_empty(value_of(ctl(p.member)));
        std::string_view setting(p.setting);
        if (setting == "PKINVNAME" && rt::alltrim(text).empty()) text.clear();
        for (const PR::Fallback& f : PR::kFallbacks)
            if (setting == f.setting && rt::alltrim(text).empty()) text = f.text;
        if (GOSYSCONST.is_object()) rt::assign(GOSYSCONST, rt::Symbol(p.setting), rt::Value(text));
    }
    kn_group_rows(::names::settings_pages::fn::PROMPTKNTABARRAY(), true);
    return rt::Value(true);
}

const rt::Class& SYSCONSTPROMPTTAB::static_class() {
    using W = SYSCONSTPROMPTTAB;
    static const rt::Class& c = ui::window_class<W>("SYSCONSTPROMPTTAB", gui::DIALOGWINDOW::static_class(), PR::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
