// The mail and SMS tables of the company folder: the mail queue MRWLMAIL,
// the SMS queue MRWLSMS, the mail schedule MAILSCH and the recipients of a
// schedule row MAILLINK.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "mail/tables.names.h"

class MAILSCH : public DBFSERVER {
    RT_CLASS(MAILSCH)
    RT_ACCESS(TRANS, EMAIL)
public:
    // "Anniversary", "BirthDay", "Report" or "Transaction" by TRANFLAG.
    std::string TRANS();
    // "Email" for MAILFLAG "E", else "SMS".
    std::string EMAIL();
};

class MRWLMAIL : public DBFSERVER {
    RT_CLASS(MRWLMAIL)
};

class MRWLSMS : public DBFSERVER {
    RT_CLASS(MRWLSMS)
};

class MAILLINK : public DBFSERVER {
    RT_CLASS(MAILLINK)
};

namespace mail {

// The key of a recipient link: the rule number padded on the left with "0"
// to six, the kind of party padded to three, the party's code padded to
// seven.
std::string link_key(long entry, const std::string& kind, const std::string& code);
// The first part of it: number and kind.
std::string link_prefix(long entry, const std::string& kind);

}  // namespace mail
