// Written by cmake/declared_classes.py from src/settings/pages/colourpage.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// Turns the member and control names of the colour page into runtime symbols, so that code can
// name them with the compiler checking the spelling. The forward declaration is enough to key the
// rt::ClassNames specialisation at the end, because a template can be specialised on a class that
// is still incomplete. That specialisation inherits the struct of the same name from
// names::settings_pages, which makes its nested scopes reachable through the page's own type. Two
// types therefore share the name SYSCONSTCOLORTAB: the page in settings_pages and this table of
// names in names::settings_pages.
class SYSCONSTCOLORTAB;
}  // namespace settings_pages

namespace names::settings_pages {

// SYSCONSTCOLORTAB: its members, its controls.
struct SYSCONSTCOLORTAB {
    // The entries match what the header lists in RT_IVAR and RT_METHOD, which puts the field
    // OCOLORDIALOG beside the methods. BUTTONCLICK is overridden in the class but not listed in
    // RT_METHOD, so it has no entry. Each line spells its name twice, as the function and as the
    // literal: a wrong function name stops the build, while a wrong literal compiles and yields a
    // different symbol.
    struct Msg {
        static const ::rt::Symbol& OCOLORDIALOG() { return "OCOLORDIALOG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBDEFSETTING() { return "PBDEFSETTING"_sym; }
        static const ::rt::Symbol& PBSYSSETTING() { return "PBSYSSETTING"_sym; }
        // The settings dialog sends this message to its pages when it saves, taking the symbol
        // from the Msg scope of another page class. That works because a message goes by its
        // symbol, so the spelling here must agree with that of the other pages.
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
    };

    // Sixteen colours have four controls each, with the prefixes OCCPB, ODCTXT, ODCP and ODCM
    // before a common ending: ACTIVETEXT, for example, gives OCCPBACTIVETEXT, ODCTXTACTIVETEXT,
    // ODCPACTIVETEXT and ODCMACTIVETEXT. Five further names stand outside that pattern, which
    // makes 16 * 4 + 5 = 69 entries.
    struct Ctl {
        static const ::rt::Symbol& OCCPBAPPBKGND() { return "OCCPBAPPBKGND"_sym; }
        static const ::rt::Symbol& OCCPBDTLWINBKGND() { return "OCCPBDTLWINBKGND"_sym; }
        static const ::rt::Symbol& OCCPBWINTEXT() { return "OCCPBWINTEXT"_sym; }
        static const ::rt::Symbol& OCCPBACTIVEBKGND() { return "OCCPBACTIVEBKGND"_sym; }
        static const ::rt::Symbol& OCCPBACTIVETEXT() { return "OCCPBACTIVETEXT"_sym; }
        static const ::rt::Symbol& OCCPBINACTIVEBKGND() { return "OCCPBINACTIVEBKGND"_sym; }
        static const ::rt::Symbol& OCCPBINACTIVETEXT() { return "OCCPBINACTIVETEXT"_sym; }
        static const ::rt::Symbol& OCCPBMENUBKGND() { return "OCCPBMENUBKGND"_sym; }
        static const ::rt::Symbol& OCCPBMENUTEXT() { return "OCCPBMENUTEXT"_sym; }
        static const ::rt::Symbol& OCCPBBUTTONTEXT() { return "OCCPBBUTTONTEXT"_sym; }
        static const ::rt::Symbol& OCCPBDISABLETEXT() { return "OCCPBDISABLETEXT"_sym; }
        static const ::rt::Symbol& OCCPBHLGHTBKGND() { return "OCCPBHLGHTBKGND"_sym; }
        static const ::rt::Symbol& OCCPBHLGHTTEXT() { return "OCCPBHLGHTTEXT"_sym; }
        // Differs from the method PBDEFSETTING in Msg only by the leading OCC, and OCCPBSYSSETTING
        // relates to PBSYSSETTING in the same way. One symbol names a control and the other a
        // method, so they cannot be exchanged.
        static const ::rt::Symbol& OCCPBDEFSETTING() { return "OCCPBDEFSETTING"_sym; }
        static const ::rt::Symbol& OCCPBSYSSETTING() { return "OCCPBSYSSETTING"_sym; }
        static const ::rt::Symbol& ODCGPCOLORSET() { return "ODCGPCOLORSET"_sym; }
        static const ::rt::Symbol& ODCTXTCURRENT() { return "ODCTXTCURRENT"_sym; }
        static const ::rt::Symbol& ODCTXTCHANGETO() { return "ODCTXTCHANGETO"_sym; }
        static const ::rt::Symbol& ODCTXTDTLWINBKGND() { return "ODCTXTDTLWINBKGND"_sym; }
        static const ::rt::Symbol& ODCPDTLWINBKGND() { return "ODCPDTLWINBKGND"_sym; }
        static const ::rt::Symbol& ODCMDTLWINBKGND() { return "ODCMDTLWINBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTWINTEXT() { return "ODCTXTWINTEXT"_sym; }
        static const ::rt::Symbol& ODCPWINTEXT() { return "ODCPWINTEXT"_sym; }
        static const ::rt::Symbol& ODCMWINTEXT() { return "ODCMWINTEXT"_sym; }
        static const ::rt::Symbol& ODCTXTACTIVEBKGND() { return "ODCTXTACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCPACTIVEBKGND() { return "ODCPACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCMACTIVEBKGND() { return "ODCMACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTACTIVETEXT() { return "ODCTXTACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCPACTIVETEXT() { return "ODCPACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCMACTIVETEXT() { return "ODCMACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCTXTINACTIVEBKGND() { return "ODCTXTINACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCPINACTIVEBKGND() { return "ODCPINACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCMINACTIVEBKGND() { return "ODCMINACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTINACTIVETEXT() { return "ODCTXTINACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCPINACTIVETEXT() { return "ODCPINACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCMINACTIVETEXT() { return "ODCMINACTIVETEXT"_sym; }
        static const ::rt::Symbol& ODCTXTMENUBKGND() { return "ODCTXTMENUBKGND"_sym; }
        static const ::rt::Symbol& ODCPMENUBKGND() { return "ODCPMENUBKGND"_sym; }
        static const ::rt::Symbol& ODCMMENUBKGND() { return "ODCMMENUBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTMENUTEXT() { return "ODCTXTMENUTEXT"_sym; }
        static const ::rt::Symbol& ODCPMENUTEXT() { return "ODCPMENUTEXT"_sym; }
        static const ::rt::Symbol& ODCMMENUTEXT() { return "ODCMMENUTEXT"_sym; }
        static const ::rt::Symbol& ODCTXTBUTTONTEXT() { return "ODCTXTBUTTONTEXT"_sym; }
        static const ::rt::Symbol& ODCPBUTTONTEXT() { return "ODCPBUTTONTEXT"_sym; }
        static const ::rt::Symbol& ODCMBUTTONTEXT() { return "ODCMBUTTONTEXT"_sym; }
        static const ::rt::Symbol& ODCTXTDISABLETEXT() { return "ODCTXTDISABLETEXT"_sym; }
        static const ::rt::Symbol& ODCPDISABLETEXT() { return "ODCPDISABLETEXT"_sym; }
        static const ::rt::Symbol& ODCMDISABLETEXT() { return "ODCMDISABLETEXT"_sym; }
        static const ::rt::Symbol& ODCTXTHLGHTTEXT() { return "ODCTXTHLGHTTEXT"_sym; }
        static const ::rt::Symbol& ODCPHLGHTTEXT() { return "ODCPHLGHTTEXT"_sym; }
        static const ::rt::Symbol& ODCMHLGHTTEXT() { return "ODCMHLGHTTEXT"_sym; }
        static const ::rt::Symbol& ODCMHLGHTBKGND() { return "ODCMHLGHTBKGND"_sym; }
        static const ::rt::Symbol& ODCPHLGHTBKGND() { return "ODCPHLGHTBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTHLGHTBKGND() { return "ODCTXTHLGHTBKGND"_sym; }
        static const ::rt::Symbol& ODCTXTAPPBKGND() { return "ODCTXTAPPBKGND"_sym; }
        static const ::rt::Symbol& ODCPAPPBKGND() { return "ODCPAPPBKGND"_sym; }
        static const ::rt::Symbol& ODCMAPPBKGND() { return "ODCMAPPBKGND"_sym; }
        // The endings for OTHCTRL and CURCTRL are spelled BKGRND, where the other backgrounds have
        // BKGND. A name put together from a prefix and an ending has to keep that difference.
        static const ::rt::Symbol& ODCTXTOTHCTRLBKGRND() { return "ODCTXTOTHCTRLBKGRND"_sym; }
        static const ::rt::Symbol& ODCTXTCURCTRLBKGRND() { return "ODCTXTCURCTRLBKGRND"_sym; }
        static const ::rt::Symbol& ODCMCURCTRLBKGRND() { return "ODCMCURCTRLBKGRND"_sym; }
        static const ::rt::Symbol& ODCMOTHCTRLBKGRND() { return "ODCMOTHCTRLBKGRND"_sym; }
        static const ::rt::Symbol& OCCPBOTHCTRLBKGRND() { return "OCCPBOTHCTRLBKGRND"_sym; }
        static const ::rt::Symbol& OCCPBCURCTRLBKGRND() { return "OCCPBCURCTRLBKGRND"_sym; }
        static const ::rt::Symbol& ODCPOTHCTRLBKGRND() { return "ODCPOTHCTRLBKGRND"_sym; }
        static const ::rt::Symbol& ODCPCURCTRLBKGRND() { return "ODCPCURCTRLBKGRND"_sym; }
        static const ::rt::Symbol& OCCPBWINBKGND() { return "OCCPBWINBKGND"_sym; }
        static const ::rt::Symbol& ODCMWINBKGND() { return "ODCMWINBKGND"_sym; }
        static const ::rt::Symbol& ODCPWINBKGND() { return "ODCPWINBKGND"_sym; }
        // The one name of the four-control pattern that breaks it, with a 1 at the end: its
        // companions are OCCPBWINBKGND, ODCMWINBKGND and ODCPWINBKGND. Joining ODCTXT and WINBKGND
        // would give a symbol that is not in this list.
        static const ::rt::Symbol& ODCTXTWINBKGND1() { return "ODCTXTWINBKGND1"_sym; }
    };

    // These four scopes are declared without a body because the page has nothing to put in them.
    // Naming one as a type compiles, but asking it for a member does not, so a mistaken use shows
    // up in the build.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTCOLORTAB> : ::names::settings_pages::SYSCONSTCOLORTAB {};
