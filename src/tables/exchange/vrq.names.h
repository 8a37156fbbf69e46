// Written by cmake/declared_classes.py from src/tables/exchange/vrq.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SALESTK;
class PDOPBAL;
class GSRVFRQ;
class ILOG;

namespace names {

// SALESTK: its fields, its orders (Tag).
struct SALESTK {
    struct Fld {
        static const ::rt::Symbol& STMTDATE() { return "STMTDATE"_sym; }
        static const ::rt::Symbol& MGCODE() { return "MGCODE"_sym; }
        static const ::rt::Symbol& GPCODE() { return "GPCODE"_sym; }
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& OPRATE() { return "OPRATE"_sym; }
        static const ::rt::Symbol& CLQTY() { return "CLQTY"_sym; }
        static const ::rt::Symbol& CLRATE() { return "CLRATE"_sym; }
        static const ::rt::Symbol& PURCHQTY() { return "PURCHQTY"_sym; }
        static const ::rt::Symbol& PURCHFRQTY() { return "PURCHFRQTY"_sym; }
        static const ::rt::Symbol& PURCHRATE() { return "PURCHRATE"_sym; }
        static const ::rt::Symbol& LASTPURDT() { return "LASTPURDT"_sym; }
        static const ::rt::Symbol& RPLCUQTY() { return "RPLCUQTY"_sym; }
        static const ::rt::Symbol& RPLCUFRQTY() { return "RPLCUFRQTY"_sym; }
        static const ::rt::Symbol& RPLCURATE() { return "RPLCURATE"_sym; }
        static const ::rt::Symbol& RETSUQTY() { return "RETSUQTY"_sym; }
        static const ::rt::Symbol& RETSUFRQTY() { return "RETSUFRQTY"_sym; }
        static const ::rt::Symbol& RETSURATE() { return "RETSURATE"_sym; }
        static const ::rt::Symbol& TIQTY() { return "TIQTY"_sym; }
        static const ::rt::Symbol& TIFRQTY() { return "TIFRQTY"_sym; }
        static const ::rt::Symbol& TIRATE() { return "TIRATE"_sym; }
        static const ::rt::Symbol& SALQTY() { return "SALQTY"_sym; }
        static const ::rt::Symbol& SALFRQTY() { return "SALFRQTY"_sym; }
        static const ::rt::Symbol& SALRATE() { return "SALRATE"_sym; }
        static const ::rt::Symbol& RPLSUQTY() { return "RPLSUQTY"_sym; }
        static const ::rt::Symbol& RPLSUFRQTY() { return "RPLSUFRQTY"_sym; }
        static const ::rt::Symbol& RPLSURATE() { return "RPLSURATE"_sym; }
        static const ::rt::Symbol& RETCUQTY() { return "RETCUQTY"_sym; }
        static const ::rt::Symbol& RETCUFRQTY() { return "RETCUFRQTY"_sym; }
        static const ::rt::Symbol& RETCURATE() { return "RETCURATE"_sym; }
        static const ::rt::Symbol& TOQTY() { return "TOQTY"_sym; }
        static const ::rt::Symbol& TOFRQTY() { return "TOFRQTY"_sym; }
        static const ::rt::Symbol& TORATE() { return "TORATE"_sym; }
        static const ::rt::Symbol& SHORTQTY() { return "SHORTQTY"_sym; }
        static const ::rt::Symbol& SHORTRATE() { return "SHORTRATE"_sym; }
        static const ::rt::Symbol& SURPQTY() { return "SURPQTY"_sym; }
        static const ::rt::Symbol& SURPRATE() { return "SURPRATE"_sym; }
        static const ::rt::Symbol& BRKQTY() { return "BRKQTY"_sym; }
        static const ::rt::Symbol& BRKRATE() { return "BRKRATE"_sym; }
        static const ::rt::Symbol& SAMPQTY() { return "SAMPQTY"_sym; }
        static const ::rt::Symbol& SAMPRATE() { return "SAMPRATE"_sym; }
        static const ::rt::Symbol& REOQTY() { return "REOQTY"_sym; }
        static const ::rt::Symbol& REORATE() { return "REORATE"_sym; }
        static const ::rt::Symbol& DUMPQTY() { return "DUMPQTY"_sym; }
        static const ::rt::Symbol& DUMPRATE() { return "DUMPRATE"_sym; }
        static const ::rt::Symbol& NREXPQTY() { return "NREXPQTY"_sym; }
        static const ::rt::Symbol& NREXPRATE() { return "NREXPRATE"_sym; }
        static const ::rt::Symbol& HOLDQTY() { return "HOLDQTY"_sym; }
        static const ::rt::Symbol& HORDRATE() { return "HORDRATE"_sym; }
        static const ::rt::Symbol& STOCKMRP() { return "STOCKMRP"_sym; }
        static const ::rt::Symbol& EXPQTYIN() { return "EXPQTYIN"_sym; }
        static const ::rt::Symbol& EXPQTYOUT() { return "EXPQTYOUT"_sym; }
        static const ::rt::Symbol& TRADERATE() { return "TRADERATE"_sym; }
    };

    struct Tag {
        static ::rt::Value SGP_PD() { return ::rt::Value("SGP_PD"); }
        static ::rt::Value SMG_PD() { return ::rt::Value("SMG_PD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PDOPBAL: its fields, its orders (Tag).
struct PDOPBAL {
    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& STMTDATE() { return "STMTDATE"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
    };

    struct Tag {
        static ::rt::Value PD_OP() { return ::rt::Value("PD_OP"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// GSRVFRQ: its members, its fields, its orders (Tag).
struct GSRVFRQ {
    struct Msg {
        static const ::rt::Symbol& FRQDTL() { return "FRQDTL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SERVICE() { return "SERVICE"_sym; }
        static const ::rt::Symbol& MGCODE() { return "MGCODE"_sym; }
        static const ::rt::Symbol& FREQUENCY() { return "FREQUENCY"_sym; }
    };

    struct Tag {
        static ::rt::Value GP_SV() { return ::rt::Value("GP_SV"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// ILOG: its members, its fields, its orders (Tag).
struct ILOG {
    struct Msg {
        static const ::rt::Symbol& APPENDDATAINLOG() { return "APPENDDATAINLOG"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& LOGDATE() { return "LOGDATE"_sym; }
        static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
        static const ::rt::Symbol& SERVICE() { return "SERVICE"_sym; }
    };

    struct Tag {
        static ::rt::Value IL_LG() { return ::rt::Value("IL_LG"); }
        static ::rt::Value IL_SV() { return ::rt::Value("IL_SV"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SALESTK> : ::names::SALESTK {};
template <>
struct rt::ClassNames<::PDOPBAL> : ::names::PDOPBAL {};
template <>
struct rt::ClassNames<::GSRVFRQ> : ::names::GSRVFRQ {};
template <>
struct rt::ClassNames<::ILOG> : ::names::ILOG {};
