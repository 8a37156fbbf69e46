// The store's credentials for the online service's outside programs: the
// file "OBRIXP.sys" in the company folder (the store's code, the user name,
// the password's line and the issue date as yyyymmdd, each line ended by
// CR LF) and the path file "C:\MRWL\Syspath.txt" naming the company folder.
// The password is kept in the protected store of the user's account, never
// in the file: its line stays empty, and a password an older program left
// there moves into the store when the file is read. Both files are readable
// by their owner alone.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace exchange_online {

struct Credentials {
    std::string code, user, password;
    rt::Value issue_date;  // a date; the empty date when none
};

// The credentials file of the company folder and the path file.
std::string credentials_file();
std::string path_file();

// Reads the credentials file (created empty when missing): a line not ended
// by CR LF is not read, a missing line leaves its value empty. The password
// comes from the protected store.
Credentials load_credentials();

// Writes both files (the code, the user name and the password trimmed, the
// password into the protected store). "" when the credentials were kept;
// otherwise why not. The path file is written when its folder exists.
std::string save_credentials(const Credentials& c);

}  // namespace exchange_online
