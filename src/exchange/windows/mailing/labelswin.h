// MAILINGLABELSWINDOW, "Mailing List - Labels": the address book narrowed
// down by party code, stations, category and pin code. "&Show Detail"
// lists the parties that pass with a tick column and locks the filter;
// "&Change" forgets them and opens the filter again. "&Print" hands the
// whole list, ticks included, to the label and list printer CSQRYPRINT,
// which prints the ticked parties only.
#pragma once

#include <string>

#include "exchange/windows/mailing/labelswin.names.h"
#include "ui/framework/datawin.h"

class DBFSERVER;

class MAILINGLABELSWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(MAILINGLABELSWINDOW)
    RT_IVAR(PLACEARRAY, PLACERNGARRAY, AARRAY, MTOTITEMCOL)
    RT_METHOD(PBPLACE, SHOWDETAIL, CHANGEPARAM, PBSELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL, PBPRINT, PBEXIT)
    RT_METHOD(TBSLEVALID_MCSCD, TBSLEVALID_MCSNAME, TBSLEVALID_MCSPFNAME, USEARRAY, ENABLEDISABLECTRL)
public:
    rt::Array PLACEARRAY, PLACERNGARRAY, AARRAY;
    rt::Value MTOTITEMCOL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBPLACE(rt::Args a);
    rt::Value SHOWDETAIL(rt::Args a);
    rt::Value CHANGEPARAM(rt::Args a);
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value TBSLEVALID_MCSCD(rt::Args a);
    rt::Value TBSLEVALID_MCSNAME(rt::Args a);
    rt::Value TBSLEVALID_MCSPFNAME(rt::Args a);
    rt::Value USEARRAY(rt::Args a);
    // TRUE: filter mode; FALSE: selection mode.
    rt::Value ENABLEDISABLECTRL(rt::Args a);
    // Whether the NAME server's current record passes the filter.
    bool FILTERCOND(DBFSERVER& book);
    // The printer of the last "&Print", for the tests.
    rt::Value last_print;

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void set_all(int how);  // 1 tick, 0 clear, -1 invert
    void refresh(bool keep_row);
};
