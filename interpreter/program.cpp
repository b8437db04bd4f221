// Decoding of the postfix code into the evaluators' instruction list, redone when the code
// differs from the one last decoded.
#include "interpreter/program.h"

#include <algorithm>
#include <cstring>

namespace interpreter::program {

Decoded decoded;

namespace {

bool IsFusable(Op op) {
  return op == Op::PushConstant || op == Op::PushVariable;
}

// The stack form and the fused form (right operand pushed just before) of each operator.
struct BinaryForms {
  char character;
  Op stack;
  Op fused;  // right operand pushed just before
  Op pair;   // both operands pushed just before
  Op left;   // left operand pushed before the code of the right one
};
constexpr BinaryForms kBinaryForms[] = {
    {'+', Op::Add, Op::AddOperand, Op::AddPair, Op::AddLeft},
    {'-', Op::Subtract, Op::SubtractOperand, Op::SubtractPair, Op::SubtractLeft},
    {'*', Op::Multiply, Op::MultiplyOperand, Op::MultiplyPair, Op::MultiplyLeft},
    {'/', Op::Divide, Op::DivideOperand, Op::DividePair, Op::DivideLeft},
    {'^', Op::Power, Op::PowerOperand, Op::PowerPair, Op::PowerLeft},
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
    // With one value left, the point evaluator returns from the last instruction itself.
    if (depth_ == 1) program_.instructions[count_ - 1].returns = true;
    Emit({Op::End, kNoSlot, kNoSlot, false, 0, nullptr, nullptr});
  }

 private:
  // Emits the instruction of one code character; false once the program has stopped.
  bool Decode(char c, unsigned operand) {
    CompiledFormulaRecord& f = CompiledFormula;
    switch (c) {
      case 'D':
        if (operand >= kConstantCapacity) return Stop(status::kUnknownInstruction);
        return Push({Op::PushConstant, kNoSlot, kNoSlot, false, 0, &f.constants[operand], nullptr});
      case 'V':
        if (operand < 'a' || operand > 'z') return Stop(status::kUnknownInstruction);
        return Push({Op::PushVariable, static_cast<std::uint8_t>(operand - 'a'), kNoSlot, false, 0,
                     &f.variables[operand - 'a'], nullptr});
      case 'M':
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        --depth_;
        Emit({Op::Negate, kNoSlot, kNoSlot, false, 0, nullptr, nullptr});
        return Produced();
      case '+':
      case '-':
      case '*':
      case '/':
      case '^':
        if (depth_ < 2) return Stop(status::kStackUnderflow);
        return Binary(FormsOf(c));
      case 'F':
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        if (operand >= kFunctionCount) return Stop(status::kUnknownFunction);
        --depth_;
        Emit({FunctionOp(static_cast<int>(operand) + 1), kNoSlot, kNoSlot, false, 0, nullptr,
              nullptr});
        return Produced();
      default:
        return Stop(status::kUnknownInstruction);
    }
  }

  // An operator on the two top values, fused with the pushes of its operands where it can be.
  bool Binary(const BinaryForms& forms) {
    Instruction* code = program_.instructions;
    const int leftProducer = producer_[depth_ - 2];
    depth_ -= 2;
    if (count_ >= 2 && IsFusable(code[count_ - 1].op) && IsFusable(code[count_ - 2].op)) {
      Instruction& left = code[count_ - 2];
      const Instruction& right = code[count_ - 1];
      left = {forms.pair, right.slot, left.slot, false, 0, right.operand, left.operand};
      --count_;
    } else if (count_ >= 1 && IsFusable(code[count_ - 1].op)) {
      code[count_ - 1].op = forms.fused;
    } else if (leftProducer >= 0) {
      // The left operand's push waits below the code of the right one: take it out and let
      // the operator read it.
      const Instruction push = code[leftProducer];
      // The values still below it were pushed before it, so no producer index moves.
      std::copy(code + leftProducer + 1, code + count_, code + leftProducer);
      --count_;
      Emit({forms.left, push.slot, kNoSlot, false, 0, push.operand, nullptr});
    } else {
      Emit({forms.stack, kNoSlot, kNoSlot, false, 0, nullptr, nullptr});
    }
    return Produced();
  }

  // The instruction just emitted left a computed value on top.
  bool Produced() {
    producer_[depth_++] = -1;
    return true;
  }

  bool Push(const Instruction& instruction) {
    producer_[depth_] = count_;
    ++depth_;
    if (depth_ > program_.maxDepth) program_.maxDepth = depth_;
    return Emit(instruction);
  }

  bool Emit(const Instruction& instruction) {
    program_.instructions[count_++] = instruction;
    return true;
  }

  bool Stop(std::int32_t failure) {
    Emit({Op::Fail, kNoSlot, kNoSlot, false, failure, nullptr, nullptr});
    return false;
  }

  Program& program_;
  int count_ = 0;
  int depth_ = 0;
  // For each stack position, the instruction that pushed its value while it is a plain push,
  // else -1.
  int producer_[kMaxDepth + 1];
};

}  // namespace

void Decode() {
  std::memcpy(decoded.source, CompiledFormula.code, kCodeCapacity);
  decoded.sourceLength = CompiledFormula.codeLength;
  Decoder(decoded.program).Run(CompiledFormula.code, CompiledFormula.codeLength);
}

}  // namespace interpreter::program
