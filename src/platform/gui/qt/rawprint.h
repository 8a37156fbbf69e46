// Text printed as the printer's own bytes: a spool file of a text-mode
// report (printer escape codes, form feeds, code page 437 box characters)
// goes to a printer queue unchanged, through the system's "lp" with the
// raw option, so that no driver reformats it.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace qtgui {

// Sends bytes to a printer queue (empty: the system's default printer).
// The status is an error when lp cannot be started or reports a failure.
os::Status print_raw(const std::string& queue, std::string_view bytes, const std::string& job_name = {});
// The same for a file's bytes (a Windows or Linux name).
os::Status print_raw_file(const std::string& queue, const std::string& file, const std::string& job_name = {});

// Whether a queue is there and takes jobs, as the print server tells
// (lpstat -a): code 2 when there is no such queue, 5 when it refuses jobs.
// Success when the server cannot be asked (no lpstat).
os::Status queue_accepts_jobs(const std::string& queue);
// Whether a queue is stopped (cupsdisable; lpstat -p): it takes jobs and
// keeps them until it is started again. False when the server cannot be
// asked.
bool queue_stopped(const std::string& queue);

// Writes bytes to a printer device file ("/dev/usb/lp0", a serial port).
os::Status print_raw_device(const std::string& device, std::string_view bytes);
// The same for a file's bytes (a Linux path), copied a piece at a time.
os::Status print_raw_device_file(const std::string& device, const std::string& path);

}  // namespace qtgui
