// The company set-up's commands on the main window and the command class
// (admin/company_setup/register.h), with the second edition's "Default
// CodeBlocks" command CADDDEFAULTCB, whose second question has its own
// buttons.
#pragma once

namespace app {

// TEMPCLASS:CADDDEFAULTCB: asks whether to add the default code blocks and,
// on Yes, whether to replace the existing ones (first button "&No"), runs
// CREATEQXDATANEW with that answer and says "Completed..." (declined at the
// first question, it writes and says nothing).
bool cadd_default_codeblocks();

void add_setup_commands();

}  // namespace app
