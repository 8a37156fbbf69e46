// Written by cmake/declared_classes.py from src/tables/common/batch.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Both classes are only declared here, at global scope, because batch.h includes this header
// before it defines them. The ClassNames specialisations at the end need nothing more than the
// declared names. The structs in namespace names reuse the same two names, so the leading ::
// decides which one is meant.
class BATCH;
class EXBATCH;

namespace names {

// BATCH: its members, its fields, its orders (Tag).
struct BATCH {
    // One symbol for each name batch.h lists under RT_ACCESS or RT_METHOD, spelled exactly as
    // there. Public C++ members outside those lists, such as GETSTOCKDT, check_dbl_rates and
    // batch_info, have no symbol and are reached by a direct call. The symbols come back by
    // reference, so a caller gets the one the literal yields and not a fresh copy.
    struct Msg {
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        // Names a text form of the date with the month first, so it suits display and not
        // ordering: as text, "12/24" sorts after "01/25" although it is the earlier month.
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& MFGDT() { return "MFGDT"_sym; }
        static const ::rt::Symbol& BHCEXPIRY() { return "BHCEXPIRY"_sym; }
        static const ::rt::Symbol& BHCEXPIRYDD() { return "BHCEXPIRYDD"_sym; }
        static const ::rt::Symbol& BHCMFG() { return "BHCMFG"_sym; }
        static const ::rt::Symbol& BHCMFGDD() { return "BHCMFGDD"_sym; }
        static const ::rt::Symbol& BHLOOSEMRP() { return "BHLOOSEMRP"_sym; }
        static const ::rt::Symbol& BHLOOSEPPRICE() { return "BHLOOSEPPRICE"_sym; }
        static const ::rt::Symbol& BHLOOSEOCQTY() { return "BHLOOSEOCQTY"_sym; }
        static const ::rt::Symbol& BHBOXLOOSEFLAG() { return "BHBOXLOOSEFLAG"_sym; }
        static const ::rt::Symbol& BHBOXLOOSECTQTY() { return "BHBOXLOOSECTQTY"_sym; }
        static const ::rt::Symbol& BHBOXLOOSECFQTY() { return "BHBOXLOOSECFQTY"_sym; }
        static const ::rt::Symbol& BHBOXLOOSEOTQTY() { return "BHBOXLOOSEOTQTY"_sym; }
        static const ::rt::Symbol& BHBOXLOOSEOFQTY() { return "BHBOXLOOSEOFQTY"_sym; }
        static const ::rt::Symbol& BHBOXLOOSEOCQTY() { return "BHBOXLOOSEOCQTY"_sym; }
        static const ::rt::Symbol& GETBHPRICE() { return "GETBHPRICE"_sym; }
        static const ::rt::Symbol& GETPRICEDETAIL() { return "GETPRICEDETAIL"_sym; }
        // Stands for the member taking rt::Args; the typed check_dbl_rates, which hands the MRP
        // back through a reference, is a separate C++ entry.
        static const ::rt::Symbol& CHECKDBLRATES() { return "CHECKDBLRATES"_sym; }
        static const ::rt::Symbol& ADDNEWBATCH() { return "ADDNEWBATCH"_sym; }
        static const ::rt::Symbol& FILLFROMBATCH() { return "FILLFROMBATCH"_sym; }
        static const ::rt::Symbol& SEEKBATCH() { return "SEEKBATCH"_sym; }
        static const ::rt::Symbol& UPDATEBHPDBAL() { return "UPDATEBHPDBAL"_sym; }
        static const ::rt::Symbol& CHKNEAREXPIRED() { return "CHKNEAREXPIRED"_sym; }
        static const ::rt::Symbol& EXPIREDBATCH() { return "EXPIREDBATCH"_sym; }
        static const ::rt::Symbol& NEAREXPIREDBATCH() { return "NEAREXPIREDBATCH"_sym; }
        static const ::rt::Symbol& HAVINGQTY() { return "HAVINGQTY"_sym; }
        static const ::rt::Symbol& GETBATCHINFO() { return "GETBATCHINFO"_sym; }
        static const ::rt::Symbol& QZFIELDPUTCONDITIONAL() { return "QZFIELDPUTCONDITIONAL"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Names of fields, kept apart from the computed accessors in Msg. The two sets hold similar
    // names that are not interchangeable: BHMRP here is a field, while BHLOOSEMRP in Msg is worked
    // out for one unit.
    struct Fld {
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& BHPDCODE() { return "BHPDCODE"_sym; }
        static const ::rt::Symbol& BHSTOCKDT() { return "BHSTOCKDT"_sym; }
        static const ::rt::Symbol& BHEXPIRY() { return "BHEXPIRY"_sym; }
        static const ::rt::Symbol& BHMRP() { return "BHMRP"_sym; }
        static const ::rt::Symbol& BHLTI() { return "BHLTI"_sym; }
        static const ::rt::Symbol& BHPPRICE() { return "BHPPRICE"_sym; }
        static const ::rt::Symbol& BHTPRICE() { return "BHTPRICE"_sym; }
        static const ::rt::Symbol& BHSPRICE() { return "BHSPRICE"_sym; }
        static const ::rt::Symbol& BHIPRICE() { return "BHIPRICE"_sym; }
        static const ::rt::Symbol& BHNPRICE() { return "BHNPRICE"_sym; }
        static const ::rt::Symbol& BHOPQTY() { return "BHOPQTY"_sym; }
        static const ::rt::Symbol& BHOPFRQTY() { return "BHOPFRQTY"_sym; }
        static const ::rt::Symbol& BHTRANSFER() { return "BHTRANSFER"_sym; }
        static const ::rt::Symbol& BHFRTRANS() { return "BHFRTRANS"_sym; }
        static const ::rt::Symbol& BHCURQTY() { return "BHCURQTY"_sym; }
        static const ::rt::Symbol& BHCURFRQTY() { return "BHCURFRQTY"_sym; }
        static const ::rt::Symbol& BHEXDUTY() { return "BHEXDUTY"_sym; }
        static const ::rt::Symbol& BHTPR() { return "BHTPR"_sym; }
        // Links a box rate to a unit rate, which is why GETPRICEDETAIL returns it beside the rate.
        // A box rate of 120 with a size of 10 comes to 12 a unit.
        static const ::rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
        static const ::rt::Symbol& BHMFG() { return "BHMFG"_sym; }
        static const ::rt::Symbol& BHINACTIVE() { return "BHINACTIVE"_sym; }
        static const ::rt::Symbol& BHSTXSEQNO() { return "BHSTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPTXSEQNO() { return "BHPTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPART() { return "BHPART"_sym; }
        static const ::rt::Symbol& BHOPQTY2() { return "BHOPQTY2"_sym; }
        static const ::rt::Symbol& BHCURQTY2() { return "BHCURQTY2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& VATPERUNIT() { return "VATPERUNIT"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& BHMFGCD() { return "BHMFGCD"_sym; }
    };

    // Order names are built as a new rt::Value on each call, unlike the symbols above, which are
    // returned by reference.
    struct Tag {
        static ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
        static ::rt::Value BH_PB() { return ::rt::Value("BH_PB"); }
        static ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
        // This is the one order whose name differs in EXBATCH, where it is EXBH_BP. Code meant for
        // both tables has to take the Tag scope of the class it works on.
        static ::rt::Value BH_BP() { return ::rt::Value("BH_BP"); }
        static ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
    };

    // Declared without a body, so the scope can be named as a type, but using a member of it stops
    // the build.
    struct Ctl;
    struct Ids;
    struct Var;
};

// EXBATCH: its members, its orders (Tag).
struct EXBATCH {
    // Holds only what EXBATCH lists itself and does not derive from the scope of BATCH. Names such
    // as CURQTY must be taken from names::BATCH::Msg. UPDATEBHPDBAL is also found only there,
    // although EXBATCH overrides it, since the override is not in its RT_METHOD list.
    struct Msg {
        static const ::rt::Symbol& GETEXBATCHEXPBRKARRAY() { return "GETEXBATCHEXPBRKARRAY"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Tag {
        static ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
        static ::rt::Value BH_PB() { return ::rt::Value("BH_PB"); }
        static ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
        // The other four order names are the same text as in BATCH, so those names alone do not
        // tell which table is meant.
        static ::rt::Value EXBH_BP() { return ::rt::Value("EXBH_BP"); }
        static ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
    };

    // Left without a body although the table has fields: its layout is that of BATCH, so the field
    // symbols come from names::BATCH::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BATCH> : ::names::BATCH {};
// Deriving from the names struct makes its nested scopes reachable through ClassNames. The
// specialisation must be seen before anything instantiates ClassNames for EXBATCH, so this header
// has to stay included ahead of the class definitions.
template <>
struct rt::ClassNames<::EXBATCH> : ::names::EXBATCH {};
