// The keys a master form holds in the number table (GLOBAL.DBF) while it
// is open: each value registered as its field passes or when a record is
// loaded, and all of them given back when the form unloads, so that a
// value typed and then replaced does not stay held for other stations.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace ui {
class TBFORM;
}

namespace accounts_windows {

class HeldKeys {
public:
    // ADDREC of the value under the series for the form (its machine id and
    // mode); an empty value passes at once. FALSE when another station
    // holds it (the number table has said so).
    bool claim(ui::TBFORM& form, const std::string& series, const std::string& value, const rt::Value& control);
    // DELREC of every value held, mode "T"; the values still in the form's
    // fields (`current`: {series, value}) take the saved flag, the others
    // go back unsaved.
    void release(ui::TBFORM& form, const std::vector<std::pair<std::string, std::string>>& current, bool saved);

private:
    struct Held {
        std::string series, value;
        bool adding;
    };
    std::vector<Held> held_;
};

}  // namespace accounts_windows
