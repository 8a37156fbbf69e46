// TBFILESYSTEM: the file-maintenance runner. It runs one operation over a
// list of tables with a progress window while it holds the number table
// GLOBAL.DBF exclusively (so no other station works in the company):
//   "I" rebuild the index files        "R" repair (rewrite every table)
//   "V" check and upgrade structures   "D" create missing tables
//   "C" delete and rebuild index files "P" delete another company's indexes
//   "B" mark blank records deleted
// The list is a catalogue list {class name, principal prefix} (by default
// the whole catalogue of both editions, FILELIST) or any list the caller
// names. Each row names a table class; the runner creates an unopened
// instance of it to learn the file's folder and name.
#pragma once

#include <string>

#include "core/filesystem.names.h"
#include "platform/runtime/object.h"

namespace util {
class Progress;
}
namespace core {
using util::Progress;
}

class TBFILESYSTEM : public rt::Object {
    RT_CLASS(TBFILESYSTEM)
    RT_IVAR(AFILELIST, LREPFLAG, OSCROLLBARPROCESS)
    RT_METHOD(INIT, SHOW, RUN, FILELIST, FILELISTOFKESTRUNE, FILELISTOFBRASK, FILELISTOFACCOUNT, FILELISTOFWINSYSTEM)
    RT_METHOD(FILELISTOFUTILITY, FILELISTOFPA)
public:
    rt::Value AFILELIST;          // rows {class name, prefix}
    rt::Value LREPFLAG;           // repair instead of upgrade (the "R" run)
    rt::Value OSCROLLBARPROCESS;  // the progress window of the current run

    // INIT(list, argument): an array is used as it is; a symbol or text names
    // a list method sent with the argument; NIL is FILELIST(argument).
    rt::Value INIT(rt::Args a);
    // SHOW(op, all selected, offer selection, caption, check others, extra):
    // TRUE when a run took place.
    rt::Value SHOW(rt::Args a);
    // RUN(op, rows, caption, extra): runs the operation; TRUE.
    rt::Value RUN(rt::Args a);

    // The catalogue. Each appends its rows to the list given (a new one
    // when none) and answers that list.
    rt::Value FILELIST(const rt::Value& pcomp, const rt::Value& list);
    rt::Value FILELISTOFKESTRUNE(const rt::Value& pcomp, const rt::Value& list, const rt::Value& accounts,
                                 const rt::Value& extra, const rt::Value& mailing);
    rt::Value FILELISTOFBRASK(const rt::Value& pcomp, const rt::Value& list, const rt::Value& flag);
    rt::Value FILELISTOFACCOUNT(const rt::Value& pcomp, const rt::Value& list, const rt::Value& flag1,
                                const rt::Value& flag2);
    rt::Value FILELISTOFWINSYSTEM(const rt::Value& pcomp, const rt::Value& list);
    rt::Value FILELISTOFUTILITY(const rt::Value& pcomp, const rt::Value& list);
    rt::Value FILELISTOFPA(const rt::Value& list, const rt::Value& pcomp, const rt::Value& flag);

private:
    // The workers; each takes the rows to work on.
    void check_dbf(const rt::Array& rows, core::Progress& p);         // "V", "R"
    void create_dbf(const rt::Array& rows, core::Progress& p);        // "D"
    void create_ntx(const rt::Array& rows, core::Progress& p);        // "I", "C"
    void delete_company_cdx(const rt::Array& rows, const rt::Value& company, core::Progress& p);  // "P"
    void delete_blank_records(const rt::Array& rows, core::Progress& p);                         // "B"
};

// Closes the number table and opens it again exclusively and read-only:
// FALSE when that worked (nobody else uses the company; the table stays
// held). Otherwise it is opened again shared, the "Sharing By Others" box is
// shown when asked, and the answer is TRUE.
bool GLOBALISUSEDBYOTHERNODE(const rt::Value& show_message = {});

namespace core {

// The principal prefix of the catalogue: empty with one principal; else
// the code given (or the current principal's when none), empty for "1".
rt::Value principal_prefix(const rt::Value& code);

// Finishes the swaps of rebuilt tables in the folder that a killed repair or
// structure run left half done (a table without its file or its index): the
// rebuilt files take their places. Done by every run of the file
// maintenance and when a company is opened. The number finished.
int finish_cut_short_swaps(const std::string& folder);

// Puts a table rebuilt in a work file of its folder in the place of the
// table (Linux paths), its memo file with it: the table's compound index,
// which no longer fits, goes first; then the renames are made under the
// swap marker, so that a run killed between them leaves the marker for
// finish_swap_of (or the company's next opening), which makes the pair
// whole, never the new table with the old memo. A work table without a
// memo takes the old table's memo away. FALSE, with the reason, when the
// table kept its old file.
bool swap_in_rebuilt_table(const std::string& table, const std::string& work, std::string& why);
// Finishes a swap of this table that a killed run left half done: TRUE
// when there was one to finish.
bool finish_swap_of(const std::string& table);

}  // namespace core
