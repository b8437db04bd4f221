// curvimo-cli entry point: hands the arguments to the command table.
#include <string>
#include <vector>

#include "command_registry.h"

int main(int argc, char** argv) {
  return cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
