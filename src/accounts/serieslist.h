// The first edition's document series of a kind, from the series master
// SERIES: the display rows and the series rows {letter, selected, location}
// that the posting windows post series by series; with MULTISERIES on the
// user picks among them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace accounts {

struct SeriesListOptions {
    bool show_locations = false, show_picker = true;
    std::string caption = "Series LIST";
    int rows = 20, width = 40;
    rt::Value owner;
    std::string kind;  // one of C, S, A, O, P, I, or empty
};

// Appends to the two lists; the picker's answer, or TRUE without a picker.
bool series_list(rt::Array& shown, rt::Array& rows, const SeriesListOptions& o);
// The series button of the posting windows: both lists emptied and filled
// again from the "Series List" picker (50 wide) over the series of a kind
// (empty: every kind).
void pick_series(rt::Array& shown, rt::Array& rows, const rt::Value& owner, const std::string& kind = {});

}  // namespace accounts

// GETSERIESLIST(display list, series rows, show locations, show picker,
// caption, position, rows, width, owner, kind).
bool GETSERIESLIST(rt::Args a);
