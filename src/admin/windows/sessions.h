// Login sessions. Every accepted login (while the first edition's transfer
// flag is clear) is a row of LOGDTL.DBF, "C" while connected, with a
// heartbeat stamp the main window's timer renews, and a row of LOGHIS.DBF.
// The login closes the stale sessions of this workstation and computer and
// refuses a second live login of the same user on another machine: it
// names the machine, waits for the other session's heartbeat in the
// session wait window (SHOWMSGWIN) and ends the program when that session
// is still alive.
#pragma once

#include <string>

#include "admin/sessions.h"
#include "admin/windows/sessions.names.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/value.h"
#include "ui/framework/dialogwin.h"

namespace admin {

// CHKEXISTINGLOG(owner, user code): TRUE when the user was on no other machine.
bool CHKEXISTINGLOG(const rt::Value& user);
// TRUE when the user is connected on no other session identity; else says
// on which one, in a message box.
bool CHECKALREADYLOG(const rt::Value& user);
// Shows the sessions and waits; closes those whose heartbeat did not move.
bool SHOWEXISTINGUSER(const rt::Value& user, rt::Array& list);

// The length of the wait in seconds (120; tests shorten it).
int& wait_seconds();

void register_sessions();

}  // namespace admin

// The rows of the session wait window's grid: user, session identity and
// the last heartbeat's date and time.
class LOGARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(LOGARRAYSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // UPDATEDATA(append, user, session identity, date, time).
    bool UPDATEDATA(rt::Args a);
};

// The session wait window: the other sessions, a countdown, and "Ok".
class SHOWMSGWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(SHOWMSGWIN)
    RT_IVAR(LESCPRESSED, OLOGDTL, OARRSERVER)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, DESTROY)
    RT_ACCESS(GETBROWSERCOL)
public:
    bool LESCPRESSED = false;
    rt::Value OLOGDTL;
    rt::Value OARRSERVER;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(list of sessions): returns when the countdown ends or the user ends it.
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Array GETBROWSERCOL();
};
