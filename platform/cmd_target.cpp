/*
 * Finds the handler for a message by walking the maps from the object's own class towards this
 * root. The root's map has no entries and no base, which ends the walk.
 */
#include "platform/cmd_target.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

LRESULT CCmdTarget::DispatchMessageMap(UINT message, WPARAM wParam,
                                       LPARAM lParam, bool& handled) {
  for (const MessageMap* map = GetMessageMap(); map != nullptr;
       map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
      if (e->message != message) continue;
      // Command messages share one number, so the control id (low word) and notification code
      // (high word) must match too.
      if (message == WM_COMMAND &&
          (e->id != LOWORD(wParam) || e->code != HIWORD(wParam))) {
        continue;
      }
      handled = true;
      return e->handler(this, wParam, lParam);
    }
  }
  handled = false;
  return 0;
}
