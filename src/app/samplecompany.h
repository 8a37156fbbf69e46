// The sample company: a first-edition company with one month of trade, made
// in the program folder (the current folder) the way the program makes a
// company: a row of the company table, its own data folder beside it, the
// constants a new company saves, every table of the catalogue, the default
// data of a new company, then the month's masters and documents. A newcomer
// picks it from the company list and runs the month's VRQ transfers on it;
// `vrq-sample-company` makes it and the tests check it.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct SampleCompany {
    static constexpr const char* kName = "SAMPLE PHARMA DISTRIBUTORS";
    static constexpr const char* kCode = "SMPL";
    static constexpr const char* kFolder = "SAMPLE";
    // The company's supervisor password opens it and is the password of
    // the built-in users ADMIN and ACCNT; the operator password opens it
    // and is the password of USER.
    static constexpr const char* kSupervisorPassword = "SAMPLE";
    static constexpr const char* kOperatorPassword = "CLERK";
    static constexpr const char* kLogin = "ADMIN";
    // The stockist code the transfers ask for (the program keeps none).
    static constexpr const char* kStockist = "A12";
};

// The first day of the last complete month before the day.
int32_t last_complete_month(int32_t today);

// Makes the sample company of the month of `month_day` in the current
// folder. A sample company made before (its row and folder) is replaced;
// anything else in the way (a folder of that name that is not the sample's,
// another company with its code, the sample open in a running program)
// leaves everything as it was. Empty when done, else why not.
std::string make_sample_company(int32_t month_day);

}  // namespace app
