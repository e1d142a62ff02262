/*
 * Looks up the program's resource tables by id, scanning each in order and returning null when no
 * entry matches.
 */
#include "platform/resources.h"

namespace {

// The pointer leads into the table itself, not to a copy; if an id occurs twice, the first entry
// wins.
template <typename Range>
auto findById(const Range& range, UINT id) -> decltype(&*range.begin()) {
  for (const auto& r : range)
    if (r.id == id) return &r;
  return nullptr;
}

}  // namespace

const DialogTemplate* findDialogTemplate(UINT id) {
  return findById(programResources().dialogs, id);
}

const char* findStringResource(UINT id) {
  const auto* s = findById(programResources().strings, id);
  return s ? s->text : nullptr;
}

const char* findIconResource(UINT id) {
  const auto* r = findById(programResources().icons, id);
  return r ? r->path : nullptr;
}

const char* findBitmapResource(UINT id) {
  const auto* r = findById(programResources().bitmaps, id);
  return r ? r->path : nullptr;
}
