#include "tharvel/block_list.h"

#include <algorithm>

#include "tharvel/generator.h"

namespace tharvel {

namespace {

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void BlockList::addLines(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    // A word longer than any name can never match.
    if (line.empty() || line.size() > kMaxNameLength) continue;
    std::string word(line);
    std::transform(word.begin(), word.end(), word.begin(), lowerAscii);
    m_words.push_back(std::move(word));
  }
  std::sort(m_words.begin(), m_words.end());
  m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
}

bool BlockList::blocks(const char* name, std::size_t length) const {
  char lower[kMaxNameLength];
  length = std::min(length, sizeof lower);
  std::transform(name, name + length, lower, lowerAscii);
  const std::string_view text(lower, length);
  return std::any_of(m_words.begin(), m_words.end(),
                     [text](const std::string& word) {
                       return text.find(word) != std::string_view::npos;
                     });
}

}  // namespace tharvel
