// The working list of the product generic, category and schedule update:
// UPDSERVER, an array server of the products shown (code, name, packing,
// and the code and name of the category or generic each belongs to), and
// the one-product writes the window makes at once, each under the
// product's own record lock.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "core/tableof.h"
#include "platform/gui/arrayserver.h"
#include "trade/productmasters/updserver.names.h"

class PRODUCT;

class UPDSERVER : public gui::BARRAYSERVER {
    RT_CLASS(UPDSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // (append, code, name, packing, category or generic code, its name):
    // appends a row first when asked, then writes the five values into the
    // current row and commits.
    rt::Value UPDATEDATA(rt::Args a);
};

// The second edition's name of the same list.
class CUPDSERVER : public UPDSERVER {
    RT_CLASS(CUPDSERVER)
};

namespace trade::productmasters {

enum class ProductSet { Written, Missing, Locked };

// Sets one field of the product (PD_CD order is set): Missing when the code
// is not in the table, Locked when its record lock was refused (after the
// data server's retries and questions); the product is then unchanged.
ProductSet set_product_field(core::TableOf<PRODUCT>& products, const std::string& code, rt::Symbol field,
                             const rt::Value& value);

// The text that tells which product another station kept from changing.
std::string locked_text(const std::string& code);

}  // namespace trade::productmasters
