// The VAT-forms commands of both editions (called by name too): the gate of
// trade/vatforms.h, then the window it leads to; and the progress window
// of the VAT work file's rebuild (trade/vatwork.h).
#pragma once

namespace trade_windows {

// Second edition: the chooser DIRIVOZI, or CUPDATETAXCODE after the check
// found codes to update. TRUE.
bool CDIRIVOZI();
// First edition: the window DIRIVOZIFORYOM, or UPDATETAXCODE when the user
// agrees to update the codes the check found; FALSE when the user declines.
bool DIRIVOZIFORYOM();

// Installs the rebuild's progress window SCROLLBARPROCESS
// (trade_windows::register_classes does).
void install_vat_progress();

}  // namespace trade_windows
