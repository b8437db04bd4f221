// Numeric text: the free-form number reader, the field readers' cores and the seven display
// formats of the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace interpreter {

// Field buffers of the readers (terminator included) and the longest text they take.
constexpr int kRealFieldBuffer = 25;
constexpr int kRealFieldText = 24;
constexpr int kIntegerFieldBuffer = 15;
constexpr int kIntegerFieldText = 14;

// What ReadNumber made of a text.
enum class ReadOutcome {
  Read,       // the target holds the value read (0 for a text of blanks and tabs only)
  Unchanged,  // the text starts with a comma or slash: success, the target keeps its value
  Refused,    // not a number of the target's kind or outside its range; target unchanged
};

// The free-form reader: skips blanks and tabs, reads the value text up to the next blank, tab,
// comma or slash, ignores the rest. Reals take an optional sign, digits with at most one point,
// and an exponent as E/e/D/d with optional sign and digits, or as a sign and digits (1.5+3).
// Integers take an optional sign and digits in the 32-bit range.
ReadOutcome ReadNumber(std::string_view text, double& target);
ReadOutcome ReadNumber(std::string_view text, float& target);
ReadOutcome ReadNumber(std::string_view text, std::int32_t& target);

// Cores of ReadRealField / ReadRealWindow and ReadIntegerField on the control's text: the text
// before the first terminator is cut to 24 (14) characters; an empty field or a refused text
// returns false and leaves `value` as it was. A text starting with a comma returns true and
// leaves `value` as it was.
bool ReadRealText(std::string_view fieldText, double& value);
bool ReadIntegerText(std::string_view fieldText, std::int32_t& value);

// The compiler's numeral test on a formula range: true with the value when the range is one
// real value text (read at double precision), alone or followed by a comma and anything after.
bool ReadNumeral(std::string_view range, double& value);

// The seven display formats, by their names.
enum DisplayFormat : int { SCI9_2, INT9, INT5, SCI15_8, SCI10_3, SCI12_5, GEN18_10 };

// Width in characters of a format's field.
int FormatWidth(DisplayFormat format);

// The value in the format: exactly its width, right-justified, "*" over the whole width when
// it does not fit. Non-finite values show as "NaN", "Inf" or "-Inf" right-justified; a value
// whose shown digits are all zero carries no sign.
std::string FormatNumber(double value, DisplayFormat format);

// The value to `digits` significant digits (1 to 17) as C's "%.*g" writes it in the "C" locale,
// whatever the process's locale: a decimal comma would change every printed number.
std::string SignificantDigits(double value, int digits);

// The shortest text that ReadNumber reads back as the same double, in the "C" locale.
std::string RoundTripText(double value);

}  // namespace interpreter
