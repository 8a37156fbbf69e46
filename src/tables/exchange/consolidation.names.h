// Written by cmake/declared_classes.py from src/tables/exchange/consolidation.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives the consolidation's table classes compile-checked spellings of their field names and index
// orders. A field accessor yields a symbol by reference, an order accessor a new value, each built
// from a literal spelled like the function. The classes are only declared here, since the
// specializations at the end need no more than their names; the scopes in between are separate
// types that repeat those names inside the namespace names. A specialization derives from one such
// scope and so ties it to the class. It must be visible before RT_CLASS uses it, so this header
// comes before the class definitions.
class LOCDIR;
class ACSUM;
class TXSUM;
class ACCMAST;
class SCHMAST;
class TAXMAST;
class M1;
class M2;
class M4;
class M5;
class M6;
class T3;
class M3;
class T1;
class T2;
class P1;
class R1;
class D1;

namespace names {

// LOCDIR: its fields, its orders (Tag).
struct LOCDIR {
    // A misspelt field is a compile error here, where a misspelt string would only show at run
    // time. The compiler checks the function's name but not the literal inside it, so the two have
    // to stay spelled alike.
    struct Fld {
        // The result is a reference, so this relies on the _sym literal yielding a symbol that
        // outlives the call. The functions are defined inside the struct and are therefore
        // implicitly inline: several source files can include the header without duplicate
        // definitions.
        static const ::rt::Symbol& PREFIX() { return "PREFIX"_sym; }
        static const ::rt::Symbol& LOCATION() { return "LOCATION"_sym; }
        static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
        static const ::rt::Symbol& DATADIR() { return "DATADIR"_sym; }
        static const ::rt::Symbol& BRANCH() { return "BRANCH"_sym; }
    };

    // Orders have a scope apart from the fields, so an order and a field could be spelled alike
    // without a clash. The functions only supply the name; nothing here creates or selects an
    // index.
    struct Tag {
        // Unlike a field accessor this returns by value, so each call builds a new rt::Value and
        // the caller owns the result. Don't change the return type to a reference: it would refer
        // to a temporary that is gone when the function returns.
        static ::rt::Value LC_PF() { return ::rt::Value("LC_PF"); }
        static ::rt::Value LC_NM() { return ::rt::Value("LC_NM"); }
    };

    // These scopes are declared but not defined, because the class has no names of these kinds.
    // The type can still be mentioned, for example in an alias, but using a member of it fails to
    // compile as an incomplete type.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// ACSUM: its fields, its orders (Tag).
struct ACSUM {
    struct Fld {
        // The same spelling occurs in TXSUM, ACCMAST, SCHMAST and TAXMAST. The scope only
        // documents which table is meant: ACSUM's BRCODE() and TXSUM's BRCODE() are both
        // "BRCODE"_sym and have the same C++ type, so passing one where the other belongs compiles
        // and gives the same name.
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
        static const ::rt::Symbol& SCNAME() { return "SCNAME"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& AMTCR() { return "AMTCR"_sym; }
        static const ::rt::Symbol& AMTDR() { return "AMTDR"_sym; }
        static const ::rt::Symbol& MONTH() { return "MONTH"_sym; }
        static const ::rt::Symbol& YEAR() { return "YEAR"_sym; }
        // The four names from here on put OLD before a name already declared above: OLDACISNO
        // beside ACISNO, OLDSCNAME beside SCNAME. Both of a pair are fields of the same record, so
        // code that means one must not fall back on the other.
        static const ::rt::Symbol& OLDACISNO() { return "OLDACISNO"_sym; }
        static const ::rt::Symbol& OLDSCISNO() { return "OLDSCISNO"_sym; }
        static const ::rt::Symbol& OLDSCNAME() { return "OLDSCNAME"_sym; }
        static const ::rt::Symbol& OLDACNAME() { return "OLDACNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value AC_NM() { return ::rt::Value("AC_NM"); }
        static ::rt::Value AC_BR() { return ::rt::Value("AC_BR"); }
        // This order starts with SC_ although it belongs to the same table as the AC_ orders. The
        // prefix alone therefore does not tell the table; the enclosing scope does.
        static ::rt::Value SC_BR() { return ::rt::Value("SC_BR"); }
        static ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TXSUM: its fields.
struct TXSUM {
    // LOCDIR's scope defines Tag, this one only declares it. Code written generically over several
    // tables can ask for Fld in each of them, but not for the members of Tag.
    struct Fld {
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& TRTYPE() { return "TRTYPE"_sym; }
        static const ::rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
        static const ::rt::Symbol& POSTAMT() { return "POSTAMT"_sym; }
        static const ::rt::Symbol& MONTH() { return "MONTH"_sym; }
        static const ::rt::Symbol& YEAR() { return "YEAR"_sym; }
        // The spelling differs from TAXMAST's TAXRT. Neither name exists in the other table's
        // scope, so code moved from one table to the other stops at compile time instead of
        // looking up a field that is not declared there.
        static const ::rt::Symbol& TAXRATE() { return "TAXRATE"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        // At ten characters this name is as long as a DBF field name can be. A longer prefix or
        // suffix would not fit in the table's header.
        static const ::rt::Symbol& OLDTAXTYPE() { return "OLDTAXTYPE"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    // Tag is among the undefined scopes here because no order is declared for this table. Writing
    // TXSUM's Tag followed by an order name is thus a compile error, not an order that fails when
    // the table is opened.
    struct Tag;
};

// ACCMAST: its fields, its orders (Tag).
struct ACCMAST {
    struct Fld {
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        // In the account and schedule maps NEW stands inside the name (ACNEWISNO, SCNEWISNO),
        // while TAXMAST puts it in front (NEWTXCD). The spelling cannot be derived by one rule for
        // all the maps, so take it from the scope of the table in use.
        static const ::rt::Symbol& ACNEWISNO() { return "ACNEWISNO"_sym; }
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        // Spelled ACSCISNO here but SCISNO in ACSUM and SCHMAST. A record copied between these
        // tables by equal field names would leave this one out; it has to be named explicitly on
        // both sides.
        static const ::rt::Symbol& ACSCISNO() { return "ACSCISNO"_sym; }
        static const ::rt::Symbol& SCNAME() { return "SCNAME"_sym; }
        static const ::rt::Symbol& SCNEWISNO() { return "SCNEWISNO"_sym; }
        // SCHMAST has no matching SCNEWNAME. Code for accounts that is adapted to schedules by
        // exchanging AC for SC will therefore not compile at this field.
        static const ::rt::Symbol& ACNEWNAME() { return "ACNEWNAME"_sym; }
    };

    // The order names begin with HA_ here and with HS_ in SCHMAST. Endings such as _NM, _BR, _SR
    // and _NE occur in both, so a swapped prefix still looks plausible; taking the name through
    // the class's own scope avoids the mix-up.
    struct Tag {
        static ::rt::Value HA_NM() { return ::rt::Value("HA_NM"); }
        static ::rt::Value HA_BR() { return ::rt::Value("HA_BR"); }
        static ::rt::Value HA_SR() { return ::rt::Value("HA_SR"); }
        static ::rt::Value HA_SA() { return ::rt::Value("HA_SA"); }
        static ::rt::Value HA_NE() { return ::rt::Value("HA_NE"); }
        static ::rt::Value HA_SC() { return ::rt::Value("HA_SC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// SCHMAST: its fields, its orders (Tag).
struct SCHMAST {
    struct Fld {
        static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
        static const ::rt::Symbol& SCNAME() { return "SCNAME"_sym; }
        // ACCMAST declares a field of the same spelling. The two accessors give equal names, so
        // only the table they are applied to decides which record is read or written.
        static const ::rt::Symbol& SCNEWISNO() { return "SCNEWISNO"_sym; }
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& SCCODE() { return "SCCODE"_sym; }
        static const ::rt::Symbol& SCGLFLAG() { return "SCGLFLAG"_sym; }
        static const ::rt::Symbol& SCSDFLAG() { return "SCSDFLAG"_sym; }
        static const ::rt::Symbol& SCMISNO() { return "SCMISNO"_sym; }
        static const ::rt::Symbol& SCCURBAL() { return "SCCURBAL"_sym; }
        static const ::rt::Symbol& SCREPBAL() { return "SCREPBAL"_sym; }
        static const ::rt::Symbol& SCBSFLAG() { return "SCBSFLAG"_sym; }
        static const ::rt::Symbol& SCBSISNO() { return "SCBSISNO"_sym; }
        // This name differs from SCBSFLAG above in its second letter only. Both are valid in this
        // scope, so the compiler cannot notice when one is written for the other.
        static const ::rt::Symbol& SMBSFLAG() { return "SMBSFLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value HS_NM() { return ::rt::Value("HS_NM"); }
        static ::rt::Value HS_BR() { return ::rt::Value("HS_BR"); }
        // SCHMAST has no counterpart to ACCMAST's HA_SA and HA_SC orders. Only the endings _NM,
        // _BR, _SR and _NE can be carried over from the one table to the other.
        static ::rt::Value HS_SR() { return ::rt::Value("HS_SR"); }
        static ::rt::Value HS_NE() { return ::rt::Value("HS_NE"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TAXMAST: its fields, its orders (Tag).
struct TAXMAST {
    struct Fld {
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& NEWTXCD() { return "NEWTXCD"_sym; }
        static const ::rt::Symbol& DESC() { return "DESC"_sym; }
        static const ::rt::Symbol& CATEGORY() { return "CATEGORY"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& TAXRT() { return "TAXRT"_sym; }
        static const ::rt::Symbol& SCRATE() { return "SCRATE"_sym; }
        static const ::rt::Symbol& SCAC() { return "SCAC"_sym; }
        // ABTRATE and ABATERT, further down, are two separate fields. Both names compile in this
        // scope, so a mix-up would read or write the wrong column without a message from the
        // compiler.
        static const ::rt::Symbol& ABTRATE() { return "ABTRATE"_sym; }
        static const ::rt::Symbol& ABTFLAG() { return "ABTFLAG"_sym; }
        static const ::rt::Symbol& ABTDESC() { return "ABTDESC"_sym; }
        static const ::rt::Symbol& BEFOREDS() { return "BEFOREDS"_sym; }
        static const ::rt::Symbol& MRPFLAG() { return "MRPFLAG"_sym; }
        static const ::rt::Symbol& LTEFLAG() { return "LTEFLAG"_sym; }
        static const ::rt::Symbol& FQTYFLAG() { return "FQTYFLAG"_sym; }
        static const ::rt::Symbol& ICFQFLAG() { return "ICFQFLAG"_sym; }
        static const ::rt::Symbol& FQGVFLAG() { return "FQGVFLAG"_sym; }
        static const ::rt::Symbol& TXINCL() { return "TXINCL"_sym; }
        // TXINCL is the whole beginning of this name. Symbols for the two must be compared in
        // full: a comparison that stops at the shorter length would take TXINCLLTE for TXINCL.
        static const ::rt::Symbol& TXINCLLTE() { return "TXINCLLTE"_sym; }
        static const ::rt::Symbol& ABATERT() { return "ABATERT"_sym; }
        static const ::rt::Symbol& PROMORT() { return "PROMORT"_sym; }
        static const ::rt::Symbol& TXCSTFLAG() { return "TXCSTFLAG"_sym; }
        static const ::rt::Symbol& TXFORM() { return "TXFORM"_sym; }
    };

    // Two orders are declared, and neither has the ending _BR that an order of the account and the
    // schedule map has. Code that picks the order by that ending has no name to use for this
    // table.
    struct Tag {
        static ::rt::Value TX_CD() { return ::rt::Value("TX_CD"); }
        static ::rt::Value TX_NE() { return ::rt::Value("TX_NE"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// M1: its fields.
struct M1 {
    // The short names are reused by the other transfer files, so Fld::Z() or Fld::G() says little
    // by itself. Qualify it with the class whenever code handles more than one of these tables.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& G() { return "G"_sym; }
        static const ::rt::Symbol& A1() { return "A1"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        // The numbered names have gaps: A4 is followed by A6 and C1 by C3, and no B names are
        // declared. Don't build names by counting from 1 to 9, since A5 and C2 would be names
        // without a declaration here.
        static const ::rt::Symbol& A6() { return "A6"_sym; }
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& C3() { return "C3"_sym; }
        static const ::rt::Symbol& C4() { return "C4"_sym; }
        static const ::rt::Symbol& C5() { return "C5"_sym; }
        static const ::rt::Symbol& C6() { return "C6"_sym; }
        static const ::rt::Symbol& C7() { return "C7"_sym; }
        static const ::rt::Symbol& C8() { return "C8"_sym; }
        static const ::rt::Symbol& C9() { return "C9"_sym; }
        // This field is spelled like the class D1. Inside this scope the plain name D1 means the
        // function; the class has to be written ::D1. Outside it the two don't interfere.
        static const ::rt::Symbol& D1() { return "D1"_sym; }
        static const ::rt::Symbol& D2() { return "D2"_sym; }
        static const ::rt::Symbol& D3() { return "D3"_sym; }
        static const ::rt::Symbol& D4() { return "D4"_sym; }
        static const ::rt::Symbol& D5() { return "D5"_sym; }
        static const ::rt::Symbol& D6() { return "D6"_sym; }
        static const ::rt::Symbol& D7() { return "D7"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M2: its fields.
struct M2 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& Y() { return "Y"_sym; }
        static const ::rt::Symbol& I() { return "I"_sym; }
        static const ::rt::Symbol& E() { return "E"_sym; }
        static const ::rt::Symbol& O() { return "O"_sym; }
        static const ::rt::Symbol& B() { return "B"_sym; }
        // A and B stand beside A1 to A9 and B1 to B2 as fields of their own. A single letter is
        // not a short form or a prefix of the numbered names, so names have to be compared whole.
        static const ::rt::Symbol& A() { return "A"_sym; }
        static const ::rt::Symbol& H() { return "H"_sym; }
        static const ::rt::Symbol& S() { return "S"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& A1() { return "A1"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        static const ::rt::Symbol& A5() { return "A5"_sym; }
        static const ::rt::Symbol& A6() { return "A6"_sym; }
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& B1() { return "B1"_sym; }
        static const ::rt::Symbol& B2() { return "B2"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M4: its fields.
struct M4 {
    // These five names are the first five of M1 and M5 as well. The structs are nevertheless
    // unrelated types, and adding a field to one of them changes nothing in the others.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& G() { return "G"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M5: its fields.
struct M5 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& G() { return "G"_sym; }
        static const ::rt::Symbol& T() { return "T"_sym; }
        static const ::rt::Symbol& A1() { return "A1"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        static const ::rt::Symbol& A5() { return "A5"_sym; }
        static const ::rt::Symbol& A6() { return "A6"_sym; }
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& B1() { return "B1"_sym; }
        static const ::rt::Symbol& B2() { return "B2"_sym; }
        static const ::rt::Symbol& B3() { return "B3"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        static const ::rt::Symbol& C3() { return "C3"_sym; }
        // C4 is not declared: the names go from C3 to C5. A loop from C1 to C7 would therefore ask
        // for one name that this scope does not have.
        static const ::rt::Symbol& C5() { return "C5"_sym; }
        static const ::rt::Symbol& C6() { return "C6"_sym; }
        static const ::rt::Symbol& C7() { return "C7"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M6: its fields.
struct M6 {
    // All names here are single letters, so any slip of one key may hit another existing field.
    // The compiler only catches letters that are not declared, such as U or V.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& A() { return "A"_sym; }
        static const ::rt::Symbol& B() { return "B"_sym; }
        static const ::rt::Symbol& F() { return "F"_sym; }
        static const ::rt::Symbol& S() { return "S"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& I() { return "I"_sym; }
        static const ::rt::Symbol& T() { return "T"_sym; }
        static const ::rt::Symbol& L() { return "L"_sym; }
        static const ::rt::Symbol& O() { return "O"_sym; }
        static const ::rt::Symbol& M() { return "M"_sym; }
        static const ::rt::Symbol& E() { return "E"_sym; }
        static const ::rt::Symbol& G() { return "G"_sym; }
        static const ::rt::Symbol& H() { return "H"_sym; }
        static const ::rt::Symbol& J() { return "J"_sym; }
        static const ::rt::Symbol& K() { return "K"_sym; }
        static const ::rt::Symbol& R() { return "R"_sym; }
        static const ::rt::Symbol& Q() { return "Q"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T3: its fields.
struct T3 {
    // Z and D are the only single-letter names, so Fld::C() does not compile for this table. Code
    // shared with the tables that have C needs a separate path here.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        // From here the names run without a gap from A1 to C9, nine for each of three letters, 27
        // in all. This regular pattern does not hold for M1, M3, M5 or T1, so code that relies on
        // it cannot be applied to them unchanged.
        static const ::rt::Symbol& A1() { return "A1"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        static const ::rt::Symbol& A5() { return "A5"_sym; }
        static const ::rt::Symbol& A6() { return "A6"_sym; }
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& B1() { return "B1"_sym; }
        static const ::rt::Symbol& B2() { return "B2"_sym; }
        static const ::rt::Symbol& B3() { return "B3"_sym; }
        static const ::rt::Symbol& B4() { return "B4"_sym; }
        static const ::rt::Symbol& B5() { return "B5"_sym; }
        static const ::rt::Symbol& B6() { return "B6"_sym; }
        static const ::rt::Symbol& B7() { return "B7"_sym; }
        static const ::rt::Symbol& B8() { return "B8"_sym; }
        static const ::rt::Symbol& B9() { return "B9"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        static const ::rt::Symbol& C3() { return "C3"_sym; }
        static const ::rt::Symbol& C4() { return "C4"_sym; }
        static const ::rt::Symbol& C5() { return "C5"_sym; }
        static const ::rt::Symbol& C6() { return "C6"_sym; }
        static const ::rt::Symbol& C7() { return "C7"_sym; }
        static const ::rt::Symbol& C8() { return "C8"_sym; }
        static const ::rt::Symbol& C9() { return "C9"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// M3: its fields.
struct M3 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& Y() { return "Y"_sym; }
        static const ::rt::Symbol& R() { return "R"_sym; }
        static const ::rt::Symbol& A() { return "A"_sym; }
        static const ::rt::Symbol& H() { return "H"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& U() { return "U"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& I() { return "I"_sym; }
        static const ::rt::Symbol& A1() { return "A1"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        static const ::rt::Symbol& A5() { return "A5"_sym; }
        // A6 is left out between A5 and A7, while the B names run through from B1 to B9. Code
        // taken over from T3, where A6 exists, fails to compile at this name.
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& B1() { return "B1"_sym; }
        static const ::rt::Symbol& B2() { return "B2"_sym; }
        static const ::rt::Symbol& B3() { return "B3"_sym; }
        static const ::rt::Symbol& B4() { return "B4"_sym; }
        static const ::rt::Symbol& B5() { return "B5"_sym; }
        static const ::rt::Symbol& B6() { return "B6"_sym; }
        static const ::rt::Symbol& B7() { return "B7"_sym; }
        static const ::rt::Symbol& B8() { return "B8"_sym; }
        static const ::rt::Symbol& B9() { return "B9"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        static const ::rt::Symbol& C3() { return "C3"_sym; }
        static const ::rt::Symbol& C4() { return "C4"_sym; }
        static const ::rt::Symbol& C5() { return "C5"_sym; }
        static const ::rt::Symbol& C6() { return "C6"_sym; }
        static const ::rt::Symbol& C7() { return "C7"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T1: its fields.
struct T1 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& B() { return "B"_sym; }
        static const ::rt::Symbol& M() { return "M"_sym; }
        static const ::rt::Symbol& X() { return "X"_sym; }
        static const ::rt::Symbol& Q() { return "Q"_sym; }
        static const ::rt::Symbol& O() { return "O"_sym; }
        static const ::rt::Symbol& R() { return "R"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& V() { return "V"_sym; }
        static const ::rt::Symbol& S() { return "S"_sym; }
        static const ::rt::Symbol& U() { return "U"_sym; }
        static const ::rt::Symbol& L() { return "L"_sym; }
        // The series begins with plain A and goes on with A2; there is no A1. Asking for the first
        // of the series by number, as the other tables with numbered names allow, does not work
        // here.
        static const ::rt::Symbol& A() { return "A"_sym; }
        static const ::rt::Symbol& A2() { return "A2"_sym; }
        static const ::rt::Symbol& A3() { return "A3"_sym; }
        static const ::rt::Symbol& A4() { return "A4"_sym; }
        static const ::rt::Symbol& A5() { return "A5"_sym; }
        static const ::rt::Symbol& A6() { return "A6"_sym; }
        static const ::rt::Symbol& A7() { return "A7"_sym; }
        static const ::rt::Symbol& A8() { return "A8"_sym; }
        static const ::rt::Symbol& A9() { return "A9"_sym; }
        static const ::rt::Symbol& B1() { return "B1"_sym; }
        static const ::rt::Symbol& B2() { return "B2"_sym; }
        static const ::rt::Symbol& B3() { return "B3"_sym; }
        static const ::rt::Symbol& B4() { return "B4"_sym; }
        static const ::rt::Symbol& B5() { return "B5"_sym; }
        static const ::rt::Symbol& B6() { return "B6"_sym; }
        static const ::rt::Symbol& B7() { return "B7"_sym; }
        static const ::rt::Symbol& B8() { return "B8"_sym; }
        static const ::rt::Symbol& B9() { return "B9"_sym; }
        static const ::rt::Symbol& C1() { return "C1"_sym; }
        static const ::rt::Symbol& C2() { return "C2"_sym; }
        static const ::rt::Symbol& C3() { return "C3"_sym; }
        static const ::rt::Symbol& C4() { return "C4"_sym; }
        // E3 to E7 stand between C4 and C5, and E8 follows only after C8. The order of declaration
        // has no meaning to the compiler, but a position in this list cannot be worked out from
        // letter and digit. E1 and E2 are not declared.
        static const ::rt::Symbol& E3() { return "E3"_sym; }
        static const ::rt::Symbol& E4() { return "E4"_sym; }
        static const ::rt::Symbol& E5() { return "E5"_sym; }
        static const ::rt::Symbol& E6() { return "E6"_sym; }
        static const ::rt::Symbol& E7() { return "E7"_sym; }
        static const ::rt::Symbol& C5() { return "C5"_sym; }
        static const ::rt::Symbol& C6() { return "C6"_sym; }
        static const ::rt::Symbol& C7() { return "C7"_sym; }
        static const ::rt::Symbol& C8() { return "C8"_sym; }
        static const ::rt::Symbol& E8() { return "E8"_sym; }
        static const ::rt::Symbol& F1() { return "F1"_sym; }
        static const ::rt::Symbol& F2() { return "F2"_sym; }
        static const ::rt::Symbol& F3() { return "F3"_sym; }
        static const ::rt::Symbol& F4() { return "F4"_sym; }
        static const ::rt::Symbol& F5() { return "F5"_sym; }
        static const ::rt::Symbol& F6() { return "F6"_sym; }
        static const ::rt::Symbol& F7() { return "F7"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// T2: its fields.
struct T2 {
    // The names Z, D, C, N, A and S are also declared for M2, but T is not. Equal names make it
    // easy to apply this scope to the wrong table; only a name missing from that scope gives an
    // error.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& T() { return "T"_sym; }
        static const ::rt::Symbol& N() { return "N"_sym; }
        static const ::rt::Symbol& A() { return "A"_sym; }
        static const ::rt::Symbol& S() { return "S"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// P1: its fields, its orders (Tag).
struct P1 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& T() { return "T"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& R() { return "R"_sym; }
        static const ::rt::Symbol& Q() { return "Q"_sym; }
        static const ::rt::Symbol& S() { return "S"_sym; }
        // The two-letter names pair off by their first letter, OC and ON against NC and NN, beside
        // the single letters C and N elsewhere. P1 itself has C but no N, so dropping the first
        // letter leaves a name that exists in only one of the two cases.
        static const ::rt::Symbol& OC() { return "OC"_sym; }
        static const ::rt::Symbol& ON() { return "ON"_sym; }
        static const ::rt::Symbol& NC() { return "NC"_sym; }
        static const ::rt::Symbol& NN() { return "NN"_sym; }
        static const ::rt::Symbol& U() { return "U"_sym; }
    };

    struct Tag {
        // The function is spelled like the order, including the class's name in front. Through the
        // class it therefore reads P1 twice, as in names::P1::Tag::P1_ZC().
        static ::rt::Value P1_ZC() { return ::rt::Value("P1_ZC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// R1: its fields.
struct R1 {
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
        static const ::rt::Symbol& M() { return "M"_sym; }
        // M comes before C here, whereas in P1 the name C follows directly on D. Address the
        // fields by name; a field position taken from P1 need not fit this table.
        static const ::rt::Symbol& C() { return "C"_sym; }
        static const ::rt::Symbol& P() { return "P"_sym; }
        static const ::rt::Symbol& B() { return "B"_sym; }
        static const ::rt::Symbol& H() { return "H"_sym; }
        static const ::rt::Symbol& U() { return "U"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    // P1 has an order and this table has none declared, although the two share several field
    // names. A lookup written for P1 through its Tag cannot be pointed at R1 by changing the class
    // alone.
    struct Tag;
};

// D1: its fields.
struct D1 {
    // A defined scope with few names is still complete, unlike the merely declared ones below:
    // Fld::Z() and Fld::D() compile, any other field name is rejected.
    struct Fld {
        static const ::rt::Symbol& Z() { return "Z"_sym; }
        static const ::rt::Symbol& D() { return "D"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOCDIR> : ::names::LOCDIR {};
// The leading :: matters on both sides: ::ACSUM is the table class and ::names::ACSUM the scope of
// its names. Deriving publicly, as a struct does by default, makes Fld and Tag members of the
// specialization without copying them, so rt::ClassNames<::ACSUM>::Fld is the same type as
// names::ACSUM::Fld.
template <>
struct rt::ClassNames<::ACSUM> : ::names::ACSUM {};
template <>
struct rt::ClassNames<::TXSUM> : ::names::TXSUM {};
template <>
struct rt::ClassNames<::ACCMAST> : ::names::ACCMAST {};
template <>
struct rt::ClassNames<::SCHMAST> : ::names::SCHMAST {};
template <>
struct rt::ClassNames<::TAXMAST> : ::names::TAXMAST {};
// The pairing of class and scope is written by hand in the code's terms: the compiler does not
// check that the two names agree. Deriving M1's specialization from ::names::M2 would compile
// here, and M1 would then offer M2's fields.
template <>
struct rt::ClassNames<::M1> : ::names::M1 {};
template <>
struct rt::ClassNames<::M2> : ::names::M2 {};
template <>
struct rt::ClassNames<::M4> : ::names::M4 {};
template <>
struct rt::ClassNames<::M5> : ::names::M5 {};
template <>
struct rt::ClassNames<::M6> : ::names::M6 {};
template <>
struct rt::ClassNames<::T3> : ::names::T3 {};
template <>
struct rt::ClassNames<::M3> : ::names::M3 {};
// The argument has to be exactly this class. A specialization is not taken over by a class derived
// from T1; rt::ClassNames of such a class is looked up on its own.
template <>
struct rt::ClassNames<::T1> : ::names::T1 {};
template <>
struct rt::ClassNames<::T2> : ::names::T2 {};
template <>
struct rt::ClassNames<::P1> : ::names::P1 {};
template <>
struct rt::ClassNames<::R1> : ::names::R1 {};
// The table class may still be incomplete at this point, since it is only a template argument. The
// scope it is paired with must be complete, because a base class has to be defined before it is
// derived from.
template <>
struct rt::ClassNames<::D1> : ::names::D1 {};
