// The agent (clearing-and-forwarding) companies of the first edition: one
// of nine principals, chosen by the first of its flags that is set, as its
// head office or one of its depots. At every opening the principal's fixed
// settings overwrite the restored ones, a depot's working period narrows to
// one month, the company finds its row in the principal's built-in depot
// list, takes its identity from that row and gets the principal's caption.
// Everything happens in memory; nothing is written.
#pragma once

#include <string>
#include <vector>

namespace app {

// The principals in the order in which their flags are tested.
enum class Principal { PARNO, KOV, ZUD, QIV, YAL, VEP, JOV, YOM, NUX };
inline constexpr int kPrincipals = 9;

// One row of a depot list: the depot code (3 characters), the location
// name (20 characters, the key a company finds its row by), the postal
// address, the agent firm and the godown address (empty or 120
// characters: four lines of 30).
struct DepotRow {
    std::string code, location, address, firm, godown;
};

// The built-in depot list of a principal, and its replacement (the list
// the program carries is installed at start; a list installed later takes
// its place from the next loading on).
const std::vector<DepotRow>& depot_list(Principal p);
void set_depot_list(Principal p, std::vector<DepotRow> rows);

// The principal of the company being opened: the first flag set; none
// when no flag is.
bool current_principal(Principal& p);

// The godown address from its three lines: each padded (or cut) to 30
// characters, then a blank fourth line.
std::string godown_address(const std::string& l1, const std::string& l2, const std::string& l3);

// The command class's operations and the main window's commands of the
// same names.
void add_agent_commands();

}  // namespace app
