// What format lines print with. Every function here works on the running
// format report, the TBWINFMTREPORT held in the memory variable OTBR while
// a format prints, and is called by name from stored text ("ROut",
// "RROut", "BarOut", "PageWidth" ...; register_print_functions enters
// them). The label printers and the certificate printing call ROUT, RROUT
// and PAGEWIDTH directly.
//
// A row of a format is started by ROUT and continued by RROUT:
//
//   ROut(mName, 30, _LEFT, _EXP), RROut(Dtoc2(mDate), PageWidth()-30, _RIGHT)
//
// RROUT pads the value to its width (counted in characters of the
// attribute's font while USEDOSLENGTH is true, as it is during every
// format printing), puts the printer codes of a changed attribute before
// it (the codes in force stay pending in PDOSFONTON / PDOSFONTOFF until the
// attribute changes or the row ends) and hands it to the report's row
// writer with its width in normal-pitch columns. On Windows pages a
// box-drawing character printed through BAROUT is blanked in the text and
// kept as a bar point of the row; the next ROUT first draws the finished
// row's bars (__PRINTRLINE) and then starts its own row.
//
// Argument faults that a user's format can make are reported in a message
// box and the format goes on; OTBR holding no format report, or a table or
// object argument that does not fit, raises the runtime's error.
#pragma once

#include "platform/runtime/value.h"

class TBWINFMTREPORT;

namespace formats {

// The format report in OTBR; the runtime's error when there is none.
TBWINFMTREPORT& running_report();

// ROUT(value, width, alignment, attribute, extra5, extra6): draws the bars
// of the row just finished, starts a new row and prints the value on it.
rt::Value ROUT(rt::Args a);
// RROUT(value, width, alignment, attribute, extra5, extra6, plain): prints
// the value on the current row; FALSE when the attribute is unusable.
// value: text or NIL; width: NIL for the text's length; alignment: 1 left,
// 2 right, 3 centre, or a text holding "RIGHT" or "CENTER"; attribute: NIL,
// {on codes, off codes, font symbol}, the name of one of the report's
// attributes ("_COMPRESS"), a font symbol, or {font face, attribute}.
// plain is FALSE only for a box-drawing character of BAROUT.
rt::Value RROUT(rt::Args a);
// __PRINTRLINE(): the bars collected on the current row, drawn.
rt::Value PRINTRLINE(rt::Args a);

// PAGEWIDTH / PAGELENGTH / PAGECOUNT (new value optional): sets the
// report's field to the whole number given, and answers the field.
rt::Value PAGEWIDTH(rt::Args a);
rt::Value PAGELENGTH(rt::Args a);
rt::Value PAGECOUNT(rt::Args a);
// ROUTUNDERLINE(up to six values): the normal attribute back in force,
// then the report's rule (QOUTHZLINE) with the values.
rt::Value ROUTUNDERLINE(rt::Args a);
// BAROUT(bar character, length, alignment, attribute, extra5, extra6):
// one box-drawing character (on DOS text repeated length times).
rt::Value BAROUT(rt::Args a);
// _ROUT(values ...) / _RROUT(values ...): each value as text, on a new row
// or on the current one.
rt::Value ROUT_VALUES(rt::Args a);
rt::Value RROUT_VALUES(rt::Args a);
// FV(table, field name): the field of the table's current record.
rt::Value FV(rt::Args a);
// CV(object, name, new value optional): reads or assigns the object's
// property of that name (text or symbol).
rt::Value CV(rt::Args a);
// _DBSEEK(table, key, soft seek): the table's seek in its current order.
rt::Value DBSEEK(rt::Args a);

// Enters the functions above under the names stored text calls them by.
void register_print_functions();

}  // namespace formats
