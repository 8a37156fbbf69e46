// Registration of the print formats' windows: the libraries below them,
// then the classes their headers declare.
#pragma once

#include "formats/functions/stockfunctions.h"

namespace rt {
class Class;
}

namespace formats_windows {

void register_classes();

// The main window's command IMPORTFORMAT: the format import window
// (formatexchange.h) over the main window; it answers the main window.
void add_main_window_commands(const rt::Class& main_window);

// The stock check's question answered: whether an object is the stock or
// the packing window (register_classes installs it).
formats::StockOwner stock_owner_kind(const rt::Value& owner);

}  // namespace formats_windows
