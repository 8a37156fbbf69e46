/*
 * Lays out the price export window and turns its OK into one of three jobs: building the price
 * file, viewing it, or opening the transfer window. The layout joins the shared retail groups with
 * this window's own rows, and kOptions ties each radio button to the value PBOK acts on. INIT has
 * to build the window from these tables before SHOW can tick an option.
 */
#include "transfer/windows/retailmrpptr.h"

#include "core/dbfserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/names.cls.h"
#include "transfer/vrqoutput.h"
#include "transfer/windows/retailmrpptr.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace transfer {

namespace VRQLARKSPINDLEMRPPTR_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kOwnGroup[] = {
    {117,
     "ODCMOPTION",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Select option",
     {4, 130, 180, 50},
     gui::WS_GROUP,
     "Select option"},
};
constexpr ui::ControlDecl kOwnButtons[] = {
    {120,
     "OCCVRQEXPORTRETAILMRPPTR",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {10, 165, 150, 10},
     0,
     "Transfer Files To VRQ"},
    {121, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {192, 140, 56, 14}, 0, "OK"},
    {122, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {192, 162, 56, 14}, 0, "E&xit"},
};
// The group box 117 is kept apart from the own buttons so that the shared radio rows 118 and 119
// fall after it and before 120. The parts give 12 + 5 + 1 + 2 + 3 = 23 rows, ids 100 to 122
// without a gap.
constexpr auto kControls =
    join_controls(kRetailSourceControls, kRetailDateRangeControls, kOwnGroup, kRetailExportViewControls, kOwnButtons);
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindleMrpPtr", {0, 0, 259, 203}, "VRQ For Larkspindle MRP/PTR", {"MS Shell Dlg", 8}, kControls};
// The value T shows the file of letter M; E and F carry no letter, so choose_option passes over
// them when it looks for a file to view.
constexpr RetailOption kOptions[] = {{&RetailCtl::OCCVRQEXPORTPURCHASEFILES, "E"},
                                     {&RetailCtl::OCCVIEWPURCHASETRANSFILE, "T", "M", "MRP/PTR Data File"},
                                     {&names::transfer::VRQLARKSPINDLEMRPPTR::Ctl::OCCVRQEXPORTRETAILMRPPTR, "F"}};
}  // namespace VRQLARKSPINDLEMRPPTR_decl

using rt::Value;

Value VRQLARKSPINDLEMRPPTR::INIT(rt::Args a) {
    build_with_options(VRQLARKSPINDLEMRPPTR_decl::kWindow, a, VRQLARKSPINDLEMRPPTR_decl::kOptions);
    return Value();
}

Value VRQLARKSPINDLEMRPPTR::SHOW(rt::Args a) { return show_with_options(a, VRQLARKSPINDLEMRPPTR_decl::kOptions); }

Value VRQLARKSPINDLEMRPPTR::PBOK() {
    return choose_option(
        VRQLARKSPINDLEMRPPTR_decl::kOptions, [this] { return EXPORTMRPPTR(); }, false, false);
}

bool VRQLARKSPINDLEMRPPTR::CREATEFILES(const Value& file) {
    // The empty table under its final name.
    OutputTable t(names::transfer::cls::VRQPRICE(), rt::string_or_empty(file), folder(), false);
    // Open is tried only once create has succeeded, and a failure of either answers false without
    // reaching finish.
    if (!t.create() || !t.open()) return false;
    return t.finish();
}

Value VRQLARKSPINDLEMRPPTR::EXPORTMRPPTR() {
    RetailMrpPtrExport run;
    run.stockist = MSTKCODE;
    run.from = rt::access(ui::control(*this, RetailCtl::ODCMDATEFROM()), gui::msg::VALUE());
    run.upto = rt::access(ui::control(*this, RetailCtl::ODCMDATEUPTO()), gui::msg::VALUE());
    run.folder = folder();
    run.connection = connection();
    return run.run();
}

const rt::Class& VRQLARKSPINDLEMRPPTR::static_class() {
    using W = VRQLARKSPINDLEMRPPTR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEMRPPTR", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEMRPPTR_decl::kWindow);
        // The runtime parent named above is TBDATAWINDOW, not RetailWindow, so the shared fields
        // and methods have to be added to this class here.
        retail_members(def);
        return def.declared().build();
    }();
    return c;
}

}  // namespace transfer
