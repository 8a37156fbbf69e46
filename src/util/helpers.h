// Small helpers shared by windows, reports, exports and print formats: the
// financial year (April to March), text helpers, the one-byte scramble of
// stored texts, safe division, picture formatting and the text viewer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

// The financial-year label of the date ("14-15"); the working date when the
// date is empty or NIL.
std::string SESSION(const rt::Value& date = {});
// Fills the month table with the twelve rows {"APR 2014", last day of April}
// ... {"MAR 2015", last day of March} of the financial year that starts in
// the year of the settings' SDATE, and answers the label of the month to
// offer: the working date's month, or the first month after the lock date.
std::string GETMONTHARRAY(rt::Value& month_table);
// The last day of the date's month.
rt::Value LASTDAYOFMONTH(const rt::Value& date);
// The text repeated count times.
std::string REPL(const rt::Value& text, const rt::Value& count);
// The value, cut or padded to the width and trimmed, centred in the width
// with the fill character (a blank by default).
std::string NPADC(const rt::Value& value, const rt::Value& width, const rt::Value& fill = {});
// The lowest 16 bits of the number as a signed number.
int32_t DW2I(const rt::Value& n);
// The letters of the text, padded with blanks to its length; the first
// "M/S" is dropped first unless the second argument is FALSE.
std::string ONLYALPHA(const rt::Value& text, const rt::Value& drop_ms = {});
// The scramble of stored texts: the highest bit of every byte flipped, so
// that applying it twice gives the text back. The key is accepted and unused.
std::string ENCRYPT(const rt::Value& text, const rt::Value& key = {});
// The quotient, or the long integer 0 for a zero divisor.
rt::Value ADVDIV(const rt::Value& dividend, const rt::Value& divisor);
// The runtime's TRANSFORM.
std::string TRANS(const rt::Value& v, const rt::Value& picture);
// Starts the text viewer ("NotePad.Exe", found as the outside-program layer
// finds programs) on the file completed by DEFAULTDIR(file, , ".PRN"), or
// with no file; does not wait for it and reports nothing when it cannot be
// started. Answers the completed name ("" without a file).
std::string NOTEPADDISPLAY(const rt::Value& file = {});
