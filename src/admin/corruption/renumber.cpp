/*
 * Gives old credit notes and returns to supplier new negative numbers below kBase, and carries
 * their lines and stock rows along. CHKCRDRDUP takes the maintenance lock, copies the old headers
 * into memory and runs one Renumbering pass per series letter. A pass gets its first number from
 * GETLASTNO and, note by note, lets LUPDOTHTBL rewrite the dependent rows before the header is
 * written. All these writes share one undo log, committed at the very end, so a failure on the way
 * renumbers nothing. GETLASTNO and LUPDOTHTBL can also be called by name, the latter then under a
 * lock and log of its own.
 */
#include "admin/corruption/renumber.h"

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/names.msg.h"
#include "admin/corruption/repairkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

namespace renumber_cpp {

// Serves as start and as marker: new numbers count down from -90001, and a note numbered -90000 or
// lower is taken as already renumbered.
constexpr int kBase = -90000;

using namespace repairkit;

// A header copied into memory. The numbers are changed from these copies, so no walk through the
// header table is under way while CHSEQNO is being rewritten.
struct Note {
    long rec;
    std::string series, ssr, customer, refno;
    int seqno;
    long day;
};

// The date limit: the day before 1 April of the year before the current
// financial year's start year.
long date_limit() {
    // Example: with a financial year starting on 1 April 2024 the year is 2024, and the limit is
    // the day before 1 April 2023, which is 31 March 2023. Notes of that day are still included.
    const Value start =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()) : Value();
    const int year = start.is_date() ? rt::day_to_ymd(start.date_value()).year : 0;
    return rt::ymd_to_day(year - 1, 4, 1) - 1;
}

// Holds references, so the tables and the log must outlive it. It neither commits nor rolls back:
// when pass answers false, error() has the text to show and the caller decides about the log.
class Renumbering {
public:
    Renumbering(core::TableOf<CRDRHDRSERVER>& hdr, core::TableOf<CRDRDTLSERVER>& dtl, core::TableOf<STOCK>& stock,
                core::UndoLog& log)
        : hdr_(hdr), dtl_(dtl), stock_(stock), log_(log) {}

    // One series' notes dated on or before the limit, each renumbered once.
    bool pass(const std::vector<Note>& notes, const std::string& series, long limit);
    const std::string& error() const { return error_; }

private:
    bool write(DBFSERVER& t, long rec, const Fields& fields, const char* what);
    // The note's lines and stock lines under the new number.
    bool follow(const Note& n, int new_no);
    void read_lines();

    core::TableOf<CRDRHDRSERVER>& hdr_;
    core::TableOf<CRDRDTLSERVER>& dtl_;
    core::TableOf<STOCK>& stock_;
    core::UndoLog& log_;
    // Shared by the passes of all series: the lines and stock rows are read once, not once per
    // note or per series.
    bool read_ = false;
    NoteLines known_;
    std::string error_;
};

// Put off until the first note really needs it, since reading means walking two whole tables.
void Renumbering::read_lines() {
    if (read_) return;
    read_ = true;
    known_.read(dtl_, stock_);
}

// A false from rewrite is reported as a row held by another station; other write failures are
// caught by the error count in CHKCRDRDUP.
bool Renumbering::write(DBFSERVER& t, long rec, const Fields& fields, const char* what) {
    if (rewrite(log_, t, rec, fields, "renumbering")) return true;
    error_ = std::string("A ") + what + " is in use on another computer: no note was renumbered.";
    return false;
}

// Hands over the sub-series, so LUPDOTHTBL looks up one exact key in each map instead of searching
// through the series.
bool Renumbering::follow(const Note& n, int new_no) {
    read_lines();
    if (LUPDOTHTBL(log_, n.series, n.seqno, new_no, n.customer, dtl_, stock_, &n.ssr, &known_)) return true;
    error_ = "A note line or stock line is in use on another computer: no note was renumbered.";
    return false;
}

// Stops at the first row that cannot be written. Notes done before it are already changed in the
// tables by then, and are undone through the log.
bool Renumbering::pass(const std::vector<Note>& all, const std::string& series, long limit) {
    std::vector<Note> notes;
    for (const Note& n : all)
        if (n.series == series) notes.push_back(n);
    // A series without old notes is a success; returning here also spares setting a filter.
    if (notes.empty()) return true;
    // The first new number from the pass's headers: those of the series
    // dated on or before the limit.
    const Value pass_filter(rt::make_block(
        [this, series, limit](rt::Args) {
            // Applies the same date and series conditions by which CHKCRDRDUP gathers the notes;
            // an empty date is excluded explicitly so that it cannot pass as an early one.
            const Value day = hdr_.get(names::CRDRHDRSERVER::Fld::CHDATE());
            return Value(day.is_date() && !day.is_empty() && day.date_value() <= limit &&
                         tables::field_text(hdr_, names::CRDRHDRSERVER::Fld::CHSERIES()) == series);
        },
        "CHDATE<=dLimit .and. CHSERIES==cSeries"));
    hdr_.SETFILTER(pass_filter, Value());
    int new_no = 0;
    try {
        new_no = GETLASTNO(kBase, hdr_);
    } catch (...) {
        // The filter's block points to this object, so it must not stay on the table after pass
        // has ended; it is cleared on the throwing path as well as on the normal one.
        hdr_.CLEARFILTER();
        throw;
    }
    hdr_.CLEARFILTER();
    // In date, sub-series and number order, each note once.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::make_tuple(a.day, a.ssr, a.seqno) < std::make_tuple(b.day, b.ssr, b.seqno);
    });
    for (const Note& n : notes) {
        // Keeps a renumbered note from being moved a second time, and uses up no number.
        // CHKCRDRDUP already turns such data away before a pass begins.
        if (n.seqno <= kBase) continue;
        // Numbers down to -99999 fit in six characters with the sign, which leaves 9999 of them
        // (-90001 to -99999) for each series.
        if (new_no < -99999) {
            error_ = "The series " + series + " has more old notes than its six-digit numbers can count below " +
                     std::to_string(kBase) + ": no note was renumbered.";
            return false;
        }
        // Dependent rows are found by the old number in the copy n, and a failure here leaves this
        // note's header unwritten.
        if (!follow(n, new_no)) return false;
        // Keeps the old number traceable. For series o, old number 123 and new number -90001 it is
        // o with 123, a blank, then o with -90001, each number in the form six() gives it.
        const std::string reference = n.series + six(n.seqno) + " " + n.series + six(new_no);
        if (!write(hdr_, n.rec,
                   {{names::CRDRHDRSERVER::Fld::CHREFNO(), Value(reference)},
                    {names::CRDRHDRSERVER::Fld::CHSEQNO(), Value(new_no)}},
                   "note"))
            return false;
        // Counted down only after the header is written, so the numbers given out have no gaps.
        --new_no;
        tables::let_window_events_run();
    }
    return true;
}

}  // namespace renumber_cpp

// Looks at the last record in order 1 that the table's filter lets through, so what counts as the
// last number depends on the filter set by the caller. The caller's order and record are put back.
int GETLASTNO(int base, core::TableOf<CRDRHDRSERVER>& headers) {
    const long kept_record = headers.recno();
    const Value kept_order = Value(headers.indexord());
    headers.lib_setorder(Value(1));
    headers.go_bottom();
    // With no record to stand on the value stays empty and counts as 0 below.
    const Value last = headers.eof() ? Value() : headers.get(names::CRDRHDRSERVER::Fld::CHSEQNO());
    headers.lib_setorder(kept_order);
    headers.go_to(kept_record);
    const int no = last.is_number() ? static_cast<int>(last.as_int()) : 0;
    // With base -90000: a last number of 250, or none at all, gives -90001; a last number of
    // -90005 gives -90006, so counting goes on below the numbers already given out.
    return no > base ? base - 1 : no - 1;
}

// Maps each note key to its record numbers, several when a note has several rows. Both maps are
// cleared first, so a second read does not double the entries. Order 0 walks the records in
// natural order, independent of any index.
void NoteLines::read(core::TableOf<CRDRDTLSERVER>& dtl, core::TableOf<STOCK>& stock_table) {
    using namespace renumber_cpp;
    lines.clear();
    stock.clear();
    const Value dtl_order = Value(dtl.indexord()), stock_order = Value(stock_table.indexord());
    dtl.lib_setorder(Value(0));
    // Customer and series come first in the key because LUPDOTHTBL searches by that prefix when it
    // has no sub-series. The remarks are kept beside the record number, as the rewrite puts the
    // old number in front of them.
    for (dtl.go_top(); !dtl.eof(); dtl.skip(1))
        lines[{tables::field_text(dtl, names::CRDRDTLSERVER::Fld::CDSTOCKIST()),
               tables::field_text(dtl, names::CRDRDTLSERVER::Fld::CDSERIES()),
               tables::field_text(dtl, names::CRDRDTLSERVER::Fld::CDSSR()),
               number(dtl, names::CRDRDTLSERVER::Fld::CDSEQNO())}]
            .emplace_back(dtl.recno(), tables::field_text(dtl, names::CRDRDTLSERVER::Fld::CDREMARKS()));
    stock_table.lib_setorder(Value(0));
    // The field names mislead here: STSR takes the place that LUPDOTHTBL fills with the series
    // letter, and STSERIES the place of the sub-series. The customer stands last, unlike in the
    // key of the note lines.
    for (stock_table.go_top(); !stock_table.eof(); stock_table.skip(1))
        stock[{tables::field_text(stock_table, names::STOCK::Fld::STSR()),
               tables::field_text(stock_table, names::STOCK::Fld::STSERIES()),
               number(stock_table, names::STOCK::Fld::STSEQNO()),
               tables::field_text(stock_table, names::STOCK::Fld::STSTOCKIST())}]
            .push_back(stock_table.recno());
    dtl.lib_setorder(dtl_order);
    stock_table.lib_setorder(stock_order);
}

// Moves the lines and stock rows of one note from old_no to new_no. On false some rows may already
// be rewritten; the caller owns the log and has to undo them. A null sub_series means every
// sub-series of the customer and series.
bool LUPDOTHTBL(core::UndoLog& log, const std::string& series, int old_no, int new_no, const std::string& customer,
                core::TableOf<CRDRDTLSERVER>& dtl, core::TableOf<STOCK>& stock, const std::string* sub_series,
                const NoteLines* known) {
    using namespace renumber_cpp;
    NoteLines read_here;
    // A caller with many notes passes its own NoteLines; without it both tables are walked for
    // this single note.
    if (!known) {
        read_here.read(dtl, stock);
        known = &read_here;
    }
    // Goes in front of the trimmed remarks: series o, old number 123 and remarks "damaged" become
    // o with 123, a blank and "damaged".
    const std::string old = series + six(old_no);
    // With the sub-series each is one key; without, the customer's lines of
    // the series and the stock lines of the letter are looked through.
    auto line_from = sub_series ? known->lines.find({customer, series, *sub_series, old_no})
                                : known->lines.lower_bound({customer, series, std::string(), INT_MIN});
    // Without a sub-series the walk starts at the lowest possible key, an empty sub-series with
    // INT_MIN, and ends when customer or series changes. The number follows the sub-series in the
    // key, so matches need not be neighbours: with keys ("", 5), ("", 9) and ("a", 5), old number
    // 5 hits the first and the third.
    for (auto it = line_from; it != known->lines.end(); ++it) {
        const auto& [key, rows] = *it;
        if (std::get<0>(key) != customer || std::get<1>(key) != series) break;
        if (std::get<3>(key) == old_no)
            for (const auto& [rec, remarks] : rows)
                if (!rewrite(log, dtl, rec,
                             {{names::CRDRDTLSERVER::Fld::CDSEQNO(), Value(new_no)},
                              {names::CRDRDTLSERVER::Fld::CDREMARKS(), Value(old + " " + rt::alltrim(remarks))}},
                             "renumbering"))
                    return false;
        // find gave the one exact key, so the following entries belong to other notes. If it found
        // none, the loop was not entered at all.
        if (sub_series) break;
    }
    auto stock_from = sub_series ? known->stock.find({series, *sub_series, old_no, customer})
                                 : known->stock.lower_bound({series, std::string(), INT_MIN, std::string()});
    // The customer is the last part of this key, so it cannot end the walk; the whole series is
    // looked through and each key is tested for number and customer.
    for (auto it = stock_from; it != known->stock.end(); ++it) {
        const auto& [key, rows] = *it;
        if (std::get<0>(key) != series) break;
        if (std::get<2>(key) == old_no && std::get<3>(key) == customer)
            for (long rec : rows)
                if (!rewrite(log, stock, rec, {{names::STOCK::Fld::STSEQNO(), Value(new_no)}}, "renumbering"))
                    return false;
        if (sub_series) break;
    }
    // Also the answer when nothing matched: a note without lines or stock rows is no failure.
    return true;
}

// Kind "C" means credit notes, any other value returns to supplier. False is answered for each
// refusal or failure, with nothing committed.
bool CHKCRDRDUP(const std::string& kind) try {
    using namespace renumber_cpp;
    auto& ui = util::ui();
    ui.info_box(GOMAINWINDOW, "!!! WARNING !!!", "Please take a proper backup before run this option");
    const bool notes = kind == "C";
    core::MaintenanceLock lock(notes ? "Renumber Credit Notes" : "Renumber Returns to Supplier");
    if (!lock.held_or_said()) return false;
    const long limit = date_limit();
    // Each character is a series of its own: o and m for credit notes, t for returns.
    const std::string letters = notes ? "om" : "t";
    // Either header table is worked through the same CRDRHDRSERVER field names from here on, so
    // the code below does not tell the kinds apart.
    Table hdr(notes ? names::tables_kn_stock::cls::CRDRHDR() : names::tables_kn_stock::cls::CR2HDR(),
              notes ? names::CRDRHDR::Tag::CH_NO() : names::CR2HDR::Tag::Ch2_no());
    if (!hdr.t) {
        ui.error_box(GOMAINWINDOW, "The note table could not be opened: no note was renumbered.");
        return false;
    }
    std::vector<Note> old;
    core::TableOf<CRDRHDRSERVER>& h = *hdr.t;
    h.lib_setorder(Value(0));
    for (h.go_top(); !h.eof(); h.skip(1)) {
        const Value date = h.get(names::CRDRHDRSERVER::Fld::CHDATE());
        const std::string series = tables::field_text(h, names::CRDRHDRSERVER::Fld::CHSERIES());
        // The length test is needed before find: an empty series would be found at position 0, and
        // "om" would match as a substring though it is no single series.
        if (!date.is_date() || date.is_empty() || date.date_value() > limit || series.size() != 1 ||
            letters.find(series) == std::string::npos)
            continue;
        old.push_back({h.recno(), series, tables::field_text(h, names::CRDRHDRSERVER::Fld::CHSSR()),
                       tables::field_text(h, names::CRDRHDRSERVER::Fld::CHSTOCKIST()),
                       tables::field_text(h, names::CRDRHDRSERVER::Fld::CHREFNO()),
                       number(h, names::CRDRHDRSERVER::Fld::CHSEQNO()), date.date_value()});
    }
    // One note at or below kBase shows that this kind has been renumbered before; the whole run is
    // refused before the log and the other tables are opened.
    if (std::any_of(old.begin(), old.end(), [](const Note& n) { return n.seqno <= kBase; })) {
        ui.info_box(GOMAINWINDOW, "Info", "Data is corrected ,Can't Continue");
        return false;
    }
    core::UndoLog log;
    Table dtl(notes ? names::tables_kn_stock::cls::CRDRDTL() : names::tables_kn_stock::cls::CR2DTL(),
              notes ? names::CRDRDTL::Tag::CD_NO() : names::CR2DTL::Tag::CD2_NO()),
        stock(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
    // The log is asked first, so its own refusal is what the user reads even if a table failed to
    // open as well.
    if (!log.ok() || !dtl.t || !stock.t) {
        ui.error_box(GOMAINWINDOW, !log.ok() ? log.refused("no note was renumbered")
                                             : "The note lines or the stock table could not be opened: no note was "
                                               "renumbered.");
        return false;
    }
    // Taken before the first write and compared after the last one, to catch writes that raised a
    // handled error without making a pass answer false.
    const unsigned long errors = rt::errors_handled();
    Renumbering r(h, *dtl.t, *stock.t, log);
    // Each letter counts separately, so series o and series m can both begin at -90001. A failure
    // in the second letter also gives back the first.
    for (char letter : letters)
        if (!r.pass(old, std::string(1, letter), limit)) {
            ui.error_box(GOMAINWINDOW, r.error());
            return false;  // the log puts back what was written
        }
    // A write that failed on the way gives the renumbering back.
    if (rt::errors_handled() != errors) {
        log.roll_back();
        ui.error_box(GOMAINWINDOW, "A row could not be written (the disk may be full): no note was renumbered.");
        return false;
    }
    log.commit();
    return true;
} catch (const core::LogRefused&) {
    // The locals of a function try block are destroyed before its handler runs, so lock, log and
    // tables are gone by now and the ui is fetched anew.
    util::ui().error_box(GOMAINWINDOW, core::refusal_text("no note was renumbered"));
    return false;
}

void register_renumber_functions() {
    rt::register_function("GETLASTNO", [](rt::Args a) {
        // The base is argument 1 and the header table argument 2. A missing table is raised as an
        // argument error, while a base that is no number falls back to kBase.
        DBFSERVER* headers = tables::table_of(a[2]);
        if (!headers) {
            rt::Error e = rt::Error::arg("GETLASTNO", {a[2]}, "Argument error: a note header table expected");
            throw e;
        }
        return Value(GETLASTNO(a[1].is_number() ? static_cast<int>(a[1].as_int()) : renumber_cpp::kBase, *headers));
    });
    // Arguments in order: series, old number, new number, customer, note lines, stock and an
    // optional sub-series. The tables are checked before the lock is asked for, so a wrong call
    // raises its error without taking it.
    rt::register_function("LUPDOTHTBL", [](rt::Args a) {
        DBFSERVER* lines = tables::table_of(a[4]);
        DBFSERVER* stock = tables::table_of(a[5]);
        if (!lines || !stock) {
            rt::Error e =
                rt::Error::arg("LUPDOTHTBL", {a[4], a[5]}, "Argument error: the note lines and the stock expected");
            throw e;
        }
        core::MaintenanceLock lock("Renumber Credit Notes");
        if (!lock.held_or_said()) return Value(false);
        // The lock stands outside this try, so it is still held while the handler shows its
        // message; the log inside is already gone.
        try {
            core::UndoLog log;
            if (!log.ok()) {
                util::ui().error_box(GOMAINWINDOW, log.refused("the note's lines were not renumbered"));
                return Value(false);
            }
            // Kept in a local so that the pointer passed below stays valid. An empty string asks
            // for exactly the empty sub-series; an argument that is no string asks for all of
            // them.
            const std::string ssr = rt::string_or_empty(a[6]);
            const unsigned long errors = rt::errors_handled();
            const bool done = LUPDOTHTBL(log, rt::string_or_empty(a[0]), static_cast<int>(a[1].as_int()),
                                         static_cast<int>(a[2].as_int()), rt::string_or_empty(a[3]), *lines, *stock,
                                         a[6].is_string() ? &ssr : nullptr);
            if (!done) {
                util::ui().error_box(GOMAINWINDOW,
                                     "A note line or stock line is in use on another computer: the note's "
                                     "lines were not renumbered.");
                return Value(false);  // the log puts back what was written
            }
            // The same error count test as in CHKCRDRDUP: rows may have failed to be written
            // although the call answered true.
            if (rt::errors_handled() != errors) {
                log.roll_back();
                util::ui().error_box(GOMAINWINDOW,
                                     "A row could not be written (the disk may be full): the note's lines "
                                     "were not renumbered.");
                return Value(false);
            }
            log.commit();
            return Value(true);
        } catch (const core::LogRefused&) {
            util::ui().error_box(GOMAINWINDOW, core::refusal_text("the note's lines were not renumbered"));
            return Value(false);
        }
    });
}

void add_renumber_commands(const rt::Class& main_window, const rt::Class& command_class) {
    // The closure keeps its own string copy of the kind, as it is called long after this loop has
    // ended.
    for (const auto& [name, kind] : {std::pair{names::admin_corruption::msg::CHECKDUPCRNOTE(), "C"},
                                     std::pair{names::admin_corruption::msg::CHECKDUPRETTOSUP(), "R"}})
        add_command(main_window, command_class, name, [kind = std::string(kind)](rt::Object&, rt::Args) {
            // The result is dropped and the command answers TRUE even after a refusal, which
            // CHKCRDRDUP has by then reported to the user itself.
            CHKCRDRDUP(kind);
            return Value(true);
        });
}

}  // namespace corruption
