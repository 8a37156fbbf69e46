// What the VAT records' fields are written from beside their table classes:
// a text cleaned of punctuation and a tax type's rate and commodity.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

// The text without punctuation: characters 33-47 except ".", 58-64, 91-96
// and 123-126 removed.
std::string CHKSPLCHARWITHCOMMA(const rt::Value& text);
// GETTXRATE(tax types, code, rate, description): the tax type's local rate
// and commodity text (COMMODITY of the global settings when empty) from
// the TAXTYPE server in order TX_NO. TRUE.
bool GETTXRATE(DBFSERVER& taxtypes, const rt::Value& code, double& rate, std::string& description);
