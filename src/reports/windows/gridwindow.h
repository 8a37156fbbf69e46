// The grid report window: a report run for the grid or for export shows
// all its output rows (captions, data, text and line rows, footers) in one
// grid whose columns are the report's columns.
//
// GRIDWINDOW(owner, id, server, report) binds the report's row list
// GRIDDATALIST through a GRIDBROWSERARRAYSERVER (the report's own array,
// no copy), hides the row-marker column SPECIALROW and shows the columns
// the saved layout or the report's printable flags choose (ACOLSELECT).
// SHOW(state, export) enables Excel File and DBF File for an export run,
// Print for a grid run. Around the grid: Find, Select Column, Freeze Cols,
// Show Graph (SELECTCOLUMN), E-mail and Print (through the redirection
// report TBREPORTREDIRECTION, which calls back
// GRIDREPORTPRINTINGDEFINECOLUMNS and GRIDREPORTPRINTINGSTART), and the
// exports to an .xlsx workbook, a text file and a DBF table (the exported
// columns, then SpecialRow and RowData). Every export file is written
// under a working name and renamed when complete. A double click on a
// data row ("D") calls the report's GRIDCELLDOUBLECLICK with the server.
//
// TBGRIDBROWSER is its grid: text and rule rows are painted as one band
// over the whole width (ROWBANDTEXT), the saved layout is also looked for under a
// section qualified by the report's class and title, Set Columns is the
// window's Select Column, a resize redraws, and the soft column search
// skips the leading blanks of right-aligned cells. The Excel File export
// writes the rows with the grid's BBEXPORTXL (every TBBROWSER has it).
#pragma once

#include <string>

#include "reports/windows/gridwindow.names.h"
#include "ui/framework/datawin.h"
#include "ui/grid/arrays.h"
#include "ui/grid/browser.h"

class GRIDBROWSERARRAYSERVER : public ui::MRWLBARRAYSERVER {
    RT_CLASS(GRIDBROWSERARRAYSERVER)
    RT_METHOD(GETSPECIALROWTEXT)
public:
    std::string GETSPECIALROWTEXT() { return {}; }
};

class TBGRIDBROWSER : public ui::TBBROWSER {
    RT_CLASS(TBGRIDBROWSER)
    RT_METHOD(SEEKCOLCOND_, COLUMNRESIZE)
    RT_ACCESS(INISECTIONNAME)
    RT_METHOD(TBBROWSERSETCOLUMNS, GETCELLRECT, ROWBANDTEXT)
public:
    rt::Value SEEKCOLCOND_(rt::Args a);
    rt::Value COLUMNRESIZE(rt::Args a) override;
    std::string INISECTIONNAME() override;
    rt::Value TBBROWSERSETCOLUMNS(rt::Args a);
    // GETCELLRECT(column, row position, record number, rectangle): fills
    // the rectangle, an array {left, top, right, bottom} in the grid's
    // client pixels, with the cell of the shown column (1 .. the number of
    // shown columns) in the record's row; a text or rule row's cell spans
    // the whole data area. A record outside the shown rows is placed by its
    // row position from the first shown row; without one its top and
    // bottom are -1. False, the rectangle untouched, for another column.
    bool GETCELLRECT(rt::Args a);
    // The text of the server's current row when the row is painted as one
    // band over the grid's width (a text row: the owner's GETROWVALUE; a
    // rule row: its cell's own text); NIL for a row painted cell by cell.
    rt::Value ROWBANDTEXT();
};

class GRIDWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(GRIDWINDOW)
    RT_IVAR(OTBWINREPORT, OSELCOLUMNWIN)
    RT_METHOD(INIT, PBCOLUMN, PBSEARCH, SELECTFIELDWIN, EMAILREP, PRINTREPORT, GRIDREPORTPRINTINGDEFINECOLUMNS)
    RT_METHOD(PBEXPORTTOEXCEL, SHOW, PBFREEZECOL, PBEXPORTTOTEXTFILE, CREATEGRIDBROWSER, REDIRECTDATA)
    RT_METHOD(GRIDREPORTPRINTINGSTART, EMAILFILE, PBEXPORTTODBFFILE, GETROWVALUE, PBSHOWGRAPH, CELLDOUBLECLICK)
public:
    rt::Value OTBWINREPORT;
    rt::Value OSELCOLUMNWIN;

    rt::Value INIT(rt::Args a) override;
    rt::Value PBCOLUMN(rt::Args a);
    rt::Value PBSEARCH(rt::Args a);
    rt::Value SELECTFIELDWIN(rt::Args a);
    rt::Value EMAILREP(rt::Args a);
    rt::Value PRINTREPORT(rt::Args a);
    rt::Value GRIDREPORTPRINTINGDEFINECOLUMNS(rt::Args a);
    rt::Value PBEXPORTTOEXCEL(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBFREEZECOL(rt::Args a);
    rt::Value PBEXPORTTOTEXTFILE(rt::Args a);
    bool CREATEGRIDBROWSER();
    rt::Value REDIRECTDATA(rt::Args a);
    rt::Value GRIDREPORTPRINTINGSTART(rt::Args a);
    rt::Value EMAILFILE(rt::Args a);
    rt::Value PBEXPORTTODBFFILE(rt::Args a);
    std::string GETROWVALUE();
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBSHOWGRAPH(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);

    // The grid and its server (null when not bound).
    TBGRIDBROWSER* grid();
    const rt::Array& column_selection() const { return ACOLSELECT; }

private:
    rt::Array ACOLSELECT;
    // The order list of printing and the DBF export: SPECIALROW, the shown
    // columns in display order, then the hidden ones; each column's print
    // order and printable flag set from it.
    std::vector<rt::Symbol> apply_grid_order();
    void restore_natural_order();
    std::string choose_file(const char* pattern, const char* list, const char* name);
};

namespace reports {

// The spreadsheet column letters of a column number from 1 ("A" .. "ZZ").
std::string EXCELCOLUMN(int n);
void register_gridwindow();

}  // namespace reports
