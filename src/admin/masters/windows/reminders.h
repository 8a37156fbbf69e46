// The second edition's patient reminders.
//
// UPDATEREMINDER: the command object of the main window's command of the
// same name; UPDATE writes the birthday and anniversary reminders of every
// patient (admin/masters/reminders.h) and says "Updation Completed" with
// what it wrote.
//
// TIMERMSGWIN, "Message Window": "Start Timer" starts the watch, which
// checks the reminder table once a second, every second since the last
// check included (a second spent in a message box is checked when the box
// is closed), and shows each reminder that falls due in an information box;
// "Stop Timer" or any closing of the window ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "admin/masters/windows/reminders.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/datawin.h"

class UPDATEREMINDER : public rt::Object {
    RT_CLASS(UPDATEREMINDER)
    RT_METHOD(UPDATE)
public:
    bool UPDATE();
};

class TIMERMSGWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TIMERMSGWIN)
    RT_IVAR(OPATREM, LSTARTFLAG)
    RT_METHOD(INIT, POSTINIT, STARTTIMER1, TIMER, DESTROY)
public:
    rt::Value OPATREM;
    bool LSTARTFLAG = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value STARTTIMER1();
    rt::Value TIMER(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;

    // The moment of a check: the day number and the second of the day (the
    // system clock unless a test sets it).
    std::function<std::pair<int32_t, int>()> clock;

private:
    bool open_reminders();
    int32_t last_day_ = 0;
    int last_second_ = -1;
};
