// The subintervals of an adaptive integration, kept ordered by their error estimates.
#pragma once

#include <vector>

#include "numerics/kronrod_rules.h"
#include "numerics/run_record.h"

namespace numerics {

// How an adaptive integration stopped; each way has its own error code.
enum class QuadratureStop {
  Converged,
  SubintervalLimit,       // (4, 1)
  Roundoff,               // (3, 2)
  BadIntegrand,           // (3, 3): subinterval too small to divide
  NotFinite,              // (3, 3): F or a rule sum not finite
  ExtrapolationRoundoff,  // (3, 4)
  Divergent,              // (4, 5)
};

struct QuadratureOutcome {
  double integral;
  double error;
  QuadratureStop stop;
};

// Raises the error of `stop` for `routine`; nothing for Converged.
void ReportQuadratureStop(const char* routine, QuadratureStop stop);

// True when [a1, b2] split at a2 is too small to divide again in double precision.
bool SubintervalTooSmall(double a1, double a2, double b2);

// True unless the tolerances are negative, not numbers, or both too small to reach.
bool UsableTolerances(double errAbs, double errRel);

class IntervalList;

// Fills `record` (when given) with the subdivision of `list`, or with the one interval that a
// run stopping before any bisection used.
void RecordSubdivision(const IntervalList& list, QuadratureRunRecord* record);
void RecordWholeInterval(double a, double b, double area, double error,
                         QuadratureRunRecord* record);

class IntervalList {
 public:
  explicit IntervalList(int limit);

  int Count() const { return count_; }

  // Appends an interval (used for the first ones).
  void Append(double a, double b, double area, double error, int level);

  // The interval to bisect next, its error, and its position in the ordered list.
  int WorstIndex() const { return worstIndex_; }
  double WorstError() const { return worstError_; }
  int& NrMax() { return nrMax_; }
  void SelectAt(int position);  // makes the interval at `position` of the order the next one
  int OrderAt(int position) const { return order_[position]; }

  double Lower(int i) const { return lower_[i]; }
  double Upper(int i) const { return upper_[i]; }
  double Area(int i) const { return area_[i]; }
  double Error(int i) const { return error_[i]; }
  int Level(int i) const { return level_[i]; }
  void SetError(int i, double error) { error_[i] = error; }
  void SetOrder(int position, int interval) { order_[position] = interval; }

  // Replaces interval WorstIndex() by its halves [a1, b1] and [b1, b2]; the half with the larger
  // error keeps the slot. Both get `level`.
  void ReplaceByHalves(double a1, double b1, double b2, const RuleEstimate& first,
                       const RuleEstimate& second, int level);

  // Re-sorts after ReplaceByHalves and selects the next interval from position NrMax() on.
  // Only as many entries are kept sorted as bisections remain.
  void SortErrors();

  // The areas and the errors of all intervals but `except` (-1: all), added afresh.
  double SumOfAreas(int except = -1) const;
  double SumOfErrors(int except = -1) const;

 private:
  int limit_;
  int count_ = 0;
  std::vector<double> lower_, upper_, area_, error_;
  std::vector<int> order_;  // interval indices by descending error
  std::vector<int> level_;  // bisections that led to each interval
  int worstIndex_ = 0;
  double worstError_ = 0;
  int nrMax_ = 0;
};

}  // namespace numerics
