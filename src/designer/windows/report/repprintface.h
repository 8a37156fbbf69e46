// REP_PRINT: the parameter window of a report definition's print
// (REP_REPORT, designer/report/repprint.h). EXPOSE(report code, client code)
// reads the definition and opens the window titled with its name; the rows
// are the definition's parameter rows in their order (a push button's row
// is PB1, PB2 ... and picks rows of a company table into the variable its
// row names), each starting its variable. OK refuses a push button's
// choice left empty ("Please Select from" + caption), then fills the
// report's request with every row's value (and a lookup's returned value
// as the variable + "Ret" where the row asks for it) and runs it. The main
// window's commands REP_PRINT and ONEREPUTLPRINT (add_report_commands) make it.
#pragma once

#include "designer/report/repprint.h"
#include "designer/windows/report/repprintface.names.h"

class REP_PRINT : public REP_REPORT {
    RT_CLASS(REP_PRINT)
    RT_IVAR(PARAMARRAY)
    RT_METHOD(EXPOSE, DRAWWINDOW, UPDATEPARAM, POSTINIT, PBMETHOD)
public:
    rt::Array PARAMARRAY{};  // parameter entries of 15 elements

    // EXPOSE(report code, client code).
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PB(int n);
    rt::Value PBMETHOD(const rt::Value& position);
};

namespace designer_windows {

// REP_PRINT(report code, client code): the window REP_PRINT made with the
// main window as owner, kept as the called object (CALLCLASS) and exposed
// with the two codes; ONEREPUTLPRINT(client code + report code, twelve
// characters): REP_PRINT with the first six as the client code and the
// last six as the report code, "Invalid Argument" for an empty or
// non-text argument. A method the class has already is left as it is.
void add_report_commands(const rt::Class& main_window);

}  // namespace designer_windows
