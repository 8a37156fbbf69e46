/*
 * Passes the writer rows of notes, receipts, letters, VAT summaries and cheques, in that order, to
 * add_default_writers.
 */
#include "formats/defaults/moneyformats.h"

namespace formats {

void register_money_formats() {
    add_default_writers(money_formats::note_writers());
    add_default_writers(money_formats::receipt_writers());
    add_default_writers(money_formats::letter_writers());
    add_default_writers(money_formats::vat_summary_writers());
    add_default_writers(money_formats::cheque_writers());
}

}  // namespace formats
