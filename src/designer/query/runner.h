// The run of a stored query without its window (QRY_PRINT, in the
// designer's windows, asks for each step): its head, the files it reads
// with their relations, its columns with their scripts compiled, its
// prompts, and a run that filters the main file by the values entered,
// walks it (within the index range a prompt on the main file's key gives)
// and answers one row per record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace designer {

// A name written by the query as the runner's variable; the runner refuses
// a name its variable note did not declare (an rt::Error of EG_NOVARMETHOD,
// its message shown already).
using QueryVariable = std::function<void(rt::Symbol name, const rt::Value& value)>;

// A stored query as its run reads it.
struct QueryDefinition {
    std::string code;     // as the main window hands it over
    std::string caption;  // QRYMAST's name, empty without a head row
    rt::Value notes;      // QRYNOTE, open on Qry_No
    // The names of the variable note, declared before anything is read.
    std::vector<std::string> variables;
    rt::Array files;    // {table, file name, parent table, relation text}, the main file first
    rt::Array columns;  // {caption, name, width, decimals, print, type, file, kind, script}
    // The prompts' 17 elements: row, column, caption, name, name symbol,
    // class, width, initial value, field spec, choices, lookup class,
    // extra text, lookup's return flag, lines, caption width, file, "R"
    // for a range.
    rt::Array prompts;
    std::string main_tag;  // the main file's index order
    double width = 0;      // the columns' widths together
    double right = 0;      // the prompts' right edge, at most 100
    double last_row = 1;   // the prompts' last row
};

// The head and the variable note of a query. An empty code reads nothing
// (FALSE).
bool read_query_head(QueryDefinition& d);
// The files, in level order, each opened on its index order with its
// table (and a parent outside the query's files) written as a variable;
// then the columns, their scripts compiled. An rt::Error when a file is no
// table of the program, a relation names no table, a column names no file
// of the query or a script does not compile (EG_NOVARMETHOD: told by the
// interpreter).
void read_query_files(QueryDefinition& d, const QueryVariable& put);
// The prompts, each prompt's value variables ("L" and, for a range, "G")
// written with its initial value.
void read_query_prompts(QueryDefinition& d, const QueryVariable& put);

// Whether a prompt's class takes no value (a button, a radio group, a box).
bool prompt_takes_no_value(const std::string& cls);
// The table of a file of the query, NIL for a name that is none.
rt::Value query_table(const rt::Array& files, const std::string& file);

// One run of the query over its prompts' values, asked for by the name of
// each prompt's control ("l" or "g" and the field).
struct QueryRequest {
    const QueryDefinition* query = nullptr;
    rt::Value owner;  // what the progress and wait windows are shown over
    std::function<rt::Value(rt::Symbol control)> value_of;
};
struct QueryRows {
    rt::Array rows;      // one per record, a value per column; empty unless whole
    std::string filter;  // the condition built from the prompts
    // How many records of the main file the filter was asked about (fewer
    // than the file's when a prompt on the main file's key bounds the walk).
    int64_t tested = 0;
    // FALSE when the run failed, was stopped or was cancelled: no rows then.
    bool whole = false;
};
// Runs the notes of the query inside its texts' scope: the caller declares
// OTBR, the runner the scripts reach.
QueryRows run_query(const QueryRequest& r);

// The query's click-event note run (its "B" note).
rt::Value run_click_note(const QueryDefinition& d);

// The query's files and its note table closed.
void close_query(const QueryDefinition& d);

}  // namespace designer
