// Written by cmake/declared_classes.py from src/reports/pages/pageblocks.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the member names of eight page-element classes into compile-time names, so that a misspelt
// accessor fails to compile where a misspelt symbol text would not. Every name exists twice: the
// class declared here at global scope, and a struct of the same spelling in namespace names that
// carries its accessors. The specialisations at the end join each pair, so code that knows only
// the class type reaches the names through rt::ClassNames. They need the global classes merely
// declared, which lets this header come before their definitions.
class TBREPORTTEXTBLOCK;
class TBREPORTTEXTLINE;
class TBREPORTHZLINE;
class TBREPORTVSPACE;
class TBREPORTBITMAP;
class TBREPORTIMAGE;
class TBREPORTGRIDLINE;
class TBREPORTONEPAGE;

namespace names {

// TBREPORTTEXTBLOCK: its members.
struct TBREPORTTEXTBLOCK {
    // Holds functions, not Symbol objects, so nothing here needs initialising at start-up; the
    // _sym literal is evaluated when an accessor is called. They are static: no Msg object is
    // needed to call one.
    struct Msg {
        static const ::rt::Symbol& OREPORT() { return "OREPORT"_sym; }
        static const ::rt::Symbol& TEXTVALUE() { return "TEXTVALUE"_sym; }
        // A width left out is worked out from the text's length. A nil text becomes one blank with
        // width 0, even where a width of 9 was passed.
        static const ::rt::Symbol& CHRS() { return "CHRS"_sym; }
        // 1 is left, 2 right and 3 centred; 0 or nil at creation becomes 1.
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        // Ends up as a symbol even when given as text: " fontbold " becomes FONTBOLD. Left out, it
        // is FONTCONTINUE, which keeps the font in effect.
        static const ::rt::Symbol& FONTNAME() { return "FONTNAME"_sym; }
        static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& BARCHR() { return "BARCHR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& BALIGN() { return "BALIGN"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
    };

    // Declared without a body, as are the four after it. The names can be looked up in this scope,
    // but a use that needs their size or members does not compile until a definition is seen.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTTEXTLINE: its members.
struct TBREPORTTEXTLINE {
    struct Msg {
        static const ::rt::Symbol& TOTALBLOCKS() { return "TOTALBLOCKS"_sym; }
        static const ::rt::Symbol& OFONT() { return "OFONT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        // Takes the text, a width in device units, the device and the alignment. At 56.25 units a
        // character, 5 characters are 281 units and "ABCDEFGH" comes back as "ABCDE".
        static const ::rt::Symbol& CUTTEXTTOFITINLEN() { return "CUTTEXTTOFITINLEN"_sym; }
        static const ::rt::Symbol& DRAWDOSDATA() { return "DRAWDOSDATA"_sym; }
        static const ::rt::Symbol& ADDBLOCK() { return "ADDBLOCK"_sym; }
        // Pads with whole blanks on the side the alignment leaves open and stays within the width:
        // "AB" in 281 units gives "AB" and two blanks for alignment 1, and one blank on each side
        // for 3.
        static const ::rt::Symbol& ADDTEXTTOFITINLEN() { return "ADDTEXTTOFITINLEN"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& MAXHEIGHT() { return "MAXHEIGHT"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
        static const ::rt::Symbol& OREPORT() { return "OREPORT"_sym; }
        // Reading this by name changes the line: cells kept as plain data become block objects,
        // and the line's own cell list is empty afterwards. What is then added to the returned
        // array belongs to the line.
        static const ::rt::Symbol& ABLOCKS() { return "ABLOCKS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTHZLINE: its members.
struct TBREPORTHZLINE {
    struct Msg {
        static const ::rt::Symbol& TOTCHRS() { return "TOTCHRS"_sym; }
        static const ::rt::Symbol& CHRFROM() { return "CHRFROM"_sym; }
        static const ::rt::Symbol& PEN() { return "PEN"_sym; }
        static const ::rt::Symbol& DOTTED() { return "DOTTED"_sym; }
        static const ::rt::Symbol& TOTALBLOCKS() { return "TOTALBLOCKS"_sym; }
        static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
        // An entry given only as a count and a width gets the rule's own bar kind as its third
        // element: {1, 10} on a TBAR rule ends in TBAR.
        static const ::rt::Symbol& BARPOINTARR() { return "BARPOINTARR"_sym; }
        static const ::rt::Symbol& SYMBAR() { return "SYMBAR"_sym; }
        static const ::rt::Symbol& LINEFEEDFLAG() { return "LINEFEEDFLAG"_sym; }
        static const ::rt::Symbol& DRAWLINE() { return "DRAWLINE"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        // On 40-unit lines a rule that feeds moves the position from 999 to 959. One created with
        // a false seventh argument draws over the element before it: 800 stays 800, and MAXHEIGHT
        // gives 0.
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& DRAWDOSDATA() { return "DRAWDOSDATA"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& MAXHEIGHT() { return "MAXHEIGHT"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTVSPACE: its members.
struct TBREPORTVSPACE {
    struct Msg {
        static const ::rt::Symbol& TOTALBLOCKS() { return "TOTALBLOCKS"_sym; }
        static const ::rt::Symbol& NLINES() { return "NLINES"_sym; }
        static const ::rt::Symbol& BALANCELINES() { return "BALANCELINES"_sym; }
        // With 40-unit lines and a foot margin of 100, a gap created from 2 and 3 ends at 3 * 40 +
        // 100 = 220, from 900 and also from 150, so the position can move back up.
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& DRAWDOSDATA() { return "DRAWDOSDATA"_sym; }
        static const ::rt::Symbol& MAXHEIGHT() { return "MAXHEIGHT"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTBITMAP: its members.
struct TBREPORTBITMAP {
    struct Msg {
        static const ::rt::Symbol& R1() { return "R1"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& R2() { return "R2"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        // Stays nil when the element is created with neither a bitmap nor a name; a message box
        // tells the user.
        static const ::rt::Symbol& OBITMAP() { return "OBITMAP"_sym; }
        static const ::rt::Symbol& CRESID() { return "CRESID"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTIMAGE: its members.
struct TBREPORTIMAGE {
    struct Msg {
        static const ::rt::Symbol& R1() { return "R1"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& R2() { return "R2"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        static const ::rt::Symbol& IFILE() { return "IFILE"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTGRIDLINE: its members.
struct TBREPORTGRIDLINE {
    struct Msg {
        static const ::rt::Symbol& PEN() { return "PEN"_sym; }
        static const ::rt::Symbol& DOTTED() { return "DOTTED"_sym; }
        static const ::rt::Symbol& BARPOINTARR() { return "BARPOINTARR"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // Rows count from 0 over the list of drawn lines. With a third line from 919 to 859, row 2
        // gives its middle, 889, and row 2.5 its lower edge, 859. Row 5, past the list, is
        // reckoned in standard lines of 40 from the top: 999 - 200 - 20 = 779.
        static const ::rt::Symbol& GETYPOINT() { return "GETYPOINT"_sym; }
        static const ::rt::Symbol& _FCREATENEW() { return "_FCREATENEW"_sym; }
        static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTONEPAGE: its members.
struct TBREPORTONEPAGE {
    // Unlike the seven classes above, this one has no _FCREATENEW or _FWRITELINE, so generic code
    // that names either through rt::ClassNames does not compile for it.
    struct Msg {
        static const ::rt::Symbol& PAGENO() { return "PAGENO"_sym; }
        static const ::rt::Symbol& ALINES() { return "ALINES"_sym; }
        static const ::rt::Symbol& ABITMAPS() { return "ABITMAPS"_sym; }
        static const ::rt::Symbol& AIMAGES() { return "AIMAGES"_sym; }
        static const ::rt::Symbol& AGRIDLINES() { return "AGRIDLINES"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDBITMAP() { return "ADDBITMAP"_sym; }
        static const ::rt::Symbol& ADDLINE() { return "ADDLINE"_sym; }
        static const ::rt::Symbol& ADDGRIDLINE() { return "ADDGRIDLINE"_sym; }
        static const ::rt::Symbol& ADDIMAGE() { return "ADDIMAGE"_sym; }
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
struct rt::ClassNames<::TBREPORTTEXTBLOCK> : ::names::TBREPORTTEXTBLOCK {};
// Must be declared before anything uses rt::ClassNames for this class, since C++ does not allow a
// specialisation after the primary template has been instantiated for the same type. The leading
// :: picks the global class as argument and the names struct as base.
template <>
struct rt::ClassNames<::TBREPORTTEXTLINE> : ::names::TBREPORTTEXTLINE {};
template <>
struct rt::ClassNames<::TBREPORTHZLINE> : ::names::TBREPORTHZLINE {};
template <>
struct rt::ClassNames<::TBREPORTVSPACE> : ::names::TBREPORTVSPACE {};
template <>
struct rt::ClassNames<::TBREPORTBITMAP> : ::names::TBREPORTBITMAP {};
template <>
struct rt::ClassNames<::TBREPORTIMAGE> : ::names::TBREPORTIMAGE {};
template <>
struct rt::ClassNames<::TBREPORTGRIDLINE> : ::names::TBREPORTGRIDLINE {};
// The empty body is enough: a struct inherits publicly, so Msg and the other nested names are
// found through the base.
template <>
struct rt::ClassNames<::TBREPORTONEPAGE> : ::names::TBREPORTONEPAGE {};
