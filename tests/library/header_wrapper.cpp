// tharvel.hpp in the dialect the compiler is told (C++17 and later), with
// the promises about its classes that a user's code relies on: handles that
// move but never copy, and a stream that is a range of strings. Only
// compiled, never linked or run.
#include <tharvel/tharvel.hpp>

#include <iterator>
#include <string>
#include <type_traits>

namespace {

template <typename Handle>
constexpr bool kMoveOnly = !std::is_copy_constructible_v<Handle> &&
                           !std::is_copy_assignable_v<Handle> &&
                           std::is_nothrow_move_constructible_v<Handle> &&
                           std::is_nothrow_move_assignable_v<Handle>;
static_assert(kMoveOnly<tharvelpp::Names>);
static_assert(kMoveOnly<tharvelpp::Generator>);
static_assert(kMoveOnly<tharvelpp::Options>);
static_assert(kMoveOnly<tharvelpp::Stream>);

using Names = std::iterator_traits<tharvelpp::Stream::iterator>;
static_assert(std::is_same_v<Names::iterator_category,
                             std::input_iterator_tag>);
static_assert(std::is_same_v<Names::value_type, std::string>);
static_assert(std::is_same_v<decltype(std::begin(std::declval<tharvelpp::Stream&>())),
                             tharvelpp::Stream::iterator>);
static_assert(std::is_base_of_v<std::exception, tharvelpp::Error>);

}  // namespace
