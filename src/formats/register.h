// Registration of the print formats: the libraries they build on, the
// classes their headers declare, then each group's functions, default
// writers and table methods.
#pragma once

namespace formats {

void register_classes();

}  // namespace formats
