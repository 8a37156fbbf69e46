/*
 * Lays out the purchase export window and carries out the option ticked in it: export a period,
 * view one of two files, or open the transfer window. INIT and SHOW pass the tables below to the
 * shared retail code, and PBOK has that code map the ticked option to an action. Only the export
 * is done here, by filling a run from the window's fields.
 */
#include "transfer/windows/retailpurchase.h"

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/windows/retailpurchase.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace transfer {

namespace VRQLARKSPINDLEPURCHASE_decl {
using gui::ControlKind;
// The box spans 130 to 192, which holds four radio rows set 12 apart: 141 and 153 from the shared
// rows, then 165 and 177. The last ends at 187, so a fifth row would need a taller box.
constexpr ui::ControlDecl kOwnGroup[] = {
    {117,
     "ODCMOPTION",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Select option",
     {4, 130, 180, 62},
     gui::WS_GROUP,
     "Select option"},
};
constexpr ui::ControlDecl kOwnButtons[] = {
    {120,
     "OCCVIEWPURCHASEMASTERFILE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "View Master File",
     {10, 165, 150, 10},
     0,
     "View Master File"},
    {121,
     "OCCTRANSFERPURCHASEFILES",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {10, 177, 150, 10},
     0,
     "Transfer Files To VRQ"},
    {122, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {192, 150, 56, 14}, 0, "OK"},
    {123, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {192, 172, 56, 14}, 0, "E&xit"},
};
constexpr auto kControls =
    join_controls(kRetailSourceControls, kRetailDateRangeControls, kOwnGroup, kRetailExportViewControls, kOwnButtons);
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindlePurchase", {0, 0, 259, 202}, "VRQ For Larkspindle Purchase", {"MS Shell Dlg", 8}, kControls};
// The button's value and the file's letter are separate codes: P, the master file, opens letter D,
// while T happens to open letter T. The members are function addresses, which lets the table be
// constexpr.
constexpr RetailOption kOptions[] = {
    {&RetailCtl::OCCVRQEXPORTPURCHASEFILES, "E"},
    {&RetailCtl::OCCVIEWPURCHASETRANSFILE, "T", "T", "Purchase Transaction File"},
    {&names::transfer::VRQLARKSPINDLEPURCHASE::Ctl::OCCVIEWPURCHASEMASTERFILE, "P", "D", "Purchase Master File"},
    {&names::transfer::VRQLARKSPINDLEPURCHASE::Ctl::OCCTRANSFERPURCHASEFILES, "F"}};
}  // namespace VRQLARKSPINDLEPURCHASE_decl

using rt::Value;

Value VRQLARKSPINDLEPURCHASE::INIT(rt::Args a) {
    build_with_options(VRQLARKSPINDLEPURCHASE_decl::kWindow, a, VRQLARKSPINDLEPURCHASE_decl::kOptions);
    return Value();
}

Value VRQLARKSPINDLEPURCHASE::SHOW(rt::Args a) { return show_with_options(a, VRQLARKSPINDLEPURCHASE_decl::kOptions); }

// The lambda runs only when the group holds E, and its result becomes the answer; viewing and
// transferring answer an empty Value.
Value VRQLARKSPINDLEPURCHASE::PBOK() {
    return choose_option(
        VRQLARKSPINDLEPURCHASE_decl::kOptions, [this] { return EXPORTDATATOVRQ(); }, false, true);
}

Value VRQLARKSPINDLEPURCHASE::EXPORTDATATOVRQ() {
    // Each export starts with a new run object, so no setting of an earlier run is carried over.
    RetailPurchaseExport run;
    run.stockist = MSTKCODE;
    run.from = rt::access(ui::control(*this, RetailCtl::ODCMDATEFROM()), gui::msg::VALUE());
    run.upto = rt::access(ui::control(*this, RetailCtl::ODCMDATEUPTO()), gui::msg::VALUE());
    run.folder = folder();
    run.connection = connection();
    return run.run();
}

const rt::Class& VRQLARKSPINDLEPURCHASE::static_class() {
    using W = VRQLARKSPINDLEPURCHASE;
    // Built at the first call and kept for the rest of the program; later calls answer the same
    // class.
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEPURCHASE", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEPURCHASE_decl::kWindow);
        retail_members(def);
        return def.declared().build();
    }();
    return c;
}

}  // namespace transfer
