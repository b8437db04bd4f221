// curvimo-cli sample: the samples the single-function picture takes of a formula, as CSV.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/picture.h"
#include "analysis/picture_commands.h"
#include "analysis/picture_input.h"
#include "command_registry.h"
#include "interpreter/round_trip_text.h"
#include "interpreter/status_table.h"
#include "output.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/dialog_templates.h"

namespace {

// The table's rows made straight into a block of text that goes to the stream a block at a time:
// a row costs its digits, with no string of its own.
class RowWriter {
 public:
  explicit RowWriter(std::FILE* to) : to(to) {}

  void Number(double value) {
    used = interpreter::WriteRoundTrip(Room(interpreter::kRoundTripRoom), value) - block.data();
  }
  void Whole(std::int32_t value) {
    used = std::to_chars(Room(12), block.data() + block.size(), value).ptr - block.data();
  }
  void Text(std::string_view text) {
    if (text.size() > block.size() / 2) {
      Flush();
      ok = ok && cli::WriteBuffered(to, text);
      return;
    }
    std::copy(text.begin(), text.end(), Room(text.size()));
    used += text.size();
  }
  void Character(char c) {
    *Room(1) = c;
    ++used;
  }

  // False once a write failed; the command's end says why.
  bool Flush() {
    if (used > 0) ok = ok && cli::WriteBuffered(to, std::string_view(block.data(), used));
    used = 0;
    return ok;
  }
  bool Ok() const { return ok; }
  void Advance(char* end) { used = static_cast<std::size_t>(end - block.data()); }

  // Where `size` more bytes go, the block handed on first when they would not fit.
  char* Room(std::size_t size) {
    if (used + size > block.size()) Flush();
    return block.data() + used;
  }

 private:
  std::FILE* to;
  std::array<char, 1 << 16> block;
  std::size_t used = 0;
  bool ok = true;
};

// Samples evaluated per block: their arrays stay in the cache while their rows are written.
constexpr std::size_t kBlockSamples = 4096;

int RunSample(const cli::CommandLine& line) {
  const cli::PictureInput input(line.options);
  const std::int64_t count =
      static_cast<std::int64_t>(line.options.Number("--n").value_or(0));  // 0: the window's
  const auto refuse = [](std::int32_t code, const std::string& text) {
    cli::PrintRefusal(code, text, false);
  };
  if (!cli::AcceptPictureInput(input, refuse)) return 1;
  const platform::Rect window =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  RowWriter rows(stdout);
  rows.Text("x,y,status,message\n");
  // The message field of each failure code, made once.
  std::map<std::int32_t, std::string> messages;
  analysis::SampleSingleFunctionPictureInBlocks(
      window.right, window.bottom, count, kBlockSamples, [&](const plot::CurveSamples& samples) {
        for (std::size_t i = 0; i < samples.x.size() && rows.Ok(); ++i) {
          const std::int32_t status = samples.status[i];
          if (status == 0) {
            char* to = rows.Room(2 * interpreter::kRoundTripRoom + 8);
            to = interpreter::WriteRoundTripPair(to, samples.x[i], ',', samples.y[i]);
            std::memcpy(to, ",0,\n", 4);
            rows.Advance(to + 4);
            continue;
          }
          rows.Number(samples.x[i]);
          rows.Character(',');
          auto message = messages.find(status);
          if (message == messages.end()) {
            message = messages.emplace(status, cli::CsvField(cli::StatusMessage(status))).first;
          }
          rows.Character(',');
          rows.Whole(status);
          rows.Character(',');
          rows.Text(message->second);
          rows.Character('\n');
        }
        return rows.Ok();
      });
  return rows.Flush() ? 0 : 1;
}

cli::Registration registration{"sample", {cli::kSampleUsage, cli::kSampleTable, RunSample}};

}  // namespace
