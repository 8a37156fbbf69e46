// The transfer window TRANSFERFILESSEP: hands the VRQ files of one month to
// the market-research firm. It asks for the month, the target (a drive or
// "E-Mail") and a folder, has the month's files checked and packed into one
// zip archive that reads back whole (transfer::pack_month), asking and
// telling on the way, and then leaves the archive in the folder or opens
// the e-mail window (by class name, EMAILWINDOW) with the archive attached.
//
// The class is not a window: SHOW builds a parameter window and makes the
// object the target of its events (POSTINIT, LISTBOXSELECT, UPDATEPARAM).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "transfer/monthpack.h"
#include "transfer/windows/transferwin.names.h"

class TRANSFERFILESSEP : public rt::Object {
    RT_CLASS(TRANSFERFILESSEP)
    RT_IVAR(PATH, DRIVEL, MTRANDATE, MSTKCODE, LSALEFLAG, LPURCHASEFLAG, OPARAMWIN, CFILEPATH, MPACKAGE)
    RT_METHOD(SHOW, POSTINIT, LISTBOXSELECT, UPDATEPARAM, RUN, CHECK_DRIVE)
public:
    rt::Value PATH{""};
    rt::Value DRIVEL{"A"};
    rt::Value MTRANDATE;
    rt::Value MSTKCODE{""};
    rt::Value LSALEFLAG{false};
    rt::Value LPURCHASEFLAG{false};
    rt::Value OPARAMWIN;
    rt::Value CFILEPATH{""};
    rt::Value MPACKAGE{""};

    // SHOW(owner, sales flag, purchase flag, folder, stockist code, package).
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value LISTBOXSELECT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    // Checks, zips and hands over; TRUE closes the window.
    bool RUN();
    // The target can take the archive.
    bool CHECK_DRIVE();

    // The month's files as the transfer asks for them.
    transfer::MonthFiles month() const;
    // The base name of the month's files and archive ("1234044").
    std::string base_name() const;
    // The files of the kind in Windows form, in archive order.
    std::vector<std::string> files() const;
    // The archive in Windows form.
    std::string archive() const;
};

namespace transfer {

// Asks before an archive of a month's files whose transaction file holds
// no rows leaves (for a disk or by mail): "The files of 12/2026 hold no
// sales. Send them anyway?" (empty_month_question). True on Yes.
bool empty_month_confirmed(MonthKind kind, int32_t month_day);

// What the mail sender delivered while the e-mail window waited for it:
// the receivers of each mail of the archive, and how many other mails that
// waited in the queue went with them.
struct MailDelivery {
    std::vector<std::string> receivers;
    int others = 0;
};

// What a transfer says when its archive went where it was asked to go:
// "Completed", and on a line of its own the archive and its folder ("The
// archive 0A12034S.zip is in C:\VRQDATA."; mailed once: "... was mailed; it
// is kept in C:\VRQDATA."; mailed more than once, each receiver: "... was
// mailed 2 times, to a@x.in and to b@y.in; it is kept ..."), then the other
// mails that went with it ("1 other mail that waited in the queue went
// with it.").
std::string completed_text(const std::string& archive, bool mailed, const MailDelivery& delivered = {});

// What came of handing an archive to the e-mail window.
enum class Mailed {
    Sent,    // the server took it
    Queued,  // queued and not sent; the e-mail window said why
    Not,     // nothing sent (Cancel, the close box, a refusal); said here
};
// Opens the e-mail window (by class name, EMAILWINDOW) owned by the main
// window with the caption, the subject and the archive attached, and waits
// for the user. A mail not sent at all is said here ("Nothing was sent."
// and where the archive is), as is an e-mail window this program lacks.
// What the sender delivered meanwhile goes into *delivered when given.
Mailed mail_archive(const std::string& caption, const std::string& subject, const std::string& archive,
                    MailDelivery* delivered = nullptr);

}  // namespace transfer
