// Helpers over arrays and code blocks: two-dimensional arrays, evaluation
// over ranges and cells, repeated evaluation, expression texts turned into
// blocks, totals per key in parallel arrays, selection lists compared, and
// the array text file (SAVEARRAY / RESTARRAY), a plain character stream that
// stores a nested array of texts, numbers, dates and logicals.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

// An array of rows, each a new array of columns NIL elements.
rt::Array ARRAYCREATE2D(const rt::Value& rows, const rt::Value& columns);
// Evaluates the block with (element, index) over count elements from start
// (the rest of the array when count is NIL; nothing when it is 0); answers the array.
rt::Value AEVALRANGE(const rt::Value& array, const rt::Value& block, const rt::Value& start = {},
                     const rt::Value& count = {});
// For each row: the row block with the row and the extras, then (unless the
// cell block is empty) the cell block with each element of the row and the
// extras. With the compile flag TRUE both blocks are expression texts.
// Answers the number of rows.
int32_t AEVAL2D(const rt::Value& array, const rt::Value& row_block, const rt::Value& cell_block,
                const rt::Value& compile, rt::Args extras = {});
// Evaluates the block (an expression text with the compile flag TRUE) count
// times with the extras; answers the number of evaluations.
int32_t NEVAL(const rt::Value& count, const rt::Value& block, const rt::Value& compile, rt::Args extras = {});
// A code block from an expression text: "{|...| ...}" as written, any other
// text as the body of a block with the parameters x1 ... x9.
rt::Value CTOB(const rt::Value& text);
// The value of an expression text in which field reads by symbol,
// FIELDGET(#NAME), are rewritten as reads by name, FIELDGET("NAME").
rt::Value NEVALUATE(const rt::Value& text);
// Totals per key in parallel arrays. The arguments, by position: key array,
// key, value arrays and values 1 to 5 in pairs, the add-always flag, pairs 6
// and 7, the more-values flag. A row found by the key gets the values added
// (pairs 3 to 7 only between numbers, pairs 4 to 7 only with the more-values
// flag); a new key, or any key with the add-always flag, appends a row.
// Nothing happens when the first value is empty. Answers TRUE.
bool ARRAYADD(rt::Args args);
// Same number of rows, and the second elements equal row by row.
bool COMPARRAYS(const rt::Value& a, const rt::Value& b);
// Sets the variable to the default when it is empty or NIL; answers TRUE.
bool EMPTYDEFAULT(rt::Value& var, const rt::Value& dflt);
// The runtime's MEMOLINE.
std::string NMEMOLINE(const rt::Value& text, const rt::Value& width = {}, const rt::Value& line = {},
                      const rt::Value& tab = {}, const rt::Value& wrap = {});

// Writes the array text file, into the named file (created) or else at the
// position of the open file handle; answers NIL. Code blocks cannot be saved
// ("CANNOT SAVE A CODE BLOCK"); NIL, objects, symbols and code blocks are
// written as a placeholder that reads back as NIL in place.
rt::Value SAVEARRAY(const rt::Value& array, const rt::Value& file = {}, const rt::Value& handle = {});
// The array read back from the named file, or else from the open file handle
// at its position (just after the array's "A").
rt::Array RESTARRAY(const rt::Value& file = {}, const rt::Value& handle = {});

namespace util {
// The text of the array as SAVEARRAY writes it, and the array read from
// such a text (after the outer "A").
std::string array_text(const rt::Array& a);
rt::Array array_from_text(std::string_view text_after_a);
}  // namespace util
