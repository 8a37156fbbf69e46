// The range of posting dates of the second edition's sales posting: the
// two-date window, then the dates still pending in POSTDUE outside the
// chosen range, offered to be posted as well. The answer is a list of range
// rows {first date, selected, last date}: the pending dates first (each a
// day of its own, selected when picked), then the chosen range.
#pragma once

#include "platform/runtime/object.h"
#include "ui/core/prompts.h"

namespace accounts {

// The rows for the chosen range with the pending dates around it (asked
// about through the window layer's yes/no box and row picker).
rt::Array ranges_with_pending(const rt::Value& from, const rt::Value& upto, const rt::Value& picker_owner);

}  // namespace accounts

class CPOSTINGRANGEWINDOW : public ui::DATERANGEWINDOW {
    RT_CLASS(CPOSTINGRANGEWINDOW)
public:
    rt::Array ADATERANGE;

    // The two-date window (from, upto: written back on OK): the range rows,
    // or an empty list when it was left without a range.
    rt::Array show_ranges(rt::Value& from, rt::Value& upto, const rt::Value& position, const rt::Value& caption);
    rt::Value SHOW(rt::Args a);
    rt::Value UPDATEPARAM(const rt::Value& window);
};
