// Written by cmake/declared_classes.py from src/admin/windows/companywindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Declared and not defined, which is enough to name the class in the ClassNames specialization at
// the end. The struct of the same name below lives in names, so the two do not clash, but code has
// to qualify which one it means.
class COMPANYWINDOW;

namespace names {

// COMPANYWINDOW: its members, its controls.
struct COMPANYWINDOW {
    // Holds the five methods listed in RT_METHOD. GETDATADIR and FIRSTDATECONTROL are missing
    // because static_class registers them under literal strings.
    struct Msg {
        // What follows TBVALID_ is the name of the checked control without its ODC: this one
        // belongs to ODCMCONAME, and TBVALID_MCODIR to ODCMCODIR. Renaming a control therefore
        // means renaming its validator as well.
        static const ::rt::Symbol& TBVALID_MCONAME() { return "TBVALID_MCONAME"_sym; }
        static const ::rt::Symbol& TBVALID_MCOISNO() { return "TBVALID_MCOISNO"_sym; }
        static const ::rt::Symbol& TBVALID_MCODIR() { return "TBVALID_MCODIR"_sym; }
        static const ::rt::Symbol& TBVALID_MCOSUPERPWDCONFIRM() { return "TBVALID_MCOSUPERPWDCONFIRM"_sym; }
        static const ::rt::Symbol& TBVALID_MCOPASSWORDCONFIRM() { return "TBVALID_MCOPASSWORDCONFIRM"_sym; }
    };

    // The names follow the order of kControls, from id 100 to id 171, edits and labels alike. A
    // misspelled name here stops the compilation, whereas a misspelled string in kControls would
    // show up only when the control is looked up.
    struct Ctl {
        // Being functions, these names have addresses known at compile time. That lets the
        // constexpr binding table store them and fetch the symbol later, when the form runs.
        static const ::rt::Symbol& ODCMCONAME() { return "ODCMCONAME"_sym; }
        static const ::rt::Symbol& ODCMCOISNO() { return "ODCMCOISNO"_sym; }
        static const ::rt::Symbol& ODCMCOADDRESS() { return "ODCMCOADDRESS"_sym; }
        static const ::rt::Symbol& ODCMCOSUPERPWD() { return "ODCMCOSUPERPWD"_sym; }
        // Has no field in the row: its binding repeats the password's field to take over the spec,
        // and TBUPDATE stores the text of ODCMCOSUPERPWD alone.
        static const ::rt::Symbol& ODCMCOSUPERPWDCONFIRM() { return "ODCMCOSUPERPWDCONFIRM"_sym; }
        static const ::rt::Symbol& ODCMCOPASSWORD() { return "ODCMCOPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMCOPASSWORDCONFIRM() { return "ODCMCOPASSWORDCONFIRM"_sym; }
        // Besides being stored, this date supplies the last two characters of a proposed code, so
        // 1 April 2024 leads to codes ending in 24.
        static const ::rt::Symbol& ODCMCOSTARTDT() { return "ODCMCOSTARTDT"_sym; }
        static const ::rt::Symbol& ODCMCOENDDT() { return "ODCMCOENDDT"_sym; }
        // Can be disabled in two ways: by TBINIT when the list supplies a folder, and by TBREAD
        // for an existing company.
        static const ::rt::Symbol& ODCMCODIR() { return "ODCMCODIR"_sym; }
        static const ::rt::Symbol& ODCMCOSIGNAUTH() { return "ODCMCOSIGNAUTH"_sym; }
        static const ::rt::Symbol& ODCMCOADDRESS1() { return "ODCMCOADDRESS1"_sym; }
        static const ::rt::Symbol& ODCMCOADDRESS2() { return "ODCMCOADDRESS2"_sym; }
        static const ::rt::Symbol& ODCMCOSTATION() { return "ODCMCOSTATION"_sym; }
        static const ::rt::Symbol& ODCMCOPIN() { return "ODCMCOPIN"_sym; }
        static const ::rt::Symbol& ODCMCOSTATE() { return "ODCMCOSTATE"_sym; }
        static const ::rt::Symbol& ODCMCOCOUNTRY() { return "ODCMCOCOUNTRY"_sym; }
        static const ::rt::Symbol& ODCMCOPHONE1() { return "ODCMCOPHONE1"_sym; }
        static const ::rt::Symbol& ODCMCOPHONE2() { return "ODCMCOPHONE2"_sym; }
        static const ::rt::Symbol& ODCMCORESPHONE() { return "ODCMCORESPHONE"_sym; }
        static const ::rt::Symbol& ODCMCOTELEX() { return "ODCMCOTELEX"_sym; }
        static const ::rt::Symbol& ODCMCOFAX() { return "ODCMCOFAX"_sym; }
        static const ::rt::Symbol& ODCMCOMOBILE() { return "ODCMCOMOBILE"_sym; }
        static const ::rt::Symbol& ODCMCOEMAIL() { return "ODCMCOEMAIL"_sym; }
        // Shown to the user under the label "TIN:", and its date under "TIN Date:", although the
        // member and field names say otherwise.
        static const ::rt::Symbol& ODCMCORSTNO() { return "ODCMCORSTNO"_sym; }
        static const ::rt::Symbol& ODCMCORSTDATE() { return "ODCMCORSTDATE"_sym; }
        static const ::rt::Symbol& ODCMCOCSTNO() { return "ODCMCOCSTNO"_sym; }
        static const ::rt::Symbol& ODCMCOCSTDATE() { return "ODCMCOCSTDATE"_sym; }
        static const ::rt::Symbol& ODCMCOLICNO() { return "ODCMCOLICNO"_sym; }
        // The second licence line. It has no date edit of its own; ODCMCOLICDATE stands beside the
        // first line.
        static const ::rt::Symbol& ODCMCOLICNO2() { return "ODCMCOLICNO2"_sym; }
        static const ::rt::Symbol& ODCMCOLICDATE() { return "ODCMCOLICDATE"_sym; }
        static const ::rt::Symbol& ODCMCOPANNO() { return "ODCMCOPANNO"_sym; }
        static const ::rt::Symbol& ODCMCOTDSACNO() { return "ODCMCOTDSACNO"_sym; }
        static const ::rt::Symbol& ODCMCOSTREGNO() { return "ODCMCOSTREGNO"_sym; }
        // From here to ODCSC_COSUPERPWDCONFIRM come the labels. They are bound to no field, so
        // TBINIT, TBREAD and TBUPDATE pass them by; bold_labels reaches them through the strings
        // in kControls.
        static const ::rt::Symbol& ODCSC_CONAME() { return "ODCSC_CONAME"_sym; }
        static const ::rt::Symbol& ODCSC_COISNO() { return "ODCSC_COISNO"_sym; }
        static const ::rt::Symbol& ODCSC_CODIR() { return "ODCSC_CODIR"_sym; }
        static const ::rt::Symbol& ODCSC_COADDRESS() { return "ODCSC_COADDRESS"_sym; }
        static const ::rt::Symbol& ODCSC_COADDRESS1() { return "ODCSC_COADDRESS1"_sym; }
        static const ::rt::Symbol& ODCSC_COADDRESS2() { return "ODCSC_COADDRESS2"_sym; }
        static const ::rt::Symbol& ODCSC_COSTATION() { return "ODCSC_COSTATION"_sym; }
        static const ::rt::Symbol& ODCSC_COPHONE1() { return "ODCSC_COPHONE1"_sym; }
        static const ::rt::Symbol& ODCSC_COPHONE2() { return "ODCSC_COPHONE2"_sym; }
        static const ::rt::Symbol& ODCSC_CORESPHONE() { return "ODCSC_CORESPHONE"_sym; }
        static const ::rt::Symbol& ODCSC_COSTATE() { return "ODCSC_COSTATE"_sym; }
        static const ::rt::Symbol& ODCSC_COCOUNTRY() { return "ODCSC_COCOUNTRY"_sym; }
        static const ::rt::Symbol& ODCSC_COPIN() { return "ODCSC_COPIN"_sym; }
        static const ::rt::Symbol& ODCSC_COTELEX() { return "ODCSC_COTELEX"_sym; }
        static const ::rt::Symbol& ODCSC_COFAX() { return "ODCSC_COFAX"_sym; }
        static const ::rt::Symbol& ODCSC_COSIGNAUTH() { return "ODCSC_COSIGNAUTH"_sym; }
        static const ::rt::Symbol& ODCSC_COSTARTDT() { return "ODCSC_COSTARTDT"_sym; }
        static const ::rt::Symbol& ODCSC_COENDDT() { return "ODCSC_COENDDT"_sym; }
        static const ::rt::Symbol& ODCSC_COPASSWORD() { return "ODCSC_COPASSWORD"_sym; }
        static const ::rt::Symbol& ODCSC_COSUPERPWD() { return "ODCSC_COSUPERPWD"_sym; }
        static const ::rt::Symbol& ODCSC_CORSTNO() { return "ODCSC_CORSTNO"_sym; }
        static const ::rt::Symbol& ODCSC_CORSTDATE() { return "ODCSC_CORSTDATE"_sym; }
        static const ::rt::Symbol& ODCSC_COCSTNO() { return "ODCSC_COCSTNO"_sym; }
        static const ::rt::Symbol& ODCSC_COCSTDATE() { return "ODCSC_COCSTDATE"_sym; }
        static const ::rt::Symbol& ODCSC_COLICNO() { return "ODCSC_COLICNO"_sym; }
        static const ::rt::Symbol& ODCSC_COLICDATE() { return "ODCSC_COLICDATE"_sym; }
        static const ::rt::Symbol& ODCSC_COMOBILE() { return "ODCSC_COMOBILE"_sym; }
        static const ::rt::Symbol& ODCSC_COEMAIL() { return "ODCSC_COEMAIL"_sym; }
        static const ::rt::Symbol& ODCSC_COLICNO2() { return "ODCSC_COLICNO2"_sym; }
        static const ::rt::Symbol& ODCSC_COSTREGNO() { return "ODCSC_COSTREGNO"_sym; }
        static const ::rt::Symbol& ODCSC_COTDSACNO() { return "ODCSC_COTDSACNO"_sym; }
        static const ::rt::Symbol& ODCSC_COPANNO() { return "ODCSC_COPANNO"_sym; }
        static const ::rt::Symbol& ODCSC_COPASSWORDCONFIRM() { return "ODCSC_COPASSWORDCONFIRM"_sym; }
        static const ::rt::Symbol& ODCSC_COSUPERPWDCONFIRM() { return "ODCSC_COSUPERPWDCONFIRM"_sym; }
        // The last four names are two more pairs of edit and label, with ids 168 to 171, so edits
        // and labels alternate here instead of standing in separate groups.
        static const ::rt::Symbol& ODCMCOFOODLIC() { return "ODCMCOFOODLIC"_sym; }
        // Labels ODCMCOFOODLIC with "Food Lic. No :"; the shared ending that ties other labels to
        // their edits is missing here.
        static const ::rt::Symbol& ODCSC_CUDLNO1() { return "ODCSC_CUDLNO1"_sym; }
        static const ::rt::Symbol& ODCMCOCIN() { return "ODCMCOCIN"_sym; }
        // Labels ODCMCOCIN with "Cin". As with the label above, the pairing shows in the positions
        // in kControls: the label at 200, 260 and the edit at 252, 258.
        static const ::rt::Symbol& ODCSC_CUDLNO2() { return "ODCSC_CUDLNO2"_sym; }
    };

    // These scopes are declared but left without a body, as the form has no names of those kinds.
    // Naming the scope compiles, while asking for a member of it does not. The fields and index
    // tags used by the form come from names::COMPANY.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::COMPANYWINDOW> : ::names::COMPANYWINDOW {};
