// The query definitions' windows over QUERYHDR and QUERYDTL
// (exchange/csv/queries.h).
//
// RQUERYBROWSER ("Query List"): the queries by code. "Export" and "Import"
// hand the company's queries to the analysis component; the list closes
// after an import, and says so when the component is missing.
//
// RQUERYWINDOW ("Query Entry"): a query's code, type, name, display name
// and the grid of its texts, whose footer counts them. A new query is
// proposed the code after the last and the menu id GENMENUID gives; its
// code is fixed once saved, as is its menu id. A query may have no texts.
// While open, a query is held under "RQRY" and its code, so that no other
// station opens or creates it.
//
// RQUERYDTLWIN ("Query Detail"): one text, its sub-report name and the
// query text.
#pragma once

#include <string>

#include "exchange/windows/mailing/masters.h"
#include "exchange/windows/querydefs.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class RQUERYBROWSER : public ui::TBTABLE {
    RT_CLASS(RQUERYBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR, EXPORTFORMAT, IMPORTFORMAT)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    bool EXPORTFORMAT();
    bool IMPORTFORMAT();
};

class RQUERYWINDOW : public ui::TBFORM {
    RT_CLASS(RQUERYWINDOW)
    RT_IVAR(MENUID, MTOTITEMS, TOTITEMCOL)
    RT_ACCESS(GLOBALSR, TBDETAILWINDOWATTOP)
    RT_METHOD(TBVALID_MQRYCODE, UPDATEFOOTER, ADDTOOLBAR)
public:
    int32_t MENUID = 0;
    int32_t MTOTITEMS = 0;
    rt::Value TOTITEMCOL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    std::string GLOBALSR() { return "RQRY"; }
    bool TBDETAILWINDOWATTOP() { return true; }
    // The code: not empty, not another query's, and held for this station.
    bool TBVALID_MQRYCODE(rt::Args a);
    // "Total -> " and the count of texts, five wide. TRUE.
    bool UPDATEFOOTER();
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;

    long code();
    std::string type();

private:
    rt::Value ctl(const rt::Symbol& member);
    mailing_windows::HeldValues held_;
};

class RQUERYDTLWIN : public ui::TBFORM {
    RT_CLASS(RQUERYDTLWIN)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;

private:
    rt::Value ctl(const rt::Symbol& member);
    RQUERYWINDOW* query();
};
