#include "settings/pages/accountpage.h"

#include <algorithm>

#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/appfolder.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/serverhelp.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/pages/accountpage.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/names.msg.h"
#include "settings/rezu.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace VIZOROZAVIZORUZ_decl {
using gui::ControlKind;
constexpr const char* kHelp = "System Parameters-Accounts";
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCINTRATE", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {40, 7, 27, 12}, 0, "", kHelp},
    {101, "ODCSDATE", &uic::TBDATESLE, ControlKind::Edit, "", {158, 7, 53, 12}, 0, "", kHelp},
    {102, "ODCMREBATEAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 28, 30, 13}, gui::ES_UPPERCASE, ""},
    {103,
     "ODCMREBATEACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {94, 28, 112, 72},
     gui::CBS_DROPDOWNLIST,
     ""},
    {104, "ODCMINTRAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 42, 30, 13}, gui::ES_UPPERCASE, ""},
    {105, "ODCMINTRACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {94, 42, 112, 72}, gui::CBS_DROPDOWNLIST, ""},
    {106, "ODCMEDUCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 56, 30, 12}, gui::ES_UPPERCASE, ""},
    {107, "ODCMEDUCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {94, 56, 112, 72}, gui::CBS_DROPDOWNLIST, ""},
    {108, "ODCMHECAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 69, 30, 13}, gui::ES_UPPERCASE, ""},
    {109, "ODCMHECACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {94, 69, 112, 72}, gui::CBS_DROPDOWNLIST, ""},
    {110,
     "ODCDIRECTADDMODE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Direct Add Mode",
     {213, 0, 80, 11},
     0,
     "Direct Add Mode"},
    {111,
     "ODCMENABLEMAIL",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Enable E-Mail\\SMS Options",
     {212, 11, 119, 12},
     0,
     "Enable E-Mail\\SMS Options"},
    {112,
     "ODCMSHOWMAILWIN",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Mail Confirm. Window",
     {213, 22, 120, 10},
     0,
     "Show Mail Confirm. Window"},
    {113, "ODCMGPCDWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {271, 51, 20, 11}, 0, ""},
    {114, "ODCMPDCDWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {271, 63, 20, 11}, 0, ""},
    {115, "ODCMPARTYNAMEWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {271, 75, 20, 11}, 0, ""},
    {116, "ODCMTXCDWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {339, 51, 20, 11}, 0, ""},
    {117, "ODCMBHNOWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {339, 64, 20, 11}, 0, ""},
    {118,
     "ODCPURCHSNO",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {92, 94, 94, 40},
     gui::CBS_DROPDOWNLIST,
     "",
     kHelp},
    {119,
     "ODCSALESNO",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {92, 107, 94, 41},
     gui::CBS_DROPDOWNLIST,
     "",
     kHelp},
    {120, "ODCEXPSNO", &guic::COMBOBOX, ControlKind::ComboBox, "", {92, 121, 94, 41}, gui::CBS_DROPDOWNLIST, "", kHelp},
    {121, "ODCCOMMODITY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {265, 92, 94, 13}, 0, ""},
    {122,
     "ODCCLSTKSNO",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {265, 105, 95, 42},
     gui::CBS_DROPDOWNLIST,
     "",
     kHelp},
    {123,
     "ODCOPSTKSNO",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {265, 119, 95, 41},
     gui::CBS_DROPDOWNLIST,
     "",
     kHelp},
    {124,
     "ODCMLASTYEARCONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {138, 139, 100, 31},
     gui::CBS_DROPDOWNLIST,
     ""},
    {125,
     "ODCMSECLASTYEARCONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {138, 153, 100, 31},
     gui::CBS_DROPDOWNLIST,
     ""},
    {126,
     "ODCMTHILASTYEARCONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {138, 168, 100, 30},
     gui::CBS_DROPDOWNLIST,
     ""},
    {127,
     "ODCMFOULASTYEARCONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {138, 182, 100, 30},
     gui::CBS_DROPDOWNLIST,
     ""},
    {128,
     "ODCMFIVLASTYEARCONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {138, 196, 100, 31},
     gui::CBS_DROPDOWNLIST,
     ""},
    {129, "ODCCASH", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {309, 139, 55, 13}, 0, "", kHelp},
    {130,
     "ODCSUSOB",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "Diff. in Opening Bal.A/c Code",
     {309, 153, 55, 13},
     0,
     "",
     kHelp},
    {131, "ODCLOCKDATE", &uic::TBDATESLE, ControlKind::Edit, "", {272, 169, 44, 13}, 0, "", kHelp},
    {132, "ODCLOCKDAYS", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {340, 169, 24, 13}, 0, "", kHelp},
    {133,
     "ODCPRINTVNO",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Voucher Seq. No. in Books",
     {3, 212, 135, 12},
     0,
     "Print Voucher Seq. No. in Books",
     kHelp},
    {134,
     "ODCWITHCODES",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "With Codes",
     {140, 218, 58, 8},
     0,
     "With Codes",
     kHelp},
    {135,
     "ODCMSHOWCASHBOOK",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Cash Book",
     {198, 218, 78, 8},
     0,
     "Show Cash Book"},
    {136,
     "ODCMSETRESOLUTION",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Set According To Resolution",
     {240, 197, 124, 9},
     0,
     "Set According To Resolution"},
    {137, "ODCMOMBRELFLAG", &guic::CHECKBOX, ControlKind::CheckBox, "Vendalo", {240, 207, 76, 9}, 0, "Vendalo"},
    {138,
     "ODCMSHOWOPBALDIFF",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Op. Bal Diff.",
     {276, 217, 88, 10},
     0,
     "Show Op. Bal Diff."},
    {139,
     "ODCUSERCODEASMACHINEID",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use User Code As Machine Id",
     {3, 226, 129, 10},
     0,
     "Use User Code As Machine Id",
     kHelp},
    {140, "ODCMVATSCHNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {192, 226, 45, 12}, 0, ""},
    {141,
     "ODCMVATSCHSRNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "Print Voucher Seq. No. in Books",
     {302, 226, 48, 12},
     0,
     ""},
    {142, "ODCMTAXRATE1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {68, 240, 41, 12}, 0, ""},
    {143, "ODCMTAXRATE4", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {180, 240, 51, 12}, 0, ""},
    {144, "ODCMTAXRATE12", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {302, 240, 48, 12}, 0, ""},
    {145,
     "ODCGROUPBOX2",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Default Width",
     {213, 42, 150, 47},
     0,
     "Default Width"},
    {146,
     "ODCGROUPBOX1",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c ",
     {3, 20, 207, 64},
     0,
     "Define Posting A/c "},
    {147,
     "ODCGROUPACCOUNT",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Accounting System Constants",
     {5, 86, 358, 51},
     0,
     "Accounting System Constants",
     kHelp},
    {148, "ODCSOUND", &guic::RADIOBUTTONGROUP, ControlKind::GroupBox, "", {336, 0, 28, 23}, gui::WS_GROUP, "", kHelp},
    {149, "OCCSOUNDOFF", &guic::RADIOBUTTON, ControlKind::RadioButton, "OFF", {336, 3, 28, 8}, 0, "OFF", kHelp},
    {150, "OCCSOUNDON", &guic::RADIOBUTTON, ControlKind::RadioButton, "ON", {336, 11, 28, 9}, 0, "ON", kHelp},
    {151, "ODCMSG_TIME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {346, 241, 18, 12}, 0, "", kHelp},
    {152, "ODCHELPFILE", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {353, 229, 13, 12}, 0, "", kHelp},
    {153,
     "ODCCHECKSD",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use Security",
     {356, 229, 9, 11},
     0,
     "Use Security",
     kHelp},
    {154,
     "ODCTXTMSG_TIME",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Waiting Time for Message",
     {352, 247, 12, 11},
     0,
     "Waiting Time for Message",
     kHelp},
    {155,
     "ODCTXTHELPFILE",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Help file name for user help file",
     {351, 226, 15, 12},
     0,
     "Help file name for user help file",
     kHelp},
    {156, "ODCTXTINTRATE", &guic::FIXEDTEXT, ControlKind::Text, "Int Rate", {4, 8, 36, 10}, 0, "Int Rate", kHelp},
    {157,
     "ODCTXTSDATE",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Start Date of The Year",
     {67, 8, 89, 10},
     0,
     "Start Date of The Year",
     kHelp},
    {158, "ODCTXTSOUND", &guic::FIXEDTEXT, ControlKind::Text, "Sound", {296, 0, 32, 11}, 0, "Sound", kHelp},
    {159, "ODCTXTINTRAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest:", {10, 43, 33, 12}, 0, "Interest:"},
    {160, "ODCTXTREBATEAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Rebate:", {10, 29, 34, 10}, 0, "Rebate:"},
    {161, "ODCMFIVLASTYEARCOIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 196, 33, 14}, 0, ""},
    {162, "ODCMSFIVLASTYEARCO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {97, 196, 6, 14}, 0, ""},
    {163,
     "ODCTXTFIVLASTYEARCOIS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "5 th Last Year Data Dir",
     {4, 198, 90, 10},
     0,
     "5 th Last Year Data Dir"},
    {164, "ODCMFOULASTYEARCOIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 182, 33, 13}, 0, ""},
    {165, "ODCMSFOULASTYEARCO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {97, 181, 6, 14}, 0, ""},
    {166,
     "ODCTXTFOULASTYEARCOIS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "4 th Last Year Data Dir",
     {4, 182, 90, 11},
     0,
     "4 th Last Year Data Dir"},
    {167, "ODCMTHILASTYEARCOIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 168, 33, 13}, 0, ""},
    {168, "ODCMSTHILASTYEARCO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {97, 167, 6, 13}, 0, ""},
    {169,
     "ODCTXTTHILASTYEARCOIS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "3 rd Last Year Data Dir",
     {4, 168, 92, 11},
     0,
     "3 rd Last Year Data Dir"},
    {170, "ODCMSECLASTYEARCOIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 153, 33, 14}, 0, ""},
    {171, "ODCMSSECLASTYEARCO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {97, 152, 6, 14}, 0, ""},
    {172,
     "ODCTXTSECLASTYEARCOIS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "2 nd Last Year Data Dir",
     {4, 153, 92, 11},
     0,
     "2 nd Last Year Data Dir"},
    {173, "ODCMLASTYEARCOIS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 139, 33, 14}, 0, ""},
    {174, "ODCMSLASTYEARCO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {97, 139, 6, 13}, 0, ""},
    {175,
     "ODCTXTLASTYEARCOIS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Last Year Data Dir",
     {4, 140, 72, 10},
     0,
     "Last Year Data Dir"},
    {176, "ODCTXTSCHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Schedule No.", {138, 227, 51, 11}, 0, "Schedule No."},
    {177,
     "ODCTXTSCHNO1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Schedule SrNo.",
     {239, 227, 59, 10},
     0,
     "Schedule SrNo."},
    {178, "ODCTXTINTRAC1", &uic::TBFIXEDTEXT, ControlKind::Text, "Edu. Cess:", {10, 56, 44, 12}, 0, "Edu. Cess:"},
    {179, "ODCTXTINTRAC2", &uic::TBFIXEDTEXT, ControlKind::Text, "H.Edu. Cess:", {10, 70, 52, 12}, 0, "H.Edu. Cess:"},
    {180,
     "ODCTXTSCHNO2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Tax Rate For 1%",
     {3, 240, 64, 14},
     0,
     "Tax Rate For 1%"},
    {181,
     "ODCTXTSCHNO3",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Tax Rate For 4%",
     {112, 240, 66, 14},
     0,
     "Tax Rate For 4%"},
    {182,
     "ODCTXTSCHNO4",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Tax Rate For 12.5%",
     {239, 240, 53, 17},
     0,
     "Tax Rate For 12.5%"},
    {183,
     "ODCTXTGROUPCODEWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Group Code",
     {216, 50, 47, 12},
     0,
     "Group Code"},
    {184, "ODCTXTTAXCODEWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Code", {295, 51, 38, 12}, 0, "Tax Code"},
    {185,
     "ODCTXTTAXCODEWIDTH1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Product Code",
     {216, 63, 55, 12},
     0,
     "Product Code"},
    {186,
     "ODCTXTTAXCODEWIDTH2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Party Name",
     {216, 76, 48, 12},
     0,
     "Party Name"},
    {187, "ODCTXTBATCHNOWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Batch No", {295, 64, 38, 12}, 0, "Batch No"},
    {188,
     "ODCTXTOPSTKSNO",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Op.Stock Schedule",
     {188, 120, 75, 12},
     0,
     "Op.Stock Schedule",
     kHelp},
    {189,
     "ODCTXTCLSTKSNO",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Cl.Stock Schedule",
     {188, 107, 72, 12},
     0,
     "Cl.Stock Schedule",
     kHelp},
    {190, "ODCTXTCOMMODITY", &uic::TBFIXEDTEXT, ControlKind::Text, "Commodity", {188, 94, 43, 11}, 0, "Commodity"},
    {191,
     "ODCTXTCLSTKSNO3",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Expen.Schedule",
     {9, 121, 73, 13},
     0,
     "Expen.Schedule",
     kHelp},
    {192,
     "ODCTXTCLSTKSNO2",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Sales Schedule",
     {8, 108, 73, 12},
     0,
     "Sales Schedule",
     kHelp},
    {193,
     "ODCTXTCLSTKSNO1",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Purchase Schedule",
     {8, 94, 82, 12},
     0,
     "Purchase Schedule",
     kHelp},
    {194, "ODCTXTLOCKDAYS", &guic::FIXEDTEXT, ControlKind::Text, "Days", {316, 169, 22, 13}, 0, "Days", kHelp},
    {195, "ODCTXTLOCKDATE", &guic::FIXEDTEXT, ControlKind::Text, "Lock Dt.", {238, 169, 34, 13}, 0, "Lock Dt.", kHelp},
    {196,
     "ODCTXTSUSOB",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Diff.in Op. Bal.A/c",
     {238, 154, 70, 12},
     0,
     "Diff.in Op. Bal.A/c",
     kHelp},
    {197,
     "ODCTXTCASH",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Cash in Hand A/c",
     {238, 141, 68, 12},
     0,
     "Cash in Hand A/c",
     kHelp},
    {198, "ODCMMAILURADD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "Mailuradd", {308, 206, 20, 9}, 0, ""},
    {199,
     "ODCMMAILURPASS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "MAILURPASS",
     {320, 206, 20, 9},
     gui::ES_PASSWORD,
     ""},
    {200, "ODCMMAILSERVER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "MAILSERVER", {328, 206, 20, 9}, 0, ""},
    {201,
     "ODCMSHOWREMIND",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Remainder",
     {216, 32, 80, 10},
     0,
     "Show Remainder"},
    {202,
     "ODCMEDITACOPBAL",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Edit Op Bal",
     {300, 32, 56, 10},
     0,
     "Edit Op Bal"},
    {203,
     "ODCTXTMAILATTACH",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Mail Attachment",
     {240, 184, 68, 12},
     0,
     "Mail Attachment",
     kHelp},
    {204,
     "ODCMMAILATTACHMENT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {312, 184, 52, 30},
     gui::CBS_DROPDOWNLIST,
     ""},
};
constexpr ui::WindowDecl kWindow{"VizOrozaVIZOruz", {0, 0, 367, 260}, "",           {"MS Shell Dlg", 8},
                                 kControls,         nullptr,          gui::WS_CHILD};

// How a row's value text comes into a control and how the control's value
// goes back into its setting.
enum class Kind { Sound, Whole, Text, Decimal, Date, Logical, Schedule, Width };
struct Pair {
    rt::NameConstant member;
    const char* row;
    rt::NameConstant setting;
    Kind kind;
    int schedule_default = 0;          // a schedule's fixed default
    int64_t VIZOROZAVIZORUZ::*remembered = nullptr;  // a width's remembered field
    rt::NameConstant list = nullptr;   // a last-year serial's list
};
constexpr Pair kPairs[] = {
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSOUND, "SOUND", &names::GLOBALCONSTCLASS::Msg::SOUND,
     Kind::Sound},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSG_TIME, "MSG_TIME", &names::GLOBALCONSTCLASS::Msg::MSG_TIME,
     Kind::Whole},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCHELPFILE, "HELPFILE", &names::GLOBALCONSTCLASS::Msg::HELPFILE,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCINTRATE, "_INTRATE", &names::GLOBALCONSTCLASS::Msg::INTRATE,
     Kind::Decimal},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSDATE, "SDATE", &names::GLOBALCONSTCLASS::Msg::SDATE, Kind::Date},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCASH, "CASH", &names::GLOBALCONSTCLASS::Msg::CASH, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSUSOB, "SUSOB", &names::GLOBALCONSTCLASS::Msg::SUSOB, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCLSTKSNO, "CLSTKSNO", &names::GLOBALCONSTCLASS::Msg::CLSTKSNO,
     Kind::Schedule, 15},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCOPSTKSNO, "OPSTKSNO", &names::GLOBALCONSTCLASS::Msg::OPSTKSNO,
     Kind::Schedule, 14},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCPURCHSNO, "PURCHSNO", &names::GLOBALCONSTCLASS::Msg::PURCHSNO,
     Kind::Schedule, 12},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSALESNO, "SALESNO", &names::GLOBALCONSTCLASS::Msg::SALESNO,
     Kind::Schedule, 13},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCEXPSNO, "EXPSNO", &names::GLOBALCONSTCLASS::Msg::EXPSNO,
     Kind::Schedule, 16},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCLOCKDATE, "LOCKDATE", &names::GLOBALCONSTCLASS::Msg::LOCKDATE,
     Kind::Date},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCLOCKDAYS, "LOCKDAYS", &names::GLOBALCONSTCLASS::Msg::LOCKDAYS,
     Kind::Whole},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCPRINTVNO, "_PRINTVNO", &names::GLOBALCONSTCLASS::Msg::PRINTVNO,
     Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCHECKSD, "CHECKSD", &names::GLOBALCONSTCLASS::Msg::CHECKSD,
     Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCWITHCODES, "WITHCODES", &names::GLOBALCONSTCLASS::Msg::WITHCODES,
     Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCUSERCODEASMACHINEID, "UIDASMACHID",
     &names::GLOBALCONSTCLASS::Msg::USERCODEASMACHINEID, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCOMMODITY, "_COMMODITY", &names::GLOBALCONSTCLASS::Msg::COMMODITY,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMREBATEAC, "REBATEAC", &names::GLOBALCONSTCLASS::Msg::REBATEAC,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMINTRAC, "INTRAC", &names::GLOBALCONSTCLASS::Msg::INTRAC,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMEDUCAC, "EDUCESSAC", &names::GLOBALCONSTCLASS::Msg::EDUCESSAC,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMHECAC, "HEDUCESSAC", &names::GLOBALCONSTCLASS::Msg::HEDUCESSAC,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCDIRECTADDMODE, "DIRECTADDMODE",
     &names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMLASTYEARCOIS, "LASTYEARCOIS",
     &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS, Kind::Text, 0, nullptr,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMLASTYEARCONAME},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSECLASTYEARCOIS, "LAST2YEARCOIS",
     &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS, Kind::Text, 0, nullptr,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSECLASTYEARCONAME},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTHILASTYEARCOIS, "LAST3YEARCOIS",
     &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, Kind::Text, 0, nullptr,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTHILASTYEARCONAME},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFOULASTYEARCOIS, "LAST4YEARCOIS",
     &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS, Kind::Text, 0, nullptr,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFOULASTYEARCONAME},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFIVLASTYEARCOIS, "LAST5YEARCOIS",
     &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, Kind::Text, 0, nullptr,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFIVLASTYEARCONAME},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSLASTYEARCO, "SLASTYEARCO",
     &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSSECLASTYEARCO, "SSECLASTYEARCO",
     &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSTHILASTYEARCO, "STHILASTYEARCO",
     &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFOULASTYEARCO, "SFOULASTYEARCO",
     &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFIVLASTYEARCO, "SFIVLASTYEARCO",
     &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSHOWCASHBOOK, "SHOWCASHBOOK",
     &names::GLOBALCONSTCLASS::Msg::SHOWCASHBOOK, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMVATSCHNAME, "_VATSCHNAME",
     &names::GLOBALCONSTCLASS::Msg::VATSCHNAME, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMVATSCHSRNO, "_VATSCHSRNO",
     &names::GLOBALCONSTCLASS::Msg::VATSCHSRNO, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE1, "TXRATE1", &names::GLOBALCONSTCLASS::Msg::TAXRATE1,
     Kind::Decimal},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE4, "TXRATE4", &names::GLOBALCONSTCLASS::Msg::TAXRATE4,
     Kind::Decimal},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE12, "TXRATE12", &names::GLOBALCONSTCLASS::Msg::TAXRATE12,
     Kind::Decimal},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMENABLEMAIL, "ENABLEMAIL",
     &names::GLOBALCONSTCLASS::Msg::ENABLEMAIL, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSHOWMAILWIN, "SHOWMAILWIN",
     &names::GLOBALCONSTCLASS::Msg::SHOWMAILWIN, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSHOWREMIND, "SHOWREMIND",
     &names::GLOBALCONSTCLASS::Msg::SHOWREMIND, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMEDITACOPBAL, "EDITACOPBAL",
     &names::GLOBALCONSTCLASS::Msg::EDITACOPBAL, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMGPCDWIDTH, "GPCDWIDTH", &names::GLOBALCONSTCLASS::Msg::GPCDWIDTH,
     Kind::Width, 0, &VIZOROZAVIZORUZ::PGPCDWIDTH},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPDCDWIDTH, "PDCDWIDTH", &names::GLOBALCONSTCLASS::Msg::PDCDWIDTH,
     Kind::Width, 0, &VIZOROZAVIZORUZ::PPDCDWIDTH},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTXCDWIDTH, "ACTXCDDWIDTH",
     &names::GLOBALCONSTCLASS::Msg::TXCDWIDTH, Kind::Width, 0, &VIZOROZAVIZORUZ::PTXCDWIDTH},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPARTYNAMEWIDTH, "PARTYNMWIDTH",
     &names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH, Kind::Width, 0, &VIZOROZAVIZORUZ::PPARTYNAMEWIDTH},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMBHNOWIDTH, "BHNOWIDTH", &names::GLOBALCONSTCLASS::Msg::BHNOWIDTH,
     Kind::Width, 0, &VIZOROZAVIZORUZ::PBHNOWIDTH},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSETRESOLUTION, "LSETRESOLUTION",
     &names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMOMBRELFLAG, "OMBRELFLAG",
     &names::GLOBALCONSTCLASS::Msg::OMBRELFLAG, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSHOWOPBALDIFF, "SHOWOPBALDIFF",
     &names::GLOBALCONSTCLASS::Msg::SHOWOPBALDIFF, Kind::Logical},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILURADD, "MAILURADD", &names::GLOBALCONSTCLASS::Msg::MAILURADD,
     Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILURPASS, "MAILURPASS",
     &names::GLOBALCONSTCLASS::Msg::MAILURPASS, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILSERVER, "MAILSERVER",
     &names::GLOBALCONSTCLASS::Msg::MAILSERVER, Kind::Text},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILATTACHMENT, "MAILATTACHMENT",
     &names::GLOBALCONSTCLASS::Msg::MAILATTACHMENT, Kind::Text},
};

// The four posting accounts: code edit, name list, setting.
struct Account {
    rt::NameConstant code;
    rt::NameConstant list;
    rt::NameConstant setting;
};
constexpr Account kAccounts[] = {
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMREBATEAC,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMREBATEACNAME, &names::GLOBALCONSTCLASS::Msg::REBATEAC},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMINTRAC,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMINTRACNAME, &names::GLOBALCONSTCLASS::Msg::INTRAC},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMEDUCAC,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMEDUCACNAME, &names::GLOBALCONSTCLASS::Msg::EDUCESSAC},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMHECAC,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMHECACNAME, &names::GLOBALCONSTCLASS::Msg::HEDUCESSAC}};
// The five last-year levels: list, serial edit, year edit, serial and year settings.
struct Level {
    rt::NameConstant list;
    rt::NameConstant serial;
    rt::NameConstant year;
    rt::NameConstant serial_setting;
    rt::NameConstant year_setting;
};
constexpr Level kLevels[] = {
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMLASTYEARCONAME,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMLASTYEARCOIS,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSLASTYEARCO, &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS,
     &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSECLASTYEARCONAME,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSECLASTYEARCOIS,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSSECLASTYEARCO, &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS,
     &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTHILASTYEARCONAME,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTHILASTYEARCOIS,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSTHILASTYEARCO, &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS,
     &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFOULASTYEARCONAME,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFOULASTYEARCOIS,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFOULASTYEARCO, &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS,
     &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO},
    {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFIVLASTYEARCONAME,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFIVLASTYEARCOIS,
     &names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFIVLASTYEARCO, &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS,
     &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO},
};
// The width edits: name, lowest, highest.
struct Width {
    rt::NameConstant name;
    int64_t low, high;
};
constexpr Width kWidths[] = {{&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMGPCDWIDTH, 5, 7},
                             {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPDCDWIDTH, 5, 12},
                             {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTXCDWIDTH, 5, 7},
                             {&names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPARTYNAMEWIDTH, 30, 40}};
}  // namespace VIZOROZAVIZORUZ_decl

namespace {
namespace A = VIZOROZAVIZORUZ_decl;

bool is_control(const rt::Value& ev_control, const rt::Value& c) {
    return c.is_object() && ev_control.is_object() && ev_control.object_value() == c.object_value();
}

int64_t whole_of(const rt::Value& v) {
    if (v.is_number()) return static_cast<int64_t>(v.number_value());
    return static_cast<int64_t>(rt::val(rt::string_or_empty(v)).number_value());
}

double number_of(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}

// Fills a list with the rows of a table: entry text and value from two fields.
void fill_from_table(const rt::Value& list, rt::Symbol table, rt::Symbol text_field, rt::Symbol value_field) {
    rt::Ref<rt::Object> t = rt::try_create(table);
    if (!t) return;
    rt::Value tv(t.get());
    rt::Array entries;
    if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
        for (rt::send(tv, dbf::msg::GOTOP()); !rt::is_true(rt::access(tv, dbf::msg::EOF_()));
             rt::send(tv, dbf::msg::SKIP())) {
            rt::Value text = rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(text_field)});
            rt::Value value = rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(value_field)});
            entries.add(rt::Value(rt::Array{rt::Value(rt::rtrim(rt::string_or_empty(text))), value}));
        }
    }
    rt::send(tv, dbf::msg::CLOSE());
    // The lists keep their entries sorted by text.
    std::stable_sort(entries.items().begin(), entries.items().end(), [](const rt::Value& x, const rt::Value& y) {
        return rt::string_or_empty(x.array_value().get(1)) < rt::string_or_empty(y.array_value().get(1));
    });
    if (list.is_object()) rt::send(list, gui::msg::FILLUSING(), {rt::Value(entries)});
}

std::string company_file(const core::CompanyFile& file) {
    rt::Value app = setting(names::GLOBALCONSTCLASS::Msg::APPID());
    rt::Value dir = app.is_object() ? rt::Value(core::executable_dir(app)) : rt::Value();
    return DEFAULTDIR(file, dir);
}

}  // namespace

rt::Value VIZOROZAVIZORUZ::INIT(rt::Args a) {
    begin(A::kWindow, a);
    rt::Value bold = bold_font(), courier = plain_font("Courier New", 8);
    for (const ui::ControlDecl& c : A::kControls) {
        rt::Value ctl = ui::control(*this, rt::Symbol(c.member));
        switch (c.kind) {
            case gui::ControlKind::CheckBox:
            case gui::ControlKind::RadioButton:
            case gui::ControlKind::GroupBox:
            case gui::ControlKind::Text:
                set_font(ctl, bold);
                break;
            default:
                break;
        }
        if (c.kind == gui::ControlKind::Edit && *c.text) set_value(ctl, rt::Value(c.text));
    }
    for (const A::Level& l : A::kLevels) set_font(ctl(l.list()), courier);
    struct Input {
        rt::Symbol member;
        int limit;
        const char* picture;
    };
    static const Input kInputs[] = {
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCINTRATE(), 5, "99.99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSDATE(), 10, "@D"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMREBATEAC(), 0, "XXXXXXX"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMINTRAC(), 0, "XXXXXXX"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMEDUCAC(), 0, "XXXXXXX"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMHECAC(), 0, "XXXXXXX"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMGPCDWIDTH(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPDCDWIDTH(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMPARTYNAMEWIDTH(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTXCDWIDTH(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMBHNOWIDTH(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCASH(), 7, "!!!!!!!"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSUSOB(), 7, "!!!!!!!"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCLOCKDATE(), 10, "@D"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCLOCKDAYS(), 3, "999"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSG_TIME(), 2, "99"},
        {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCHELPFILE(), 30, "@!X"},
    };
    for (const Input& in : kInputs) {
        rt::Value c = ctl(in.member);
        if (in.limit) set_limit(c, in.limit);
        set_picture(c, in.picture);
    }
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCASH()), rt::Value());
    rt::assign(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCDIRECTADDMODE()), dbf::msg::FIELDSPEC(),
               rt::Value(rt::try_create(names::core::cls::LOGICALFS()).get()));
    for (const rt::Symbol& m : {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE1(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE4(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE12()})
        if (rt::Ref<rt::Object> fs = rt::try_create(names::core::cls::NUMERIC6_2()))
            rt::assign(ctl(m), dbf::msg::FIELDSPEC(), rt::Value(fs.get()));
    rt::Value red = gui::make_color(gui::rgb(54, 0, 108));
    rt::assign(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCTXTGROUPCODEWIDTH()), gui::msg::TEXTCOLOR(), red);
    for (const rt::Symbol& m : {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSG_TIME(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCHELPFILE(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCHECKSD(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCTXTMSG_TIME(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCTXTHELPFILE(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFIVLASTYEARCO(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSFOULASTYEARCO(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSTHILASTYEARCO(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSSECLASTYEARCO(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSLASTYEARCO()}) {
        hide(ctl(m));
        enable(ctl(rt::Symbol(m)), false);
    }
    for (const rt::Symbol& m : {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFIVLASTYEARCOIS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMFOULASTYEARCOIS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTHILASTYEARCOIS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSECLASTYEARCOIS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMLASTYEARCOIS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCTXTSOUND()})
        enable(ctl(m), false);
    for (const rt::Symbol& m : {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILURADD(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILURPASS(),
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILSERVER()})
        hide(ctl(m));
    auto pair = [](const rt::Value& b, const char* v) { return rt::Value(rt::Array{b, rt::Value(v)}); };
    rt::send(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSOUND()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{pair(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::OCCSOUNDOFF()), "N"),
                                  pair(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::OCCSOUNDON()), "Y")})});
    rt::Value self(this);
    set_hyperlabel(
        gui::make_hyperlabel(names::settings_pages::cls::VIZOROZAVIZORUZ(), "", "System Parameters-Accounts"));
    // Scaled with the system parameters' dialog, the page keeps its
    // controls in proportion, as the other pages do.
    keep_in_proportion(*this);
    POSTINIT({a[0], a[1]});
    return self;
}

rt::Value VIZOROZAVIZORUZ::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    for (const rt::Symbol& list : {names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCLSTKSNO(),
                                   names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCOPSTKSNO(),
                                   names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCPURCHSNO(),
                                   names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCSALESNO(),
                                   names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCEXPSNO()}) {
        if (os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::SCHEDULE()))))
            fill_from_table(ctl(list), names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Fld::SCNAME(),
                            names::SCHEDULE::Fld::SCISNO());
        else
            enable(ctl(rt::Symbol(list)), false);
    }
    rt::send(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILATTACHMENT()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("CSV"), rt::Value("C")}),
                                  rt::Value(rt::Array{rt::Value("PRN"), rt::Value("P")})})});
    if (os::exists(company_file(core::CompanyFile::dbf(::names::admin::cls::COMPANY())))) {
        // Years that ended before the current one began.
        rt::Value start =
            GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT()) : rt::Value();
        int32_t limit = start.is_date() ? start.date_value() - 1 : 0;
        rt::Value cond(rt::make_block([limit](rt::Args b) {
            rt::Value end = b[0].is_object()
                                ? rt::send(b[0], dbf::msg::FIELDGET(), {rt::Value(names::COMPANY::Fld::COENDDT())})
                                : rt::Value();
            return rt::Value(end.is_date() && end.date_value() != 0 && end.date_value() <= limit);
        }));
        for (const A::Level& l : A::kLevels) FILLUSINGCOMPANY(ctl(l.list()), rt::Value(), rt::Value(true), cond);
    } else {
        for (const A::Level& l : A::kLevels) enable(ctl(l.list()), false);
    }
    set_setting(names::GLOBALCONSTCLASS::Msg::FLAGG(), rt::Value(true));
    set_setting(names::GLOBALCONSTCLASS::Msg::CFLAGG(), rt::Value(true));
    if (GOMAINWINDOW.is_object()) {
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings_pages::msg::INITKNCOMFASTVAR()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::INITKNCOMFASTVAR());
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings_pages::msg::INITQXCOMFASTVAR()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::INITQXCOMFASTVAR());
    }
    rt::Array rows = UPDATEFASTPARAMETERS(FASTTABARRAY(), true);
    for (const A::Pair& p : A::kPairs) {
        rt::Value row = find_row(rows, p.row, std::string_view(p.row) == "CASH");
        if (row.is_nil()) continue;
        rt::Value c = ctl(p.member());
        std::string text = row_text(row);
        switch (p.kind) {
            case A::Kind::Sound:
                set_value(c, rt::Value(rt::alltrim(text) == "ON" ? "Y" : "N"));
                break;
            case A::Kind::Whole:
            case A::Kind::Schedule:
                set_value(c, rt::Value(static_cast<int64_t>(row_number(row))));
                break;
            case A::Kind::Decimal:
                set_value(c, rt::Value(row_number(row)));
                break;
            case A::Kind::Date:
                set_value(c, rt::Value::date(rt::ctod(text)));
                break;
            case A::Kind::Logical:
                set_value(c, rt::Value(text == "T"));
                break;
            case A::Kind::Text:
                set_value(c, rt::Value(text));
                if (p.list) set_value(ctl(p.list()), rt::Value(text));
                break;
            case A::Kind::Width: {
                int64_t w = static_cast<int64_t>(row_number(row));
                set_value(c, rt::Value(w));
                if (p.remembered) this->*p.remembered = w;
                break;
            }
        }
    }
    // Settings the main window's reloads and the object itself hold win.
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE1()),
              setting(names::GLOBALCONSTCLASS::Msg::TAXRATE1()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE4()),
              setting(names::GLOBALCONSTCLASS::Msg::TAXRATE4()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMTAXRATE12()),
              setting(names::GLOBALCONSTCLASS::Msg::TAXRATE12()));
    PBHNOWIDTH = whole_of(setting(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMBHNOWIDTH()), rt::Value(PBHNOWIDTH));
    PGPCDWIDTH = whole_of(setting(names::GLOBALCONSTCLASS::Msg::GPCDWIDTH()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMGPCDWIDTH()), rt::Value(PGPCDWIDTH));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMREBATEAC()),
              setting(names::GLOBALCONSTCLASS::Msg::REBATEAC()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMINTRAC()),
              setting(names::GLOBALCONSTCLASS::Msg::INTRAC()));
    for (const A::Level& l : A::kLevels) {
        rt::Value serial = setting(l.serial_setting());
        set_value(ctl(l.serial()), serial);
        set_value(ctl(l.list()), serial);
    }
    for (const A::Level& l : A::kLevels) set_value(ctl(l.year()), setting(l.year_setting()));
    set_value(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMMAILATTACHMENT()),
              setting(names::GLOBALCONSTCLASS::Msg::MAILATTACHMENT()));
    if (os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())))) {
        for (const A::Account& acc : A::kAccounts) {
            rt::Value list = ctl(acc.list());
            fill_from_table(list, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Fld::ACNAME(),
                            names::ACCOUNT::Fld::ACISNO());
            set_value(list, setting(acc.setting()));
        }
    } else {
        for (const A::Account& acc : A::kAccounts) enable(ctl(acc.list()), false);
    }
    rt::Value package =
        GOSYSCONST.is_object() ? rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()) : rt::Value();
    rt::assign(ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMOMBRELFLAG()), gui::msg::CAPTION(),
               rt::Value(rt::string_or_empty(package) == "KN" ? "Vendalo/Kelbrin" : "Quorpa"));
    return rt::Value();
}

rt::Value VIZOROZAVIZORUZ::SCSAVETAB() {
    bool schedules = os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::SCHEDULE())));
    for (const A::Pair& p : A::kPairs) {
        rt::Value v = value_of(ctl(p.member()));
        rt::Value out;
        switch (p.kind) {
            case A::Kind::Sound:
                out = rt::Value(rt::string_or_empty(v) == "Y" ? "ON " : "OFF");
                break;
            case A::Kind::Whole:
            case A::Kind::Width:
                out = rt::Value(whole_of(v));
                break;
            case A::Kind::Decimal:
                out = rt::Value(number_of(v));
                break;
            case A::Kind::Date:
                out = v.is_date() ? v : rt::Value::date(0);
                break;
            case A::Kind::Logical:
                out = rt::Value(rt::is_true(v));
                break;
            case A::Kind::Text:
                out = rt::Value(rt::string_or_empty(v));
                break;
            case A::Kind::Schedule: {
                rt::Value list = ctl(p.member());
                bool chosen =
                    list.is_object() && whole_of(rt::access(list, ::names::gui::LISTBOX::Msg::CURRENTITEMNO())) > 0;
                out =
                    schedules && chosen ? rt::Value(whole_of(v)) : rt::Value(static_cast<int64_t>(p.schedule_default));
                break;
            }
        }
        set_setting(p.setting(), out);
    }
    UPDATEFASTPARAMETERS(FASTTABARRAY(), true);
    if (GOMAINWINDOW.is_object()) {
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings_pages::msg::SAVEKNCOMFASTVAR()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::SAVEKNCOMFASTVAR());
        if (rt::is_method(*GOMAINWINDOW.object_value(), names::settings_pages::msg::SAVEQXCOMFASTVAR()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::SAVEQXCOMFASTVAR());
    }
    return rt::Value(true);
}

rt::Value VIZOROZAVIZORUZ::BUTTONCLICK(gui::EVENT* e) {
    gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return rt::Value();
    rt::Value cash = ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMSHOWCASHBOOK());
    if (is_control(ce->control, cash)) {
        if (ticked(cash) &&
            !util::ui().yes_no_box(GOMAINWINDOW, "Warning",
                                   "If You Use This Option, Your Data Will Be Lost ,Do You Want To Continue"))
            set_value(cash, rt::Value(false));
        return rt::Value();
    }
    rt::Value mail = ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMENABLEMAIL()),
              online = ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMOMBRELFLAG());
    if ((is_control(ce->control, mail) || is_control(ce->control, online)) && (ticked(mail) || ticked(online))) {
        if (rt::is_function(names::settings_pages::fn::SETOBRIXEMAILPARAMETERS()))
            rt::call_function(names::settings_pages::fn::SETOBRIXEMAILPARAMETERS(), {rt::Value()});
    }
    return rt::Value();
}

rt::Value VIZOROZAVIZORUZ::LISTBOXSELECT(gui::EVENT* e) {
    gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return rt::Value();
    rt::Ref<rt::Object> companies = rt::try_create(names::admin::cls::COMPANY());
    rt::Value co(companies.get());
    if (companies) rt::send(co, dbf::msg::SETORDER(), {names::COMPANY::Tag::CO_SR()});
    for (const A::Account& acc : A::kAccounts)
        if (is_control(ce->control, ctl(acc.list()))) set_value(ctl(acc.code()), value_of(ctl(acc.list())));
    for (const A::Level& l : A::kLevels) {
        rt::Value list = ctl(l.list());
        if (!is_control(ce->control, list)) continue;
        rt::Value serial = value_of(list);
        set_value(ctl(l.serial()), serial);
        int from = 0, to = 0;
        if (companies) {
            rt::send(co, dbf::msg::GOTOP());
            if (rt::is_true(rt::send(co, dbf::msg::SEEK(), {rt::Value(rt::string_or_empty(serial))}))) {
                rt::Value s = rt::send(co, dbf::msg::FIELDGET(), {rt::Value(names::COMPANY::Fld::COSTARTDT())});
                rt::Value t = rt::send(co, dbf::msg::FIELDGET(), {rt::Value(names::COMPANY::Fld::COENDDT())});
                if (s.is_date() && s.date_value()) from = rt::day_to_ymd(s.date_value()).year;
                if (t.is_date() && t.date_value()) to = rt::day_to_ymd(t.date_value()).year;
            }
        }
        set_value(ctl(l.year()), rt::Value(rt::padl(std::to_string(from), 4) + "-" + rt::padl(std::to_string(to), 4)));
    }
    if (companies) rt::send(co, dbf::msg::CLOSE());
    return rt::Value();
}

rt::Value VIZOROZAVIZORUZ::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!f || f->gotfocus || !f->control.is_object()) return r;
    for (const A::Account& acc : A::kAccounts)
        if (is_control(f->control, ctl(acc.code()))) {
            if (rt::is_function(names::settings_pages::fn::CHECKACCODE()))
                rt::call_function(names::settings_pages::fn::CHECKACCODE(),
                                  {ctl(acc.code()), ctl(acc.list()), rt::Value(this)});
            return r;
        }
    for (const A::Width& w : A::kWidths)
        if (is_control(f->control, ctl(w.name()))) {
            int64_t v = whole_of(value_of(f->control));
            set_value(f->control, rt::Value(std::clamp(v, w.low, w.high)));
            return r;
        }
    if (is_control(f->control, ctl(names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCMBHNOWIDTH()))) {
        int64_t v = whole_of(value_of(f->control));
        if (PBHNOWIDTH > v)
            v = PBHNOWIDTH;
        else
            v = std::clamp<int64_t>(v, 10, 20);
        set_value(f->control, rt::Value(v));
    }
    return r;
}

const rt::Class& VIZOROZAVIZORUZ::static_class() {
    using W = VIZOROZAVIZORUZ;
    static const rt::Class& c = ui::window_class<W>("VIZOROZAVIZORUZ", gui::DIALOGWINDOW::static_class(), A::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
