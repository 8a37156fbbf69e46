// CCLOSEDATA, the second edition's year closing as the main window's command
// CCLOSEDATA starts it: the options window "Close Financial Year" (closing
// date, the balances carried, the pending documents carried, the
// discontinued kept; the wholesale rows only where the company keeps the
// first edition's wholesale tables), the OK/Cancel question, then the
// closing (admin/closing/qxclosing.h) under a progress window with a bar
// for its steps and one for the step in hand, and Quit; at the end what it
// had to say, the files of the lists the old year lacked and those the new
// folder already held (in a text window), and a summary: documents
// carried, balances opened, files copied, the time taken. A closing that
// stops says why. A second OK while a closing runs starts nothing.
#pragma once

#include <string>

#include "admin/closing/windows/qxclosedata.names.h"
#include "platform/runtime/object.h"

namespace closing_windows {

class CCLOSEDATA : public rt::Object {
    RT_CLASS(CCLOSEDATA)
    RT_IVAR(PWINDOW, MDATE, ZEROBALANCE, NEGATIVEBAL, MTIME, TRANSFERSTOCK, TRANSFERPTBAL, LUPDATEBALANCEES)
    RT_IVAR(OSBWINDOW, TRANSFERPHCHLN, TRANSFERWHCHLN, TRANSFERPHRTN, TRANSFERWHRTN, TRANSFERDISCONTCUST,
            TRANSFERDISCONTPROD)
    RT_IVAR(SECLASTYEARCOIS, SSECLASTYEARCO, THILASTYEARCOIS, STHILASTYEARCO, FOULASTYEARCOIS, SFOULASTYEARCO)
    RT_IVAR(FIVLASTYEARCOIS, SFIVLASTYEARCO, LASTYEARCOIS, SLASTYEARCO)
    RT_METHOD(DRAWWINDOW, UPDATEPARAM, CLOSEFINANCIALYEAR, UPDATETIME)
public:
    rt::Value PWINDOW;
    rt::Value MDATE;
    bool ZEROBALANCE = true;
    bool NEGATIVEBAL = true;
    double MTIME = 0;
    bool TRANSFERSTOCK = false;
    bool TRANSFERPTBAL = false;
    bool LUPDATEBALANCEES = false;
    rt::Value OSBWINDOW;
    bool TRANSFERPHCHLN = false;
    bool TRANSFERWHCHLN = false;
    bool TRANSFERPHRTN = false;
    bool TRANSFERWHRTN = false;
    bool TRANSFERDISCONTCUST = false;
    bool TRANSFERDISCONTPROD = false;
    // The new company's links to its last five years, as the closing
    // writes them (the closed company becoming the last year).
    std::string SECLASTYEARCOIS, SSECLASTYEARCO, THILASTYEARCOIS, STHILASTYEARCO, FOULASTYEARCOIS, SFOULASTYEARCO;
    std::string FIVLASTYEARCOIS, SFIVLASTYEARCO, LASTYEARCOIS, SLASTYEARCO;

    // (): the options window; its result.
    rt::Value DRAWWINDOW(rt::Args a);
    // (window): the options read, the question asked, the closing run.
    rt::Value UPDATEPARAM(rt::Args a);
    // The closing with the options as they stand: TRUE when it completed.
    bool CLOSEFINANCIALYEAR();
    // Whole seconds since MTIME, when the closing began.
    rt::Value UPDATETIME();

private:
    bool running_ = false;
};

}  // namespace closing_windows
