// The chart front end's "Graph Options" window (reports::GraphOptions): its
// rows, and GRAPHOPTIONS, the window's event target, which handles its push
// buttons ("&Values" and the records' button show the front end's lists,
// "&Ok" reads the choice back and asks for the chart, "&Exit" closes) and
// reads the choice back when the window's own OK (Alt+O) closes it.
#pragma once

#include "platform/runtime/object.h"
#include "reports/runwindows.h"
#include "reports/windows/graphoptions.names.h"

class GRAPHOPTIONS : public rt::Object {
    RT_CLASS(GRAPHOPTIONS)
    RT_METHOD(SELECTVALUES, SELECTRECORD, PBOK, PBDESTROY, UPDATEPARAM)
public:
    explicit GRAPHOPTIONS(reports::GraphOptions& ask) : ask_(&ask) {}

    // Each takes the window.
    bool SELECTVALUES(const rt::Value& window);
    bool SELECTRECORD(const rt::Value& window);
    bool PBOK(const rt::Value& window);
    bool PBDESTROY(const rt::Value& window);
    bool UPDATEPARAM(const rt::Value& window);

    // The request is answered: the window's late events do nothing.
    void let_go() { ask_ = nullptr; }

private:
    reports::GraphOptions* ask_;
};

namespace reports_windows {

// Shows the window modally over the request's owner and answers in it.
void show_graph_options(reports::GraphOptions& ask);

}  // namespace reports_windows
