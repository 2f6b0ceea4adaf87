// SPDX-License-Identifier: GPL-3.0-or-later
// The entry procedure: the single-instance question, then the application, with start-up failures
// reported as "Unknown Error! ErrorNumber:" and a number.
#pragma once

#include <exception>

class QApplication;

namespace shell {

class SessionPrefetch;

// The number shown for a failure during start-up, one for each kind of exception:
//   7 out of memory (std::bad_alloc), 9 out of range (std::out_of_range), 6 overflow
//   (std::overflow_error, std::range_error), 5 invalid argument (std::invalid_argument,
//   std::domain_error, std::length_error), 75 file access (std::filesystem::filesystem_error,
//   std::ios_base::failure, std::system_error), 51 anything else.
int StartupErrorNumber(std::exception_ptr failure);

// Runs the program; returns the exit status. The instance that keeps the session takes what
// `prefetch` read, any other throws it away.
int RunEntryProcedure(QApplication& app, SessionPrefetch* prefetch = nullptr);

}  // namespace shell
