// Building the date text from the local date.
#include "dialogs/date_text.h"

#include <array>
#include <cstdio>

namespace dialogs {

// Formats a day, month and year as the 11-character date line and holds the text built at
// start-up.
std::string dateText;

std::string MakeDateText(int day, int month, int year) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* name = (month >= 1 && month <= 12) ? kMonths[month - 1] : "???";
  // Adding 100 keeps a negative year within 0 to 99: -3 gives 97.
  const int shortYear = ((year % 100) + 100) % 100;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%02d-%s-%02d  ", day % 100, name, shortYear);
  return text.data();
}

}  // namespace dialogs
