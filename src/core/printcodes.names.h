// Written by cmake/declared_classes.py from src/core/printcodes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace core {
class FONTCONSTCLASS;
class TBFONT;
class COLORBRUSH;
}  // namespace core

namespace names::core {

// FONTCONSTCLASS: its members.
struct FONTCONSTCLASS {
    // The functions return references, so the symbol behind each literal has to outlive the call.
    // The leading :: matters in this namespace, where a plain core:: would find names::core.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RESETFONTS() { return "RESETFONTS"_sym; }
        static const ::rt::Symbol& SETFONTS() { return "SETFONTS"_sym; }
        static const ::rt::Symbol& BIGGEST() { return "BIGGEST"_sym; }
        static const ::rt::Symbol& BNORMAL() { return "BNORMAL"_sym; }
        static const ::rt::Symbol& NORMAL() { return "NORMAL"_sym; }
        static const ::rt::Symbol& ELITE() { return "ELITE"_sym; }
        // The string under this name depends on the set-up: for mode "D" and kind "D" it is DC2
        // with the MSP flag on and ESC P with it off.
        static const ::rt::Symbol& ELITE_OFF() { return "ELITE_OFF"_sym; }
        static const ::rt::Symbol& DS() { return "DS"_sym; }
        static const ::rt::Symbol& DS_OFF() { return "DS_OFF"_sym; }
        static const ::rt::Symbol& EXP() { return "EXP"_sym; }
        static const ::rt::Symbol& EXP_OFF() { return "EXP_OFF"_sym; }
        static const ::rt::Symbol& COMPRESS() { return "COMPRESS"_sym; }
        static const ::rt::Symbol& COMP_OFF() { return "COMP_OFF"_sym; }
        static const ::rt::Symbol& OS() { return "OS"_sym; }
        static const ::rt::Symbol& OS_OFF() { return "OS_OFF"_sym; }
        static const ::rt::Symbol& UL() { return "UL"_sym; }
        static const ::rt::Symbol& UL_OFF() { return "UL_OFF"_sym; }
        // On a dot matrix printer this gives 1.7 / 2 = 0.85 characters per normal one; for kind
        // "H" it is the bold switch and the pitch stays 1.
        static const ::rt::Symbol& EXP_COMP() { return "EXP_COMP"_sym; }
        static const ::rt::Symbol& EXP_C_OFF() { return "EXP_C_OFF"_sym; }
        static const ::rt::Symbol& DS_EXP() { return "DS_EXP"_sym; }
        static const ::rt::Symbol& DS_EXP_OFF() { return "DS_EXP_OFF"_sym; }
        // May name an empty string: draft mode "D" on kind "D" has no quality switch, while mode
        // "S" gives ESC x1 for kind "E".
        static const ::rt::Symbol& NLQ_ON() { return "NLQ_ON"_sym; }
        static const ::rt::Symbol& NLQ_OFF() { return "NLQ_OFF"_sym; }
        static const ::rt::Symbol& STDCOMPRESS() { return "STDCOMPRESS"_sym; }
        static const ::rt::Symbol& STDCNORMAL() { return "STDCNORMAL"_sym; }
        static const ::rt::Symbol& EMPH_DS() { return "EMPH_DS"_sym; }
        static const ::rt::Symbol& EM_DS_OFF() { return "EM_DS_OFF"_sym; }
        static const ::rt::Symbol& EL_EMPH_UL() { return "EL_EMPH_UL"_sym; }
        static const ::rt::Symbol& E_EM_U_OFF() { return "E_EM_U_OFF"_sym; }
        static const ::rt::Symbol& DS_EMPH_UL() { return "DS_EMPH_UL"_sym; }
        static const ::rt::Symbol& D_E_U_OFF() { return "D_E_U_OFF"_sym; }
        static const ::rt::Symbol& COMP_DS_UL() { return "COMP_DS_UL"_sym; }
        // A combination is undone in reverse order: UL_OFF, then DS_OFF, then COMP_OFF.
        static const ::rt::Symbol& C_DS_UL_OFF() { return "C_DS_UL_OFF"_sym; }
        static const ::rt::Symbol& HISPD_ON() { return "HISPD_ON"_sym; }
        static const ::rt::Symbol& HISPD_OFF() { return "HISPD_OFF"_sym; }
        static const ::rt::Symbol& FIFTEEN() { return "FIFTEEN"_sym; }
        static const ::rt::Symbol& PICA() { return "PICA"_sym; }
        static const ::rt::Symbol& SSCOMPRESS() { return "SSCOMPRESS"_sym; }
        static const ::rt::Symbol& SSNORMAL() { return "SSNORMAL"_sym; }
        static const ::rt::Symbol& EMPH() { return "EMPH"_sym; }
        static const ::rt::Symbol& EMPH_OFF() { return "EMPH_OFF"_sym; }
        static const ::rt::Symbol& SUB_COMP() { return "SUB_COMP"_sym; }
        static const ::rt::Symbol& SUB_COMP_OFF() { return "SUB_COMP_OFF"_sym; }
        // Dot matrix density follows the MSP flag: 1.2 * 1.7 = 2.04 with it on, 1.5 * 1.7 = 2.55
        // with it off.
        static const ::rt::Symbol& EL_CM_HS() { return "EL_CM_HS"_sym; }
        static const ::rt::Symbol& EL_CM_HS_OFF() { return "EL_CM_HS_OFF"_sym; }
        static const ::rt::Symbol& EL_SB_COMP() { return "EL_SB_COMP"_sym; }
        static const ::rt::Symbol& EL_SB_C_OFF() { return "EL_SB_C_OFF"_sym; }
        static const ::rt::Symbol& EL_SS_COMP() { return "EL_SS_COMP"_sym; }
        static const ::rt::Symbol& EL_SS_C_OFF() { return "EL_SS_C_OFF"_sym; }
        static const ::rt::Symbol& HEIGHTHALF() { return "HEIGHTHALF"_sym; }
        static const ::rt::Symbol& HEIGHTNORMAL() { return "HEIGHTNORMAL"_sym; }
    };

    // Declared but not defined: the scope can be named, but using a member of it does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFONT: its members.
struct TBFONT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RESET() { return "RESET"_sym; }
        static const ::rt::Symbol& SETORIENTATION() { return "SETORIENTATION"_sym; }
        // One symbol serves reading and assigning. Assigning 900 sets escapement and orientation;
        // reading returns the orientation, so a later IESCAPEMENT of 450 still leaves 900 here.
        static const ::rt::Symbol& IROTATION() { return "IROTATION"_sym; }
        static const ::rt::Symbol& IORIENTATION() { return "IORIENTATION"_sym; }
        static const ::rt::Symbol& IESCAPEMENT() { return "IESCAPEMENT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// COLORBRUSH: its members.
struct COLORBRUSH {
    struct Msg {
        // Stands before INIT because the class lists its RT_IVAR before its RT_METHOD.
        static const ::rt::Symbol& OCOLOR() { return "OCOLOR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::core

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::core::FONTCONSTCLASS> : ::names::core::FONTCONSTCLASS {};
// A specialization must be seen before anything instantiates the template for its class, so this
// header has to come before the RT_CLASS lines.
template <>
struct rt::ClassNames<::core::TBFONT> : ::names::core::TBFONT {};
template <>
struct rt::ClassNames<::core::COLORBRUSH> : ::names::core::COLORBRUSH {};
