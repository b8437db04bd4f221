// The shortest text that reads back as the same double, made without a library call: the text
// std::to_chars gives for a double without a format, in less than half its time.
#pragma once

namespace interpreter {

// The longest text written, and the room the writer needs at its target: it copies digits in
// fixed-size pieces, so it may scribble past the text's end up to that room.
constexpr int kRoundTripTextMax = 24;
constexpr int kRoundTripRoom = 48;

// Writes the text of `value` at `to` and returns its end. The shortest digits that read back as
// `value` (the nearest such digits when there are several), in plain form when that is not
// longer than the exponent form ("0.00012", "1e-04", "1e+22"); "inf", "-nan" and the like as
// std::to_chars writes them.
char* WriteRoundTrip(char* to, double value);
// Two texts with `separator` between them (room for 2 kRoundTripRoom + 1), in one call.
char* WriteRoundTripPair(char* to, double first, char separator, double second);

}  // namespace interpreter
