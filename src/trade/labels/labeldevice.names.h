// Written by cmake/declared_classes.py from src/trade/labels/labeldevice.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Ties the label device's member names to runtime symbols, so that a misspelt Msg::ADDLABEL()
// stops the build where a misspelt symbol literal would still compile. The names sit in a struct
// inside names that bears the class's own name, and the specialisation of rt::ClassNames at the
// end inherits it, so code that has only the class type reaches Msg and the other scopes. The
// class itself is merely declared, at global scope, because the specialisation has to name it
// before its definition. That specialisation must be seen before anything instantiates
// rt::ClassNames for this class.
class CBARLABELDEVICE;

namespace names {

// CBARLABELDEVICE: its members.
struct CBARLABELDEVICE {
    // Data members and methods share this one scope, and a name alone does not tell which of the
    // two it is. The functions are static and keep no state, so they are called on the type,
    // without a device.
    struct Msg {
        // The function's name and the literal's text have to stay the same: the compiler checks
        // the first but not the second, so a slip in the text would build and yield the symbol of
        // another name. The result is a reference, so a caller that wants its own symbol copies
        // it.
        static const ::rt::Symbol& MCOMPNAME() { return "MCOMPNAME"_sym; }
        static const ::rt::Symbol& MPRINTERNAME() { return "MPRINTERNAME"_sym; }
        static const ::rt::Symbol& LBLFILENAME() { return "LBLFILENAME"_sym; }
        static const ::rt::Symbol& MNOOFLABELS() { return "MNOOFLABELS"_sym; }
        static const ::rt::Symbol& MNOOFLABELSPERPAGE() { return "MNOOFLABELSPERPAGE"_sym; }
        static const ::rt::Symbol& MGAP() { return "MGAP"_sym; }
        static const ::rt::Symbol& BARFONTNAME() { return "BARFONTNAME"_sym; }
        static const ::rt::Symbol& BARFONTSIZE() { return "BARFONTSIZE"_sym; }
        static const ::rt::Symbol& TFONTNAME() { return "TFONTNAME"_sym; }
        static const ::rt::Symbol& TFONTSIZE() { return "TFONTSIZE"_sym; }
        static const ::rt::Symbol& NSTARTPOS() { return "NSTARTPOS"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& OTBWINFMTREPORT() { return "OTBWINFMTREPORT"_sym; }
        static const ::rt::Symbol& TXTFONT() { return "TXTFONT"_sym; }
        static const ::rt::Symbol& TXTFONTFAMILY() { return "TXTFONTFAMILY"_sym; }
        static const ::rt::Symbol& TXTFONTFACE() { return "TXTFONTFACE"_sym; }
        static const ::rt::Symbol& TXTFONTSIZE() { return "TXTFONTSIZE"_sym; }
        static const ::rt::Symbol& DOSBASED() { return "DOSBASED"_sym; }
        static const ::rt::Symbol& LBLDATAARRAY() { return "LBLDATAARRAY"_sym; }
        static const ::rt::Symbol& TOTALLBL() { return "TOTALLBL"_sym; }
        static const ::rt::Symbol& PFONTFAMILY() { return "PFONTFAMILY"_sym; }
        static const ::rt::Symbol& PFONTFACE() { return "PFONTFACE"_sym; }
        static const ::rt::Symbol& PFONTSIZE() { return "PFONTSIZE"_sym; }
        // A symbol of its own beside DOSBASED: the leading P makes it another name, as with
        // PFONTSIZE and TXTFONTSIZE, so one cannot stand in for the other.
        static const ::rt::Symbol& PDOSBASED() { return "PDOSBASED"_sym; }
        static const ::rt::Symbol& FMTARR() { return "FMTARR"_sym; }
        // INIT is called on a device, as are SAVEPARAM, CREATEFMTARR and INITFROMFMT below,
        // whereas MPRINTERNAME and FMTARR above are read as data.
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETUP() { return "SETUP"_sym; }
        static const ::rt::Symbol& SAVEPARAM() { return "SAVEPARAM"_sym; }
        static const ::rt::Symbol& SETPRINTINGDEVICE() { return "SETPRINTINGDEVICE"_sym; }
        static const ::rt::Symbol& RESETPRINTINGDEVICE() { return "RESETPRINTINGDEVICE"_sym; }
        static const ::rt::Symbol& SETREPORTPARAM() { return "SETREPORTPARAM"_sym; }
        // Has to run before INITFROMFMT: it loads the label file's counted lines into FMTARR, and
        // INITFROMFMT takes the counts from what was loaded.
        static const ::rt::Symbol& CREATEFMTARR() { return "CREATEFMTARR"_sym; }
        static const ::rt::Symbol& INITFROMFMT() { return "INITFROMFMT"_sym; }
        static const ::rt::Symbol& ADDLABEL() { return "ADDLABEL"_sym; }
        static const ::rt::Symbol& ADDLABELTOTSC() { return "ADDLABELTOTSC"_sym; }
        static const ::rt::Symbol& ADDLABELTOTVSE() { return "ADDLABELTOTVSE"_sym; }
        static const ::rt::Symbol& CREATEBARTSC() { return "CREATEBARTSC"_sym; }
        static const ::rt::Symbol& CREATEBARTVSE() { return "CREATEBARTVSE"_sym; }
        static const ::rt::Symbol& ADDLABELTOZEB() { return "ADDLABELTOZEB"_sym; }
        static const ::rt::Symbol& ADDLABELTOZEB2844() { return "ADDLABELTOZEB2844"_sym; }
        static const ::rt::Symbol& ADDLABELTOAGX() { return "ADDLABELTOAGX"_sym; }
        static const ::rt::Symbol& ADDLABELTODMX() { return "ADDLABELTODMX"_sym; }
        static const ::rt::Symbol& ADDLABELTOARG() { return "ADDLABELTOARG"_sym; }
        static const ::rt::Symbol& CREATEBARPRINT() { return "CREATEBARPRINT"_sym; }
        static const ::rt::Symbol& CREATEBARZEB2844() { return "CREATEBARZEB2844"_sym; }
        static const ::rt::Symbol& CREATEBARAGX() { return "CREATEBARAGX"_sym; }
        // The suffix here is DMAX while the matching print routine is ADDLABELTODMX, so neither
        // name can be built from the other by changing the prefix. For ARG the two suffixes agree.
        static const ::rt::Symbol& CREATEBARDMAX() { return "CREATEBARDMAX"_sym; }
        static const ::rt::Symbol& CREATEBARARG() { return "CREATEBARARG"_sym; }
        static const ::rt::Symbol& ADDLABELTOTCS() { return "ADDLABELTOTCS"_sym; }
        static const ::rt::Symbol& CREATEBARTCS() { return "CREATEBARTCS"_sym; }
        static const ::rt::Symbol& ADDLABELTOINK() { return "ADDLABELTOINK"_sym; }
        static const ::rt::Symbol& ADDLABELTOTML90() { return "ADDLABELTOTML90"_sym; }
        static const ::rt::Symbol& ADDLABELTODMP() { return "ADDLABELTODMP"_sym; }
        static const ::rt::Symbol& CREATEINKBARPRINT() { return "CREATEINKBARPRINT"_sym; }
        static const ::rt::Symbol& CREATEBARTML90() { return "CREATEBARTML90"_sym; }
        static const ::rt::Symbol& CREATEDMPBARPRINT() { return "CREATEDMPBARPRINT"_sym; }
        static const ::rt::Symbol& ADDLABELTOCXP() { return "ADDLABELTOCXP"_sym; }
        static const ::rt::Symbol& ADDLABELTOACE() { return "ADDLABELTOACE"_sym; }
        static const ::rt::Symbol& ADDLABELTOINM() { return "ADDLABELTOINM"_sym; }
        static const ::rt::Symbol& CREATECXFMT() { return "CREATECXFMT"_sym; }
        static const ::rt::Symbol& CREATEBARACE() { return "CREATEBARACE"_sym; }
        static const ::rt::Symbol& CREATEBARINM() { return "CREATEBARINM"_sym; }
    };

    // Declared without a body, as are the four after it: generic code can still name or alias the
    // scope for this class, while using a member of it or making an object of it stops the build.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CBARLABELDEVICE> : ::names::CBARLABELDEVICE {};
