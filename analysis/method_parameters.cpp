// The one definition of the method groups' records (and the reset of the integral proof's).
#include "analysis/method_parameters.h"

#include "analysis/integral_proof.h"

namespace analysis {

MethodParametersRecord MethodParameters;
MethodResultsRecord MethodResults;

void ResetMethodRecords() {
  MethodParameters = MethodParametersRecord{};
  MethodResults = MethodResultsRecord{};
  IntegralProof = IntegralProofRecord{};
}

}  // namespace analysis
