// How the steps of the retail data set ended: what each could not do, in
// the order it happened, so that the run never reports a data set as
// complete when a part of it is missing or stale.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace exchange_retail {

struct StepOutcome {
    std::vector<std::string> problems;
    void fail(std::string text) { problems.push_back(std::move(text)); }
    bool ok() const { return problems.empty(); }
};

}  // namespace exchange_retail
