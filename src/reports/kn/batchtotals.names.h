// Written by cmake/declared_classes.py from src/reports/kn/batchtotals.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Only the name of the class is needed for the specialization at the end, so this header can be
// read before the class is defined. The class lives at global scope, apart from the struct of the
// same name inside names, which is why the specialization writes both with leading colons.
class SSTBHARRAY;

namespace names {

// SSTBHARRAY: its members.
struct SSTBHARRAY {
    // The members stand in the order in which the class registers them: the fields first, then the
    // KTSRATE access, then the methods. Each symbol is looked up when its function is called, so
    // using one does not depend on the order in which static objects are initialised.
    struct Msg {
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        // MRP and EXDUTY stand here among the batch's identity, as in the RT_IVAR lists, although
        // SSTBHARRAY_FIGURES carries them as its first two figures.
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        // The one whole-number field: an int32_t declared outside the figures list, so
        // INITWITHZERO sets it by itself, to 1 and not 0.
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& STOCKDT() { return "STOCKDT"_sym; }
        static const ::rt::Symbol& EXDUTY() { return "EXDUTY"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& OPFRQTY() { return "OPFRQTY"_sym; }
        static const ::rt::Symbol& OPRATE() { return "OPRATE"_sym; }
        static const ::rt::Symbol& OPVALUE() { return "OPVALUE"_sym; }
        static const ::rt::Symbol& OPFRVALUE() { return "OPFRVALUE"_sym; }
        static const ::rt::Symbol& PIQTY() { return "PIQTY"_sym; }
        static const ::rt::Symbol& PIFRQTY() { return "PIFRQTY"_sym; }
        static const ::rt::Symbol& PIRATE() { return "PIRATE"_sym; }
        // For purchases the free value comes before the value, while the opening figures above
        // have OPVALUE before OPFRVALUE. The order follows the registration, so neither pair can
        // be rearranged to match the other.
        static const ::rt::Symbol& PIFRVALUE() { return "PIFRVALUE"_sym; }
        static const ::rt::Symbol& PIVALUE() { return "PIVALUE"_sym; }
        static const ::rt::Symbol& REPLFROMCUQTY() { return "REPLFROMCUQTY"_sym; }
        static const ::rt::Symbol& REPLFROMCUVAL() { return "REPLFROMCUVAL"_sym; }
        static const ::rt::Symbol& RETFROMCUQTY() { return "RETFROMCUQTY"_sym; }
        // This name and the next are spelled RETFRMCU, without the O of RETFROMCUQTY and
        // RETFROMCUVAL. The spelling has to match the field's, since the symbol is how the field
        // is found by name.
        static const ::rt::Symbol& RETFRMCUFRQTY() { return "RETFRMCUFRQTY"_sym; }
        static const ::rt::Symbol& RETFRMCUFRVAL() { return "RETFRMCUFRVAL"_sym; }
        static const ::rt::Symbol& RETFROMCUVAL() { return "RETFROMCUVAL"_sym; }
        static const ::rt::Symbol& TIQTY() { return "TIQTY"_sym; }
        static const ::rt::Symbol& TIVAL() { return "TIVAL"_sym; }
        static const ::rt::Symbol& TOTALQTY() { return "TOTALQTY"_sym; }
        static const ::rt::Symbol& SIQTY() { return "SIQTY"_sym; }
        static const ::rt::Symbol& SIFRQTY() { return "SIFRQTY"_sym; }
        static const ::rt::Symbol& SIRATE() { return "SIRATE"_sym; }
        static const ::rt::Symbol& SIFRVAL() { return "SIFRVAL"_sym; }
        static const ::rt::Symbol& SIVALUE() { return "SIVALUE"_sym; }
        static const ::rt::Symbol& REPLTOSUPQTY() { return "REPLTOSUPQTY"_sym; }
        static const ::rt::Symbol& REPLTOSUPVAL() { return "REPLTOSUPVAL"_sym; }
        static const ::rt::Symbol& RETTOSUPQTY() { return "RETTOSUPQTY"_sym; }
        static const ::rt::Symbol& RETTOSUPFRQTY() { return "RETTOSUPFRQTY"_sym; }
        static const ::rt::Symbol& RETTOSUPVAL() { return "RETTOSUPVAL"_sym; }
        static const ::rt::Symbol& TOQTY() { return "TOQTY"_sym; }
        static const ::rt::Symbol& TOVAL() { return "TOVAL"_sym; }
        static const ::rt::Symbol& SHORTQTY() { return "SHORTQTY"_sym; }
        static const ::rt::Symbol& SHORTVAL() { return "SHORTVAL"_sym; }
        static const ::rt::Symbol& SURPLUSQTY() { return "SURPLUSQTY"_sym; }
        static const ::rt::Symbol& SURPLUSVAL() { return "SURPLUSVAL"_sym; }
        static const ::rt::Symbol& BREAKAGEQTY() { return "BREAKAGEQTY"_sym; }
        static const ::rt::Symbol& BREAKAGEVAL() { return "BREAKAGEVAL"_sym; }
        static const ::rt::Symbol& SAMPLEQTY() { return "SAMPLEQTY"_sym; }
        static const ::rt::Symbol& SAMPLEVAL() { return "SAMPLEVAL"_sym; }
        static const ::rt::Symbol& CLQTY() { return "CLQTY"_sym; }
        static const ::rt::Symbol& CLFRQTY() { return "CLFRQTY"_sym; }
        static const ::rt::Symbol& CLRATE() { return "CLRATE"_sym; }
        static const ::rt::Symbol& CLVALUE() { return "CLVALUE"_sym; }
        static const ::rt::Symbol& CLFRVALUE() { return "CLFRVALUE"_sym; }
        static const ::rt::Symbol& REOQTY() { return "REOQTY"_sym; }
        static const ::rt::Symbol& REOVAL() { return "REOVAL"_sym; }
        static const ::rt::Symbol& REORATE() { return "REORATE"_sym; }
        static const ::rt::Symbol& DUMPQTY() { return "DUMPQTY"_sym; }
        static const ::rt::Symbol& DUMPVAL() { return "DUMPVAL"_sym; }
        static const ::rt::Symbol& NEXPQTY() { return "NEXPQTY"_sym; }
        static const ::rt::Symbol& NEXPVAL() { return "NEXPVAL"_sym; }
        static const ::rt::Symbol& KTSIVAL() { return "KTSIVAL"_sym; }
        static const ::rt::Symbol& KTSOVAL() { return "KTSOVAL"_sym; }
        // This and the next two are the values UPDATETOTALS derives from a batch's quantities and
        // its KTS rate. The batch's own figures under these names are not read there.
        static const ::rt::Symbol& KTSOPVAL() { return "KTSOPVAL"_sym; }
        static const ::rt::Symbol& KTSOPFVAL() { return "KTSOPFVAL"_sym; }
        static const ::rt::Symbol& KTSCLVAL() { return "KTSCLVAL"_sym; }
        static const ::rt::Symbol& HOLDQTY() { return "HOLDQTY"_sym; }
        static const ::rt::Symbol& HOLDVAL() { return "HOLDVAL"_sym; }
        // REMDAY and LASTMQTY are marked Y in the figures list, so UPDATETOTALS sums them over the
        // batches like the quantities.
        static const ::rt::Symbol& REMDAY() { return "REMDAY"_sym; }
        static const ::rt::Symbol& LASTMQTY() { return "LASTMQTY"_sym; }
        // The last field registered. It is a date held in a Value, outside the figures list, and
        // INITWITHZERO empties it while STOCKDT keeps its date.
        static const ::rt::Symbol& PISTKDATE() { return "PISTKDATE"_sym; }
        // Not a field of its own: the access reads MRP and the assign writes it, so a change made
        // under either name shows under the other.
        static const ::rt::Symbol& KTSRATE() { return "KTSRATE"_sym; }
        // The two methods by name, as rt::send takes them; a send of UPDATETOTALS carries the
        // batch to be added as its argument.
        static const ::rt::Symbol& UPDATETOTALS() { return "UPDATETOTALS"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
    };

    // These scopes are declared but never given a body here, so naming a member in one of them
    // fails to compile. ClassNames inherits the declarations together with Msg.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SSTBHARRAY> : ::names::SSTBHARRAY {};
