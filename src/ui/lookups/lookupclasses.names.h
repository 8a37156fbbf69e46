// Written by cmake/declared_classes.py from src/ui/lookups/lookupclasses.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class ECUSTOMERNAMESLE;
class EMESSAGESLE;
class DUELISTSLE;
class CHEQUEISSUESLE;
class EPRODUCTNAMESLE;
class EBATCHARRSLE;
class EUNITCODENEWSLE;
}  // namespace ui

namespace names::ui {

// ECUSTOMERNAMESLE: its members.
struct ECUSTOMERNAMESLE {
    struct Msg {
        static const ::rt::Symbol& ALLOWCASH() { return "ALLOWCASH"_sym; }
        static const ::rt::Symbol& ISCASH() { return "ISCASH"_sym; }
        static const ::rt::Symbol& CASHACNAME() { return "CASHACNAME"_sym; }
        static const ::rt::Symbol& CASHACISNO() { return "CASHACISNO"_sym; }
        static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EMESSAGESLE: its members.
struct EMESSAGESLE {
    struct Msg {
        static const ::rt::Symbol& MMSR() { return "MMSR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DUELISTSLE: its members.
struct DUELISTSLE {
    struct Msg {
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& EXCLUDEVTSERIES() { return "EXCLUDEVTSERIES"_sym; }
        static const ::rt::Symbol& ASONDATE() { return "ASONDATE"_sym; }
        static const ::rt::Symbol& PFILTER() { return "PFILTER"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHEQUEISSUESLE: its members.
struct CHEQUEISSUESLE {
    struct Msg {
        static const ::rt::Symbol& PFILTER() { return "PFILTER"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EPRODUCTNAMESLE: its members.
struct EPRODUCTNAMESLE {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EBATCHARRSLE: its members.
struct EBATCHARRSLE {
    struct Msg {
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& ALLOWNEWBATCH() { return "ALLOWNEWBATCH"_sym; }
        static const ::rt::Symbol& FILLSALEBATCHES() { return "FILLSALEBATCHES"_sym; }
        static const ::rt::Symbol& FILLPURCHASEBATCHES() { return "FILLPURCHASEBATCHES"_sym; }
        static const ::rt::Symbol& FILLADJBATCHES() { return "FILLADJBATCHES"_sym; }
        static const ::rt::Symbol& FILLALLBATCHES() { return "FILLALLBATCHES"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EUNITCODENEWSLE: its members.
struct EUNITCODENEWSLE {
    struct Msg {
        static const ::rt::Symbol& UNITTBL() { return "UNITTBL"_sym; }
        static const ::rt::Symbol& FILLUNITS() { return "FILLUNITS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::ECUSTOMERNAMESLE> : ::names::ui::ECUSTOMERNAMESLE {};
template <>
struct rt::ClassNames<::ui::EMESSAGESLE> : ::names::ui::EMESSAGESLE {};
template <>
struct rt::ClassNames<::ui::DUELISTSLE> : ::names::ui::DUELISTSLE {};
template <>
struct rt::ClassNames<::ui::CHEQUEISSUESLE> : ::names::ui::CHEQUEISSUESLE {};
template <>
struct rt::ClassNames<::ui::EPRODUCTNAMESLE> : ::names::ui::EPRODUCTNAMESLE {};
template <>
struct rt::ClassNames<::ui::EBATCHARRSLE> : ::names::ui::EBATCHARRSLE {};
template <>
struct rt::ClassNames<::ui::EUNITCODENEWSLE> : ::names::ui::EUNITCODENEWSLE {};
