// REP_PRINTBROWSE: the parameter window of a report definition's browse run
// (REP_BROWSEREPORT, designer/report/repbrowse.h). EXPOSE(report code,
// client code) reads the definition and, when the reading went through,
// opens the window titled with its name; the rows are the definition's
// parameter rows in their order, each starting its variable (a lookup row
// opens its table once the window is up; a push button's row is PB1 ... PB5
// and picks rows of a company table into the variable its row names). OK
// fills the report's request with every row's value (and a lookup's
// returned value as the variable + "Ret" where the row asks for it), opens
// the output chosen (a refused or unopened output leaves the window as it
// is) and runs the report; the window stays for another run. The main
// window's command REP_PRINTBROWSE (add_browse_commands) makes it.
#pragma once

#include "designer/report/repbrowse.h"
#include "designer/windows/report/repbrowseface.names.h"

class REP_PRINTBROWSE : public REP_BROWSEREPORT {
    RT_CLASS(REP_PRINTBROWSE)
    RT_IVAR(PARAMARRAY)
    RT_METHOD(EXPOSE, DRAWWINDOW, UPDATEPARAM, POSTINIT)
public:
    rt::Array PARAMARRAY{};  // parameter entries of 15 elements

    // EXPOSE(report code, client code).
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PB(int n);  // PB1 ... PB5: the multi-selection buttons
};

namespace designer_windows {

// REP_PRINTBROWSE(report code, client code): the window REP_PRINTBROWSE
// made with the main window as owner, kept as CALLCLASS and exposed with
// the codes. The command does nothing when the class is missing; a method
// the class has already is left as it is.
void add_browse_commands(const rt::Class& main_window);

}  // namespace designer_windows
