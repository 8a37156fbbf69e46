// Helpers for short tasks on data servers and windows, outside programs and
// small conversions, all callable by name from stored formats and report
// expressions:
//   OPENIT / CLOSEIT   borrow a server (or make one from its class) and give
//                      it back with its order, record and filter as before;
//   DBFINFO            one field of a table named by its class;
//   OPENBROWSER        a browse window made and shown by its class name;
//   FILLUSINGCOMPANY   a list or combo box filled with the companies;
//   CHECKDIR           whether a folder name is still free;
//   FILEPATH, GETWINDIR, DOSEXEC, CALCDISPLAY, WAITSECONDS, GETPWD,
//   FULLWINSIZE, MYWINDOWSIZE, COLORSTRING, COLOROBJECT, GETMAINMENU.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// OPENIT(server or class symbol, order, filter, record, state by reference):
// the server positioned (order and filter when given, the record or the
// top); the state array {made here, order, record, filter} lets CLOSEIT
// restore it. A symbol that names no data-server class shows "Server Not
// Defined" and answers NIL.
rt::Value OPENIT(const rt::Value& server, const rt::Value& order, const rt::Value& filter, const rt::Value& recno,
                 rt::Value& state);
// CLOSEIT(server, state): a borrowed server gets its order, record and filter
// back; one that OPENIT made (or one without a state) is closed. TRUE.
bool CLOSEIT(const rt::Value& server, const rt::Value& state);
// DBFINFO(class name, order, key, field): the field's value where a seek for
// the key leaves the table; NIL when no class has that name.
rt::Value DBFINFO(const rt::Value& class_name, const rt::Value& order, const rt::Value& key, const rt::Value& field);
// OPENBROWSER(class name, four construction arguments, seek value, reference
// window): makes and shows the browse window and sends it TBVIEW. TRUE.
// While a stored text runs the class must derive from the browser base the
// window framework names (core::set_stored_browser_base).
bool OPENBROWSER(rt::Args a);
// FILLUSINGCOMPANY(control, value block, blank first, condition block): fills
// the control with {name + " " + first year + "-" + last year, value} for the
// rows of the company table in the program folder. TRUE.
bool FILLUSINGCOMPANY(const rt::Value& control, const rt::Value& value_block = {}, const rt::Value& blank_first = {},
                      const rt::Value& condition = {});
// CHECKDIR(folder, warn, base folder): TRUE when the base folder (the program
// folder by default) has no folder of that name; otherwise FALSE after the
// warning "Directory already exist" when warn is not FALSE.
bool CHECKDIR(const rt::Value& folder, const rt::Value& warn = {}, const rt::Value& base = {});
// The path of a file name up to and including its last "\"; "" without one.
std::string FILEPATH(const rt::Value& name);
// The Windows folder, "C:\Windows" when none is known.
std::string GETWINDIR();
// DOSEXEC(program, up to five arguments, show mode): starts the program with
// the five arguments, each missing one given as the word NIL. Answers above
// 31 when the program started, else the error code (2 not found, 5 refused).
int DOSEXEC(rt::Args a);
// Starts the calculator: "Calc.Exe", else the first desktop calculator
// found (gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk,
// xcalc); the answer as DOSEXEC's (2 when there is none).
int CALCDISPLAY();
// Waits the seconds (fractions allowed) without handling window events. TRUE.
bool WAITSECONDS(const rt::Value& seconds = {});
// GETPWD(first, second, owner, caption): asks for a password (the Ui's
// password prompt) and answers the password the entry matched, else 8
// blanks (at once when both passwords are empty).
std::string GETPWD(const rt::Value& first, const rt::Value& second = {}, const rt::Value& owner = {},
                   const rt::Value& caption = {});
// The screen size as a DIMENSION.
rt::Value FULLWINSIZE();
// Scales a window designed for 800 x 600 to the screen size of the settings
// when their LSETRESOLUTION is on. TRUE.
bool MYWINDOWSIZE(const rt::Value& window);
// A colour as 9 digits: red, green and blue, 3 digits each.
std::string COLORSTRING(const rt::Value& colour);
// The colour of such a text (missing digits read as 0).
rt::Value COLOROBJECT(const rt::Value& text);
// A new menu of the class the application object names in SYMMAINMENU; NIL
// when that names no class.
rt::Value GETMAINMENU();

namespace core {

// Enters the functions above in the runtime's table of function names.
void register_helper_functions();

// The class every browser a stored text opens through OPENBROWSER derives
// from, named by the window framework (ui::register_classes); until then
// a stored text opens none.
void set_stored_browser_base(rt::Symbol base);

}  // namespace core
