#include "tharvel/name_set.h"

namespace tharvel {

namespace {

bool isTableNumber(int n) { return n >= 1 && n <= kMaxSyllables; }

}  // namespace

NameSet::NameSet() : m_tables{}, m_counts{} {}

int NameSet::count(int syllables) const {
  return isTableNumber(syllables) ? m_counts[syllables - 1] : 0;
}

const char* NameSet::syllable(int syllables, int index, int position) const {
  if (!isTableNumber(syllables) || index < 0 || index >= count(syllables) ||
      position < 0 || position >= syllables) {
    return "";
  }
  return m_tables[syllables - 1].records[index].syllables[position].text;
}

const NameRecord& NameSet::record(int syllables, int index) const {
  return m_tables[syllables - 1].records[index];
}

NameSetBuilder::NameSetBuilder() = default;

NameSetBuilder::~NameSetBuilder() = default;

void NameSetBuilder::file(const NameRecord& record) {
  const int n = record.count;
  if (!isTableNumber(n)) return;
  if (!m_set) m_set = std::make_unique<NameSet>();
  int& k = m_set->m_counts[n - 1];
  if (k >= kTableCapacity) return;
  NameRecord& stored = m_set->m_tables[n - 1].records[k];
  for (int j = 0; j < n; ++j) stored.syllables[j] = record.syllables[j];
  stored.count = n;
  ++k;
}

std::shared_ptr<const NameSet> NameSetBuilder::finish() {
  if (!m_set) return std::make_shared<const NameSet>();
  return std::shared_ptr<const NameSet>(std::move(m_set));
}

}  // namespace tharvel
