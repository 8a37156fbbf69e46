// Writing a default format's lines piece by piece. A format line that
// spans several pieces is an entry: each piece but the last ends in ",;"
// and CR LF, so that FWRITEFMTARR joins the next piece to it, and the last
// ends in CR LF alone.
//
//   rowparts::entry("HeadLines", {R"~(ROut("CST No: ",8))~", "RROut(mCstNo,10)"});
//   rowparts::line("HeadLines", "ROutUnderLine()");
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class FORMAT;

namespace formats::rowparts {

// The stationery of the format table's current row: its FMTLINEINO (0
// "Plain", else "Pre-Printed"); 0 when the field holds no number.
int stationery(FORMAT& table);

// One piece of its own: the text and CR LF.
void line(std::string_view block, std::string_view text);

// One entry of several pieces joined by ",;" CR LF.
void entry(std::string_view block, std::initializer_list<std::string_view> pieces);
void entry(std::string_view block, const std::vector<std::string>& pieces);

// A call wrapped in a condition: iif(cond,call,otherwise).
std::string when(std::string_view cond, std::string_view call, std::string_view otherwise = "NIL");

}  // namespace formats::rowparts
