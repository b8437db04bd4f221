// Wynn's epsilon algorithm on the sequence of partial integrals, for limits of slowly
// converging sequences (integrable singularities).
#pragma once

#include <array>

namespace numerics {

class EpsilonTable {
 public:
  // Starts the sequence with its first element.
  explicit EpsilonTable(double first);

  // Appends the next element of the sequence.
  void Append(double value);

  // Elements held (the table may drop old ones when they stop helping).
  int Size() const { return size_; }

  // Extrapolates from the elements held: returns the limit estimate and puts its error
  // estimate in `error`. Needs Size() >= 3.
  double Extrapolate(double& error);

 private:
  static constexpr int kLargestSize = 50;
  std::array<double, kLargestSize + 2> table_{};
  int size_ = 0;
  int calls_ = 0;                      // extrapolations made so far
  std::array<double, 3> lastThree_{};  // the last three limit estimates
};

}  // namespace numerics
