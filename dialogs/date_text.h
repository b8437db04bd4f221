// The start dialog's date line: the day the program was started, as "05-Mar-97" plus two blanks.
#pragma once

#include <string>

namespace dialogs {

// Day (1-31), month (1-12) and full year to the 11-character date text.
std::string MakeDateText(int day, int month, int year);

// The date text built at start-up; empty before.
extern std::string dateText;

}  // namespace dialogs
