/*
 * Ends a rewrite of codes in one of two ways: the staged rows are written and committed, or the
 * log is rolled back and the reason shown.
 */
#include "trade/codeunit.h"

#include "core/context.h"
#include "core/ui.h"
#include "platform/runtime/error.h"
#include "util/context.h"

namespace trade {

// run_ is declared before errors_ and so is built first; errors handled after this count make
// finish() give the rewrite back.
CodeUnit::CodeUnit(const std::string& task) : run_(task), errors_(rt::errors_handled()) {}

bool CodeUnit::finish(const std::string& what) {
    std::string why;
    try {
        // Staged rows are written only after a complete walk with no row held. With 3 rows held,
        // left is 3 and nothing is written.
        const long left = held_ + (walked_ && !held_ ? run_.log().write_staged() : 0);
        if (!walked_)
            why = "a table could not be read to its end";
        else if (left > 0)
            why = std::to_string(left) + " rows were held by another station";
        else if (rt::errors_handled() != errors_)
            why = "a row could not be written (the disk may be full)";
        if (why.empty()) {
            run_.log().commit();
            return true;
        }
    } catch (const core::LogRefused&) {
        why = "a write failed (the disk may be full)";
    }
    run_.log().roll_back();
    core::ui().error_box(GOMAINWINDOW, what + ": " + why + ". Every table is as it was.");
    return false;
}

}  // namespace trade
