// Stock locations and the document series kept per location: seeding a
// company's default location and standard series, listing the series of
// all locations, and starting stock by location from the batches.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace seed {

// Adds the default location when missing and, with a series table, every
// standard series missing at a location. Only adds rows. TRUE.
bool UPDATESERIESLOCATION();
// The series-location entries ("A/01-Current Billing") for a document kind
// ("" lists the series other than S, C, O, P and I), in series order, each
// a one-element array; `letters_only` skips series that are not A to Z.
rt::Array FILLSERIESLOCATION(const std::string& kind, bool letters_only);
// The stored name of a location; empty when no location has the code.
std::string GETLOCNAME(const std::string& code);
// With stock kept per location: a stock-by-location row at `location` for
// every live batch with stock that has no such row anywhere yet. TRUE.
bool UPDBHLOCATION(const std::string& location);

}  // namespace seed
