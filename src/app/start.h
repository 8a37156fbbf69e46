// The program's start: the methods the program adds to the window layer's
// application object APP (START, MAINSCREEN, MAINSETUP, CHECKCURRENTDATE,
// DISABLE, ENABLE, EXECWITHOUTERROR, SHOWSPLASH, TBQUIT,
// CURRETAILCOMPANY), the runtime switches (_INITPROC1) and LASTSELECTEDDIR.
//
// START asks for the package, builds the settings objects and the
// application object of the package and hands over to MAINSCREEN, which
// sets the session up, shows the main window with the company list (or
// makes the retail placeholder company current) and runs the event loop,
// entering it again after every error the program's handler breaks out
// of. It returns when the program ends.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace app {

// Registers the program's classes and its additions to APP (safe to call
// more than once; before the class tables are closed).
void register_start();

// The runtime switches of the program.
void _INITPROC1();

// LASTSELECTEDDIR(application object, read): the text of "LASTSELC.DBF" in
// the program folder (read), or the current company's data folder written
// there (not read).
std::string LASTSELECTEDDIR(const rt::Value& app, const rt::Value& read);

// CHECKCURRENTDATE on a given day: a date outside the years 2000 to 2079
// is asked for until one inside is given; the day settled becomes the
// session's working and statement dates.
bool check_current_date(const rt::Value& owner, int32_t today);

// The application object's MAINSCREEN(application object[, company[,
// company folder]]), which every start hands over to: the session set up,
// the main window shown (with the company list, or the company given made
// current) and the event loop run, again after every error the program's
// handler breaks out of; the loop's result. SHOWSPLASH(application object):
// the splash window shown while a start gets ready.
rt::Value main_screen(rt::Object& self, rt::Args a);
rt::Value show_splash(rt::Object& self, rt::Args a);

// The caption of the main window before a company is current.
rt::Value start_heading();

// Runs the program: creates the application object (of the class given,
// APP or one derived from it) and sends it START. The event loop's result
// (NIL when it never ran).
rt::Value run_program(rt::Symbol app_class = {});

}  // namespace app
