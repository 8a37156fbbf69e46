// The transfer menus of the data-transfer edition. The first-level menu of
// the package chosen at start (VRQEMPTYMENUSEP first edition,
// VRQEMPTYMENUBRASKSEP second edition, VRQRETAILMENU retail product) starts
// a transfer; for the two editions the transfer's second menu
// (VRQSALEMAINMENUSEP, VRQPURCHASEMAINMENUSEP, VRQMRPPTRMAINMENUSEP,
// VRQMRPPTRBRASKMAINMENUSEP, built on their layouts SALEMAINMENUSEP ...)
// then replaces it and opens the export, view and transfer windows.
//
// Items send their command symbol to the main window (the window's method,
// else a window class of that name created and shown, else nothing). The
// commands are added to the main window's class by
// transfer_windows::add_main_window_commands (register.h).
#pragma once

#include <string>

#include "platform/gui/menu.h"
#include "transfer/windows/transfermenu.names.h"

namespace transfer {

// Item ids of the second menus' "S&ystem  " popup.
constexpr int kChangePrincipalId = 31601;
constexpr int kChangeCompanyId = 31602;

// A menu built from its class's declared popups and items.
class TransferMenu : public gui::MENU {
public:
    rt::Value INIT(rt::Args a) override;
    // Shows "Change &Principal" by the multi-principal setting (no-op for the
    // menus that have no such item).
    rt::Value SYSTEMCONTROL(rt::Args a);
};

class VRQEMPTYMENUSEP : public TransferMenu {
    RT_CLASS(VRQEMPTYMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};
class VRQEMPTYMENUBRASKSEP : public TransferMenu {
    RT_CLASS(VRQEMPTYMENUBRASKSEP)
    RT_METHOD(SYSTEMCONTROL)
};
class VRQRETAILMENU : public TransferMenu {
    RT_CLASS(VRQRETAILMENU)
    RT_METHOD(SYSTEMCONTROL)
};
class SALEMAINMENUSEP : public TransferMenu {
    RT_CLASS(SALEMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};
class PURCHASEMAINMENUSEP : public TransferMenu {
    RT_CLASS(PURCHASEMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};
class MRPPTRMAINMENUSEP : public TransferMenu {
    RT_CLASS(MRPPTRMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};
class MRPPTRBRASKMAINMENUSEP : public TransferMenu {
    RT_CLASS(MRPPTRBRASKMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};

// The installed second menus keep the package letter in MPACKAGE.
// INIT(owner, package): layout, package, SYSTEMCONTROL.
class VRQSALEMAINMENUSEP : public SALEMAINMENUSEP {
    RT_CLASS(VRQSALEMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
    RT_IVAR(MPACKAGE)
public:
    std::string MPACKAGE;
    rt::Value INIT(rt::Args a) override;
};
class VRQPURCHASEMAINMENUSEP : public PURCHASEMAINMENUSEP {
    RT_CLASS(VRQPURCHASEMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
    RT_IVAR(MPACKAGE)
public:
    std::string MPACKAGE;
    rt::Value INIT(rt::Args a) override;
};
class VRQMRPPTRMAINMENUSEP : public MRPPTRMAINMENUSEP {
    RT_CLASS(VRQMRPPTRMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
    RT_IVAR(MPACKAGE)
public:
    std::string MPACKAGE;
    rt::Value INIT(rt::Args a) override;
};
// INIT(owner): the layout only (no principal item, no SYSTEMCONTROL).
class VRQMRPPTRBRASKMAINMENUSEP : public MRPPTRBRASKMAINMENUSEP {
    RT_CLASS(VRQMRPPTRBRASKMAINMENUSEP)
    RT_METHOD(SYSTEMCONTROL)
};

}  // namespace transfer
