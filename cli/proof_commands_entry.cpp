// The entry of the proof commands' module: the commands registered in it, copied into the
// program's table.
#include <map>
#include <string>
#include <type_traits>

#include "proof_commands.h"

extern "C" void curvimo_cli_add_proof_commands(std::map<std::string, cli::Command>& commands) {
  // Each keeps its finishing step, this module's: its output state is its own.
  commands.insert(cli::Commands().begin(), cli::Commands().end());
}

// Checked against the type the program calls it by.
static_assert(std::is_same_v<decltype(&curvimo_cli_add_proof_commands), cli::ProofCommandsEntry>);
