// The second edition's "Defaults" page: the business type with its
// default prompts, the standard message and doctor, the product-code
// block, the prompts the edition's windows show, the memo series of a
// pensioners' shop and the SQL data-source settings.
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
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
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace CSYSCONSTDEFAULTTAB_decl {
using gui::ControlKind;
// Two columns of caption and field: captions stand at x 6 and 226, fields at 112 and 332, and the
// rows are 13 units apart, with a caption one unit lower than its field. Captions with an empty
// name and a null class are plain labels that no code looks up. Those named ODCSC_ carry a class
// and a name because POSTINIT or show_series shows and hides them together with their fields. A
// combo box's height of 60 includes its dropped-down list, not just the closed box.
constexpr ui::ControlDecl kControls[] = {
    {400, "", nullptr, ControlKind::Text, "Business Type", {6, 7, 104, 10}},
    {100,
     "ODCMBUSINESSTYPE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {112, 6, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Business Type"},
    {101,
     "OCCPBSETDEFAULT",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Set Default Values",
     {226, 6, 214, 10},
     0,
     "Set Default Values"},
    {401, "", nullptr, ControlKind::Text, "Message             ", {6, 20, 104, 10}},
    {102,
     "ODCMSTDMSG",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 19, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Message             "},
    {402, "", nullptr, ControlKind::Text, "Doctor                ", {226, 20, 104, 10}},
    {103,
     "ODCMSTDDTCD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 19, 80, 12},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL,
     "Doctor                "},
    {403, "", nullptr, ControlKind::Text, "Doctor                ", {6, 33, 104, 10}},
    {104,
     "ODCMSTDDTNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {112, 32, 90, 60},
     gui::CBS_DROPDOWNLIST,
     "Doctor                "},
    {404, "", nullptr, ControlKind::Text, "Product Code Generation Block ", {226, 33, 104, 10}},
    {105,
     "ODCMPDCDGENBLK",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 32, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Product Code Generation Block "},
    {405, "", nullptr, ControlKind::Text, "Patient's Reg. No.", {6, 46, 104, 10}},
    {106,
     "ODCMREGNOPROMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 45, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Patient's Reg. No."},
    {107,
     "ODCMPRINTREGDATES",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Dates",
     {226, 45, 214, 10},
     0,
     "Print Dates"},
    {406, "", nullptr, ControlKind::Text, "Patient         ", {6, 59, 104, 10}},
    {108,
     "ODCMPTPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 58, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Patient         "},
    {407, "", nullptr, ControlKind::Text, "Doctor       ", {226, 59, 104, 10}},
    {109,
     "ODCMDTPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 58, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Doctor       "},
    {408, "", nullptr, ControlKind::Text, "Extra Field           ", {6, 72, 104, 10}},
    {110,
     "ODCMEXTRAFPROMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 71, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Extra Field           "},
    {409, "", nullptr, ControlKind::Text, "Width         ", {226, 72, 104, 10}},
    {111,
     "ODCMEXTRAFWIDTH",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 71, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Width         "},
    {410, "", nullptr, ControlKind::Text, "Sales Person", {6, 85, 104, 10}},
    {112,
     "ODCMSPPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 84, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Sales Person"},
    {411, "", nullptr, ControlKind::Text, "Sale Tax              ", {226, 85, 104, 10}},
    {113,
     "ODCMRSTPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 84, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Sale Tax              "},
    {412, "", nullptr, ControlKind::Text, "Local Tax  ", {6, 98, 104, 10}},
    {114,
     "ODCMLTPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 97, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Local Tax  "},
    {413, "", nullptr, ControlKind::Text, "Abrivation   ", {226, 98, 104, 10}},
    {115,
     "ODCMLTABRV",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 97, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Abrivation   "},
    {414, "", nullptr, ControlKind::Text, "Generic Name      ", {6, 111, 104, 10}},
    {116,
     "ODCMGENERICPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 110, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Generic Name      "},
    {415, "", nullptr, ControlKind::Text, "Scheduled    ", {226, 111, 104, 10}},
    {117,
     "ODCMSCHEDULEDRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 110, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Scheduled    "},
    {416, "", nullptr, ControlKind::Text, "Batch         ", {6, 124, 104, 10}},
    {118,
     "ODCMBHPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 123, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Batch         "},
    {417, "", nullptr, ControlKind::Text, "Strip                    ", {226, 124, 104, 10}},
    {119,
     "ODCMSTRIPPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 123, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Strip                    "},
    {418, "", nullptr, ControlKind::Text, "Tablet          ", {6, 137, 104, 10}},
    {120,
     "ODCMTABPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 136, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Tablet          "},
    {419, "", nullptr, ControlKind::Text, "Extra Rate  ", {226, 137, 104, 10}},
    {121,
     "ODCMTRADERTPRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 136, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Extra Rate  "},
    {420, "", nullptr, ControlKind::Text, "Mfg. Name           ", {6, 150, 104, 10}},
    {122,
     "ODCMUDF1PRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 149, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Mfg. Name           "},
    {421, "", nullptr, ControlKind::Text, "Packing Type      ", {226, 150, 104, 10}},
    {123,
     "ODCMUDF2PRMPT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 149, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Packing Type      "},
    {140,
     "ODCGBSERIES",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Series",
     {6, 162, 214, 10},
     0,
     "Define Series"},
    {422,
     "ODCSC_CASHMEMO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Cash Memo         ",
     {226, 163, 104, 10},
     0,
     "Cash Memo         "},
    {124,
     "ODCMCASHMEMOSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 162, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Cash Memo         "},
    {423,
     "ODCSC_CREDITMEMO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Credit Memo       ",
     {6, 176, 104, 10},
     0,
     "Credit Memo       "},
    {125,
     "ODCMCREDITMEMOSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 175, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Credit Memo       "},
    {424,
     "ODCSC_PANSIONERMEMO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Pansioner Memo   ",
     {226, 176, 104, 10},
     0,
     "Pansioner Memo   "},
    {126,
     "ODCMPANSIONERMEMOSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 175, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Pansioner Memo   "},
    {425,
     "ODCSC_GENERALISTMEMO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Generalist Memo  ",
     {6, 189, 104, 10},
     0,
     "Generalist Memo  "},
    {127,
     "ODCMGENERALISTMEMOSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 188, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Generalist Memo  "},
    {426,
     "ODCSC_BPLCARDMEMO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "BPL Card Memo",
     {226, 189, 104, 10},
     0,
     "BPL Card Memo"},
    {128,
     "ODCMBPLCARDMEMOSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 188, 80, 12},
     gui::ES_AUTOHSCROLL,
     "BPL Card Memo"},
    {141,
     "ODCGBDATASOURCE",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Data Source",
     {6, 201, 214, 10},
     0,
     "Define Data Source"},
    {427, "", nullptr, ControlKind::Text, "Data Source Name", {226, 202, 104, 10}},
    {129,
     "ODCODBCDATASOURCE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 201, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Data Source Name"},
    {428, "", nullptr, ControlKind::Text, "DataBase Name", {6, 215, 104, 10}},
    {130,
     "ODCODBCDATANAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 214, 80, 12},
     gui::ES_AUTOHSCROLL,
     "DataBase Name"},
    {429, "ODCSC_TABLE", &uic::TBFIXEDTEXT, ControlKind::Text, "Table Name", {226, 215, 104, 10}, 0, "Table Name"},
    {131,
     "ODCODBCTABLE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 214, 80, 12},
     gui::ES_AUTOHSCROLL,
     "Table Name"},
    {430, "ODCSC_USER", &uic::TBFIXEDTEXT, ControlKind::Text, "ODBC User Name", {6, 228, 104, 10}, 0, "ODBC User Name"},
    {132,
     "ODCODBCUSERNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {112, 227, 80, 12},
     gui::ES_AUTOHSCROLL,
     "ODBC User Name"},
    {431,
     "ODCSC_PASSWORD",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "ODBC Password",
     {226, 228, 104, 10},
     0,
     "ODBC Password"},
    {133,
     "ODCODBCPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {332, 227, 80, 12},
     gui::ES_PASSWORD | gui::ES_AUTOHSCROLL,
     "ODBC Password"},
    {134, "ODCUPLOADDATE", &uic::TBDATESLE, ControlKind::Edit, "", {112, 240, 80, 12}, 0, "Upload Date"},

};
// The page is a child window, so it lives inside a parent instead of standing alone. INIT passes
// this same declaration to begin and to finish, and static_class registers the class with it, so a
// change here reaches all three.
constexpr ui::WindowDecl kWindow{
    "CSYSCONSTDEFAULTTAB", {0, 0, 446, 250}, "Default Values", {"MS Shell Dlg", 8}, kControls, nullptr, gui::WS_CHILD};

// The texts loaded before the doctor list, in the page's order.
constexpr Binding kFirst[] = {
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDMSG, "STDMSG"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTCD, "STDDTCD"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPDCDGENBLK, "PDCDGENBLK"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMREGNOPROMPT, "REGNOPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPTPRMPT, "PTPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMDTPRMPT, "DTPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFPROMPT, "EXTRAFPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFWIDTH, "EXTRAFWIDTH"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMRSTPRMPT, "RSTPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTPRMPT, "LTPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTABRV, "LTABRV"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERICPRMPT, "GENERICPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSCHEDULEDRMPT, "SCHEDULEDPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBHPRMPT, "BHPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTRIPPRMPT, "STRIPPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTABPRMPT, "TABPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTRADERTPRMPT, "TRADERTPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF1PRMPT, "UDF1PRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF2PRMPT, "UDF2PRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSPPRMPT, "SPPRMPT"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBUSINESSTYPE, "BUSINESSTYPE"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCASHMEMOSR, "CASHMEMOSR"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCREDITMEMOSR, "CREDITMEMOSR"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPANSIONERMEMOSR, "PANSIONERMEMOSR"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERALISTMEMOSR, "GENERALISTMEMOSR"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBPLCARDMEMOSR, "BPLCARDMEMOSR"},
};
// Names the same settings group as kLastSettings, which is why POSTINIT can read the group's rows
// once and hand them to both loads. A control added to kFirst is covered by loading and saving
// alike, with no further code.
constexpr GroupBindings kFirstSettings{"DEFAULTQXTABARRAY", kFirst};
// The data-source settings, loaded last.
constexpr Binding kLast[] = {
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATASOURCE, "ODBCDATASOURCE"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATANAME, "ODBCDATANAME"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCUSERNAME, "ODBCUSERNAME"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCPASSWORD, "ODBCPASSWORD"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCUPLOADDATE, "UPLOADDATE"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCTABLE, "ODBCTABLE"},
    {&names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPRINTREGDATES, "PRINTREGDATES"},
};
// Besides the data-source texts this part holds the print-dates check box and the upload date. The
// upload date is bound here although INIT hides its control, so its setting still goes through
// load and save with the others.
constexpr GroupBindings kLastSettings{"DEFAULTQXTABARRAY", kLast};
// What INIT puts on one edit control before any value is loaded: the length it accepts and, if
// given, an input picture.
struct Limit {
    // The control's name, which INIT resolves through ctl.
    rt::Symbol member;
    // The most characters the control accepts; INIT sets it for each row, with or without a
    // picture.
    int chars;
    // A template with one sign per character, where X takes any character and 9 a digit; nullptr
    // sets no picture.
    const char* picture;
};
// The table is const and not constexpr because the member names come from calls made at run time,
// while the binding tables above hold only the addresses of those functions. As an example,
// ODCMEXTRAFWIDTH has limit 2 and picture "99", so the width entered has two digits at most and 99
// is the largest.
const Limit kLimits[] = {
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDMSG(), 80, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTCD(), 7, "XXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPDCDGENBLK(), 255, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMREGNOPROMPT(), 12, "XXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPTPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMDTPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFPROMPT(), 15, "XXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFWIDTH(), 2, "99"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSPPRMPT(), 20, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMRSTPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTABRV(), 2, "XX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERICPRMPT(), 15, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSCHEDULEDRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBHPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTRIPPRMPT(), 10, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTABPRMPT(), 12, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTRADERTPRMPT(), 12, "XXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF1PRMPT(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF2PRMPT(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCASHMEMOSR(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCREDITMEMOSR(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPANSIONERMEMOSR(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERALISTMEMOSR(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBPLCARDMEMOSR(), 20, "XXXXXXXXXXXXXXXXXXXX"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATASOURCE(), 30, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATANAME(), 30, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCTABLE(), 20, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCUSERNAME(), 20, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCPASSWORD(), 20, nullptr},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCUPLOADDATE(), 10, nullptr},
};
// Shown only for a pensioners' shop, in this order.
const rt::Symbol kSeries[] = {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCGBSERIES(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_PANSIONERMEMO(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_CASHMEMO(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_CREDITMEMO(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_GENERALISTMEMO(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPANSIONERMEMOSR(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCASHMEMOSR(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCREDITMEMOSR(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERALISTMEMOSR(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBPLCARDMEMOSR(),
                              names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_BPLCARDMEMO()};
// Shown only while LINKSQLDATA is on. Each field is followed by its own caption, so that a label
// never stays behind without its field. The data source name and the database name are not listed,
// so the switch does not affect them.
const rt::Symbol kSqlLink[] = {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCUSERNAME(),
                               names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_USER(),
                               names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCPASSWORD(),
                               names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_PASSWORD(),
                               names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCTABLE(),
                               names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCSC_TABLE()};
// Prompts that may not be left empty, in the order they are tested.
const rt::Symbol kRequired[] = {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTPRMPT(),
                                names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTABRV(),
                                names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMDTPRMPT(),
                                names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPTPRMPT(),
                                names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSPPRMPT()};

// "Set Default Values": the value of each business type ("C", "G", "P"),
// padded to the width where one is given; nullptr leaves the control.
struct Default {
    // The control that PBSETDEFAULT fills, looked up by name when the button is pressed.
    rt::Symbol member;
    // Three cases: above zero the text is padded with blanks to this width, zero puts the text in
    // as it is, and a negative width means the text is a number and is set as an integer. With 10,
    // "Tab" becomes "Tab" and seven blanks; with -1, "0" becomes the number 0.
    int width;
    // Used for type "C". In this column and the next two an empty text is a real value that clears
    // the control, which is not the same as nullptr.
    const char* chemist;
    // Used for type "G". The standard message is empty here, so the button wipes an existing
    // message when the shop is a general one.
    const char* general;
    // Used for type "P", the only column with values for the five memo series.
    const char* pensioners;
};
// The series rows are nullptr for the first two types, so pressing the button in a chemist or
// general shop leaves any series already entered as it was. The doctor, the product-code block and
// the data-source fields have no row at all, so the button does not change them for any type.
const Default kDefaults[] = {
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDMSG(), 0, "Get Well Soon", "", "Get Well Soon"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMREGNOPROMPT(), 12, "REG. No.", "REG. No.", "REG. No."},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPTPRMPT(), 10, "Patient", "Customer", "Patient"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMDTPRMPT(), 10, "Doctor", "Refrence", "Doctor"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFPROMPT(), 15, "", "", ""},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMEXTRAFWIDTH(), -1, "0", "0", "0"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMRSTPRMPT(), 10, "TIN", "TIN", "TIN"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTPRMPT(), 10, "Local Tax", "Local Tax", "Local Tax"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMLTABRV(), 0, "LT", "LT", "LT"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERICPRMPT(), 15, "Generic", "Brand", "Generic"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSCHEDULEDRMPT(), 10, "Scheduled", "Branded", "Scheduled"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBHPRMPT(), 10, "Batch No", "Lot No.", "Batch No"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTRIPPRMPT(), 10, "Strip", "Packed", "Strip"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTABPRMPT(), 10, "Tab", "Loose", "Tab"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTRADERTPRMPT(), 12, "Trade Rate", "Trade Rate", "Trade Rate"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF1PRMPT(), 20, "Mfg. Name", "Mfg. Name", "Mfg. Name"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMUDF2PRMPT(), 20, "Extra Field", "Extra Field", "Extra Field"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSPPRMPT(), 20, "Sales Person", "Sales Person", "Dispensary"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCASHMEMOSR(), 0, nullptr, nullptr, "A"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMCREDITMEMOSR(), 0, nullptr, nullptr, "R"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPANSIONERMEMOSR(), 0, nullptr, nullptr, "P"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMGENERALISTMEMOSR(), 0, nullptr, nullptr, "G"},
    {names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBPLCARDMEMOSR(), 0, nullptr, nullptr, "B"},
};
// The product-code block a new product's code is made by when none is set.
constexpr const char* kDefaultBlock =
    "{|mPdName,mPdType | PDCODELEN:=6,PREFIX:=Left(mPdType,1)+Left(OnlyAlpha(mPdName),2)}";
// The links to the companies of the previous years, kept in the global
// settings: {global setting, system setting}.
constexpr std::pair<rt::NameConstant, rt::NameConstant> kYears[] = {
    {&names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS, &names::SYSCONSTCLASS::Msg::LASTYEARCOIS},
    {&names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS, &names::SYSCONSTCLASS::Msg::SECONDLASTYEARCOIS},
    {&names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, &names::SYSCONSTCLASS::Msg::THIRDLASTYEARCOIS},
    {&names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS, &names::SYSCONSTCLASS::Msg::FOURTHLASTYEARCOIS},
    {&names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, &names::SYSCONSTCLASS::Msg::FIFTHLASTYEARCOIS},
    {&names::GLOBALCONSTCLASS::Msg::SLASTYEARCO, &names::SYSCONSTCLASS::Msg::LASTYEARFY},
    {&names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO, &names::SYSCONSTCLASS::Msg::SECONDLASTYEARFY},
    {&names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO, &names::SYSCONSTCLASS::Msg::THIRDLASTYEARFY},
    {&names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO, &names::SYSCONSTCLASS::Msg::FOURTHLASTYEARFY},
    {&names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO, &names::SYSCONSTCLASS::Msg::FIFTHLASTYEARFY},
};
}  // namespace CSYSCONSTDEFAULTTAB_decl

namespace {
namespace DQ = CSYSCONSTDEFAULTTAB_decl;

// Reads a switch of the edition. It answers false while GOQXCONST holds no object, so the features
// that depend on a switch stay off instead of failing.
bool dq_qx(const rt::Symbol& name) { return GOQXCONST.is_object() && rt::is_true(rt::access(GOQXCONST, name)); }

// The doctor's code for a code or a name; empty when none matches. The
// doctors' table is declared above this library, so its callers spell its
// tags as it declares them.
std::string dq_doctor(const core::Order& order, const std::string& key, bool* found) {
    *found = false;
    // Stays empty if the table object can't be created; the early return then gives an empty code
    // with found still false.
    std::string code;
    rt::Ref<rt::Object> t = rt::try_create(::names::tables_qx_masters::cls::C_DOCTOR());
    if (!t) return code;
    rt::Value tv(t.get());
    if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
        // The order has to be chosen before the seek, because a seek searches the order in force.
        // The same key type serves both callers: DT_CD looks for a code, DT_NM for a name.
        rt::send(tv, dbf::msg::SETORDER(), {order.value()});
        *found = rt::is_true(rt::send(tv, dbf::msg::SEEK(), {rt::Value(key)}));
        // Reads the field at the record where the seek left the table, so it must come after SEEK
        // and before CLOSE. It is read whether or not the seek succeeded; the return below drops
        // the value if nothing was found.
        code = rt::string_or_empty(rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(::names::C_DOCTOR::Fld::DTCD())}));
    }
    // Reached for a table that did not open as well as for one that did, so each table object made
    // here is closed before the function returns.
    rt::send(tv, dbf::msg::CLOSE());
    // After a failed seek the record is not the one asked for, so its code is not passed on.
    return *found ? code : std::string();
}
}  // namespace

// Prepares the controls but puts no values in them; that is left to POSTINIT. The limits, pictures
// and field specs come between begin and finish, because ctl has to find the controls by then and
// the values loaded later should meet controls that are already set up.
rt::Value CSYSCONSTDEFAULTTAB::INIT(rt::Args a) {
    begin(DQ::kWindow, a);
    // One pass over the table sets up each text field, so a new field needs only a row in kLimits.
    for (const DQ::Limit& l : DQ::kLimits) {
        rt::Value c = ctl(l.member);
        // Set for each row, since fields without a picture have nothing else in this table to
        // bound their length.
        set_limit(c, l.chars);
        // A null picture is skipped and not passed on, which leaves the control free of a
        // template.
        if (l.picture) set_picture(c, l.picture);
    }
    // Six of the fields without a picture get a field spec instead. The pairs hold the control and
    // the class of its spec, and the spec object is made anew for each control. If a spec class
    // can't be created, the control is left without one and the page still opens.
    for (auto [member, fs] :
         {std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMTABPRMPT(), ::names::core::cls::CHARACTER12()},
          std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATASOURCE(),
                    ::names::core::cls::CHARACTER30()},
          std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCDATANAME(),
                    ::names::core::cls::CHARACTER30()},
          std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCTABLE(), ::names::core::cls::CHARACTER30()},
          std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCUSERNAME(),
                    ::names::core::cls::CHARACTER20()},
          std::pair{names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCODBCPASSWORD(),
                    ::names::core::cls::CHARACTER20()}})
        if (rt::Ref<rt::Object> spec = rt::try_create(fs))
            rt::assign(ctl(member), dbf::msg::FIELDSPEC(), rt::Value(spec.get()));
    // The upload date has no caption in kControls and no code on this page shows it again. It
    // stays a live control so that its binding in kLast has somewhere to keep the value.
    hide(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCUPLOADDATE()));
    // Comes after all the set-up above and takes the same declaration and arguments as begin.
    finish(DQ::kWindow, ::names::settings_pages::cls::CSYSCONSTDEFAULTTAB(), "Default Values", a);
    // INIT hands back the new object itself, not a success flag.
    return rt::Value(this);
}

// Matches the memo series to the business type now chosen in the list, not to the stored setting.
// It can therefore serve both POSTINIT, after the load, and LISTBOXSELECT, when the user picks
// another type. It changes only what is visible: the series fields stay in kFirst whether shown or
// hidden.
void CSYSCONSTDEFAULTTAB::show_series() {
    // Compares the value behind the list entry, "P", and not the text "Pensioners Shop". With
    // nothing chosen the value is empty and the series are hidden.
    const bool pensioners =
        rt::string_or_empty(value_of(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBUSINESSTYPE()))) == "P";
    // Group box, captions and fields are all in the list, so the whole block appears or disappears
    // as one.
    for (const rt::Symbol& m : DQ::kSeries) {
        rt::Value c = ctl(m);
        // A name that resolves to no control is passed over, so one missing entry doesn't stop the
        // rest.
        if (c.is_object()) rt::send(c, pensioners ? gui::msg::SHOW() : gui::msg::HIDE());
    }
}

// Fills the page in an order that matters: first the business types, then the stored texts, then
// the doctor list and its selection, then the visibility that depends on the loaded type, and the
// remaining settings at the end.
rt::Value CSYSCONSTDEFAULTTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // Each entry joins the text shown with the letter kept as its value. Those letters are what
    // show_series and PBSETDEFAULT test, so a new type has to be added in all of these places.
    rt::Array types{choice("Chemist Shop", rt::Value("C")), choice("General Shop", rt::Value("G"))};
    // Without the PENSION switch the third type is not offered, so the user can't pick "P" and
    // bring up the memo series.
    if (dq_qx(names::QXCONSTCLASS::Msg::PENSION())) types.add(choice("Pensioners Shop", rt::Value("P")));
    // Must come before the first load: that load sets the business type, and a drop-down list can
    // select only an entry it already has.
    fill_list(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBUSINESSTYPE()), types);
    // The rows are fetched once and used three times: by both loads and by the search for the
    // doctor's code.
    rt::Array rows = qx_group_rows(DEFAULTQXTABARRAY, true);
    // Sets the business type and the doctor's code among others, so show_series can rely on the
    // type from here on.
    load(rows, DQ::kFirstSettings);
    // The variable has the same name as the namespace. That does no harm, because a name in front
    // of :: is looked up only among namespaces, types and templates.
    rt::Value names = ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTNAME());
    // The doctor list is filled only if the company has a doctors' file; the two event handlers
    // below make the same test before they search it.
    if (company_file(core::CompanyFile::dbf(names::tables_qx_masters::cls::C_DOCTOR()))) {
        // Each entry shows the doctor's name and carries the code as its value, so the list can
        // later be set by code.
        fill_from_table(names, ::names::tables_qx_masters::cls::C_DOCTOR(), ::names::C_DOCTOR::Fld::DTNAME(),
                        ::names::C_DOCTOR::Fld::DTCD());
        // The list of names is not in kFirst or kLast, as only the code is stored. Its selection
        // is therefore worked out here from the row of the code.
        rt::Value doctor = find_row(rows, "STDDTCD");
        // With no such row the list is left without a selection.
        if (!doctor.is_nil()) set_value(names, rt::Value(row_text(doctor)));
    } else {
        // Without the file there is nothing to choose from, so the list is greyed. The code field
        // stays open, and EDITFOCUSCHANGE then accepts what is typed without looking it up.
        enable(names, false);
    }
    // Needs the business type loaded above; called any earlier, it would find the list empty and
    // hide the series for a pensioners' shop too.
    show_series();
    // Read once before the loop, so all six controls follow the same answer.
    const bool sql = dq_qx(names::QXCONSTCLASS::Msg::LINKSQLDATA());
    for (const rt::Symbol& m : DQ::kSqlLink) {
        rt::Value c = ctl(m);
        // Sends SHOW or HIDE outright and does not toggle, so the result doesn't depend on how the
        // controls stood before.
        if (c.is_object()) rt::send(c, sql ? gui::msg::SHOW() : gui::msg::HIDE());
    }
    // Works on the rows read at the start, and also fills the controls just hidden, so their
    // values are kept while they can't be seen.
    load(rows, DQ::kLastSettings);
    return rt::Value(true);
}

// Checks a field when the user leaves it. A required prompt left blank pulls the focus back and
// returns false; a doctor's code is looked up and the list of names is brought into line with it.
// Anything else passes with true.
rt::Value CSYSCONSTDEFAULTTAB::EDITFOCUSCHANGE(gui::EVENT* e) {
    gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    // The cast gives a null pointer for an event of another kind, which the next line lets
    // through.
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The event comes both on entering and on leaving a field; only leaving is checked, so a blank
    // field can be entered and filled.
    if (!f || f->gotfocus) return rt::Value(true);
    // The field that was left can match one entry at most, and the first match decides the result.
    for (const rt::Symbol& m : DQ::kRequired)
        if (is(f->control, m)) {
            // Blanks are trimmed first because the defaults are padded: a prompt of ten blanks
            // counts as empty.
            if (rt::alltrim(rt::string_or_empty(value_of(f->control))).empty()) {
                // Returns the user to the blank field before the false result is given, so the
                // prompt can't be left by tabbing on.
                rt::send(f->control, gui::msg::SETFOCUS());
                return rt::Value(false);
            }
            // A required prompt is never the doctor's code, so the check below need not be
            // reached.
            return rt::Value(true);
        }
    // Only a typed code is looked up here; a choice in the list of names goes through
    // LISTBOXSELECT instead.
    if (is(f->control, names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTCD()) &&
        company_file(core::CompanyFile::dbf(names::tables_qx_masters::cls::C_DOCTOR()))) {
        rt::Value names = ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTNAME());
        const std::string code = rt::string_or_empty(value_of(f->control));
        // No standard doctor is a valid setting, so a blank code is accepted without a message and
        // just clears the name.
        if (rt::alltrim(code).empty()) {
            set_value(names, rt::Value(""));
        } else {
            bool found = false;
            // Only found matters here. The code returned is dropped, since the user has already
            // typed it.
            dq_doctor(names::C_DOCTOR::Tag::DT_CD(), code, &found);
            if (found) {
                // Sets the list by code, which works because fill_from_table gave each entry its
                // code as the value.
                set_value(names, rt::Value(code));
            } else {
                // An unknown code is reported and then removed from both controls, so code and
                // name can't disagree. Unlike a blank required prompt it doesn't hold the user:
                // the method goes on to return true.
                util::ui().error_box(GOMAINWINDOW, "Doctor Code Doesn't Exist");
                set_value(f->control, rt::Value(""));
                set_value(names, rt::Value(""));
            }
        }
    }
    return rt::Value(true);
}

// The way back from EDITFOCUSCHANGE: choosing a doctor's name fills in the code, and choosing a
// business type changes which fields are visible. The base class handles the event first.
rt::Value CSYSCONSTDEFAULTTAB::LISTBOXSELECT(gui::EVENT* e) {
    gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // An event that is not from a control can't name a list, so there is nothing more to do.
    if (!ce) return rt::Value();
    if (is(ce->control, names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTNAME()) &&
        company_file(core::CompanyFile::dbf(names::tables_qx_masters::cls::C_DOCTOR()))) {
        // Takes the text shown, which is the name, and not the value, because the search below
        // runs in the name order DT_NM. The name is put in upper case for that search.
        const std::string name = rt::string_or_empty(rt::access(ce->control, gui::msg::TEXTVALUE()));
        // Required by the call but not read afterwards: dq_doctor returns an empty code when no
        // name matches, and that clears the code field.
        bool found = false;
        set_value(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMSTDDTCD()),
                  rt::Value(dq_doctor(names::C_DOCTOR::Tag::DT_NM(), rt::upper(name), &found)));
    } else if (is(ce->control, names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBUSINESSTYPE())) {
        // Only the visibility follows the new type. The prompts stay as they are until the user
        // presses the default button.
        show_series();
    }
    return rt::Value();
}

// Overwrites the prompts with the standard ones for the chosen type. It changes only the controls;
// the settings are not touched until SCSAVETAB saves them.
rt::Value CSYSCONSTDEFAULTTAB::PBSETDEFAULT() {
    const std::string type =
        rt::string_or_empty(value_of(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMBUSINESSTYPE())));
    // Turns the letter into a column number of kDefaults, 0 to 2, with -1 for no type or one that
    // isn't known.
    const int which = type == "C" ? 0 : type == "G" ? 1 : type == "P" ? 2 : -1;
    // Without a known type there is no column to read, so all controls keep what they have.
    if (which < 0) return rt::Value(this);
    for (const DQ::Default& d : DQ::kDefaults) {
        // With type "G" the patient's prompt, for example, takes "Customer", while "C" and "P"
        // both give "Patient".
        const char* v = which == 0 ? d.chemist : which == 1 ? d.general : d.pensioners;
        // Only nullptr is skipped. An empty text goes on and clears its control.
        if (!v) continue;
        rt::Value c = ctl(d.member);
        // The number case must be tested first, since the other branch would treat -1 like 0 and
        // set the text "0". For a text with width 10, "Patient" has seven letters and gets three
        // blanks.
        if (d.width < 0)
            set_value(c, rt::Value(static_cast<int64_t>(rt::val(v).number_value())));
        else
            set_value(c, rt::Value(d.width > 0 ? rt::padr(v, d.width) : std::string(v)));
    }
    return rt::Value(this);
}

// Copies the links to the previous years, saves both groups of bindings, sets the product-code
// block in the system settings and finally reads the group again. The block comes after the saves
// so that the default put in for an empty one is what GOSYSCONST ends up with.
rt::Value CSYSCONSTDEFAULTTAB::SCSAVETAB() {
    // Each of the ten links is read from the global settings and assigned to its partner in
    // GOSYSCONST. With no such object the copy is left out, but the page's own settings are still
    // saved.
    if (GOSYSCONST.is_object())
        for (auto [global, system] : DQ::kYears) rt::assign(GOSYSCONST, system(), setting(global()));
    // Both parts have to be saved, as each covers only its own controls of the one group.
    save(DQ::kFirstSettings);
    save(DQ::kLastSettings);
    if (GOSYSCONST.is_object()) {
        // Trimmed so that a field holding only blanks counts as empty and gets the default block.
        std::string block = rt::alltrim(
            rt::string_or_empty(value_of(ctl(names::settings_pages::CSYSCONSTDEFAULTTAB::Ctl::ODCMPDCDGENBLK()))));
        // The default goes to GOSYSCONST alone; the control is not filled in, so the page goes on
        // showing an empty field. The default block sets PDCODELEN to 6 and makes the prefix from
        // the first character of the product's type and the first two that OnlyAlpha gives for its
        // name.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::PDCDGENBLK(),
                   rt::Value(block.empty() ? std::string(DQ::kDefaultBlock) : block));
    }
    // Called for its effect, as the rows it returns are not used. It has to follow the saves, or
    // it would read the group as it was before them.
    qx_group_rows(DEFAULTQXTABARRAY, true);
    return rt::Value(true);
}

// Gives the runtime's description of this window class, with DIALOGWINDOW as its parent.
const rt::Class& CSYSCONSTDEFAULTTAB::static_class() {
    using W = CSYSCONSTDEFAULTTAB;
    // A local static is built on the first call and shared by later ones. Asking for the parent's
    // class inside the expression makes sure that the parent exists before this class is built on
    // it.
    static const rt::Class& c =
        ui::window_class<W>("CSYSCONSTDEFAULTTAB", gui::DIALOGWINDOW::static_class(), DQ::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
