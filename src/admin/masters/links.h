// The links of the company's customers and suppliers to the codes the
// online ordering service knows them by.
//
// write_links writes, for each mapping row in turn whose branch code is
// filled in, the row's service code into the link field of the master with
// that code (CUSTOMER's ECUST, SUPPLIER's ESUP): a master that had another
// service code gets the new one, two rows on one master leave it the later
// row's code, and a row whose branch code is blank or names no master
// changes nothing. The run holds the maintenance lock and writes through the
// undo log (core/undolog.h), so it is whole or absent, also when killed
// half-way; a master held on another station is passed over and counted.
#pragma once

#include <string>
#include <vector>

namespace masters {

enum class LinkParty { Customer, Supplier };

// One row of the service's list: its code (up to 20 characters), the branch
// master's code assigned to it (blank until assigned) and that master's
// name.
struct LinkRow {
    std::string service, branch, name;
};

struct LinkWrite {
    bool written = false;
    long linked = 0;      // rows written into a master
    long unassigned = 0;  // rows without a branch code
    long not_found = 0;   // rows whose branch code names no master
    long held = 0;        // masters held on another station, passed over
    std::string error;    // why nothing was written (shown already)
};

LinkWrite write_links(LinkParty party, const std::vector<LinkRow>& rows);

}  // namespace masters
