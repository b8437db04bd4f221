// The receipts of the method groups' runs as the tooltips of their result lines.
#pragma once

#include "analysis/method_parameters.h"

namespace dialogs {

// After a run of the group: its result lines offer the run's receipt, made when the pointer
// first rests over them and kept from then on.
void OfferZeroReceipt(analysis::ZeroMethod method);
void OfferIntegralReceipt(analysis::IntegrationMethod method);

// A run starting in either group: both groups' receipts go, since the runs share their records.
void WithdrawReceipts();

}  // namespace dialogs
