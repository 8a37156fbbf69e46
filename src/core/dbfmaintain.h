// The maintenance operations of the data-server base that only the core
// itself calls in C++: attaching fields and indexes on opening, deleting and
// building indexes, copying and repairing a table, searching by condition,
// and the index lists of the pick dialogs. They act on a DBFSERVER given by
// reference and are registered as DBFSERVER's methods under their message
// names (dbfserver.cpp), so that stored texts and other classes reach them
// by name as before; keeping them out of dbfserver.h spares the table
// classes a recompile when one of them changes.
//
// Core-internal: no library above the core includes this header.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/value.h"
#include "util/ui.h"

class DBFSERVER;
namespace dbf {
class WorkArea;
}

namespace core {

using util::Progress;

// ---- Opening: fields and indexes.
// Binds the declared field specs and aliases to the open file's columns.
// `opened` says the file has just been opened and holds no bound field yet:
// the columns found for the class's rows over a file of the same columns are
// then taken from the last such open.
bool APPLYFIELDS(DBFSERVER& s, bool opened = false);
// Attaches the table's index files (the compound index, or each NTX file)
// that exist and chooses the first order: TRUE when one was attached.
// `opened` as for APPLYFIELDS: a compound index the file's opening attached
// is known to exist.
bool APPLYINDEXES(DBFSERVER& s, bool opened = false);
// The library's SETINDEX of the file with the principal prefix.
rt::Value SETINDEX(DBFSERVER& s, const rt::Value& file);
// The table's driver is DBFNTX (one index file per order).
bool driver_is_ntx(const DBFSERVER& s);

// ---- Indexes.
// Deletes the index files of the table under the prefix: TRUE when none is left.
bool DELETEINDEXES(DBFSERVER& s, const rt::Value& prefix);
// Rebuilds every declared order of the table under the prefix, opened
// exclusively; the progress window (or none) shows each order.
bool create_all_index(DBFSERVER& s, const std::string& prefix, long step, long steps, Progress* progress);
// The library's CREATEINDEX with the principal prefix on the file.
rt::Value CREATEINDEX(DBFSERVER& s, rt::Args a);
// {tag name, key text} rows of one index file (the compound index when
// NIL); with captions, the field names in keys read as their captions.
rt::Array INDEXLISTARRAY(DBFSERVER& s, const rt::Value& index_file, const rt::Value& captions);
// The declared tag names, in order.
rt::Array LISTALLINDEX(DBFSERVER& s);

// ---- Copying, repair, search.
// The library's COPYDB; the work areas it leaves open are closed.
rt::Value COPYDB(DBFSERVER& s, rt::Args a);
// (prefix, step, steps, progress window): copies the records into a fresh
// file of the declared structure, keeping the old file as .IMP.
rt::Value REPAIRDBF(DBFSERVER& s, rt::Args a);
// ---- Putting a rebuilt table in its old file's place.
// The files of the swap: the table's file becomes `old` and the work file
// takes its name; with a work index, that takes the table index's name.
// With memos (with_memos), the table's memo goes aside as `old_memo` and the
// work file's memo takes the table memo's name.
struct TableSwap {
    std::string table, old, work, index, work_index, memo, old_memo, work_memo;
};
// The swap with the memo files of its table, old and work files named: the
// old memo lies beside `old` as its own memo, or, where that is the table
// memo's or the work memo's own name (an old file of another extension,
// "X.IMP"), with the extension .IMM. The work file's memo must be another file than the
// table's (a work file of the table's stem has the same memo name).
TableSwap with_memos(TableSwap swap);
enum class SwapResult {
    Done,        // the work files are in place
    NoMarker,    // the marker could not be written: nothing renamed
    NotRenamed,  // the work file could not take the table's name
};
// Does the renames under a marker beside the table (the table's name with
// .SWP), written and flushed before the first rename, held by this process
// and removed after the last; a run killed between them leaves the marker
// for finish_cut_short_swap. The work files must be complete.
SwapResult swap_in(const TableSwap& swap);
// The marker of the swaps of a table file.
std::string swap_marker_of(const std::string& table);
// Finishes the renames of the marker (a Linux path) when the run that wrote
// it is dead: TRUE when it did (also when the marker was cut short before
// any rename: it is only removed).
bool finish_cut_short_swap(const std::string& marker);

// Goes to the first record meeting the FOR condition while the WHILE
// condition holds (blocks or texts), within scope records when a number.
bool TBLOCATE(DBFSERVER& s, const rt::Value& for_cond, const rt::Value& while_cond, const rt::Value& scope);
// The library's FIELDINFO; NIL when the table is closed.
rt::Value FIELDINFO(DBFSERVER& s, rt::Args a);

// ---- Shared with dbfserver.cpp.
// What the operations above read of the server beyond its public interface.
struct DbfServerAccess {
    static const rt::Value& driver(const DBFSERVER& s);
    static const rt::Value& order(const DBFSERVER& s);
    // The library method of DBSERVER by name (DBFSERVER::library).
    static rt::Value library(DBFSERVER& s, rt::Symbol method, rt::Args a = {});
};

// A progress window given as an object (UPDATEVALUE, ISOK).
class ValueProgress : public Progress {
public:
    explicit ValueProgress(rt::Value win) : win_(std::move(win)) {}
    void update(long done, long total, const std::string& text, bool no_bar) override;
    bool ok() override;
    rt::Value window() override;

private:
    rt::Value win_;
};

// Opens a table in a new work area of this thread under a free alias made
// from the name; null when it cannot be opened (the callers say what failed).
std::shared_ptr<dbf::WorkArea> open_scratch_area(const std::string& file, bool shared, const std::string& alias);
bool close_scratch_area(const std::shared_ptr<dbf::WorkArea>& a);

}  // namespace core
