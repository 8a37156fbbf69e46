// Written by cmake/declared_classes.py from src/ui/lookups/lookupclasses.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/lookups/lookupclasses.h"

// ECUSTOMERNAMESLE: its members.
struct ui::ECUSTOMERNAMESLE::Msg {
    static const ::rt::Symbol& ALLOWCASH() { return "ALLOWCASH"_sym; }
    static const ::rt::Symbol& ISCASH() { return "ISCASH"_sym; }
    static const ::rt::Symbol& CASHACNAME() { return "CASHACNAME"_sym; }
    static const ::rt::Symbol& CASHACISNO() { return "CASHACISNO"_sym; }
    static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
    static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
};

// EMESSAGESLE: its members.
struct ui::EMESSAGESLE::Msg {
    static const ::rt::Symbol& MMSR() { return "MMSR"_sym; }
};

// DUELISTSLE: its members.
struct ui::DUELISTSLE::Msg {
    static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
    static const ::rt::Symbol& EXCLUDEVTSERIES() { return "EXCLUDEVTSERIES"_sym; }
    static const ::rt::Symbol& ASONDATE() { return "ASONDATE"_sym; }
    static const ::rt::Symbol& PFILTER() { return "PFILTER"_sym; }
    static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
    static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
};

// CHEQUEISSUESLE: its members.
struct ui::CHEQUEISSUESLE::Msg {
    static const ::rt::Symbol& PFILTER() { return "PFILTER"_sym; }
    static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
};

// EPRODUCTNAMESLE: its members.
struct ui::EPRODUCTNAMESLE::Msg {
    static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
    static const ::rt::Symbol& MBHNOOFLOT() { return "MBHNOOFLOT"_sym; }
    static const ::rt::Symbol& LPDNAMEBYLOTNO() { return "LPDNAMEBYLOTNO"_sym; }
    static const ::rt::Symbol& CLOTNO() { return "CLOTNO"_sym; }
    static const ::rt::Symbol& PLOTNO() { return "PLOTNO"_sym; }
    static const ::rt::Symbol& STBHNAME() { return "STBHNAME"_sym; }
    static const ::rt::Symbol& SETMASTERPRODUCTS() { return "SETMASTERPRODUCTS"_sym; }
    static const ::rt::Symbol& SETALLPRODUCTS() { return "SETALLPRODUCTS"_sym; }
    static const ::rt::Symbol& VALIDLOTNO() { return "VALIDLOTNO"_sym; }
    static const ::rt::Symbol& CHECKNEXTBARCODE() { return "CHECKNEXTBARCODE"_sym; }
    static const ::rt::Symbol& ISBARCODEOK() { return "ISBARCODEOK"_sym; }
    static const ::rt::Symbol& ISSAMEBARCODE() { return "ISSAMEBARCODE"_sym; }
};

// EBATCHARRSLE: its members.
struct ui::EBATCHARRSLE::Msg {
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& ALLOWNEWBATCH() { return "ALLOWNEWBATCH"_sym; }
    static const ::rt::Symbol& FILLSALEBATCHES() { return "FILLSALEBATCHES"_sym; }
    static const ::rt::Symbol& FILLPURCHASEBATCHES() { return "FILLPURCHASEBATCHES"_sym; }
    static const ::rt::Symbol& FILLADJBATCHES() { return "FILLADJBATCHES"_sym; }
    static const ::rt::Symbol& FILLALLBATCHES() { return "FILLALLBATCHES"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

// EUNITCODENEWSLE: its members.
struct ui::EUNITCODENEWSLE::Msg {
    static const ::rt::Symbol& UNITTBL() { return "UNITTBL"_sym; }
    static const ::rt::Symbol& FILLUNITS() { return "FILLUNITS"_sym; }
};
