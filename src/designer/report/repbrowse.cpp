/*
 * Runs a stored report definition by collecting its rows as text cells in memory and delivering
 * them at the end, either to a grid window or as printed lines. A definition is read first, then
 * given its variable values, then run to a target. The run rebuilds the column lists, executes the
 * definition's scripts and loops, and hands over to PRINTOFF. The detail rows, the printed columns
 * and the collected rows are shared by position, so they must be built in the same order. Success
 * is known only through delivered_, which the delivery steps set.
 */
#include "designer/report/repbrowse.h"

#include <cstdio>

#include "core/printcodes.names.h"
#include "designer/names.var.h"
#include "designer/report/names.cls.h"
#include "designer/report/repbrowse.names.h"
#include "designer/report/runcore.h"
#include "designer/report/tables.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/paths.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/transform.h"
#include "reports/names.var.h"
#include "reports/tbreport.names.h"
#include "tables/kit/values.h"
#include "util/windowhooks.h"
#include "util/words.h"

using rt::Value;
namespace rc = designer::runcore;
using designer::MYCOMPILER;

namespace repbrowse_cpp {

// The window's printed columns: the positions (from 1) of the detail rows
// whose print block let them through at the start of the run.
std::vector<size_t> printed_columns(const rt::Array& astru, const rt::Array& dtl) {
    // Walks both lists once, moving on in astru only when the names match, which relies on astru
    // having been built in the order of the detail rows. With details A, B, C and B not printed,
    // astru holds A and C and the answer is 1, 3.
    std::vector<size_t> out;
    size_t i = 0, next = 1;
    for (const Value& d : dtl) {
        ++i;
        if (next > astru.size()) break;
        const rt::Array s = astru.get(next).array_value();
        if (rt::string_or_name(s.get(1)) == rt::string_or_empty(d.array_value().get(9))) {
            out.push_back(i);
            ++next;
        }
    }
    return out;
}

// One hook for the whole program; until it is set, showing a grid does nothing and answers NIL.
designer::BrowseGridWindow browse_grid_window = nullptr;

}  // namespace repbrowse_cpp

namespace designer {

void set_browse_grid_window(BrowseGridWindow show) { repbrowse_cpp::browse_grid_window = show; }

Value show_browse_grid(const BrowseGrid& g) {
    return repbrowse_cpp::browse_grid_window ? repbrowse_cpp::browse_grid_window(g) : Value();
}

}  // namespace designer

Value REP_BROWSEREPORT::NOIVARGET(rt::Symbol name) { return rc::get_variable(*this, name); }
Value REP_BROWSEREPORT::NOIVARPUT(rt::Symbol name, const Value& v) { return rc::put_variable(*this, name, v); }

// Turns a value into its cell text by type. Dates and logicals ignore the width, and numbers use
// width and decimals. Other values are padded, with a negative width taken as 0, since the
// conversion to an unsigned size would otherwise make it enormous.
std::string REP_BROWSEREPORT::cell(const Value& v, int width, int decimals) {
    if (v.is_date()) return DTOC2(v);
    if (v.is_number()) return rt::str(v, width, decimals);
    if (v.is_logical()) return rt::transform(v, "@L");
    return rt::padr(rt::string_or_text(v), static_cast<size_t>(width < 0 ? 0 : width));
}

// Prints the heading once per report; the flag is cleared only after PRINTHEADING returns, so it
// is still set while the heading is being printed.
void REP_BROWSEREPORT::first_pass() {
    if (!FIRSTTIME) return;
    PRINTHEADING({});
    FIRSTTIME = false;
}

bool REP_BROWSEREPORT::LOOPNESTING(const Value& level, const Value& levels) {
    return rc::loop_nesting(*this, level, levels, true);
}

// Adds one row to COLARRAY instead of printing it. A column that does not print in this row still
// gets an empty cell, so that cell positions keep matching DTLARRAY, which SHOWBROWSER depends on.
// The column's value is worked out even when it is not printed.
bool REP_BROWSEREPORT::PRINTCOLUMNS() {
    if (DTLARRAY.empty()) return true;
    rt::Array row;
    for (const Value& e : DTLARRAY) {
        const rt::Array d = e.array_value();
        const bool print = rc::prints(d.get(7));
        const Value v = rc::column_value(d, this);
        row.add(Value(print ? cell(v, rc::whole(d.get(3)), rc::whole(d.get(4))) : std::string()));
    }
    COLARRAY.add(Value(row));
    ++ROWCOUNT;
    return true;
}

// ---- Reading the definition -------------------------------------------------------

bool REP_BROWSEREPORT::read_definition(const std::string& report, const std::string& client) {
    // The names declared here are visible to the definition's compiled blocks while this method
    // runs and disappear when it returns, so run_definition has to declare them again.
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR(), Value(this));
    frame.declare(::names::REP_BROWSEREPORT::Var::OFONT(), FONT);
    frame.declare(names::designer::var::GLCONST(), GOGLOBALCONST);
    if (definition_read_) {
        // Another definition read into the same report starts afresh.
        for (const Value& t : OMASTTBL)
            if (DBFSERVER* s = rc::table(t)) s->CLOSE();
        if (DBFSERVER* n = rc::table(NOTETBL)) n->CLOSE();
        OMASTTBL = rt::Array();
        LOOPARRAY = rt::Array();
        IVARARRAY = rt::Array();
    }
    LDECLARINGLOCALS = true;
    MREPCODE = report;
    MREPCLCODE = client;
    definition_read_ = true;
    // Set to true only at the end of the guarded reading below. A definition that breaks off
    // therefore counts as read but not whole, and run_to refuses it.
    definition_whole_ = false;
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    const std::string k = rc::key(MREPCLCODE, MREPCODE);
    rt::Ref<DBFSERVER> mast = rc::open_table(names::designer_report::cls::REPMAST(), names::REPMAST::Tag::REP_CD());
    REPONAME.clear();
    if (mast && mast->used() && mast->seek(Value(k), false))
        REPONAME = rt::alltrim(tables::field_text(*mast, names::REPMAST::Fld::REPNAME()));
    LPRINTLINE = false;
    // Unlike the head and file tables, the note table stays open after reading, because the run
    // fetches its scripts from it; it is closed by DESTROY or by the next reading.
    NOTETBL = Value(rc::open_table(names::designer_report::cls::REPNOTE(), names::REPNOTE::Tag::Rep_No()));
    rt::Ref<DBFSERVER> files = rc::open_table(names::designer_report::cls::REPFILES(), names::REPFILES::Tag::REP_CD());
    if (files && files->used()) files->seek(Value(k), true);
    rc::declare_variables(*this, MREPCLCODE);
    // A break raised by a faulty block ends only this function, so the closing of tables below
    // still happens.
    rt::recover([&] {
        if (files && files->used()) rc::build_files(*this, MREPCLCODE, *files);
        // Every column's blocks are compiled once here, so that a faulty
        // one fails before the run (or the parameter window) begins.
        rt::Ref<DBFSERVER> cols = rc::open_table(names::designer_report::cls::REPDTL(), names::REPDTL::Tag::REP_CD());
        DTLARRAY = rt::Array();
        if (cols && cols->used()) {
            cols->seek(Value(k), false);
            // The rows of one definition lie together in the tag's order, so the loop ends at the
            // first row with another key, or when the report is told to stop.
            while (rc::same_definition<REPDTL>(*cols, MREPCODE, MREPCLCODE) && CONTINUED) {
                DTLARRAY.add(Value(rc::detail_row(*this, MREPCLCODE, *cols)));
                cols->skip(1);
            }
            cols->CLOSE();
        }
        definition_whole_ = true;
        return Value();
    });
    // The definition's tables are closed whether or not the reading ended early.
    if (mast) mast->CLOSE();
    if (files) files->CLOSE();
    return definition_whole_;
}

bool REP_BROWSEREPORT::take(const designer::RepBrowseRequest& q) {
    // Every name is looked at before any value is given.
    for (const auto& [name, value] : q.values)
        if (!rc::fillable_name(*this, name)) {
            auto texts = designer::definition_scope("report", q.report, q.client);
            rc::refuse_name(name);
            return false;
        }
    // Values are filled in after this step because reading another definition empties the variable
    // list; the same definition is not read twice.
    if (!definition_read_ || q.report != MREPCODE || q.client != MREPCLCODE) read_definition(q.report, q.client);
    for (const auto& [name, value] : q.values) rc::fill_named(*this, name, value);
    return true;
}

// Needs a definition that was read whole. Answers false when the output cannot be started or the
// run delivers nothing.
bool REP_BROWSEREPORT::run_to(int target, const std::string& file) {
    if (!definition_read_ || !definition_whole_) return false;
    if (!PRINTON({Value(target), Value(file)})) return false;
    return run_definition();
}

// ---- One run ------------------------------------------------------------------------

Value REP_BROWSEREPORT::RUN() {
    // The message answers true whatever the outcome; a caller that needs the outcome uses run_to.
    run_definition();
    return Value(true);
}

bool REP_BROWSEREPORT::run_definition() {
    // Cleared first so that an earlier run's success is not taken for this one's.
    delivered_ = false;
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR(), Value(this));
    frame.declare(::names::REP_BROWSEREPORT::Var::OFONT(), FONT);
    frame.declare(names::designer::var::GLCONST(), GOGLOBALCONST);
    bool failed = false, stopped = false;
    {
        // The wait window's Quit reaches the notes' statements too.
        designer::RunWatch watch([this] { return CONTINUED; }, OOWNER, false);
        rt::RecoveryScope recovery;
        try {
            rt::Ref<DBFSERVER> cols =
                rc::open_table(names::designer_report::cls::REPDTL(), names::REPDTL::Tag::REP_CD());
            // The columns are read afresh for each run and replace those from read_definition.
            DTLARRAY = rt::Array();
            if (cols && cols->used()) {
                cols->seek(Value(rc::key(MREPCLCODE, MREPCODE)), false);
                while (rc::same_definition<REPDTL>(*cols, MREPCODE, MREPCLCODE) && CONTINUED) {
                    DTLARRAY.add(Value(rc::detail_row(*this, MREPCLCODE, *cols)));
                    cols->skip(1);
                }
                cols->CLOSE();
            }
            ACOL = rt::Array();
            ASTRU = rt::Array();
            std::string t1, t2;
            for (const Value& e : DTLARRAY) {
                const rt::Array d = e.array_value();
                // The print block is asked here once for the heading and the column lists;
                // PRINTCOLUMNS asks it again for each row, which can blank a cell but not remove
                // the column.
                if (!rc::prints(d.get(7))) continue;
                const std::string caption = rt::string_or_empty(d.get(1));
                const int w = rc::whole(d.get(3));
                // At least 1, because the split below takes width - 1 characters.
                const size_t width = static_cast<size_t>(w < 1 ? 1 : w);
                // A caption that is too long goes over two heading lines, unless only blanks stick
                // out. "Quantity" in width 5 gives "Quan-" above "tity", each padded to 6 so that
                // one blank parts the columns.
                const bool split = caption.size() > width && !rt::alltrim(caption.substr(width)).empty();
                t1 += rt::padr(split ? caption.substr(0, width - 1) + "-" : caption, width + 1);
                t2 += rt::padr(split ? caption.substr(width - 1) : std::string(), width + 1);
                ASTRU.add(Value(rt::Array{d.get(9), d.get(10), d.get(3), d.get(4)}));
                ACOL.add(Value(rt::Array{Value(rt::alltrim(caption)), Value(rt::Symbol(rt::string_or_empty(d.get(9)))),
                                         d.get(3)}));
            }
            // Each column counts its width plus one, so widths 9 and 10 give 21. It is measured
            // before the font codes are added, which take no room on the page.
            PAGEWIDTH = static_cast<int32_t>(t1.size());
            MYCOMP.clear();
            MYCOMPOFF.clear();
            // Lines wider than 79 characters are wrapped in the font's compress codes; for
            // narrower ones both texts stay empty and add nothing.
            if (PAGEWIDTH > 79 && FONT.is_object()) {
                MYCOMP = rt::string_or_empty(rt::access(FONT, names::core::FONTCONSTCLASS::Msg::COMPRESS()));
                MYCOMPOFF = rt::string_or_empty(rt::access(FONT, names::core::FONTCONSTCLASS::Msg::COMP_OFF()));
            }
            const std::string rule = UNDERLINE({Value(PAGEWIDTH)});
            rt::Array head{Value(rule), Value(MYCOMP + t1 + MYCOMPOFF)};
            if (!rt::alltrim(t2).empty()) head.add(Value(MYCOMP + t2 + MYCOMPOFF));
            head.add(Value(rule));
            HEADLINE = Value(head);
            COLARRAY = rt::Array();
            ROWCOUNT = 1;
            // The "P" script runs before the loops and can set the variables they use; the "E"
            // script runs after the last row. COLARRAY has to be emptied before this point, or
            // rows of an earlier run would be delivered again.
            MYCOMPILER::make(rc::note(*this, MREPCLCODE, "P", 0))->RUN();
            LOOPNESTING(Value(1), Value(static_cast<int64_t>(LOOPARRAY.size())));
            MYCOMPILER::make(rc::note(*this, MREPCLCODE, "E", 0))->RUN();
        } catch (const rt::Break& b) {
            // An undeclared name (said already) ends the collection and the
            // rows so far are delivered, as they are for a stopped run; a
            // script that failed delivers nothing.
            failed = !rc::is_abandon(b) && !watch.stopped();
        }
        // Must be read inside this block, as the watch ends with it.
        stopped = watch.stopped();
    }
    if (stopped) designer::tell_stopped();
    if (failed) {
        // Both are taken before STOPREPORT, so the test and the name do not depend on what it
        // resets. Only a temporary spool is deleted; an output file the user asked for is left in
        // place.
        const bool spool = !ONFILE();
        const std::string file = OUTPUTFILE;
        STOPREPORT({});
        if (spool && !file.empty()) std::remove(os::resolve(file).c_str());
        COLARRAY = rt::Array();
        REINIT();
        // Brings the parameter window back, if there is one, after the failed run's rows have been
        // dropped.
        if (Value w = PARAMWINDOW(); w.is_object()) rt::try_send(w, gui::msg::SHOW());
        return false;
    }
    PRINTOFF({Value(), Value(true)});
    return delivered_;
}

// Delivers the collected rows. For the screen they go to the grid; otherwise each row is written
// as one line, with QOUT starting it and QQOUT continuing it, and the base class finishes the
// output.
Value REP_BROWSEREPORT::PRINTOFF(rt::Args a) {
    if (ONSCREEN()) {
        // The screen's rows go to the grid: the text spool begun for them is dropped.
        const std::string file = OUTPUTFILE;
        STOPREPORT({});
        if (!file.empty()) std::remove(os::resolve(file).c_str());
        delivered_ = true;
        return SHOWBROWSER();
    }
    for (const Value& r : COLARRAY) {
        QOUT({Value(MYCOMP)});
        for (const Value& c : r.array_value()) QQOUT({c});
        QQOUT({Value(MYCOMPOFF)});
    }
    return Value(TBREPORT::PRINTOFF(a));
}

bool REP_BROWSEREPORT::PRINTSTART(rt::Args a) {
    // Reached only when the whole output is in its file.
    delivered_ = true;
    return TBREPORT::PRINTSTART(a);
}

// ---- The result window --------------------------------------------------------------

Value REP_BROWSEREPORT::SHOWBROWSER() {
    // The server's rows hold the printed columns' cells only, so that each
    // grid column shows its own column's cells.
    const std::vector<size_t> printed = repbrowse_cpp::printed_columns(ASTRU, DTLARRAY);
    rt::Array rows;
    for (const Value& r : COLARRAY) {
        rt::Array row;
        // Picks cells by their position among all detail rows, leaving out the columns that were
        // not printed.
        for (size_t i : printed) row.add(r.array_value().get(i));
        rows.add(Value(row));
    }
    OARRSERVER = util::array_server(ASTRU, rows);
    // The rows in the order of the first column, when its name (from the
    // definition) is a name: any other text is data, never a key to compile.
    const std::string first =
        ASTRU.empty() ? std::string() : rt::alltrim(rt::string_or_name(ASTRU.get(1).array_value().get(1)));
    if (rt::is_plain_name(first)) {
        // The order is created, then selected, and only then is the server moved to the top, so
        // the grid opens on the first row of that order.
        Value order = rt::send(OARRSERVER, dbf::msg::CREATEORDER(), {Value(first)});
        rt::send(OARRSERVER, dbf::msg::SETORDER(), {order});
        rt::send(OARRSERVER, dbf::msg::GOTOP());
    }
    // The window's callbacks hold this counted reference, which keeps the report alive after this
    // method has returned and the grid is still open.
    rt::Ref<REP_BROWSEREPORT> self(this);
    OPARAMWINDOW = designer::show_browse_grid({.owner = OOWNER,
                                               .caption = REPONAME,
                                               .server = OARRSERVER,
                                               .columns = ACOL,
                                               .exit =
                                                   [self] {
                                                       // Leaving the window frees the collected rows and
                                                       // the report's own hold on the window.
                                                       self->COLARRAY = rt::Array();
                                                       self->OPARAMWINDOW = Value();
                                                   },
                                               .destroyed = [self](const Value& w) { self->DESTROY({w}); }});
    return Value(true);
}

// Closes the loop tables and the note table, which stay open between runs, before the base class
// takes down the rest.
Value REP_BROWSEREPORT::DESTROY(rt::Args a) {
    for (const Value& t : OMASTTBL)
        if (DBFSERVER* s = rc::table(t)) s->CLOSE();
    if (DBFSERVER* n = rc::table(NOTETBL)) n->CLOSE();
    return TBREPORT::DESTROY(a);
}

const rt::Class& REP_BROWSEREPORT::static_class() {
    // Built at the first call and shared afterwards; the parent class is fetched through its own
    // static_class, so it exists before this one.
    static const rt::Class& c =
        rt::ClassDef<REP_BROWSEREPORT>("REP_BROWSEREPORT", TBFMTREPORT::static_class()).creatable().declared().build();
    return c;
}
