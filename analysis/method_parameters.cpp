// The one definition of the method groups' records.
#include "analysis/method_parameters.h"

namespace analysis {

MethodParametersRecord MethodParameters;
MethodResultsRecord MethodResults;

void ResetMethodRecords() {
  MethodParameters = MethodParametersRecord{};
  MethodResults = MethodResultsRecord{};
}

}  // namespace analysis
