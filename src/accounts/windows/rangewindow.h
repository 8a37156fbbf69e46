// The windows of the range of posting dates: the two-date window, then the
// dates still pending in POSTDUE outside the chosen range
// (accounts::ranges_with_pending, accounts/postingrange.h); the first
// edition's window (cash memos) also chooses the series.
#pragma once

#include "accounts/windows/rangewindow.names.h"
#include "platform/runtime/object.h"
#include "ui/core/prompts.h"

class CPOSTINGRANGEWINDOW : public ui::DATERANGEWINDOW {
    RT_CLASS(CPOSTINGRANGEWINDOW)
    RT_IVAR(ADATERANGE)
    RT_METHOD(SHOW, UPDATEPARAM)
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
    RT_IVAR(DATEFROM, DATEUPTO, ADATERANGE, IDATE, LDATE, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, UPDATEPARAM, PBSERIES, DESTROY)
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
