// The file maintenance of every principal in one go: the repair, the
// structure verify and the re-index of the one-company runner
// (TBFILESYSTEM, through the main window's CHECKDBFFORREPAIR,
// CHECKDBFFORVARIFY and CREATENTX) run over the tables of each principal
// of the principal table in turn, the common tables once; the current
// principal is switched for each and given back. Each principal worked on
// gets the running version's row in VERINFO once.
//
// Every command holds the company's maintenance lock for its run besides
// the number table's verify or index marker, so it does not start while a
// document is open for entry on any station and no document is entered
// while it runs.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace rt {
class Class;
}

namespace app {

// The principals' codes: the principal table's codes in code order (trimmed)
// with the multiple-principal setting on, else one empty code.
std::vector<std::string> principal_codes();

bool ALLPCCHECKDBFFORREPAIR();
bool ALLPCCHECKDBFFORVARIFY();
bool ALLPCCREATENTX(const rt::Value& mark, const rt::Value& select);
// (op "R", "V" or "I", initial mark, show the pick list): FALSE when the
// pick list was cancelled (nothing changed then).
bool ALLPCFILESYSTEMCREATE(const rt::Value& op, const rt::Value& mark, const rt::Value& select);
bool STRUCTUREVERIFYFORALLPRINCIPLES();

// The five commands on the command class and the main window's forwarders;
// a method either class has already is left as it is.
void add_all_principal_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace app
