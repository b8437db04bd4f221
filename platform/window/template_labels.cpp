// Finding a control's label in its template by place and order, and the label's text as a name.
#include "platform/window/template_labels.h"

#include <algorithm>

namespace platform {
namespace {

// Dialog units a label may reach past the field's edge and still stand beside or above it.
constexpr int kOverlapAllowed = 2;
// The widest gap between a label above a field and the field.
constexpr int kAboveGap = 6;

bool IsStaticText(ControlKind kind) {
  return kind == ControlKind::LeftText || kind == ControlKind::RightText ||
         kind == ControlKind::CentredText;
}

bool HasVisibleText(const char* text) {
  return text != nullptr && std::string_view(text).find_first_not_of(" \t\n") != std::string::npos;
}

int Overlap(int start, int length, int otherStart, int otherLength) {
  return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// Beside: it ends where the field starts and covers at least half of the field's row.
bool LeftOf(const ControlTemplate& label, const ControlTemplate& field) {
  return label.x + label.width <= field.x + kOverlapAllowed &&
         2 * Overlap(label.y, label.height, field.y, field.height) >= field.height;
}

// Above: it ends just over the field and spans at least half of the field's width.
bool Above(const ControlTemplate& label, const ControlTemplate& field) {
  const int gap = field.y - (label.y + label.height);
  return gap >= -kOverlapAllowed && gap <= kAboveGap &&
         2 * Overlap(label.x, label.width, field.x, field.width) >= field.width;
}

bool Encloses(const ControlTemplate& box, const ControlTemplate& field) {
  return box.x <= field.x && box.y <= field.y && field.x + field.width <= box.x + box.width &&
         field.y + field.height <= box.y + box.height;
}

template <typename Placed>
const ControlTemplate* NearestInOrder(std::span<const ControlTemplate> controls, std::size_t index,
                                      Placed placed) {
  const ControlTemplate& field = controls[index];
  const auto fits = [&](const ControlTemplate& c) {
    return IsStaticText(c.kind) && HasVisibleText(c.text) && placed(c, field);
  };
  for (std::size_t i = index; i-- > 0;) {
    if (fits(controls[i])) return &controls[i];
  }
  for (std::size_t i = index + 1; i < controls.size(); ++i) {
    if (fits(controls[i])) return &controls[i];
  }
  return nullptr;
}

const ControlTemplate* EnclosingGroup(std::span<const ControlTemplate> controls,
                                      const ControlTemplate& field) {
  const ControlTemplate* smallest = nullptr;
  for (const ControlTemplate& box : controls) {
    if (box.kind != ControlKind::GroupBox || !HasVisibleText(box.text) || !Encloses(box, field)) {
      continue;
    }
    if (smallest == nullptr || box.width * box.height < smallest->width * smallest->height) {
      smallest = &box;
    }
  }
  return smallest;
}

}  // namespace

bool NamedByLabel(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ListBox;
}

const ControlTemplate* LabelOf(std::span<const ControlTemplate> controls, std::size_t index) {
  if (index >= controls.size()) return nullptr;
  if (const ControlTemplate* beside = NearestInOrder(controls, index, LeftOf)) return beside;
  if (const ControlTemplate* above = NearestInOrder(controls, index, Above)) return above;
  return EnclosingGroup(controls, controls[index]);
}

std::string NameOfLabel(std::string_view text) {
  std::string name;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    if (!blank) {
      name += c;
    } else if (!name.empty() && name.back() != ' ') {
      name += ' ';
    }
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '=' || name.back() == ':')) {
    name.pop_back();
  }
  return name;
}

std::string NameFromLabel(std::span<const ControlTemplate> controls, std::size_t index) {
  if (index >= controls.size() || !NamedByLabel(controls[index].kind)) return {};
  const ControlTemplate* label = LabelOf(controls, index);
  return label != nullptr ? NameOfLabel(label->text) : std::string();
}

}  // namespace platform
