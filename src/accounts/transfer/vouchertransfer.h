// The voucher transfer between companies: the vouchers of one series and
// date range written from this company into three transfer files of a
// folder ("VHEADER.Trn", "GLPART.Trn", "GRLEDGER.Trn", dBase tables with
// the structures of the voucher-header, narration and ledger tables) and
// read back into another company.
//
// The import is all or nothing: it is planned from the files first, then
// written through one accounts::Rewrite (the company's lines of replaced
// vouchers and their narrations taken out, the balances they carried, the
// placeholder accounts and headers appended, each voucher posted through
// the ledger writer), so a run that fails or whose process dies leaves the
// company as it was. Vouchers whose debits and credits differ are not
// posted and are reported. The dialog FASTIMPORT that asks for both and
// the main window's commands are in accounts/windows/transfer/vouchertransfer.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace accounts::transfer {

// The choice of the dialog.
struct TransferChoice {
    std::string series;  // three characters as VTSERIES holds them
    int32_t from = 0, to = 0;
    bool include = false;  // already exported (export) or imported (import) vouchers too
    std::string folder;    // the transfer folder, with or without its closing separator
    // The dialog's status line.
    std::function<void(const std::string&)> status;
};

struct ExportResult {
    long headers = 0, lines = 0, parts = 0;
    std::string error;  // not empty: nothing was written
};

struct ImportResult {
    long vouchers = 0, lines = 0, headers = 0, skipped = 0;
    std::vector<std::string> missing;     // account codes created as placeholders, in the order met
    std::vector<std::string> unbalanced;  // "series-number" of vouchers left out
    std::string error;                    // not empty: the company is as it was
};

ExportResult export_vouchers(const TransferChoice& c);
ImportResult import_vouchers(const TransferChoice& c);

// The three file names.
extern const char* const kHeaderFile;
extern const char* const kPartFile;
extern const char* const kLedgerFile;

// Tests only: called after each voucher the import posted, with the count.
void set_import_post_hook(std::function<void(long posted)> hook);

}  // namespace accounts::transfer
