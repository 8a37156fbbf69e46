// The consolidation's hand-over of work tables to the head office as XML
// data sets, and the INI key both XML conversions record.
#pragma once

#include <string>

namespace consolidation {

// Writes one key of an INI file; a file named without a folder is the
// Windows folder's. TRUE when written.
bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value);

}  // namespace consolidation
