// Registration of the print formats' windows: the libraries below them,
// then the classes their headers declare.
#pragma once

namespace formats_windows {

void register_classes();

}  // namespace formats_windows
