// Message maps: per class, a table of (message, control id, handler) that
// the layer searches, most derived class first, when a message arrives.
//
//   BEGIN_MESSAGE_MAP(GeneratorDialog, CDialog)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(IDC_GENERATE, &GeneratorDialog::OnGenerateName)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/win_types.h"

class CCmdTarget;

struct MessageMapEntry {
  UINT message;  // 0 ends the table
  UINT code;     // notification code, for WM_COMMAND
  UINT id;       // control or command id, for WM_COMMAND
  LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;
};

// Anything that can receive messages: windows and the application object.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

  // Runs the first handler in the message maps that takes `message`; sets
  // `handled` to whether there was one.
  LRESULT DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam,
                             bool& handled);

 protected:
  static const MessageMap* GetThisMessageMap();
  virtual const MessageMap* GetMessageMap() const;
};

namespace message_map_detail {

template <typename>
struct MemberOf;
template <typename C, typename R, typename... A>
struct MemberOf<R (C::*)(A...)> {
  using type = C;
};

template <auto F>
auto* target(CCmdTarget* t) {
  return static_cast<typename MemberOf<decltype(F)>::type*>(t);
}

template <auto F>
LRESULT command(CCmdTarget* t, WPARAM, LPARAM) {
  (target<F>(t)->*F)();
  return 0;
}

template <auto F>
LRESULT sysCommand(CCmdTarget* t, WPARAM w, LPARAM l) {
  (target<F>(t)->*F)(static_cast<UINT>(w), l);
  return 0;
}

template <auto F>
LRESULT queryDragIcon(CCmdTarget* t, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>((target<F>(t)->*F)());
}

}  // namespace message_map_detail

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const MessageMap* GetThisMessageMap(); \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
  const MessageMap* theClass::GetMessageMap() const { \
    return GetThisMessageMap();                       \
  }                                                   \
  const MessageMap* theClass::GetThisMessageMap() {   \
    using ThisClass [[maybe_unused]] = theClass;      \
    using TheBaseClass = baseClass;                   \
    static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                    \
  { 0, 0, 0, nullptr }                                                       \
  }                                                                          \
  ;                                                                          \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

#define ON_COMMAND(id, memberFunction)            \
  {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), \
   &message_map_detail::command<memberFunction>},
#define ON_BN_CLICKED(id, memberFunction) ON_COMMAND(id, memberFunction)
#define ON_WM_SYSCOMMAND() \
  {WM_SYSCOMMAND, 0, 0,    \
   &message_map_detail::sysCommand<&ThisClass::OnSysCommand>},
#define ON_WM_PAINT() \
  {WM_PAINT, 0, 0, &message_map_detail::command<&ThisClass::OnPaint>},
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0,    \
   &message_map_detail::queryDragIcon<&ThisClass::OnQueryDragIcon>},
