// Written by cmake/declared_classes.py from src/tables/kn-documents: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::field {

inline const rt::Symbol& SICASHAMT() { return "SICASHAMT"_sym; }
inline const rt::Symbol& SICASHCR() { return "SICASHCR"_sym; }
inline const rt::Symbol& SICASHDT() { return "SICASHDT"_sym; }
inline const rt::Symbol& SICDISCON() { return "SICDISCON"_sym; }
inline const rt::Symbol& SICDISCRT() { return "SICDISCRT"_sym; }
inline const rt::Symbol& SIDISCTPR() { return "SIDISCTPR"_sym; }
inline const rt::Symbol& SIMODIFYDT() { return "SIMODIFYDT"_sym; }
inline const rt::Symbol& SIMODIFYTM() { return "SIMODIFYTM"_sym; }
inline const rt::Symbol& SINETAMT() { return "SINETAMT"_sym; }
inline const rt::Symbol& SINO() { return "SINO"_sym; }
inline const rt::Symbol& SIOTHADJ() { return "SIOTHADJ"_sym; }
inline const rt::Symbol& SISPCODE() { return "SISPCODE"_sym; }
inline const rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
inline const rt::Symbol& SITXSEQNO() { return "SITXSEQNO"_sym; }
inline const rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
inline const rt::Symbol& SICASHDISCAMT() { return "SICASHDISCAMT"_sym; }
inline const rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
inline const rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }
inline const rt::Symbol& SIDATE() { return "SIDATE"_sym; }
inline const rt::Symbol& CMCASHAMT() { return "CMCASHAMT"_sym; }
inline const rt::Symbol& CMCASHCR() { return "CMCASHCR"_sym; }
inline const rt::Symbol& CMCASHDT() { return "CMCASHDT"_sym; }
inline const rt::Symbol& CMDATE() { return "CMDATE"_sym; }
inline const rt::Symbol& CMNETAMT() { return "CMNETAMT"_sym; }
inline const rt::Symbol& CMNO() { return "CMNO"_sym; }
inline const rt::Symbol& CMOTHADJ() { return "CMOTHADJ"_sym; }
inline const rt::Symbol& CMSERIES() { return "CMSERIES"_sym; }
inline const rt::Symbol& CMSPCODE() { return "CMSPCODE"_sym; }
inline const rt::Symbol& CMSTOCKIST() { return "CMSTOCKIST"_sym; }
inline const rt::Symbol& CMLOCCODE() { return "CMLOCCODE"_sym; }

}  // namespace names::tables_kn_documents::field
