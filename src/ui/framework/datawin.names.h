// Written by cmake/declared_classes.py from src/ui/framework/datawin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// Declaring the class is enough here, because the specialisation at the end uses it only as a
// template argument. That lets datawin.h include this header before it defines the class. The
// struct of the same name in names::ui is a separate type, which is why the specialisation spells
// out both paths from the global scope.
class TBDATAWINDOW;
}  // namespace ui

namespace names::ui {

// TBDATAWINDOW: its members.
struct TBDATAWINDOW {
    // Each function gives the symbol by reference and is implicitly inline, so many sources can
    // include this header. Function name and literal must agree: a mismatch still compiles and
    // only shows when the name is looked up at run time. The RT_IVAR names come first, then the
    // RT_METHOD names, then names from neither list.
    struct Msg {
        static const ::rt::Symbol& ACONTROLSDATA() { return "ACONTROLSDATA"_sym; }
        static const ::rt::Symbol& ACONTROLSNONDATA() { return "ACONTROLSNONDATA"_sym; }
        // Starts TRUE. This flag, LCLOSING and LEDITCHANGEOFF are joined by OR in
        // edit_events_off(), so clearing one does not turn edit events on while another is set.
        static const ::rt::Symbol& LNOTSHOWN() { return "LNOTSHOWN"_sym; }
        static const ::rt::Symbol& LCLOSING() { return "LCLOSING"_sym; }
        static const ::rt::Symbol& LEDITCHANGEOFF() { return "LEDITCHANGEOFF"_sym; }
        // The field behind the hold, a different symbol from LASTCONTROLOK below, which is the
        // name assigned from outside. Keep the two apart when sending or assigning by name.
        static const ::rt::Symbol& LLASTCONTROLOK() { return "LLASTCONTROLOK"_sym; }
        static const ::rt::Symbol& SYMLASTINVALID() { return "SYMLASTINVALID"_sym; }
        static const ::rt::Symbol& ONEXTCONTROL() { return "ONEXTCONTROL"_sym; }
        static const ::rt::Symbol& OFIRSTDATECONTROL() { return "OFIRSTDATECONTROL"_sym; }
        static const ::rt::Symbol& ACHECKINGCONTROLS() { return "ACHECKINGCONTROLS"_sym; }
        static const ::rt::Symbol& NCHECKINGCONTROLS() { return "NCHECKINGCONTROLS"_sym; }
        static const ::rt::Symbol& ASDIALOG() { return "ASDIALOG"_sym; }
        static const ::rt::Symbol& ATBBUTTONS() { return "ATBBUTTONS"_sym; }
        static const ::rt::Symbol& ATBENABLED() { return "ATBENABLED"_sym; }
        static const ::rt::Symbol& NTBBUTTONS() { return "NTBBUTTONS"_sym; }
        static const ::rt::Symbol& NTBGAPS() { return "NTBGAPS"_sym; }
        static const ::rt::Symbol& TBTBWIDTH() { return "TBTBWIDTH"_sym; }
        static const ::rt::Symbol& TBTBHEIGHT() { return "TBTBHEIGHT"_sym; }
        // Extra room between button groups, on top of the usual four pixels. With width 45 and gap
        // 8, a button at x 90 is followed by one at 90 + 45 + 4 + 8 = 147; without a gap it would
        // be at 139.
        static const ::rt::Symbol& TBTBGAPSIZE() { return "TBTBGAPSIZE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOWDIALOG() { return "SHOWDIALOG"_sym; }
        static const ::rt::Symbol& ENABLEDISABLEEDITCONTROLS() { return "ENABLEDISABLEEDITCONTROLS"_sym; }
        static const ::rt::Symbol& CLEARALL() { return "CLEARALL"_sym; }
        static const ::rt::Symbol& LASTCONTROLVALIDATION() { return "LASTCONTROLVALIDATION"_sym; }
        static const ::rt::Symbol& ADDCHECKINGCONTROL() { return "ADDCHECKINGCONTROL"_sym; }
        static const ::rt::Symbol& ENABLECHECKINGCONTROLS() { return "ENABLECHECKINGCONTROLS"_sym; }
        static const ::rt::Symbol& CHANGEPOINTER() { return "CHANGEPOINTER"_sym; }
        static const ::rt::Symbol& ORIGINASDIALOG() { return "ORIGINASDIALOG"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& SETRESIZEABLE() { return "SETRESIZEABLE"_sym; }
        static const ::rt::Symbol& UPDATESCROLLPOS() { return "UPDATESCROLLPOS"_sym; }
        static const ::rt::Symbol& REMOVEKEYEVENTS() { return "REMOVEKEYEVENTS"_sym; }
        static const ::rt::Symbol& TBTOOLBARADD() { return "TBTOOLBARADD"_sym; }
        static const ::rt::Symbol& TBTOOLBARADDGAP() { return "TBTOOLBARADDGAP"_sym; }
        static const ::rt::Symbol& TBTOOLBARSHOW() { return "TBTOOLBARSHOW"_sym; }
        static const ::rt::Symbol& TBTOOLBARENABLE() { return "TBTOOLBARENABLE"_sym; }
        static const ::rt::Symbol& TBTOOLBARDISABLE() { return "TBTOOLBARDISABLE"_sym; }
        static const ::rt::Symbol& TBTOOLBARISACTIVE() { return "TBTOOLBARISACTIVE"_sym; }
        static const ::rt::Symbol& TBTOOLBARSETFOCUS() { return "TBTOOLBARSETFOCUS"_sym; }
        static const ::rt::Symbol& TBTOOLBARCONTROL() { return "TBTOOLBARCONTROL"_sym; }
        static const ::rt::Symbol& TBTOOLBARCAPTION() { return "TBTOOLBARCAPTION"_sym; }
        static const ::rt::Symbol& TBTOOLBARDESTROY() { return "TBTOOLBARDESTROY"_sym; }
        static const ::rt::Symbol& ADDMISSINGTB() { return "ADDMISSINGTB"_sym; }
        static const ::rt::Symbol& ADDTRANSQRYTB() { return "ADDTRANSQRYTB"_sym; }
        static const ::rt::Symbol& LDATAAWARE() { return "LDATAAWARE"_sym; }
        static const ::rt::Symbol& __SETUPDATACONTROL() { return "__SETUPDATACONTROL"_sym; }
        static const ::rt::Symbol& __SETUPNONDATACONTROL() { return "__SETUPNONDATACONTROL"_sym; }
        // Not a count of everything on the form: for a window with five data controls and one push
        // button the test expects five entries.
        static const ::rt::Symbol& ALLCONTROLS() { return "ALLCONTROLS"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGEISDISABLE() { return "EDITFOCUSCHANGEISDISABLE"_sym; }
        static const ::rt::Symbol& EDITCHANGEISDISABLE() { return "EDITCHANGEISDISABLE"_sym; }
        static const ::rt::Symbol& STOPEDITCHANGE() { return "STOPEDITCHANGE"_sym; }
        static const ::rt::Symbol& STARTEDITCHANGE() { return "STARTEDITCHANGE"_sym; }
        static const ::rt::Symbol& LASTCONTROLOK() { return "LASTCONTROLOK"_sym; }
        static const ::rt::Symbol& LASTINVALIDCONTROL() { return "LASTINVALIDCONTROL"_sym; }
        // A check may assign this and still return TRUE. An edit named here gets the focus and is
        // held as if refused, so LASTINVALIDCONTROL reads QTY after a jump to QTY; a push button
        // gets the focus without a hold.
        static const ::rt::Symbol& NEXTCONTROL() { return "NEXTCONTROL"_sym; }
        static const ::rt::Symbol& LASTFOCUS() { return "LASTFOCUS"_sym; }
        static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
        static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& DATAAWARE() { return "DATAAWARE"_sym; }
    };

    // These scopes are only declared, so the names exist but using a member of one does not
    // compile. The class's own fields are found under Msg.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBDATAWINDOW> : ::names::ui::TBDATAWINDOW {};
