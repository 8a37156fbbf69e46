#include "platform/runtime/faultstep.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace rt {

namespace faultstep_cpp {

struct StopPoint {
    pid_t owner = 0;     // the process the point was read for
    bool armed = false;  // VRQ_STOP_AT names a step
    std::string name;    // empty: any step
    long count = 0;      // the report of that name to stop at
    bool every = false;  // "#*": stop at each report
    long seen = 0;       // reports of that name so far
    long all = 0;        // reports of any name so far
};

StopPoint& point() {
    static StopPoint p;
    const pid_t me = ::getpid();
    if (p.owner == me) return p;
    p = StopPoint{};
    p.owner = me;
    const char* spec = std::getenv("VRQ_STOP_AT");
    if (!spec || !*spec) return p;
    const char* hash = std::strrchr(spec, '#');
    if (!hash) {
        p.name = spec;
        p.count = 1;
    } else {
        p.name.assign(spec, static_cast<size_t>(hash - spec));
        p.every = std::strcmp(hash + 1, "*") == 0;
        p.count = p.every ? 1 : std::atol(hash + 1);
    }
    p.armed = p.count > 0;
    return p;
}

}  // namespace faultstep_cpp

void fault_step(const char* name) {
    faultstep_cpp::StopPoint& p = faultstep_cpp::point();
    if (!p.armed) return;
    ++p.all;
    if (!p.name.empty() && p.name != name) return;
    if (++p.seen == p.count || p.every) ::raise(SIGSTOP);
}

void stop_point(const char* name) {
    faultstep_cpp::StopPoint& p = faultstep_cpp::point();
    if (!p.armed || p.name.empty() || p.name != name) return;
    if (++p.seen == p.count || p.every) ::raise(SIGSTOP);
}

long fault_steps_reported() { return faultstep_cpp::point().all; }

}  // namespace rt
