// Receipt tooltips: each group's result lines share one lazily made receipt text.
#include "dialogs/receipt_tooltips.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/integral_receipts.h"
#include "analysis/receipts.h"
#include "analysis/zero_receipts.h"
#include "dialogs/analysis_controls.h"
#include "interpreter/compiled_formula.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// What the receipt belongs to: the lines as the run left them and the formula it ran on.
struct RunShown {
  std::string line1, line2, formula;
  double parameter;
  bool operator==(const RunShown&) const = default;
};

RunShown Shown(std::int32_t line1, std::int32_t line2) {
  const interpreter::CompiledFormulaRecord& f = interpreter::CompiledFormula;
  return {CurrentDialogControls().Item(line1).Text(), CurrentDialogControls().Item(line2).Text(),
          std::string(f.text, static_cast<std::size_t>(f.textLength)), f.variables['p' - 'a']};
}

// The text is made once, on the first rest over either line, and shared by both; none while
// the lines or the formula no longer show that run (another stage cleared them).
void Offer(std::int32_t line1, std::int32_t line2, std::function<analysis::Receipt()> make) {
  auto text = std::make_shared<std::optional<std::string>>();
  const platform::Window::ToolTipSource source = [=, run = Shown(line1, line2)] {
    if (!(Shown(line1, line2) == run)) return std::string();
    if (!*text) *text = make().Text();
    return **text;
  };
  CurrentDialogControls().Item(line1).SetToolTipSource(source);
  CurrentDialogControls().Item(line2).SetToolTipSource(source);
}

void Withdraw(std::int32_t line) {
  const platform::Window item = CurrentDialogControls().Item(line);
  item.SetToolTipSource(nullptr);
  item.SetToolTip("");
}

}  // namespace

void OfferZeroReceipt(analysis::ZeroMethod method) {
  Offer(controls::ZeroLine1, controls::ZeroLine2,
        [method] { return analysis::ZeroReceipt(method); });
}

void OfferIntegralReceipt(analysis::IntegrationMethod method) {
  Offer(controls::IntegralLine1, controls::IntegralLine2,
        [method] { return analysis::IntegralReceipt(method); });
}

void WithdrawReceipts() {
  for (const std::int32_t line : {controls::ZeroLine1, controls::ZeroLine2, controls::IntegralLine1,
                                  controls::IntegralLine2}) {
    Withdraw(line);
  }
}

}  // namespace dialogs
