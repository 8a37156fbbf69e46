// Batch keys: the look-up key of a batch, code and batch number padded to
// the batch-number width of the settings.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace tables {

// The batch-number width BHNOWIDTH of the global settings (10 until set).
int bhno_width();
// The look-up key of a batch: the code as given, then the batch number
// trimmed and padded on the left with blanks to BHNOWIDTH.
std::string batch_key(const std::string& code, const rt::Value& batch_no);
// The same with the width given, for a pass that makes many keys.
std::string batch_key(const std::string& code, const rt::Value& batch_no, int width);
// "PADL(ALLTRIM(<field>),<BHNOWIDTH>)": the batch part of batch keys.
std::string batch_key_part(const rt::Symbol& field);
// A product code as the product and batch keys begin with it: padded on the
// right with blanks to 12 characters.
std::string product_key(const std::string& code);
// The key just above every key that begins with the code: the code padded
// to 12 characters, its last character raised by one.
std::string after_code(const std::string& code);

}  // namespace tables
