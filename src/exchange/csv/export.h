// The second edition's interchange CSV export: the documents of one kind,
// one series and a range of numbers, each written as its own file
// (exchange/csv/document.h) into a folder: purchase orders (I), purchase
// returns (T), transfer-out invoices (O), expiry transfer-out invoices (E),
// wholesale invoices (W), retail sale invoices (S) and purchase invoices
// (P), named by the kind letter, the series letter and the number in six
// digits (PA000012.CSV). The tables are only read.
//
// The export says what it did: the files written, those that could not be
// written (with the reason: a folder that is missing, a disk that is full),
// and the values whose commas or line ends became blanks.
#pragma once

#include <string>
#include <vector>

namespace csvexport {

enum class Kind {
    PurchaseOrder,
    PurchaseReturn,
    TransferOut,
    TransferOutExpiry,
    WholesaleInvoice,
    RetailInvoice,
    PurchaseInvoice,
};

struct ExportRequest {
    std::string series;     // one letter
    long first = 0, last = 0;
    std::string folder;     // as typed; a trailing backslash is not needed
    std::string format;     // "C" the plain CSV, anything else the "MRWL CSV" form
};

struct ExportOutcome {
    std::vector<std::string> written;  // full paths, in the order written
    std::vector<std::string> failed;   // "path: reason"
    std::vector<std::string> changed;  // values whose separators became blanks
    // The documents found in the range (written or not).
    int documents() const { return static_cast<int>(written.size() + failed.size()); }
};

// The file letter of a kind ("I", "T", "O", "E", "W", "S", "P").
const char* file_letter(Kind k);

// Writes the documents of the request, one file each; shows each document
// in the main window's status bar and clears it at the end.
ExportOutcome export_documents(Kind kind, const ExportRequest& request);

// The folder and the file name joined with one backslash.
std::string file_path(const std::string& folder, const std::string& name);

}  // namespace csvexport
