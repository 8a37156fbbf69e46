// The extra description lines of the products PRODDTL (kept per principal):
// a product's item description in lines of 40 characters.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-masters/proddtl.names.h"

class PRODDTL : public PDBFSERVER {
    RT_CLASS(PRODDTL)
    RT_METHOD(GETITEMDESC, UPDATEITEMDESC)
public:
    // The product's item description: its lines joined in line order (all
    // 40 characters of each); empty when it has none.
    std::string GETITEMDESC(const rt::Value& code);
    // Stores the text as the product's lines of 40 characters: the lines it
    // has are rewritten, missing ones appended and surplus ones deleted; TRUE.
    bool UPDATEITEMDESC(const rt::Value& code, const rt::Value& text);
};
