// Deletion of postings over a date range, so that the documents can be
// posted again: the second edition's postings of one kind (every voucher of
// the ledger series the kind's code begins, dated in the range), and the
// first edition's wholesale vouchers of the chosen series that no receipt
// has settled, each affected date marked pending again. Vouchers go whole,
// each through the journalled removal of the voucher writer, so a run cut
// short never leaves half a voucher behind.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/object.h"

namespace accounts {

// The second edition's deletion (code "rS", "rR", "rC", "rP" or "rI"):
// the number of vouchers removed ("No Posting Data Exist" when none).
long delete_postings(const std::string& code, const rt::Value& from, const rt::Value& to);

}  // namespace accounts

class DELETEPOSTING : public rt::Object {
    RT_CLASS(DELETEPOSTING)
    RT_IVAR(MDATEFROM, MDATEUPTO, MSR, OPARAMWIN)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, DELETEGRPOSTING)
public:
    rt::Value MDATEFROM, MDATEUPTO;
    std::string MSR = "rS";
    rt::Value OPARAMWIN;

    rt::Value SHOW();
    rt::Value POSTINIT(const rt::Value& window);
    bool UPDATEPARAM(const rt::Value& window);
    bool DELETEGRPOSTING();
};

class DELPOSTING : public rt::Object {
    RT_CLASS(DELPOSTING)
    RT_IVAR(OPARAMWIN, IDATE, LDATE, OOWNER, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, UPDATEPARAM, UPDATEPOSTTBL, CHECKPAYSTATUS, PBSERIES)
public:
    rt::Value OPARAMWIN, IDATE, LDATE, OOWNER;
    rt::Array MSRARRAY, MSRRNGARRAY;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The deletion of the range IDATE..LDATE; FALSE when the data lock
    // refuses the first date.
    bool run();
    bool UPDATEPOSTTBL(const rt::Value& date);
    bool CHECKPAYSTATUS(const rt::Value& series, const rt::Value& number);
    // The series button: every series of the master, picked by the user.
    bool PBSERIES(const rt::Value& window);
};
