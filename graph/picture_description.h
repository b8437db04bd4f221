// What the graph window's picture shows, in words: the name and description a screen reader
// reads for the window, set after each picture.
#pragma once

#include <cstdint>
#include <string>

namespace graph {

class GraphWindow;

enum class PictureContent : std::uint8_t {
  Curve,       // one curve: the function, or the family member of the current parameter
  Family,      // every member of the family in one picture
  NoFunction,  // not one point could be drawn
};

// From the state the picture was drawn from: the formula, the family's parameter, the abscissa
// and ordinate windows, the gray bands of failed samples with their causes, and the breaks the
// proof of the curve found.
std::string PictureDescription(PictureContent content);

// Names the window after the formula and gives it that description.
void DescribePicture(const GraphWindow& window, PictureContent content);

}  // namespace graph
