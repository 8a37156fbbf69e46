// Written by cmake/declared_classes.py from src/designer/windows/query/queryparam.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class QRYPARAMBROWSER;
class PARAMDETAILWIN;

namespace names {

// QRYPARAMBROWSER: its members.
struct QRYPARAMBROWSER {
    struct Msg {
        static const ::rt::Symbol& OWIN() { return "OWIN"_sym; }
        static const ::rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PARAMDETAILWIN: its members, its controls.
struct PARAMDETAILWIN {
    struct Msg {
        static const ::rt::Symbol& AFIELDS() { return "AFIELDS"_sym; }
        static const ::rt::Symbol& AFIELDSPC() { return "AFIELDSPC"_sym; }
        static const ::rt::Symbol& ASYMCLASS() { return "ASYMCLASS"_sym; }
        static const ::rt::Symbol& TBSLEVALID_FILENAME() { return "TBSLEVALID_FILENAME"_sym; }
        static const ::rt::Symbol& HIDESHOWCONTROL() { return "HIDESHOWCONTROL"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCROW() { return "ODCROW"_sym; }
        static const ::rt::Symbol& ODCCOLUMN() { return "ODCCOLUMN"_sym; }
        static const ::rt::Symbol& ODCCAPTION() { return "ODCCAPTION"_sym; }
        static const ::rt::Symbol& ODCCAPTIONWIDTH() { return "ODCCAPTIONWIDTH"_sym; }
        static const ::rt::Symbol& ODCVARTYPE() { return "ODCVARTYPE"_sym; }
        static const ::rt::Symbol& ODCVARNAME() { return "ODCVARNAME"_sym; }
        static const ::rt::Symbol& ODCARRAYNAME() { return "ODCARRAYNAME"_sym; }
        static const ::rt::Symbol& ODCPARAMTYPE() { return "ODCPARAMTYPE"_sym; }
        static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
        static const ::rt::Symbol& ODCINDEXORDER() { return "ODCINDEXORDER"_sym; }
        static const ::rt::Symbol& ODCWIDTH() { return "ODCWIDTH"_sym; }
        static const ::rt::Symbol& ODCFIELDSPC() { return "ODCFIELDSPC"_sym; }
        static const ::rt::Symbol& ODCACTCLASS() { return "ODCACTCLASS"_sym; }
        static const ::rt::Symbol& ODCUEXTRA() { return "ODCUEXTRA"_sym; }
        static const ::rt::Symbol& ODCDISPLAYFIELD() { return "ODCDISPLAYFIELD"_sym; }
        static const ::rt::Symbol& ODCRETURNFIELD() { return "ODCRETURNFIELD"_sym; }
        static const ::rt::Symbol& ODCRETVAL() { return "ODCRETVAL"_sym; }
        static const ::rt::Symbol& ODCTXTROW() { return "ODCTXTROW"_sym; }
        static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
        static const ::rt::Symbol& ODCTXLCOL() { return "ODCTXLCOL"_sym; }
        static const ::rt::Symbol& ODCTXTVARTYPE() { return "ODCTXTVARTYPE"_sym; }
        static const ::rt::Symbol& ODCTXTVARNAME() { return "ODCTXTVARNAME"_sym; }
        static const ::rt::Symbol& ODCTXTWIDTH() { return "ODCTXTWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTFIELDSPEC() { return "ODCTXTFIELDSPEC"_sym; }
        static const ::rt::Symbol& ODCTXTEXTRA() { return "ODCTXTEXTRA"_sym; }
        static const ::rt::Symbol& ODCTXTRETURNFIELD() { return "ODCTXTRETURNFIELD"_sym; }
        static const ::rt::Symbol& ODCTXTCAPTIONWIDTH() { return "ODCTXTCAPTIONWIDTH"_sym; }
        static const ::rt::Symbol& ODCTXTPARAMTYPE() { return "ODCTXTPARAMTYPE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QRYPARAMBROWSER> : ::names::QRYPARAMBROWSER {};
template <>
struct rt::ClassNames<::PARAMDETAILWIN> : ::names::PARAMDETAILWIN {};
