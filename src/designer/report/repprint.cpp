/*
 * Reads a report definition from its tables, fills its variables from a request and prints it,
 * leaving page output to the report engine it derives from. Control runs in a fixed order: take
 * loads the definition, DEFINECOLUMNS fills DTLARRAY, and START runs the scripts and walks
 * LOOPARRAY, with PRINTCOLUMNS printing one row per innermost record that passes. CONTINUED is the
 * shared stop signal, which both the column reading and the loops check. MREPCODE and MREPCLCODE
 * select the definition in the table lookups, so they are set before anything else is read. The
 * note table and the tables in OMASTTBL stay open between these steps until DESTROY closes them.
 */
#include "designer/report/repprint.h"

#include <cmath>
#include <cstdio>

#include "core/dbfserver.h"
#include "core/names.var.h"
#include "designer/lists.h"
#include "designer/names.msg.h"
#include "designer/names.var.h"
#include "designer/report/names.cls.h"
#include "designer/report/names.var.h"
#include "designer/report/repprint.names.h"
#include "designer/report/runcore.h"
#include "designer/report/runwatch.h"
#include "designer/report/script.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "platform/gui/app.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace repprint_cpp {

using designer::definition_scope;
using designer::MYCOMPILER;

using designer::runcore::compiler;
using designer::runcore::evaluate;
using designer::runcore::key;
using designer::runcore::number;
using designer::runcore::on;
using designer::runcore::open_table;
using designer::runcore::same_definition;
using designer::runcore::table;

// The variables every run of a report declares before it starts.
void declare_run_variables(rt::dyn::PrivateFrame& frame) {
    // The names are declared without values, in the caller's frame, so they last as long as that
    // frame and not just for this call.
    for (const rt::Symbol& n : {names::reports::var::OTBR(),
                                names::core::var::MSTATION(),
                                names::core::var::MNAME(),
                                names::core::var::MADDRESS(),
                                names::core::var::MADDRESS1(),
                                names::core::var::MADDRESS2(),
                                names::core::var::MPHONE1(),
                                names::core::var::MPHONE2(),
                                names::core::var::MTELEX(),
                                names::core::var::MFAX(),
                                names::core::var::MSIGNAUTH(),
                                names::core::var::MRSTNO(),
                                names::core::var::MCSTNO(),
                                names::core::var::MLICNO(),
                                names::core::var::MRESPHONE(),
                                names::core::var::MPIN(),
                                ::names::TBWINFMTREPORT::Var::COPIES(),
                                ::names::TBWINFMTREPORT::Var::OFONT(),
                                names::reports::var::GCONST(),
                                names::reports::var::CCOMPANY(),
                                names::designer::var::GLCONST(),
                                names::reports::var::SCONST(),
                                names::designer_report::var::UCONST(),
                                names::designer_report::var::CPCOMPANY(),
                                names::designer_report::var::CCONST(),
                                names::reports::var::_LEFT(),
                                names::reports::var::_RIGHT(),
                                names::reports::var::_CENTER(),
                                names::TBWINFMTREPORT::Msg::_FONTCONTINUE(),
                                names::reports::value::_COMPRESS(),
                                names::reports::value::_COMP_UL(),
                                names::reports::value::_ELITE(),
                                names::reports::value::_ELITE_UL(),
                                names::reports::value::_ELITE_COMP(),
                                names::reports::value::_ELITE_COMP_UL(),
                                names::reports::value::_EMPH(),
                                names::reports::value::_EMPH_DS(),
                                names::reports::value::_EXP(),
                                names::reports::value::_EXP_COMP(),
                                names::reports::value::_EXP_COMP_UL(),
                                names::reports::value::_EXP_UL(),
                                names::reports::value::_EXPLARGE(),
                                names::reports::value::_EXPLARGE_UL(),
                                names::reports::value::_NORMAL(),
                                names::reports::value::_NORMAL_UL(),
                                names::reports::value::_DS(),
                                names::reports::value::_UL(),
                                names::reports::value::_EMPH_UL(),
                                names::reports::value::_EMPH_DS_UL(),
                                names::reports::var::_TLCBAR(),
                                names::reports::var::_HZBAR(),
                                names::reports::var::_TBAR(),
                                names::reports::var::_TRCBAR(),
                                names::reports::var::_BAR(),
                                names::reports::var::_LMCONNECT(),
                                names::reports::var::_PLUSBAR(),
                                names::reports::var::_RMCONNECT(),
                                names::reports::var::_BLCBAR(),
                                names::reports::var::_INVTBAR(),
                                names::reports::var::_BRCBAR()})
        frame.declare(n);
}

void declare_cargo(rt::dyn::PrivateFrame& frame, int n) {
    // Numbering starts at 1, so n = 10 declares CARGO1 to CARGO10; n = 0 declares nothing.
    for (int i = 1; i <= n; ++i) frame.declare(rt::Symbol("CARGO" + std::to_string(i)));
}

// Fractions are cut toward zero (2.9 gives 2) and anything that is not a number gives 0, which
// LOOPNESTING then rejects as a level.
int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }

}  // namespace repprint_cpp

using namespace repprint_cpp;
using designer::MYCOMPILER;

// START compares the value of a caught break with this symbol to tell an abandoned step from an
// error.
rt::Symbol REP_REPORT::abandon_symbol() { return designer::runcore::abandon_symbol(); }

// ---- Variables -------------------------------------------------------------------

size_t REP_REPORT::find_variable(rt::Symbol name) const { return designer::runcore::find_variable(*this, name); }

Value REP_REPORT::NOIVARGET(rt::Symbol name) { return designer::runcore::get_variable(*this, name); }

Value REP_REPORT::NOIVARPUT(rt::Symbol name, const Value& v) { return designer::runcore::put_variable(*this, name, v); }

bool REP_REPORT::set_variable(rt::Symbol name, const Value& v) {
    return designer::runcore::fill_named(*this, name.name(), v);
}

Value REP_REPORT::ASPTR(const Value& name) {
    // Variables are held under upper-case names, so "nCount" is looked up as NCOUNT. A value that
    // is no string is looked up as an empty name.
    size_t i = find_variable(rt::Symbol(rt::upper(rt::string_or_empty(name))));
    if (!i) return Value::pointer(nullptr);
    // The pointer refers to the value slot of the variable's {name, value} row and not to a copy,
    // so it must not be used after that row is gone.
    return Value::pointer(&IVARARRAY.get(i).array_value().at(2));
}

void REP_REPORT::declare_variables() { designer::runcore::declare_variables(*this, MREPCLCODE); }

// ---- Reading the definition -------------------------------------------------------

std::string REP_REPORT::note(const char* block, int level) {
    // The block letter and level pick the text: "P" and "E" are asked for with level 0, "C" with
    // the column's COLUMNNO.
    return designer::runcore::note(*this, MREPCLCODE, block, level);
}

void REP_REPORT::build_files(DBFSERVER& files) { designer::runcore::build_files(*this, MREPCLCODE, files); }

void REP_REPORT::read_definition(const std::string& report, const std::string& client) {
    LDECLARINGLOCALS = true;
    MREPCODE = report;
    MREPCLCODE = client;
    // Set before any table is opened, so a later take with the same codes does not read again,
    // even when this reading ended early.
    definition_read_ = true;
    auto texts = definition_scope("report", MREPCODE, MREPCLCODE);
    rt::Ref<DBFSERVER> mast = open_table(names::designer_report::cls::REPMAST(), names::REPMAST::Tag::REP_CD());
    // Cleared first, so a definition that is not found does not keep the name of the one read
    // before it.
    REPONAME.clear();
    if (mast && mast->used() && mast->seek(Value(key(MREPCLCODE, MREPCODE)), false))
        REPONAME = rt::alltrim(tables::field_text(*mast, names::REPMAST::Fld::REPNAME()));
    LPRINTLINE = false;
    auto* m = dynamic_cast<REPMAST*>(mast.get());
    // This reads the record that the seek above positioned, so the two must stay in this order.
    // With no usable record the font comes from the fallback.
    SYMFONTNAME = Value(m && m->used() && !m->eof() ? m->SYMFONTNAME() : REPMAST::font_symbol(""));
    rt::Ref<DBFSERVER> notes = open_table(names::designer_report::cls::REPNOTE(), names::REPNOTE::Tag::Rep_No());
    // Unlike the two other tables opened here, this one stays open after the method, because
    // scripts are still fetched when columns are defined and when the run starts.
    NOTETBL = Value(notes);
    rt::Ref<DBFSERVER> files = open_table(names::designer_report::cls::REPFILES(), names::REPFILES::Tag::REP_CD());
    if (files && files->used()) files->seek(Value(key(MREPCLCODE, MREPCODE)), true);
    // Variables come before files, since a file row needs its variable declared. If RPTBILL is
    // missing from the declarations, building stops at its row: its table is already in OMASTTBL,
    // but LOOPARRAY gets no row for it.
    declare_variables();
    // An abandoned file row unwinds only to here, so the two tables below are still closed.
    rt::recover([&] {
        if (files && files->used()) build_files(*files);
        return Value();
    });
    if (mast) mast->CLOSE();
    if (files) files->CLOSE();
}

// A refusal returns before read_definition, so the definition and values already held stay as they
// were.
bool REP_REPORT::take(const designer::RepPrintRequest& q) {
    // Every name is looked at before any value is given.
    for (const auto& [name, value] : q.values)
        if (!designer::runcore::fillable_name(*this, name)) {
            // The codes are the request's own, because the members may still hold another
            // definition, or none.
            auto texts = definition_scope("report", q.report, q.client);
            designer::runcore::refuse_name(name);
            return false;
        }
    // The flag covers the first request, since both codes start empty and empty request codes
    // would otherwise look already read. When the codes match, variables that the request does not
    // name keep their current values.
    if (!definition_read_ || q.report != MREPCODE || q.client != MREPCLCODE) read_definition(q.report, q.client);
    for (const auto& [name, value] : q.values) set_variable(rt::Symbol(name), value);
    return true;
}

// ---- Columns and the run ----------------------------------------------------------------

Value REP_REPORT::DEFINECOLUMNS(rt::Args) {
    auto texts = definition_scope("report", MREPCODE, MREPCLCODE);
    rt::dyn::PrivateFrame frame;
    // These private variables serve the expressions evaluated below and end with this call;
    // STARTPRINTING declares its own set for the run.
    frame.declare(names::reports::var::OTBR(), Value(this));
    frame.declare(names::TBWINFMTREPORT::Var::OFONT(), FONT);
    frame.declare(names::designer::var::GLCONST(), GOGLOBALCONST);
    declare_cargo(frame, 10);
    CHANGEPAGEWIDTH = true;
    // A SYMFONTNAME that is not a symbol, as before any definition is read, falls back to the
    // normal font. Every column gets this one font.
    const rt::Symbol font = SYMFONTNAME.is_symbol() ? SYMFONTNAME.symbol_value() : names::reports::value::FONTNORMAL();
    if (font == names::reports::value::FONTSMALL() || font == names::reports::value::FONTSMALLUL())
        SET_COLCOMPRESS(Value(true));
    // Both lists are emptied before the table is opened, so a repeated call does not double the
    // columns, and a table that fails to open leaves none.
    CLEARCOLUMNLIST();
    DTLARRAY = rt::Array();
    rt::Ref<DBFSERVER> cols = open_table(names::designer_report::cls::REPDTL(), names::REPDTL::Tag::REP_CD());
    if (!cols || !cols->used()) return Value(true);
    auto* dtl = dynamic_cast<REPDTL*>(cols.get());
    cols->seek(Value(key(MREPCLCODE, MREPCODE)), false);
    int p = 0;
    // The walk stops at the first row of another definition, so it relies on the REP_CD order
    // keeping a definition's rows together.
    while (same_definition<REPDTL>(*cols, MREPCODE, MREPCLCODE) && CONTINUED) {
        ++p;
        const rt::Array captions =
            designer::str_extract(rt::rtrim(tables::field_text(*cols, names::REPDTL::Fld::CAPTION())));
        const std::string type = tables::field_text(*cols, names::REPDTL::Fld::TYPE());
        const std::string column_note = note("C", number(*cols, names::REPDTL::Fld::COLUMNNO()));
        // Type "F" holds an expression that should evaluate to a code block; other types get a
        // compiled script from the column's note. PRINTCOLUMNS splits on the same letter, so the
        // two must change together.
        Value evaluator = type == "F" ? evaluate(rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::CDBLOCK())))
                                      : Value(MYCOMPILER::make(column_note));
        const std::string picture = rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::PICTBLOCK()));
        Value pict = picture.empty() ? Value() : evaluate(picture);
        const std::string print_text = rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::PRINT()));
        // A column prints unless told otherwise. The PRINT expression is settled once here, not
        // per row, and only a logical FALSE hides the column: a block that returns a text or
        // nothing leaves it printed.
        Value print(true);
        if (!print_text.empty()) {
            Value block = evaluate(print_text);
            if (block.is_block()) {
                Value r = rt::eval(block);
                print = Value(!r.is_logical() || r.logical_value());
            } else if (block.is_logical()) {
                print = block;
            }
        }
        const std::string value_text = rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::VALBLOCK()));
        Value valblock = value_text.empty() ? Value() : evaluate(value_text);
        const std::string role = rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::SHOWINGR()));
        const std::string cls = rt::alltrim(tables::field_text(*cols, names::REPDTL::Fld::SYMTBCOL()));
        char name[16];
        // The name follows the position, not COLUMNNO: columns numbered 1, 5 and 7 become Col0001,
        // Col0002 and Col0003. Even a ten-digit position needs 14 bytes with the terminator,
        // within the 16 available.
        std::snprintf(name, sizeof name, "Col%04d", p);
        Value column = ADDCOLUMN(
            {Value(rt::Symbol(name)), Value(captions), dtl ? dtl->DATAFS() : Value(), Value(),
             Value(dtl ? dtl->DWALIGNMENT() : 1), Value(font), pict, print, cols->get(names::REPDTL::Fld::PRINTTOTAL()),
             valblock, role.empty() ? Value() : Value(rt::Symbol(role)), cols->get(names::REPDTL::Fld::EXTRASPACE()),
             cols->get(names::REPDTL::Fld::DRAWBAR()), cls.empty() ? Value() : Value(rt::Symbol(cls))});
        // PRINTCOLUMNS reads these rows by position: type, evaluator, then the column that
        // receives the value.
        DTLARRAY.add(Value(rt::Array{Value(type), evaluator, column}));
        cols->skip(1);
    }
    cols->CLOSE();
    return Value(true);
}

Value REP_REPORT::STARTPRINTING(rt::Args) {
    // The frame must outlive the START call at the end, as the scripts run there use these
    // variables.
    rt::dyn::PrivateFrame frame;
    declare_run_variables(frame);
    declare_cargo(frame, 20);
    frame.declare(names::reports::var::USEDOSLENGTH(), Value(true));
    frame.declare(names::reports::var::LDOSBASED(), Value(true));
    // declare_run_variables gave this name no value, so it is set only after that call.
    rt::dyn::set(names::designer::var::GLCONST(), GOGLOBALCONST);
    // The hook is optional: a main window without this method is passed over and printing goes on.
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::designer::msg::INITFORREPUTILITYPRINTING()))
        rt::send(GOMAINWINDOW, names::designer::msg::INITFORREPUTILITYPRINTING(), {Value(this)});
    return START({});
}

Value REP_REPORT::START(rt::Args) {
    auto texts = definition_scope("report", MREPCODE, MREPCLCODE);
    // Kept outside the block because the watch is destroyed at its end, while the message comes
    // after the output is closed.
    bool stopped = false;
    {
        // The wait window's Quit reaches the notes' statements too.
        designer::RunWatch watch([this] { return CONTINUED; }, OOWNER, false);
        rt::RecoveryScope recovery;
        try {
            UPDATEFORFORMAT(Value(true));
            // The pre-report script runs first so that the loops can use what it sets. If it is
            // abandoned, control leaves the try block, and neither the loops nor the end-report
            // script run.
            MYCOMPILER::make(note("P", 0))->RUN();
            // Without loop rows the count is 0 and the call returns at once; the end-report script
            // still runs.
            LOOPNESTING(Value(1), Value(static_cast<int64_t>(LOOPARRAY.size())));
            MYCOMPILER::make(note("E", 0))->RUN();
        } catch (const rt::Break& b) {
            // An undeclared name abandons the run, and a stopped run ends
            // as the Quit does; any other break (the error handler's Quit)
            // ends it without delivery, at the engine.
            if (!(b.value.is_symbol() && b.value.symbol_value() == abandon_symbol()) && !watch.stopped()) throw;
        } catch (const RunPrintOff&) {
            // The wait window's Quit: what was made is delivered.
            watch.stop();
        }
        stopped = watch.stopped();
    }
    // Reached after a normal, an abandoned or a stopped run, so partial output is still ended. A
    // break thrown on above skips it.
    PRINTOFF({Value(), Value(true)});
    if (stopped) designer::tell_stopped();
    return Value(true);
}

// Each level runs its own loop and calls itself for the next one. With parties at level 1 and
// bills at level 2, one party pass walks all its bills before the party's skip runs. The level is
// the position in LOOPARRAY; the level stored in the row serves only the error message.
bool REP_REPORT::LOOPNESTING(const Value& level, const Value& levels) {
    const int64_t l = whole(level);
    const int64_t n = whole(levels);
    if (n <= 0 || l < 1 || l > static_cast<int64_t>(LOOPARRAY.size())) return true;
    const rt::Array row = LOOPARRAY.get(static_cast<size_t>(l)).array_value();
    // The scripts are fetched once per call and reused on each pass. Any of them may be null, and
    // each has its own handling below.
    MYCOMPILER* cond = compiler(row.get(5));
    MYCOMPILER* record = compiler(row.get(4));
    MYCOMPILER* skip = compiler(row.get(6));
    // The counter belongs to one call, so events are first pumped at pass 64, then at 128; an
    // inner loop of ten passes does not reach it.
    for (uint64_t pass = 1;; ++pass) {
        if (!CONTINUED) return true;
        // A pass that prints nothing lets the wait window's Quit in too, so
        // that a long walk over records that do not pass can be cancelled.
        if (pass % 64 == 0 && gui::model().on_window_thread()) gui::pump_events();
        Value go = cond ? cond->RUN() : Value();
        if (!go.is_logical()) {
            // A loop needs a logical condition at every pass, or it would never end.
            util::ui().error_box(GOMAINWINDOW, "Loop Condition of Level " + std::to_string(whole(row.get(3))) +
                                                   (cond ? " is not logical" : " is missing"));
            return true;
        }
        if (!go.logical_value()) return true;
        // The heading waits for the first loop condition that holds, at whichever level, but not
        // for the record test. A run whose records are all filtered out still gets a heading; one
        // whose first condition is false gets none here.
        if (FIRSTTIME) {
            PRINTHEADING({});
            FIRSTTIME = false;
        }
        // Only a logical FALSE rejects the record. A missing script or a result that is not
        // logical lets it pass, unlike the loop condition above.
        Value passed = record ? record->RUN() : Value();
        if (!passed.is_logical() || passed.logical_value()) {
            if (l < n)
                LOOPNESTING(Value(l + 1), Value(n));
            else
                PRINTCOLUMNS();
        }
        // The skip also runs for rejected records; otherwise the loop would test the same record
        // again.
        if (skip) skip->RUN();
    }
}

bool REP_REPORT::PRINTCOLUMNS() {
    if (DTLARRAY.empty()) return true;
    for (const Value& d : DTLARRAY) {
        const rt::Array row = d.array_value();
        Value v;
        if (rt::string_or_empty(row.get(1)) == "F") {
            // An evaluator that is not a block leaves the value empty, and the assignment below
            // then replaces what the previous row left in the column.
            if (row.get(2).is_block()) v = row.get(2).block_value()->eval({Value(this)});
        } else if (MYCOMPILER* s = compiler(row.get(2))) {
            v = s->RUN();
        }
        if (row.get(3).is_object()) rt::assign(row.get(3), gui::msg::VALUE(), v);
    }
    // Printing waits until all columns hold their values, so the row goes out as a whole.
    QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
    return true;
}

// QOUT and QQOUT pass their arguments unchanged to the base class, under its names for row output.
Value REP_REPORT::QOUT(rt::Args a) { return base(names::TBWINREPORT::Msg::QOUTROW(), a); }
Value REP_REPORT::QQOUT(rt::Args a) { return base(names::TBWINREPORT::Msg::QQOUTROW(), a); }

Value REP_REPORT::DESTROY(rt::Args a) {
    // Entries that hold no table are passed over. The tables are closed before the base class
    // tears the report down.
    for (const Value& t : OMASTTBL)
        if (DBFSERVER* s = table(t)) s->CLOSE();
    if (DBFSERVER* n = table(NOTETBL)) n->CLOSE();
    return TBWINREPORT::DESTROY(a);
}

const rt::Class& REP_REPORT::static_class() {
    using T = REP_REPORT;
    // The class is registered once, on the first call. COLSPRNWIDTHRESET goes through a lambda
    // because it has no member function here and is forwarded to the base by name.
    static const rt::Class& c =
        rt::ClassDef<T>("REP_REPORT", TBWINFMTREPORT::static_class())
            .creatable()
            .declared()
            // The page width follows the columns, as in every report of the engine.
            .method("COLSPRNWIDTH", &T::COLSPRNWIDTH)
            .method("COLSPRNWIDTHRESET", std::function<Value(T&, rt::Args)>([](T& r, rt::Args a) {
                        return r.base(::names::REP_REPORT::Msg::COLSPRNWIDTHRESET(), a);
                    }))
            .build();
    return c;
}
