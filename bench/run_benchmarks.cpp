// Default options of the benchmark runs, then Google Benchmark's own entry steps.
#include "bench/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

namespace bench {

// Appends each default option that the command line does not already name, then lets the library
// parse the combined list and run. An option it does not recognise gives exit code 1 before any
// benchmark starts.
int RunBenchmarks(int argc, char** argv) {
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char repetitions[] = "--benchmark_repetitions=12";
  static char minimumTime[] = "--benchmark_min_time=0.05";
  std::vector<char*> arguments(argv, argv + argc);
  for (char* setting : {interleaving, repetitions, minimumTime}) {
    // The part before the equals sign, such as --benchmark_repetitions, so a given option counts
    // whatever its value.
    const std::string_view option =
        std::string_view(setting).substr(0, std::string_view(setting).find('='));
    bool given = false;
    for (int i = 1; i < argc; ++i) given |= std::string_view(argv[i]).starts_with(option);
    if (!given) arguments.push_back(setting);
  }
  int count = static_cast<int>(arguments.size());
  // Ends the array as argv ends; count was taken before and leaves it out.
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
