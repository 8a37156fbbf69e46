// Written by cmake/declared_classes.py from src/reports/reportcol.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Maps member names to runtime symbols so that code picks a message through a C++ identifier and a
// misspelt one fails to compile. Each function evaluates its symbol literal when called and
// returns the result by reference. The functions sit in a scope under names, and a specialisation
// of rt::ClassNames at the end ties that scope to the global class of the same name by deriving
// from it. Forward declarations suffice for this, because a template argument may be an incomplete
// type.
class TBCAPTION;
class TBREPORTCOL;
class TBREPORTAMTCOL;
class TBREPORTACAMTCOL;
class BKAMTCOL;

namespace names {

// TBCAPTION: its members.
struct TBCAPTION {
    struct Msg {
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        static const ::rt::Symbol& DATAWIDTH() { return "DATAWIDTH"_sym; }
        static const ::rt::Symbol& PRNWIDTH() { return "PRNWIDTH"_sym; }
        static const ::rt::Symbol& UL() { return "UL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // A width beyond the column's own makes the caption a spanning one: going from 10 to 32
        // turns UL on and sets ALIGNMENT to 6, while passing 10 again changes neither.
        static const ::rt::Symbol& UPDATEWIDTH() { return "UPDATEWIDTH"_sym; }
    };

    // Declared without a body: the name resolves, but using a member of it does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTCOL: its members.
struct TBREPORTCOL {
    struct Msg {
        // A column's name is cut to ten characters at creation, so ABCDEFGHIJKL is kept as
        // ABCDEFGHIJ. The limit concerns that value, not the message names here.
        static const ::rt::Symbol& SYMNAME() { return "SYMNAME"_sym; }
        static const ::rt::Symbol& CAPTIONARRAY() { return "CAPTIONARRAY"_sym; }
        static const ::rt::Symbol& OFIELDSPEC() { return "OFIELDSPEC"_sym; }
        static const ::rt::Symbol& TOTCAP() { return "TOTCAP"_sym; }
        // Width in print: data width plus blanks plus bar, so 10 with two blanks and a bar gives
        // 13. Compressed pitch divides it by 1.7 and elite by 1.2.
        static const ::rt::Symbol& NWIDTH() { return "NWIDTH"_sym; }
        static const ::rt::Symbol& ALIGNMENT() { return "ALIGNMENT"_sym; }
        static const ::rt::Symbol& FONTNAME() { return "FONTNAME"_sym; }
        static const ::rt::Symbol& UVALUE() { return "UVALUE"_sym; }
        static const ::rt::Symbol& CBTEXTBLOCK() { return "CBTEXTBLOCK"_sym; }
        static const ::rt::Symbol& CPICTURE() { return "CPICTURE"_sym; }
        static const ::rt::Symbol& FOOTER() { return "FOOTER"_sym; }
        static const ::rt::Symbol& VALBLOCK() { return "VALBLOCK"_sym; }
        static const ::rt::Symbol& LPRINTABLE() { return "LPRINTABLE"_sym; }
        static const ::rt::Symbol& LPRINTTOTAL() { return "LPRINTTOTAL"_sym; }
        static const ::rt::Symbol& SHOWINGRAPH() { return "SHOWINGRAPH"_sym; }
        static const ::rt::Symbol& NPRINTORDER() { return "NPRINTORDER"_sym; }
        static const ::rt::Symbol& PPRINTORDER() { return "PPRINTORDER"_sym; }
        static const ::rt::Symbol& OTBREPORT() { return "OTBREPORT"_sym; }
        static const ::rt::Symbol& TOTALARRAY() { return "TOTALARRAY"_sym; }
        static const ::rt::Symbol& EXTRASPACE() { return "EXTRASPACE"_sym; }
        static const ::rt::Symbol& NEXTRASPACE() { return "NEXTRASPACE"_sym; }
        static const ::rt::Symbol& COLREMARK() { return "COLREMARK"_sym; }
        static const ::rt::Symbol& LDRAWBAR() { return "LDRAWBAR"_sym; }
        static const ::rt::Symbol& COLBARCHR() { return "COLBARCHR"_sym; }
        static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
        static const ::rt::Symbol& CCOLFONTON() { return "CCOLFONTON"_sym; }
        static const ::rt::Symbol& CCOLFONTOFF() { return "CCOLFONTOFF"_sym; }
        static const ::rt::Symbol& BARCHR() { return "BARCHR"_sym; }
        static const ::rt::Symbol& EXTRADATASPACE() { return "EXTRADATASPACE"_sym; }
        static const ::rt::Symbol& EXTRADATAWIDTH() { return "EXTRADATAWIDTH"_sym; }
        static const ::rt::Symbol& FONTNAMEUL() { return "FONTNAMEUL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
        // Rolls totals upwards: with levels 1, 2, 3, 4, 0, level 3 clears the first three and adds
        // its 3 to level 4, giving 7. Level 5 clears them all, and 6 throws.
        static const ::rt::Symbol& REINITTOTALS() { return "REINITTOTALS"_sym; }
        // Must be sent after the column's own pitch changes: setting COLELITE leaves NWIDTH at 13
        // until this makes it 13 / 1.2.
        static const ::rt::Symbol& SETPRNWIDTH() { return "SETPRNWIDTH"_sym; }
        static const ::rt::Symbol& TEXTVALUE() { return "TEXTVALUE"_sym; }
        static const ::rt::Symbol& TOTAL() { return "TOTAL"_sym; }
        static const ::rt::Symbol& TOTALCHANGED() { return "TOTALCHANGED"_sym; }
        static const ::rt::Symbol& TOTALISZERO() { return "TOTALISZERO"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
        static const ::rt::Symbol& TRANSFORMCAPTION() { return "TRANSFORMCAPTION"_sym; }
        static const ::rt::Symbol& TRANSFORMVALUE() { return "TRANSFORMVALUE"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& COLCOMPRESS() { return "COLCOMPRESS"_sym; }
        static const ::rt::Symbol& COLELITE() { return "COLELITE"_sym; }
        static const ::rt::Symbol& TOTALDATASPACE() { return "TOTALDATASPACE"_sym; }
        static const ::rt::Symbol& REINITCAPTIONS() { return "REINITCAPTIONS"_sym; }
        static const ::rt::Symbol& INITCAPTION() { return "INITCAPTION"_sym; }
        static const ::rt::Symbol& CAPTIONSL() { return "CAPTIONSL"_sym; }
        static const ::rt::Symbol& CAPTIONML() { return "CAPTIONML"_sym; }
        // Inside this struct the plain name TBCAPTION means this function, so the class has to be
        // written ::TBCAPTION.
        static const ::rt::Symbol& TBCAPTION() { return "TBCAPTION"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTAMTCOL: its members.
struct TBREPORTAMTCOL {
    // Has no base, so names inherited from TBREPORTCOL, such as TEXTVALUE, are not found here and
    // come from that class's scope.
    struct Msg {
        static const ::rt::Symbol& ZEROASDESH() { return "ZEROASDESH"_sym; }
        // A negative value is a power of ten to divide by: -5 shows 1234567 as 12.35. Totals keep
        // the undivided amount.
        static const ::rt::Symbol& VALROUNDEDBY() { return "VALROUNDEDBY"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTACAMTCOL: its members.
struct TBREPORTACAMTCOL {
    struct Msg {
        static const ::rt::Symbol& LPRINTCRDR() { return "LPRINTCRDR"_sym; }
        static const ::rt::Symbol& LTOTALCRDR() { return "LTOTALCRDR"_sym; }
        // Built from the field's length and decimals: 12 and 2 give 999999999.99, and 8 without
        // decimals gives eight nines.
        static const ::rt::Symbol& CRDRPICTURE() { return "CRDRPICTURE"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
        // The answer is an array of the amount and a Dr/Cr flag, so callers take element 1 for the
        // number.
        static const ::rt::Symbol& TOTAL() { return "TOTAL"_sym; }
        static const ::rt::Symbol& TOTALCHANGED() { return "TOTALCHANGED"_sym; }
        static const ::rt::Symbol& TOTALISZERO() { return "TOTALISZERO"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BKAMTCOL: its members.
struct BKAMTCOL {
    struct Msg {
        // Applies below zero; CRAMTFLAG applies from zero up. "Y" prints the amount plain and "B"
        // in brackets, both without sign, so 150.5 under "B" gives (150.50). "N" leaves blanks.
        static const ::rt::Symbol& DRAMTFLAG() { return "DRAMTFLAG"_sym; }
        static const ::rt::Symbol& CRAMTFLAG() { return "CRAMTFLAG"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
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
struct rt::ClassNames<::TBCAPTION> : ::names::TBCAPTION {};
// Has to be seen before anything instantiates rt::ClassNames for this class. The leading :: keeps
// the global class apart from its namesake in names.
template <>
struct rt::ClassNames<::TBREPORTCOL> : ::names::TBREPORTCOL {};
template <>
struct rt::ClassNames<::TBREPORTAMTCOL> : ::names::TBREPORTAMTCOL {};
template <>
struct rt::ClassNames<::TBREPORTACAMTCOL> : ::names::TBREPORTACAMTCOL {};
template <>
struct rt::ClassNames<::BKAMTCOL> : ::names::BKAMTCOL {};
