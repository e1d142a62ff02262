// The program's resources as data, the way a resource script describes
// them: dialog templates in dialog units, strings, icons and bitmaps by id.
// The platform layer builds windows from them; the program supplies the one
// definition of programResources().
#pragma once

#include <span>

#include "platform/win_types.h"

enum class ControlKind {
  PushButton,
  Edit,
  Trackbar,
  StaticText,
  StaticIcon,    // `resource` names an icon
  StaticBitmap,  // `resource` names a bitmap
  GroupBox,
};

// One control of a dialog template. Position and size are in dialog units;
// every control is a visible child.
struct DialogItem {
  int id;
  const char* name;  // the id's symbol, for tests and diagnostics
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;
  DWORD style;
  UINT resource = 0;
};

struct DialogTemplate {
  UINT id;
  const char* caption;
  int x, y, cx, cy;  // dialog units
  DWORD style;
  DWORD exStyle;
  const char* fontName;
  int pointSize;
  std::span<const DialogItem> items;  // template order is tab order
};

struct StringResource {
  UINT id;
  const char* text;
};

// An image compiled into the program (a Qt resource path).
struct ImageResource {
  UINT id;
  const char* path;
};

struct ResourceSet {
  std::span<const DialogTemplate> dialogs;
  std::span<const StringResource> strings;
  std::span<const ImageResource> icons;
  std::span<const ImageResource> bitmaps;
};

// Supplied by the program.
const ResourceSet& programResources();

const DialogTemplate* findDialogTemplate(UINT id);
const char* findStringResource(UINT id);  // null when missing
const char* findIconResource(UINT id);
const char* findBitmapResource(UINT id);
