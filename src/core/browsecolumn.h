// The column row a browser (ui/grid/browser.h) and the pick lists take: a
// caption, the field symbol and a width in characters.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace core {

// The row {caption, field symbol, width}.
inline rt::Value browse_column(const char* caption, const rt::Symbol& field, int width) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
}

}  // namespace core
