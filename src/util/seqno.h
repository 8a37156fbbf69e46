// Numbering and checking records: the next sequence number after the last
// record of a table, counters kept in the high characters of short keys, the
// duplicate and empty check of unique code fields, code lookups, the
// financial-year check of a date, cancelled documents and EAN-13 bar texts.
//
// The routines that work on a data server use only its operations by name
// (SUSPENDNOTIFICATION, RESETNOTIFICATION, FILTER, FILTERUSUAL, SETFILTER,
// CLEARFILTER, INDEXORD, SETORDER, GOBOTTOM, SEEK, RECNO, RELATIONCHILDREN)
// and leave the server as they found it: order, record, filter and
// notifications.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The next number: a code-block rule is evaluated with the server on its
// last record (the block adds the step), an expression-text rule is
// evaluated there and 1 added. Numbers below 1 become 1; NIL for an empty rule.
rt::Value GENSEQNO(const rt::Value& server, const rt::Value& rule, const rt::Value& order = {},
                   const rt::Value& filter = {});

// The next key of a counter written in base 127 with the characters 128 to
// 254 (Chr(128) is zero). Other characters count as zero digits; all
// Chr(254) wraps to all Chr(128).
std::string NEXTISNO(const rt::Value& key);

// The check of a unique code field of an entry form: FALSE for an empty
// value, and for a value stored in another record (or in any record while a
// new record is being appended); with the show flag TRUE the refusal is
// shown in an error box owned by the control's window.
bool UNIQUECHECKNEW(const rt::Value& value, const rt::Value& control, const rt::Value& server,
                    const rt::Value& order = {}, const rt::Value& show = {});

// Whether the value is found under the order; the server goes back to its
// record unless asked to stay on a hit.
bool CHECKCODE(const rt::Value& server, const rt::Value& order, const rt::Value& value, const rt::Value& stay = {});

// Whether the date lies in the current financial year (STARTFY to ENDFY of
// the global settings); otherwise "Invalid Date. Date out of financial year."
bool VALIDDATE(const rt::Value& date);

// Whether the status text is "CANCL" (in any case, blanks trimmed); the
// message, when given, is then shown in an error box.
bool CANCELED(const rt::Value& status, const rt::Value& message = {});

// The 15-character text that draws the code (12 digits; a 13th, the check
// digit, is ignored and computed) with the program's EAN-13 bar font.
std::string EAN13(const rt::Value& code);
