// Written by cmake/declared_classes.py from src/ui/lookups: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::ui_lookups::tag {

// Supplies index order names as ready-made rt::Value objects, so code that selects an order does
// not repeat the string. Each function builds a new value from a literal spelled exactly like the
// function and returns it by value, so callers share no state and own what they receive. A pointer
// or reference taken into an unnamed result is good only until the end of the full expression;
// keep the value in a variable if it is needed longer. The leading :: starts the lookup of rt at
// the global namespace, so a nested namespace of the same name cannot capture it.
inline ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
inline ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
inline ::rt::Value GL_AC() { return ::rt::Value("GL_AC"); }
inline ::rt::Value GL_SR() { return ::rt::Value("GL_SR"); }
inline ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
inline ::rt::Value SP_VAP() { return ::rt::Value("SP_VAP"); }
// From here to VT_SR the names run in byte order, apart from the shorter run above and the single
// entry after. Look in all three places before concluding that a tag is absent: PD_CD is in the
// first run, while PD_NM is in this one.
inline ::rt::Value AC_NM() { return ::rt::Value("AC_NM"); }
inline ::rt::Value AR_nm() { return ::rt::Value("AR_nm"); }
inline ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
inline ::rt::Value BK_NM() { return ::rt::Value("BK_NM"); }
inline ::rt::Value BK_SR() { return ::rt::Value("BK_SR"); }
inline ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
inline ::rt::Value CT_CD() { return ::rt::Value("CT_CD"); }
inline ::rt::Value CT_NM() { return ::rt::Value("CT_NM"); }
inline ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
inline ::rt::Value CU_DL() { return ::rt::Value("CU_DL"); }
inline ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
// The lower-case letters are part of both the identifier and the string. C++ names are
// case-sensitive, so writing DM_CD() would not compile.
inline ::rt::Value Dm_cd() { return ::rt::Value("Dm_cd"); }
inline ::rt::Value Dm_nm() { return ::rt::Value("Dm_nm"); }
inline ::rt::Value GEN_CD() { return ::rt::Value("GEN_CD"); }
inline ::rt::Value GEN_NM() { return ::rt::Value("GEN_NM"); }
inline ::rt::Value GP_CD() { return ::rt::Value("GP_CD"); }
inline ::rt::Value ICH_FS() { return ::rt::Value("ICH_FS"); }
inline ::rt::Value LC_CD() { return ::rt::Value("LC_CD"); }
inline ::rt::Value LC_NM() { return ::rt::Value("LC_NM"); }
inline ::rt::Value LH_CD() { return ::rt::Value("LH_CD"); }
inline ::rt::Value LH_NM() { return ::rt::Value("LH_NM"); }
inline ::rt::Value LOC_NM() { return ::rt::Value("LOC_NM"); }
inline ::rt::Value MG_CD() { return ::rt::Value("MG_CD"); }
inline ::rt::Value MR_CD() { return ::rt::Value("MR_CD"); }
inline ::rt::Value MR_NM() { return ::rt::Value("MR_NM"); }
inline ::rt::Value MSG_MSG() { return ::rt::Value("MSG_MSG"); }
inline ::rt::Value NM_CD() { return ::rt::Value("NM_CD"); }
inline ::rt::Value NM_NM() { return ::rt::Value("NM_NM"); }
inline ::rt::Value PC_CD() { return ::rt::Value("PC_CD"); }
inline ::rt::Value PC_NM() { return ::rt::Value("PC_NM"); }
// Has no underscore, unlike PD_CD, and is a different tag. It precedes PD_NM because C (67) sorts
// below the underscore (95) in ASCII.
inline ::rt::Value PDCDMAS() { return ::rt::Value("PDCDMAS"); }
inline ::rt::Value PDNMMAS() { return ::rt::Value("PDNMMAS"); }
inline ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
inline ::rt::Value PF_CD() { return ::rt::Value("PF_CD"); }
inline ::rt::Value PF_NM() { return ::rt::Value("PF_NM"); }
inline ::rt::Value PL_NM() { return ::rt::Value("PL_NM"); }
inline ::rt::Value PM_NM() { return ::rt::Value("PM_NM"); }
inline ::rt::Value Rg_nm() { return ::rt::Value("Rg_nm"); }
inline ::rt::Value SC_NM() { return ::rt::Value("SC_NM"); }
inline ::rt::Value SC_SR() { return ::rt::Value("SC_SR"); }
inline ::rt::Value SHD_CD() { return ::rt::Value("SHD_CD"); }
inline ::rt::Value SP_CD() { return ::rt::Value("SP_CD"); }
inline ::rt::Value SR_SR() { return ::rt::Value("SR_SR"); }
inline ::rt::Value STP_NM() { return ::rt::Value("STP_NM"); }
inline ::rt::Value SU_CD() { return ::rt::Value("SU_CD"); }
inline ::rt::Value SU_NM() { return ::rt::Value("SU_NM"); }
// Comes after SU_NM because lower-case n (110) is above U (85) in ASCII; an order that ignored
// case would put it before SR_SR.
inline ::rt::Value Sn_nm() { return ::rt::Value("Sn_nm"); }
inline ::rt::Value TR_NM() { return ::rt::Value("TR_NM"); }
inline ::rt::Value UN_CD() { return ::rt::Value("UN_CD"); }
inline ::rt::Value UN_NM() { return ::rt::Value("UN_NM"); }
inline ::rt::Value UR_CD() { return ::rt::Value("UR_CD"); }
inline ::rt::Value UR_NM() { return ::rt::Value("UR_NM"); }
inline ::rt::Value VT_NM() { return ::rt::Value("VT_NM"); }
inline ::rt::Value VT_SR() { return ::rt::Value("VT_SR"); }
// Stands outside the sorted run and differs from PD_NM by a digit 1 in each half. All tags share
// one return type, so the compiler cannot notice one chosen for the wrong table.
inline ::rt::Value PD1_NM1() { return ::rt::Value("PD1_NM1"); }

}  // namespace names::ui_lookups::tag
