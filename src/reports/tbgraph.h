// TBGRAPH: the chart front end between a report's rows and the chart
// window. The caller creates it (owner, caption, series names, caption
// names, unit), adds one row per record with ADDDATAINGRAPH(captions,
// values) and calls SHOW: the "Graph Options" window (asked for with
// reports::graph_options, made by the report windows) asks the chart type,
// the values and the records to chart (SELECTVALUES, SELECTRECORD) and
// whether every record caption is written; after "&Ok" the choice is
// checked against the chart's limits and the chart window opens
// (SHOWGRAPHWINDOW: GRAPHWINDOW, asked for with reports::chart_window). A
// later SHOW keeps the data and the choices made before.
//
// REMOVE_UNSELECTED(list): copies of the entries of a choice list whose
// second element is TRUE; when none is, "No item Selected." and an empty
// list.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "reports/tbgraph.names.h"

class TBGRAPH : public rt::Object {
    RT_CLASS(TBGRAPH)
    RT_IVAR(GRAPHOPT, PARAMWINDOW)
    RT_METHOD(INIT, ADDDATAINGRAPH, SHOW, SHOWGRAPHOPTIONWIN, SELECTVALUES, SELECTRECORD, SHOWGRAPHWINDOW)
public:
    // Reachable by name.
    std::string GRAPHOPT = "C";  // "B" bar, "C" column, "L" line, "P" pie
    rt::Value PARAMWINDOW;       // the options window while it is open

    // The front end's own state.
    rt::Value OGRAPHOWNER;
    std::string CGRAPHCAPTION = "Graph";
    rt::Array ADATAROWS;        // {captions, values} per row added
    rt::Array ASELECTEDROWS;    // the rows handed to the chart
    rt::Array AVALUENAMES;      // {name, selected} per series
    rt::Array ASELECTEDVALUES;  // the ticked series handed to the chart
    rt::Array AROWCHOICES;      // {text, ticked} per row
    rt::Array AVALUECHOICES;    // {name, ticked} per series
    rt::Symbol SYMDRAWTYPE;
    rt::Array ACAPTIONNAMES;
    std::string CUNIT = "Unit";
    bool LSHOWROWCAPTION1 = true;
    bool LSHOWROWCAPTION2 = true;

    rt::Value INIT(rt::Args a);
    rt::Value ADDDATAINGRAPH(rt::Args a);
    rt::Value SHOW(rt::Args a);
    rt::Value SHOWGRAPHOPTIONWIN(rt::Args a);
    rt::Value SELECTVALUES(rt::Args a);
    rt::Value SELECTRECORD(rt::Args a);
    rt::Value SHOWGRAPHWINDOW(rt::Args a);

private:
    std::string caption_name(size_t i) const;
};

namespace reports {

rt::Array REMOVE_UNSELECTED(const rt::Array& list);

// The chart type symbol of a type code: "C" DRAWCOLUMN, "B" DRAWBAR,
// "L" DRAWLINE, any other DRAWPIE.
rt::Symbol chart_type_of(const std::string& code);

}  // namespace reports
