// The multi-column day book (book type "M"): the vouchers of the book's
// series over a period, one row per listed ledger line, with the descriptive
// columns of the book's print layout and one amount column per column row
// of the book (BKDETAIL). The worker BK_PRINTCOLLINK builds the columns and
// prints a run into the report that owns it; MULTICOLUMNREPORT is the
// book's report, run from its request (MultiColumnRequest); its parameter
// window (form, page skip, period) is BK_PRINTCOL's, in the accounts
// windows (accounts/windows/daybooks/multicolumnprint.h). Forms: 1 Detail,
// 2 Daily Summary, 3 Monthly Summary.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "accounts/daybooks/multicolumn.names.h"
#include "platform/runtime/object.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::daybooks {

// A column heading over two lines: split at the width with a hyphen when
// the caption runs past it.
std::array<std::string, 2> caption_lines(const std::string& caption, int width);

// The text of an amount column: a value below zero shows by the debit flag,
// one of zero or above by the credit flag ("Y" the absolute amount, "B" that
// amount in brackets, any other flag nothing); zero as "--" when asked.
// Right-aligned in the width.
std::string amount_text(double value, int width, const std::string& dr_flag, const std::string& cr_flag,
                        bool zero_as_dash);

// One extra column of the book as the run keeps it.
struct BookColumn {
    std::string type, account;
    double schedule = 0;
    std::string dr_flag, cr_flag, heading;
    int width = 0;
    rt::Value voucher;  // the current voucher's value (a block's result for "C")
    double grand = 0, month = 0, day = 0;
    rt::Value condition;  // the compiled condition block, NIL when none
    size_t column = 0;    // its place among the report's columns
    bool amount = true;   // an amount column (not one of a condition block)
};

// What a multi-column book is asked: the book (as its day-book row holds
// it) and the form.
struct MultiColumnRequest {
    rt::Value from{}, upto{};  // the period's dates
    std::string code{}, name{}, type{};
    std::string series{};  // the book's series list (three letters and a slash each)
    std::string debit_heading{}, credit_heading{};
    bool include_others = false;  // the lines no column takes, each on a row of its own
    bool own_window = true;       // run from its own parameter window
    int form = 1;                 // 1 Detail, 2 Daily Summary, 3 Monthly Summary
    bool page_break = false;      // a page after each date (Detail only)
};

}  // namespace accounts::daybooks

class BK_PRINTCOLLINK : public rt::Object {
    RT_CLASS(BK_PRINTCOLLINK)
    RT_IVAR(MBKMODE, DATEFROM, DATEUPTO, MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT, LINCLUDEOTHERS)
    RT_IVAR(LASKQUESTION, MPAGEBREAK, OBOOKREPORT)
    RT_METHOD(UPDATEVARS, CAPTIONSTRARR, DEFINECOLUMNS)
public:
    int64_t MBKMODE = 1;
    rt::Value DATEFROM, DATEUPTO;
    std::string MBKISNO, MBKNAME, MBKTYPE, MBKLINK, MBKDRAMT, MBKCRAMT;
    bool LINCLUDEOTHERS = false, LASKQUESTION = false, MPAGEBREAK = false;
    rt::Value OBOOKREPORT;

    // UPDATEVARS(code, name, type, series list, Dr heading, Cr heading,
    // include others, own window, report): the book of the next runs.
    bool UPDATEVARS(rt::Args a);
    rt::Array CAPTIONSTRARR(const rt::Value& caption, const rt::Value& width);
    // The report's columns and the book-column table for the form MBKMODE.
    bool DEFINECOLUMNS();
    // The declared columns of the run DEFINECOLUMNS built.
    const reports::ReportDecl& declared() const { return decl_; }
    // Prints the run into the rows of the report.
    bool START(reports::Rows& rows);

    std::vector<accounts::daybooks::BookColumn> ABKCOLUMNS;
    bool LSCHEDULEBOOK = false;
    int NPARTWIDTH = 40;
    bool LPRNPART = false, LPRNNET = false, LPRNACNAME = false, LPRNSTATION = false, LPARTSEPARATE = false,
         LNETINBRACKETS = false;
    std::string CPREBLOCK, CENDBLOCK, CRECBLOCK;

private:
    // A column named by its constant, or (name nullptr) by the name made
    // for one of the book's own columns.
    void add_column(rt::NameConstant name, const std::string& heading, const std::string& heading2, int width,
                    bool printable, int alignment, rt::Symbol made = {});
    reports::ReportDecl decl_{};
    std::deque<std::string> texts_;  // the declared columns' texts
    int net_width_ = 3;
    bool date_printable_ = false;
    // The places of the fixed columns (SIZE_MAX when not made).
    size_t date_ = 0, vhno_ = 0, refvhno_ = 0, refdt_ = 0, part_ = 0, dref_ = 0, acname_ = 0, station_ = 0, net_ = 0;
    size_t first_ = 0;  // the first printable column; SIZE_MAX when none
};

class MULTICOLUMNREPORT : public TBWINREPORT {
    RT_CLASS(MULTICOLUMNREPORT)
    RT_IVAR(BK_PRINTCOLLINK_)
    RT_METHOD(DEFINECOLUMNS, START)
public:
    rt::Value BK_PRINTCOLLINK_;  // the worker

    // Takes the request: the worker given the book, the form and the page
    // skip (Detail only); a form out of 1 to 3 leaves the one held.
    void take(const accounts::daybooks::MultiColumnRequest& q);

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

    BK_PRINTCOLLINK* worker() const;
};
