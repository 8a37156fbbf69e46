// The parameter windows of the format prints, one for each edition's format
// report, each derived from its report (formats/print): the standard rows
// (DRAWFMTWINDOW), the window's start (POSTINIT: the focus on OK, the
// printing device's orientation, the format row's list) and the reading of
// the rows into the report's request (UPDATEFMTPARAM, which hands it to the
// report's take). A document print with a window derives from these; the
// print's own rows, its UPDATEPARAM and its data loop are its own.
#pragma once

#include "formats/print/fmtreportac.h"
#include "formats/print/fmtreportkn.h"
#include "formats/print/fmtreportqx.h"
#include "formats/print/windows/fmtwindows.names.h"

// FMTREPORTWINDOWKN: the first edition's. The rows: with the format row
// (the first argument of DRAWFMTWINDOW, TRUE when not given) the format by
// its description, looked up in the format list, and the stationery (Plain
// or Pre-Printed); the copies; the range of document numbers, with the
// series letter before it where the company uses series; page width and
// length.
class FMTREPORTWINDOWKN : public TBWINFMTREPORTKN {
    RT_CLASS(FMTREPORTWINDOWKN)
    RT_METHOD(POSTINIT, DRAWFMTWINDOW, UPDATEFMTPARAM)
public:
    rt::Value POSTINIT(const rt::Value& arg);
    // DRAWFMTWINDOW(ask for the format = TRUE, first row = 1): the row
    // number of the page-size row.
    rt::Value DRAWFMTWINDOW(rt::Args a);
    // The rows' values taken by the report (take): its answer.
    bool UPDATEFMTPARAM();
};

// FMTREPORTWINDOWQX: the second edition's. The rows are page width and
// length only, each at the row and column given.
class FMTREPORTWINDOWQX : public TBWINFMTREPORTQX {
    RT_CLASS(FMTREPORTWINDOWQX)
    RT_METHOD(POSTINIT, DRAWFMTWINDOW, UPDATEFMTPARAM)
public:
    rt::Value POSTINIT(const rt::Value& arg);
    // DRAWFMTWINDOW(width's row = 1, column = 2, length's row = 1, column =
    // 27): the length's row.
    rt::Value DRAWFMTWINDOW(rt::Args a);
    // The page size taken from its rows when the window has them, then the
    // report's take: its answer.
    rt::Value UPDATEFMTPARAM(const rt::Value& unused);
};

// FMTREPORTWINDOWAC: the accounts prints'. The rows are the first
// edition's without the series letter, the format looked up in the
// accounts format list.
class FMTREPORTWINDOWAC : public TBWINFMTREPORTAC {
    RT_CLASS(FMTREPORTWINDOWAC)
    RT_METHOD(POSTINIT, DRAWFMTWINDOW, UPDATEFMTPARAM)
public:
    rt::Value POSTINIT(const rt::Value& arg);
    // DRAWFMTWINDOW(ask for the format = TRUE, first row = 1): the row
    // number of the page-size row.
    rt::Value DRAWFMTWINDOW(rt::Args a);
    // The rows' values taken by the report (take): its answer.
    bool UPDATEFMTPARAM();
};
