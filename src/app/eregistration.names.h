// Written by cmake/declared_classes.py from src/app/eregistration.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EREGISTRATIONWIN;

namespace names {

// EREGISTRATIONWIN: its members, its controls.
struct EREGISTRATIONWIN {
    struct Msg {
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBUNREGISTER() { return "PBUNREGISTER"_sym; }
        static const ::rt::Symbol& PBREGISTER() { return "PBREGISTER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCMOBRIXDEVID() { return "ODCMOBRIXDEVID"_sym; }
        static const ::rt::Symbol& ODCMOBRIXCODE() { return "ODCMOBRIXCODE"_sym; }
        static const ::rt::Symbol& ODCMOBRIXPASSWORD() { return "ODCMOBRIXPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMOBRIXISSUEDT() { return "ODCMOBRIXISSUEDT"_sym; }
        static const ::rt::Symbol& ODCMAUTOPRODUPC() { return "ODCMAUTOPRODUPC"_sym; }
        static const ::rt::Symbol& ODCMSTOCKTIMER() { return "ODCMSTOCKTIMER"_sym; }
        static const ::rt::Symbol& ODCMORDERDOWNLOAD() { return "ODCMORDERDOWNLOAD"_sym; }
        static const ::rt::Symbol& ODCMINVOICEUPLOADTIMER() { return "ODCMINVOICEUPLOADTIMER"_sym; }
        static const ::rt::Symbol& ODCMDOWNLOADPURCHCSVTIMER() { return "ODCMDOWNLOADPURCHCSVTIMER"_sym; }
        static const ::rt::Symbol& ODCMPRICETIMER() { return "ODCMPRICETIMER"_sym; }
        static const ::rt::Symbol& ODCMSCHEMETIMER() { return "ODCMSCHEMETIMER"_sym; }
        static const ::rt::Symbol& ODCMPARTNERCATTIMER() { return "ODCMPARTNERCATTIMER"_sym; }
        static const ::rt::Symbol& ODCMEMAILSMS() { return "ODCMEMAILSMS"_sym; }
        static const ::rt::Symbol& ODCMSTOREID() { return "ODCMSTOREID"_sym; }
        static const ::rt::Symbol& ODCMSTORENAME() { return "ODCMSTORENAME"_sym; }
        static const ::rt::Symbol& ODCMCMBQTY() { return "ODCMCMBQTY"_sym; }
        static const ::rt::Symbol& ODCMONLYMASTER() { return "ODCMONLYMASTER"_sym; }
        static const ::rt::Symbol& ODCMDOWNLOADPELLUCOR() { return "ODCMDOWNLOADPELLUCOR"_sym; }
        static const ::rt::Symbol& ODCMOBRIXUSERNAME() { return "ODCMOBRIXUSERNAME"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBREGISTER() { return "OCCPBREGISTER"_sym; }
        static const ::rt::Symbol& OCCPBUNREGISTER() { return "OCCPBUNREGISTER"_sym; }
        static const ::rt::Symbol& ODCMSTARTTIMER() { return "ODCMSTARTTIMER"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY() { return "ODCTXTCOMMODITY"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY1() { return "ODCTXTCOMMODITY1"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY2() { return "ODCTXTCOMMODITY2"_sym; }
        static const ::rt::Symbol& ODCTXTIDATE() { return "ODCTXTIDATE"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY7() { return "ODCTXTCOMMODITY7"_sym; }
        static const ::rt::Symbol& ODCMOMBRELTEST() { return "ODCMOMBRELTEST"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY8() { return "ODCTXTCOMMODITY8"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY9() { return "ODCTXTCOMMODITY9"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY10() { return "ODCTXTCOMMODITY10"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY11() { return "ODCTXTCOMMODITY11"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY12() { return "ODCTXTCOMMODITY12"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY13() { return "ODCTXTCOMMODITY13"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY14() { return "ODCTXTCOMMODITY14"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY15() { return "ODCTXTCOMMODITY15"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY16() { return "ODCTXTCOMMODITY16"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
        static const ::rt::Symbol& ODCTXTCOMMODITY17() { return "ODCTXTCOMMODITY17"_sym; }
        static const ::rt::Symbol& ODCSC_BHNO1() { return "ODCSC_BHNO1"_sym; }
        static const ::rt::Symbol& ODCTXTOPTION() { return "ODCTXTOPTION"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EREGISTRATIONWIN> : ::names::EREGISTRATIONWIN {};
