// The range of posting dates of a posting by date: the two-date window,
// then the dates still pending in POSTDUE outside the chosen range, offered
// to be posted as well. The answer is a list of range rows {first date,
// selected, last date}: the pending dates first (each a day of its own,
// selected when picked), then the chosen range. The first edition's window
// (cash memos) also chooses the series and gives every row a fourth
// element, the series rows {letter, selected, location}.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "ui/core/prompts.h"

namespace accounts {

// The rows for the chosen range with the pending dates around it (asked
// about through the window layer's yes/no box and row picker).
rt::Array ranges_with_pending(const rt::Value& from, const rt::Value& upto, const rt::Value& picker_owner);

// The same with the series rows attached to every row (pending ones
// too), the question owned by question_owner under its caption.
rt::Array ranges_with_pending(const rt::Value& from, const rt::Value& upto, const rt::Value& picker_owner,
                              const rt::Array* series_rows, const rt::Value& question_owner,
                              const std::string& question_caption);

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

class POSTINGRANGEWINDOW : public rt::Object {
    RT_CLASS(POSTINGRANGEWINDOW)
public:
    rt::Value DATEFROM, DATEUPTO, IDATE, LDATE;
    rt::Array ADATERANGE, MSRARRAY, MSRRNGARRAY;

    // The window (from, upto: written back on OK): the range rows with the
    // series rows, or an empty list when it was left.
    rt::Array show_ranges(rt::Value& from, rt::Value& upto, const rt::Value& position, const rt::Value& caption,
                          const rt::Value& no_owner);
    rt::Value SHOW(rt::Args a);
    rt::Value UPDATEPARAM(const rt::Value& window);
    bool PBSERIES(const rt::Value& window);
    rt::Value DESTROY() { return rt::Value(ADATERANGE); }
};
