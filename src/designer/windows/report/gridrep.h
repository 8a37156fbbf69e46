// GRIDREP_PRINT: a report definition shown as rows of a grid inside its own
// parameter window. "Show Details" runs the definition's scripts and file
// loops into the grid (one row of raw values per innermost pass), "Done"
// clears the grid and the parameters, "Print" prints the grid under the
// report's name and "Exit" closes the window and the definition's tables.
// The definition is read, its scripts compiled and its rows worked out by
// the designer's run-time core (designer/report/runcore.h); the window, its
// rows and its buttons are this class's.
#pragma once

#include <string>

#include "designer/windows/report/gridrep.names.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"

class GRIDREP_PRINT : public rt::Object {
    RT_CLASS(GRIDREP_PRINT)
    RT_IVAR(OOWNER, MREPCODE, MYCOMP, MYCOMPOFF, CAPTION, LOOPARRAY, DTLARRAY, PARAMARRAY, DTLRNGARRAY, OMASTTBL)
    RT_IVAR(LOADARRAY, COLARRAY, ASTRU, ACOL, IVARARRAY, COLCOUNT, REPFLAG, LDECLARINGLOCALS, NOTETBL, MBROWSER)
    RT_IVAR(OARRSERVER, OPARAMWINDOW)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, PBSHOWDETAILS, PBPRINT, PBEXIT, DESTROY, LOOPNESTING, PRINTCOLUMNS)
public:
    rt::Value OOWNER{};
    std::string MREPCODE{};
    std::string MYCOMP{};
    std::string MYCOMPOFF{};
    std::string CAPTION{};
    rt::Array LOOPARRAY{};
    rt::Array DTLARRAY{};
    rt::Array PARAMARRAY{};
    rt::Array DTLRNGARRAY{};
    rt::Array OMASTTBL{};
    rt::Array LOADARRAY{};
    rt::Array COLARRAY{};
    rt::Array ASTRU{};
    rt::Array ACOL{};
    rt::Array IVARARRAY{};
    int32_t COLCOUNT = 1;
    bool REPFLAG = true;
    bool LDECLARINGLOCALS = true;
    // What the declared variables keep for the runner's life, charged to
    // each run of the definition's texts that reaches them (runcore.h).
    rt::StoredHolding variables_kept{};
    rt::Value NOTETBL{};
    rt::Value MBROWSER{};
    rt::Value OARRSERVER{};
    rt::Value OPARAMWINDOW{};

    // SHOW(ignored, owner, report code, client code): the client code may
    // be left out, when the first definition of that report code is shown.
    rt::Value SHOW(rt::Args a);
    rt::Value DRAWWINDOW(int width);
    rt::Value POSTINIT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value PBSHOWDETAILS(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value PB(int n);
    bool LOOPNESTING(const rt::Value& level, const rt::Value& levels);
    bool PRINTCOLUMNS();
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

    // For the shared loop engine.
    bool going() const { return true; }
    void first_pass() {}
    const std::string& client_code() const { return client_; }

private:
    rt::Value control(const rt::Symbol& name) const;
    std::string client_;
};

namespace designer_windows {

// The main window's GRIDREP_PRINT(report code[, client code]): the grid
// runner made with the main window as owner, kept as its CALLCLASS and
// shown; a method the class has already is left as it is.
void add_grid_commands(const rt::Class& main_window);

}  // namespace designer_windows
