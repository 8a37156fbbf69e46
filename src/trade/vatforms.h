// The VAT-forms commands of both editions: the first use in a company
// checks the tax codes once (the setting UPDATETAX records that the check
// is due) and sends the user to the tax-code update when some codes are not
// proper; otherwise the VAT-forms window opens.
#pragma once

namespace trade {

// Second edition: the chooser DIRIVOZI, or CUPDATETAXCODE after the check
// found codes to update. TRUE.
bool CDIRIVOZI();
// First edition: the window DIRIVOZIFORYOM, or UPDATETAXCODE when the user
// agrees to update the codes the check found; FALSE when the user declines.
bool DIRIVOZIFORYOM();

}  // namespace trade
