// What the address book (NAME) says about its masters: how many parties
// name a category or a station, so that a master in use is not removed
// without the user being told.
#pragma once

#include <string>

namespace mailing {

// The parties whose category code CSPFCD is the code given (compared
// trimmed); 0 when the company has no address book.
long parties_in_category(const std::string& code);
// The parties whose station CSPLNAME is the station given (its name,
// compared trimmed and without regard to case, as stations are found).
long parties_at_station(const std::string& name);

}  // namespace mailing
