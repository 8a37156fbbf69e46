// The report kit: the one declared form of a report. A report declares its
// columns as data, takes a typed request from its parameter window and runs
// a plain routine that hands rows to the engine; the engine does the pages,
// headings, totals and every output (screen, printer, PDF, DOS text, file,
// grid, spreadsheet, e-mail).
//
//   class ACLIST : public TBWINREPORT {
//       RT_CLASS(ACLIST)
//   public:
//       const reports::ReportDecl* declared_report() const override { return &kDecl; }
//       std::vector<core::ParamRow> request_rows() override;  // the window's own rows
//       void take_request(const reports::Request& q) override { group = q.text("MGROUP"_sym); }
//       void produce(reports::Rows& rows) override;           // the data loop
//   };
//
// with kDecl a ReportDecl: the title, the columns ({name, caption, spec,
// width, picture, totalled, kind}, the name by its owner's constant:
// {.name = &names::reports::value::CUSTOMER, ...}) and whether the date
// range is asked.
// The base class's DRAWWINDOW, UPDATEPARAM, DEFINECOLUMNS and START do the
// rest for a declared report; a report may still replace any of them by
// name as every report of the engine can.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fieldtypes.h"
#include "platform/runtime/value.h"

class TBWINREPORT;

namespace reports {

// The column class a column is made of: a plain column, an amount in the
// report's unit, or an amount printed with Dr/Cr.
enum class ColumnKind { Plain, Amount, DrCrAmount };

struct ColumnDecl {
    // The column's name symbol: its owner's constant (a member of the
    // report, a value of its folder's names list); nullptr for a column
    // named at run time (made_name).
    rt::NameConstant name;
    const char* caption;               // caption lines separated by ";"
    // The field spec by its class's constant and arguments, as a table row
    // gives it: &fsc::CHARACTER10, {&fsc::NUMERICFS, "12,2"} (src/tables/README.md).
    core::SpecDecl spec;
    int width = 0;                     // print width in characters; 0: the spec's
    const char* picture = nullptr;     // nullptr: the spec's
    bool total = false;                // summed into the report's totals
    ColumnKind kind = ColumnKind::Plain;
    int alignment = 0;                 // 1 left, 2 right, 3 centred; 0: the column's own
    bool printable = true;
    const char* footer = nullptr;      // the text on totals lines ("Total")
    rt::NameConstant font = nullptr;   // the font symbol (a reports value: FONTCONTINUE); nullptr: the report's
    bool bar = false;                  // a vertical bar follows the column
    int space = 0;                     // extra blanks before the column
    rt::NameConstant column_class = nullptr;  // a TBREPORTCOL subclass, its class constant; nullptr: by kind
    // The name of a column that is made at run time, one for each row of a
    // table (a book's own columns); taken where name is nullptr.
    rt::Symbol made_name = {};
};

struct ReportDecl {
    const char* title;                 // REPONAME: the name printed under the company
    std::vector<ColumnDecl> columns;
    bool date_range = false;           // the parameter window asks the period
    bool total_line = true;            // a closing totals line when a column is totalled
    bool compressed = false;           // the columns print compressed
};

// The values of a parameter window's rows after OK, by field name.
class Request {
public:
    explicit Request(TBWINREPORT& r) : r_(r) {}
    rt::Value value(const rt::Symbol& field) const;
    std::string text(const rt::Symbol& field) const;  // trimmed
    bool flag(const rt::Symbol& field) const;
    double number(const rt::Symbol& field) const;

private:
    TBWINREPORT& r_;
};

// What a report's routine hands its rows to.
class Rows {
public:
    explicit Rows(TBWINREPORT& r) : r_(r) {}
    // One data row: the values in the order of the declared columns; NIL
    // leaves a column empty, missing trailing values are empty.
    void add(std::span<const rt::Value> values);
    void add(std::initializer_list<rt::Value> values) { add(std::span<const rt::Value>(values.begin(), values.size())); }
    // A group heading line, kept on the page with the row after it.
    void heading(std::string_view text);
    // A line of free text.
    void text(std::string_view text);
    // The totals of the columns summed so far at a level (1 the innermost),
    // printed between rules, and rolled up to the next level.
    void totals(int level = 1);
    // False once the user stopped the run; a routine ends its loop then.
    bool going() const;
    // A progress text in the wait window or the status bar.
    void progress(std::string_view text);
    TBWINREPORT& report() { return r_; }

private:
    TBWINREPORT& r_;
};

// A column's name symbol: its constant's, else the one made at run time.
rt::Symbol column_name(const ColumnDecl& c);

// What is wrong with a declaration, "" when nothing: every column must
// have the same number of caption lines (the caption rows of the page and
// of the grid read each line of every column).
std::string declaration_fault(const ReportDecl& d);

// The base class's parts of a declared report's run; TBWINREPORT calls them.
// define_columns refuses a faulty declaration with a runtime error naming
// the fault, before any column is made.
void add_request_rows(TBWINREPORT& r);
void define_columns(TBWINREPORT& r, const ReportDecl& d);
void start(TBWINREPORT& r, const ReportDecl& d);

// Runs a declared report once, without its parameter window, to a target
// (1 screen, 2 printer, 3 file, 4 grid, 5 export, 6 PDF) and an output file
// where the target takes one. TRUE when the output was opened and delivered.
bool run_to(TBWINREPORT& r, int target, const std::string& file = {});

// Runs a declared report collecting its rows (no window is opened) and
// writes them as a comma-separated file: the caption line, the data rows
// and the totals, each cell trimmed and quoted where it holds a comma, a
// quote or a line break, lines ending in CR LF. The file is written under a
// working name and takes its own name only when complete. FALSE when it
// could not be written (nothing is left under either name then).
bool write_csv(TBWINREPORT& r, const std::string& file);

}  // namespace reports
