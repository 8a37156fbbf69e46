// The brand seed of a company's medicine brand master BRAND: four shares of
// rows {generic name, brand name, dosage form} appended in one fixed order
// into an empty brand master. UPDBRAND sends the first share and declines a
// table that holds any record (deleted ones counted); UPDBRANDMAS runs it
// and, only when it appended, UPDBRAND2, UPDBRAND3 and UPDBRAND4. The later
// shares carry no guard of their own.
//
// The program carries the rows of the catalogue that its shape fixes (the
// first and last row of each share, the generic-only rows, the one row that
// stands twice, the telling rows of the fourth share). The full catalogue is
// a data file installed beside the program, BRANDS.TXT in the program
// folder (README.md gives its layout): a file that keeps every shape rule
// gives the rows of the shares it holds; a file that breaks one is not used
// at all, and the error log says which rule it broke.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace seed {

// One seed row, as BRAND:APPENDINBRAND takes it.
struct BrandRow {
    std::string generic, brand, form;
    bool operator==(const BrandRow&) const = default;
};

// The four shares: 0 UPDBRAND, 1 UPDBRAND2, 2 UPDBRAND3, 3 UPDBRAND4.
inline constexpr int kShares = 4;
inline constexpr const char* kShareNames[kShares] = {"UPDBRAND", "UPDBRAND2", "UPDBRAND3", "UPDBRAND4"};
inline constexpr size_t kShareRows[kShares] = {963, 916, 809, 418};
inline constexpr const char* kBrandFile = "BRANDS.TXT";

// A generic group of the catalogue: its rows, the place of its generic-only
// row in the group (0: none) and the rows of each dosage form. The fourth
// share fixes its forms over the whole share only (no forms per group).
struct FormCount {
    const char* form;
    int rows;
};
struct GroupShape {
    const char* generic;
    int share;
    int rows;
    int generic_only_at;
    std::vector<FormCount> forms;
};
const std::vector<GroupShape>& group_shapes();
const std::vector<FormCount>& fourth_share_forms();

// The rows the program carries for a share, in sending order.
std::vector<BrandRow> quoted_rows(int share);

// A data file read: whether it was there, the rows of each share it gives,
// and what is wrong with it (nothing when it may be used).
struct BrandFile {
    bool found = false;
    std::array<bool, kShares> given{};
    std::array<std::vector<BrandRow>, kShares> rows;
    std::vector<std::string> faults;
};
// Reads and checks a data file (a Linux or Windows path).
BrandFile read_brand_file(const std::string& path);
// The shape faults of one share's rows ("" texts of none); `earlier` holds
// the rows of the first three shares when they are known, for the rules
// that span shares.
std::vector<std::string> shape_faults(int share, const std::vector<BrandRow>& rows,
                                      const std::vector<BrandRow>* earlier = nullptr);
// The data file's place: the program folder (APPID's EXECUTABLEDIR) with
// kBrandFile; empty when there is no program object.
std::string brand_file_path();
// The rows a share sends: the data file's when it is usable and gives the
// share, else the quoted rows.
std::vector<BrandRow> share_rows(int share);

bool UPDBRAND();
bool UPDBRAND2();
bool UPDBRAND3();
bool UPDBRAND4();
bool UPDBRANDMAS();

}  // namespace seed
