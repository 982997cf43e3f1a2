#pragma once

#include <iosfwd>

#include "drive/Driver.h"

namespace drive {

extern const char* const kScriptHelp;

// Answers each command of `script` with one line on `answers`, and tells of the game's faults on `notes`.
// Blank lines and lines that begin with '#' are skipped. False if any command failed.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, std::ostream& notes);

}  // namespace drive
