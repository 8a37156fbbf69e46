// MAINWINDOW: the program's one frame window. It owns every other window,
// holds the menu, the status bar (date, user, version and the ticker item)
// and the painted background with the logo, switches the colour scheme as
// the program's windows gain and lose the activation, receives every menu
// command (the "NOMETHOD" item form first, then the window layer's rules)
// and ends the program in order when it is closed (QUERYCLOSE) or told to
// quit (TBQUIT). Every caption assigned to it is shown behind the
// application name and " : ".
#pragma once

#include <string>

#include "app/mainwindow.names.h"
#include "platform/gui/shell.h"
#include "settings/colour.h"

// The quick-launch panel of each edition, set when it opens.
extern rt::Value GOKNMAINOPTIONWIN;
extern rt::Value GOQXMAINOPTIONWIN;

namespace app {

// Thrown by TBQUIT to end the program at once: it leaves every window and
// event loop on its way to the start method, which returns.
struct ProgramEnd {};

}  // namespace app

class MAINWINDOW : public gui::SHELLWINDOW {
    RT_CLASS(MAINWINDOW)
    RT_IVAR(CURRENTWINDOW, CALLCLASS, HBITMAP, SBITMAP, CTITLE, CCOUNTER)
    RT_METHOD(INIT, TIMER, POSTINIT, UPDATESTATUSBAR, STATUSMESSAGE, SENDNOMETHODEVENT, CLOSEALLWINDOW)
    RT_METHOD(CLOSECURRENTWINDOW, WINDOWCASCADE, WINDOWTILEHORIZONTAL, WINDOWTILEVERTICAL, DISPCALCULATOR, DISPNOTEPAD)
    RT_METHOD(DISPSCHEDULER, MEMORYSTATUS, HELPINDEX, HELPONHELP, DRAWBACKGROUND, TBQUIT, COMPANYTBSELECT)
    RT_METHOD(CHANGECOMPANY, DEFINERETAILMENU, CHECKRETAILDATASECURITY, ENDAPPLICATION, GETUSERTABLE, GETUSERID)
    RT_METHOD(CHECKUSERANDLOGIN, MENUITEMDISABLE, UPDATEVERINFO, UPDATEVERINFOOLD, CHECKDBFFORREPAIR, CHECKDBFFORVARIFY)
    RT_METHOD(CREATENTX)
    RT_METHOD(DELETEBLANKRECORDS, DELETECDXFILE)
public:
    settings::ColourArrays colours;
    rt::Value CURRENTWINDOW;
    rt::Value CALLCLASS;
    rt::Value HBITMAP, SBITMAP, CTITLE, CCOUNTER;

    // INIT(owner, extra).
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    void set_caption(std::string c) override;

    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value DEACTIVATE(gui::EVENT* e) override;
    rt::Value PREMENUCOMMAND(gui::EVENT* e) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    // The timer event: one tick of the command class.
    rt::Value TIMER(rt::Args a) override;

    // UPDATESTATUSBAR(create = FALSE).
    bool UPDATESTATUSBAR(const rt::Value& create);
    rt::Value STATUSMESSAGE(rt::Args a) override;
    bool SENDNOMETHODEVENT(const rt::Value& name);

    bool CLOSEALLWINDOW();
    bool CLOSECURRENTWINDOW();
    rt::Value WINDOWCASCADE();
    rt::Value WINDOWTILEHORIZONTAL();
    rt::Value WINDOWTILEVERTICAL();
    bool DISPCALCULATOR();
    bool DISPNOTEPAD();
    bool DISPSCHEDULER();
    // The memory report, shown in Notepad.
    bool MEMORYSTATUS();
    bool HELPINDEX();
    bool HELPONHELP();
    bool DRAWBACKGROUND() { return true; }
    [[noreturn]] rt::Value TBQUIT();

    // Company selection and the retail package's set-up.
    bool COMPANYTBSELECT(rt::Args a);
    rt::Value CHANGECOMPANY();
    bool DEFINERETAILMENU(const rt::Value& flag);
    bool CHECKRETAILDATASECURITY();

    // Commands kept in the command class TEMPCLASS: a new one is made for
    // each call and kept in CALLCLASS; TRUE whatever it answers.
    bool forward(rt::Symbol command, rt::Args a);
    // ENDAPPLICATION answers what the command class answers (TRUE without it).
    rt::Value ENDAPPLICATION(rt::Args a);

    // Users and login.
    rt::Value GETUSERTABLE(const rt::Value& order);
    bool GETUSERID();
    // Login, the edition of the user and the edition's menu.
    bool CHECKUSERANDLOGIN(const rt::Value& menu_arg, const rt::Value& second);
    bool MENUITEMDISABLE(const rt::Value& item);

    // The version check of the company being opened, and its older form
    // that nothing sends (see verinfo.h).
    bool UPDATEVERINFO(rt::Args a);
    bool UPDATEVERINFOOLD(rt::Args a);
    // The file-maintenance runner (TBFILESYSTEM) over every table of both
    // editions, one operation each: repair, structure check and upgrade,
    // index rebuild (the tables ticked or offered for choice), blank records
    // marked deleted, index files deleted and built anew. Each answers
    // whether the run took place (FALSE when another station has the
    // company open, the choice was cancelled or nothing was chosen).
    bool CHECKDBFFORREPAIR();
    bool CHECKDBFFORVARIFY();
    bool CREATENTX(const rt::Value& preselected, const rt::Value& ask);
    bool DELETEBLANKRECORDS();
    bool DELETECDXFILE();

    // The background behind the child windows: the colour APPBKGND, and the
    // logo over the middle half once the company list has closed.
    void paint_background(gui::Canvas& c, gui::Size client);
};

namespace app {

// The status bar's date text: "Tue, Apr 15,2014".
std::string status_date_text(const rt::Value& date);

}  // namespace app
