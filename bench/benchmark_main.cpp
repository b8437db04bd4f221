// The main function of the benchmark executables that need no set-up of their own.
#include "bench/run_benchmarks.h"

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv);
}
