// Written by cmake/declared_classes.py from src/trade/taxline.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the runtime symbols of three trade classes as C++ functions, so that a mistyped member
// name fails to compile where a mistyped string would not. Under names, each class has a struct of
// its own name whose Msg holds one function per symbol, and each function returns the symbol spelt
// exactly like itself. The specialisations of rt::ClassNames at the end tie these structs to the
// real classes by inheritance. The real classes need only be declared for that, so the header can
// come ahead of their definitions. It holds no objects of its own, so no order of static
// construction matters here.
class CDAMTINFO;
class KNTAXSYSITEM;
class KNTAXSYSTEM;

namespace names {

// CDAMTINFO: its members.
struct CDAMTINFO {
    // Stored fields, methods and computed amounts stand side by side, because the runtime reaches
    // them all by symbol. The first twenty-one, MAMT to CDTYPE, follow the order in which the
    // class stores its fields, an order that taxline_test.cpp checks.
    struct Msg {
        static const ::rt::Symbol& MAMT() { return "MAMT"_sym; }
        static const ::rt::Symbol& MFAMT() { return "MFAMT"_sym; }
        static const ::rt::Symbol& MDISC() { return "MDISC"_sym; }
        static const ::rt::Symbol& MFDISC() { return "MFDISC"_sym; }
        static const ::rt::Symbol& MABTAMT() { return "MABTAMT"_sym; }
        static const ::rt::Symbol& FABTAMT() { return "FABTAMT"_sym; }
        static const ::rt::Symbol& MTAXAMT() { return "MTAXAMT"_sym; }
        static const ::rt::Symbol& MSCAMT() { return "MSCAMT"_sym; }
        static const ::rt::Symbol& MADSCAMT() { return "MADSCAMT"_sym; }
        static const ::rt::Symbol& MMRPTAXABLE() { return "MMRPTAXABLE"_sym; }
        static const ::rt::Symbol& MFMRPTAXABLE() { return "MFMRPTAXABLE"_sym; }
        static const ::rt::Symbol& MPROMOAMT() { return "MPROMOAMT"_sym; }
        static const ::rt::Symbol& MSDISC() { return "MSDISC"_sym; }
        static const ::rt::Symbol& MFSDISC() { return "MFSDISC"_sym; }
        static const ::rt::Symbol& MLOTDISC() { return "MLOTDISC"_sym; }
        static const ::rt::Symbol& MTAXABLEAMT() { return "MTAXABLEAMT"_sym; }
        static const ::rt::Symbol& MFTAXABLEAMT() { return "MFTAXABLEAMT"_sym; }
        static const ::rt::Symbol& MRPTOMRPFLAG() { return "MRPTOMRPFLAG"_sym; }
        static const ::rt::Symbol& REPLFLAG() { return "REPLFLAG"_sym; }
        static const ::rt::Symbol& CDTXMETHOD() { return "CDTXMETHOD"_sym; }
        static const ::rt::Symbol& CDTYPE() { return "CDTYPE"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        // The spelling is the key itself: callers send "NAGATIVE", so a letter changed here alone
        // would send a name that the class does not answer to.
        static const ::rt::Symbol& NAGATIVE() { return "NAGATIVE"_sym; }
        // The last four symbols name amounts worked out from the fields at each read. They follow
        // a change such as NAGATIVE at once and have no place in the stored order.
        static const ::rt::Symbol& TOTALTAX() { return "TOTALTAX"_sym; }
        static const ::rt::Symbol& DISCOUNTEDAMT() { return "DISCOUNTEDAMT"_sym; }
        static const ::rt::Symbol& TOTALDISCOUNT() { return "TOTALDISCOUNT"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
    };

    // These five are declared without a body here, so a lookup such as Fld::MAMT() does not
    // compile, while the bare type name does. The declarations still matter: a search for Fld
    // through this struct stops here and cannot pick up an outer type of that name.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// KNTAXSYSITEM: its members.
struct KNTAXSYSITEM {
    // Settings such as TAXRT and SCON, which an item gets when it is built, come ahead of amounts
    // such as CDVAL and CDRAMT, which note lines add to.
    struct Msg {
        static const ::rt::Symbol& TAXCD() { return "TAXCD"_sym; }
        static const ::rt::Symbol& TAXDESC() { return "TAXDESC"_sym; }
        static const ::rt::Symbol& SALEAC() { return "SALEAC"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& TAXRT() { return "TAXRT"_sym; }
        static const ::rt::Symbol& CSTRT() { return "CSTRT"_sym; }
        static const ::rt::Symbol& RSTRT() { return "RSTRT"_sym; }
        static const ::rt::Symbol& ABTAC() { return "ABTAC"_sym; }
        static const ::rt::Symbol& ABTFLAG() { return "ABTFLAG"_sym; }
        static const ::rt::Symbol& ABTRT() { return "ABTRT"_sym; }
        static const ::rt::Symbol& SCRT() { return "SCRT"_sym; }
        static const ::rt::Symbol& SCON() { return "SCON"_sym; }
        static const ::rt::Symbol& SCAC() { return "SCAC"_sym; }
        static const ::rt::Symbol& ADSCRT() { return "ADSCRT"_sym; }
        static const ::rt::Symbol& ADSCON() { return "ADSCON"_sym; }
        static const ::rt::Symbol& ADSCAC() { return "ADSCAC"_sym; }
        static const ::rt::Symbol& TXBEFOREDS() { return "TXBEFOREDS"_sym; }
        static const ::rt::Symbol& TXMRPFLAG() { return "TXMRPFLAG"_sym; }
        static const ::rt::Symbol& TXABATERT() { return "TXABATERT"_sym; }
        static const ::rt::Symbol& TXLTEFLAG() { return "TXLTEFLAG"_sym; }
        static const ::rt::Symbol& TXFQTYFLAG() { return "TXFQTYFLAG"_sym; }
        static const ::rt::Symbol& TXICFQFLAG() { return "TXICFQFLAG"_sym; }
        static const ::rt::Symbol& TXABTONMRP() { return "TXABTONMRP"_sym; }
        static const ::rt::Symbol& TXFQGVFLAG() { return "TXFQGVFLAG"_sym; }
        static const ::rt::Symbol& TXPROMORT() { return "TXPROMORT"_sym; }
        static const ::rt::Symbol& TXVATFLAG() { return "TXVATFLAG"_sym; }
        static const ::rt::Symbol& CDVAL() { return "CDVAL"_sym; }
        static const ::rt::Symbol& CDDISC() { return "CDDISC"_sym; }
        static const ::rt::Symbol& CDMRPTAXABLE() { return "CDMRPTAXABLE"_sym; }
        static const ::rt::Symbol& CDFMRPTAXABLE() { return "CDFMRPTAXABLE"_sym; }
        static const ::rt::Symbol& CDABTAMT() { return "CDABTAMT"_sym; }
        static const ::rt::Symbol& FCDABTAMT() { return "FCDABTAMT"_sym; }
        static const ::rt::Symbol& FCDABTTXABLE() { return "FCDABTTXABLE"_sym; }
        static const ::rt::Symbol& CDPROMOAMT() { return "CDPROMOAMT"_sym; }
        static const ::rt::Symbol& FCDVAL() { return "FCDVAL"_sym; }
        static const ::rt::Symbol& FCDDISC() { return "FCDDISC"_sym; }
        static const ::rt::Symbol& CDLOTDISC() { return "CDLOTDISC"_sym; }
        static const ::rt::Symbol& CDRAMT() { return "CDRAMT"_sym; }
        static const ::rt::Symbol& CDBAMT() { return "CDBAMT"_sym; }
        static const ::rt::Symbol& CDEAMT() { return "CDEAMT"_sym; }
        static const ::rt::Symbol& CDACAMT() { return "CDACAMT"_sym; }
        // CDRVAL and CDRAMT are separate symbols that differ in two letters. A slip between the
        // two groups still compiles and reads another total.
        static const ::rt::Symbol& CDRVAL() { return "CDRVAL"_sym; }
        static const ::rt::Symbol& CDBVAL() { return "CDBVAL"_sym; }
        static const ::rt::Symbol& CDEVAL() { return "CDEVAL"_sym; }
        static const ::rt::Symbol& CDACVAL() { return "CDACVAL"_sym; }
        // KNTAXSYSTEM lists INIT, INITWITHZERO and INITWITHZEROCD as well. The text alone makes
        // the symbol, so the object that receives it decides what happens, not the scope it was
        // taken from.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& INITWITHZEROCD() { return "INITWITHZEROCD"_sym; }
        static const ::rt::Symbol& ITXCDACAMT() { return "ITXCDACAMT"_sym; }
        static const ::rt::Symbol& ITXCDNOTAMT() { return "ITXCDNOTAMT"_sym; }
        static const ::rt::Symbol& ITXCDNOTVAL() { return "ITXCDNOTVAL"_sym; }
        static const ::rt::Symbol& CSTFLAG() { return "CSTFLAG"_sym; }
        static const ::rt::Symbol& GETTAXAMT() { return "GETTAXAMT"_sym; }
        static const ::rt::Symbol& GETSCAMT() { return "GETSCAMT"_sym; }
        static const ::rt::Symbol& GETADSCAMT() { return "GETADSCAMT"_sym; }
        static const ::rt::Symbol& GETTAXSCAMOUNT() { return "GETTAXSCAMOUNT"_sym; }
        // Not interchangeable with GETTAXSCAMOUNT: that one takes the taxable amount and uses the
        // item's own rates, while this one is handed rates, bases and decimals by its caller.
        static const ::rt::Symbol& GETTAXSCAMOUNTNEW() { return "GETTAXSCAMOUNTNEW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// KNTAXSYSTEM: its members.
struct KNTAXSYSTEM {
    struct Msg {
        static const ::rt::Symbol& ATAXTYPE() { return "ATAXTYPE"_sym; }
        static const ::rt::Symbol& TAXITEMCOUNT() { return "TAXITEMCOUNT"_sym; }
        static const ::rt::Symbol& MRPREPLAMT() { return "MRPREPLAMT"_sym; }
        static const ::rt::Symbol& MRPRECDAMT() { return "MRPRECDAMT"_sym; }
        static const ::rt::Symbol& CURITEM() { return "CURITEM"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& INITWITHZEROCD() { return "INITWITHZEROCD"_sym; }
        // The number of the current item, counted from 1, with 0 for none; CURITEM is the item
        // itself. Assigning the number through the runtime moves the current item too.
        static const ::rt::Symbol& CURITEMNO() { return "CURITEMNO"_sym; }
        static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
        static const ::rt::Symbol& SCANCURITEM() { return "SCANCURITEM"_sym; }
        static const ::rt::Symbol& SORT() { return "SORT"_sym; }
        // A send passes four arguments in this order: the tax code, the note or plain number, the
        // running total, and the item that takes the amounts.
        static const ::rt::Symbol& CCALCITVALUE() { return "CCALCITVALUE"_sym; }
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
struct rt::ClassNames<::CDAMTINFO> : ::names::CDAMTINFO {};
// Inside names the plain class name means the struct, so both sides are written from the global
// scope: ::KNTAXSYSITEM is the runtime class, ::names::KNTAXSYSITEM its symbols. Inheritance makes
// Msg reachable through rt::ClassNames without copying anything.
template <>
struct rt::ClassNames<::KNTAXSYSITEM> : ::names::KNTAXSYSITEM {};
// An explicit specialisation must be seen before anything instantiates the general template for
// the same class, so this header has to come ahead of the first use of
// rt::ClassNames<::KNTAXSYSTEM>.
template <>
struct rt::ClassNames<::KNTAXSYSTEM> : ::names::KNTAXSYSTEM {};
