// The first edition's "Others" page: replacement-note adjustment, the
// transaction series that are logged, the bill series of the due reports,
// the expiry date format, the wholesale posting method, the documents that
// use LR and order details, and a dozen switches of entry and lists.
#include <optional>

#include "core/context.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/knpages2.h"
#include "settings/pages/knpages2.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/names.msg.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTOTHERSTAB_decl {
using gui::ControlKind;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Used for the posting method list. Windows sorts the strings added to such a list, so "Bill Wise"
// comes before "Date Wise" whatever order POSTINIT gives them in. Code must therefore go by an
// entry's value and not by its position.
constexpr uint32_t kSorted = gui::CBS_DROPDOWNLIST | 0x0100;  // CBS_SORT
// The member string is the key by which INIT and the bindings reach a control. Group boxes are
// drawn frames, not parents: the replacement boxes use page coordinates that fall inside the frame
// at y 94 with height 36, so the row at 116 with height 10 ends at 126, within 94 + 36 = 130.
// Moving a frame does not move the boxes in it.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMSTFALLOW",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Negative Qty Billing",
     {4, 4, 176, 10},
     0,
     "Negative Qty Billing"},
    {101,
     "ODCMPOSTINSPAC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Post CASH Bills in Sales Man's A/c",
     {188, 4, 180, 10},
     0,
     "Post CASH Bills in Sales Man's A/c"},
    {102,
     "ODCMMDRTINCRNOTE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Discount Master in Credit Note",
     {4, 16, 176, 10},
     0,
     "Use Discount Master in Credit Note"},
    {103,
     "ODCMITEMBYCODE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Product Selection By Product Code",
     {188, 16, 180, 10},
     0,
     "Product Selection By Product Code"},
    {104,
     "ODCMLINKPO",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Link Purchase Order with Purchase",
     {344, 256, 26, 10},
     0,
     "Link Purchase Order with Purchase"},
    {105,
     "ODCMHIDEREPARAM",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Hide Report Parameters",
     {188, 28, 180, 10},
     0,
     "Hide Report Parameters"},
    {106,
     "ODCMHIDEMENUWINDOW",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Hide Menu Window",
     {4, 28, 176, 10},
     0,
     "Hide Menu Window"},
    {107,
     "ODCSPCUFLAG",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Customer List By Sales Man",
     {188, 40, 180, 10},
     0,
     "Customer List By Sales Man"},
    {108,
     "ODCMCMASCASH",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use Wholesale Invoice as Cash Invoice",
     {4, 40, 176, 10},
     0,
     "Use Wholesale Invoice as Cash Invoice"},
    {109,
     "ODCMDIFFTAXMSG",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Message in Sales For Diff. Tax Type",
     {188, 52, 180, 10},
     0,
     "Show Message in Sales For Diff. Tax Type"},
    {110,
     "ODCMSPOUTSTANDING",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Last Year Unpaid Bills in 'Payment Status of Bills'  ",
     {4, 64, 364, 10},
     0,
     "Show Last Year Unpaid Bills in 'Payment Status of Bills'  "},
    {111, "ODCWPOSTMETHOD", &guic::COMBOBOX, ControlKind::ComboBox, "", {104, 78, 70, 40}, kSorted, ""},
    {112, "ODCMEXPDATEFORMAT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {280, 78, 80, 40}, kList, ""},
    {113, "ODCMCREPLADJSR", &uic::TBCHECKBOX, ControlKind::CheckBox, "Wholesale", {8, 104, 60, 10}, 0, "Wholesale"},
    {114, "ODCMSREPLADJSR", &uic::TBCHECKBOX, ControlKind::CheckBox, "Dist. Inv.", {70, 104, 60, 10}, 0, "Dist. Inv."},
    {115,
     "ODCMAREPLADJSR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Packing Inv.",
     {132, 104, 70, 10},
     0,
     "Packing Inv."},
    {116,
     "ODCMOREPLADJSR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transfer out",
     {204, 104, 70, 10},
     0,
     "Transfer out"},
    {117, "ODCMPREPLADJSR", &uic::TBCHECKBOX, ControlKind::CheckBox, "Purchase", {276, 104, 60, 10}, 0, "Purchase"},
    {118, "ODCMLREPLADJSR", &uic::TBCHECKBOX, ControlKind::CheckBox, "Account", {8, 116, 60, 10}, 0, "Account"},
    {119, "ODCFIXEDTEXT2", &guic::FIXEDTEXT, ControlKind::Text, "Adjust%", {70, 117, 30, 10}, 0, "Adjust%"},
    {120, "ODCMREPLADJPR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {102, 115, 40, 12}, 0, ""},
    {121, "ODCMDUESERIES", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {200, 134, 90, 40}, kList, ""},
    {122, "ODCMTRNLOGSERIES", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {8, 162, 330, 12}, gui::ES_READONLY, ""},
    {123, "OCCPBSERIES", &guic::PUSHBUTTON, ControlKind::PushButton, "....", {342, 162, 20, 12}, 0, "...."},
    {124,
     "ODCMSINVTYPE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Distribution Invoice",
     {8, 192, 100, 10},
     0,
     "Distribution Invoice"},
    {125,
     "ODCMTOINVTYPE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Transfer Out",
     {112, 192, 100, 10},
     0,
     "Transfer Out"},
    {126,
     "ODCMPKINVTYPE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Packing Slip Invoice",
     {216, 192, 100, 10},
     0,
     "Packing Slip Invoice"},
    {127,
     "ODCSC_EXPDATEFORMAT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Expiry Date Format:",
     {188, 80, 90, 10},
     0,
     "Expiry Date Format:"},
    {128,
     "ODCSC_DUESERIES",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Select Bill Series in Due/Outstanding Reports :",
     {4, 136, 194, 10},
     0,
     "Select Bill Series in Due/Outstanding Reports :"},
    {129,
     "ODCMREPLADJSR",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Adjust Difference Amount of Replacement Note in",
     {4, 94, 364, 36},
     0,
     "Adjust Difference Amount of Replacement Note in"},
    {130,
     "ODCMTRNLOGSR",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Select Transaction Series to Create Log Entries.",
     {4, 150, 364, 30},
     0,
     "Select Transaction Series to Create Log Entries."},
    {131,
     "ODCGROUPBOX2",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "Use LR/Order Information In ",
     {4, 182, 364, 24},
     0,
     "Use LR/Order Information In "},
    {132,
     "ODCTXTWPOSTMETHOD",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "WholeSale Posting Method",
     {4, 80, 98, 10},
     0,
     "WholeSale Posting Method"},
    {133, "ODCLOCKEXMONTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 212, 24, 12}, 0, ""},
    {134,
     "ODCTXTLOCK1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Lock Expiry Batch Entry Before",
     {4, 214, 124, 10},
     0,
     "Lock Expiry Batch Entry Before"},
    {135,
     "ODCTXTLOCK2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Days In Cr/Dr Note",
     {158, 214, 90, 10},
     0,
     "Days In Cr/Dr Note"},
    {136,
     "ODCMPOSTTRANSFEROUT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Posting in Transfer Out Without LR Information",
     {4, 228, 250, 10},
     0,
     "Posting in Transfer Out Without LR Information"},
};
// The page needs no title of its own because WS_CHILD places it inside another window.
constexpr ui::WindowDecl kWindow{"SysConstOthersTab", {0, 0, 374, 269}, "", {"MS Shell Dlg", 8}, kControls, nullptr,
                                 gui::WS_CHILD};

// Controls that load and save plainly: {control, row, setting}.
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMMDRTINCRNOTE, "MDRTINCRNOTE"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMPOSTINSPAC, "POSTINSPAC"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMREPLADJPR, "REPLADJPR"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMTRNLOGSERIES, "TRNLOGSERIES"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMDUESERIES, "DUESERIES"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMEXPDATEFORMAT, "EXPDATEFORMAT"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMHIDEREPARAM, "HIDEREPARAM"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMHIDEMENUWINDOW, "HIDEMENUWINDOW"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCSPCUFLAG, "SPCUFLAG"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCWPOSTMETHOD, "WPOSTMETHOD"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMCMASCASH, "WSCASH"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMLINKPO, "LINKPO"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCLOCKEXMONTH, "LOCKEXMONTH"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMPOSTTRANSFEROUT, "POSTTFROUT"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSPOUTSTANDING, "SPOUTSTANDING"},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMDIFFTAXMSG, "DIFFTAXMSG"},
};
// Ties the plain bindings to the group whose rows POSTINIT fetches. Controls that need a
// translation between tick and letter, or a condition, are left out of kBindings and handled by
// hand in POSTINIT and SCSAVETAB.
constexpr GroupBindings kSettings{"OTHERSKNTABARRAY", kBindings};
// The replacement-note documents, in the order their letters are saved:
// each document's box and the letter that stands for it.
struct Replacement {
    // Holds the function that yields the symbol and not the symbol itself, which lets the table be
    // constexpr; r.box() makes the call.
    rt::NameConstant box;
    // Must be unique in the table, since loading looks for it anywhere in the saved string.
    const char* letter;
};
// The saved string follows this order and not the order of ticking: Purchase ticked first and
// Wholesale second still gives "CP". Loading does not depend on the order.
constexpr Replacement kReplacement[] = {{&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMCREPLADJSR, "C"},
                                        {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSREPLADJSR, "S"},
                                        {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMAREPLADJSR, "A"},
                                        {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMOREPLADJSR, "O"},
                                        {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMPREPLADJSR, "P"},
                                        {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMLREPLADJSR, "L"}};
// The documents that use LR and order details: "D", else "W". Each
// document's box, its stored row and its setting.
struct InvoiceType {
    rt::NameConstant box;
    // The name to look for among the loaded rows. Loading goes through this string and saving
    // through the setting symbol, so both have to name the same value.
    const char* row;
    rt::NameConstant setting;
};
// A new document needs one row here and a check box in kControls; the loading and saving loops
// then pick it up.
constexpr InvoiceType kInvoiceTypes[] = {
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSINVTYPE, "SINVTYPE", &names::SYSCONSTCLASS::Msg::SINVTYPE},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMPKINVTYPE, "PKINVTYPE", &names::SYSCONSTCLASS::Msg::PKINVTYPE},
    {&names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMTOINVTYPE, "TOINVTYPE",
     &names::SYSCONSTCLASS::Msg::TOINVTYPE}};

// Makes one list entry: the text the user sees first, the code that is stored second.
rt::Value option(const char* text, const char* code) {
    return rt::Value(rt::Array{rt::Value(text), rt::Value(code)});
}
// Creates the field specification by class name and gives nil if the class cannot be created. The
// returned value is made while the local reference still holds the object.
rt::Value field_spec(const rt::Symbol& name) {
    rt::Ref<rt::Object> fs = rt::try_create(name);
    return fs ? rt::Value(fs.get()) : rt::Value();
}
// Compares identity, not content. Two nil values do not count as the same, so an event without a
// control never matches a control that is absent.
bool same_control(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}
}  // namespace SYSCONSTOTHERSTAB_decl

namespace SO = SYSCONSTOTHERSTAB_decl;

// Tells whether some record holds the value in the given column, by reading the table from the top
// until a match or the end. It sets no index order, so its time grows with the table. A missing
// file, a class that cannot be created and a table that did not open all give false, the same
// answer as no match.
bool SEEKCOL(rt::Symbol cls, rt::Symbol column, const rt::Value& value) {
    // The file name comes from the class name, so LINK is looked for as LINK.Dbf. Checking first
    // avoids opening a table that has no file yet.
    if (!os::exists(DEFAULTDIR(rt::Value(cls.name() + ".Dbf")))) return false;
    rt::Ref<rt::Object> t = rt::try_create(cls);
    if (!t) return false;
    rt::Value tv(t.get());
    bool found = false;
    // The loop's SKIP also runs after a match, so the table then stands one record past it;
    // nothing here reads the record afterwards.
    if (rt::is_true(rt::access(tv, dbf::msg::USED())))
        for (rt::send(tv, dbf::msg::GOTOP()); !found && !rt::is_true(rt::access(tv, dbf::msg::EOF_()));
             rt::send(tv, dbf::msg::SKIP()))
            found = rt::exact_equal(rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(column)}), value);
    // Reached whether or not the table opened and whether or not a match was found, so the table
    // object is not left open.
    rt::send(tv, dbf::msg::CLOSE());
    return found;
}

// Sets up appearance and input formats; lists and stored values wait for POSTINIT. The changes lie
// between begin and finish because they need the controls from the window table.
rt::Value SYSCONSTOTHERSTAB::INIT(rt::Args a) {
    begin(SO::kWindow, a);
    rt::Value bold = bold_font();
    for (const ui::ControlDecl& c : SO::kControls) {
        // Group boxes are picked by class and not by kind, so the frame around the LR/order boxes,
        // a plain GROUPBOX, keeps its normal font. The cls pointer is tested before it is called.
        if (c.kind == gui::ControlKind::CheckBox || c.kind == gui::ControlKind::Text ||
            (c.cls && c.cls() == uic::TBGROUPBOX()))
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    }
    // The box is hidden but still bound to LINKPO, so its stored value passes through loading and
    // saving.
    hide(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMLINKPO()));
    rt::assign(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCWPOSTMETHOD()), dbf::msg::FIELDSPEC(),
               SO::field_spec(names::core::cls::CHARACTER1()));
    // The picture allows four digits before the point and two after it, so the largest percentage
    // that fits is 9999.99.
    set_picture(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMREPLADJPR()), "9999.99");
    rt::assign(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCLOCKEXMONTH()), dbf::msg::FIELDSPEC(),
               SO::field_spec(names::core::cls::NUMERIC3()));
    // Three digits, so at most 999. The captions beside the field count days, although the
    // control's name speaks of months.
    set_picture(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCLOCKEXMONTH()), "999");
    finish(SO::kWindow, names::settings_pages::cls::SYSCONSTOTHERSTAB(), "Dialog Caption", a);
    return rt::Value(this);
}

// Runs in a fixed order: decide whether negative billing is available, fill the lists, decide
// whether the posting method may change, and load the stored values last. Loading has to follow
// the filling, since a drop-down list can select only an entry it already has.
rt::Value SYSCONSTOTHERSTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // Negative billing only while stock is controlled at product level.
    rt::Value dlg = owner(), system;
    // The owner is asked whether it has the system page before that page is fetched, so this page
    // also works under an owner that lacks it.
    if (dlg.is_object() &&
        rt::is_access(*dlg.object_value(), names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTSYSTEMTAB()))
        system = rt::access(dlg, names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTSYSTEMTAB());
    // Reads the control on the system page and not the saved setting, so that page must have its
    // value loaded before this method runs. A missing page or control leaves nil.
    rt::Value stock_ctrl =
        system.is_object() &&
                rt::is_access(*system.object_value(), names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL())
            ? value_of(rt::access(system, names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKCTRL()))
            : rt::Value();
    // Nil becomes an empty string, so an unknown stock control counts as not allowed.
    const bool negative_allowed = rt::string_or_empty(stock_ctrl) == "2";
    rt::Value negative = ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSTFALLOW());
    enable(negative, negative_allowed);
    // Disabling alone would leave an old tick visible, and SCSAVETAB would store it.
    if (!negative_allowed) set_value(negative, rt::Value(false));

    TRNSRCODEARRAY = rt::Array();
    // The main window may not answer this message. An empty list then takes the place of the
    // result, and PBSERIES has no rows to offer.
    std::optional<rt::Value> logged = rt::try_send(GOMAINWINDOW, names::settings_pages::msg::KNLOGFILEDESCARR());
    TRNSRNAMEARRAY = logged && logged->is_array() ? logged->array_value() : rt::Array();

    // Gives nil when there is no settings object, so the tests below fall back to false or to an
    // empty string.
    auto sys = [](rt::Symbol s) { return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, s) : rt::Value(); };
    // Code C is in both lists under different captions, so a saved C can be shown in either case.
    // Code B is offered only when MULTIPCOMP is true.
    rt::Array due =
        rt::is_true(sys(names::SYSCONSTCLASS::Msg::MULTIPCOMP()))
            ? rt::Array{SO::option("Current Bills", "C"), SO::option("All Bills", "B"), SO::option("All Series", "A")}
            : rt::Array{SO::option("Bill Series", "C"), SO::option("All Series", "A")};
    rt::send(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMDUESERIES()), gui::msg::FILLUSING(),
             {rt::Value(due)});
    // Text and code are equal here, so the stored value is the format itself.
    rt::send(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMEXPDATEFORMAT()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{SO::option("MM/YYYY", "MM/YYYY"), SO::option("DD/MM/YYYY", "DD/MM/YYYY")})});
    rt::send(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCWPOSTMETHOD()), gui::msg::FILLUSING(),
             {rt::Value(rt::Array{SO::option("Date Wise", "D"), SO::option("Bill Wise", "B")})});

    // Once wholesale bills are linked bill by bill the method stays.
    const std::string pcomp = rt::string_or_empty(
        GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : rt::Value());
    const std::string series = rt::string_or_empty(sys(names::SYSCONSTCLASS::Msg::DEFAULTSSR()));
    // Looks for two keys, the second one only if the first is not found. With pcomp "01" and
    // series "X" they are "01CX" and "01CC". Either match is enough to lock the posting method.
    const bool linked =
        SEEKCOL(names::tables_accounts::cls::LINK(), names::LINK::Fld::LINKEDGLSR(), rt::Value(pcomp + "C" + series)) ||
        SEEKCOL(names::tables_accounts::cls::LINK(), names::LINK::Fld::LINKEDGLSR(), rt::Value(pcomp + "CC"));
    enable(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCWPOSTMETHOD()), !linked);

    // The rows are fetched once and shared by the plain bindings and the special cases below. A
    // row that is not found leaves its control as it was.
    rt::Array rows = kn_group_rows(names::settings_pages::fn::OTHERSKNTABARRAY(), true);
    load(rows, SO::kSettings);
    if (rt::Value row = find_row(rows, "REPLADJSR"); !row.is_nil()) {
        // A box is ticked if its letter occurs anywhere in the text: "CS" ticks Wholesale and
        // Dist. Inv. and clears the other four.
        const std::string letters = row_text(row);
        for (const SO::Replacement& r : SO::kReplacement)
            set_value(ctl(r.box()), rt::Value(letters.find(r.letter) != std::string::npos));
    }
    // While negative billing is not allowed the stored row is passed over, so the box keeps the
    // cleared state set above.
    if (negative_allowed)
        if (rt::Value row = find_row(rows, "STFALLOW"); !row.is_nil()) set_value(negative, rt::Value(row_is_t(row)));
    // The row and the setting have different names: the tick is read here from SINVPDFOCUS, where
    // "C" means product code, but SCSAVETAB assigns it to ITEMBYCODE as true or false.
    if (rt::Value row = find_row(rows, "SINVPDFOCUS"); !row.is_nil())
        set_value(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMITEMBYCODE()),
                  rt::Value(row_text(row) == "C"));
    for (const SO::InvoiceType& t : SO::kInvoiceTypes)
        if (rt::Value row = find_row(rows, t.row); !row.is_nil())
            set_value(ctl(t.box()), rt::Value(row_text(row) == "D"));
    return rt::Value();
}

// Lets the user pick the logged series and writes them back as one string framed by slashes. The
// edit is read-only for typing, so this button is how the user changes it. The text is stored
// later, by SCSAVETAB through the plain bindings.
rt::Value SYSCONSTOTHERSTAB::PBSERIES() {
    // Holds a reference to the page, so it cannot be destroyed while the selection is running.
    rt::Ref<SYSCONSTOTHERSTAB> keep(this);
    rt::Value edit = ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMTRNLOGSERIES());
    const std::string current = rt::string_or_empty(value_of(edit));
    // Rebuilt from the edit's text on each press, so ticks start from what the page shows now.
    // Entry i belongs to entry i of TRNSRNAMEARRAY, and this pairing must be kept.
    TRNSRCODEARRAY = rt::Array();
    for (size_t i = 1; i <= TRNSRNAMEARRAY.size(); ++i) {
        const rt::Value& type = TRNSRNAMEARRAY.get(i);
        // Arrays count from 1 here, and the fourth element of a row is its code. A row that is not
        // an array gets an empty code but still takes its place, which keeps the two arrays in
        // step.
        const std::string code = type.is_array() ? rt::string_or_empty(type.array_value().get(4)) : std::string();
        TRNSRCODEARRAY.add(rt::Value(
            rt::Array{rt::Value(code), rt::Value(current.find("/" + code + "/") != std::string::npos)}));
    }
    // The choice comes back in the pairs of TRNSRCODEARRAY, whose second element is read below as
    // the tick.
    util::ui().select_rows(rt::Value(this), TRNSRNAMEARRAY, TRNSRCODEARRAY, "LOG SERIES", 10, 30);
    // The leading and closing slashes let a whole code be searched for: "/S1/" is not found in
    // "/S10/". Ticking S1 and S2 gives "/S1/S2/", and ticking none gives "/". Codes in the old
    // text that are not in the list are dropped, since the text is built from the list alone.
    std::string text = "/";
    for (size_t i = 1; i <= TRNSRCODEARRAY.size(); ++i) {
        rt::Array pair = TRNSRCODEARRAY.get(i).array_value();
        if (rt::is_true(pair.get(2))) text += rt::string_or_empty(pair.get(1)) + "/";
    }
    set_value(edit, rt::Value(text));
    return rt::Value(true);
}

// Warns when the posting method picked differs from the one in force. The base class handles the
// event first, and its result is returned on every path. The message only informs; the selection
// stays as the user made it.
rt::Value SYSCONSTOTHERSTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Events of another type, and those from other controls on the page, end here without a
    // message.
    if (!ce || !SO::same_control(ce->control, ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCWPOSTMETHOD())))
        return r;
    // Compares with the setting and not with the previous selection, so going back to the method
    // in force shows nothing.
    const std::string in_force = rt::string_or_empty(
        GOSYSCONST.is_object() ? rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::WPOSTMETHOD()) : rt::Value());
    if (rt::string_or_empty(value_of(ce->control)) != in_force)
        util::ui().info_box(rt::Value(this), "Information",
                            "If you change Invoice Posting ,Posting in A/c option \r\n"
                            "will take quiet some time first time");
    return r;
}

// Saves the plain bindings first, then the values that need translating. Without a settings object
// the second part is skipped as a whole.
rt::Value SYSCONSTOTHERSTAB::SCSAVETAB() {
    save(SO::kSettings);
    if (GOSYSCONST.is_object()) {
        std::string letters;
        // Letters are appended in table order, so the same ticks give the same string; with no
        // tick the string is empty, which clears all six boxes on the next load.
        for (const SO::Replacement& r : SO::kReplacement)
            if (ticked(ctl(r.box()))) letters += r.letter;
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::REPLADJSR(), rt::Value(letters));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::STFALLOW(),
                   rt::Value(ticked(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSTFALLOW()))));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::ITEMBYCODE(),
                   rt::Value(ticked(ctl(names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMITEMBYCODE()))));
        // Each document gets an explicit letter, so unticking a box stores "W" and does not leave
        // the old "D" in place.
        for (const SO::InvoiceType& t : SO::kInvoiceTypes)
            rt::assign(GOSYSCONST, t.setting(), rt::Value(ticked(ctl(t.box())) ? "D" : "W"));
    }
    // Comes last, when the settings object already holds the page's new values. The returned rows
    // are not used here, unlike in POSTINIT.
    kn_group_rows(names::settings_pages::fn::OTHERSKNTABARRAY(), true);
    return rt::Value(true);
}

// Built once, on the first call, and shared from then on. As the runtime parent is DIALOGWINDOW,
// the overriding methods above call that class directly.
const rt::Class& SYSCONSTOTHERSTAB::static_class() {
    using W = SYSCONSTOTHERSTAB;
    static const rt::Class& c =
        ui::window_class<W>("SYSCONSTOTHERSTAB", gui::DIALOGWINDOW::static_class(), SO::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
