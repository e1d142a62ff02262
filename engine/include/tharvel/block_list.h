// The words of --exclude: a name that contains one of them, ignoring ASCII
// case, is not printed. The words are only ever compared, never run or
// interpreted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tharvel/export.h"

namespace tharvel {

class THARVEL_API BlockList {
 public:
  // Adds the words of `text`, one a line; surrounding spaces, tabs and
  // carriage returns are dropped, and empty lines are skipped.
  void addLines(std::string_view text);

  bool empty() const { return m_words.empty(); }

  // True when `name` contains one of the words, ignoring ASCII case.
  bool blocks(const char* name, std::size_t length) const;

 private:
  std::vector<std::string> m_words;  // lower case
};

}  // namespace tharvel
