// Registration of the designers: the libraries they build on, then the
// classes their headers declare and their functions.
#pragma once

namespace designer {

void register_classes();

}  // namespace designer
