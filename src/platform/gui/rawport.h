// Raw printing: bytes that go to a printer unchanged (text-mode reports
// with printer escape codes and form feeds, label-printer command streams,
// printer set-up codes). The program names a port the way the user set it
// up: "PRN", "LPT1:", "COM2", a network printer "\\server\printer", or a
// printer's name. A port table, filled from the settings, sends a port to a
// print queue or to a device file; without an entry "PRN" and "LPT1" go to
// the default queue, a network printer to the queue of its share name, a
// device path to that device and any other name to the queue of that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gui {

struct RawDestination {
    enum class Kind { Queue, Device };
    Kind kind = Kind::Queue;
    std::string name;  // queue name (empty: the default queue) or device path
    bool operator==(const RawDestination&) const = default;
};

// Where a port's bytes go. False, with a message for the user, when the
// port is one of the numbered ports ("LPT2", "COM1") and the table does not
// send it anywhere, or when the name is blank after "PRN" rules are applied.
bool resolve_raw_port(std::string_view port, RawDestination& out, std::string& error);

// The port table: a port name ("LPT2", "COM1", "\\SERVER\LABELS", case and a
// trailing colon do not matter) sent to a queue name or, when the target
// starts with "/", to a device file. An empty target removes the entry.
void set_raw_port(std::string_view port, std::string_view target);
void clear_raw_ports();

// Sends bytes to a port through the backend. Empty when done, else the
// message for the user.
std::string send_raw(std::string_view port, std::string_view bytes, const std::string& job_name = {});
// The same for a file's whole contents.
std::string send_raw_file(std::string_view port, const std::string& file, const std::string& job_name = {});

}  // namespace gui
