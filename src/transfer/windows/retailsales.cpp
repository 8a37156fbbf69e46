/*
 * Lays out the sales export window and runs the option ticked in it: export a month, view one of
 * three files, or open the transfer window. The shared retail code builds the window and
 * dispatches OK from the tables below. What this window adds is the transfer detail group, which
 * BUTTONCLICK keeps usable only while the export is chosen, and which EXPORTDATATOVRQ reads when
 * the export starts. After a run without a month it goes back to the month edit.
 */
#include "transfer/windows/retailsales.h"

#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/windows/names.cls.h"
#include "transfer/windows/retailsales.names.h"
#include "transfer/windows/vrqexport.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace transfer {

namespace VRQLARKSPINDLE_decl {
using gui::ControlKind;
// Ids go on at 112, straight after the shared data source rows. This window joins neither the
// shared date range rows nor the shared export and view rows, whose ids 112 to 116, 118 and 119
// are used here for other controls.
constexpr ui::ControlDecl kOwnControls[] = {
    {112,
     "ODCMOPTION",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Select option",
     {4, 94, 120, 84},
     gui::WS_GROUP,
     "Select option"},
    {113,
     "OCCVRQEXPORTSALESFILES",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Export Data To VRQ Files",
     {8, 105, 112, 10},
     0,
     "Export Data To VRQ Files"},
    {114,
     "OCCVIEWSALESTRANSFILE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "View Transaction File",
     {8, 119, 112, 10},
     0,
     "View Transaction File"},
    {115,
     "OCCVIEWSALESPRODFILE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "View Product File",
     {8, 133, 112, 10},
     0,
     "View Product File"},
    {116,
     "OCCVIEWSALESCUSTFILE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "View Customer File",
     {8, 147, 112, 10},
     0,
     "View Customer File"},
    {117,
     "OCCTRANSFERSALESFILES",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {8, 161, 112, 10},
     0,
     "Transfer Files To VRQ"},
    {118,
     "ODCMTRANSFEROPTION",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Transfer Detail",
     {128, 94, 127, 110},
     0,
     "Transfer Detail"},
    {119, "", nullptr, ControlKind::Text, "Enter Month/Year for Data Transfer", {132, 104, 120, 10}},
    {120,
     "ODCMDATEFROM",
     &names::tables_windows::cls::TBEXPIRYSLE,
     ControlKind::Edit,
     "",
     {132, 116, 60, 12},
     0,
     "Enter Month/Year for Data Transfer"},
    {121,
     "ODCTRANSFRQTY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transfer Free Scheme Detail",
     {132, 134, 120, 10},
     0,
     "Transfer Free Scheme Detail"},
    {122,
     "ODCTRANSDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transfer Discount Detail",
     {132, 148, 120, 10},
     0,
     "Transfer Discount Detail"},
    {123,
     "ODCTRANSADDR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transfer Customer Address",
     {132, 162, 120, 10},
     0,
     "Transfer Customer Address"},
    {124,
     "ODCTRANSTEL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Transfer Customer Tel. No.",
     {132, 176, 120, 10},
     0,
     "Transfer Customer Tel. No."},
    {125, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {140, 215, 52, 14}, 0, "OK"},
    {126, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {198, 215, 52, 14}, 0, "E&xit"},
};
// 12 shared rows and 15 own rows make 27, ids 100 to 126. The option group 112 comes before its
// radio buttons 113 to 117.
constexpr auto kControls = join_controls(kRetailSourceControls, kOwnControls);
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindle", {0, 0, 259, 245}, "VRQ For Larkspindle", {"MS Shell Dlg", 8}, kControls};
// The first entry is the one SHOW ticks, so the window opens with the export chosen. A viewing row
// gives the group's value first and the file's letter second: T opens letter S, while P and C open
// the letters of the same name. E and F have no letter and are handled by choose_option itself.
constexpr RetailOption kOptions[] = {
    {&names::transfer::VRQLARKSPINDLE::Ctl::OCCVRQEXPORTSALESFILES, "E"},
    {&names::transfer::VRQLARKSPINDLE::Ctl::OCCVIEWSALESTRANSFILE, "T", "S", "Sales Transaction File"},
    {&names::transfer::VRQLARKSPINDLE::Ctl::OCCVIEWSALESPRODFILE, "P", "P", "Sales Product File"},
    {&names::transfer::VRQLARKSPINDLE::Ctl::OCCVIEWSALESCUSTFILE, "C", "C", "Sales Customer File"},
    {&names::transfer::VRQLARKSPINDLE::Ctl::OCCTRANSFERSALESFILES, "F"}};
// Check boxes to be set in bold besides the options, which build_with_options makes bold without
// being told.
constexpr CtlName kBold[] = {
    &names::transfer::VRQLARKSPINDLE::Ctl::ODCTRANSFRQTY, &names::transfer::VRQLARKSPINDLE::Ctl::ODCTRANSDISC,
    &names::transfer::VRQLARKSPINDLE::Ctl::ODCTRANSADDR, &names::transfer::VRQLARKSPINDLE::Ctl::ODCTRANSTEL};
}  // namespace VRQLARKSPINDLE_decl

namespace {

using rt::Value;

Value sales_control(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
// Serves radio buttons and check boxes alike, since it reads the control's VALUE and tests it for
// truth.
bool ticked(rt::Object& w, const rt::Symbol& member) {
    return rt::is_true(rt::access(sales_control(w, member), gui::msg::VALUE()));
}

}  // namespace

Value VRQLARKSPINDLE::INIT(rt::Args a) {
    build_with_options(VRQLARKSPINDLE_decl::kWindow, a, VRQLARKSPINDLE_decl::kOptions, VRQLARKSPINDLE_decl::kBold);
    return Value();
}

Value VRQLARKSPINDLE::SHOW(rt::Args a) { return show_with_options(a, VRQLARKSPINDLE_decl::kOptions); }

Value VRQLARKSPINDLE::BUTTONCLICK(gui::EVENT* e) {
    // The base class handles the click first, so the tick read next is the state after that
    // handling; its answer is kept and returned unchanged.
    Value r = TBDATAWINDOW::BUTTONCLICK(e);
    const bool exporting = ticked(*this, Ctl::OCCVRQEXPORTSALESFILES());
    // The month edit, the four check boxes and their frame matter only to an export. With View
    // Product File ticked, for example, the export button is not, and all six are sent DISABLE;
    // ticking the export again sends them ENABLE.
    for (const rt::Symbol* m : {&Ctl::ODCMTRANSFEROPTION(), &Ctl::ODCMDATEFROM(), &Ctl::ODCTRANSADDR(),
                                &Ctl::ODCTRANSDISC(), &Ctl::ODCTRANSFRQTY(), &Ctl::ODCTRANSTEL()})
        rt::send(sales_control(*this, *m), exporting ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return r;
}

// The flags true and false make option F open the transfer window on the sales files and not the
// purchase files.
Value VRQLARKSPINDLE::PBOK() {
    return choose_option(
        VRQLARKSPINDLE_decl::kOptions, [this] { return EXPORTDATATOVRQ(); }, true, false);
}

Value VRQLARKSPINDLE::EXPORTDATATOVRQ() {
    RetailSalesExport run;
    run.stockist = MSTKCODE;
    // Here ODCMDATEFROM is a single month edit of class TBEXPIRYSLE, not the start of a date range
    // as in the purchase window, so the run takes one month and no end date.
    run.month = rt::access(sales_control(*this, Ctl::ODCMDATEFROM()), gui::msg::VALUE());
    run.folder = folder();
    run.free_qty = ticked(*this, Ctl::ODCTRANSFRQTY());
    run.discount = ticked(*this, Ctl::ODCTRANSDISC());
    run.address = ticked(*this, Ctl::ODCTRANSADDR());
    run.connection = connection();
    // The result is held back because the month is looked at again before returning. The test asks
    // is_date first, so date_value is taken only from a date; a date whose value is 0 counts as
    // empty, just like a value that is no date.
    const Value done = run.run();
    // A month left empty was refused in a box: the clerk types it next.
    if (!run.month.is_date() || run.month.date_value() == 0)
        transfer::give_month_back(sales_control(*this, Ctl::ODCMDATEFROM()));
    return done;
}

const rt::Class& VRQLARKSPINDLE::static_class() {
    using W = VRQLARKSPINDLE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def =
            ui::window_class<W>("VRQLARKSPINDLE", ui::TBDATAWINDOW::static_class(), VRQLARKSPINDLE_decl::kWindow);
        // The class is registered under TBDATAWINDOW, so the members it has from RetailWindow in
        // C++ must be listed for the runtime here, before build closes the definition.
        retail_members(def);
        return def.declared().build();
    }();
    return c;
}

}  // namespace transfer
