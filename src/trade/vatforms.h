// The VAT-forms gates of both editions: the first use in a company checks
// the tax codes once (the setting UPDATETAX records that the check is due)
// and sends the user to the tax-code update when some codes are not proper;
// otherwise the VAT-forms window is next. The commands that open the
// windows are in trade/windows/vatforms.h.
#pragma once

namespace trade {

// Where a VAT-forms command goes on.
enum class VatFormsNext { Nothing, UpdateCodes, Forms };

// Second edition: UpdateCodes after the check found codes to update (the
// user told so), else Forms.
VatFormsNext second_edition_vat_gate();
// First edition: UpdateCodes when the user agrees to update the codes the
// check found, Nothing when the user declines, else Forms.
VatFormsNext first_edition_vat_gate();

}  // namespace trade
