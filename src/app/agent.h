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

// The depot list of a principal: a list installed by set_depot_list, else
// the principal's rows of the data file DEPOTS.TXT in the program folder
// (read at each loading), else none. The program carries no depot rows of
// its own: they are client data.
std::vector<DepotRow> depot_list(Principal p);
void set_depot_list(Principal p, std::vector<DepotRow> rows);

// The principals' names as their flags spell them ("ZUD", "PARNO" ...).
const char* principal_name(Principal p);

// The data file of the depot lists, one row a line (CR LF or LF); blank
// lines and lines beginning with "#" are skipped; fields separated by a tab:
//
//   <principal> TAB <code> TAB <location> TAB <address> TAB <agent firm>
//       [TAB <godown line 1> TAB <godown line 2> TAB <godown line 3>]
//
// A principal's rows follow in the list's order. A principal's rows are
// used only when they keep the list's shape (depot_list_faults); the file
// may give some principals only.
inline constexpr const char* kDepotFile = "DEPOTS.TXT";
struct DepotFile {
    bool found = false;
    std::string unreadable;  // why the file could not be read ("" when it was)
    std::vector<std::vector<DepotRow>> rows = std::vector<std::vector<DepotRow>>(kPrincipals);
    std::vector<std::string> faults = std::vector<std::string>(kPrincipals);  // the first rule each breaks
    std::vector<bool> given = std::vector<bool>(kPrincipals, false);
};
DepotFile read_depot_file(const std::string& path);
// The rule a principal's rows break first ("" when none): the number of
// rows, the codes (the head office's the principal's own, the depots' two
// capitals and a digit, each once), the locations (capitals, up to 20
// characters, each once, the head office's ending in "(HO)"), the
// addresses (given but for PARNO's head office, up to 132 characters), the
// agent firms and the godown addresses on the rows of the principal that
// have them, and on no other.
std::string depot_list_faults(Principal p, const std::vector<DepotRow>& rows);
// The file's place: the program folder with kDepotFile; empty when there is
// no program object.
std::string depot_file_path();
// Why a principal has no depot list, for the user.
std::string missing_depot_list(Principal p);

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
