// The way to the first edition's state VAT forms: the gates that first
// check the tax codes (DIRIVOZI, DIRIVOZIFORCNF, DIRIVOZIFORKOV,
// DIRIVOZIFORYOM, methods of the main window's command class), the chooser
// of every state's forms (DIRIVOZI) and the three "Vat Forms" button menus
// of the agents' editions. Each form button is
// named after the main-window command it issues; "E&xit" closes the menu,
// and so does Escape without Shift, Ctrl or Alt.
#pragma once

#include "accounts/windows/tax/vatcommands.h"
#include "accounts/windows/tax/vatformmenus.names.h"
#include "ui/framework/datawin.h"

// The chooser: 123 buttons in eight columns, one a state form, annexure,
// export or register; "Cl Stock Prof" is hidden when the version text
// begins with "C".
class DIRIVOZI : public ui::TBDATAWINDOW {
    RT_CLASS(DIRIVOZI)
    RT_METHOD(SHOW, ENDWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ENDWINDOW(rt::Args a);
};

class DIRIVOZIFORCNF : public ui::TBDATAWINDOW {
    RT_CLASS(DIRIVOZIFORCNF)
    RT_METHOD(SHOW, ENDWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ENDWINDOW(rt::Args a);
};

class DIRIVOZIFORKOV : public ui::TBDATAWINDOW {
    RT_CLASS(DIRIVOZIFORKOV)
    RT_METHOD(SHOW, ENDWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ENDWINDOW(rt::Args a);
};

class DIRIVOZIFORYOM : public ui::TBDATAWINDOW {
    RT_CLASS(DIRIVOZIFORYOM)
    RT_METHOD(SHOW, ENDWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value ENDWINDOW(rt::Args a);
};
