// Written by cmake/declared_classes.py from src/ui/framework/form.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Turns each member name of one class into a function that returns the runtime symbol spelled the
// same way, so code can send or assign by a name the compiler has checked. The names hang on a
// plain struct that keeps no state, and a specialisation of rt::ClassNames inherits from it, so
// the class type alone leads to them: rt::ClassNames<::ui::TBFORM>::Msg::TBOK() yields the symbol
// "TBOK". A forward declaration of the class is enough for that, because the specialisation uses
// it just as a template argument and never needs its size or members.
class TBFORM;
}  // namespace ui

namespace names::ui {

// TBFORM: its members.
struct TBFORM {
    // Static functions rather than static data: the header can be included in many sources without
    // duplicate definitions, and a symbol is looked up when asked for, not during static
    // initialisation. A misspelt function name fails to compile, while a misspelt "..."_sym
    // literal would still compile. Function name and literal must therefore stay identical, since
    // nothing here compares them.
    struct Msg {
        static const ::rt::Symbol& NCURRENTREC() { return "NCURRENTREC"_sym; }
        static const ::rt::Symbol& TBMASTERBROWSER() { return "TBMASTERBROWSER"_sym; }
        static const ::rt::Symbol& TBMASTERWINDOW() { return "TBMASTERWINDOW"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOW() { return "TBDETAILWINDOW"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWSYM() { return "TBDETAILWINDOWSYM"_sym; }
        static const ::rt::Symbol& TBDETAILBROWSER() { return "TBDETAILBROWSER"_sym; }
        // Must be settled before TBFORMAT runs: the test form's override reads it to enable the
        // number control for a new document and disable it for an existing one.
        static const ::rt::Symbol& LAPPENDMODE() { return "LAPPENDMODE"_sym; }
        static const ::rt::Symbol& LDELETEMODE() { return "LDELETEMODE"_sym; }
        // Excludes append mode: the checked build stops at the next state change if both are set.
        // In view mode the form opens even while a maintenance tool runs, and Esc leaves without a
        // question.
        static const ::rt::Symbol& LVIEWMODE() { return "LVIEWMODE"_sym; }
        static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& ISDETAIL() { return "ISDETAIL"_sym; }
        static const ::rt::Symbol& LISDETAILOPTIONAL() { return "LISDETAILOPTIONAL"_sym; }
        static const ::rt::Symbol& ISMASTER() { return "ISMASTER"_sym; }
        static const ::rt::Symbol& NDETAILCOUNT() { return "NDETAILCOUNT"_sym; }
        static const ::rt::Symbol& LESCPRESSED() { return "LESCPRESSED"_sym; }
        static const ::rt::Symbol& APPENDDETAIL() { return "APPENDDETAIL"_sym; }
        // While this is false no log row is written. Once true, opening document 3 for change logs
        // "TDOC/3/M" even if the user then cancels; saving it unchanged adds no second row.
        static const ::rt::Symbol& CREATELOGENTRY() { return "CREATELOGENTRY"_sym; }
        static const ::rt::Symbol& OTRNLOG() { return "OTRNLOG"_sym; }
        static const ::rt::Symbol& AF2EDITABLECONTROLS() { return "AF2EDITABLECONTROLS"_sym; }
        static const ::rt::Symbol& AVIEWLOCKCONTROLS() { return "AVIEWLOCKCONTROLS"_sym; }
        // Identifies one open form, not the computer: two forms on "PC1" share the first 13
        // characters and differ after them. Number claims and releases have to pass the same
        // form's value.
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        // GOGLOBALCONST has a member of this name too. With that one true, setting the form's own
        // to false keeps the fonts its controls already have.
        static const ::rt::Symbol& LSETRESOLUTION() { return "LSETRESOLUTION"_sym; }
        static const ::rt::Symbol& LLOCKOVERRIDE() { return "LLOCKOVERRIDE"_sym; }
        static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
        static const ::rt::Symbol& TBDISPLAY() { return "TBDISPLAY"_sym; }
        static const ::rt::Symbol& MAKEREADONLY() { return "MAKEREADONLY"_sym; }
        static const ::rt::Symbol& OWNERBROWSERREFRESH() { return "OWNERBROWSERREFRESH"_sym; }
        // Runs for Add and again after each saved append, so an override must reset every control.
        // Its date is not final: with a lock date of 31/05/2024, the 10/05/2024 it puts in appears
        // as 01/06/2024.
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBFORMAT() { return "TBFORMAT"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBSETFOCUS() { return "TBSETFOCUS"_sym; }
        // The hook answers with text: an empty string accepts the record, "INVALID_NOMESSAGE"
        // refuses it without a box, and other text refuses it and is shown as the error.
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        // An override puts its fields first and then returns the base method's result. If it
        // raises half-way, the fields already put do not reach the table and the form stays open
        // with the typed values.
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
        // Can arrive with an empty first argument; the test form then supplies the document type,
        // number and amount itself before calling the base, and otherwise passes the arguments on
        // unchanged.
        static const ::rt::Symbol& UPDATELOG() { return "UPDATELOG"_sym; }
        static const ::rt::Symbol& SERVERAPPEND() { return "SERVERAPPEND"_sym; }
        static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
        static const ::rt::Symbol& TBAPPEND() { return "TBAPPEND"_sym; }
        // Unlike TBOK, clicking this does not validate the field being left, so a user can get out
        // while a field holds a refused value.
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
        static const ::rt::Symbol& TBCLOSE() { return "TBCLOSE"_sym; }
        static const ::rt::Symbol& KEYESCPRESSED() { return "KEYESCPRESSED"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& TBDELETEALL() { return "TBDELETEALL"_sym; }
        static const ::rt::Symbol& TBDELONOK() { return "TBDELONOK"_sym; }
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& TBVALID() { return "TBVALID"_sym; }
        static const ::rt::Symbol& TBVALIDCHECK() { return "TBVALIDCHECK"_sym; }
        static const ::rt::Symbol& CREATESLETABLE() { return "CREATESLETABLE"_sym; }
        static const ::rt::Symbol& FIRSTDATECONTROL() { return "FIRSTDATECONTROL"_sym; }
        static const ::rt::Symbol& FIRSTDATEINIT() { return "FIRSTDATEINIT"_sym; }
        static const ::rt::Symbol& FIRSTDATEVALIDATION() { return "FIRSTDATEVALIDATION"_sym; }
        static const ::rt::Symbol& FIRSTDATEDELCHECK() { return "FIRSTDATEDELCHECK"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& CHECKGLOBALNOCTRL() { return "CHECKGLOBALNOCTRL"_sym; }
        static const ::rt::Symbol& UPDATEISMASTER() { return "UPDATEISMASTER"_sym; }
        static const ::rt::Symbol& TBDETAILDISPLAY() { return "TBDETAILDISPLAY"_sym; }
        static const ::rt::Symbol& TBDETAILDESTROY() { return "TBDETAILDESTROY"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& TBWINDOWPOS() { return "TBWINDOWPOS"_sym; }
        static const ::rt::Symbol& TABONDTLCANCEL() { return "TABONDTLCANCEL"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBSEARCH() { return "TBSEARCH"_sym; }
        static const ::rt::Symbol& F2EDIT() { return "F2EDIT"_sym; }
        static const ::rt::Symbol& OWNERBROWSER() { return "OWNERBROWSER"_sym; }
        static const ::rt::Symbol& CHANGETBHEIGHTTOZERO() { return "CHANGETBHEIGHTTOZERO"_sym; }
        static const ::rt::Symbol& TBDETAILVISIBLE() { return "TBDETAILVISIBLE"_sym; }
        static const ::rt::Symbol& CDEFMSGSTRING() { return "CDEFMSGSTRING"_sym; }
        // Overridden to return an array of controls that F2 unlocks and locks again in turn; in
        // delete mode F2 leaves them locked.
        static const ::rt::Symbol& F2EDITABLECONTROLS() { return "F2EDITABLECONTROLS"_sym; }
        static const ::rt::Symbol& ISSECONDFORM() { return "ISSECONDFORM"_sym; }
        // A different symbol from LAPPENDMODE, so the two spellings are not interchangeable in a
        // send or an assign.
        static const ::rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
        static const ::rt::Symbol& ISDELETEMODE() { return "ISDELETEMODE"_sym; }
        static const ::rt::Symbol& ISVIEWMODE() { return "ISVIEWMODE"_sym; }
        static const ::rt::Symbol& ESCPRESSED() { return "ESCPRESSED"_sym; }
        static const ::rt::Symbol& MACHINEIDCLASSNAME() { return "MACHINEIDCLASSNAME"_sym; }
        static const ::rt::Symbol& ISVISIBLE() { return "ISVISIBLE"_sym; }
        static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
        static const ::rt::Symbol& GETLOGSERIES() { return "GETLOGSERIES"_sym; }
        static const ::rt::Symbol& GLOBALNOCTRL() { return "GLOBALNOCTRL"_sym; }
        static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
        static const ::rt::Symbol& ISDETAILOPTIONAL() { return "ISDETAILOPTIONAL"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWORIGIN() { return "TBDETAILWINDOWORIGIN"_sym; }
        static const ::rt::Symbol& DISPLAYTOOLBAR() { return "DISPLAYTOOLBAR"_sym; }
    };

    // Declared but left incomplete: the scope can be named or aliased for this class, while using
    // a member of it is a compile error.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBFORM> : ::names::ui::TBFORM {};
