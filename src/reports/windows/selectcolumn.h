// SELECTCOLUMN: the chart's column choice of the grid report window. The
// report's columns stand in three lists over one array of rows {FLAG,
// ColName, SymName, ValBlock}: the caption list ("CAP") on the left, the
// report's columns ("COL") in the middle, the value list ("VAL") on the
// right; the arrow buttons and a drag of a row onto another list move
// columns by rewriting their FLAG. OK walks the grid's data rows ("D") and
// hands one caption tuple and one value tuple per row to the chart front
// end TBGRAPH, then shows the chart; the window stays, hidden by Exit or
// Escape, until the grid report window closes.
//
// SELECTCOLUMN(owner, id, server, grid report window).
#pragma once

#include "reports/windows/selectcolumn.names.h"
#include "ui/framework/datawin.h"

class SELECTCOLUMN : public ui::TBDATAWINDOW {
    RT_CLASS(SELECTCOLUMN)
    RT_METHOD(INIT, CELLDRAGDROP, PBDESELECTALLVAL, PBDESELECTCOL, PBDESELECTVAL, PBSELECTALLCOL, PBSELECTALLVAL)
    RT_METHOD(PBSELECTCOL, PBSELECTVAL, REFRESHSERVER, PBDESELECTALLCOL, PBOK)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // CELLDRAGDROP(stage, dragged grid, drop point in this window's client
    // coordinates): stage 1 a drag starts, 2 the row is dropped.
    rt::Value CELLDRAGDROP(rt::Args a);
    rt::Value PBSELECTALLCOL(rt::Args a);
    rt::Value PBDESELECTALLCOL(rt::Args a);
    rt::Value PBSELECTCOL(rt::Args a);
    rt::Value PBDESELECTCOL(rt::Args a);
    rt::Value PBSELECTALLVAL(rt::Args a);
    rt::Value PBDESELECTALLVAL(rt::Args a);
    rt::Value PBSELECTVAL(rt::Args a);
    rt::Value PBDESELECTVAL(rt::Args a);
    rt::Value REFRESHSERVER(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBOK(rt::Args a);

    // The flags of the rows, in the report's column order.
    std::vector<std::string> flags() const;
    // The chart front end the last OK made (nil before).
    const rt::Value& graph() const { return graph_; }

private:
    int32_t NDRAGRECNO = 0;
    rt::Value OCAPSERVER, OVALSERVER, OCOLSERVER, OGRIDWINDOW;
    rt::Array rows_;
    rt::Value graph_;
    void move_one(const rt::Value& from, const rt::Value& to, const rt::Symbol& from_grid, const rt::Symbol& to_grid,
                  const char* mark);
    void move_all(const rt::Value& from, const rt::Value& to, const rt::Symbol& from_grid, const rt::Symbol& to_grid,
                  const char* mark);
};
