/*
 * Shows a small dialog that runs the account address update and reports how it went. INIT builds
 * the controls from the constant window declaration, and SHOW centres the window. The Update
 * button hands the check box's state to accounts::update_account_addresses, which does the table
 * work, so this code holds only the window's side.
 */
#include "accounts/windows/masters/addressupdate.h"

#include "accounts/masters/addressupdate.h"
#include "accounts/windows/masters/addressupdate.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDATEACADDRESS_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCLOVERWRITE", &uic::TBCHECKBOX, ControlKind::CheckBox, "OverWrite Existing Address", {8, 8, 112, 12}},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Update", {10, 28, 50, 13}, 0, "ok"},
    {102, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {66, 28, 50, 13}, 0, "Cancel"},
};
constexpr ui::WindowDecl kWindow{
    "UpdateAcAddress", {0, 0, 127, 47}, "Update Account Address", {"MS Shell Dlg", 8}, kControls};

}  // namespace UPDATEACADDRESS_decl

Value UPDATEACADDRESS::INIT(rt::Args a) {
    begin(UPDATEACADDRESS_decl::kWindow, a);
    // The fonts are set after begin, when the controls can be looked up, and before finish
    // completes the window.
    for (rt::Symbol c : {::names::UPDATEACADDRESS::Ctl::ODCLOVERWRITE(), ::names::UPDATEACADDRESS::Ctl::OCCPBOK(),
                         ::names::UPDATEACADDRESS::Ctl::OCCPBEXIT()})
        rt::assign(ui::control(*this, c), gui::msg::FONT(), ui::dlg::font("Microsoft Sans Serif", 8, true));
    finish(UPDATEACADDRESS_decl::kWindow, a);
    return Value();
}

Value UPDATEACADDRESS::SHOW(rt::Args a) {
    // The window is centred before it is shown, so it does not appear in one place and then jump.
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value UPDATEACADDRESS::PBOK(rt::Args) {
    const bool overwrite =
        rt::is_true(rt::access(ui::control(*this, ::names::UPDATEACADDRESS::Ctl::ODCLOVERWRITE()), gui::msg::VALUE()));
    // Filled by the update when it returns false and then shown as the error text. TRUE is
    // returned in both cases.
    std::string error;
    if (accounts::update_account_addresses(overwrite, &error))
        util::ui().info_box(Value(this), "Information", "Updation Completed");
    else
        util::ui().error_box(Value(this), error);
    return Value(true);
}

Value UPDATEACADDRESS::PBEXIT(rt::Args) {
    DESTROY({});
    return Value(true);
}

const rt::Class& UPDATEACADDRESS::static_class() {
    using W = UPDATEACADDRESS;
    static const rt::Class& c =
        ui::window_class<W>("UPDATEACADDRESS", ui::TBDATAWINDOW::static_class(), UPDATEACADDRESS_decl::kWindow)
            .declared()
            .build();
    return c;
}
