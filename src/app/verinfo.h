// VERINFO: the version table of a company folder, one row per release
// started on the data, per package ("KN", "QX", "AC") and principal; rows of
// the older DOS generation stand beside them (VERWINFLAG FALSE, VERFLAG
// "D"). The main window's UPDATEVERINFO checks the running release against
// it at every company open.
#pragma once

#include <string>

#include "app/verinfo.names.h"
#include "core/dbfserver.h"

class VERINFO : public DBFSERVER {
    RT_CLASS(VERINFO)
    RT_METHOD(OPEN, POSTCHANGE)
public:
    // OPEN(order, shared, read-only): the table exists after every open.
    rt::Value OPEN(rt::Args a);
    // After a structure upgrade from a layout without VERPCCODE: principal
    // "1" and the DOS/Windows flag filled in.
    rt::Value POSTCHANGE(rt::Args a);
};

namespace app {

// The numeric value of a version identifier (trailing blanks ignored,
// padded with "0" to nine digits).
long long version_value(const std::string& id);
// The display form of an identifier with a prefix ("VRQ 13.2.4"); "" for 0.
std::string version_display(const std::string& prefix, const std::string& id);

// UPDATEVERINFO(release text, version text, release date, -, data file,
// principal, package, installation date): TRUE when the release was new.
bool update_version_info(rt::Args a);

// UPDATEVERINFOOLD(release text, version text, release date, confirmation
// block, data file, principal): the older check, which looks for the exact
// release (identifier of as many groups as the text has, and date) among
// this program's rows of the principal. A later release or date, or a
// recorded one followed by another, ends the program ("This is old
// version"); a release not recorded is asked about (the block, when given,
// answers in the box's place) unless the data is empty, then appended with
// five fields, a table of an older layout upgraded first. TRUE.
bool update_version_info_old(rt::Args a);

}  // namespace app
