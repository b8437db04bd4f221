// Window classes of our own (the main window, the graph window): their handlers, creating a
// window of a class, and the cursor a class window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/colour.h"
#include "platform/draw/geometry.h"
#include "platform/window/window_handle.h"

namespace platform {

enum class MouseButton : std::uint8_t { Left, Middle, Right };

// The handlers of a class; an empty handler does the platform's default.
struct WindowClass {
  std::string name{};
  Colour background = colours::White;         // what an erasing invalidate fills the surface with
  std::function<void(Window)> onCreate{};     // before CreateWindowOfClass returns
  std::function<void(Window)> onPaint{};      // one queued paint; draws on ScreenSurface()
  std::function<bool(Window)> onSetCursor{};  // before each mouse move; true: it called SetCursor
  std::function<void(Window, Point client)> onMouseMove{};  // client pixels
  std::function<void(Window)> onMouseLeave{};  // the pointer left the window, however fast
  // A button pressed or released over the window (a release also after leaving it while held).
  std::function<void(Window, MouseButton, Point client)> onMouseDown{};
  std::function<void(Window, MouseButton, Point client)> onMouseUp{};
  // The wheel turned by whole notches: positive away from the user.
  std::function<void(Window, Point client, int notches)> onWheel{};
  std::function<void(Window)> onDestroy{};  // the window is still valid here
  // A right click or the menu key: where a pop-up menu belongs (client pixels).
  std::function<void(Window, Point client)> onContextMenu{};
};

// False when the name is empty or already registered.
bool RegisterWindowClass(WindowClass windowClass);
void UnregisterWindowClass(std::string_view name);

enum class WindowFlag : std::uint32_t {
  None = 0,
  Visible = 1u << 0,  // shown at once (a hidden window is never painted)
  Border = 1u << 1,   // a black border of kWindowBorderWidth around the client area
};

inline constexpr std::int32_t kWindowBorderWidth = 1;

constexpr WindowFlag operator|(WindowFlag a, WindowFlag b) {
  return static_cast<WindowFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Creates a window of a registered class: a child of parent at (x, y) in the parent's client
// coordinates, or, with a null parent, a top-level window at (x, y) on the screen. The size
// includes the border; the client area and its surface are the rest. The create handler runs
// before this returns (it may destroy the window: the handle returned is then null). A visible
// window gets its first paint from the event loop. Null when the class is not registered.
Window CreateWindowOfClass(std::string_view className, std::string_view title, Window parent,
                           Rect place, WindowFlag flags, std::int32_t id = 0);

struct CursorShape;

// A mouse cursor loaded from the resources; a null cursor is the standard arrow.
class Cursor {
 public:
  Cursor() = default;
  bool IsNull() const { return shape == nullptr; }
  Point HotSpot() const;
  std::int32_t Width() const;
  std::int32_t Height() const;

 private:
  friend Cursor LoadCursorResource(std::string_view name);
  friend void SetCursor(const Cursor& cursor);
  std::shared_ptr<const CursorShape> shape;
};

// ":/cursors/<name>.png" with its hot spot from the PNG text key "HotSpot" ("x,y"); a null
// cursor when there is no such resource.
Cursor LoadCursorResource(std::string_view name);

// Inside a set-cursor or mouse-move handler: the shape of the window asking; elsewhere the
// shape of the class window that last asked.
void SetCursor(const Cursor& cursor);

}  // namespace platform
