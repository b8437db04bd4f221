// curvimo-cli entry point: hands the arguments to the command table, which loads the proof
// commands only when they are asked for.
#include <string>
#include <vector>

#include "command_registry.h"
#include "proof_commands.h"

int main(int argc, char** argv) {
  return cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                             cli::LoadProofCommands);
}
