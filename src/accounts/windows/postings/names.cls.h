// Written by cmake/declared_classes.py from src/accounts/windows/postings: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_postings::cls {

inline const rt::Symbol& CRDRREPOSTING() { return "CRDRREPOSTING"_sym; }
inline const rt::Symbol& DELETEPOSTING() { return "DELETEPOSTING"_sym; }
inline const rt::Symbol& DELPOSTING() { return "DELPOSTING"_sym; }
inline const rt::Symbol& HISTORYWIN() { return "HISTORYWIN"_sym; }
inline const rt::Symbol& PIPOST() { return "PIPOST"_sym; }
inline const rt::Symbol& PURCHPOST() { return "PURCHPOST"_sym; }
inline const rt::Symbol& REPOSTINACC() { return "REPOSTINACC"_sym; }
inline const rt::Symbol& RHREPOST() { return "RHREPOST"_sym; }
inline const rt::Symbol& SALESPOST() { return "SALESPOST"_sym; }
inline const rt::Symbol& SIPOST() { return "SIPOST"_sym; }

}  // namespace names::accounts_windows_postings::cls
