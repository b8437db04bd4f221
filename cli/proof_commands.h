// The commands that use ball arithmetic, kept in a module of their own: its entry, and the
// program's loading of it.
#pragma once

#include <map>
#include <string>

#include "command_registry.h"

namespace cli {

// The module's entry, by this name and type: adds its commands to the program's table.
inline constexpr char kProofCommandsEntry[] = "curvimo_cli_add_proof_commands";
using ProofCommandsEntry = void (*)(std::map<std::string, Command>& commands);

// Loads the module beside the program (or in its module folder when installed) and adds its
// commands to Commands(), once. Empty on success, otherwise why it could not.
std::string LoadProofCommands();

}  // namespace cli
