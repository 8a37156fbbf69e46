// The parameter table "KNPARAM.DBF" of a company folder: every settings
// group keeps one row per setting in it, told apart by group (FNAME, the
// group's settings file or, for printer rows, the user code), principal code
// (PPCODE) and row name (PNAME, upper case); the value (PVALUE) is the
// setting's value text scrambled with ENCRYPT2.
//
// Index file "KNPARAM.CDX": order "PP_FP" on PPCODE+PNAME (searches by
// principal and name) and "PP_FF" on UPPER(FNAME)+PPCODE+PNAME (searches by
// group, principal and name). Both allow equal keys; a search finds the
// first row of its key, the earlier added.
//
// ParamTable is one opened use of the table (a KNPARAM server, shared,
// closed when it goes out of scope; locks and appends wait and ask as the
// data-server base does). Searches are exact: the row "ROUNDDT" is never found for
// "ROUNDDTCR", nor a row of another principal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/order.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/symbol.h"

class KNPARAM;

namespace settings {

constexpr int kParamGroupWidth = 12;   // FNAME
constexpr int kParamNameWidth = 50;    // PNAME
constexpr int kParamValueWidth = 255;  // PVALUE

// The full names of the table and its index file in the current default
// (company) folder, completed as DEFAULTDIR does.
std::string knparam_dbf();
std::string knparam_cdx();
bool knparam_exists();
bool knparam_cdx_exists();

// Creates "KNPARAM.DBF" in the current default folder with its four fields
// and the one order named ("PP_FP" or "PP_FF") in "KNPARAM.CDX". Errors of
// the table engine pass as rt::Error.
void create_knparam(const core::Order& order);

class ParamTable {
public:
    // Opens the current folder's parameter table shared with its index
    // file; null when the table does not exist (it is never created here).
    // A table that lacks one of the four fields raises EG_CORRUPTION.
    static std::unique_ptr<ParamTable> open();
    ~ParamTable();
    ParamTable(const ParamTable&) = delete;
    ParamTable& operator=(const ParamTable&) = delete;

    // Makes an order controlling; false when the index file lacks it.
    bool set_order(const core::Order& order);
    bool has_order(const core::Order& order) const;
    // Creates (or re-creates) "PP_FP" or "PP_FF" in "KNPARAM.CDX".
    void create_order(const core::Order& order);

    // Exact searches. find(): order "PP_FP", principal code and row name.
    // find_in_group(): order "PP_FF", group (user code), principal and row
    // name. Names and groups are compared in upper case. True when found;
    // the row is then current.
    bool find(std::string_view ppcode, std::string_view name);
    bool find_in_group(std::string_view group, std::string_view ppcode, std::string_view name);
    // Whether any row is stored under a principal code (order "PP_FP").
    bool any_of_principal(std::string_view ppcode);

    // The current row: its fields, and its value text (PVALUE unscrambled;
    // for a secret row the protected store's value when it holds one).
    std::string group() const;
    std::string ppcode() const;
    std::string name() const;
    std::string value_text() const;
    // Replaces the current row's value text (stored trimmed and scrambled;
    // a secret row's value goes to the protected store instead).
    // False when the record could not be locked (the user gave up).
    bool write_value(std::string_view value_text);
    // Appends a row (name stored upper case, value trimmed and scrambled).
    // False when the append failed (the user gave up).
    bool append(std::string_view group, std::string_view ppcode, std::string_view name,
                std::string_view value_text);

    // Record count (deleted rows included), and a walk over the rows in the
    // controlling order.
    uint32_t reccount();
    void go_top();
    void skip();
    bool eof() const;

private:
    explicit ParamTable(rt::Ref<KNPARAM> server);
    std::string field(rt::Symbol name) const;
    static std::string field_text(std::string_view ppcode, std::string_view name, std::string_view value_text);
    bool use_order(const core::Order& order);
    // Notes, before the first write, whether the files are still as the last
    // rebuild of the orders left them.
    void before_write();

    rt::Ref<KNPARAM> server_;
    std::string dbf_path_, cdx_path_;
    int rebuilt_before_writes_ = -1;  // -1 nothing written yet, else 0 or 1
};

// The index rule every reader follows before it reads: the orders are
// rebuilt when "KNPARAM.CDX" is missing or CHKVERINFO("013002004") answers
// TRUE (no version later than 13.2.4 has recorded itself in the company).
// The version is asked on every call; a rebuild is left out when neither
// "KNPARAM.DBF" nor "KNPARAM.CDX" has changed (same file, size and time of
// last change) since this process last rebuilt them, as it would write the
// same index again; rows this process writes through ParamTable into files
// in that state leave them in it.
void knparam_check_orders();

}  // namespace settings

// KNPARAMCREATEORDER: (re)creates both orders of "KNPARAM.CDX"; does
// nothing when the table is missing. Answers TRUE.
bool KNPARAMCREATEORDER();
