// The formula, x window and parameter of curvimo-cli plot and sample, read and accepted once,
// and the writing of a picture.
#include "analysis/picture_input.h"

#include <cstdio>

#include "analysis/picture.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "arguments.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "output.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/png_file.h"
#include "platform/draw/vector_output.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace cli {

// Loads the global analysis state for one picture and, in WritePicture, sends the drawn result to
// its destination. The resets come first, since they would wipe what the later stages store; the
// mode is then set from the presence of --p and steers how the formula is compiled. The first
// stage to refuse ends the work and leaves the state partly filled, which the next call resets.
bool AcceptPictureInput(const PictureInput& input, const RefusalReport& refuse) {
  interpreter::InitInterpreter();
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();
  plot::analysisMode =
      input.parameter ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp;

  std::string formula;
  if (!ReadFormula(input.formula, formula)) return false;
  const std::int32_t code = analysis::AcceptExpression(formula, plot::analysisMode);
  if (code != 0) {
    refuse(code, analysis::ExpressionRefusalText(code));
    return false;
  }
  const std::int32_t interval = analysis::AcceptAbscissa(input.from, input.to);
  if (interval != 0) {
    refuse(interval, std::string(analysis::TextOf(analysis::ProductText::StageCorrectPlease)));
    return false;
  }
  // Stored only after both stages have accepted; without --p the field keeps what the reset left.
  if (input.parameter) plot::AnalysisInputs.pCurrent = *input.parameter;
  return true;
}

bool WritePicture(const platform::Surface& bitmap, const std::string& output,
                  std::string& failure) {
  // The file name alone does not select vector output: without a drawing record the picture goes
  // on to the PNG branches.
  if (const auto format = platform::VectorFormatOf(output); format && bitmap.Record()) {
    failure = platform::SaveVectorPictureThroughModule(*bitmap.Record(), output, *format,
                                                       "Curvimo picture");
    return failure.empty();
  }
  if (output != "-") return platform::SavePng(bitmap, output, &failure);
  // The whole PNG is encoded in memory first, so a failed encoding puts no partial picture on
  // standard output.
  const std::vector<std::uint8_t> png = platform::EncodePng(bitmap);
  if (png.empty()) {
    failure = "cannot encode the picture";
    return false;
  }
  // Standard output that fails is said once, by the command's end (FinishOutput).
  failure.clear();
  return WriteNow(stdout, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace cli
