// BK_PRINTCOL: the parameter window of the multi-column day book
// (MULTICOLUMNREPORT, accounts/daybooks/multicolumn.h). Made by BK_PRINT
// (app/daybook.h) with EXPOSE(code, name, type, series list, Dr heading,
// Cr heading, include others, own window) from the book's row; it asks the
// form ("Detail", "Daily Summary", "Monthly Summary"), "Page Skip After
// Each Date" (Detail only: a summary clears and disables it) and the date
// range, which starts as the period the reports last used (IDATE to LDATE),
// and runs the book with what the window holds.
#pragma once

#include "accounts/daybooks/multicolumn.h"
#include "accounts/windows/daybooks/multicolumnprint.names.h"

class BK_PRINTCOL : public MULTICOLUMNREPORT {
    RT_CLASS(BK_PRINTCOL)
    RT_METHOD(EXPOSE, DRAWWINDOW, BUTTONCLICK, UPDATEPARAM)
public:
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;

private:
    accounts::daybooks::MultiColumnRequest book_;  // the book shown, as EXPOSE had it
};
