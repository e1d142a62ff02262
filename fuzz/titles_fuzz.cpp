// Any bytes as a titles file: the list is refused with a line of the file
// and the reason found on that line, or read into distinct titles that
// each held {name} once within their byte budget; and every name a stream
// gives with them is one of them around a whole name.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_stream.h"
#include "tharvel/title_list.h"

namespace {

using namespace tharvel;

// Line `number` (from 1) of the text, without its line feed, a carriage
// return before it, and the spaces and tabs at its ends.
std::string_view lineOf(std::string_view text, int number) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (int i = 1; i < number; ++i) {
    const std::size_t feed = text.find('\n');
    FUZZ_CHECK(feed != std::string_view::npos);
    text.remove_prefix(feed + 1);
  }
  text = text.substr(0, text.find('\n'));
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

// libFuzzer's entry point, which it declares for itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TitleLoad load = readTitleText(text);
  if (!load.titles) {
    FUZZ_CHECK(load.problem != TitleProblem::kNone);
    if (load.problem == TitleProblem::kNoTitles) {
      FUZZ_CHECK(load.line == 0);
      return 0;
    }
    FUZZ_CHECK(load.line >= 1);
    const std::string_view line = lineOf(text, load.line);
    const std::size_t at = line.find(kNamePlaceholder);
    switch (load.problem) {
      case TitleProblem::kNulByte:
        FUZZ_CHECK(line.find('\0') != std::string_view::npos);
        break;
      case TitleProblem::kTooLong:
        FUZZ_CHECK(line.size() > static_cast<std::size_t>(kMaxTitleLength));
        break;
      case TitleProblem::kNoPlaceholder:
        FUZZ_CHECK(at == std::string_view::npos);
        break;
      case TitleProblem::kTwoPlaceholders:
        FUZZ_CHECK(line.find(kNamePlaceholder, at + 1) != std::string_view::npos);
        break;
      default:
        FUZZ_CHECK(load.problem == TitleProblem::kTooMany);
        break;
    }
    return 0;
  }
  const TitleList& titles = *load.titles;
  FUZZ_CHECK(titles.count() >= 1 && titles.count() <= kMaxTitles);
  std::set<std::string> seen;
  for (int i = 0; i < titles.count(); ++i) {
    const std::string whole = std::string(titles.before(i)) + "{name}" +
                              std::string(titles.after(i));
    FUZZ_CHECK(whole.size() <= static_cast<std::size_t>(kMaxTitleLength));
    FUZZ_CHECK(whole.find('\0') == std::string::npos);
    FUZZ_CHECK(whole.find('\n') == std::string::npos);
    FUZZ_CHECK(seen.insert(whole).second);
  }
  static const std::shared_ptr<const NameSet> names = [] {
    const std::string_view sample = "Moren Kelid Sarum Belar Torel";
    return readNameBytes(sample.data(), sample.size()).names;
  }();
  StreamFilters filters;
  filters.surnames = names;
  filters.surnameLimits = {2, 2};
  filters.titles = load.titles;
  filters.unique = size % 2 == 1;
  NameStream stream(names, {2, 2}, static_cast<std::uint32_t>(size), filters);
  for (int i = 0; i < 50; ++i) {
    const StreamName name = stream.next();
    FUZZ_CHECK(name.isName());
    const std::string full = stream.fullText(name);
    FUZZ_CHECK(name.title >= 0 && name.title < titles.count());
    const std::string_view before = titles.before(name.title);
    const std::string_view after = titles.after(name.title);
    FUZZ_CHECK(full.size() > before.size() + after.size());
    FUZZ_CHECK(std::string_view(full).substr(0, before.size()) == before);
    FUZZ_CHECK(std::string_view(full).substr(full.size() - after.size()) ==
               after);
    const std::string_view middle = std::string_view(full).substr(
        before.size(), full.size() - before.size() - after.size());
    FUZZ_CHECK(middle.find(' ') != std::string_view::npos);
  }
  return 0;
}
