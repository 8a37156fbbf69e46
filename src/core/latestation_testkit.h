// Tests only: a late station beside a whole-company writer. The writer runs
// in a child process stopped at each of its steps in turn; at every stop
// another process opens the company as the company list does. It must be
// kept out in words: either the opening is refused with the writer's words
// and leaves the number table closed, or (a writer that holds only the
// maintenance lock, so that the company may be opened and read beside it)
// the company opens and the hold every entry window takes before it opens
// is refused in the writer's words, so that no window opens and no number
// is given beside the run. The writer then goes on to its end.
#pragma once

#include <functional>
#include <string>

#include "core/curcompany.names.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/testkit.h"

namespace testkit {

// How the late station fared.
enum class LateStation {
    KeptOut = 0,      // refused in the words asked, at the opening or at the hold
    Opened = 1,       // the company opened and the document hold was taken
    KeptTable = 2,    // refused at the opening, yet the number table stayed open
    OtherWords = 3,   // refused at the opening in other words
    HoldWords = 4,    // opened, the hold refused in other words
};

inline const char* late_station_text(int fared) {
    switch (static_cast<LateStation>(fared)) {
    case LateStation::KeptOut: return "kept out";
    case LateStation::Opened: return "the late station opened the company and took the document hold";
    case LateStation::KeptTable: return "the refused station kept the number table";
    case LateStation::OtherWords: return "the late station was refused in other words";
    case LateStation::HoldWords: return "the late station's document hold was refused in other words";
    }
    return "the late station ended otherwise";
}

// One late station in a process of its own: the company of `folder` (the
// program's drive form) opened and, when it opens, a document hold taken.
// `words` is what the refusal, at the opening or at the hold, begins with.
inline int late_station(const std::string& folder, const std::string& words) {
    return wait_for(spawn([&folder, &words] {
        RecordingUi told;
        core::UiScope scope{told};
        GLOBALCLOSE();
        rt::Value company(rt::create(names::core::cls::CURCOMPANYCLASS()));
        rt::assign(company, names::CURCOMPANYCLASS::Msg::DIR(), rt::Value(folder));
        if (!rt::is_true(rt::send(company, names::CURCOMPANYCLASS::Msg::SETASCURRENT(),
                                  {rt::Value(), rt::Value(), rt::Value(false)}))) {
            if (GOGLOBALTABLE.is_object()) return static_cast<int>(LateStation::KeptTable);
            return static_cast<int>(told.shown.size() == 1 && told.shown[0].text.rfind(words, 0) == 0
                                        ? LateStation::KeptOut
                                        : LateStation::OtherWords);
        }
        core::DocumentHold hold;
        if (hold.take()) return static_cast<int>(LateStation::Opened);
        return static_cast<int>(hold.refusal().rfind(words, 0) == 0 ? LateStation::KeptOut : LateStation::HoldWords);
    }));
}

// The writer `body` (0 when it finished as it should) stopped at each of
// its steps (its own, from a step hook calling SteppedWriter::stop_here(),
// with `own_stops`; else the named steps `steps` of VRQ_STOP_AT) with a late
// station at every stop. What went wrong, one line each ("" when nothing);
// the stops made in `stops`.
inline std::string late_stations_at_each_step(const std::function<int()>& body, bool own_stops,
                                              const std::string& folder, const std::string& words, int& stops,
                                              const char* steps = "#*") {
    SteppedWriter writer(body, own_stops, steps);
    std::string out;
    stops = 0;
    while (writer.stopped()) {
        ++stops;
        if (const int fared = late_station(folder, words); fared != 0) {
            const std::string fault = "step " + std::to_string(stops) + ": " + late_station_text(fared);
            // Told at once as well: an opening let in may wait long beside the writer.
            ADD_FAILURE() << fault;
            out += fault + "\n";
        }
        writer.next();
    }
    if (writer.result() != 0) out += "the writer did not finish (" + std::to_string(writer.result()) + ")\n";
    return out;
}

}  // namespace testkit
