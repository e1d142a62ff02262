#include "tharvel/name_set.h"

namespace tharvel {

namespace {

bool isTableNumber(int n) { return n >= 1 && n <= kMaxSyllables; }

}  // namespace

NameSet::NameSet() = default;

int NameSet::count(int syllables) const {
  return isTableNumber(syllables)
             ? static_cast<int>(m_tables[syllables - 1].size())
             : 0;
}

const char* NameSet::syllable(int syllables, int index, int position) const {
  if (!isTableNumber(syllables) || index < 0 || index >= count(syllables) ||
      position < 0 || position >= syllables) {
    return "";
  }
  return m_tables[syllables - 1][static_cast<std::size_t>(index)]
      .syllables[position]
      .text;
}

const NameRecord& NameSet::record(int syllables, int index) const {
  // Count 0, every slot empty.
  static constexpr NameRecord kNoRecord{};
  if (!isTableNumber(syllables) || index < 0 || index >= count(syllables)) {
    return kNoRecord;
  }
  return m_tables[syllables - 1][static_cast<std::size_t>(index)];
}

NameSetBuilder::NameSetBuilder() = default;

NameSetBuilder::~NameSetBuilder() = default;

void NameSetBuilder::file(const NameRecord& record) {
  const int n = record.count;
  if (!isTableNumber(n)) return;
  if (!m_set) m_set = std::make_unique<NameSet>();
  std::vector<NameRecord>& table = m_set->m_tables[n - 1];
  if (table.size() >= static_cast<std::size_t>(kTableCapacity)) return;
  NameRecord& stored = table.emplace_back();
  for (int j = 0; j < kMaxSyllables; ++j) {
    if (j < n) {
      stored.syllables[j] = record.syllables[j];
      stored.syllables[j].text[kSlotSize - 1] = '\0';
    } else {
      stored.syllables[j].text[0] = '\0';
    }
  }
  stored.count = n;
}

std::shared_ptr<const NameSet> NameSetBuilder::finish() {
  if (!m_set) return std::make_shared<const NameSet>();
  return std::shared_ptr<const NameSet>(std::move(m_set));
}

}  // namespace tharvel
