// Decoding of the postfix code into the evaluators' instruction list, redone when the code
// differs from the one last decoded.
#include "interpreter/program.h"

#include <algorithm>
#include <cstring>

#include "interpreter/status_table.h"

namespace interpreter::program {

Decoded decoded;

namespace {

bool IsFusable(Op op) {
  return op == Op::PushConstant || op == Op::PushVariable;
}

// The characters of the postfix code.
enum class Code : char {
  Constant = 'D',  // followed by the constant's index
  Variable = 'V',  // followed by the variable's letter
  Function = 'F',  // followed by the function number less one
  Negate = 'M',
#define CURVIMO_OPERATOR_CODE(K, character) K = character,
  CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CODE)
#undef CURVIMO_OPERATOR_CODE
};

bool IsCode(char c) {
#define CURVIMO_OPERATOR_CHARACTER(K, character) character,
  static constexpr char kCharacters[] = {'D', 'V', 'F', 'M',
                                         CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CHARACTER)};
#undef CURVIMO_OPERATOR_CHARACTER
  return std::find(std::begin(kCharacters), std::end(kCharacters), c) != std::end(kCharacters);
}

bool HasOperand(Code c) {
  return c == Code::Constant || c == Code::Variable || c == Code::Function;
}

// The instruction forms of one operator.
struct BinaryForms {
  Op stack;  // both operands computed on the stack
  Op fused;  // right operand pushed just before
  Op pair;   // both operands pushed just before
  Op left;   // left operand pushed before the code of the right one
};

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
      if (!IsCode(c)) {
        Stop(status::kUnknownInstruction);
        return;
      }
      const bool hasOperand = HasOperand(Code(c));
      if (hasOperand && pc >= length) {
        Stop(status::kUnknownInstruction);
        return;
      }
      const auto operand = hasOperand ? static_cast<unsigned char>(code[pc++]) : 0u;
      if (!Decode(Code(c), operand)) return;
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
  bool Decode(Code c, unsigned operand) {
    CompiledFormulaRecord& f = CompiledFormula;
    switch (c) {
      case Code::Constant:
        if (operand >= kConstantCapacity) return Stop(status::kUnknownInstruction);
        return Push({Op::PushConstant, kNoSlot, kNoSlot, false, 0, &f.constants[operand], nullptr});
      case Code::Variable:
        if (operand < 'a' || operand > 'z') return Stop(status::kUnknownInstruction);
        return Push({Op::PushVariable, static_cast<std::uint8_t>(operand - 'a'), kNoSlot, false, 0,
                     &f.variables[operand - 'a'], nullptr});
      case Code::Function:
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        if (operand >= kFunctionCount) return Stop(status::kUnknownFunction);
        --depth_;
        Emit({FunctionOp(static_cast<int>(operand) + 1), kNoSlot, kNoSlot, false, 0, nullptr,
              nullptr});
        return Produced();
      case Code::Negate:
        if (depth_ < 1) return Stop(status::kStackUnderflow);
        --depth_;
        Emit({Op::Negate, kNoSlot, kNoSlot, false, 0, nullptr, nullptr});
        return Produced();
#define CURVIMO_OPERATOR_CASE(K, character) \
  case Code::K:                             \
    return Binary({Op::K, Op::K##Operand, Op::K##Pair, Op::K##Left});
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASE)
#undef CURVIMO_OPERATOR_CASE
    }
    __builtin_unreachable();  // IsCode let only these through
  }

  // An operator on the two top values, fused with the pushes of its operands where it can be.
  bool Binary(const BinaryForms& forms) {
    if (depth_ < 2) return Stop(status::kStackUnderflow);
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
