// Decoding of the postfix code into the evaluators' instruction list, redone when the code
// differs from the one last decoded.
#include "interpreter/program.h"

#include <cstring>

namespace interpreter::program {
namespace {

struct Decoded {
  Program program;
  char source[kCodeCapacity];
  std::int32_t sourceLength = -1;  // no code decoded yet
};

Decoded decoded;

bool IsFusable(Op op) {
  return op == Op::PushConstant || op == Op::PushVariable;
}

// The stack form and the fused form (right operand pushed just before) of each operator.
struct BinaryForms {
  char character;
  Op stack;
  Op fused;
};
constexpr BinaryForms kBinaryForms[] = {
    {'+', Op::Add, Op::AddOperand},           {'-', Op::Subtract, Op::SubtractOperand},
    {'*', Op::Multiply, Op::MultiplyOperand}, {'/', Op::Divide, Op::DivideOperand},
    {'^', Op::Power, Op::PowerOperand},
};

const BinaryForms& FormsOf(char c) {
  for (const BinaryForms& forms : kBinaryForms) {
    if (forms.character == c) return forms;
  }
  return kBinaryForms[4];
}

class Decoder {
 public:
  explicit Decoder(Program& program) : program_(program) {}

  void Run(const char* code, std::int32_t length) {
    program_.maxDepth = 0;
    if (length > kCodeCapacity) {
      Stop(status::kUnknownInstruction);
      return;
    }
    std::int32_t pc = 0;
    while (pc < length) {
      const char c = code[pc++];
      const bool hasOperand = c == 'D' || c == 'V' || c == 'F';
      if (hasOperand && pc >= length) {
        Stop(status::kUnknownInstruction);
        return;
      }
      const auto operand = hasOperand ? static_cast<unsigned char>(code[pc++]) : 0u;
      if (!Decode(c, operand)) return;
    }
    if (depth_ < 1) {
      Stop(status::kStackUnderflow);
      return;
    }
    Emit({Op::End, kNoSlot, 0, 0, nullptr});
  }

 private:
  // Emits the instruction of one code character; false once the program has stopped.
  bool Decode(char c, unsigned operand) {
    CompiledFormulaRecord& f = CompiledFormula;
    switch (c) {
      case 'D':
        if (operand >= kConstantCapacity) return Stop(status::kUnknownInstruction);
        return Push({Op::PushConstant, kNoSlot, 0, 0, &f.constants[operand]});
      case 'V':
        if (operand < 'a' || operand > 'z') return Stop(status::kUnknownInstruction);
        return Push({Op::PushVariable, static_cast<std::uint8_t>(operand - 'a'), 0, 0,
                     &f.variables[operand - 'a']});
      case 'M':
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        return Emit({Op::Negate, kNoSlot, 0, 0, nullptr});
      case '+':
      case '-':
      case '*':
      case '/':
      case '^':
        if (depth_ < 2) return Stop(status::kStackUnderflow);
        --depth_;
        if (count_ > 0 && IsFusable(program_.instructions[count_ - 1].op)) {
          program_.instructions[count_ - 1].op = FormsOf(c).fused;
          return true;
        }
        return Emit({FormsOf(c).stack, kNoSlot, 0, 0, nullptr});
      case 'F':
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        if (operand >= kFunctionCount) return Stop(status::kUnknownFunction);
        return Emit({Op::Function, kNoSlot, static_cast<std::uint8_t>(operand + 1), 0, nullptr});
      default:
        return Stop(status::kUnknownInstruction);
    }
  }

  bool Push(const Instruction& instruction) {
    ++depth_;
    if (depth_ > program_.maxDepth) program_.maxDepth = depth_;
    return Emit(instruction);
  }

  bool Emit(const Instruction& instruction) {
    program_.instructions[count_++] = instruction;
    return true;
  }

  bool Stop(std::int32_t failure) {
    Emit({Op::Fail, kNoSlot, 0, failure, nullptr});
    return false;
  }

  Program& program_;
  int count_ = 0;
  int depth_ = 0;
};

// Compares the whole code array (bytes past codeLength too: they change only when the code is
// rewritten) word by word, cheaper than a byte loop on every evaluation.
bool SameCode() {
  std::uint64_t difference = 0;
  for (int i = 0; i + 8 <= kCodeCapacity; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, CompiledFormula.code + i, 8);
    std::memcpy(&b, decoded.source + i, 8);
    difference |= a ^ b;
  }
  constexpr int kTail = kCodeCapacity % 8;
  std::uint32_t a = 0, b = 0;
  static_assert(kTail == 4);
  std::memcpy(&a, CompiledFormula.code + kCodeCapacity - kTail, kTail);
  std::memcpy(&b, decoded.source + kCodeCapacity - kTail, kTail);
  return difference == 0 && a == b;
}

}  // namespace

const Program& Current() {
  if (decoded.sourceLength != CompiledFormula.codeLength || !SameCode()) {
    std::memcpy(decoded.source, CompiledFormula.code, kCodeCapacity);
    decoded.sourceLength = CompiledFormula.codeLength;
    Decoder(decoded.program).Run(CompiledFormula.code, CompiledFormula.codeLength);
  }
  return decoded.program;
}

}  // namespace interpreter::program
