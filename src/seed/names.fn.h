// Written by cmake/declared_classes.py from src/seed: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::seed::fn {

inline const rt::Symbol& CREATSCHEDULE() { return "CREATSCHEDULE"_sym; }
inline const rt::Symbol& UPDGENMASTER() { return "UPDGENMASTER"_sym; }
inline const rt::Symbol& UPDBRAND() { return "UPDBRAND"_sym; }
inline const rt::Symbol& UPDBRAND2() { return "UPDBRAND2"_sym; }
inline const rt::Symbol& UPDBRAND3() { return "UPDBRAND3"_sym; }
inline const rt::Symbol& UPDBRAND4() { return "UPDBRAND4"_sym; }
inline const rt::Symbol& UPDBRANDMAS() { return "UPDBRANDMAS"_sym; }
inline const rt::Symbol& UPDATEFROMBRAND() { return "UPDATEFROMBRAND"_sym; }
inline const rt::Symbol& UPDATEPRODUCT() { return "UPDATEPRODUCT"_sym; }
inline const rt::Symbol& UPDATESERIESLOCATION() { return "UPDATESERIESLOCATION"_sym; }
inline const rt::Symbol& FILLSERIESLOCATION() { return "FILLSERIESLOCATION"_sym; }
inline const rt::Symbol& GETLOCNAME() { return "GETLOCNAME"_sym; }
inline const rt::Symbol& UPDBHLOCATION() { return "UPDBHLOCATION"_sym; }

}  // namespace names::seed::fn
