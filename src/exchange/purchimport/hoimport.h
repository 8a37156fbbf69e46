// Purchase invoices a head office exported for its branch: the invoice
// headers EXPIHDR.DBF, their purchase lines EXSTOCK.DBF, the products they
// name EXPDMST.DBF and their batches EXBATCH.DBF, booked as the branch's
// purchase invoices from the supplier the user chose.
//
// The four files are copied from the folder the user named into a work
// folder of the company (HOIMPORT beside its tables) and read there: the
// company's own tables of the same names (EXBATCH.DBF is also its table of
// expired batches) are never replaced. Head-office products are tied to
// branch products through PRODREL; products without a branch code are
// offered for mapping or get a generated code (GENPDCODE); missing
// products, short-list rows and batches are made, and each invoice not
// imported before becomes one purchase invoice of the series, numbered
// through the number table, whole through the undo log or not at all.
//
// GENPDCODE makes a new product code from the company's code rule, the
// setting PDCDGENBLK: a code block compiled through the restricted set of
// stored texts, which sets PREFIX and PDCODELEN.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/companyfile.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace purchimport {

// The code rule stored when the settings page leaves it empty.
extern const char* const kDefaultCodeRule;

// GENPDCODE: the next free code of the rule's prefix, padded to 12; blanks
// as wide as PDCDWIDTH ("Unable To Generate Code" shown) when that code
// exists already or does not fit. The table's order and record are given
// back. A rule that does not compile or fails raises its error.
std::string GENPDCODE(DBFSERVER& products, const std::string& name, const std::string& category,
                      const std::string& group);
// GENPDCODE by name (a function stored texts may call).
void register_functions();

// The head office's files, in the order they are copied.
const std::vector<core::CompanyFile>& head_office_files();

// Whether the folder holds all four files.
bool head_office_files_present(const std::string& folder);
// The company's work folder of the head-office files, with its separator.
std::string head_office_work_folder();
// Copies the four files into the work folder; what went wrong ("" when
// all four were copied). Nothing of the company's own tables is touched.
std::string copy_head_office_files(const std::string& folder);

// The head-office products of the work folder without a branch code:
// {code, name, packing, branch code, branch name}, the branch product of
// the same code proposed when the branch has one (else 7 and 25 blanks).
rt::Array head_office_products_to_map();

struct HeadOfficeRequest {
    rt::Value date;
    std::string supplier, series;
    std::function<bool(long done, long total)> progress;
    std::function<void(long number)> numbered;
};

struct HeadOfficeOutcome {
    long invoices = 0, lines = 0, products = 0, relations = 0, batches = 0;
    std::vector<long> numbers;
    std::vector<std::string> already;   // "Bill No. ... already transferred for ..."
    std::vector<std::string> problems;  // products without a code and what was left out for them
    bool stopped = false;
    std::string refused;
};

// UPDATEPURINV of the head-office import: `mapping` as the mapping list
// left it (an empty branch code gets a generated one).
HeadOfficeOutcome write_head_office_invoices(const HeadOfficeRequest& r, const rt::Array& mapping);

}  // namespace purchimport
