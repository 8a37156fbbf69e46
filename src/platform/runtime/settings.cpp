/*
 * Gives each thread its own settings, and derives the century from the date format's runs of Y, so
 * no separate flag can disagree.
 */
#include "platform/runtime/settings.h"

#include "platform/runtime/stored.h"

namespace rt {

Settings& settings() {
    thread_local Settings s;
    return s;
}

Settings& settings_to_change() {
    // Runs before the reference is handed out, while the old values are still there to copy.
    stored_keep_settings();
    return settings();
}

bool Settings::century() const {
    std::string::size_type p = 0;
    while ((p = date_format.find_first_of("Yy", p)) != std::string::npos) {
        size_t n = 0;
        while (p + n < date_format.size() && (date_format[p + n] == 'Y' || date_format[p + n] == 'y')) ++n;
        if (n >= 4) return true;
        p += n;
    }
    return false;
}

void Settings::set_century(bool on) {
    std::string out;
    for (size_t i = 0; i < date_format.size();) {
        char c = date_format[i];
        if (c == 'Y' || c == 'y') {
            size_t n = 0;
            while (i + n < date_format.size() && (date_format[i + n] == 'Y' || date_format[i + n] == 'y')) ++n;
            // A run of any length or case is replaced: on, "dd/mm/yy" becomes "dd/mm/YYYY".
            out.append(on ? 4 : 2, 'Y');
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    date_format = out;
}

}  // namespace rt
