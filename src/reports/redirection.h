// TBREPORTREDIRECTION: a report whose rows come from another object (a grid
// window, the page preview). EXPOSE(report name, source, module, print
// option, DOS-based, page tests, file) runs it: the source answers
// <module>DefineColumns(report) and <module>Start(report) and emits its
// rows through the report's line output. The Printer target asks through
// the parameter window first; any other runs at once. The name of the file
// written is in OUTPUTFILE afterwards (empty when nothing was written).
#pragma once

#include <string>

#include "reports/redirection.names.h"
#include "reports/tbwinreport.h"

class TBREPORTREDIRECTION : public TBWINREPORT {
    RT_CLASS(TBREPORTREDIRECTION)
    RT_IVAR(EXTERNALDATASOURCE, EXTERNALDATAMODULE, LCHECKPAGE, REDIRECTIONFILE)
    RT_OUTLET(EXTERNALDATASOURCE, EXTERNALDATAMODULE, REDIRECTIONFILE)
    RT_METHOD(START, CHECKPAGE, UPDATEPARAM, OUTPUTFILEOPEN, DEFINECOLUMNS, EXPOSE)
public:
    rt::Value EXTERNALDATASOURCE;
    std::string EXTERNALDATAMODULE;
    bool LCHECKPAGE = false;
    std::string REDIRECTIONFILE;

    rt::Value START(rt::Args a) override;
    bool CHECKPAGE() override;
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value OUTPUTFILEOPEN(rt::Args a) override;
    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value EXPOSE(rt::Args a);
};
