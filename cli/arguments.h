// Reading curvimo-cli's arguments exactly: numbers, whole numbers, sizes and number lists are
// the whole argument or a usage error that names the option; the formula is taken as the
// expression field takes typed text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Each reader returns an empty text and stores the value when `text` is well formed, or says
// why not, naming `option`, and leaves the value alone.

// A number of the formula language written whole: an optional sign, digits with at most one
// point, and an optional exponent after e or d (either case) with an optional sign. No blanks,
// commas or anything after it; beyond the range of a double is refused too.
std::string ReadNumber(std::string_view option, std::string_view text, double& value);

// A number as above whose value is a whole number of 32 bits (2, 2.0 and 2d0 alike).
std::string ReadWholeNumber(std::string_view option, std::string_view text, std::int32_t& value);

// WIDTHxHEIGHT, each side a whole number from 1 to `largest`.
std::string ReadSize(std::string_view option, std::string_view text, std::int32_t largest,
                     std::int32_t& width, std::int32_t& height);

// Numbers separated by single commas, at least one.
std::string ReadNumberList(std::string_view option, std::string_view text,
                           std::vector<double>& values);

// The formula argument as the expression field would hold it typed (letters in lower case).
// False, after saying so on stderr, when it is longer than the field's 259 characters.
bool ReadFormula(std::string_view text, std::string& formula);

}  // namespace cli
