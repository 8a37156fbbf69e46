// TBBROWSERPRINT: any grid printed as a report. EXPOSE(grid, caption) takes
// the grid's shown columns as printable-column entries {caption, selected,
// type letter, width, decimals, from, to, total, COL} (preselected from the
// left while the running width stays below 269), and opens the report's
// parameter window with "Print Serial No", "Print From First Record" and
// the two buttons that choose the columns and set row conditions
// (SETCONDITIONWINDOW). The run prints the grid's rows that meet every
// condition, the conditions as heading lines, totals of the columns marked
// for them or else the grid's footer row; the width of the printed
// columns chooses the page width, compression and font.
#pragma once

#include "reports/tbwinreport.h"
#include "reports/windows/gridprint.names.h"

class TBBROWSERPRINT : public TBWINREPORT {
    RT_CLASS(TBBROWSERPRINT)
    RT_IVAR(PRINTABLECOLS, LPRINTSNO, LGOTOP, OTBBROWSER, NCOLS, ACOLS, ACONDITIONS, ACONDLINES, LTOTAL, TOTCOND)
    RT_METHOD(INIT_, SETFONT, UPDATEPARAM_, EXPOSE_, START_, DRAWWINDOW_, DEFINECOLUMNS_, INITPRINTABLECOLS)
    RT_METHOD(SELECTCOLUMNS, SETCONDITIONS, PRINTHEADLINE_, CHECKCONDITION, ADDCONDITIONS)
public:
    rt::Array PRINTABLECOLS;
    bool LPRINTSNO = false;
    bool LGOTOP = false;
    rt::Value OTBBROWSER;
    int32_t NCOLS = 0;
    rt::Array ACOLS;
    rt::Array ACONDITIONS;
    rt::Array ACONDLINES;
    bool LTOTAL = false;
    int32_t TOTCOND = 0;

    rt::Value INIT_(rt::Args a);
    bool SETFONT();
    rt::Value UPDATEPARAM_(rt::Args a);
    rt::Value EXPOSE_(rt::Args a);
    bool START_();
    rt::Value START(rt::Args) override { return rt::Value(START_()); }
    rt::Value DRAWWINDOW_(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override { return DRAWWINDOW_(a); }
    bool DEFINECOLUMNS_();
    rt::Value DEFINECOLUMNS(rt::Args) override { return rt::Value(DEFINECOLUMNS_()); }
    bool INITPRINTABLECOLS();
    bool SELECTCOLUMNS(const rt::Value& param_window);
    rt::Value SETCONDITIONS(const rt::Value& param_window);
    rt::Value PRINTHEADLINE_();
    bool PRINTHEADLINE() override { return rt::is_true(PRINTHEADLINE_()); }
    bool CHECKCONDITION();
    bool ADDCONDITIONS();
};
