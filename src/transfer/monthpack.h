// The packing of a month's VRQ files, the step after their extraction: the
// month's file set of a kind, the rule that tells a whole file from one its
// export did not finish (the closing row), and the archive written in the
// process and read back. No window: the transfer windows ask for the month
// and the target, call pack_month, and tell what it answered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/symbol.h"

namespace transfer {

// The stockist code of the row that closes a month's sales or purchase
// file; its code field holds the file's row count, the closing row itself
// included. No stockist may have it for a code.
inline constexpr std::string_view CLOSING_STOCKIST = "9999";

// Whether a stockist field's text is the closing row's (outer blanks aside).
bool is_closing_stockist(std::string_view code);

// The filter expression that shows the rows of a month's file of the type
// letter but its closing row: "STK_CODE <>'9999'" (sales), "STKCODE
// <>'9999      '" (purchases, over the field's ten characters). The first
// edition's MRP/PTR file ("M"), which has no closing row, is filtered on its
// stockist field all the same; the second edition's ("R") not at all (empty).
std::string rows_filter(char letter);

// Whether a month's VRQ file of the type letter is whole as its export left
// it: a sales ("S", "P", "C") or purchase ("T", "D") file ends with its
// closing row counting its rows; an MRP/PTR file ("M", "R"), which has no
// closing row, is a whole table of its edition's layout.
bool complete_month_file(const std::string& file, char letter);

// The rows of a month's whole VRQ file that hold data: a sales or purchase
// file's rows but its closing row, an MRP/PTR file's rows.
long month_file_rows(const std::string& file, char letter);

// What one archive of a month carries.
enum class MonthKind {
    Sales,          // "S", "P", "C" into base + "S.zip"
    Purchases,      // "T", "D" into base + "P.zip"
    Prices,         // the first edition's MRP/PTR file "M" into base + "M.zip"
    EditionPrices,  // the second edition's MRP/PTR file "R" into base + "R.zip"
};

// The files of one month of a kind, as the exports name them.
struct MonthFiles {
    MonthKind kind = MonthKind::Sales;
    // Where the exports wrote them (Windows or Linux form; the separator at
    // its end may be left out; empty: the program's folder).
    std::string folder;
    // The stockist code as kept (vrq_stem cuts and pads it).
    std::string stockist;
    int32_t month_day = 0;  // a day of the month
    // The archive's members carry the files' names as they are on disk
    // ("S1234044.Dbf"); else as paths() spells them ("S1234044.DBF").
    bool members_as_on_disk = true;

    // The type letters in archive order: "SPC", "TD", "M" or "R".
    std::string letters() const;
    // The month's base name: "1234044".
    std::string stem() const;
    // Each file: the folder, the letter, the base name and ".DBF".
    std::vector<std::string> paths() const;
    // The archive's name without its folder: "1234044S.zip".
    std::string archive_name() const;
};

// The question asked before a month whose transaction file holds no rows
// leaves: "The files of 05/2014 hold no sales. Send them anyway?" (purchases,
// prices for the other kinds).
std::string empty_month_question(MonthKind kind, int32_t month_day);

// What the caller is asked on the way; a question left unset is answered Yes.
struct PackQuestions {
    // The month's transaction file (its first) holds no rows: pack it all
    // the same?
    std::function<bool()> send_empty;
    // Just before the archive is written: can the target take it? The
    // caller says itself why not.
    std::function<bool()> target_ready;
};

struct MonthPacked {
    enum class Outcome {
        Packed,         // the archive is written and read back whole
        Kept,           // `file` is being written elsewhere, or cannot be claimed
        Missing,        // a file of the month is not there
        Incomplete,     // `file` is not whole as its export leaves it
        EmptyDeclined,  // the month holds no rows and the caller said No
        NoTarget,       // the caller's target could not take the archive
        NotWritten,     // the archive could not be written or read back: `message`
    };
    Outcome outcome = Outcome::Packed;
    std::string file;
    std::string message;
    // The data rows of the month's transaction file (once it was checked).
    long rows = 0;

    bool packed() const { return outcome == Outcome::Packed; }
    // What the transfer windows say of a month they cannot pack: "Can not
    // Create " and the name, "Database Files Missing", "Database File
    // Incomplete: " and the file with "Export the month again."; empty for
    // the other outcomes.
    std::string refusal() const;
};

// Packs the month's files into `archive` (Windows or Linux form). The files
// are held for this station (OutputClaim, under the names their exports
// claim them by) from before they are checked until the archive has been
// read back, so that no export of the month rewrites one meanwhile; while
// another station holds one, the claim's wait and question. The archive is
// written under a working name and takes its name only when whole (a write
// that fails leaves an earlier archive of the name as it was); it is read
// back before Packed is answered. Nothing is written before the files have
// passed their checks and the caller's questions.
MonthPacked pack_month(const MonthFiles& month, const std::string& archive, const PackQuestions& ask = {});

}  // namespace transfer
