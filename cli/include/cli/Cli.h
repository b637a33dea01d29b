// kw62-cli apart from the process: arguments in, answers and errors out, an exit status back.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // a file could not be read or written
inline constexpr int kUsageError = 2;

// Runs kw62-cli on its arguments (UTF-8, without the program name). Answers
// and help go to out, one line per error to err; in is read only when the
// command takes its texts from standard input.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace cli
