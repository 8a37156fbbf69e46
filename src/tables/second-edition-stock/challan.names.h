// Written by cmake/declared_classes.py from src/tables/second-edition-stock/challan.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// The classes are only declared here, at global scope, because the class header includes this text
// before it defines them. The specialisations at the end need no more than the incomplete types.
class CHALLANHDRSERVER;
class C_PKHDR;
class C_SPKHDR;
class SPKHDR_CUMST;
class CHALLANDTLSERVER;
class C_PKDTL;
class C_SPKDTL;

namespace names {

// CHALLANHDRSERVER: its fields.
struct CHALLANHDRSERVER {
    // Just the three columns that both header files have under the same name. Code that holds
    // either header class can use these directly, while series, number, date and party differ by
    // file and go through the family names.
    struct Fld {
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& CHALANDT() { return "CHALANDT"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
    };

    // A scope with nothing in it is declared and left incomplete. The six scope names therefore
    // exist for each class here, but a call to a member of an empty one does not compile, so a
    // wrong class is caught at build time instead of as an unknown name at run time.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_PKHDR: its members, its fields, its orders (Tag).
struct C_PKHDR {
    // Two kinds of name share this scope: the upgrade methods the class declares and the family
    // names that stand for its own LH columns. Family names are resolved at run time with
    // rt::access and rt::assign, as the tests do, not by a C++ member.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& CHLNSSR() { return "CHLNSSR"_sym; }
        // A number, bare digits or digits padded with zeros may be assigned through this name. 7,
        // "7" and "000007" all read back as the long 7.
        static const ::rt::Symbol& CHLNSEQNO() { return "CHLNSEQNO"_sym; }
        static const ::rt::Symbol& CHLNDATE() { return "CHLNDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    };

    // The last three columns have no counterpart in the sale header, so code that serves both
    // families must not name them without knowing which file it holds.
    struct Fld {
        static const ::rt::Symbol& LHSSR() { return "LHSSR"_sym; }
        static const ::rt::Symbol& LHSEQNO() { return "LHSEQNO"_sym; }
        static const ::rt::Symbol& LHDATE() { return "LHDATE"_sym; }
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& CHALANDT() { return "CHALANDT"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& LHTIME() { return "LHTIME"_sym; }
        // For a row that has no modify date yet, the upgrade takes the row's LHDATE: a row of 1
        // May 2014 gets that same day here.
        static const ::rt::Symbol& LHMODIFYDT() { return "LHMODIFYDT"_sym; }
        static const ::rt::Symbol& LHMODIFYTM() { return "LHMODIFYTM"_sym; }
    };

    // Orders are handed out as text Values, not symbols, because SETORDER and the order option of
    // open_table receive them as arguments. Each call builds a new Value, unlike the field
    // functions, which return a reference.
    struct Tag {
        static ::rt::Value LH_NO() { return ::rt::Value("LH_NO"); }
        static ::rt::Value LH_CN() { return ::rt::Value("LH_CN"); }
        static ::rt::Value LH_DT() { return ::rt::Value("LH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SPKHDR: its members, its fields, its orders (Tag).
struct C_SPKHDR {
    // The same six names as in the purchase header's scope with the same text, so a caller that
    // works through them needs no branch on the class.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& CHLNSSR() { return "CHLNSSR"_sym; }
        static const ::rt::Symbol& CHLNSEQNO() { return "CHLNSEQNO"_sym; }
        static const ::rt::Symbol& CHLNDATE() { return "CHLNDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    };

    // The series, number and date columns have the same names in the sale lines, C_SPKDTL. In the
    // purchase family the header uses LH names and the lines LD names, so a purchase column name
    // cannot be carried from one file to the other.
    struct Fld {
        static const ::rt::Symbol& PKSSR() { return "PKSSR"_sym; }
        static const ::rt::Symbol& PKSEQNO() { return "PKSEQNO"_sym; }
        static const ::rt::Symbol& PKDATE() { return "PKDATE"_sym; }
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& CHALANDT() { return "CHALANDT"_sym; }
        // PARTYCD of a sale header is stored here: after assigning "P1" to PARTYCD, this column
        // reads "P1".
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
    };

    struct Tag {
        // The sale lines have an order with the same text. The name alone does not tell which file
        // is meant, so take it from the scope of the class that is open.
        static ::rt::Value PK_NO() { return ::rt::Value("PK_NO"); }
        static ::rt::Value PK_DT() { return ::rt::Value("PK_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SPKHDR_CUMST: its members.
struct SPKHDR_CUMST {
    // Holds only what this class adds to C_SPKHDR. The struct does not derive from
    // names::C_SPKHDR, so a family name such as CHLNSSR has to be taken from that scope.
    struct Msg {
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    // The class has no columns of its own. It works on the sale header's columns, whose names are
    // in names::C_SPKHDR::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHALLANDTLSERVER: its members, its fields.
struct CHALLANDTLSERVER {
    // Instance variables, calculated values, methods and the family names of the lines lie side by
    // side here, since all of them are reached by sending a name to the object.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        // The class starts it as FALSE, which means the sale names are read. A purchase class has
        // to set it before the first use of a family name.
        static const ::rt::Symbol& PURCAHSEFLAG() { return "PURCAHSEFLAG"_sym; }
        static const ::rt::Symbol& DECIMALTOTQTY() { return "DECIMALTOTQTY"_sym; }
        static const ::rt::Symbol& CHARGEQTYFACTOR() { return "CHARGEQTYFACTOR"_sym; }
        static const ::rt::Symbol& CHARGEQTY() { return "CHARGEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& FREEQTYFACTOR() { return "FREEQTYFACTOR"_sym; }
        static const ::rt::Symbol& LDAMOUNT() { return "LDAMOUNT"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& RATELOOSE() { return "RATELOOSE"_sym; }
        static const ::rt::Symbol& ISPANDING() { return "ISPANDING"_sym; }
        static const ::rt::Symbol& CHLNTOSTOCK() { return "CHLNTOSTOCK"_sym; }
        static const ::rt::Symbol& UPDATEINVSEQNO() { return "UPDATEINVSEQNO"_sym; }
        static const ::rt::Symbol& UPDATEPENDQTY() { return "UPDATEPENDQTY"_sym; }
        // From here to the end of the scope stand the eight family names. Each leads to one column
        // in the purchase lines and another in the sale lines: PARTYCD reaches SUPCD or CUCD, and
        // INVSEQNO reaches PHSEQNO or SISEQNO.
        static const ::rt::Symbol& CHLNSSR() { return "CHLNSSR"_sym; }
        static const ::rt::Symbol& CHLNSEQNO() { return "CHLNSEQNO"_sym; }
        static const ::rt::Symbol& CHLNISEQNO() { return "CHLNISEQNO"_sym; }
        static const ::rt::Symbol& CHLNDATE() { return "CHLNDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        // Written with two L's, this is the family name; the column of both line files is CHALANNO
        // with one L. They are different symbols, so one cannot replace the other.
        static const ::rt::Symbol& CHALLANNO() { return "CHALLANNO"_sym; }
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
    };

    // The 24 columns that purchase and sale lines share. Each family adds seven of its own for
    // series, number, line number, date, party, invoice list and invoice series, which gives the
    // 31 fields the tests count.
    struct Fld {
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        // Packs; TOTQTY2 holds the loose units beside them. With a CONVFACTOR of 10, 2 and 5 make
        // 2.5 packs.
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        // Together with SCHFREEQTY this splits the quantity into a charged and a free part. A base
        // of 10 and a free quantity of 2 charge 10/12 of the line; when both are 0 the whole line
        // is charged.
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        // Loose units in one pack. With 0 here DECIMALTOTQTY counts the packs alone, so 2 packs
        // and 5 loose units give 2.
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        // The column exists only while the extra field's width is above 0. Test
        // second_edition::extra_field_width() before reading or writing it, as CHLNTOSTOCK does.
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        // Change it together with PENDQTY2 through UPDATEPENDQTY, which carries loose units into
        // packs. ISPANDING takes a line as pending when either of the two is above 0.
        static const ::rt::Symbol& PENDQTY1() { return "PENDQTY1"_sym; }
        static const ::rt::Symbol& PENDQTY2() { return "PENDQTY2"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_PKDTL: its members, its fields, its orders (Tag).
struct C_PKDTL {
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The 24 shared names are written again here because the scopes do not inherit from each
    // other. A shared column has the same text in both, so either scope's name reaches it.
    struct Fld {
        static const ::rt::Symbol& LDSSR() { return "LDSSR"_sym; }
        static const ::rt::Symbol& LDSEQNO() { return "LDSEQNO"_sym; }
        // Two characters that number the line within its challan. CHLNTOSTOCK writes them to the
        // ledger as they are when it is given no other document number.
        static const ::rt::Symbol& LDISEQNO() { return "LDISEQNO"_sym; }
        static const ::rt::Symbol& LDDATE() { return "LDDATE"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        // A list of seven-character references divided by commas, such as "A000001,A000002". An
        // empty list means that no invoice has billed the line, and the line then counts as
        // pending whatever its quantities say.
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PENDQTY1() { return "PENDQTY1"_sym; }
        static const ::rt::Symbol& PENDQTY2() { return "PENDQTY2"_sym; }
        // On upgrade a line with a reference gets a default series here and a line without one
        // stays blank. An old reference "12345" becomes "A12345" with "A" in this column.
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
    };

    // ISPANDING seeks series and six-digit number on the current order, so LD_NO must be set
    // before it is called on purchase lines.
    struct Tag {
        static ::rt::Value LD_NO() { return ::rt::Value("LD_NO"); }
        static ::rt::Value LD_SUP() { return ::rt::Value("LD_SUP"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SPKDTL: its members, its fields, its orders (Tag).
struct C_SPKDTL {
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Laid out like the purchase lines' scope, with the seven family columns under sale names.
    // CHALLANDTLSERVER::field chooses between the two sets, so a column added to one family needs
    // its partner in the other.
    struct Fld {
        static const ::rt::Symbol& PKSSR() { return "PKSSR"_sym; }
        static const ::rt::Symbol& PKSEQNO() { return "PKSEQNO"_sym; }
        static const ::rt::Symbol& PKISEQNO() { return "PKISEQNO"_sym; }
        static const ::rt::Symbol& PKDATE() { return "PKDATE"_sym; }
        static const ::rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        // The sale counterpart of PHSEQNO. UPDATEINVSEQNO and ISPANDING treat the two lists alike
        // once field() has chosen the column.
        static const ::rt::Symbol& SISEQNO() { return "SISEQNO"_sym; }
        static const ::rt::Symbol& PENDQTY1() { return "PENDQTY1"_sym; }
        static const ::rt::Symbol& PENDQTY2() { return "PENDQTY2"_sym; }
        static const ::rt::Symbol& SISSR() { return "SISSR"_sym; }
    };

    // For sale lines ISPANDING needs PK_NO as the current order.
    struct Tag {
        static ::rt::Value PK_NO() { return ::rt::Value("PK_NO"); }
        static ::rt::Value PK_CU() { return ::rt::Value("PK_CU"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHALLANHDRSERVER> : ::names::CHALLANHDRSERVER {};
// The leading :: names the real class; without it the reader could take the struct of the same
// name in names. The specialisation derives from that struct, so its scopes become member types,
// and it must be seen before anything instantiates rt::ClassNames for the class.
template <>
struct rt::ClassNames<::C_PKHDR> : ::names::C_PKHDR {};
template <>
struct rt::ClassNames<::C_SPKHDR> : ::names::C_SPKHDR {};
// A specialisation is not inherited: a derived class needs one of its own even where it adds no
// columns.
template <>
struct rt::ClassNames<::SPKHDR_CUMST> : ::names::SPKHDR_CUMST {};
template <>
struct rt::ClassNames<::CHALLANDTLSERVER> : ::names::CHALLANDTLSERVER {};
template <>
struct rt::ClassNames<::C_PKDTL> : ::names::C_PKDTL {};
template <>
struct rt::ClassNames<::C_SPKDTL> : ::names::C_SPKDTL {};
