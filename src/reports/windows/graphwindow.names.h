// Written by cmake/declared_classes.py from src/reports/windows/graphwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns member names of the chart window and its printer into runtime symbols that C++ code
// reaches as functions, so a misspelt name fails to compile. A lookup runs from rt::ClassNames for
// a class, through the struct of the same name in namespace names, to its Msg scope. The forward
// declarations suffice because a template argument may be an incomplete type, which lets the
// classes' header include this one before it defines them.
class GRAPHWINDOW;
class GRAPHPRINTER;

namespace names {

// GRAPHWINDOW: its members.
struct GRAPHWINDOW {
    // Every function returns a reference, so the _sym literal must yield a symbol that outlives
    // the call; one returned by value would dangle.
    struct Msg {
        static const ::rt::Symbol& ASERIES() { return "ASERIES"_sym; }
        static const ::rt::Symbol& NROWCOUNT() { return "NROWCOUNT"_sym; }
        static const ::rt::Symbol& NSERIESCOUNT() { return "NSERIESCOUNT"_sym; }
        static const ::rt::Symbol& ACAPTIONNAMES() { return "ACAPTIONNAMES"_sym; }
        static const ::rt::Symbol& CUNIT() { return "CUNIT"_sym; }
        static const ::rt::Symbol& NMAXDATA() { return "NMAXDATA"_sym; }
        static const ::rt::Symbol& NMINDATA() { return "NMINDATA"_sym; }
        static const ::rt::Symbol& NTOTALDATA() { return "NTOTALDATA"_sym; }
        static const ::rt::Symbol& NCOLORCOUNT() { return "NCOLORCOUNT"_sym; }
        static const ::rt::Symbol& NTIPSHOWN() { return "NTIPSHOWN"_sym; }
        static const ::rt::Symbol& LSHOWALLCAPTION1() { return "LSHOWALLCAPTION1"_sym; }
        static const ::rt::Symbol& LSHOWALLCAPTION2() { return "LSHOWALLCAPTION2"_sym; }
        static const ::rt::Symbol& OEXITBUTTON() { return "OEXITBUTTON"_sym; }
        static const ::rt::Symbol& OPRINTBUTTON() { return "OPRINTBUTTON"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& COADDRESS() { return "COADDRESS"_sym; }
        static const ::rt::Symbol& LFITSWINDOW() { return "LFITSWINDOW"_sym; }
        static const ::rt::Symbol& NPIERADIUS() { return "NPIERADIUS"_sym; }
        static const ::rt::Symbol& NSCROLLX() { return "NSCROLLX"_sym; }
        static const ::rt::Symbol& NLEGENDSHIFT() { return "NLEGENDSHIFT"_sym; }
        static const ::rt::Symbol& OTOOLTIP() { return "OTOOLTIP"_sym; }
        static const ::rt::Symbol& HEIGHTOFSCROLLBAR() { return "HEIGHTOFSCROLLBAR"_sym; }
        static const ::rt::Symbol& SYMLASTTYPE() { return "SYMLASTTYPE"_sym; }
        static const ::rt::Symbol& OAXISPEN() { return "OAXISPEN"_sym; }
        // The four chart kinds serve both as method names and as values of TYPE, so renaming a
        // drawing method also changes what TYPE must hold.
        static const ::rt::Symbol& DRAWCOLUMN() { return "DRAWCOLUMN"_sym; }
        static const ::rt::Symbol& DRAWBAR() { return "DRAWBAR"_sym; }
        static const ::rt::Symbol& DRAWLINE() { return "DRAWLINE"_sym; }
        static const ::rt::Symbol& DRAWPIE() { return "DRAWPIE"_sym; }
        static const ::rt::Symbol& GETCOLORS() { return "GETCOLORS"_sym; }
        static const ::rt::Symbol& GETSCALE() { return "GETSCALE"_sym; }
        static const ::rt::Symbol& DRAWMAXDATA() { return "DRAWMAXDATA"_sym; }
        static const ::rt::Symbol& SHOWHIDETOOLTIP() { return "SHOWHIDETOOLTIP"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& SETBUTTONPOSITION() { return "SETBUTTONPOSITION"_sym; }
        static const ::rt::Symbol& REPAINT() { return "REPAINT"_sym; }
        // ACOLORS to OPIECENTRE match no C++ field by spelling: the window keeps this data in
        // colors, tips, font10, pie_x and pie_y.
        static const ::rt::Symbol& ACOLORS() { return "ACOLORS"_sym; }
        static const ::rt::Symbol& ABRUSHES() { return "ABRUSHES"_sym; }
        static const ::rt::Symbol& ATIPAREAS() { return "ATIPAREAS"_sym; }
        static const ::rt::Symbol& OARIAL10() { return "OARIAL10"_sym; }
        static const ::rt::Symbol& OPIECENTRE() { return "OPIECENTRE"_sym; }
        static const ::rt::Symbol& DATA() { return "DATA"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& LPRINTCOMANY() { return "LPRINTCOMANY"_sym; }
        // Sent by name, it writes maximum, minimum and range into its first three arguments, so
        // the caller passes them by reference. Data from 120 down to -30 gives 200, -200 and 400,
        // since mixed signs make the range symmetric.
        static const ::rt::Symbol& GETMAXMINDATAOFGRAPH() { return "GETMAXMINDATAOFGRAPH"_sym; }
        static const ::rt::Symbol& GETORIGINOFGRAPH() { return "GETORIGINOFGRAPH"_sym; }
        // By name, the first four arguments are references and the device comes fifth. A 1000 x
        // 600 client area without a scroll bar yields 100, 90, 830 and 468.
        static const ::rt::Symbol& DRAWGRAPHAREA() { return "DRAWGRAPHAREA"_sym; }
        static const ::rt::Symbol& DRAWAXIS() { return "DRAWAXIS"_sym; }
        static const ::rt::Symbol& DRAWCOLORSUSEDINGRAPH() { return "DRAWCOLORSUSEDINGRAPH"_sym; }
        // Here the device is the first argument, before scale, x and width, unlike the other frame
        // operations, which take it last.
        static const ::rt::Symbol& DRAWUNITOFAXIS() { return "DRAWUNITOFAXIS"_sym; }
        static const ::rt::Symbol& DRAWSCALE() { return "DRAWSCALE"_sym; }
        static const ::rt::Symbol& TEXTING() { return "TEXTING"_sym; }
    };

    // These scopes are only declared, so naming one compiles, but reaching for a member inside it
    // does not until it is defined.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// GRAPHPRINTER: its members.
struct GRAPHPRINTER {
    struct Msg {
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        // Listed because the printer names INIT in RT_METHOD; the window overrides INIT without
        // listing it there and gets no such entry.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PRINTEREXPOSE() { return "PRINTEREXPOSE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GRAPHWINDOW> : ::names::GRAPHWINDOW {};
// The specialization must be seen before anything instantiates rt::ClassNames for this class, or
// the program is ill-formed.
template <>
struct rt::ClassNames<::GRAPHPRINTER> : ::names::GRAPHPRINTER {};
