// What a format print is asked for before it runs: the values of its
// standard rows (format, stationery, copies, range of document numbers with
// the series, page width and length). The parameter window fills the values
// of the rows it has (formats/print/windows); a print run without its window
// sets what it wants. A value left empty leaves the print's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/value.h"

namespace formats {

struct FormatPrintRequest {
    std::optional<int32_t> stationery{};       // 0 plain, 1 pre-printed
    std::optional<std::string> description{};  // the format's description
    std::optional<std::string> series{};       // the range's series letter
    std::optional<rt::Value> first{};          // the range of document numbers
    std::optional<rt::Value> last{};
    std::optional<int32_t> copies{};
    std::optional<int32_t> page_width{};
    std::optional<int32_t> page_length{};
};

}  // namespace formats
