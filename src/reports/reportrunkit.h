// Small helpers of the report's run cycle, parameter window and output
// targets (reportrun.cpp, reportparams.cpp, reporttargets.cpp): objects made
// by class name, operations of other areas reached by name, and the
// windows' state read through their messages.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class TBWINREPORT;

namespace runkit {

// A new object of the class, or NIL when the class is not there (a run
// without windows, such as the scheduled mailing's).
rt::Value make_object(rt::Symbol cls, rt::Args args = {});
// Sends the message when the object answers it; NIL otherwise.
rt::Value call_if(rt::Object& o, rt::Symbol name, rt::Args args = {});
rt::Value call_if(const rt::Value& o, rt::Symbol name, rt::Args args = {});
int32_t number_or(const rt::Value& v, int32_t fallback);
// Items of a list object (TBARRAY) or an array; 0 for anything else.
int32_t list_count(const rt::Value& list);
// A value as text: NIL gives "", a string itself, anything else its text.
bool is_visible(const rt::Value& window);
// Puts a text into the owner's status bar (the main window's when the
// owner has none of its own).
void owner_status(const rt::Value& owner, const std::string& text);
// The first owner up the chain that is not a data window.
rt::Value non_data_window_owner(const rt::Value& window);
bool printing_device_valid(const rt::Value& device);
// Puts the paper size the user saved in the printer set-up into the
// report's TPAPERSIZE (left NIL when there is none).
void restore_paper_size(TBWINREPORT& report);
void save_paper_size(const rt::Value& size);
// Brings the window of the control that has the focus to the top.
void bring_focus_window_to_top();

}  // namespace runkit
