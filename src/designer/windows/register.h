// Registration of the designers' windows: the libraries below them, then
// the classes their headers declare.
#pragma once

namespace designer_windows {

void register_classes();

}  // namespace designer_windows
