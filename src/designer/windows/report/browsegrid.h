// REPBROWSEGRID: the result grid of the report designer's browse runner
// (designer/report/repbrowse.h asks for it with a BrowseGrid): a parameter
// window inside the owner holding the grid over the run's rows, "Print"
// (the grid printed under the report's name) and "Exit"; the event target
// of that window, telling the run when Exit is pressed and when the window
// goes.
#pragma once

#include <string>

#include "designer/report/repbrowse.h"
#include "designer/windows/report/browsegrid.names.h"
#include "platform/runtime/object.h"

class REPBROWSEGRID : public rt::Object {
    RT_CLASS(REPBROWSEGRID)
    RT_IVAR(OOWNER, CAPTION, OPARAMWINDOW)
    RT_METHOD(PBPRINT, PBEXIT, DESTROY)
public:
    rt::Value OOWNER{};
    std::string CAPTION{};
    rt::Value OPARAMWINDOW{};

    rt::Value PBPRINT(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    // Called by the window as it goes: the run is told once.
    rt::Value DESTROY(rt::Args a);

    // The grid shown for the request: the window, NIL without windows.
    static rt::Value show(const designer::BrowseGrid& g);

private:
    designer::BrowseGrid request_{};
};
