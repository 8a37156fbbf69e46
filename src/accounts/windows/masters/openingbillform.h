// BILLBYBILLOPBALWINDOW, "Opening Balance Window": the entry form of one
// opening bill, a one-row strip over the top of the opening-bill list
// (BILLBYBILLOPBALBROWSER): series and number, bill date (before the
// financial year), amount with its side, due date, reference and
// narration. A bill whose series and number are taken is stored beside the
// other under the next item number. Each bill saved or removed makes the
// account's opening balance the net of its bills; removing a bill that links
// settle asks first and gives the linked amounts back.
#pragma once

#include <string>

#include "accounts/windows/masters/openingbillform.names.h"
#include "ui/framework/form.h"

class BILLBYBILLOPBALWINDOW : public ui::TBFORM {
    RT_CLASS(BILLBYBILLOPBALWINDOW)
    RT_IVAR(PGLVTSERIES, FIRSTCHAROFGLVHNO, MGLISNO)
    RT_METHOD(TBSLEVALID_MGLVTSERIES, TBVALID_MGLVHNO)
public:
    std::string PGLVTSERIES;        // the series as last loaded
    std::string FIRSTCHAROFGLVHNO;  // " " for a new bill, the stored one for a bill read
    std::string MGLISNO;            // the item number to store

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    bool TBSLEVALID_MGLVTSERIES(rt::Args a);
    bool TBVALID_MGLVHNO(rt::Args a);
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;

    // The series, the voucher number ("" + five digits) as they would be
    // stored.
    std::string series();
    std::string voucher_number();

private:
    rt::Value ctl(const rt::Symbol& member);
    // The list the form lies over (null when opened otherwise).
    class BILLBYBILLOPBALBROWSER* list();
    // A bill of the series and number other than the one read: its item
    // number is taken.
    bool number_taken(const std::string& series, const std::string& number);
    // The key read (series, number, item) of the bill being changed.
    std::string read_key_;
    long read_record_ = 0;
    // Its account and signed amount as read.
    std::string read_account_;
    double read_amount_ = 0;
    // The row the form stands on, locked by the framework (and so read
    // again), is still the bill read: not removed, renumbered or changed
    // at another station (whose key another bill may hold by now).
    bool still_as_read();
};
