// The quick-launch panels that open with a company: MAINOPTIONWINDOW (first
// edition) and CMAINOPTIONWINDOW (second), a child of the main window with
// twenty picture buttons for the everyday documents, reports and queries,
// a wide button with the company's name and a column of utility buttons.
// Creating one installs a fresh main menu on the main window. A button
// press minimises the panel and runs the command its name names (the
// panel's own method, the main window's command, or a window class); a
// name that names nothing brings the panel back at once. Exit, Esc and
// the close box ask whether to quit the application.
//
// The open panel is kept where the program looks for it (the main window's
// panel slots, given by set_panel_slots at start-up).
#pragma once

#include "ui/framework/datawin.h"
#include "ui/picklists/panels.names.h"
#include "ui/picklists/register.h"

namespace ui {

class MAINOPTIONWINDOW : public TBDATAWINDOW {
    RT_CLASS(MAINOPTIONWINDOW)
    RT_METHOD(INIT, POSTINIT, SHOW, ADDIMAGES, MENUITEMENABLEALL, PBEXIT, ENDWINDOW, STRUCTUREVERIFY)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value ADDIMAGES(rt::Args a);
    rt::Value MENUITEMENABLEALL(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    bool PBEXIT();
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    rt::Value ENDWINDOW(rt::Args a) override;
    rt::Value STRUCTUREVERIFY(rt::Args a);
    rt::Value COMMANDFROMEVENT(gui::EVENT* e) override;

    // Runs a button's command as the panel does.
    bool command(rt::Symbol name);

protected:
    virtual bool second_edition() const { return false; }
    bool minimised() const;
    void restore();
};

class CMAINOPTIONWINDOW : public MAINOPTIONWINDOW {
    RT_CLASS(CMAINOPTIONWINDOW)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;

protected:
    bool second_edition() const override { return true; }
};

}  // namespace ui
