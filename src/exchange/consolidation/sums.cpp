/*
 * Rewrites the rows that branches sent for consolidation: accounts in ACSUM get their mapped
 * number, name and schedule, and taxes in TXSUM their mapped tax type. Both updates take the same
 * path: a SumsUnit supplies the undo log, the tables are opened, a walk stages the changes, and
 * these are written together and committed only if reading, locking and writing all went well. The
 * answer is an empty string on success, otherwise a sentence for the user. Given a caller's log
 * they join it and leave the commit to the caller.
 */
#include "exchange/consolidation/sums.h"

#include <string>
#include <utility>
#include <vector>

#include "core/walk.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"

using rt::Value;

namespace consolidation {

namespace {

namespace xcls = ::names::tables_exchange::cls;
using ac = names::ACSUM::Fld;
using tx = names::TXSUM::Fld;
using am = names::ACCMAST::Fld;
using tm = names::TAXMAST::Fld;
using sm = names::SCHMAST::Fld;

}  // namespace

// Inside another run nothing is locked or opened, and lock_ and own_ stay empty. Otherwise the log
// is opened only once the lock is held. The error count is noted at the start so that failed() can
// tell later errors from earlier ones.
SumsUnit::SumsUnit(core::UndoLog* within) : within_(within), errors_(rt::errors_handled()) {
    if (within_) return;
    lock_.emplace("Consolidation");
    if (lock_->held()) own_.emplace();
}

// Has to be asked before the log is used. The lock is tested first because own_ is empty when the
// lock was not obtained.
std::string SumsUnit::refusal() const {
    if (within_) return "";
    if (!lock_->held()) return lock_->refusal();
    if (!own_->ok()) return own_->why_not(true);
    return "";
}

// Compares counts: with 4 errors at the start and 5 now the unit has failed, unless excused_ is 1,
// which brings it back to 4.
bool SumsUnit::failed() const { return rt::errors_handled() - excused_ != errors_; }

void SumsUnit::done() {
    if (!within_) own_->commit();
}

// Gives null both when the open fails and when the table comes back not in use, so callers need a
// single test.
rt::Ref<DBFSERVER> sums_table(rt::Symbol cls, bool shared, const Value& order) {
    rt::Ref<DBFSERVER> t =
        tables::open_table(cls, {Value(), Value(shared), Value(false), Value(), order, Value(), Value(), Value(2)});
    return t && t->used() ? t : nullptr;
}

std::string UPDATEACSUM(core::UndoLog* within) try {
    const std::string undone = ": the consolidated accounts were not rewritten";
    SumsUnit unit(within);
    if (std::string why = unit.refusal(); !why.empty()) return why + undone;
    rt::Ref<DBFSERVER> sums = sums_table(xcls::ACSUM(), true);
    // Each table is opened only if the one before it was, so testing the last one covers all
    // three.
    rt::Ref<DBFSERVER> map = sums ? sums_table(xcls::ACCMAST(), true, names::ACCMAST::Tag::HA_BR()) : nullptr;
    rt::Ref<DBFSERVER> schedules = map ? sums_table(xcls::SCHMAST(), true, names::SCHMAST::Tag::HS_NE()) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map, &schedules};
    if (!schedules) return "The consolidation tables ACSUM, ACCMAST and SCHMAST cannot be opened";
    show_status("Update Data Please Wait..... ");
    core::UndoLog& log = unit.log();
    core::Walk walk(*sums);
    for (; walk.on(); walk.next()) {
        // The branch's own number is the key, so a second run after the map
        // changed rewrites the row again. A map row whose head-office number
        // is still empty leaves the branch's number and name.
        const std::string key =
            tables::field_text(*sums, ac::OLDACISNO()) + tables::field_text(*sums, ac::BRCODE());
        const bool mapped =
            map->seek(Value(key), false) && !rt::alltrim(tables::field_as_text(*map, am::ACNEWISNO())).empty();
        // A mapped row looks up its new schedule, an unmapped one the schedule it already has; the
        // latter can therefore still get its SCNAME refreshed.
        const Value schedule = mapped ? map->get(am::SCNEWISNO()) : sums->get(ac::SCISNO());
        const bool scheduled = schedules->seek(schedule, false);
        if (!mapped && !scheduled) continue;
        std::vector<std::pair<rt::Symbol, Value>> fields;
        if (mapped) {
            fields.emplace_back(ac::ACISNO(), map->get(am::ACNEWISNO()));
            fields.emplace_back(ac::ACNAME(),
                                Value(tables::field_as_text(*map, am::ACNEWNAME()).substr(0, 30)));
            fields.emplace_back(ac::SCISNO(), schedule);
        }
        if (scheduled) fields.emplace_back(ac::SCNAME(), schedules->get(sm::SCNAME()));
        // Nothing is written during the walk; the changes wait for write_staged, so a table that
        // can't be read to its end is left as it was.
        log.stage(*sums, fields);
    }
    const long locked_out = walk.failed() ? 0 : log.write_staged();
    show_status("");
    if (walk.failed()) return "ACSUM cannot be read to its end" + undone;
    if (locked_out) return std::to_string(locked_out) + " rows of ACSUM were held by another station" + undone;
    if (unit.failed()) return "A row of ACSUM could not be written (the disk may be full)" + undone;
    unit.done();
    return {};
} catch (const core::LogRefused&) {
    // Within another run's log the failure is that run's to answer.
    if (within) throw;
    // The sentence is written out in full because the locals of the try block, undone among them,
    // no longer exist in its handler.
    return "A write failed (the disk may be full): the consolidated accounts were not rewritten";
}

std::string UPDATETXSUM(core::UndoLog* within) try {
    const std::string undone = ": the consolidated taxes were not rewritten";
    SumsUnit unit(within);
    if (std::string why = unit.refusal(); !why.empty()) return why + undone;
    rt::Ref<DBFSERVER> sums = sums_table(xcls::TXSUM(), true);
    rt::Ref<DBFSERVER> map = sums ? sums_table(xcls::TAXMAST(), true, names::TAXMAST::Tag::TX_CD()) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map};
    if (!map) return "The consolidation tables TXSUM and TAXMAST cannot be opened";
    show_status("Update Data Please Wait..... ");
    core::UndoLog& log = unit.log();
    core::Walk walk(*sums);
    for (; walk.on(); walk.next()) {
        // The branch's own code is the key: a code already replaced is never
        // looked up again as if a branch had sent it.
        std::string own = tables::field_as_text(*sums, tx::OLDTAXTYPE());
        if (rt::alltrim(own).empty()) own = tables::field_as_text(*sums, tx::TAXTYPE());
        // The code is brought to exactly 7 characters so that the branch code starts at the
        // eighth: "AB" becomes "AB" and five blanks, then the branch.
        const bool found = map->seek(Value(rt::padr(own, 7) + tables::field_as_text(*sums, tx::BRCODE())), false);
        const std::string to = found ? tables::field_as_text(*map, tm::NEWTXCD()) : std::string();
        // No map row and a map row with a blank new code end alike: the tax type stays as it is.
        if (rt::alltrim(to).empty()) continue;
        log.stage(*sums, {{tx::TAXTYPE(), Value(to)}});
    }
    const long locked_out = walk.failed() ? 0 : log.write_staged();
    show_status("");
    if (walk.failed()) return "TXSUM cannot be read to its end" + undone;
    if (locked_out) return std::to_string(locked_out) + " rows of TXSUM were held by another station" + undone;
    if (unit.failed()) return "A row of TXSUM could not be written (the disk may be full)" + undone;
    unit.done();
    return {};
} catch (const core::LogRefused&) {
    if (within) throw;
    return "A write failed (the disk may be full): the consolidated taxes were not rewritten";
}

}  // namespace consolidation
