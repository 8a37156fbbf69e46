// The first edition's "System" page: the system switches, field widths,
// stock control, discount, overdue and menu settings, the default series
// and location, and the sale tax types numbered as VAT invoices. Opening it
// seeds the company's locations, series and built-in queries.
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/knpages2.h"
#include "settings/pages/knpages2.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kn-stock/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.setting.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTSYSTEMTAB_decl {
using gui::ControlKind;
// No sort style here, so these lists show their entries in the order FILLCOMBOS supplies them,
// which keeps related choices together.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Used by the location list alone, whose entries begin with the series letter and location code,
// so sorting the text groups them by series and then by location.
constexpr uint32_t kSorted = gui::CBS_DROPDOWNLIST | 0x0100;  // CBS_SORT
// Each row gives the id, the name that Ctl symbols refer to, the control class and kind, the
// caption, the rectangle as x, y, width and height, extra style bits and a description. For
// example {8, 12, 104, 10} ends at x 112, where the next check box starts. In captions "&&" shows
// one ampersand, as a single one would mark a shortcut key. A combo box's height includes its
// dropped list, hence 60 or 80 where an edit has 12.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCGROUPBOX3",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "System Controls",
     {4, 2, 192, 138},
     0,
     "System Controls"},
    {101,
     "ODCMMULTIPCOMP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Multiple Principal Option",
     {8, 12, 104, 10},
     0,
     "Use Multiple Principal Option"},
    {102,
     "ODCMENABLEPCUST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Enable For Customer",
     {112, 12, 82, 10},
     0,
     "Enable For Customer"},
    {103,
     "ODCMMEDICAL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use MSR  Price In Reports",
     {8, 23, 184, 10},
     0,
     "Use MSR  Price In Reports"},
    {104,
     "ODCMSTOCKBYBATCH",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Batch No.",
     {8, 34, 184, 10},
     0,
     "Use Batch No."},
    {105,
     "ODCMAUTOBATCHSEL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Auto Batch Selection",
     {8, 45, 184, 10},
     0,
     "Auto Batch Selection"},
    {106, "ODCMUSEEXPIRY", &uic::TBCHECKBOX, ControlKind::CheckBox, "Use Expiry", {8, 56, 184, 10}, 0, "Use Expiry"},
    {107,
     "ODCMSALESINBOX",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Box Size",
     {8, 67, 184, 10},
     0,
     "Use Box Size"},
    {108,
     "ODCMPURCHINBOX",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Box Size In Purchase",
     {8, 78, 184, 10},
     0,
     "Use Box Size In Purchase"},
    {109,
     "ODCMUSENEGATIVEACTQTY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Consider batches having negative charged qty",
     {8, 89, 184, 10},
     0,
     "Consider batches having negative charged qty"},
    {110,
     "ODCMBOTHSTKCTRL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Control Charged && Free Qty Separately",
     {8, 100, 184, 10},
     0,
     "Control Charged && Free Qty Separately"},
    {111,
     "ODCMMULTISERIES",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Multi Series",
     {8, 111, 72, 10},
     0,
     "Use Multi Series"},
    {112,
     "ODCMMULTIGODOWN",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Multi Godown Selection",
     {82, 111, 112, 10},
     0,
     "Use Multi Godown Selection"},
    {113, "ODCMINVREMPROMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 8, 82, 12}, 0, ""},
    {114, "ODCMINVREMWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 21, 20, 12}, 0, ""},
    {115,
     "ODCMINVREMSELECT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "With List      ",
     {298, 21, 60, 10},
     gui::BS_LEFTTEXT,
     "With List      "},
    {116, "ODCMCARGOWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 34, 20, 12}, 0, ""},
    {117, "ODCMCMNOWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 47, 20, 12}, gui::WS_DISABLED, ""},
    {118, "ODCMPDBOXWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 60, 20, 12}, gui::WS_DISABLED, ""},
    {119, "ODCMSTRATEWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 73, 20, 12}, 0, ""},
    {120, "ODCMSTQTYWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 86, 20, 12}, 0, ""},
    {121, "ODCMDISCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 99, 20, 12}, 0, ""},
    {122, "ODCMEXPLIMIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 112, 24, 12}, 0, ""},
    {124, "ODCMMENUITEMS", &guic::COMBOBOX, ControlKind::ComboBox, "", {50, 146, 120, 60}, kList, ""},
    {125, "ODCMSTOCKCTRL", &guic::COMBOBOX, ControlKind::ComboBox, "", {50, 159, 120, 60}, kList, ""},
    {126, "ODCMDISCBASIS", &guic::COMBOBOX, ControlKind::ComboBox, "", {45, 172, 55, 60}, kList, ""},
    {127, "ODCMDISCTYPE", &guic::COMBOBOX, ControlKind::ComboBox, "", {110, 172, 30, 60}, kList, ""},
    {128,
     "ODCMDISCLESSEX",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Less Ex.Duty",
     {141, 173, 55, 10},
     0,
     "Less Ex.Duty"},
    {129, "ODCMSTOCKBASIS", &guic::COMBOBOX, ControlKind::ComboBox, "", {250, 146, 110, 60}, kList, ""},
    {130, "ODCMONLYTPDISC", &guic::COMBOBOX, ControlKind::ComboBox, "", {250, 159, 110, 60}, kList, ""},
    {131, "ODCMREPORTSTYLE", &guic::COMBOBOX, ControlKind::ComboBox, "", {250, 172, 110, 60}, kList, ""},
    {132, "ODCMBRKGRT", &guic::COMBOBOX, ControlKind::ComboBox, "", {60, 194, 120, 60}, kList, ""},
    {133, "ODCMEXPIRYRT", &guic::COMBOBOX, ControlKind::ComboBox, "", {60, 207, 120, 60}, kList, ""},
    {134, "ODCMPRODUCTNAMEWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {276, 125, 20, 12}, 0, ""},
    {135, "ODCMOVERDUEWARN", &guic::COMBOBOX, ControlKind::ComboBox, "", {264, 191, 94, 60}, kList, ""},
    {136, "ODCMOVERDUEAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {268, 204, 40, 12}, 0, ""},
    {137, "ODCMOVERDUEDAYS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {268, 217, 24, 12}, 0, ""},
    {138, "ODCVATINVTXSEQNO", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {154, 241, 180, 12}, gui::ES_READONLY, ""},
    {139, "OCCPBTAXSERIES", &guic::PUSHBUTTON, ControlKind::PushButton, "....", {336, 241, 20, 12}, 0, "...."},
    {140, "ODCTXTPDBOXWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Box Width", {202, 62, 72, 10}, 0, "Box Width"},
    {141,
     "ODCTXTINVREMPROMPT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Remark Field Name",
     {202, 10, 72, 10},
     0,
     "Remark Field Name"},
    {142,
     "ODCTXTINVREMWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Remark Field Width",
     {202, 23, 72, 10},
     0,
     "Remark Field Width"},
    {143,
     "ODCTXTCARGOWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Width (Lot Rt Scheme)",
     {202, 36, 72, 10},
     0,
     "Width (Lot Rt Scheme)"},
    {144,
     "ODCTXTCMNOWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Invoice No Width",
     {202, 49, 72, 10},
     gui::WS_DISABLED,
     "Invoice No Width"},
    {145, "ODCTXTSTRATEWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Rate Width", {202, 75, 72, 10}, 0, "Rate Width"},
    {146,
     "ODCTXTDISCWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Decimal in less By %",
     {202, 101, 72, 10},
     0,
     "Decimal in less By %"},
    {147,
     "ODCTXTEXPLIMIT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Days For Near Expiry",
     {202, 114, 72, 10},
     0,
     "Days For Near Expiry"},
    {148, "ODCGROUPBOX4", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {198, 2, 164, 142}, 0, ""},
    {149,
     "ODCTXTOVERDUEAMT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Min Over Due Amt.",
     {202, 206, 64, 10},
     0,
     "Min Over Due Amt."},
    {150, "ODCGROUPBOX5", &guic::GROUPBOX, ControlKind::GroupBox, "", {198, 185, 164, 46}, 0, ""},
    {151,
     "ODCTXTOVERDUEDAYS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Min Over Due Days",
     {202, 219, 64, 10},
     0,
     "Min Over Due Days"},
    {152, "ODCTXTMMENUITEMS", &guic::FIXEDTEXT, ControlKind::Text, "Display", {4, 148, 44, 10}, 0, "Display"},
    {153, "ODCTXTMDISCBASIS", &guic::FIXEDTEXT, ControlKind::Text, "Discount On", {4, 174, 40, 10}, 0, "Discount On"},
    {154, "ODCTXTMDISCTYPE", &guic::FIXEDTEXT, ControlKind::Text, " In", {101, 174, 9, 10}, 0, " In"},
    {155, "ODCTXTMBRKGRT", &guic::FIXEDTEXT, ControlKind::Text, "For Breakage", {8, 196, 50, 10}, 0, "For Breakage"},
    {156, "ODCTXTMEXPIRYRT", &guic::FIXEDTEXT, ControlKind::Text, "For Expiry", {8, 209, 50, 10}, 0, "For Expiry"},
    {157,
     "ODCTXTMSTOCKCTRL",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Stock Control",
     {4, 161, 44, 10},
     0,
     "Stock Control"},
    {158,
     "ODCTXTMONLYTPDISC",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Posting of Disc.",
     {198, 161, 50, 10},
     0,
     "Posting of Disc."},
    {159,
     "ODCTXTMOVERDUEWARN",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Over Due Billing",
     {202, 193, 60, 10},
     0,
     "Over Due Billing"},
    {160,
     "ODCTXTMREPORTSTYLE",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Report Style",
     {198, 174, 50, 10},
     0,
     "Report Style"},
    {161,
     "ODCTXTMSTOCKBASIS",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Stock Basis",
     {198, 148, 50, 10},
     0,
     "Stock Basis"},
    {162,
     "ODCGROUPBOX6",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Rate In Cr/Dr Note",
     {4, 185, 192, 36},
     0,
     "Rate In Cr/Dr Note"},
    {163,
     "ODCFIXEDTEXT21",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Tax Type For VAT/COMPOSITION INVOICE",
     {8, 243, 144, 10},
     0,
     "Tax Type For VAT/COMPOSITION INVOICE"},
    {164,
     "ODCGROUPBOX7",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "System Controls",
     {4, 231, 358, 33},
     0,
     "System Controls"},
    {165,
     "ODCFIXEDTEXT22",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Tax Type For INVOICE FOR TAX ON MRP( Rest of above TaxTypes )",
     {8, 254, 300, 8},
     0,
     "Tax Type For INVOICE FOR TAX ON MRP( Rest of above TaxTypes )"},
    {166, "ODCTXTSTQTYWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Qty. Width", {202, 88, 72, 10}, 0, "Qty. Width"},
    {167,
     "ODCTXTSTQTYWIDTH1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "(5 or 6 Default is 5)",
     {298, 88, 60, 10},
     0,
     "(5 or 6 Default is 5)"},
    {168,
     "ODCTXTSTRATEWIDTH1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "(8 or 10 Default is 8)",
     {298, 75, 60, 10},
     0,
     "(8 or 10 Default is 8)"},
    {169,
     "ODCTXTPRODNAMEWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Product Name Width",
     {202, 127, 72, 10},
     0,
     "Product Name Width"},
    {172,
     "ODCTXTMLOCATIONLIST",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Default Location",
     {8, 126, 54, 10},
     0,
     "Default Location"},
    {173, "ODCMLOCATIONLIST", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {64, 124, 128, 80}, kSorted, ""},
};
// WS_CHILD makes this a page inside an owner dialog rather than a window of its own. INIT passes
// the same declaration to begin and finish, and static_class registers it, so a layout change
// belongs here and nowhere else.
constexpr ui::WindowDecl kWindow{"SysConstSystemTab", {0, 0, 364, 277}, "",           {"MS Shell Dlg", 8},
                                 kControls,           nullptr,          gui::WS_CHILD};

// Input rules for one edit field, applied by INIT once the controls exist.
struct EditSpec {
    rt::Symbol member;
    // INIT calls set_limit for values above 0, so the two overdue fields, which have 0, are
    // governed by their picture alone.
    int limit;  // 0: none
    const char* picture;
};
// Not constexpr, because each row calls its Ctl function to obtain a symbol at run time. kBindings
// stores the function's address instead and can be a compile-time constant.
const EditSpec kEdits[] = {
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMINVREMPROMPT(), 15, "XXXXXXXXXXXXXXX"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMINVREMWIDTH(), 2, "99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMCARGOWIDTH(), 2, "99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMCMNOWIDTH(), 1, "9"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPDBOXWIDTH(), 1, "9"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTRATEWIDTH(), 1, "99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTQTYWIDTH(), 1, "99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCWIDTH(), 1, "9"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT(), 3, "999"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPRODUCTNAMEWIDTH(), 2, "99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEAMT(), 0, "999.99"},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEDAYS(), 0, "999"},
};

// Controls that load and save plainly, in the order of the group's rows.
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIPCOMP, "MULTIPCOMP"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMENABLEPCUST, "ENABLEPCUST"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMEDICAL, "MEDICAL"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBYBATCH, "STOCKBYBATCH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMUSEEXPIRY, "USEEXPIRY"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSALESINBOX, "SALESINBOX"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPURCHINBOX, "PURCHINBOX"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMUSENEGATIVEACTQTY, "USENEGATIVEACTQTY"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMINVREMPROMPT, "INVREMPROMPT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMINVREMWIDTH, "INVREMWIDTH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMINVREMSELECT, "INVREMSELECT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMCARGOWIDTH, "CARGOWIDTH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMCMNOWIDTH, "CMNOWIDTH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCWIDTH, "DISCWIDTH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT, "EXPLIMIT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMENUITEMS, "MENUITEMS"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCBASIS, "DISCBASIS"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCLESSEX, "DISCLESSEX"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMBRKGRT, "BRKGRT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMEXPIRYRT, "EXPIRYRT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL, "STOCKCTRL"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEAMT, "OVERDUEAMT"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEDAYS, "OVERDUEDAYS"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMAUTOBATCHSEL, "AUTOBATCHSEL"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCVATINVTXSEQNO, "VATINVTXSEQNO"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPRODUCTNAMEWIDTH, "PRODUCTNAMEWIDTH"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIGODOWN, "MULTIGODOWN"},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTISERIES, "MULTISERIES"},
};
// POSTINIT loads and SCSAVETAB saves through this one table, so a row added to kBindings works in
// both directions. A control whose stored form differs from its shown form must stay out of it and
// be converted by hand in both methods, as the snapped widths, BOTHSTKCTRL, DISCTYPE, the number
// lists and the location list are.
constexpr GroupBindings kSettings{"SYSTEMKNTABARRAY", kBindings};
// Widths that take one of two values: above `low` the high one.
struct Snapped {
    // The symbol itself is held here, while the setting is held as a function to call, because
    // POSTINIT needs its name() to find the row and SCSAVETAB needs the symbol to assign.
    rt::Symbol member;
    rt::NameConstant setting;
    // low doubles as the threshold: when the field loses focus, a number up to low becomes low and
    // anything greater becomes high. With 8 and 10, typing 7 gives 8 and typing 9 gives 10.
    int low, high;
};
// The low values of the first two rows match the defaults written beside their fields on the page.
// If a pair changes here, the captions of controls 167 and 168 must change with it.
const Snapped kSnapped[] = {
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTRATEWIDTH(), &names::SYSCONSTCLASS::Msg::STRATEWIDTH, 8, 10},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTQTYWIDTH(), &names::SYSCONSTCLASS::Msg::STQTYWIDTH, 5, 6},
    {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPDBOXWIDTH(), &names::SYSCONSTCLASS::Msg::PDBOXWIDTH, 3, 4},
};
// Lists whose codes are numbers written out.
struct NumberList {
    // Both members are functions to call, so the table can be constexpr. The list holds codes as
    // text such as "3" while the setting is an integer 3, so POSTINIT converts to text and
    // SCSAVETAB converts back.
    rt::NameConstant member;
    rt::NameConstant setting;
};
// The codes come from FILLCOMBOS. They must be whole numbers there, since a letter code could not
// survive the conversion to an integer on saving.
constexpr NumberList kNumberLists[] = {
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMREPORTSTYLE, &names::SYSCONSTCLASS::Msg::REPORTSTYLE},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBASIS, &names::SYSCONSTCLASS::Msg::STOCKBASIS},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEWARN, &names::SYSCONSTCLASS::Msg::OVERDUEWARN},
    {&names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMONLYTPDISC, &names::SYSCONSTCLASS::Msg::ONLYTPDISC},
};
// Stands in the location list when the company has no Series file. It follows the
// series/location-name layout that SCSAVETAB cuts by position, so it saves as series "A" and
// location "01", the same defaults POSTINIT uses when those rows are absent.
constexpr const char* kDefaultEntry = "A/01-Current Billing";

// One combo box entry: the shown text first, the stored code second. The order matters, because
// FILLCOMBOS passes these pairs straight to FILLUSING and the page then compares values with the
// codes.
rt::Value choice(const std::string& text, const char* code) {
    return rt::Value(rt::Array{rt::Value(text), rt::Value(code)});
}
// Reads a caption from the system settings. While GOSYSCONST is not yet an object the result is an
// empty string, so the entry appears without text but keeps its code.
std::string prompt(const rt::Symbol& setting) {
    return rt::alltrim(rt::string_or_empty(GOSYSCONST.is_object() ? rt::access(GOSYSCONST, setting) : rt::Value()));
}
// File name prefix for the current principal, used by POSTINIT to look for the STOCK and TAXTYPE
// tables. GETPCODE receives nil while GOKNCONST is not an object.
std::string system_principal_prefix() {
    return GETPCODE(GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : rt::Value());
}
// Tests for the file on disk without opening the table, so it can be asked before any data is in
// use.
bool in_company(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file)); }
// Accepts a control value that is either a number or typed text. Nil is turned into empty text
// before parsing, so an empty field needs no check by the caller.
double number_of(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}
// Compares object identity, not contents, to find which control raised an event. If either side is
// not an object the answer is false, so an absent control never matches an event that carries
// none.
bool is_control(const rt::Value& c, const rt::Value& other) {
    return c.is_object() && other.is_object() && c.object_value() == other.object_value();
}
}  // namespace SYSCONSTSYSTEMTAB_decl

namespace SS = SYSCONSTSYSTEMTAB_decl;

// begin has to come first, because ctl looks up the controls by symbol and the limits and pictures
// are set on them. finish closes the construction with the page's class name and title. Stored
// values are not read here but in POSTINIT.
rt::Value SYSCONSTSYSTEMTAB::INIT(rt::Args a) {
    begin(SS::kWindow, a);
    for (const SS::EditSpec& e : SS::kEdits) {
        rt::Value c = ctl(e.member);
        if (e.limit > 0) set_limit(c, e.limit);
        set_picture(c, e.picture);
    }
    finish(SS::kWindow, names::settings_pages::cls::SYSCONSTSYSTEMTAB(), "System Controls", a);
    return rt::Value(this);
}

// Finds a control on another page of the same settings dialog. The owner is expected to expose
// each page by name, and each page its controls. Every step is checked with is_access before it is
// read, so a missing owner, page or control gives nil instead of a failed access. BUTTONCLICK and
// LISTBOXSELECT use it to keep other pages in step with this one.
rt::Value SYSCONSTSYSTEMTAB::sibling(rt::Symbol page, rt::Symbol member) const {
    rt::Value dlg = owner();
    if (!dlg.is_object() || !rt::is_access(*dlg.object_value(), page)) return rt::Value();
    rt::Value p = rt::access(dlg, page);
    return p.is_object() && rt::is_access(*p.object_value(), member) ? rt::access(p, member) : rt::Value();
}

// Gives the fixed lists their entries. POSTINIT must call it before loading, because a stored code
// can select an entry once that entry exists. The location list is not filled here, as its entries
// depend on the company's files.
rt::Value SYSCONSTSYSTEMTAB::FILLCOMBOS() {
    auto fill = [&](const rt::Symbol& member, rt::Array choices) {
        rt::send(ctl(member), gui::msg::FILLUSING(), {rt::Value(std::move(choices))});
    };
    // The rate names are the company's own wording from the settings, so the discount and return
    // rate lists show the terms used elsewhere. The codes "T" and "S" stay the same whatever the
    // wording.
    const std::string trade = SS::prompt(names::SYSCONSTCLASS::Msg::TRADEPRMPT()),
                      sale = SS::prompt(names::SYSCONSTCLASS::Msg::SALEPRMPT());
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMENUITEMS(),
         {SS::choice("WholeSale Menu", "W"), SS::choice("Distribution Menu", "D"),
          SS::choice("WholeSale & Distribution Menu", "B")});
    // Code "2" is relied on elsewhere: BUTTONCLICK forces it when batches are switched off, and
    // LISTBOXSELECT opens a control on another page for it. Renumbering this list means changing
    // both.
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL(),
         {SS::choice("Product & Batch Level", "1"), SS::choice("Product Level", "2"), SS::choice("No Control", "3"),
          SS::choice("No Control With Stock", "4")});
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCBASIS(),
         {SS::choice(trade, "T"), SS::choice("Billing Rate ", "B"), SS::choice("Bill Rt-P.Tax", "P"),
          SS::choice("M.R.P.", "M")});
    // Code "P" is known to the page alone. SCSAVETAB stores it as "%", and POSTINIT turns whatever
    // is neither "R" nor "W" back into "P".
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCTYPE(),
         {SS::choice("(%)", "P"), SS::choice("Rs.", "R"), SS::choice("Wt", "W")});
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBASIS(),
         {SS::choice("Expiry Date + Batch No", "1"), SS::choice("Stock Date (FIFO)", "2")});
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMONLYTPDISC(),
         {SS::choice("Only Taxpaid Sale", "1"), SS::choice("Taxpaid & Taxable Sale", "2")});
    // The codes run 1 and 3 with no 2, so the code must not be derived from an entry's position in
    // the list.
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMREPORTSTYLE(),
         {SS::choice("Product Wise", "1"), SS::choice("Group Wise", "3")});
    // Breakage and expiry offer the same five rates, so one loop fills both and they cannot drift
    // apart.
    for (const rt::Symbol& rate : {names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMBRKGRT(),
                                   names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMEXPIRYRT()})
        fill(rate, {SS::choice(sale, "S"), SS::choice(trade, "T"), SS::choice("M.R.P.", "M"),
                    SS::choice("Billing Rate", "B"), SS::choice("Inst. Rate", "I")});
    // Code "0" is the one that switches overdue checking off. POSTINIT and LISTBOXSELECT both
    // compare with it to decide whether the amount and days fields are open.
    fill(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEWARN(),
         {SS::choice("Without Warning", "0"), SS::choice("With Warning", "1"), SS::choice("Lock For All Users", "2"),
          SS::choice("Lock For Operators", "3")});
    return rt::Value();
}

// Fills the page in a fixed order: lists, stored values, the states that follow from those values,
// the seeding of company data, and last the location list. The enabling steps read the controls,
// so moving them ahead of the load would judge blank controls.
rt::Value SYSCONSTSYSTEMTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    const std::string prefix = SS::system_principal_prefix();
    // Once the principal has a stock file, the box size and multiple principal switches are
    // locked, since they can then no longer be changed from this page.
    if (SS::in_company(core::CompanyFile::dbf(::names::tables_kn_stock::cls::STOCK()).prefixed(prefix))) {
        enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSALESINBOX()), false);
        enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIPCOMP()), false);
    }
    // This field is shown with its stored value, but no code on the page enables it again.
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMCMNOWIDTH()), false);
    const std::string pcomp = rt::alltrim(rt::string_or_empty(
        GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : rt::Value()));
    // A second, independent reason to lock the multiple principal switch. Both tests can only
    // disable, so their order does not matter and either one is enough.
    if (pcomp != "1") enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIPCOMP()), false);
    FILLCOMBOS();
    // Starts empty on every opening. PBTAXSERIES rebuilds it from the table each time, so nothing
    // carries over between openings.
    TAXSEQARRAY = rt::Array();

    // The same rows serve the bound controls and every converted value below, including the
    // default location and series. They are fetched before the seeding step, so a row that is
    // absent now is treated as absent to the end of this method.
    rt::Array rows = kn_group_rows(names::settings_pages::fn::SYSTEMKNTABARRAY(), true);
    load(rows, SS::kSettings);
    // Several series need several godowns, so the switch follows the godown tick just loaded.
    // BUTTONCLICK keeps the same rule while the user works.
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTISERIES()),
           ticked(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIGODOWN())));
    // The stored number is shown as it is, without snapping. The cast drops any fraction, so a
    // width appears as 8 and not as a decimal. A missing row leaves the field untouched.
    for (const SS::Snapped& s : SS::kSnapped) {
        rt::Value row = find_row(rows, s.setting().name());
        if (!row.is_nil()) set_value(ctl(s.member), rt::Value(static_cast<int64_t>(row_number(row))));
    }
    // Stored as a number, not a logical: 1 ticks the box and any other number clears it. SCSAVETAB
    // writes 1 or 0 to match.
    if (rt::Value row = find_row(rows, "BOTHSTKCTRL"); !row.is_nil())
        set_value(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMBOTHSTKCTRL()),
                  rt::Value(row_number(row) == 1));
    if (rt::Value row = find_row(rows, "DISCTYPE"); !row.is_nil()) {
        const std::string t = row_text(row);
        // A stored "%" is not a code in the list, so it is shown through "P". Unknown or empty
        // text takes the same path, so the list always receives one of its three codes.
        set_value(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCTYPE()),
                  rt::Value(t == "R" || t == "W" ? t : std::string("P")));
    }
    // The cast to an integer matters: to_string on a double 3 would give "3.000000", which matches
    // no code, whereas the integer gives "3".
    for (const SS::NumberList& l : SS::kNumberLists)
        if (rt::Value row = find_row(rows, l.setting().name()); !row.is_nil())
            set_value(ctl(l.member()), rt::Value(std::to_string(static_cast<int64_t>(row_number(row)))));

    // What the other controls allow.
    const std::string disc_ac = rt::alltrim(rt::string_or_empty(
        GOSYSCONST.is_object() ? rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISC_AC()) : rt::Value()));
    // Choosing how discount is posted has no use without a discount account, so the list stays
    // closed while DISC_AC is blank.
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMONLYTPDISC()), !disc_ac.empty());
    // Anything other than "0" counts as a warning mode, including an empty value, so with nothing
    // selected the amount and days fields stay open.
    const bool warn =
        rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEWARN()))) != "0";
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEAMT()), warn);
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEDAYS()), warn);
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPDBOXWIDTH()),
           ticked(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSALESINBOX())));
    // The button opens the TAXTYPE table to pick from, so it is offered only when that table's
    // file exists for the principal.
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::OCCPBTAXSERIES()),
           SS::in_company(core::CompanyFile::dbf(::names::tables_common::cls::TAXTYPE()).prefixed(prefix)));
    enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPURCHINBOX()),
           !ticked(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSALESINBOX())) &&
               !ticked(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPURCHINBOX())));

    // The company's locations, series and built-in queries.
    for (rt::Symbol seed :
         {names::settings_pages::fn::UPDATESERIESLOCATION(), names::settings_pages::fn::UPDATEQUERYDATA()})
        if (rt::is_function(seed)) rt::call_function(seed, {});

    // The Series test below comes after the seeding calls, so it sees the files as that step
    // leaves them.
    rt::Value list = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMLOCATIONLIST());
    if (SS::in_company(core::CompanyFiles::Series_dbf) &&
        rt::is_function(names::settings_pages::fn::FILLSERIESLOCATION())) {
        // The list's entries come from a function looked up by name at run time, which is why it
        // is tested before the call; without it the single default entry is shown instead.
        rt::send(
            list, gui::msg::FILLUSING(),
            {rt::call_function(names::settings_pages::fn::FILLSERIESLOCATION(), {rt::Value(""), rt::Value(true)})});
        // Absent rows fall back to location "01" and series "A", the pair that kDefaultEntry also
        // spells out.
        rt::Value loc_row = find_row(rows, "DEFLOCATION"), ser_row = find_row(rows, "DEFAULTSSR");
        const std::string loc = loc_row.is_nil() ? std::string("01") : row_text(loc_row);
        const std::string series = ser_row.is_nil() ? std::string("A") : row_text(ser_row);
        // A godown tick that is already stored cannot be removed here, because the box is disabled
        // when it is loaded ticked. An unticked box stays open, so the option can be switched on.
        rt::Value godown = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIGODOWN());
        enable(godown, !ticked(godown));
        std::string name;
        // The name is for display. Without the function it stays empty and the text becomes
        // "A/01-", which still saves correctly because SCSAVETAB reads the series and location
        // from the first four characters.
        if (rt::is_function(names::settings_pages::fn::GETLOCNAME()))
            name = rt::alltrim(
                rt::string_or_empty(rt::call_function(names::settings_pages::fn::GETLOCNAME(), {rt::Value(loc)})));
        set_value(list, rt::Value(series + "/" + loc + "-" + name));
    } else {
        // FILLUSING takes an array of rows, so the one entry is wrapped twice. The row has no
        // separate code, and the value set next is the entry's own text.
        rt::send(list, gui::msg::FILLUSING(),
                 {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value(SS::kDefaultEntry)})})});
        set_value(list, rt::Value(SS::kDefaultEntry));
    }
    return rt::Value();
}

// Applies the rules between switches as the user clicks. The base class handles the event first
// and its result is returned in every case, so the page adds to the normal handling and does not
// replace it. Events that are not control events, and buttons other than these three, change
// nothing here.
rt::Value SYSCONSTSYSTEMTAB::BUTTONCLICK(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return r;
    rt::Value batch = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBYBATCH()),
              in_box = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSALESINBOX()),
              purch = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPURCHINBOX()),
              godown = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTIGODOWN());
    if (SS::is_control(ce->control, batch)) {
        rt::Value default_batch = sibling(names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTDEFAULTTAB(),
                                          names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDEFAULTBATCH());
        rt::Value stock = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL());
        if (ticked(batch)) {
            // With batches in use, the default batch on the other page is closed and the user may
            // choose any level of stock control.
            enable(default_batch, false);
            enable(stock, true);
        } else {
            enable(default_batch, true);
            // Without batches there is no batch level to control, so the list is forced to "2",
            // Product Level, and then closed. Setting the value before closing leaves the user
            // looking at the choice that will be saved.
            set_value(stock, rt::Value("2"));
            enable(stock, false);
        }
    } else if (SS::is_control(ce->control, in_box)) {
        if (ticked(in_box)) {
            enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPDBOXWIDTH()), true);
            // Using box size in sales implies using it in purchase, so that box is ticked for the
            // user and locked. The box width has a meaning now and is opened.
            set_value(purch, rt::Value(true));
            enable(purch, false);
        } else if (ticked(purch)) {
            // The purchase tick was tied to the sales one, so it is removed together with it and
            // the box is released for the user to set on its own.
            enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMPDBOXWIDTH()), false);
            set_value(purch, rt::Value(false));
            enable(purch, true);
        } else {
            enable(purch, true);
        }
    } else if (SS::is_control(ce->control, godown)) {
        rt::Value series = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMULTISERIES());
        if (ticked(godown)) {
            enable(series, true);
        } else {
            // Multi series depends on multi godown, so the tick is cleared before the box closes.
            // Otherwise a disabled box would still be saved as ticked.
            set_value(series, rt::Value(false));
            enable(series, false);
        }
    }
    return r;
}

// Snaps the two-value widths when the user leaves the field. Gaining focus is ignored, since
// altering the number then would change it before anything was typed.
rt::Value SYSCONSTSYSTEMTAB::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!f || f->gotfocus) return r;
    for (const SS::Snapped& s : SS::kSnapped) {
        rt::Value c = ctl(s.member);
        if (SS::is_control(f->control, c)) {
            // Worked through for the box width pair 3 and 4: an entry of 2 or 3 gives 3, and 4 up
            // to 9 gives 4. The result is written back, so the user sees the width that will be
            // stored.
            set_value(c, rt::Value(static_cast<int64_t>(SS::number_of(value_of(c)) > s.low ? s.high : s.low)));
            break;
        }
    }
    return r;
}

// Reacts to the two lists on which other controls depend. The base class runs first and its result
// is returned unchanged.
rt::Value SYSCONSTSYSTEMTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return r;
    if (SS::is_control(ce->control, ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEWARN()))) {
        // Must stay the same test as in POSTINIT, or the amount and days fields would open
        // differently after loading than after a selection.
        const bool warn = rt::string_or_empty(value_of(ce->control)) != "0";
        enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEAMT()), warn);
        enable(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMOVERDUEDAYS()), warn);
    } else if (SS::is_control(ce->control, ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL()))) {
        rt::Value negative = sibling(names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTOTHERSTAB(),
                                     names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSTFALLOW());
        // The control on the other page is available with Product Level alone. For every other
        // level it is cleared as well as closed, so that page cannot save a tick the user can no
        // longer reach.
        if (rt::string_or_empty(value_of(ce->control)) == "2") {
            enable(negative, true);
        } else {
            set_value(negative, rt::Value(false));
            enable(negative, false);
        }
    }
    return r;
}

// Lets the user pick sale tax types from the TAXTYPE table and writes the choice into the
// read-only field as codes between slashes, such as "/1/3/". Nothing is stored until SCSAVETAB
// saves that field with the other bound controls.
rt::Value SYSCONSTSYSTEMTAB::PBTAXSERIES() {
    // Holds a reference to the page for the whole call, so it outlives the table and selection
    // calls even if every other reference is dropped meanwhile.
    rt::Ref<SYSCONSTSYSTEMTAB> keep(this);
    rt::Ref<rt::Object> t = rt::try_create(names::tables_common::cls::TAXTYPE());
    // With no table object there is nothing to choose from, and the field keeps its present text.
    if (!t) return rt::Value(true);
    rt::Value tv(t.get());
    // The filter limits the walk to rows flagged 'S'. It does not by itself move the record
    // pointer, so GOTOP must follow it to land on the first matching row.
    rt::send(tv, dbf::msg::SETFILTER(), {rt::Value(), rt::Value("TXFLAG == 'S'")});
    rt::send(tv, dbf::msg::GOTOP());
    rt::Value edit = ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCVATINVTXSEQNO());
    const std::string current = rt::string_or_empty(value_of(edit));
    // Two parallel lists are built from the same records: TAXSEQARRAY with code and tick, and
    // shown with the code alone for display. Their rows must stay in the same order, since a tick
    // belongs to a row by its position.
    TAXSEQARRAY = rt::Array();
    rt::Array shown;
    for (; !rt::is_true(rt::access(tv, dbf::msg::EOF_())); rt::send(tv, dbf::msg::SKIP())) {
        const std::string code = rt::string_or_empty(
            rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(names::TAXTYPE::Fld::TXSEQNO())}));
        // The slashes on both sides make this a match on the whole code. With "/11/3/" stored,
        // looking for "/1/" finds nothing, whereas a bare "1" would be found inside 11.
        const bool chosen = current.find("/" + rt::alltrim(code) + "/") != std::string::npos;
        TAXSEQARRAY.add(rt::Value(rt::Array{rt::Value(code), rt::Value(chosen)}));
        shown.add(rt::Value(rt::Array{rt::Value(code)}));
    }
    // The loop below takes the choice from the second column of TAXSEQARRAY, so the selection has
    // to be finished before the text is built.
    util::ui().select_rows(rt::Value(this), shown, TAXSEQARRAY, "Tax Type", 10, 30);
    // The leading slash is written once and each code adds its own trailing one: codes 1 and 3
    // give "/1/3/". This is the form the search above expects on the next opening.
    std::string text = "/";
    bool any = false;
    // rt::Array counts from 1, so the loop ends at size() inclusive, and columns 1 and 2 are the
    // code and its tick.
    for (size_t i = 1; i <= TAXSEQARRAY.size(); ++i) {
        rt::Array row = TAXSEQARRAY.get(i).array_value();
        if (!rt::is_true(row.get(2))) continue;
        text += rt::alltrim(rt::string_or_empty(row.get(1))) + "/";
        any = true;
    }
    // With nothing ticked the field is emptied rather than left holding a single slash.
    set_value(edit, rt::Value(any ? text : std::string()));
    rt::send(tv, dbf::msg::CLOSE());
    return rt::Value(true);
}

// Saves the bound controls through the group, then writes the converted settings to GOSYSCONST
// directly. Each conversion reverses the one in POSTINIT. Without the settings object, the
// converted part is skipped and the method still reports true.
rt::Value SYSCONSTSYSTEMTAB::SCSAVETAB() {
    save(SS::kSettings);
    if (!GOSYSCONST.is_object()) return rt::Value(true);
    auto put = [](const rt::Symbol& setting, const rt::Value& v) { rt::assign(GOSYSCONST, setting, v); };
    // Anything but the exact high value is stored as low, so this relies on EDITFOCUSCHANGE having
    // snapped the field already: a 9 it turned into 10 is stored as 10.
    for (const SS::Snapped& s : SS::kSnapped)
        put(s.setting(),
            rt::Value(static_cast<int64_t>(SS::number_of(value_of(ctl(s.member))) == s.high ? s.high : s.low)));
    put(names::SYSCONSTCLASS::Msg::BOTHSTKCTRL(),
        rt::Value(static_cast<int64_t>(
            ticked(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMBOTHSTKCTRL())) ? 1 : 0)));
    const std::string disc =
        rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMDISCTYPE())));
    // "P" becomes "%" in storage, and so does an empty selection; "R" and "W" are stored
    // unchanged.
    put(names::SYSCONSTCLASS::Msg::DISCTYPE(), rt::Value(disc == "R" || disc == "W" ? disc : std::string("%")));
    for (const SS::NumberList& l : SS::kNumberLists)
        put(l.setting(), rt::Value(static_cast<int64_t>(SS::number_of(value_of(ctl(l.member()))))));
    if (GOGLOBALCONST.is_object()) {
        // Copies the settings that GOGLOBALCONST holds as well. This has to follow the number list
        // loop, because STOCKBASIS reaches GOSYSCONST there and an earlier copy would pass on the
        // old value.
        for (const rt::Symbol& s : {names::util::setting::SALESINBOX(), names::util::setting::PURCHINBOX(),
                                    names::SYSCONSTCLASS::Msg::STOCKBASIS()})
            rt::assign(GOGLOBALCONST, s, rt::access(GOSYSCONST, s));
        // This one goes the other way, from the global object into the system settings. It is read
        // after the copies above, so it picks up any effect those assignments have on it.
        put(names::SYSCONSTCLASS::Msg::BHNOWIDTH(),
            rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()));
    }
    const std::string entry =
        rt::string_or_empty(value_of(ctl(names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMLOCATIONLIST())));
    // Cuts the entry by position: "A/01-Current Billing" gives series "A" from the first character
    // and location "01" from the third and fourth. Codes of another length would be cut wrongly,
    // so entries must keep one character for the series and two for the location.
    put(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), rt::Value(entry.substr(0, 1)));
    // The size test is needed because substr throws when its start lies beyond the end of the
    // string. An empty selection therefore stores an empty series and an empty location.
    put(names::SYSCONSTCLASS::Msg::DEFLOCATION(), rt::Value(entry.size() > 2 ? entry.substr(2, 2) : std::string()));
    // Comes after every assignment above, so the group is gone through with the new values in
    // place. The returned rows are not used.
    kn_group_rows(names::settings_pages::fn::SYSTEMKNTABARRAY(), true);
    return rt::Value(true);
}

const rt::Class& SYSCONSTSYSTEMTAB::static_class() {
    using W = SYSCONSTSYSTEMTAB;
    // Built on the first call and kept for the life of the program, so every caller gets the same
    // class object. The window declaration passed here is the one INIT builds from.
    static const rt::Class& c = ui::window_class<W>("SYSCONSTSYSTEMTAB", gui::DIALOGWINDOW::static_class(), SS::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages
