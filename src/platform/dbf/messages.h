// The table layer's common messages: what a data server (DBSERVER and the
// program's table classes) answers (moving, seeking, orders, fields and
// their specs, filters, locks, notifications), as named constants.
// dbf::msg::FIELDGET() is "FIELDGET"_sym: the same symbol, from the same
// per-name cache, so it costs what the literal costs (nothing is interned
// before main, nothing looked up after the first call), but a misspelt name
// fails to compile. EOF is a macro of the C library, so its constant is
// EOF_(). Use the constant when there is one; other names stay literals.
// The window messages are in platform/gui/messages.h; scripts/name-constants
// turns the literals of both headers' names into the constants.
#pragma once

#include "platform/runtime/symbol.h"

namespace dbf::msg {

// Opening and closing
inline const rt::Symbol& USED() { return "USED"_sym; }
inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& ALIAS() { return "ALIAS"_sym; }

// Moving
inline const rt::Symbol& GOTOP() { return "GOTOP"_sym; }
inline const rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
inline const rt::Symbol& GOTO() { return "GOTO"_sym; }
inline const rt::Symbol& SKIP() { return "SKIP"_sym; }
inline const rt::Symbol& SEEK() { return "SEEK"_sym; }
inline const rt::Symbol& RECNO() { return "RECNO"_sym; }
inline const rt::Symbol& RECCOUNT() { return "RECCOUNT"_sym; }
inline const rt::Symbol& LASTREC() { return "LASTREC"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
inline const rt::Symbol& BOF() { return "BOF"_sym; }

// Orders
inline const rt::Symbol& SETORDER() { return "SETORDER"_sym; }
inline const rt::Symbol& INDEXORD() { return "INDEXORD"_sym; }
inline const rt::Symbol& CREATEORDER() { return "CREATEORDER"_sym; }
inline const rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
inline const rt::Symbol& ORDERSCOPE() { return "ORDERSCOPE"_sym; }
inline const rt::Symbol& ORDERTOPSCOPE() { return "ORDERTOPSCOPE"_sym; }
inline const rt::Symbol& ORDERBOTTOMSCOPE() { return "ORDERBOTTOMSCOPE"_sym; }

// Fields and their specs
inline const rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
inline const rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
inline const rt::Symbol& FIELDPOS() { return "FIELDPOS"_sym; }
inline const rt::Symbol& FCOUNT() { return "FCOUNT"_sym; }
inline const rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
inline const rt::Symbol& DBSTRUCT() { return "DBSTRUCT"_sym; }
inline const rt::Symbol& LENGTH() { return "LENGTH"_sym; }
inline const rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }

// Filters
inline const rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
inline const rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
inline const rt::Symbol& FILTER() { return "FILTER"_sym; }

// Changing, locking, notifying
inline const rt::Symbol& APPEND() { return "APPEND"_sym; }
inline const rt::Symbol& DELETE() { return "DELETE"_sym; }
inline const rt::Symbol& COMMIT() { return "COMMIT"_sym; }
inline const rt::Symbol& RLOCK() { return "RLOCK"_sym; }
inline const rt::Symbol& UNLOCK() { return "UNLOCK"_sym; }
inline const rt::Symbol& SUSPENDNOTIFICATION() { return "SUSPENDNOTIFICATION"_sym; }
inline const rt::Symbol& RESETNOTIFICATION() { return "RESETNOTIFICATION"_sym; }

}  // namespace dbf::msg
