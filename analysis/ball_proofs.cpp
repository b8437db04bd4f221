// The ball evaluators shared by the proofs and listings.
#include "analysis/ball_proofs.h"

namespace analysis {

BallEvaluators& SharedBallEvaluators() {
  static BallEvaluators evaluators;
  return evaluators;
}

}  // namespace analysis
