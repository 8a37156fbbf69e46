#pragma once

namespace exchange_data {

// Registers the data exchange's classes (and the table classes first).
void register_classes();

}  // namespace exchange_data
