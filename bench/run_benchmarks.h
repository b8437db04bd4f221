// The common entry of the benchmark executables: every comparison in a run is taken with random
// interleaving and repetitions, so its ratio compares times measured over the same stretch.
#pragma once

namespace bench {

// Runs the registered benchmarks. Unless the command line says otherwise, each benchmark is
// repeated 12 times for at least 0.05 s, the repetitions of all benchmarks in random order.
int RunBenchmarks(int argc, char** argv);

}  // namespace bench
